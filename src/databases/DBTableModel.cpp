/*
 * Turns the items of a database map, reached through the virtual functions of a derived model,
 * into table rows. Reads go through itemAtRow(), which maps a visible row to a map position.
 * Removal tells the views before the item goes, but insertion has to store first, because only
 * then is the id, and so the row, known; m_unannouncedPos bridges that gap.
 */
#include "DBTableModel.h"

#include <QIcon>

#include "RZ_AbstractDatabaseItem.h"

DBTableModel::DBTableModel(QObject* parent, RZ::Database* db) :
	QAbstractTableModel(parent),
	m_db(db)
{
	Q_ASSERT(db != nullptr);
}


int DBTableModel::rowCount(const QModelIndex& parent) const {
	if (parent.isValid())
		return 0;
	return storedItemCount() - (m_unannouncedPos >= 0 ? 1 : 0);
}


// With m_unannouncedPos at 2, row 1 reads position 1 but row 2 reads position 3, so the views
// still see the old table.
RZ::AbstractDatabaseItem* DBTableModel::itemAtRow(int row) const {
	if (row < 0 || row >= rowCount())
		return nullptr;
	// skip an item that is stored but not announced yet
	if (m_unannouncedPos >= 0 && row >= m_unannouncedPos)
		++row;
	return storedItem(row);
}


QVariant DBTableModel::data(const QModelIndex& index, int role) const {
	if (!index.isValid() || index.model() != this)
		return QVariant();
	RZ::AbstractDatabaseItem* item = itemAtRow(index.row());
	if (item == nullptr)
		return QVariant();

	// Answered before the column is looked at, so an index in any column of the row can supply the
	// id, flag or address.
	switch (role) {
		case Qt::UserRole:
			return item->m_id;
		case Qt::UserRole + 1:
			return item->m_builtIn;
		case Qt::UserRole + 2:
			return QVariant::fromValue(static_cast<void*>(item));
		default:;
	}

	switch (index.column()) {
		case 0:
			return role == Qt::DisplayRole ? QVariant(item->m_id) : QVariant();
		case 1:
			if (role != Qt::DecorationRole)
				return QVariant();
			return QIcon(isItemValid(*item) ? QStringLiteral(":/gfx/ok_16x16.png") : QStringLiteral(":/gfx/error_16x16.png"));
		case 2:
			return role == Qt::DisplayRole ? QVariant(item->name()) : QVariant();
		default:
			return itemData(*item, index.column(), role);
	}
}


QModelIndex DBTableModel::indexById(unsigned int id) const {
	for (int row = 0; row < rowCount(); ++row) {
		if (itemAtRow(row)->m_id == id)
			return index(row, 0);
	}
	return QModelIndex();
}


void DBTableModel::resetModel() {
	beginResetModel();
	endResetModel();
}


void DBTableModel::setItemModified(unsigned int id) {
	const QModelIndex first = indexById(id);
	if (!first.isValid())
		return;
	emit dataChanged(first, index(first.row(), columnCount() - 1));
}


bool DBTableModel::removeItem(const QModelIndex& index) {
	if (!index.isValid() || index.model() != this)
		return false;
	const unsigned int id = index.data(Qt::UserRole).toUInt();
	// Qt requires this notice while the row still exists, so the item is deleted between the two
	// calls.
	beginRemoveRows(QModelIndex(), index.row(), index.row());
	deleteStoredItem(id);
	endRemoveRows();
	return true;
}


QModelIndex DBTableModel::insertItem(const std::function<unsigned int()>& add) {
	const int countBefore = storedItemCount();
	const unsigned int id = add();
	if (storedItemCount() == countBefore) {
		// the database replaced an item under a taken id: no new row
		setItemModified(id);
		return indexById(id);
	}
	// The database decides the id, and with it the row, only when it stores the item; hide the
	// stored item until the views have been told where it appears.
	int pos = 0;
	// The loop has no end test: add() must return the id of an item that is in the map.
	while (storedItem(pos)->m_id != id)
		++pos;
	m_unannouncedPos = pos;
	beginInsertRows(QModelIndex(), pos, pos);
	// Reset between the two notices: during beginInsertRows() the views still count the old rows,
	// and by endInsertRows() the new one must be there.
	m_unannouncedPos = -1;
	endInsertRows();
	return index(pos, 0);
}
