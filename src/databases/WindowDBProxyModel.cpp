/*
 * Decides which window types a list shows and how they are ordered. Each setter stores its filter
 * and calls filterChanged, after which Qt asks filterAcceptsRow about the rows again; a row has to
 * pass the glazing kind and all four text filters. Filtering and sorting read the WindowType
 * through the pointer under Qt::UserRole + 2, so the source model must supply it.
 */
#include "WindowDBProxyModel.h"

#include "RZ_WindowType.h"

namespace {

/*! Highest glazing kind that a filter selects alone; larger values pass every kind. */
const unsigned int LAST_SELECTABLE_GLAZING_KIND = 4;

// A QVariant without a pointer gives null, which filterAcceptsRow lets pass and lessThan does not
// expect.
const RZ::WindowType* windowType(const QModelIndex& index) {
	return static_cast<const RZ::WindowType*>(index.data(Qt::UserRole + 2).value<void*>());
}

} // namespace


void WindowDBProxyModel::WordFilter::set(const QString& text) {
	// Taken from the raw text, while the split drops blanks: a text of two blanks gives an active
	// filter without words, and matches() then finds nothing.
	m_active = !text.isEmpty();
	m_words.clear();
	const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
	for (const QString& word : words) {
		// The converted pattern is anchored at both ends: "ab" doesn't match "xabc", but "*ab*"
		// does.
		QRegularExpression re(QRegularExpression::wildcardToRegularExpression(word));
		re.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
		m_words.append(re);
	}
}


bool WindowDBProxyModel::WordFilter::matches(const QString& field) const {
	if (!m_active)
		return true;
	// The words are alternatives: with "foo* bar*" the field "barrel" passes through the second
	// word.
	for (const QRegularExpression& re : m_words) {
		if (re.match(field).hasMatch())
			return true;
	}
	return false;
}


WindowDBProxyModel::WindowDBProxyModel(QObject* parent) :
	QSortFilterProxyModel(parent)
{
}


void WindowDBProxyModel::setGlazingKindFilter(int glazingKind) {
	m_glazingKindFilter = glazingKind;
	filterChanged();
}


void WindowDBProxyModel::setProducerFilter(const QString& filter) {
	m_producerFilter.set(filter);
	filterChanged();
}


void WindowDBProxyModel::setProductIDFilter(const QString& filter) {
	m_productIDFilter.set(filter);
	filterChanged();
}


void WindowDBProxyModel::setSourceFilter(const QString& filter) {
	m_sourceFilter.set(filter);
	filterChanged();
}


void WindowDBProxyModel::setUserKeyFilter(const QString& filter) {
	m_userKeyFilter.set(filter);
	filterChanged();
}


void WindowDBProxyModel::filterChanged() {
	// re-filters and announces the new layout itself (layoutAboutToBeChanged / layoutChanged)
	invalidate();
}


bool WindowDBProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
	const RZ::WindowType* w = windowType(sourceModel()->index(sourceRow, 0, sourceParent));
	if (w == nullptr)
		return true;
	// The cast turns a negative kind into a large number, so -1 passes every row just as the
	// default 5 does.
	const bool glazingPasses = static_cast<unsigned int>(m_glazingKindFilter) > LAST_SELECTABLE_GLAZING_KIND
		|| w->m_glazingKind == m_glazingKindFilter;
	return glazingPasses
		&& m_producerFilter.matches(w->m_producer)
		&& m_productIDFilter.matches(w->m_productId)
		&& m_sourceFilter.matches(w->m_dataSource)
		&& m_userKeyFilter.matches(w->m_userKey);
}


bool WindowDBProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
	const RZ::WindowType* l = windowType(left);
	const RZ::WindowType* r = windowType(right);
	// Sorting needs an item behind both indexes, since the names are read through these pointers;
	// a model without Qt::UserRole + 2 can be filtered but not sorted here.
	Q_ASSERT(l != nullptr && r != nullptr);
	return QString::compare(l->name(), r->name(), Qt::CaseSensitive) < 0;
}
