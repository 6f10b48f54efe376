/*	Filter of the construction selection: the three kinds and the two user keys.  */
#ifndef ConstructionSelectionListProxyModelH
#define ConstructionSelectionListProxyModelH

#include <QSortFilterProxyModel>

#include "ConstructionKindFilter.h"

/*! Filters a ConstructionSelectionListModel (without sorting: rows stay in id order). A kind
	filter that holds the kind's "all" value (NUM_IK, NUM_MK, NUM_CK) passes every kind; an empty
	user key filter passes every key, otherwise the key must equal it exactly (case-sensitive).
*/
class ConstructionSelectionListProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	explicit ConstructionSelectionListProxyModel(QObject* parent);

public slots:
	void setInsulationKindFilter(RZ::ConstructionType::InsulationKind kind);
	void setMaterialKindFilter(RZ::ConstructionType::MaterialKind kind);
	void setConstructionKindFilter(RZ::ConstructionType::ConstructionKind kind);
	void setUserKey1Filter(const QString& key);
	void setUserKey2Filter(const QString& key);

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
	void filterChanged();

	ConstructionKindFilter	m_kindFilter;
	QString					m_userKey1Filter;
	QString					m_userKey2Filter;
};

#endif // ConstructionSelectionListProxyModelH
