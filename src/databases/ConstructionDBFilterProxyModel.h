/*	Filter of the construction database page: name and the three kinds.  */
#ifndef ConstructionDBFilterProxyModelH
#define ConstructionDBFilterProxyModelH

#include <QSortFilterProxyModel>

#include "ConstructionKindFilter.h"

/*! Filters and sorts a ConstructionDBModel. A row passes when the name contains the name filter
	(ignoring case; an empty filter passes every name) and the type has the filtered kinds
	(ConstructionKindFilter). Sorting is the proxy's standard comparison.
*/
class ConstructionDBFilterProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	explicit ConstructionDBFilterProxyModel(QObject* parent);

public slots:
	void setNameFilter(QString filter);
	void setInsulationKindFilter(RZ::ConstructionType::InsulationKind filter);
	void setMaterialKindFilter(RZ::ConstructionType::MaterialKind filter);
	void setConstructionKindFilter(RZ::ConstructionType::ConstructionKind filter);

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
	QString					m_nameFilter;
	ConstructionKindFilter	m_kindFilter;
};

#endif // ConstructionDBFilterProxyModelH
