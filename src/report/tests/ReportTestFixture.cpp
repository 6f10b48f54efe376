/*
 * Builds the surroundings in which a single report frame can be laid out without a project file or
 * a simulation. The constructor fills the database with materials, constructions, windows and
 * shadings, some of them deliberately incomplete, empties the room and connects model and database
 * to the report. Tests then append components to the room and pass a frame to layout(), which
 * measures it on an image that stands for an A4 page at 96 dpi.
 */
#include "ReportTestFixture.h"

namespace ReportTest {

namespace {

void addMaterial(RZ::Database& db, unsigned int id, const char* name, double lambda, double rho, double c) {
	RZ::Material m;
	m.setNameString(QStringLiteral("en:%1").arg(QLatin1String(name)));
	m.m_lambda = lambda;
	m.m_rho = rho;
	m.m_cet = c;
	db.addMaterial(m, id);
}


// Thicknesses and material ids are stored as given, without comparing their lengths, which is what
// lets the constructor add types whose layers do not match.
void addConstruction(RZ::Database& db, unsigned int id, const char* name, const std::vector<double>& d,
	const std::vector<int>& materials)
{
	RZ::ConstructionType ct;
	ct.setNameString(QStringLiteral("en:%1").arg(QLatin1String(name)));
	ct.m_d = d;
	ct.m_materialIds = materials;
	db.addConstructionType(ct, id);
}


void addWindow(RZ::Database& db, unsigned int id, const char* name, double u, double g, double glass) {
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

} // namespace


// The report receives a pointer to m_settings, so that member must stay declared before m_report.
// The image size is A4 in pixels: 210/25.4*96 = 794 and 297/25.4*96 = 1123, rounded.
Fixture::Fixture() :
	m_report(&m_settings, 0),
	m_device(794, 1123, QImage::Format_ARGB32)
{
	addMaterial(m_database, Concrete, "Concrete", 2.0, 2400, 850.4);
	m_database.materialById(Concrete)->setText(RZ::Material::TT_Producer, QStringLiteral("en"),
											   QStringLiteral("Betonwerk Nord"));
	addMaterial(m_database, MineralWool, "Mineral wool", 0.04, 30, 1030);
	addMaterial(m_database, Plaster, "Plaster", 0.7, 1400, 1000);
	addConstruction(m_database, OuterWall, "Outer wall", {0.175, 0.12}, {Concrete, MineralWool});
	addConstruction(m_database, InnerWall, "Inner wall", {0.175, 0.02}, {Concrete, Plaster});
	addConstruction(m_database, NoLayers, "No layers", {}, {});
	// No material is added under id 99, so the lookup of this layer fails.
	addConstruction(m_database, LostMaterial, "Lost material", {0.1}, {99});
	addConstruction(m_database, ShortThicknesses, "Short", {0.1}, {Concrete, Plaster});
	addWindow(m_database, DoubleGlazing, "Double glazing", 1.3, 0.6, 0.7);
	addWindow(m_database, TripleGlazing, "Triple glazing", 0.8, 0.5, 0.8);
	m_database.addShadingType(RZ::ShadingType(QStringLiteral("en:Blind"), 0.25), Blind);
	m_database.addShadingType(RZ::ShadingType(QStringLiteral("en:Awning"), 0.4), Awning);

	room().m_constructions.clear();
	room().m_shadingControlModel.m_structuralShading.clear();
	// the report's data without building its frames: the tests lay out single frames
	m_report.m_model = &m_model;
	m_report.m_database = &m_database;
	// 96 dpi in dots per metre: 96/0.0254 = 3779.5, rounded.
	m_device.setDotsPerMeterX(3780);
	m_device.setDotsPerMeterY(3780);
	m_width = (210.0 - 40.0)/25.4*96.0;
}


RZ::RoomConstruction& Fixture::addComponent(int kind, unsigned int constructionId, double opaqueArea,
	unsigned int windowId, double windowArea, unsigned int shadingId)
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
	// The id is the index the component is about to get, 0 for the first one. The shading record
	// appended below gets the same index, so both lists must grow together.
	c.m_id = unsigned(room().m_constructions.size());
	// Resolved before the copy into the room, so that the stored component carries the items too.
	c.resolveItems(m_database);
	room().m_constructions.push_back(c);
	room().m_shadingControlModel.m_structuralShading.push_back(RZ::StructuralShading());
	return room().m_constructions.back();
}


void Fixture::layout(Ornex::ReportFrameBase& frame) {
	// The report's layout values come first because the frame uses them; clearing the items lets
	// one frame be laid out repeatedly.
	m_report.layoutFrames(&m_device, m_width);
	frame.clearItems();
	frame.update(&m_device, m_width);
}

} // namespace ReportTest
