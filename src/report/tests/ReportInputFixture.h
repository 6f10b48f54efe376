/*	A small component database and a room built in code, for the tests of the report's input frames.  */
#ifndef ReportInputFixtureH
#define ReportInputFixtureH

#include "ReportFixture.h"

namespace ReportTest {

/*! Database items of the fixture. */
enum Ids {
	Concrete = 1,			///< lambda 2.0, rho 2400, c 850.4; producer (English only) "Betonwerk Nord"
	MineralWool = 2,		///< lambda 0.04, rho 30, c 1030
	Plaster = 3,			///< lambda 0.7, rho 1400, c 1000
	OuterWall = 5,			///< 17.5 cm concrete, 12 cm mineral wool
	InnerWall = 12,			///< 17.5 cm concrete, 2 cm plaster
	NoLayers = 13,			///< a construction type without layers (no U-value)
	LostMaterial = 14,		///< one layer of a material the database does not hold
	ShortThicknesses = 15,	///< two materials, one thickness
	DoubleGlazing = 3,		///< window: U 1.3, g 0.6, glass fraction 0.7
	TripleGlazing = 7,		///< window: U 0.8, g 0.5, glass fraction 0.8
	Blind = 5,				///< shading: z 0.25
	Awning = 10001			///< shading (user item): z 0.4
};

namespace Detail {

inline void addMaterial(RZ::Database& db, unsigned int id, const char* name, double lambda, double rho, double c) {
	RZ::Material m;
	m.setNameString(QStringLiteral("en:%1").arg(QLatin1String(name)));
	m.m_lambda = lambda;
	m.m_rho = rho;
	m.m_cet = c;
	db.addMaterial(m, id);
}


inline void addConstruction(RZ::Database& db, unsigned int id, const char* name, const std::vector<double>& d,
	const std::vector<int>& materials)
{
	RZ::ConstructionType ct;
	ct.setNameString(QStringLiteral("en:%1").arg(QLatin1String(name)));
	ct.m_d = d;
	ct.m_materialIds = materials;
	db.addConstructionType(ct, id);
}


inline void addWindow(RZ::Database& db, unsigned int id, const char* name, double u, double g, double glass) {
	RZ::WindowType w;
	w.setNameString(QStringLiteral("en:%1").arg(QLatin1String(name)));
	w.m_uValue = u;
	w.m_gValue = g;
	w.m_glassFraction = glass;
	w.m_producer = QStringLiteral("Fenster AG");
	w.m_productId = QStringLiteral("F-%1").arg(id);
	w.m_dataSource = QStringLiteral("catalogue");
	w.m_userKey = QStringLiteral("office");
	db.addWindowType(w, id);
}

} // namespace Detail

/*! The report fixture with the database of Ids and a room without components; layout() updates a frame at
	the width of an A4 page with 20 mm margins.
*/
struct Fixture : public ReportFixture {
	Fixture() {
		using namespace Detail;
		addMaterial(m_database, Concrete, "Concrete", 2.0, 2400, 850.4);
		m_database.materialById(Concrete)->setText(RZ::Material::TT_Producer, QStringLiteral("en"),
												   QStringLiteral("Betonwerk Nord"));
		addMaterial(m_database, MineralWool, "Mineral wool", 0.04, 30, 1030);
		addMaterial(m_database, Plaster, "Plaster", 0.7, 1400, 1000);
		addConstruction(m_database, OuterWall, "Outer wall", {0.175, 0.12}, {Concrete, MineralWool});
		addConstruction(m_database, InnerWall, "Inner wall", {0.175, 0.02}, {Concrete, Plaster});
		addConstruction(m_database, NoLayers, "No layers", {}, {});
		addConstruction(m_database, LostMaterial, "Lost material", {0.1}, {99});
		addConstruction(m_database, ShortThicknesses, "Short", {0.1}, {Concrete, Plaster});
		addWindow(m_database, DoubleGlazing, "Double glazing", 1.3, 0.6, 0.7);
		addWindow(m_database, TripleGlazing, "Triple glazing", 0.8, 0.5, 0.8);
		m_database.addShadingType(RZ::ShadingType(QStringLiteral("en:Blind"), 0.25), Blind);
		m_database.addShadingType(RZ::ShadingType(QStringLiteral("en:Awning"), 0.4), Awning);
		room().m_constructions.clear();
		room().m_shadingControlModel.m_structuralShading.clear();
	}

	RZ::Room& room() { return m_model.m_room; }

	/*! Appends a component (Rsi 0.13, Rse 0.04, absorption 0.6, south, wall, other side 20 C) with an empty
		structural shading record, its items resolved in the database; returns it. */
	RZ::RoomConstruction& addComponent(int kind, unsigned int constructionId, double opaqueArea,
									   unsigned int windowId = 0, double windowArea = 0, unsigned int shadingId = 0)
	{
		RZ::RoomConstruction c;
		c.m_kind = kind;
		c.m_constructionTypeId = constructionId;
		c.m_opaqueArea = opaqueArea;
		c.m_windowTypeId = windowId;
		c.m_windowArea = windowArea;
		c.m_shadingTypeId = shadingId;
		c.m_orientation = 180;
		c.m_inclination = 90;
		c.m_id = unsigned(room().m_constructions.size());
		c.resolveItems(m_database);
		room().m_constructions.push_back(c);
		room().m_shadingControlModel.m_structuralShading.push_back(RZ::StructuralShading());
		return room().m_constructions.back();
	}

	/*! Updates the frame as a layout pass does, at the page width. */
	void layout(Ornex::ReportFrameBase& frame) { update(frame, m_width); }

	/*! The database of the fixture: the example's, not read from the built-in files. */
	RZ::Database&	m_database = *m_example.m_database;
	/*! Width of the text area of an A4 page with 20 mm margins at 96 dpi. */
	const double	m_width = (210.0 - 40.0)/25.4*96.0;
};

} // namespace ReportTest

#endif // ReportInputFixtureH
