// Annual demand and heat-flow balance from hand-made result records: interval bounds, signs, fall-back, short
// and missing series.
#include <functional>

#include <QtTest>

#include "RZ_ConstructionType.h"
#include "RZ_OutputManager.h"
#include "RZ_WendoraModel.h"
#include "RZ_WindowType.h"

#include "EnergyBalanceValues.h"
#include "HourlyLoadSeries.h"
#include "ResultEvaluation.h"
#include "ThermalLoadsAnnualPlot.h"

#include "ExampleRun.h"

using RZ::OutputManager;

namespace {

// One kWh is 1000 W times 3600 s. The records hold energies in J while the expected values are in
// kWh, so a series is written as a multiple of this constant.
const double KWH = 3.6e6; // J

// A valid record of n hourly time points (days), every series filled with zeros, for constructionCount
// constructions.
OutputManager hourlyRecord(size_t n, unsigned int constructionCount = 0) {
	OutputManager om;
	// Most rows need the validity flag set, so that the series decide the outcome. Rows about an
	// invalid record clear it again afterwards.
	om.m_valid = true;
	om.m_constructionCount = constructionCount;
	// n time points bound n - 1 intervals. 8761 points run from day 0 to day 365.0 and give the
	// 8760 hourly intervals of a year, which is why the tests use 8761 and 17521 rather than 8760
	// and 17520.
	for (size_t i = 0; i < n; ++i)
		om.m_timePoints.push_back(i/24.0);
	// Only the inner series are sized here. The number of kinds is the one a newly constructed
	// OutputManager brings along, and the tests then index it by the enumerators.
	for (std::vector<double> & s : om.m_roomFlows)
		s.assign(n, 0);
	for (std::vector<double> & s : om.m_roomEnergies)
		s.assign(n, 0);
	// With constructionCount 0 each kind ends up with an empty list, so a test that writes a
	// construction's series has to ask for enough constructions first.
	for (std::vector<std::vector<double> > & k : om.m_constructionFlows)
		k.assign(constructionCount, std::vector<double>(n, 0));
	return om;
}

// Cumulative energy rising by perHour J in every hour.
std::vector<double> ramp(size_t n, double perHour) {
	// The first value is 0 and the last is perHour*(n - 1): ramp(8761, KWH) ends at 8760 kWh, one
	// step for each interval and not for each point.
	std::vector<double> e(n);
	for (size_t i = 0; i < n; ++i)
		e[i] = perHour*i;
	return e;
}

// A data row carries code instead of a finished record. The function assigns a new record to the
// manager, and may also change the model, when the test function runs it.
typedef std::function<void(RZ::WendoraModel &, OutputManager &)> RecordSetup;

// Energies in kWh agree to rounding.
#define expectNear(actual, expected) \
	QVERIFY2(qAbs((actual) - (expected)) <= 1e-9*(1 + qAbs(expected)), \
			 qPrintable(QString("%1 = %2, expected %3").arg(#actual).arg(actual, 0, 'g', 12).arg(expected, 0, 'g', 12)))

} // namespace

// Lets QTest store the function in a data column and QFETCH read it back. The macro specialises a
// Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(RecordSetup)

class ResultEvaluationTest : public QObject {
	Q_OBJECT
private slots:
	// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
	// slot of the same name without that ending. Renaming one of a pair breaks the link.
	void annualEnergyDemand_data();
	void annualEnergyDemand();
	void roomHeatFlow_data();
	void roomHeatFlow();
	void constructionHeatFlow_data();
	void constructionHeatFlow();
	void heatFlowBalanceNamesAndOrder();
	void heatFlowBalanceWithoutResults();
	void insideConstructionGivesHeatOnBothSides();
	void exampleBalanceClosesAndOutlivesItsTypes();
};


// The four numbers of a row are heating and cooling in kWh, then the same two per m2 of floor
// area. Rows that expect an invalid result also expect all four to be zero.
void ResultEvaluationTest::annualEnergyDemand_data() {
	QTest::addColumn<RecordSetup>("setup");
	QTest::addColumn<bool>("valid");
	QTest::addColumn<double>("heating");
	QTest::addColumn<double>("cooling");
	QTest::addColumn<double>("heatingPerArea");
	QTest::addColumn<double>("coolingPerArea");

	// The heating series is complete and would give 8760 kWh, so the zeros expected here can only
	// come from the cleared flag.
	QTest::newRow("no results") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(8761);
		om.m_roomEnergies[OutputManager::Heating] = ramp(8761, KWH);
		om.m_valid = false;
	}) << false << 0.0 << 0.0 << 0.0 << 0.0;
	// A single point bounds no interval, so there is no energy difference to form and the demand
	// is invalid although the record is flagged valid.
	QTest::newRow("one time point") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(1);
	}) << false << 0.0 << 0.0 << 0.0 << 0.0;
	// The demand is the last value minus the first: 4 - 1 = 3 kWh heating, and from 0 to -2 gives
	// 2 kWh cooling, reported as positive. Heating starts at 1 kWh, so forgetting to subtract the
	// start would show as 4. Divided by 2 m2 this gives 1.5 and 1.0.
	QTest::newRow("two time points: one interval") << RecordSetup([](RZ::WendoraModel & m, OutputManager & om) {
		om = hourlyRecord(2);
		om.m_roomEnergies[OutputManager::Heating] = {1*KWH, 4*KWH};
		om.m_roomEnergies[OutputManager::Cooling] = {0, -2*KWH};
		m.m_room.m_floorArea = 2;
	}) << true << 3.0 << 2.0 << 1.5 << 1.0;
	// The heating ramp reaches 17520 kWh after two years, yet only the value at point 8760 counts.
	// That gives 8760 kWh heating and 0.5*8760 = 4380 kWh cooling, or 876 and 438 per m2 on 10 m2.
	QTest::newRow("two years: first 8760 intervals") << RecordSetup([](RZ::WendoraModel & m, OutputManager & om) {
		om = hourlyRecord(17521);
		om.m_roomEnergies[OutputManager::Heating] = ramp(17521, KWH);
		om.m_roomEnergies[OutputManager::Cooling] = ramp(17521, -0.5*KWH);
		m.m_room.m_floorArea = 10;
	}) << true << 8760.0 << 4380.0 << 876.0 << 438.0;
	// 8760 kWh over 25 m2 is 350.4 kWh per m2. The sign is turned in the total and in the value
	// per area alike.
	QTest::newRow("cooling negative throughout is positive") << RecordSetup([](RZ::WendoraModel & m, OutputManager & om) {
		om = hourlyRecord(8761);
		om.m_roomEnergies[OutputManager::Cooling] = ramp(8761, -KWH);
		m.m_room.m_floorArea = 25;
	}) << true << 0.0 << 8760.0 << 0.0 << 350.4;
	// A zero area must not lead to a division. The demand of 2*8760 = 17520 kWh stays valid and
	// only the values per area become 0.
	QTest::newRow("floor area 0: no per-area values") << RecordSetup([](RZ::WendoraModel & m, OutputManager & om) {
		om = hourlyRecord(8761);
		om.m_roomEnergies[OutputManager::Heating] = ramp(8761, 2*KWH);
		m.m_room.m_floorArea = 0;
	}) << true << 17520.0 << 0.0 << 0.0 << 0.0;
	// One value less than there are time points is enough to reject the record. Heating has its
	// full length here, but one short series makes the whole demand invalid.
	QTest::newRow("energy series too short") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(8761);
		om.m_roomEnergies[OutputManager::Cooling].resize(8760);
	}) << false << 0.0 << 0.0 << 0.0 << 0.0;
	// Cuts off the kinds that follow Heating. The heating series itself is still present, so the
	// row checks that a kind missing from the list is noticed before it is indexed.
	QTest::newRow("energy series missing") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(8761);
		om.m_roomEnergies.resize(OutputManager::Heating + 1);
	}) << false << 0.0 << 0.0 << 0.0 << 0.0;
}

void ResultEvaluationTest::annualEnergyDemand() {
	QFETCH(RecordSetup, setup);
	RZ::WendoraModel model;
	OutputManager om;
	// Runs on a default model and an empty record, so whatever a row leaves unset keeps its
	// constructed value.
	setup(model, om);
	AnnualEnergyDemand d = calculateAnnualEnergyDemand(model, om);
	QFETCH(bool, valid);
	QFETCH(double, heating);
	QFETCH(double, cooling);
	QFETCH(double, heatingPerArea);
	QFETCH(double, coolingPerArea);
	// The flag is compared before the numbers because zeros are also a legitimate demand. The
	// tolerance of expectNear grows with the expected value: 1e-9 kWh at 0 and about 1.8e-5 kWh at
	// 17520.
	QCOMPARE(d.m_valid, valid);
	expectNear(d.m_heating, heating);
	expectNear(d.m_cooling, cooling);
	expectNear(d.m_heatingPerArea, heatingPerArea);
	expectNear(d.m_coolingPerArea, coolingPerArea);
}


// The rows work on the Heating kind. The flow is in W, bound is the largest number of intervals to
// integrate, and gains and losses are both expected as non-negative kWh.
void ResultEvaluationTest::roomHeatFlow_data() {
	QTest::addColumn<RecordSetup>("setup");
	QTest::addColumn<unsigned int>("bound");
	QTest::addColumn<double>("gains");
	QTest::addColumn<double>("losses");

	// The mean of the two end values counts for the hour: (100 + 300)/2 = 200 W for 1 h is 0.2
	// kWh. Using only the start or the end value would give 0.1 or 0.3.
	QTest::newRow("one interval: trapezoid") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(2);
		om.m_roomFlows[OutputManager::Heating] = {100, 300};
	}) << 1u << 0.2 << 0.0;
	// 1000 W throughout would be 17520 kWh over both years. The bound of 8760 intervals halves
	// that.
	QTest::newRow("two years: only the bound's intervals") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(17521);
		om.m_roomFlows[OutputManager::Heating].assign(17521, 1000);
	}) << 8760u << 8760.0 << 0.0;
	// The interval means are 1000, 0, -1000 and -2000 W, which gives 1 kWh of gains and 3 kWh of
	// losses. The interval from 1000 to -1000 counts for neither side. Splitting it at its zero
	// crossing would add 0.25 kWh to both.
	QTest::newRow("gains and losses by the interval's sign") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(5);
		om.m_roomFlows[OutputManager::Heating] = {1000, 1000, -1000, -1000, -3000};
	}) << 4u << 1.0 << 3.0;
	// The flow series has full length but holds only zeros, so the cumulative energy is used
	// instead. Its 8760 steps of KWH/8760 add up to 1 kWh.
	QTest::newRow("zero series falls back to rising energy") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(8761);
		om.m_roomEnergies[OutputManager::Heating] = ramp(8761, KWH/8760);
	}) << 8760u << 1.0 << 0.0;
	// The energy series has 10 intervals of -1 kWh, and the bound of 4 holds for the fall-back
	// too. A falling energy is a loss and comes out positive.
	QTest::newRow("zero series falls back to falling energy") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(11);
		om.m_roomEnergies[OutputManager::Heating] = ramp(11, -KWH);
	}) << 4u << 0.0 << 4.0;
	// One value bounds no interval. The series is not zero either, so the 8760 kWh in the energy
	// series must not stand in for it.
	QTest::newRow("single value: no fall-back") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(8761);
		om.m_roomFlows[OutputManager::Heating] = {500};
		om.m_roomEnergies[OutputManager::Heating] = ramp(8761, KWH);
	}) << 8760u << 0.0 << 0.0;
	// The three values bound two intervals of 1 kWh. The integration has to stop at the end of the
	// series, although both the time points and the bound go on.
	QTest::newRow("series shorter than the time points") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(8761);
		om.m_roomFlows[OutputManager::Heating] = {1000, 1000, 1000};
	}) << 8760u << 2.0 << 0.0;
	// The opposite case: 8761 flow values but three time points, hence two intervals of -1 kWh.
	// The number of intervals is therefore the smallest of what the bound, the time points and the
	// series allow.
	QTest::newRow("time points shorter than the series") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(3);
		om.m_roomFlows[OutputManager::Heating].assign(8761, -1000);
	}) << 8760u << 0.0 << 2.0;
	// Both series have two values, so it is the single time point that rules out any interval, for
	// the flow as well as for the fall-back.
	QTest::newRow("one time point") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(1);
		om.m_roomFlows[OutputManager::Heating] = {1000, 1000};
		om.m_roomEnergies[OutputManager::Heating] = {0, KWH};
	}) << 8760u << 0.0 << 0.0;
	// After the resize the index Heating is one past the last kind. The result has to be zero
	// without reading there.
	QTest::newRow("missing kind") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(10);
		om.m_roomFlows.resize(OutputManager::Heating);
	}) << 8760u << 0.0 << 0.0;
}

void ResultEvaluationTest::roomHeatFlow() {
	QFETCH(RecordSetup, setup);
	QFETCH(unsigned int, bound);
	QFETCH(double, gains);
	QFETCH(double, losses);
	RZ::WendoraModel model;
	OutputManager om;
	setup(model, om);
	// The pair holds the gains first and the losses second. Both are magnitudes, so the net heat
	// flow is first - second.
	GainsLosses q = integrateRoomHeatFlow(om, OutputManager::Heating, bound);
	expectNear(q.first, gains);
	expectNear(q.second, losses);
}


// These flows are in W per m2. The result is scaled by the area, and the sign says how a positive
// flux counts for the room: -1 makes it a loss, +1 a gain.
void ResultEvaluationTest::constructionHeatFlow_data() {
	QTest::addColumn<RecordSetup>("setup");
	QTest::addColumn<unsigned int>("construction");
	QTest::addColumn<double>("area");
	QTest::addColumn<double>("sign");
	QTest::addColumn<double>("gains");
	QTest::addColumn<double>("losses");

	// The interval means are 10 and 20 W/m2, together 30 Wh/m2, and 5 m2 make it 0.15 kWh.
	// Construction 0 holds zeros, so picking the wrong series would give no loss.
	QTest::newRow("flux into the construction is a loss") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(3, 2);
		om.m_constructionFlows[OutputManager::RoomSidePart1][1] = {10, 10, 30};
	}) << 1u << 5.0 << -1.0 << 0.0 << 0.15;
	// The interval means are 100 and -100 W/m2 on 2 m2, so 0.2 kWh appears on each side. Gains and
	// losses are kept apart and do not cancel to 0.
	QTest::newRow("sign +1 keeps the direction") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(3, 1);
		om.m_constructionFlows[OutputManager::RoomSidePart1][0] = {200, 0, -200};
	}) << 0u << 2.0 << 1.0 << 0.2 << 0.2;
	// Index 2 with two constructions is one past the end and must yield zeros. Construction 1
	// holds a flux, so falling back to the last series would show.
	QTest::newRow("construction beyond the series") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(3, 2);
		om.m_constructionFlows[OutputManager::RoomSidePart1][1] = {10, 10, 30};
	}) << 2u << 5.0 << -1.0 << 0.0 << 0.0;
	QTest::newRow("single value") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(3, 1);
		om.m_constructionFlows[OutputManager::RoomSidePart1][0] = {10};
	}) << 0u << 5.0 << -1.0 << 0.0 << 0.0;
	// The flux is all zeros while its integral rises to 2 kWh per m2. Room flows would switch to
	// the energy in this case, construction flows must not.
	QTest::newRow("no fall-back to the integral kind") << RecordSetup([](RZ::WendoraModel &, OutputManager & om) {
		om = hourlyRecord(3, 1);
		om.m_constructionFlows[OutputManager::RoomSidePart1Integral][0] = {0, KWH, 2*KWH};
	}) << 0u << 1.0 << -1.0 << 0.0 << 0.0;
}

void ResultEvaluationTest::constructionHeatFlow() {
	QFETCH(RecordSetup, setup);
	QFETCH(unsigned int, construction);
	QFETCH(double, area);
	QFETCH(double, sign);
	QFETCH(double, gains);
	QFETCH(double, losses);
	RZ::WendoraModel model;
	OutputManager om;
	setup(model, om);
	// The bound of 8760 is far larger than these records, so the two intervals of three time
	// points decide how much is integrated.
	GainsLosses q = integrateConstructionHeatFlow(om, OutputManager::RoomSidePart1, construction, 8760, area, sign);
	expectNear(q.first, gains);
	expectNear(q.second, losses);
}


// Three constructions: a typed wall with a window, a typed wall, and one without a construction type.
void ResultEvaluationTest::heatFlowBalanceNamesAndOrder() {
	// The model below keeps plain pointers to the two types, so they are declared first and are
	// destroyed after it.
	RZ::ConstructionType wallType;
	wallType.setName("en", "Brick wall");
	RZ::WindowType windowType;
	windowType.setName("en", "Double glazing");

	RZ::WendoraModel model;
	model.m_modelConstructions.resize(3);
	model.m_modelConstructions[0].m_constructionTypeItem = &wallType;
	model.m_modelConstructions[0].m_windowTypeItem = &windowType;
	model.m_modelConstructions[0].m_opaqueArea = 10;
	model.m_modelConstructions[0].m_windowArea = 2;
	model.m_modelConstructions[1].m_constructionTypeItem = &wallType;
	model.m_modelConstructions[1].m_opaqueArea = 4;
	// No type is set for the third construction. Its name then has to come from its position,
	// counted from 1.
	model.m_modelConstructions[2].m_opaqueArea = 8;
	// The count is a separate field and does not follow the size of the vector, so both have to be
	// set.
	model.m_modelConstructionCount = 3;

	OutputManager om = hourlyRecord(8761, 3);
	// The flux is chosen so that the year gives a round number: 1000/10/8760 W/m2 times 10 m2
	// times 8760 h is 1000 Wh.
	om.m_constructionFlows[OutputManager::RoomSidePart1][0].assign(8761, 1000.0/10/8760);	// 1 kWh loss
	om.m_constructionFlows[OutputManager::RoomSidePart1][2].assign(8761, -2000.0/8/8760);	// 2 kWh gain
	// Windows use the opposite sign to walls: a negative value is a loss here, while a positive
	// flux at RoomSidePart1 is one. The two window parts have different signs to show that they
	// are integrated separately.
	om.m_constructionFlows[OutputManager::WindowPart1][0].assign(8761, -3000.0/2/8760);		// 3 kWh loss
	om.m_constructionFlows[OutputManager::WindowPart2][0].assign(8761, 4000.0/2/8760);		// 4 kWh gain
	om.m_roomFlows[OutputManager::Occupancy].assign(8761, -500.0/8760);		// a negative load still heats
	om.m_roomFlows[OutputManager::Equipment].assign(8761, 700.0/8760);
	om.m_roomFlows[OutputManager::NaturalVentilation] = std::vector<double>(8761, -6000.0/8760);
	// The flow series of this kind stays at the zeros of hourlyRecord, which is what triggers the
	// switch to the energy.
	om.m_roomEnergies[OutputManager::MechanicalVentilation] = ramp(8761, 5*KWH/8760);	// fall-back

	HeatFlowBalance b = calculateHeatFlowBalance(model, om);
	QVERIFY(b.m_valid);
	// Three constructions make four entries, because a window gets an entry of its own directly
	// after the wall it belongs to.
	QCOMPARE(b.m_components.size(), 4);
	QCOMPARE(b.m_components[0].m_name, QString("Wall: Brick wall"));
	QCOMPARE(b.m_components[0].m_kind, int(ComponentHeatFlow::Wall));
	QCOMPARE(b.m_components[0].m_area, 10.0);
	expectNear(b.m_components[0].m_gains, 0.0);
	expectNear(b.m_components[0].m_losses, 1.0);
	QCOMPARE(b.m_components[1].m_name, QString("Window: Double glazing"));
	QCOMPARE(b.m_components[1].m_kind, int(ComponentHeatFlow::Window));
	QCOMPARE(b.m_components[1].m_area, 2.0);
	// Gains of 4 and losses of 3 kWh stand side by side. Adding the two window parts before
	// splitting by sign would leave a gain of 1 kWh and no loss.
	expectNear(b.m_components[1].m_gains, 4.0);
	expectNear(b.m_components[1].m_losses, 3.0);
	// The second wall has the same type as the first and no heat flow at all. It still gets its
	// own entry and is not merged with its namesake.
	QCOMPARE(b.m_components[2].m_name, QString("Wall: Brick wall"));
	QCOMPARE(b.m_components[2].m_area, 4.0);
	QCOMPARE(b.m_components[3].m_name, QString("Wall: Construction 3"));
	expectNear(b.m_components[3].m_gains, 2.0);
	expectNear(b.m_components[3].m_losses, 0.0);

	// The room entries have a fixed order and leave out heating and cooling, so a closed balance
	// needs those two added from elsewhere.
	QCOMPARE(b.m_rooms.size(), 4);
	QCOMPARE(b.m_rooms[0].m_name, QString("Internal loads (persons)"));
	expectNear(b.m_rooms[0].m_gains, 0.5);
	expectNear(b.m_rooms[0].m_losses, 0.0);
	QCOMPARE(b.m_rooms[1].m_name, QString("Internal loads (equipment)"));
	expectNear(b.m_rooms[1].m_gains, 0.7);
	QCOMPARE(b.m_rooms[2].m_name, QString("Natural ventilation"));
	expectNear(b.m_rooms[2].m_gains, 0.0);
	expectNear(b.m_rooms[2].m_losses, 6.0);
	QCOMPARE(b.m_rooms[3].m_name, QString("Mechanical ventilation"));
	expectNear(b.m_rooms[3].m_gains, 5.0);
}


void ResultEvaluationTest::heatFlowBalanceWithoutResults() {
	RZ::WendoraModel model;
	model.m_modelConstructions.resize(1);
	OutputManager om = hourlyRecord(8761, 1);
	om.m_valid = false;
	HeatFlowBalance b = calculateHeatFlowBalance(model, om);
	QVERIFY(!b.m_valid);
	QVERIFY(b.m_components.isEmpty());
	QVERIFY(b.m_rooms.isEmpty());

	// This record is flagged valid but has only one time point, hence no interval. The balance
	// must be as empty as for an invalid record.
	OutputManager single = hourlyRecord(1, 1);
	b = calculateHeatFlowBalance(model, single);
	QVERIFY(!b.m_valid);
	QVERIFY(b.m_components.isEmpty());
}

// Both surfaces of an inside construction face the room: the wall's entry and the surface bar sum them hour by hour
// (a fixed-temperature construction's far side is in the other zone and does not count).
void ResultEvaluationTest::insideConstructionGivesHeatOnBothSides() {
	RZ::WendoraModel model;
	model.m_modelConstructions.resize(2);
	model.m_modelConstructions[0].m_kind = RZ::RoomConstruction::RCT_Inside;
	model.m_modelConstructions[0].m_opaqueArea = 10;
	model.m_modelConstructions[1].m_kind = RZ::RoomConstruction::RCT_FixedTemperature;
	model.m_modelConstructions[1].m_opaqueArea = 10;
	model.m_modelConstructionCount = 2;
	OutputManager om = hourlyRecord(5, 2);
	// W/m2 into the construction: the room side takes 3, the far side gives back 1 in the first two hours, then the
	// room side gives 2 and the far side takes 1
	for (unsigned int c = 0; c < 2; ++c) {
		// Both constructions get identical series, so every difference between their results comes
		// from m_kind alone.
		om.m_constructionFlows[OutputManager::RoomSidePart1][c] = {3, 3, 3, -2, -2};
		om.m_constructionFlows[OutputManager::OuterSidePart1][c] = {-1, -1, -1, 1, 1};
		om.m_constructionFlows[OutputManager::RoomSidePart1Integral][c] = {0, 3, 6, 9, 7};
		om.m_constructionFlows[OutputManager::OuterSidePart1Integral][c] = {0, -1, -2, -3, -2};
	}
	// The result is the negated sum of both surfaces per m2: -(3 - 1) = -2 in the first hours and
	// -(-2 + 1) = 1 afterwards. The area is not applied at this stage.
	QCOMPARE(constructionHeatToRoom(model.m_modelConstructions[0], om, 0, false), std::vector<double>({-2, -2, -2, 1, 1}));
	// Only the room side counts for the fixed-temperature construction: -3 and then 2.
	QCOMPARE(constructionHeatToRoom(model.m_modelConstructions[1], om, 1, false), std::vector<double>({-3, -3, -3, 2, 2}));
	// With true as the last argument the integral kinds are read, with the same signs: -(9 - 3) =
	// -6 and -(7 - 2) = -5 at the last two points.
	QCOMPARE(constructionHeatToRoom(model.m_modelConstructions[0], om, 0, true), std::vector<double>({0, -2, -4, -6, -5}));
	// Index 2 lies behind the two recorded constructions. The answer is an empty series, not one
	// of zeros.
	QVERIFY(constructionHeatToRoom(model.m_modelConstructions[0], om, 2, false).empty());

	HeatFlowBalance b = calculateHeatFlowBalance(model, om);
	// The order of summing and splitting matters for the inside wall. Adding the surfaces first
	// gives 45 Wh of losses and 10 Wh of gains. Splitting each surface by itself would give 75 and
	// 40 Wh, with the same net of -35 Wh.
	QCOMPARE(b.m_components.size(), 2);
	// hours 1 and 2: -20 W; hour 3: (-20 + 10)/2 W; hour 4: 10 W
	expectNear(b.m_components[0].m_losses, (20 + 20 + 5)/1000.0);
	expectNear(b.m_components[0].m_gains, 10/1000.0);
	expectNear(b.m_components[1].m_losses, (30 + 30 + 5)/1000.0);
	expectNear(b.m_components[1].m_gains, 20/1000.0);
	// Here the areas are applied and the constructions added up: 10*(-2) + 10*(-3) = -50 W, then
	// 10*1 + 10*2 = 30 W.
	QCOMPARE(roomSideSurfaceTotal(model, om), std::vector<double>({-50, -50, -50, 30, 30}));
	// The bar's energy is taken from the integral kinds between points 0 and 4. The last values
	// are -5 per m2 for the inside wall and -7 for the other, which makes -120 in total.
	const double bar = sourceEnergy(model, om, {EnergySource::RoomSideSurfaces, 0}, 0, 4);
	QCOMPARE(bar, 10*(-5.0) + 10*(-7.0));
}

// A real annual run: the report's balance and the bars of the annual balance close, with heating and cooling, and
// agree; deleting the types the room used (then
// the whole database, as loading another project does) changes neither names nor energies.
void ResultEvaluationTest::exampleBalanceClosesAndOutlivesItsTypes() {
	ExampleRun example;
	example.run();
	// The record is a member of the model, so both references stay usable for as long as example
	// lives, also after its database is gone.
	const RZ::WendoraModelInterface & model = example.m_model;
	const OutputManager & om = model.m_outputManager;
	HeatFlowBalance before = calculateHeatFlowBalance(model, om);
	AnnualEnergyDemand demand = calculateAnnualEnergyDemand(model, om);
	QVERIFY(before.m_valid);
	QVERIFY(demand.m_valid);

	double net = 0, gross = 0;
	for (const ComponentHeatFlow & c : before.m_components) {
		// A name with "Construction" in it would be the numbered substitute for a missing type, so
		// this checks that the types were found in this run.
		QVERIFY2(!c.m_name.contains("Construction"), qPrintable(c.m_name));
		QVERIFY(c.m_gains >= 0 && c.m_losses >= 0);
		net += c.m_gains - c.m_losses;
		gross += c.m_gains + c.m_losses;
	}
	for (const RoomHeatFlow & r : before.m_rooms) {
		QVERIFY(r.m_gains >= 0 && r.m_losses >= 0);
		net += r.m_gains - r.m_losses;
		gross += r.m_gains + r.m_losses;
	}
	// with the heating and cooling power the gains and losses of the year balance (the air and the constructions
	// store little more at its end than at its start)
	const std::vector<double> & cooling = om.m_roomEnergies[OutputManager::Cooling];
	// The signed cooling series is used here because m_cooling is a positive amount and would have
	// to be subtracted. The last value stands for the end of the year, so the record has to cover
	// exactly one.
	net += demand.m_heating + (cooling.back() - cooling.front())/KWH;
	// The gains including heating serve as the scale for the tolerances. With 1000 kWh of gains
	// the net may differ from zero by less than 1 kWh.
	double gains = demand.m_heating;
	for (const ComponentHeatFlow & c : before.m_components)
		gains += c.m_gains;
	for (const RoomHeatFlow & r : before.m_rooms)
		gains += r.m_gains;
	qDebug("Example: heating %.1f kWh, cooling %.1f kWh, net of the balance %.2f kWh of %.1f kWh gains",
		   demand.m_heating, demand.m_cooling, net, gains);
	QVERIFY(demand.m_heating > 0);
	QVERIFY2(qAbs(net) < 0.001*gains, qPrintable(QString("net %1 kWh, gains %2 kWh").arg(net).arg(gains)));

	// the annual balance bars of the results area: closed as well, and the same net per source as the report
	const AnnualEnergyBalance bars = ThermalLoadsAnnualPlot::barValues(model, om, false);
	qDebug("Example bars: gains %.1f kWh, losses %.1f kWh, room-side surfaces %.1f kWh", bars.m_gainTotal,
		   bars.m_lossTotal, bars.m_gains[0] - bars.m_losses[0]);
	QVERIFY2(qAbs(bars.m_gainTotal - bars.m_lossTotal) < 0.001*bars.m_gainTotal,
			 qPrintable(QString("bars: gains %1 kWh, losses %2 kWh").arg(bars.m_gainTotal).arg(bars.m_lossTotal)));
	// Only entries of kind Wall belong to the first bar, the room-side surfaces. Window entries
	// are left out.
	double walls = 0;
	for (const ComponentHeatFlow & c : before.m_components)
		if (c.m_kind == ComponentHeatFlow::Wall)
			walls += c.m_gains - c.m_losses;
	// Net values are compared because they do not depend on how gains and losses were split. The
	// tolerance refers to all gains, as the net of the walls alone may be small.
	QVERIFY2(qAbs(bars.m_gains[0] - bars.m_losses[0] - walls) < 0.001*gains,
			 qPrintable(QString("walls: bar %1 kWh, report %2 kWh").arg(bars.m_gains[0] - bars.m_losses[0]).arg(walls)));

	for (const RZ::RoomConstruction & rc : model.m_room.m_constructions) {
		example.m_database->deleteConstructionType(rc.m_constructionTypeId);
		example.m_database->deleteWindowType(rc.m_windowTypeId);
	}
	// The types are deleted one by one first and then the database object itself is destroyed,
	// while the model and its record live on. The second balance therefore has to do without
	// anything the database owned.
	example.m_database.reset();
	HeatFlowBalance after = calculateHeatFlowBalance(model, om);
	QVERIFY(after.m_valid);
	// QCOMPARE leaves the function on failure, so the loop below can index both lists with the
	// same i.
	QCOMPARE(after.m_components.size(), before.m_components.size());
	for (int i = 0; i < after.m_components.size(); ++i) {
		QCOMPARE(after.m_components[i].m_name, before.m_components[i].m_name);
		QCOMPARE(after.m_components[i].m_area, before.m_components[i].m_area);
		QCOMPARE(after.m_components[i].m_gains, before.m_components[i].m_gains);
		QCOMPARE(after.m_components[i].m_losses, before.m_components[i].m_losses);
	}
}

// No widget is created in these tests, since the bar values come from a static method, so an
// application object without GUI is enough. The moc output is included because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(ResultEvaluationTest)
#include "ResultEvaluationTest.moc"
