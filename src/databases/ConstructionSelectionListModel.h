/*	List of the construction types for the construction selection widget.  */
#ifndef ConstructionSelectionListModelH
#define ConstructionSelectionListModelH

#include <vector>

#include <QAbstractListModel>

namespace RZ {
	class ConstructionType;
	class Database;
}

/*! Snapshot of the database's construction types in ascending id order, taken at construction
	(the selection widget lives only while one table cell is edited). Roles: display = name,
	Qt::UserRole = id, Qt::UserRole + 1 = built-in flag, Qt::UserRole + 2 = item address (void*);
	an index's internal pointer is the construction type.
*/
class ConstructionSelectionListModel : public QAbstractListModel {
	Q_OBJECT
public:
	/*! The database must not be null; it is not owned. */
	ConstructionSelectionListModel(RZ::Database* db, QObject* parent);

	QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
	int rowCount(const QModelIndex& parent = QModelIndex()) const override;
	QVariant data(const QModelIndex& index, int role) const override;
	Qt::ItemFlags flags(const QModelIndex& index) const override;

	/*! Index of the row of that id, or an invalid index. */
	QModelIndex indexById(unsigned int id) const;

private:
	struct Entry {
		unsigned int			m_id;
		RZ::ConstructionType*	m_item;
	};

	RZ::Database*		m_db;
	std::vector<Entry>	m_entries;
};

#endif // ConstructionSelectionListModelH
