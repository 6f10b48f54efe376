/*	Table model of the window types of the component database.  */
#ifndef WindowDBModelH
#define WindowDBModelH

#include "DBTableModel.h"

/*! The window types in 9 columns: id, validity icon, name (no header text), Uw, g and glass
	fraction (2 decimals, right-aligned), data source, producer and product ID.
*/
class WindowDBModel : public DBTableModel {
	Q_OBJECT
public:
	WindowDBModel(QObject* parent, RZ::Database* db);

	int columnCount(const QModelIndex& parent = QModelIndex()) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

	/*! Adds a default window type (with the engine's default name); returns the index of its row. */
	QModelIndex addNewItem();

protected:
	int storedItemCount() const override;
	RZ::AbstractDatabaseItem* storedItem(int pos) const override;
	bool isItemValid(const RZ::AbstractDatabaseItem& item) const override;
	void deleteStoredItem(unsigned int id) override;
	QVariant itemData(const RZ::AbstractDatabaseItem& item, int column, int role) const override;
};

#endif // WindowDBModelH
