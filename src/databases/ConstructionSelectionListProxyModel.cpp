/*
 * Decides which rows of the source model stay visible. Each setter stores one criterion and then
 * calls filterChanged(), which makes Qt ask filterAcceptsRow() again for the source rows. The
 * criteria are combined with "and", and all of them start out passing everything.
 */
#include "ConstructionSelectionListProxyModel.h"

ConstructionSelectionListProxyModel::ConstructionSelectionListProxyModel(QObject* parent) :
	QSortFilterProxyModel(parent)
{
}


void ConstructionSelectionListProxyModel::setInsulationKindFilter(RZ::ConstructionType::InsulationKind kind) {
	m_kindFilter.m_insulationKind = kind;
	filterChanged();
}


void ConstructionSelectionListProxyModel::setMaterialKindFilter(RZ::ConstructionType::MaterialKind kind) {
	m_kindFilter.m_materialKind = kind;
	filterChanged();
}


void ConstructionSelectionListProxyModel::setConstructionKindFilter(RZ::ConstructionType::ConstructionKind kind) {
	m_kindFilter.m_constructionKind = kind;
	filterChanged();
}


void ConstructionSelectionListProxyModel::setUserKey1Filter(const QString& key) {
	m_userKey1Filter = key;
	filterChanged();
}


void ConstructionSelectionListProxyModel::setUserKey2Filter(const QString& key) {
	m_userKey2Filter = key;
	filterChanged();
}


// The selection widget listens to layoutChanged to notice a selected row that was filtered away;
// invalidateFilter() would announce removed rows instead and never reach that handler.
void ConstructionSelectionListProxyModel::filterChanged() {
	// re-filters and announces the new layout itself (layoutAboutToBeChanged / layoutChanged)
	invalidate();
}


bool ConstructionSelectionListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
	const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
	const RZ::ConstructionType* item = static_cast<const RZ::ConstructionType*>(index.internalPointer());
	// A source index without an item address can't be tested, so its row stays visible.
	if (item == nullptr)
		return true;
	return m_kindFilter.accepts(*item)
		&& (m_userKey1Filter.isEmpty() || m_userKey1Filter == item->m_userKey1)
		&& (m_userKey2Filter.isEmpty() || m_userKey2Filter == item->m_userKey2);
}
