/*	A small component database for the GUI tests of the database widgets and the component table.  */
#ifndef DBTestFixtureH
#define DBTestFixtureH

#include <vector>

#include "RZ_Database.h"

namespace DBTest {

inline void addMaterial(RZ::Database& db, unsigned int id, const char* name, double lambda) {
	RZ::Material m;
	m.setNameString(QStringLiteral("en:") + QLatin1String(name));
	m.m_lambda = lambda;
	m.m_rho = 1000;
	m.m_cet = 1000;
	m.m_builtIn = true;
	db.addMaterial(m, id);
}

inline RZ::ConstructionType construction(const char* name, const std::vector<double>& widths,
	const std::vector<int>& materialIds, int insulation, int material, int kind, const char* key1 = "",
	const char* key2 = "", bool builtIn = false)
{
	RZ::ConstructionType ct;
	ct.setNameString(QStringLiteral("en:") + QLatin1String(name));
	ct.m_d = widths;
	ct.m_materialIds = materialIds;
	ct.m_insulationKind = insulation;
	ct.m_materialKind = material;
	ct.m_constructionKind = kind;
	ct.m_userKey1 = QLatin1String(key1);
	ct.m_userKey2 = QLatin1String(key2);
	ct.m_builtIn = builtIn;
	return ct;
}

inline RZ::WindowType window(const char* name, double u, double g, int glazing, const char* producer,
	const char* productId = "", const char* source = "", const char* userKey = "", bool builtIn = false)
{
	RZ::WindowType w;
	w.setNameString(QStringLiteral("en:") + QLatin1String(name));
	w.m_uValue = u;
	w.m_gValue = g;
	w.m_glazingKind = glazing;
	w.m_producer = QLatin1String(producer);
	w.m_productId = QLatin1String(productId);
	w.m_dataSource = QLatin1String(source);
	w.m_userKey = QLatin1String(userKey);
	w.m_builtIn = builtIn;
	return w;
}

/*! Materials 1 Concrete, 2 Insulation, 3 Plaster; construction types 1001 "Outer wall" (built-in,
	U 0.346), 1002 "Inner wall" (built-in, 17.5 cm concrete and 2 cm plaster), 10000 "Lost layer"
	(a missing material: no U-value, invalid); window types 1 "Double", 2 "Triple", 7 "Low-e"
	(built-in), 10000 "Broken" (g > 1, invalid); shading types 1 "Blind", 2 "Broken" (invalid).
*/
inline void fill(RZ::Database& db) {
	using CT = RZ::ConstructionType;
	using WT = RZ::WindowType;
	addMaterial(db, 1, "Concrete", 2.0);
	addMaterial(db, 2, "Insulation", 0.04);
	addMaterial(db, 3, "Plaster", 0.7);
	db.addConstructionType(construction("Outer wall", {0.175, 0.1053}, {1, 2}, CT::IK_Exterior, CT::MK_Concrete,
		CT::CK_OuterWall, "Office", "A", true), 1001);
	db.addConstructionType(construction("Inner wall", {0.175, 0.02}, {1, 3}, CT::IK_None, CT::MK_Masonry,
		CT::CK_InnerWall, "office", "", true), 1002);
	db.addConstructionType(construction("Lost layer", {0.1, 0.2, 0.02}, {3, 99, 3}, CT::IK_None, CT::MK_Other,
		CT::CK_Roof), 0);
	db.addWindowType(window("Double", 1.3, 0.605, WT::GK_Double, "abc", "X-1", "catalogue", "office", true), 1);
	db.addWindowType(window("Triple", 0.8, 0.5, WT::GK_Triple, "a/b", "T-3", "test report", "", true), 2);
	db.addWindowType(window("Low-e", 1.1, 0.6, WT::GK_DoubleLowE, "xyz", "L", "catalogue", "home", true), 7);
	db.addWindowType(window("Broken", 1.0, 1.5, WT::GK_Single, "abc"), 0);
	RZ::ShadingType blind(QStringLiteral("en:Blind"), 0.3);
	blind.m_builtIn = true;
	db.addShadingType(blind, 1);
	db.addShadingType(RZ::ShadingType(QStringLiteral("en:Broken"), 2.0), 2);
}

} // namespace DBTest

#endif // DBTestFixtureH
