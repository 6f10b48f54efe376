/*
 * Decides which materials pass a name text and a category, and orders them by the model's
 * SortRole. A setter stores the new value and invalidates the filter, whereupon the base class
 * asks filterAcceptsRow() about the rows again.
 */
#include "Ornex_MaterialFilterProxyModel.h"

#include "Ornex_MaterialListModel.h"

namespace Ornex {

MaterialFilterProxyModel::MaterialFilterProxyModel(MaterialListModel* source, QObject* parent) :
	QSortFilterProxyModel(parent),
	m_source(source)
{
	setSourceModel(source);
	setSortRole(MaterialListModel::SortRole);
	setSortCaseSensitivity(Qt::CaseInsensitive);
	setSortLocaleAware(true);
}


void MaterialFilterProxyModel::setNameFilter(const QString& filter) {
	// An unchanged text returns early and spares a new pass over the rows.
	if (filter == m_nameFilter)
		return;
	m_nameFilter = filter;
	invalidateFilter();
}


void MaterialFilterProxyModel::setCategoryFilter(int category) {
	if (category == m_categoryFilter)
		return;
	m_categoryFilter = category;
	invalidateFilter();
}


bool MaterialFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
	if (sourceParent.isValid())
		return false;
	const MaterialBase* m = m_source->material(sourceRow);
	if (m == nullptr)
		return false;
	if (m_categoryFilter != ALL_CATEGORIES && m->category().category() != m_categoryFilter)
		return false;
	return m_nameFilter.isEmpty() || m->name().contains(m_nameFilter, Qt::CaseInsensitive);
}

} // namespace Ornex
