/*
 * Decides which construction types the table shows. Each setter stores one criterion and calls
 * invalidate(), after which the proxy asks filterAcceptsRow() again; a row has to meet the name
 * and the kind criteria together.
 */
#include "ConstructionDBFilterProxyModel.h"

ConstructionDBFilterProxyModel::ConstructionDBFilterProxyModel(QObject* parent) :
	QSortFilterProxyModel(parent)
{
}


void ConstructionDBFilterProxyModel::setNameFilter(QString filter) {
	m_nameFilter = filter;
	// The layoutChanged signal sent here is also what lets ConstructionDBWidget notice that its
	// current row was filtered out.
	invalidate();	// announces the new layout itself
}


void ConstructionDBFilterProxyModel::setInsulationKindFilter(RZ::ConstructionType::InsulationKind filter) {
	m_kindFilter.m_insulationKind = filter;
	invalidate();
}


void ConstructionDBFilterProxyModel::setMaterialKindFilter(RZ::ConstructionType::MaterialKind filter) {
	m_kindFilter.m_materialKind = filter;
	invalidate();
}


void ConstructionDBFilterProxyModel::setConstructionKindFilter(RZ::ConstructionType::ConstructionKind filter) {
	m_kindFilter.m_constructionKind = filter;
	invalidate();
}


bool ConstructionDBFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
	// The column merely serves to reach the item, whose pointer comes as void* under UserRole + 2.
	const QModelIndex index = sourceModel()->index(sourceRow, 2, sourceParent);
	const RZ::ConstructionType* item = static_cast<const RZ::ConstructionType*>(index.data(Qt::UserRole + 2).value<void*>());
	// A row without an item stays hidden, and the checks below may dereference the pointer.
	if (item == nullptr)
		return false;
	if (!m_nameFilter.isEmpty() && !item->name().contains(m_nameFilter, Qt::CaseInsensitive))
		return false;
	return m_kindFilter.accepts(*item);
}
