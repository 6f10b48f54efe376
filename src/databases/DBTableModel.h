/*	Common rows, roles and row operations of the component database tables.  */
#ifndef DBTableModelH
#define DBTableModelH

#include <functional>
#include <iterator>
#include <map>

#include <QAbstractTableModel>

namespace RZ {
	class AbstractDatabaseItem;
	class Database;
}

/*! Base of the database table models. Row r is the r-th item of one of the database's id-ordered
	maps; the model keeps no copy, every request reads the map anew. Columns 0 ("Id"), 1 (validity
	icon) and 2 (name) and the roles below are answered here for every column of a valid row:
	- Qt::UserRole: the item's id (unsigned int)
	- Qt::UserRole + 1: the built-in flag (bool)
	- Qt::UserRole + 2: the item's address inside the database (void*); the maps keep items in place.
	Derived models give the map access, the validity test and their own columns.
*/
class DBTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	/*! The database must not be null; it is not owned. */
	DBTableModel(QObject* parent, RZ::Database* db);

	int rowCount(const QModelIndex& parent = QModelIndex()) const override;
	QVariant data(const QModelIndex& index, int role) const override;

	/*! The column-0 index of the row that holds the id, or an invalid index. */
	QModelIndex indexById(unsigned int id) const;
	/*! Announces a complete reset (after the database was replaced or reloaded). */
	void resetModel();
	/*! Announces that all columns of the id's row changed. */
	void setItemModified(unsigned int id);
	/*! Removes the item of the index's row from the database; false for an invalid index. */
	bool removeItem(const QModelIndex& index);

protected:
	/*! Number of items in the model's map. */
	virtual int storedItemCount() const = 0;
	/*! The item at position pos (0 <= pos < storedItemCount()) of the map, in ascending id order. */
	virtual RZ::AbstractDatabaseItem* storedItem(int pos) const = 0;
	/*! The validity test that decides the icon of column 1. */
	virtual bool isItemValid(const RZ::AbstractDatabaseItem& item) const = 0;
	/*! Removes the item from the database. */
	virtual void deleteStoredItem(unsigned int id) = 0;
	/*! Data of a column from 3 on (display texts, alignment of numeric columns). */
	virtual QVariant itemData(const RZ::AbstractDatabaseItem& item, int column, int role) const = 0;

	/*! Stores a new item through add (which returns the id the database gave it) and announces its
		row where the id order puts it. Returns the column-0 index of that row.
	*/
	QModelIndex insertItem(const std::function<unsigned int()>& add);

	/*! The item shown in row, or null for a row outside the table. */
	RZ::AbstractDatabaseItem* itemAtRow(int row) const;

	/*! storedItem() of a database map: the item at position pos in ascending id order. */
	template <class T>
	static RZ::AbstractDatabaseItem* mapItem(std::map<unsigned int, T>& items, int pos) {
		return &std::next(items.begin(), pos)->second;
	}

	RZ::Database*	m_db;

private:
	/*! While a new item is already stored but its row not yet announced, its map position;
		the table hides it until the insertion notice. -1 otherwise.
	*/
	int				m_unannouncedPos = -1;
};

#endif // DBTableModelH
