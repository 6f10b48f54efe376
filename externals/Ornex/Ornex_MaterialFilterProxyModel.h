/*	Name and category filter of a material list.  */
#ifndef Ornex_MaterialFilterProxyModelH
#define Ornex_MaterialFilterProxyModelH

#include <QSortFilterProxyModel>

namespace Ornex {

class MaterialListModel;

/*! Filters a MaterialListModel by name (the name contains the text, ignoring case) and by
	category (ALL_CATEGORIES passes every one) and sorts by the model's sort values.
*/
class MaterialFilterProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	/*! Category filter value that passes every category. */
	static const int ALL_CATEGORIES = -2;

	MaterialFilterProxyModel(MaterialListModel* source, QObject* parent);

	void setNameFilter(const QString& filter);
	const QString& nameFilter() const { return m_nameFilter; }
	/*! A MaterialCategory::category_t value or ALL_CATEGORIES. */
	void setCategoryFilter(int category);
	int categoryFilter() const { return m_categoryFilter; }

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
	MaterialListModel*	m_source;
	QString				m_nameFilter;
	int					m_categoryFilter = ALL_CATEGORIES;
};

} // namespace Ornex

#endif // Ornex_MaterialFilterProxyModelH
