/*	Table model of the construction types of the component database.  */
#ifndef ConstructionDBModelH
#define ConstructionDBModelH

#include "DBTableModel.h"

namespace RZ {
	class ConstructionType;
}

/*! The construction types in 8 columns: id, validity icon, name, insulation, material and
	construction kind, number of layers and U-value (Rsi 0.13, Rse 0.04 m2K/W; "---" when it
	cannot be computed).
*/
class ConstructionDBModel : public DBTableModel {
	Q_OBJECT
public:
	ConstructionDBModel(QObject* parent, RZ::Database* db);

	int columnCount(const QModelIndex& parent = QModelIndex()) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

	/*! Adds a construction type named "<new construction type>"; returns the index of its row. */
	QModelIndex addNewItem();
	/*! Adds a copy (a user item even when the original is built-in); returns the index of its row. */
	QModelIndex copyItem(RZ::ConstructionType copy);

protected:
	int storedItemCount() const override;
	RZ::AbstractDatabaseItem* storedItem(int pos) const override;
	bool isItemValid(const RZ::AbstractDatabaseItem& item) const override;
	void deleteStoredItem(unsigned int id) override;
	QVariant itemData(const RZ::AbstractDatabaseItem& item, int column, int role) const override;
};

#endif // ConstructionDBModelH
