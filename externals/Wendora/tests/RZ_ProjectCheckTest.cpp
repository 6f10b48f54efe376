// Project inputs that no real room can have are refused when the model is built, with the element, the value and
// its bounds: one table per input group, each case a change of the example project.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "ZUL_Exception.h"

#include "RZ_ConstructionType.h"
#include "RZ_Database.h"
#include "RZ_Material.h"
#include "RZ_ShadingType.h"
#include "RZ_WendoraModelInterface.h"
#include "RZ_WindowType.h"

using namespace RZ;

namespace {

const QString DATA_DIR = QStringLiteral(WENDORA_SOURCE_DIR "/data");
// Comparisons with NaN are false, so a plain "below minimum or above maximum" test would let it
// through. That is why NaN has its own cases and its own message.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

/*! A change of the example room or of the database it is built with. */
typedef std::function<void(Room &, Database &)> Change;

// One row of a table: the change is applied to fresh copies, and the label only serves to identify
// the row when an expectation fails.
struct Case {
	const char *	m_what;
	Change			m_change;
	const char *	m_message;	///< part of the refusal; null: the project is accepted
};

// Loading the database and the climate data is done once for the suite. Each case then works on
// copies of both, and a table row needs nothing but its change and the expected text.
class ProjectCheck : public ::testing::Test {
protected:
	static void SetUpTestSuite() {
		s_db = new Database;
		// The user directory does not exist on purpose: the ids used in the tables (1001, 2003,
		// 3001) should come from the built-in data, not from entries of whoever runs the test.
		s_db->setDirectories(DATA_DIR, QStringLiteral("/nonexistent-user-database"));
		s_db->init();
		s_climate = new Climate;
		s_climate->parseClimateDataDir(DATA_DIR + "/DB_climate", QString());
		// This room only supplies the path of the climate file; the cases create their own.
		Room room;
		room.setTestData();
		ASSERT_TRUE(s_climate->loadClimateData(room.m_climateDataFilePath));
	}
	static void TearDownTestSuite() {
		delete s_db;
		delete s_climate;
	}

	/*! The message stack of a refused init of the changed example, empty when init accepts it. */
	static std::string refusal(const Change & change) {
		Room room;
		room.setTestData();
		// Changes reach into the database through pointers, for example to set a layer thickness
		// of 1e-300 m. Working on a copy keeps them from spoiling the cases that follow.
		Database db(*s_db);
		change(room, db);
		WendoraModelInterface model;
		// The room is handed over after the change, as the model takes its own copy of it.
		model.m_room = room;
		model.m_climate = *s_climate;
		// Only ZUL::Exception counts as a refusal. Any other exception leaves this function and
		// fails the test.
		try {
			model.init(db);
		}
		catch (ZUL::Exception & ex) {
			// The whole stack is returned, so an expected fragment may come from any level of the
			// nested messages.
			return ex.messageStack();
		}
		return std::string();
	}

	// Accepted cases are compared with the empty string rather than tested for emptiness, so an
	// unexpected refusal shows its text in the failure output. For refused cases a fragment is
	// enough, and a model that accepts the change fails because the fragment is not found in an
	// empty message.
	static void check(const std::vector<Case> & cases) {
		for (const Case & c : cases) {
			const std::string message = refusal(c.m_change);
			if (c.m_message == nullptr)
				EXPECT_EQ(message, std::string()) << c.m_what;
			else
				EXPECT_NE(message.find(c.m_message), std::string::npos) << c.m_what << ": " << message;
		}
	}

	/*! The first material of the south wall's construction type, in db. */
	static Material & wallMaterial(Database & db) {
		// Neither lookup is checked: type 1001 has to exist with at least one material. The
		// reference points into db, so it must not outlive the copy made for the case.
		return *db.materialById((unsigned int)db.constructionById(1001)->m_materialIds[0]);
	}

	// Created in SetUpTestSuite and deleted in TearDownTestSuite; in between the tests only copy
	// from them.
	static Database *	s_db;
	static Climate *	s_climate;
};

Database * ProjectCheck::s_db = nullptr;
Climate * ProjectCheck::s_climate = nullptr;

} // namespace


// The unchanged example comes first and must be accepted, which shows that the later refusals are
// caused by their changes. Two kinds of bounds appear in the texts: "must lie above 0" excludes
// the lower bound itself, while "lies outside" describes a range whose ends are allowed.
TEST_F(ProjectCheck, Room) {
	check({
		{ "example", [](Room &, Database &) {}, nullptr },
		{ "floor area 0", [](Room & r, Database &) { r.m_floorArea = 0; },
		  "Room: floor area 0 m2 must lie above 0 and at most at 100000 m2." },
		{ "room height 1e9", [](Room & r, Database &) { r.m_roomHeight = 1e9; }, "Room: room height 1e+09 m" },
		{ "initial temperature 500", [](Room & r, Database &) { r.m_initialTemperature = 500; },
		  "Room: initial temperature 500 C lies outside -50 to 80 C." },
		{ "initial temperature -300", [](Room & r, Database &) { r.m_initialTemperature = -300; },
		  "Room: initial temperature -300 C" },
		{ "albedo NaN", [](Room & r, Database &) { r.m_albedo = NaN; }, "Room: albedo is not a number." },
		{ "negative additional mass", [](Room & r, Database &) { r.m_additionalMass = -1; }, "Room: additional mass -1 kg" },
		{ "initial humidity 1.5", [](Room & r, Database &) { r.m_initialRelativeHumidity = 1.5; },
		  "Room: initial relative humidity 1.5" },
		{ "convective fraction infinite", [](Room & r, Database &) { r.m_convectiveFractionSolarLoads = Inf; },
		  "Room: convective fraction of solar loads is infinite." },
	});
}


// The component number in a message is the zero-based index in m_constructions, so a change to
// m_constructions[2] must be reported as "Component 2".
TEST_F(ProjectCheck, Components) {
	check({
		{ "absorptance 2", [](Room & r, Database &) { r.m_constructions[0].m_absorptionCoefficient = 2; },
		  "Component 0: absorption coefficient 2 lies outside 0 to 1." },
		{ "absorptance -1", [](Room & r, Database &) { r.m_constructions[1].m_absorptionCoefficient = -1; },
		  "Component 1: absorption coefficient -1" },
		{ "absorptance 1e9", [](Room & r, Database &) { r.m_constructions[0].m_absorptionCoefficient = 1e9; },
		  "absorption coefficient 1e+09" },
		{ "Rsi 1e-300", [](Room & r, Database &) { r.m_constructions[2].m_rsi = 1e-300; },
		  "Component 2: inside surface resistance 1e-300 m2K/W lies outside 0.01 to 2 m2K/W." },
		{ "Rse NaN", [](Room & r, Database &) { r.m_constructions[0].m_rse = NaN; }, "Component 0: outside surface resistance is not a number." },
		{ "window of 1e9 m2", [](Room & r, Database &) { r.m_constructions[0].m_windowArea = 1e9; },
		  "Component 0: window area 1e+09 m2 lies outside 0 to 10000 m2." },
		{ "negative opaque area", [](Room & r, Database &) { r.m_constructions[4].m_opaqueArea = -2; },
		  "Component 4: opaque area -2 m2" },
		{ "orientation NaN", [](Room & r, Database &) { r.m_constructions[0].m_orientation = NaN; },
		  "Component 0: orientation is not a number." },
		{ "inclination 200", [](Room & r, Database &) { r.m_constructions[0].m_inclination = 200; }, "inclination 200 deg" },
		{ "unknown kind", [](Room & r, Database &) { r.m_constructions[2].m_kind = 7; }, "Component 2: kind 7 is unknown." },
		{ "neighbour at 1e5 K", [](Room & r, Database &) {
			// The opposite temperature belongs to the fixed temperature kind, so the kind is set
			// along with it. The value is in kelvin, unlike the initial room temperature, which is
			// given in C.
			r.m_constructions[3].m_kind = RoomConstruction::RCT_FixedTemperature;
			r.m_constructions[3].m_oppositeTemperature = 1e5; }, "Component 3: opposite temperature 100000 K" },
		{ "unknown window type", [](Room & r, Database &) { r.m_constructions[0].m_windowTypeId = 9999; },
		  "Window type with id 9999 does not exist in the database." },
		{ "overhang width NaN", [](Room & r, Database &) {
			// The entries of the structural shading are numbered like the components: entry 0 is
			// reported as Component 0.
			StructuralShading & s = r.m_shadingControlModel.m_structuralShading[0];
			// The overhang is switched on so that its width matters.
			s.m_hasOverhang = true;
			s.m_overhangWidth = NaN; }, "Component 0, structural shading, overhang: width is not a number." },
		{ "window height 1e308", [](Room & r, Database &) {
			r.m_shadingControlModel.m_structuralShading[1].m_windowHeight = 1e308; },
		  "Component 1, structural shading: window height 1e+308 m" },
	});
}


// These cases leave the room alone and damage the database items it refers to. Layers are counted
// from 1 in the messages, unlike components: m_d[0] is "layer 1". The value 1e308 is still finite,
// but doubling it would already overflow to infinity, so a test for infinity alone would not stop
// it.
TEST_F(ProjectCheck, LayersAndDatabaseItems) {
	check({
		{ "layer of 1e-300 m", [](Room &, Database & db) { db.constructionById(1001)->m_d[0] = 1e-300; },
		  "Component 0, construction type '" },
		{ "layer of 1e308 m", [](Room &, Database & db) { db.constructionById(1001)->m_d[0] = 1e308; },
		  "layer 1: thickness 1e+308 m lies outside 0.0001 to 10 m." },
		{ "density 0", [](Room &, Database & db) { wallMaterial(db).m_rho = 0; },
		  "density 0 kg/m3 must lie above 0 and at most at 25000 kg/m3." },
		{ "negative density", [](Room &, Database & db) { wallMaterial(db).m_rho = -1; }, "density -1 kg/m3" },
		{ "heat capacity 0", [](Room &, Database & db) { wallMaterial(db).m_cet = 0; }, "specific heat capacity 0 J/(kg K)" },
		{ "conductivity 0", [](Room &, Database & db) { wallMaterial(db).m_lambda = 0; },
		  "thermal conductivity 0 W/(m K) lies outside 0.001 to 1000 W/(m K)." },
		{ "conductivity -1", [](Room &, Database & db) { wallMaterial(db).m_lambda = -1; }, "thermal conductivity -1" },
		{ "window U-value NaN", [](Room &, Database & db) { db.windowById(2003)->m_uValue = NaN; }, "U-value is not a number." },
		{ "g-value 2", [](Room &, Database & db) { db.windowById(2003)->m_gValue = 2; }, "g-value 2 lies outside 0 to 1." },
		{ "shading factor 2", [](Room &, Database & db) { db.shadingTypeById(3001)->m_shadingFactor = 2; },
		  "Component 0, shading type '" },
	});
	// the layer message names the construction type and the layer
	const std::string thin = refusal([](Room &, Database & db) { db.constructionById(1001)->m_d[0] = 1e-300; });
	// The first case of the table can only check the text up to the opening quote of the type
	// name. This search starts at the closing quote, so together they cover the message without
	// fixing the name itself.
	EXPECT_NE(thin.find("', layer 1: thickness 1e-300 m lies outside 0.0001 to 10 m."), std::string::npos) << thin;
}


// Where a schedule is read only in some modes, the case switches that mode on first; otherwise the
// bad value would go unnoticed. The last case marks the other side: a cooling set point of 99 is
// unusual but finite, and must be accepted.
TEST_F(ProjectCheck, SchedulesPowersAndVentilation) {
	check({
		{ "heating set point NaN", [](Room & r, Database &) { r.m_heatingModel.m_setPointSchedule = Schedule(NaN); },
		  "Heating: set point schedule holds a value that is not a number (constant value)." },
		{ "equipment NaN in the weekday cycle", [](Room & r, Database &) {
			// Hours are counted from 1 in the messages, so index 5 is hour 6.
			r.m_innerLoadsModel.m_equipmentLoadSchedule.m_weekdayCycle[5] = NaN; },
		  "Equipment loads: equipment load schedule holds a value that is not a number (weekday cycle, hour 6)." },
		{ "occupancy infinite in an annual schedule", [](Room & r, Database &) {
			Schedule & s = r.m_innerLoadsModel.m_occupancySchedule;
			s.m_type = Schedule::ST_AnnualHourly;
			// All 8760 values are filled in first, so that the case is refused for the infinite
			// value and not for a wrong count. Index 99 is then reported as hour 100.
			s.m_annualValues.assign(8760, 1);
			s.m_annualValues[99] = Inf; }, "Occupancy: occupancy schedule holds a value that is infinite (annual values, hour 100)." },
		{ "air change NaN", [](Room & r, Database &) {
			r.m_naturalVentilationModel.m_airChangeSchedule.m_weekendCycle[0] = NaN; },
		  "Natural ventilation: air change schedule holds a value that is not a number (weekend cycle, hour 1)." },
		{ "unknown schedule type", [](Room & r, Database &) {
			// The moisture load schedule is only read with the moisture balance on.
			r.m_enableMoistureBalance = true;
			r.m_moistureLoadModel.m_moistureLoadSchedule.m_type = 9; },
		  "Moisture loads: moisture load schedule is of the unknown type 9." },
		{ "shading schedule 2", [](Room & r, Database &) {
			// The scheduled control type makes the run read the schedule; the constant value 2
			// then breaks its range of 0 to 1.
			r.m_shadingControlModel.m_type = ShadingControlModel::SCT_Scheduled;
			r.m_shadingControlModel.m_shadingSchedule = Schedule(2); },
		  "Shading control: shading schedule holds 2 (constant value), outside 0 to 1." },
		{ "heating power NaN", [](Room & r, Database &) { r.m_heatingModel.m_maxPower = NaN; },
		  "Heating: maximum power is not a number." },
		{ "negative cooling power", [](Room & r, Database &) { r.m_coolingModel.m_maxPower = -1; },
		  "Cooling: maximum power -1 W" },
		{ "heat per person NaN", [](Room & r, Database &) { r.m_innerLoadsModel.m_heatPerPerson = NaN; },
		  "Occupancy: heat per person is not a number." },
		{ "base air change NaN", [](Room & r, Database &) { r.m_naturalVentilationModel.m_baseVentilationRate = NaN; },
		  "Natural ventilation: base air change is not a number." },
		{ "heat recovery efficiency 2", [](Room & r, Database &) {
			r.m_mechanicalVentilationModel.m_heatRecoveryEfficiency = 2; },
		  "Mechanical ventilation: heat recovery efficiency 2 lies outside 0 to 1." },
		{ "negative air flow", [](Room & r, Database &) {
			// Heat recovery is the type that reads the air flow schedule. With flow rate control
			// the same schedule is ignored, as UnusedSchedulesDoNotStopTheRun checks.
			r.m_mechanicalVentilationModel.m_type = MechanicalVentilationModel::MVT_HeatRecovery;
			r.m_mechanicalVentilationModel.m_airFlowSchedule = Schedule(-5); }, "Mechanical ventilation: air flow schedule holds -5 m3/h" },
		{ "radiation limit NaN", [](Room & r, Database &) { r.m_shadingControlModel.m_maxIntensitySouth = NaN; },
		  "Shading control: radiation limit is not a number." },
		{ "set points far out still run", [](Room & r, Database &) { r.m_coolingModel.m_setPointSchedule = Schedule(99); },
		  nullptr },
	});
}


namespace {

/*! Turns a schedule into an annual one with the given number of hourly values (8760 is complete). */
void annual(Schedule & s, unsigned int count, double value = 1) {
	// Setting the type makes the annual values the ones that count; the daily cycles stay in the
	// schedule untouched. A count of 0 leaves the list empty, and the value then has no effect.
	s.m_type = Schedule::ST_AnnualHourly;
	s.m_annualValues.assign(count, value);
}

/*! The example with a cooling device that also dehumidifies. */
void coolAndDehumidify(Room & r) {
	// All three settings are needed before the humidity set point is read: the moisture balance, a
	// cooling device and a power above 0.
	r.m_enableMoistureBalance = true;
	r.m_coolingModel.m_type = CoolingModel::CT_SimpleAC;
	r.m_coolingModel.m_maxPower = 2000;
}

// Only the mode changes; region and shading choice stay as the example has them.
void dinAssessment(Room & r) {
	r.m_din4108_2Assessment.m_calculationMode = DIN4108_2Assessment::CM_DIN4108_2Assessment;
}

} // namespace


// an empty annual schedule would read as 0 all year, a short one wrap around, a short cycle read 0 in its missing hours
TEST_F(ProjectCheck, ScheduleValueCounts) {
	// The value 20 in the wrong-length cases is a plausible set point, which leaves the count as
	// the only reason for a refusal.
	check({
		{ "empty annual heating set point", [](Room & r, Database &) { annual(r.m_heatingModel.m_setPointSchedule, 0); },
		  "Heating: set point schedule holds 0 annual values, 8760 are needed (one for each hour of the year)." },
		{ "annual heating set point an hour short", [](Room & r, Database &) {
			annual(r.m_heatingModel.m_setPointSchedule, 8759, 20); }, "Heating: set point schedule holds 8759 annual values" },
		{ "annual heating set point of a leap year", [](Room & r, Database &) {
			// A leap year has 366*24 = 8784 hours, but the run needs exactly 365*24 = 8760, so too
			// many values are refused like too few.
			annual(r.m_heatingModel.m_setPointSchedule, 8784, 20); }, "Heating: set point schedule holds 8784 annual values" },
		{ "complete annual heating set point", [](Room & r, Database &) {
			annual(r.m_heatingModel.m_setPointSchedule, 8760, 20); }, nullptr },
		{ "occupancy weekday cycle of 23 hours", [](Room & r, Database &) {
			r.m_innerLoadsModel.m_occupancySchedule.m_weekdayCycle.pop_back(); },
		  "Occupancy: occupancy schedule holds 23 values in the weekday cycle, 24 are needed (one for each hour of the day)." },
		{ "empty equipment weekend cycle", [](Room & r, Database &) {
			r.m_innerLoadsModel.m_equipmentLoadSchedule.m_weekendCycle.clear(); },
		  "Equipment loads: equipment load schedule holds 0 values in the weekend cycle, 24 are needed" },
		{ "air change summer from day 400", [](Room & r, Database &) {
			Schedule & s = r.m_naturalVentilationModel.m_airChangeSchedule;
			s.m_type = Schedule::ST_DailyCycleWinterSummer;
			// Days are counted from 0, so the last day of a 365-day year is 364.
			s.m_summerStartDay = 400; },
		  "Natural ventilation: air change schedule starts the summer on day 400, outside 0 to 364." },
		{ "winter cycle of 25 hours", [](Room & r, Database &) {
			Schedule & s = r.m_naturalVentilationModel.m_airChangeSchedule;
			// The winter cycle is only read with this type; the one value added below then makes
			// it 25.
			s.m_type = Schedule::ST_DailyCycleWinterSummer;
			s.m_winterCycle.push_back(1); },
		  "Natural ventilation: air change schedule holds 25 values in the winter cycle, 24 are needed" },
		{ "cooling set point of 9000 hours", [](Room & r, Database &) {
			coolAndDehumidify(r);
			annual(r.m_coolingModel.m_setPointSchedule, 9000, 26); }, "Cooling: set point schedule holds 9000 annual values" },
		{ "humidity set point without summer cycle", [](Room & r, Database &) {
			coolAndDehumidify(r);
			// The type is set directly instead of through annual(), because the check here is on
			// the summer cycle.
			r.m_coolingModel.m_rhSetPointSchedule.m_type = Schedule::ST_DailyCycleWinterSummer;
			r.m_coolingModel.m_rhSetPointSchedule.m_summerCycle.clear(); },
		  "Cooling: relative humidity set point schedule holds 0 values in the summer cycle, 24 are needed" },
		{ "empty annual moisture load", [](Room & r, Database &) {
			r.m_enableMoistureBalance = true;
			annual(r.m_moistureLoadModel.m_moistureLoadSchedule, 0); }, "Moisture loads: moisture load schedule holds 0 annual values" },
		{ "empty annual mechanical set point", [](Room & r, Database &) {
			// Flow rate control reads the set point schedule, heat recovery in a later case the
			// air flow schedule. Each type is paired with the schedule it uses.
			r.m_mechanicalVentilationModel.m_type = MechanicalVentilationModel::MVT_FlowRateControlled;
			annual(r.m_mechanicalVentilationModel.m_setPointSchedule, 0); },
		  "Mechanical ventilation: set point schedule holds 0 annual values" },
		{ "empty annual air flow", [](Room & r, Database &) {
			r.m_mechanicalVentilationModel.m_type = MechanicalVentilationModel::MVT_HeatRecovery;
			annual(r.m_mechanicalVentilationModel.m_airFlowSchedule, 0); },
		  "Mechanical ventilation: air flow schedule holds 0 annual values" },
		{ "empty annual shading schedule", [](Room & r, Database &) {
			r.m_shadingControlModel.m_type = ShadingControlModel::SCT_Scheduled;
			annual(r.m_shadingControlModel.m_shadingSchedule, 0); }, "Shading control: shading schedule holds 0 annual values" },
		{ "infinite annual value after a complete count", [](Room & r, Database &) {
			annual(r.m_heatingModel.m_setPointSchedule, 8760, 20);
			// The last index, 8759, is hour 8760: the search for bad values has to run through to
			// the end of the list. The count is complete, so it cannot be the reason for the
			// refusal.
			r.m_heatingModel.m_setPointSchedule.m_annualValues[8759] = -Inf; },
		  "Heating: set point schedule holds a value that is infinite (annual values, hour 8760)." },
		// the DIN 4108-2 modes still read the occupants and, when told so, the user's shading control
		{ "DIN 4108-2: empty annual occupancy", [](Room & r, Database &) {
			dinAssessment(r);
			annual(r.m_innerLoadsModel.m_occupancySchedule, 0); }, "Occupancy: occupancy schedule holds 0 annual values" },
		{ "DIN 4108-2 with the user's shading: empty shading schedule", [](Room & r, Database &) {
			dinAssessment(r);
			r.m_din4108_2Assessment.m_dinShadingControlType = DIN4108_2Assessment::DSCT_UserDefined;
			// The control type is constant here and not scheduled, yet the empty schedule must
			// still be refused.
			r.m_shadingControlModel.m_type = ShadingControlModel::SCT_Constant;
			annual(r.m_shadingControlModel.m_shadingSchedule, 0); }, "Shading control: shading schedule holds 0 annual values" },
	});
}


// schedules the run does not read may be unfinished: they must not stop it
TEST_F(ProjectCheck, UnusedSchedulesDoNotStopTheRun) {
	// Leaves every user schedule unfinished except the occupancy, which the DIN 4108-2 modes still
	// read. The lambda holds no state, so the cases below can each capture a copy of it.
	auto unfinishedUserSchedules = [](Room & r) {
		annual(r.m_heatingModel.m_setPointSchedule, 0);
		annual(r.m_coolingModel.m_setPointSchedule, 0);
		// Wrong in both ways, with 3 values instead of 8760 and each of them NaN, so neither the
		// count check nor the value check may touch an unread schedule.
		annual(r.m_coolingModel.m_rhSetPointSchedule, 3, NaN);
		annual(r.m_innerLoadsModel.m_equipmentLoadSchedule, 0);
		annual(r.m_moistureLoadModel.m_moistureLoadSchedule, 0);
		annual(r.m_naturalVentilationModel.m_airChangeSchedule, 0);
		annual(r.m_mechanicalVentilationModel.m_setPointSchedule, 0);
		annual(r.m_mechanicalVentilationModel.m_airFlowSchedule, 0, -5);
		annual(r.m_shadingControlModel.m_shadingSchedule, 0);
	};
	check({
		{ "DIN 4108-2 assessment", [unfinishedUserSchedules](Room & r, Database &) {
			dinAssessment(r);
			unfinishedUserSchedules(r); }, nullptr },
		{ "DIN 4108-2 with a custom climate", [unfinishedUserSchedules](Room & r, Database &) {
			r.m_din4108_2Assessment.m_calculationMode = DIN4108_2Assessment::CM_DIN4108_2CustomClimate;
			unfinishedUserSchedules(r); }, nullptr },
		{ "heating switched off", [](Room & r, Database &) {
			r.m_heatingModel.m_type = HeatingModel::HT_None;
			annual(r.m_heatingModel.m_setPointSchedule, 0); }, nullptr },
		{ "heating without power", [](Room & r, Database &) {
			// The heating type stays as it is: a maximum power of 0 alone has to be enough for the
			// set point to be ignored.
			r.m_heatingModel.m_maxPower = 0;
			annual(r.m_heatingModel.m_setPointSchedule, 0); }, nullptr },
		{ "cooling without the moisture balance", [](Room & r, Database &) {
			coolAndDehumidify(r);
			// Must follow the helper, which switches the balance on. The cooling still runs and
			// reads its temperature set point, which is left valid; only the humidity set point
			// drops out.
			r.m_enableMoistureBalance = false;
			annual(r.m_coolingModel.m_rhSetPointSchedule, 0); }, nullptr },
		{ "predefined natural ventilation", [](Room & r, Database &) {
			r.m_naturalVentilationModel.m_type = NaturalVentilationModel::NVT_Predefined;
			annual(r.m_naturalVentilationModel.m_airChangeSchedule, 0); }, nullptr },
		{ "air flow of a flow controlled ventilation", [](Room & r, Database &) {
			// The counterpart of the empty set point case in ScheduleValueCounts: with flow rate
			// control the air flow schedule is not read.
			r.m_mechanicalVentilationModel.m_type = MechanicalVentilationModel::MVT_FlowRateControlled;
			annual(r.m_mechanicalVentilationModel.m_airFlowSchedule, 0); }, nullptr },
		{ "scheduled shading without a shading device", [](Room & r, Database &) {
			// The control stays scheduled, but with shading type 0 on all constructions there is
			// no device left for it to act on.
			for (RoomConstruction & rc : r.m_constructions)
				rc.m_shadingTypeId = 0;
			r.m_shadingControlModel.m_type = ShadingControlModel::SCT_Scheduled;
			annual(r.m_shadingControlModel.m_shadingSchedule, 0); }, nullptr },
		{ "user mode, all devices off", [unfinishedUserSchedules](Room & r, Database &) {
			// Comes first, because the equipment schedule is replaced by a valid one below.
			unfinishedUserSchedules(r);
			r.m_heatingModel.m_type = HeatingModel::HT_None;
			r.m_naturalVentilationModel.m_type = NaturalVentilationModel::NVT_None;
			// The equipment loads have no switch here and are read in user mode, so their schedule
			// must be valid. Cooling, moisture load, mechanical ventilation and shading control
			// are not switched off either: the case relies on the example leaving their schedules
			// unread.
			r.m_innerLoadsModel.m_equipmentLoadSchedule = Schedule(5); }, nullptr },
	});
}


TEST_F(ProjectCheck, DIN4108_2Assessment) {
	auto assessment = [](int region) {
		// The region is captured by value, since the returned change runs long after the call to
		// assessment() has ended.
		return [region](Room & r, Database &) {
			r.m_din4108_2Assessment.m_calculationMode = DIN4108_2Assessment::CM_DIN4108_2Assessment;
			r.m_din4108_2Assessment.m_summerClimateRegion = region;
		};
	};
	// The region is one of 0, 1 and 2, so 3 and -1 test the first value beyond either end.
	check({
		{ "region A", assessment(DIN4108_2Assessment::SCR_A), nullptr },
		{ "region 3 in the assessment", assessment(3),
		  "DIN 4108-2 assessment: summer climate region 3 is none of A, B and C (0, 1, 2)" },
		{ "region -1 in the assessment", assessment(-1), "summer climate region -1 is none of A, B and C" },
		{ "region 3 with a custom climate", [](Room & r, Database &) {
			r.m_din4108_2Assessment.m_calculationMode = DIN4108_2Assessment::CM_DIN4108_2CustomClimate;
			// The same region 3 that the assessment refuses is accepted here, because with a
			// custom climate the region does not select the climate.
			r.m_din4108_2Assessment.m_summerClimateRegion = 3; }, nullptr },
		{ "heating load NaN", [](Room & r, Database &) { r.m_din4108_2Assessment.m_maxHeatingLoad = NaN; },
		  "DIN 4108-2 assessment: maximum heating load is not a number." },
		{ "night ventilation 1e9", [](Room & r, Database &) { r.m_din4108_2Assessment.setEnhancedNightVentilationValue(1e9); },
		  "increased night ventilation 1e+09 1/h" },
	});
}
