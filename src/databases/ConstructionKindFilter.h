/*	The three kind filters of the construction-type lists.  */
#ifndef ConstructionKindFilterH
#define ConstructionKindFilterH

#include "RZ_ConstructionType.h"

/*! Insulation, material and construction kind that a construction type must have; a filter
	holding its kind's "all" value (NUM_IK, NUM_MK, NUM_CK) passes every kind.
*/
struct ConstructionKindFilter {
	int	m_insulationKind = RZ::ConstructionType::NUM_IK;
	int	m_materialKind = RZ::ConstructionType::NUM_MK;
	int	m_constructionKind = RZ::ConstructionType::NUM_CK;

	bool accepts(const RZ::ConstructionType& ct) const {
		return (m_insulationKind == RZ::ConstructionType::NUM_IK || m_insulationKind == ct.m_insulationKind)
			&& (m_materialKind == RZ::ConstructionType::NUM_MK || m_materialKind == ct.m_materialKind)
			&& (m_constructionKind == RZ::ConstructionType::NUM_CK || m_constructionKind == ct.m_constructionKind);
	}
};

#endif // ConstructionKindFilterH
