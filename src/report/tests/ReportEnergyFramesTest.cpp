// The frames of the annual heating and cooling demand and of the heat flows of components and of the room.
#include "GuiTest_Main.h"

#include "RZ_ConstructionType.h"
#include "RZ_RoomConstruction.h"
#include "RZ_WindowType.h"

#include "ResultEvaluation.h"

#include "ReportFixture.h"
#include "ReportFrameAnnualLoads.h"
#include "ReportFrameComponentHeatFlows.h"
#include "ReportFrameRoomHeatFlows.h"

namespace {

const double JOULES_PER_KWH = 3.6e6;
/*! A year of hourly points. */
const std::size_t YEAR_POINTS = 8761;

/*! A running energy that rises linearly to total J over the n points. */
std::vector<double> linearEnergy(std::size_t n, double total) {
	// Point 0 stays 0 and the last point holds the total. With n of 0 or 1 the loop does not run,
	// so there is no division by n - 1 = 0.
	std::vector<double> energy(n, 0);
	for (std::size_t i = 1; i < n; ++i)
		energy[i] = total*double(i)/double(n - 1);
	return energy;
}

/*! An empty valid year: hourly points, every series zero. */
void setYear(ReportFixture& fixture) {
	// This replaces the whole result record, so series and constructions of a test have to be
	// filled in afterwards.
	fixture.setHourlyResults(YEAR_POINTS, [](double) { return 22.0; });
}

/*! A construction of the model of the run with the wall area, its room-side heat flux kinds 0..35 all zero. */
void addConstruction(RZ::WendoraModelInterface& model, double wallArea, const RZ::WindowType* window = nullptr,
					 double windowArea = 0)
{
	// Call this after setYear(), because the new series take their length from the time points of
	// the record. The window type is passed as a pointer and has to outlive the use of the model.
	RZ::RoomConstruction construction;
	construction.m_opaqueArea = wallArea;
	construction.m_windowTypeItem = window;
	construction.m_windowArea = windowArea;
	model.m_modelConstructions.push_back(construction);
	// The list, the count of the model, the count of the record and the number of series per kind
	// are kept equal here.
	model.m_modelConstructionCount = uint32_t(model.m_modelConstructions.size());
	RZ::OutputManager& om = model.m_outputManager;
	om.m_constructionCount = model.m_modelConstructionCount;
	// resize() appends zero series for the added construction and leaves those of earlier ones
	// with their values.
	for (auto& kind : om.m_constructionFlows)
		kind.resize(om.m_constructionCount, std::vector<double>(om.m_timePoints.size(), 0));
}

} // namespace


// The test functions each build their own fixture, put results into its model, update a frame and
// compare the texts of its items. Results are written by hand except in exampleRun(), which
// simulates the example project.
class ReportEnergyFramesTest : public QObject {
	Q_OBJECT
private slots:
	void annualLoads_data();
	void annualLoads();
	void componentHeatFlows();
	void roomHeatFlowNotes_data();
	void roomHeatFlowNotes();
	void roomHeatFlows();
	void hiddenWithoutValidResults_data();
	void hiddenWithoutValidResults();
	void exampleRun();
};


void ReportEnergyFramesTest::annualLoads_data() {
	QTest::addColumn<double>("heating");
	QTest::addColumn<double>("cooling");
	QTest::addColumn<double>("area");
	QTest::addColumn<QStringList>("heatingRow");
	QTest::addColumn<QStringList>("coolingRow");
	// Cooling goes in as a negative energy and is shown as a positive demand. Per area: 800.26/20
	// = 40.013 gives 40.0, and 123.04/20 = 6.152 gives 6.2.
	QTest::newRow("per floor area") << 800.26 << -123.04 << 20.0
		<< QStringList({"Heating demand", "800.3 kWh/a", "40.0 kWh/(m<sup>2</sup>a)"})
		<< QStringList({"Cooling demand", "123.0 kWh/a", "6.2 kWh/(m<sup>2</sup>a)"});
	// Without a floor area the specific demand is expected as 0.0, not as a quotient by zero; the
	// absolute demand is unaffected.
	QTest::newRow("no floor area") << 800.26 << 0.0 << 0.0
		<< QStringList({"Heating demand", "800.3 kWh/a", "0.0 kWh/(m<sup>2</sup>a)"})
		<< QStringList({"Cooling demand", "0.0 kWh/a", "0.0 kWh/(m<sup>2</sup>a)"});
	// 12345.67/10 = 1234.567 gives 1,234.6: both number columns group thousands.
	QTest::newRow("thousands") << 12345.67 << 0.0 << 10.0
		<< QStringList({"Heating demand", "12,345.7 kWh/a", "1,234.6 kWh/(m<sup>2</sup>a)"})
		<< QStringList({"Cooling demand", "0.0 kWh/a", "0.0 kWh/(m<sup>2</sup>a)"});
}


void ReportEnergyFramesTest::annualLoads() {
	QFETCH(double, heating);
	QFETCH(double, cooling);
	QFETCH(double, area);
	ReportFixture fixture;
	setYear(fixture);
	RZ::OutputManager& om = fixture.m_model.m_outputManager;
	// The rows hold kWh and the record holds J. The series run from 0 to the total over the year,
	// so the annual demand is the value at the last point.
	om.m_roomEnergies[RZ::OutputManager::Heating] = linearEnergy(YEAR_POINTS, heating*JOULES_PER_KWH);
	om.m_roomEnergies[RZ::OutputManager::Cooling] = linearEnergy(YEAR_POINTS, cooling*JOULES_PER_KWH);
	fixture.m_model.m_room.m_floorArea = area;

	ReportFrameAnnualLoads frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame);
	QVERIFY(!frame.m_isHidden);
	// itemTexts() skips tables and itemTables() skips texts, so the two calls together cover the
	// heading and the one table.
	QCOMPARE(itemTexts(frame), QStringList({"<h2>Annual heating and cooling loads</h2>"}));
	const std::vector<Ornex::Table*> tables = itemTables(frame);
	QCOMPARE(tables.size(), std::size_t(1));
	const Ornex::Table& table = *tables[0];
	QCOMPARE(table.rowCount(), 3);
	QCOMPARE(rowTexts(table, 0), QStringList({"Load", "Absolute", "Per floor area"}));
	QFETCH(QStringList, heatingRow);
	QFETCH(QStringList, coolingRow);
	QCOMPARE(rowTexts(table, 1), heatingRow);
	QCOMPARE(rowTexts(table, 2), coolingRow);
	QVERIFY(frame.m_wholeFrameRect.height() > 0);
}


void ReportEnergyFramesTest::componentHeatFlows() {
	ReportFixture fixture;
	setYear(fixture);
	RZ::ConstructionType wallType;
	// The angle brackets check that the name is escaped before it gets into the rich text of a
	// cell.
	wallType.setName("en", "Brick <24 cm>");
	RZ::WindowType windowType;
	windowType.setName("en", "Double glazing");
	RZ::WendoraModelInterface& model = fixture.m_model;
	addConstruction(model, 10.0);							// gains in summer, losses in winter
	addConstruction(model, 12.5, &windowType, 2.0);		// a wall that only loses, a window that only gains
	// The first construction keeps no type, so the tables have to name it by its position, as
	// "Construction 1".
	model.m_modelConstructions[1].m_constructionTypeItem = &wallType;
	RZ::OutputManager& om = model.m_outputManager;
	// The reference is taken after both addConstruction() calls, since another resize of the list
	// of series could move them and leave it dangling.
	std::vector<double>& wall1 = om.m_constructionFlows[RZ::OutputManager::RoomSidePart1][0];
	for (std::size_t i = 0; i < YEAR_POINTS; ++i)
		wall1[i] = i < 4380 ? -1.0 : 2.0;					// W/m2 into the construction: a gain first
	// A positive flux goes from the room into the construction and is a loss for a wall. The
	// window's series has the opposite sense: its positive 50 W/m2 are expected as a gain.
	om.m_constructionFlows[RZ::OutputManager::RoomSidePart1][1].assign(YEAR_POINTS, 1.0);
	om.m_constructionFlows[RZ::OutputManager::WindowPart2][1].assign(YEAR_POINTS, 50.0);

	ReportFrameComponentHeatFlows frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame);
	QVERIFY(!frame.m_isHidden);
	QCOMPARE(itemTexts(frame), QStringList({"<h2>Component heat flows</h2>", "<h3>Component gains</h3>",
											"<h3>Component losses</h3>"}));
	const std::vector<Ornex::Table*> tables = itemTables(frame);
	QCOMPARE(tables.size(), std::size_t(2));
	Ornex::Table& gains = *tables[0];
	const Ornex::Table& losses = *tables[1];
	// a line below the captions
	QCOMPARE(gains.cell(2, 0).borderWidth(Ornex::TableCell::Bottom), fixture.m_settings.m_tablePrepare.m_frameWidth);
	// The cell of the first component reports a negative width, so the line belongs to the caption
	// row alone.
	QVERIFY(gains.cell(2, 1).borderWidth(Ornex::TableCell::Bottom) < 0);
	// the first wall both gains and loses: in both tables
	QCOMPARE(gains.rowCount(), 3);
	QCOMPARE(rowTexts(gains, 0), QStringList({"Component", "Area", "Gain"}));
	// About 4380 h of 1 W/m2 on 10 m2 make 43.8 kWh. The losses table has the other half of the
	// year at 2 W/m2, thus 87.6 kWh: gains and losses are summed apart and not netted.
	QCOMPARE(rowTexts(gains, 1), QStringList({"Wall: Construction 1", "10.00 m<sup>2</sup>", "43.8 kWh/a"}));
	// 50 W/m2 on 2 m2 over 8760 h are 876.0 kWh. The wall of the same construction is missing here
	// because it never gains; its 1 W/m2 on 12.5 m2 gives the 109.5 kWh of the losses.
	QCOMPARE(rowTexts(gains, 2), QStringList({"Window: Double glazing", "2.00 m<sup>2</sup>", "876.0 kWh/a"}));
	QCOMPARE(losses.rowCount(), 3);
	QCOMPARE(rowTexts(losses, 0), QStringList({"Component", "Area", "Loss"}));
	QCOMPARE(rowTexts(losses, 1), QStringList({"Wall: Construction 1", "10.00 m<sup>2</sup>", "87.6 kWh/a"}));
	// a name that looks like markup is shown as it is
	QCOMPARE(rowTexts(losses, 2), QStringList({"Wall: Brick &lt;24 cm&gt;", "12.50 m<sup>2</sup>", "109.5 kWh/a"}));

	// no component: "No values" under the captions
	model.m_modelConstructions.clear();
	// Just the list was emptied; the counts and flux series still describe two constructions, and
	// the tables must be empty all the same. fixture.update() clears the old items first, so the
	// frame can be reused.
	fixture.update(frame);
	for (Ornex::Table* table : itemTables(frame)) {
		// The captions and one row with the text in its first column.
		QCOMPARE(table->rowCount(), 2);
		QCOMPARE(table->cellText(0, 1), QString("No values"));
	}
}


// The expected note has a sentence for each group that is switched off. Internal loads count as
// enabled with equipment, or with persons who are both present and give off heat; ventilation
// counts with either of its two models. If both groups are enabled, or in DIN mode, the note says
// that no load occurred.
void ReportEnergyFramesTest::roomHeatFlowNotes_data() {
	QTest::addColumn<bool>("din");
	QTest::addColumn<double>("heatPerPerson");
	QTest::addColumn<double>("occupancy");
	QTest::addColumn<double>("equipment");
	QTest::addColumn<int>("natural");
	QTest::addColumn<int>("mechanical");
	QTest::addColumn<QString>("losses");
	const QString both = "No internal loads are enabled. No ventilation model is enabled.";
	const QString noneOccurred = "No heat load occurred during the simulation period.";
	QTest::newRow("nothing") << false << 0.0 << 0.0 << 0.0 << 0 << 0 << both;
	// Occupancy and heat per person are factors of one load: this row and the next set one of them
	// and still expect the loads to be off.
	QTest::newRow("persons without heat") << false << 0.0 << 1.0 << 0.0 << 0 << 0 << both;
	QTest::newRow("heat without persons") << false << 80.0 << 0.0 << 0.0 << 0 << 0 << both;
	QTest::newRow("persons") << false << 80.0 << 1.0 << 0.0 << 0 << 0 << "No ventilation model is enabled.";
	QTest::newRow("equipment") << false << 0.0 << 0.0 << 5.0 << 0 << 0 << "No ventilation model is enabled.";
	QTest::newRow("natural ventilation") << false << 0.0 << 0.0 << 0.0 << 1 << 0 << "No internal loads are enabled.";
	QTest::newRow("mechanical ventilation") << false << 80.0 << 1.0 << 0.0 << 0 << 2 << noneOccurred;
	// The room's own inputs are all off here, as in the first row, so the different note comes
	// from the DIN flag alone.
	QTest::newRow("DIN mode") << true << 0.0 << 0.0 << 0.0 << 0 << 0 << noneOccurred;
}


void ReportEnergyFramesTest::roomHeatFlowNotes() {
	QFETCH(bool, din);
	QFETCH(double, heatPerPerson);
	QFETCH(double, occupancy);
	QFETCH(double, equipment);
	QFETCH(int, natural);
	QFETCH(int, mechanical);
	ReportFixture fixture;
	// The zero flows of this year keep the losses table empty in all rows, which is what makes the
	// note appear.
	setYear(fixture);
	RZ::Room& room = fixture.m_model.m_room;
	room.m_din4108_2Assessment.m_active = din;
	room.m_innerLoadsModel.m_heatPerPerson = heatPerPerson;
	// values in one hour of the year only are enough
	room.m_innerLoadsModel.m_occupancySchedule = RZ::Schedule();
	// The value sits in the last of the 8760 hours, so a check that looked at the first values or
	// stopped early would take the room for unoccupied.
	room.m_innerLoadsModel.m_occupancySchedule.m_type = RZ::Schedule::ST_AnnualHourly;
	room.m_innerLoadsModel.m_occupancySchedule.m_annualValues.assign(8760, 0);
	room.m_innerLoadsModel.m_occupancySchedule.m_annualValues[8759] = occupancy;
	room.m_innerLoadsModel.m_equipmentLoadSchedule = RZ::Schedule(equipment);
	room.m_naturalVentilationModel.m_type = natural;
	room.m_mechanicalVentilationModel.m_type = mechanical;

	ReportFrameRoomHeatFlows frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame);
	const std::vector<Ornex::Table*> tables = itemTables(frame);
	QCOMPARE(tables.size(), std::size_t(2));
	// the balance's persons and equipment are there (with 0 kWh), never losses: the losses table is empty
	QFETCH(QString, losses);
	// The captions plus the one row of the note; the zero flows add no row of their own.
	QCOMPARE(tables[1]->rowCount(), 2);
	QCOMPARE(rowTexts(*tables[1], 0), QStringList({"Load", "Loss"}));
	QCOMPARE(tables[1]->cellText(0, 1), losses);
}


void ReportEnergyFramesTest::roomHeatFlows() {
	ReportFixture fixture;
	setYear(fixture);
	RZ::OutputManager& om = fixture.m_model.m_outputManager;
	om.m_roomFlows[RZ::OutputManager::Occupancy].assign(YEAR_POINTS, 100.0);
	om.m_roomFlows[RZ::OutputManager::Equipment].assign(YEAR_POINTS, -50.0);		// a sign of the series: still a gain
	std::vector<double>& natural = om.m_roomFlows[RZ::OutputManager::NaturalVentilation];
	// Here a positive flow is a gain, unlike the wall flux in componentHeatFlows(). The sign
	// changes between points 4379 and 4380, which splits ventilation between both tables.
	for (std::size_t i = 0; i < YEAR_POINTS; ++i)
		natural[i] = i < 4380 ? 200.0 : -400.0;

	ReportFrameRoomHeatFlows frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame);
	QCOMPARE(itemTexts(frame), QStringList({"<h2>Other room heat loads</h2>", "<h3>Other gains</h3>",
											"<h3>Other losses</h3>"}));
	const std::vector<Ornex::Table*> tables = itemTables(frame);
	const Ornex::Table& gains = *tables[0];
	const Ornex::Table& losses = *tables[1];
	// The captions and three gains; natural ventilation is listed here and again among the losses.
	QCOMPARE(gains.rowCount(), 4);
	QCOMPARE(rowTexts(gains, 0), QStringList({"Load", "Gain"}));
	QCOMPARE(rowTexts(gains, 1), QStringList({"Internal loads (persons)", "876.0 kWh/a"}));
	QCOMPARE(rowTexts(gains, 2), QStringList({"Internal loads (equipment)", "438.0 kWh/a"}));
	// Points 0 to 4379 enclose 4379 full hours, and 4379 h at 200 W are 875.8 kWh.
	QCOMPARE(rowTexts(gains, 3), QStringList({"Natural ventilation", "875.8 kWh/a"}));
	QCOMPARE(losses.rowCount(), 2);
	// Points 4380 to 8760 enclose 4380 h at 400 W, 1752.0 kWh; the hour in which the sign changes
	// adds about 0.1 kWh.
	QCOMPARE(rowTexts(losses, 1), QStringList({"Natural ventilation", "1,752.1 kWh/a"}));
}


void ReportEnergyFramesTest::hiddenWithoutValidResults_data() {
	QTest::addColumn<bool>("valid");
	QTest::addColumn<int>("points");
	QTest::newRow("not valid") << false << 8761;
	// A single point encloses no time interval, so a record marked valid still has nothing to
	// evaluate.
	QTest::newRow("one time point") << true << 1;
	QTest::newRow("no time point") << true << 0;
}


void ReportEnergyFramesTest::hiddenWithoutValidResults() {
	QFETCH(bool, valid);
	QFETCH(int, points);
	ReportFixture fixture;
	fixture.setHourlyResults(std::size_t(points), [](double) { return 22.0; });
	// setHourlyResults() marks its record valid, so the flag has to be set after it.
	fixture.m_model.m_outputManager.m_valid = valid;
	ReportFrameAnnualLoads annual(&fixture.m_report, fixture.m_report.m_textDocument);
	ReportFrameComponentHeatFlows components(&fixture.m_report, fixture.m_report.m_textDocument);
	ReportFrameRoomHeatFlows room(&fixture.m_report, fixture.m_report.m_textDocument);
	// The three frames share the fixture and therefore the same record, which is switched between
	// unusable and usable for one frame after the other.
	for (Ornex::ReportFrameBase* frame : std::vector<Ornex::ReportFrameBase*>{&annual, &components, &room}) {
		fixture.update(*frame);
		QVERIFY(frame->m_isHidden);
		QVERIFY(frame->items().empty());
		// results of a later run show again
		setYear(fixture);
		// The same frame object is updated again, so update() has to reset m_isHidden and not just
		// set it.
		fixture.update(*frame);
		QVERIFY(!frame->m_isHidden);
		// Back to the unusable record, since the next frame of the loop has to start hidden as
		// well.
		fixture.setHourlyResults(std::size_t(points), [](double) { return 22.0; });
		fixture.m_model.m_outputManager.m_valid = valid;
	}
}


void ReportEnergyFramesTest::exampleRun() {
	ReportFixture fixture;
	// m_model of the fixture refers to the model inside m_example, so the results of this run are
	// the ones the frames read.
	fixture.m_example.run();
	const RZ::WendoraModelInterface& model = fixture.m_model;
	// The expected numbers come from the evaluation function and not from constants, so the test
	// checks what the table makes of them and holds if the example's results change.
	const AnnualEnergyDemand demand = calculateAnnualEnergyDemand(model, model.m_outputManager);
	QVERIFY(demand.m_valid);
	ReportFrameAnnualLoads annual(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(annual);
	const Ornex::Table& table = *itemTables(annual)[0];
	// Column 1 of row 1 is heating, of row 2 cooling. The L in the placeholder asks for the
	// locale's number format, which supplies the thousands separator.
	QCOMPARE(table.cellText(1, 1), QString("%L1 kWh/a").arg(demand.m_heating, 0, 'f', 1));
	QCOMPARE(table.cellText(1, 2), QString("%L1 kWh/a").arg(demand.m_cooling, 0, 'f', 1));

	// every component of the balance shows up in a table of the frame
	const HeatFlowBalance balance = calculateHeatFlowBalance(model, model.m_outputManager);
	ReportFrameComponentHeatFlows components(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(components);
	const std::vector<Ornex::Table*> tables = itemTables(components);
	QStringList shown;
	// Names from both tables go into one list, because a component may only gain or only lose. Row
	// 0 holds the captions and is skipped.
	for (const Ornex::Table* t : tables)
		for (int row = 1; row < t->rowCount(); ++row)
			shown << t->cellText(0, row);
	// The cells contain escaped text, so the name is escaped in the same way before the search.
	for (const ComponentHeatFlow& component : balance.m_components)
		QVERIFY2(shown.contains(component.m_name.toHtmlEscaped()), qPrintable(component.m_name));
}

GUITEST_MAIN(ReportEnergyFramesTest)
#include "ReportEnergyFramesTest.moc"
