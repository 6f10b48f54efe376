/*	Table model of the shading types of the component database.  */
#ifndef ShadingDBModelH
#define ShadingDBModelH

#include "DBTableModel.h"

/*! The shading types in 4 columns: id, validity icon, name and shading factor (2 decimals,
	right-aligned, with a header tool tip). Unlike the other database tables it gives no item
	address (Qt::UserRole + 2).
*/
class ShadingDBModel : public DBTableModel {
	Q_OBJECT
public:
	ShadingDBModel(QObject* parent, RZ::Database* db);

	int columnCount(const QModelIndex& parent = QModelIndex()) const override;
	QVariant data(const QModelIndex& index, int role) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

	/*! Adds a shading type "<new shading type>" with factor 0.1; returns the index of its row. */
	QModelIndex addNewItem();

protected:
	int storedItemCount() const override;
	RZ::AbstractDatabaseItem* storedItem(int pos) const override;
	bool isItemValid(const RZ::AbstractDatabaseItem& item) const override;
	void deleteStoredItem(unsigned int id) override;
	QVariant itemData(const RZ::AbstractDatabaseItem& item, int column, int role) const override;
};

#endif // ShadingDBModelH
