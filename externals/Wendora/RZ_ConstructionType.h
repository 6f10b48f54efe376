/*	Layered construction (wall, roof, floor) of the component database.  */
#ifndef RZ_ConstructionTypeH
#define RZ_ConstructionTypeH

#include <vector>

#include <QString>

#include "RZ_AbstractDatabaseItem.h"

namespace RZ {

class Database;

/*! Construction type: layers from outside (index 0) to inside. */
class ConstructionType : public AbstractDatabaseItem {
public:
	enum InsulationKind { IK_None, IK_Exterior, IK_Interior, IK_Core, NUM_IK };
	enum MaterialKind { MK_Concrete, MK_Masonry, MK_Timber, MK_Steel, MK_NaturalStone, MK_Other, NUM_MK };
	enum ConstructionKind { CK_OuterWall, CK_Roof, CK_InnerWall, CK_FloorToGround, CK_FloorToOutside,
		CK_Ceiling, CK_InnerFloor, CK_Other, NUM_CK };

	ConstructionType();

	/*! Display texts; the last value (NUM_xx) gives the "all" text of the filters. */
	static QString insulationKindString(InsulationKind k);
	static QString materialKindString(MaterialKind k);
	static QString constructionKindString(ConstructionKind k);

	/*! True when there are 1..15 layers, widths > 0, and every material exists and is valid. */
	bool isValid(const RZ::Database& db) const;

	/*! U-value in W/(m2 K): U = 1 / (Rsi + sum(d_i / lambda_i) + Rse).
		False (U unchanged) when the construction has no layers, a material is missing
		or a width or conductivity is not positive.
	*/
	bool calculateUValue(double& U, const RZ::Database& db, double Rsi = 0.13, double Rse = 0.04) const;

	/*! Total thickness in m. */
	double thickness() const;

	void writeXML(QXmlStreamWriter& writer) const;
	void readXML(QXmlStreamReader& reader);
	bool operator==(const ConstructionType& other) const;

	/*! InsulationKind, MaterialKind, ConstructionKind. */
	int						m_insulationKind;
	int						m_materialKind;
	int						m_constructionKind;
	/*! Free classification keys. */
	QString					m_userKey1;
	QString					m_userKey2;
	/*! Layer widths in m, index 0 = outside layer. */
	std::vector<double>		m_d;
	/*! Material id per layer, same length as m_d. */
	std::vector<int>		m_materialIds;
};

} // namespace RZ

#endif // RZ_ConstructionTypeH
