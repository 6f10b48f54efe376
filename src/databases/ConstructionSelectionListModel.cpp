/*
 * Presents the database's construction types to Qt views as a flat list. The constructor copies
 * each id and the address of its item into m_entries, and the other methods answer from that
 * vector alone. An item added to the database later doesn't appear, and the listed items must stay
 * in place while the model lives.
 */
#include "ConstructionSelectionListModel.h"

#include "RZ_Database.h"

ConstructionSelectionListModel::ConstructionSelectionListModel(RZ::Database* db, QObject* parent) :
	QAbstractListModel(parent),
	m_db(db)
{
	Q_ASSERT(db != nullptr);
	for (auto& idAndItem : m_db->m_constructionTypes)
		m_entries.push_back(Entry{idAndItem.first, &idAndItem.second});
}


QModelIndex ConstructionSelectionListModel::index(int row, int column, const QModelIndex& parent) const {
	if (parent.isValid() || column != 0 || row < 0 || row >= static_cast<int>(m_entries.size()))
		return QModelIndex();
	// The item's address travels in the index, where the proxy's filter and the widget's
	// double-click handler read it back through internalPointer().
	return createIndex(row, column, m_entries[static_cast<size_t>(row)].m_item);
}


int ConstructionSelectionListModel::rowCount(const QModelIndex& parent) const {
	// A valid parent is a list row, and rows have no children.
	return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}


QVariant ConstructionSelectionListModel::data(const QModelIndex& index, int role) const {
	if (!index.isValid() || index.row() >= static_cast<int>(m_entries.size()))
		return QVariant();
	const Entry& entry = m_entries[static_cast<size_t>(index.row())];
	switch (role) {
		case Qt::DisplayRole: return entry.m_item->name();
		case Qt::UserRole: return entry.m_id;
		case Qt::UserRole + 1: return entry.m_item->m_builtIn;
		case Qt::UserRole + 2: return QVariant::fromValue(static_cast<void*>(entry.m_item));
		default: return QVariant();
	}
}


Qt::ItemFlags ConstructionSelectionListModel::flags(const QModelIndex& index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}


QModelIndex ConstructionSelectionListModel::indexById(unsigned int id) const {
	for (size_t row = 0; row < m_entries.size(); ++row) {
		if (m_entries[row].m_id == id)
			return index(static_cast<int>(row), 0);
	}
	return QModelIndex();
}
