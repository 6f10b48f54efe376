// The room model built from the example project: solar loads on the windows, and annual runs through the
// solver framework (energy balance, plausibility, DIN 4108-2 values, two-year runs).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cmath>
#include <memory>
#include <numeric>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "MERIDO_JacobianInterface.h"
#include "MERIDO_SolverControlFramework.h"

#include "RZ_Climate.h"
#include "RZ_Database.h"
#include "RZ_Psychrometrics.h"
#include "RZ_ShadingType.h"
#include "RZ_WendoraModelInterface.h"
#include "ZUL_Exception.h"
#include "ZUL_NotificationHandler.h"

using namespace RZ;

namespace {

const QString DATA_DIR = QStringLiteral(WENDORA_SOURCE_DIR "/data");

// Database, example room and its climate, loaded once for all tests.
class ExampleProject : public ::testing::Test {
protected:
	static void SetUpTestSuite() {
		s_db = new Database;
		s_db->setDirectories(DATA_DIR, QStringLiteral("/nonexistent-user-database"));
		s_db->init();
		s_room = new Room;
		s_room->setTestData();
		s_climate = new Climate;
		s_climate->parseClimateDataDir(DATA_DIR + "/DB_climate", QString());
		ASSERT_TRUE(s_climate->loadClimateData(s_room->m_climateDataFilePath)) << s_climate->lastError().toStdString();
		s_climate->m_longitudeRad = s_climate->m_location.m_longitudeDeg*0.01745329252;
		s_climate->m_latitudeRad = s_climate->m_location.m_latitudeDeg*0.01745329252;
	}
	static void TearDownTestSuite() {
		delete s_db;
		delete s_room;
		delete s_climate;
	}

	// A model of the given room, initialised.
	static void initModel(WendoraModelInterface & model, const Room & room) {
		model.m_room = room;
		model.m_climate = *s_climate;
		model.init(*s_db);
	}

	// Runs the model through the solver framework; returns the wall-clock seconds.
	static double run(WendoraModelInterface & model) {
		QTemporaryDir logDir;
		MERIDO::SolverControlFramework framework;
		framework.logDirectory = ZUL::Path(logDir.path().toStdString());
		framework.setModel(&model);
		framework.setOutputScheduler(&model);
		auto start = std::chrono::steady_clock::now();
		framework.restart(0);
		double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		model.m_outputManager.m_valid = true;
		model.m_outputManager.updateAggregatedOutputs();
		return seconds;
	}

	// Sum of the hourly transmitted solar heat of component c over hours [h0, h1) [Wh].
	static double windowSolar(const WendoraModelInterface & model, unsigned int c, unsigned int h0, unsigned int h1) {
		const std::vector<double> & v = model.balanceModel().parameters().m_components[c].m_windowSolar;
		return std::accumulate(v.begin() + h0, v.begin() + h1, 0.0);
	}

	static Database *	s_db;
	static Room *		s_room;
	static Climate *	s_climate;
};

Database * ExampleProject::s_db = nullptr;
Room * ExampleProject::s_room = nullptr;
Climate * ExampleProject::s_climate = nullptr;

// Air node: gains and losses over the run plus the stored heat close to 0.1 % of the gross flows.
void expectBalanceClosed(const WendoraModelInterface & model) {
	const OutputManager & om = model.m_outputManager;
	const RoomBalanceModel::Parameters & p = model.balanceModel().parameters();
	auto E = [&](int k) { return om.m_roomEnergies[k].back(); };
	// (the windows' conduction reaches the air through the convection of their inside surfaces)
	double sum = E(OutputManager::NaturalVentilation) + E(OutputManager::Heating) + E(OutputManager::Cooling)
			+ E(OutputManager::MechanicalVentilation) + E(OutputManager::ConstructionConvection)
			+ E(OutputManager::ExternalHeatSource) + p.m_convectiveFractionSolar*E(OutputManager::WindowSolar)
			+ p.m_convectiveFractionInternal*(E(OutputManager::Equipment) + E(OutputManager::Occupancy));
	double gross = 0;
	for (int k : {OutputManager::NaturalVentilation, OutputManager::Heating, OutputManager::Cooling,
				  OutputManager::MechanicalVentilation, OutputManager::ConstructionConvection})
		for (size_t i = 1; i < om.m_timePoints.size(); ++i)
			gross += std::fabs(om.m_roomFlows[k][i])*3600;
	gross += E(OutputManager::WindowSolar) + E(OutputManager::Equipment) + E(OutputManager::Occupancy);
	double stored = p.m_airHeatCapacity*(om.m_roomAirTemperature.back() - om.m_roomAirTemperature.front());
	EXPECT_LT(std::fabs(sum - stored), 1e-3*gross) << "sum " << sum << " stored " << stored << " gross " << gross;
	EXPECT_NEAR(E(OutputManager::AirStorage), stored, 1e-3*gross);
}

// Every series of the record holds one value per time point: the views and the report index them up to the
// number of time points.
void expectEverySeriesComplete(const OutputManager & om) {
	const size_t n = om.m_timePoints.size();
	EXPECT_EQ(om.m_runningMeanOutdoorTemperature.size(), n);
	EXPECT_EQ(om.m_roomAirTemperature.size(), n);
	EXPECT_EQ(om.m_operativeTemperature.size(), n);
	EXPECT_EQ(om.m_occupancy.size(), n);
	EXPECT_EQ(om.m_roomAirRelativeHumidity.size(), n);
	EXPECT_EQ(om.m_roomAirChangeRate.size(), n);
	ASSERT_EQ(om.m_roomFlows.size(), size_t(OutputManager::NUM_RFK));
	ASSERT_EQ(om.m_roomEnergies.size(), size_t(OutputManager::NUM_RFK));
	for (int k = 0; k < OutputManager::NUM_RFK; ++k) {
		EXPECT_EQ(om.m_roomFlows[k].size(), n) << "room flow kind " << k;
		EXPECT_EQ(om.m_roomEnergies[k].size(), n) << "room energy kind " << k;
	}
	ASSERT_EQ(om.m_constructionFlows.size(), size_t(OutputManager::NUM_CFK));
	for (int k = 0; k < OutputManager::NUM_CFK; ++k) {
		ASSERT_EQ(om.m_constructionFlows[k].size(), om.m_constructionCount) << "construction flow kind " << k;
		for (uint32_t c = 0; c < om.m_constructionCount; ++c)
			EXPECT_EQ(om.m_constructionFlows[k][c].size(), n) << "construction flow kind " << k << ", construction " << c;
	}
	ASSERT_EQ(om.m_constructionTemperatures.size(), size_t(OutputManager::NUM_CTK));
	for (int k = 0; k < OutputManager::NUM_CTK; ++k) {
		ASSERT_EQ(om.m_constructionTemperatures[k].size(), om.m_constructionCount) << "temperature kind " << k;
		for (uint32_t c = 0; c < om.m_constructionCount; ++c)
			EXPECT_EQ(om.m_constructionTemperatures[k][c].size(), n) << "temperature kind " << k << ", construction " << c;
	}
}

} // namespace


TEST_F(ExampleProject, SolarGainsFollowOrientationAndShading) {
	Room room = *s_room;
	// two equal windows without any shading: south and north
	room.m_constructions[1] = room.m_constructions[0];
	room.m_constructions[1].m_orientation = 0;
	for (RoomConstruction & c : room.m_constructions)
		c.m_shadingTypeId = 0;
	for (StructuralShading & s : room.m_shadingControlModel.m_structuralShading)
		s.m_hasOverhang = s.m_hasFinA = s.m_hasFinB = false;
	WendoraModelInterface plain;
	initModel(plain, room);
	const unsigned int JANUARY = 31*24;
	double south = windowSolar(plain, 0, 0, JANUARY), north = windowSolar(plain, 1, 0, JANUARY);
	EXPECT_GT(south, 2*north);
	EXPECT_GT(north, 0); // diffuse radiation reaches the north window as well

	// movable shading closed all the time: the gains drop exactly by the shading factor z
	Room shaded = room;
	shaded.m_constructions[0].m_shadingTypeId = s_room->m_constructions[0].m_shadingTypeId;
	shaded.m_shadingControlModel.m_type = ShadingControlModel::SCT_Constant;
	shaded.m_shadingControlModel.m_shadingSchedule = Schedule(1);
	WendoraModelInterface withBlinds;
	initModel(withBlinds, shaded);
	const ShadingType * st = s_db->shadingTypeById(shaded.m_constructions[0].m_shadingTypeId);
	ASSERT_TRUE(st != nullptr);
	EXPECT_NEAR(windowSolar(withBlinds, 0, 0, 8760), st->m_shadingFactor*windowSolar(plain, 0, 0, 8760), 1e-6);

	// structural shading (the example's balcony slab above the south window) removes part of the direct
	// radiation only: gains fall, but stay above the diffuse share; the record gets its hourly factors
	Room overhang = room;
	overhang.m_shadingControlModel.m_structuralShading[0] = s_room->m_shadingControlModel.m_structuralShading[0];
	ASSERT_TRUE(overhang.m_shadingControlModel.m_structuralShading[0].hasShadingDevice());
	WendoraModelInterface withOverhang;
	initModel(withOverhang, overhang);
	const unsigned int JUNE = 151*24, JULY = 181*24;
	double open = windowSolar(plain, 0, JUNE, JULY), slab = windowSolar(withOverhang, 0, JUNE, JULY);
	EXPECT_LT(slab, 0.8*open);
	EXPECT_GT(slab, 0.1*open);
	const StructuralShading & ss = withOverhang.m_room.m_shadingControlModel.m_structuralShading[0];
	ASSERT_EQ(ss.m_hourlyFactors.size(), 8760u);
	double noonJune = ss.m_hourlyFactors[JUNE + 12];
	EXPECT_LT(noonJune, 0.7); // high summer sun: the slab shades a good part of the window
	EXPECT_GE(*std::min_element(ss.m_hourlyFactors.begin(), ss.m_hourlyFactors.end()), 0.0);
}


TEST_F(ExampleProject, InvalidProjectIsRefusedNamingTheComponent) {
	Room room = *s_room;
	room.m_constructions[2].m_constructionTypeId = 0;
	WendoraModelInterface model;
	try {
		initModel(model, room);
		FAIL() << "missing construction type accepted";
	}
	catch (ZUL::Exception & ex) {
		EXPECT_NE(ex.messageStack().find("Component 2"), std::string::npos) << ex.messageStack();
	}
	room = *s_room;
	room.m_floorArea = 0;
	WendoraModelInterface model2;
	EXPECT_THROW(initModel(model2, room), ZUL::Exception);
	room = *s_room;
	room.m_heatingModel.m_setPointSchedule = Schedule(std::nan(""));
	WendoraModelInterface model3;
	EXPECT_THROW(initModel(model3, room), ZUL::Exception);
	WendoraModelInterface model4;
	model4.m_lesSolver = "GMRES";
	EXPECT_THROW(initModel(model4, *s_room), ZUL::Exception);
}


// The model keeps its own copies of the items it resolved: once the program's database lost them (a type
// deleted, another project loaded), results, balance and report still read valid items.
TEST_F(ExampleProject, ModelKeepsItsOwnCopiesOfTheDatabaseItems) {
	std::unique_ptr<Database> db(new Database(*s_db));
	WendoraModelInterface model;
	model.m_room = *s_room;
	model.m_climate = *s_climate;
	model.init(*db);
	run(model);
	struct Seen { QString m_construction, m_window; std::vector<double> m_d; std::vector<double> m_lambda; double m_U; };
	std::vector<Seen> before;
	for (const RoomConstruction & rc : model.m_modelConstructions) {
		ASSERT_NE(rc.m_constructionTypeItem, nullptr);
		EXPECT_NE(rc.m_constructionTypeItem, db->constructionById(rc.m_constructionTypeId)); // a copy, not the item
		Seen s;
		s.m_construction = rc.m_constructionTypeItem->name("en");
		s.m_window = rc.m_windowTypeItem ? rc.m_windowTypeItem->name("en") : QString();
		s.m_d = rc.m_constructionTypeItem->m_d;
		for (int id : rc.m_constructionTypeItem->m_materialIds)
			s.m_lambda.push_back(db->materialById((unsigned int)id)->m_lambda);
		ASSERT_TRUE(rc.m_constructionTypeItem->calculateUValue(s.m_U, *db, rc.m_rsi, rc.m_rse));
		before.push_back(s);
	}
	// the user deletes the types and materials, then the whole database goes (another project)
	for (const RoomConstruction & rc : model.m_room.m_constructions) {
		for (int id : db->constructionById(rc.m_constructionTypeId) ? db->constructionById(rc.m_constructionTypeId)->m_materialIds
																	  : std::vector<int>())
			db->deleteMaterial((unsigned int)id);
		db->deleteConstructionType(rc.m_constructionTypeId);
		db->deleteWindowType(rc.m_windowTypeId);
		db->deleteShadingType(rc.m_shadingTypeId);
	}
	db->addConstructionType(ConstructionType(), model.m_room.m_constructions[0].m_constructionTypeId); // reused id
	db.reset();

	for (unsigned int i = 0; i < model.m_modelConstructionCount; ++i) {
		const RoomConstruction & rc = model.m_modelConstructions[i];
		ASSERT_NE(rc.m_constructionTypeItem, nullptr);
		EXPECT_EQ(rc.m_constructionTypeItem->name("en"), before[i].m_construction);
		EXPECT_EQ(rc.m_windowTypeItem ? rc.m_windowTypeItem->name("en") : QString(), before[i].m_window);
		EXPECT_EQ(rc.m_constructionTypeItem->m_d, before[i].m_d);
		for (unsigned int l = 0; l < rc.m_constructionTypeItem->m_materialIds.size(); ++l) {
			const Material * mat = model.m_modelDatabase.materialById((unsigned int)rc.m_constructionTypeItem->m_materialIds[l]);
			ASSERT_NE(mat, nullptr);
			EXPECT_EQ(mat->m_lambda, before[i].m_lambda[l]);
		}
		double U = 0;
		EXPECT_TRUE(rc.m_constructionTypeItem->calculateUValue(U, model.m_modelDatabase, rc.m_rsi, rc.m_rse));
		EXPECT_DOUBLE_EQ(U, before[i].m_U);
		EXPECT_EQ(model.m_room.m_constructions[i].m_constructionTypeItem, rc.m_constructionTypeItem);
	}
	// the results are evaluated once more from the model alone
	model.m_outputManager.updateAggregatedOutputs();
	expectBalanceClosed(model);
	QTemporaryDir dir;
	model.m_outputManager.writeOutputFiles(dir.path());
}


// A climate file outside the databases, given relative to the project's folder like the opposite-temperature
// and shading files, is found there; database entries keep their precedence, a missing file stays an error.
TEST_F(ExampleProject, ClimateFileRelativeToTheProjectFolder) {
	QTemporaryDir dir;
	ASSERT_TRUE(QDir(dir.path()).mkpath("weather"));
	const QString source = s_climate->absoluteFilePath(s_room->m_climateDataFilePath);
	ASSERT_TRUE(QFile::copy(source, dir.filePath("weather/Own station.mvb")));
	auto modelFor = [&](const QString & climatePath, WendoraModelInterface & model) {
		Room room = *s_room;
		room.m_climateDataFilePath = climatePath;
		const QString file = dir.filePath("project.rmxml");
		room.writeToFile(file, s_db);
		Database db(*s_db);
		model.readProject(file, db);
		model.initClimate(DATA_DIR + "/DB_climate", QString());
	};
	WendoraModelInterface model;
	modelFor("weather/Own station.mvb", model);
	EXPECT_EQ(model.m_climate.m_airTemperature, s_climate->m_airTemperature);
	EXPECT_EQ(QFileInfo(model.m_climate.currentClimateDataPath()).canonicalFilePath(),
			  QFileInfo(dir.filePath("weather/Own station.mvb")).canonicalFilePath());
	// the standard database entry wins over a file of the same relative name in the project's folder
	ASSERT_TRUE(QDir(dir.path()).mkpath("DIN4108_2"));
	ASSERT_TRUE(QFile::copy(source, dir.filePath(s_room->m_climateDataFilePath)));
	WendoraModelInterface model2;
	modelFor(s_room->m_climateDataFilePath, model2);
	EXPECT_EQ(model2.m_climate.currentClimateDataPath(), s_room->m_climateDataFilePath);
	WendoraModelInterface model3;
	try {
		modelFor("weather/missing.mvb", model3);
		FAIL() << "missing climate file accepted";
	}
	catch (ZUL::Exception & ex) {
		EXPECT_NE(ex.messageStack().find("Missing climate data for location 'weather/missing.mvb'"), std::string::npos)
				<< ex.messageStack();
	}
}


// The room air at the climate's air pressure: its heat capacity and the heat the ventilation carries.
TEST_F(ExampleProject, AirDensityAtTheClimatesPressure) {
	for (double pressure : {83700.0, -1.0}) {
		WendoraModelInterface model;
		model.m_room = *s_room;
		model.m_climate = *s_climate;
		model.m_climate.m_airPressure = pressure > 0 ? std::vector<double>(8760, pressure) : std::vector<double>();
		model.init(*s_db);
		const RoomBalanceModel::Parameters & p = model.balanceModel().parameters();
		const double rho = pressure > 0 ? pressure/(287.05*293.15) : 1.2;
		EXPECT_NEAR(p.m_airDensity, rho, 1e-9);
		EXPECT_NEAR(p.m_airHeatCapacity, rho*1006*s_room->volume() + s_room->m_additionalMass*s_room->m_additionalMassHeatCapacity, 1e-6);
		// the ventilation's heat: n V rho cp (T_out - T_air)
		RoomBalanceModel & b = const_cast<RoomBalanceModel &>(model.balanceModel());
		std::vector<double> y(model.y0() + model.airFlowStateCount(), model.y0() + model.n()), ydot(y.size());
		const double t = 20*86400.0 + 2*3600; // a night hour: base air change only
		b.evaluate(t, RoomBalanceModel::hourOfYear(t), y.data(), ydot.data());
		const double n = p.m_inputs.m_baseAirChange[RoomBalanceModel::hourOfYear(t)];
		EXPECT_NEAR(b.m_flows[RoomBalanceModel::F_NaturalVentilation], n*s_room->volume()*rho*1006*(b.m_outdoorTemperature - y[0]), 1e-9);
	}
}


TEST_F(ExampleProject, AnnualRunIsPlausibleAndBalanced) {
	WendoraModelInterface model;
	Room room = *s_room;
	room.m_enableMoistureBalance = true;
	room.m_enableMoistureBalanceAux = true;
	initModel(model, room);
	double seconds = run(model);
	const OutputManager & om = model.m_outputManager;
	ASSERT_EQ(om.m_timePoints.size(), 8761u);
	EXPECT_NEAR(om.m_timePoints.back(), 365, 1e-9);
	expectEverySeriesComplete(om);
	EXPECT_GT(om.m_constructionCount, 0u);
	EXPECT_EQ(om.m_constructionCount, model.m_modelConstructionCount);

	const RoomBalanceModel::Parameters & p = model.balanceModel().parameters();
	auto E = [&](int k) { return om.m_roomEnergies[k].back(); };
	expectBalanceClosed(model);

	// plausibility: operative temperature between the outdoor extremes and the summer heat, heating in winter,
	// over-temperature hours in summer
	const std::vector<double> & Te = s_climate->m_airTemperature;
	double teMin = *std::min_element(Te.begin(), Te.end()), teMax = *std::max_element(Te.begin(), Te.end());
	double opMin = *std::min_element(om.m_operativeTemperature.begin(), om.m_operativeTemperature.end());
	EXPECT_GT(opMin, teMin);
	EXPECT_GT(opMin, 14.0); // heated office
	EXPECT_LT(om.m_maxOperativeTemperature, teMax + 12);
	double januaryHeating = om.m_roomEnergies[OutputManager::Heating][31*24]/3.6e6;
	double julyHeating = om.m_roomEnergies[OutputManager::Heating][212*24] - om.m_roomEnergies[OutputManager::Heating][181*24];
	EXPECT_GT(januaryHeating, 10); // kWh
	EXPECT_NEAR(julyHeating, 0, 1e-6);
	EXPECT_GT(om.m_overtemperatureHours, 10);
	EXPECT_GE(om.m_overtemperatureDegreeHours, om.m_overtemperatureDegreeHours2K);
	EXPECT_GT(om.m_overtemperatureDegreeHours, 0);
	EXPECT_GE(om.m_overtemperatureDegreeHours2K, om.m_overtemperatureDegreeHours4K);
	EXPECT_LT(om.m_overtemperatureDegreeHours, 5000);
	EXPECT_GT(om.m_occupiedHours, 2000u);
	// moisture: relative humidity between dry and saturated, the vapour balance closes as well (kg)
	for (double rh : om.m_roomAirRelativeHumidity) {
		ASSERT_GT(rh, 5);
		ASSERT_LT(rh, 100);
	}
	// vapour balance: the flows (buffering surfaces included) add up to the change of the vapour in the air
	double vapour = 0, vapourGross = 0;
	for (int k : {OutputManager::SurfaceVapourFlux, OutputManager::OccupancyMoisture, OutputManager::CoolingDehumidification,
				  OutputManager::MechanicalVentilationMoisture, OutputManager::NaturalVentilationMoisture,
				  OutputManager::ExternalVapourSource}) {
		vapour += E(k);
		for (size_t i = 1; i < om.m_timePoints.size(); ++i)
			vapourGross += std::fabs(om.m_roomFlows[k][i])*3600;
	}
	double vapourStored = p.m_volume*(Psychrometrics::vapourDensity(om.m_roomAirTemperature.back(), om.m_roomAirRelativeHumidity.back()/100)
									  - Psychrometrics::vapourDensity(om.m_roomAirTemperature.front(), om.m_roomAirRelativeHumidity.front()/100));
	EXPECT_LT(std::fabs(vapour - vapourStored), 1e-3*vapourGross) << vapour << " " << vapourStored << " " << vapourGross;
	std::cout << "Annual run: " << model.n() << " states, " << model.rhsEvaluations() << " RHS evaluations, "
			  << seconds << " s; degree hours " << om.m_overtemperatureDegreeHours << " Kh, heating "
			  << E(OutputManager::Heating)/3.6e6 << " kWh" << std::endl;

	// result files of the run
	QTemporaryDir dir;
	om.writeOutputFiles(dir.path());
}


namespace {

// Sum of the hourly mean heat flows into the room air at time point i [W] and the largest of them.
void airFlows(const WendoraModelInterface & model, size_t i, double & sum, double & largest) {
	const OutputManager & om = model.m_outputManager;
	const RoomBalanceModel::Parameters & p = model.balanceModel().parameters();
	auto F = [&](int k) { return om.m_roomFlows[k][i]; };
	const double flows[] = { F(OutputManager::NaturalVentilation), F(OutputManager::Heating), F(OutputManager::Cooling),
		F(OutputManager::MechanicalVentilation), F(OutputManager::ConstructionConvection), F(OutputManager::ExternalHeatSource),
		p.m_convectiveFractionSolar*F(OutputManager::WindowSolar),
		p.m_convectiveFractionInternal*(F(OutputManager::Equipment) + F(OutputManager::Occupancy)) };
	sum = largest = 0;
	for (double f : flows) {
		sum += f;
		largest = std::max(largest, std::fabs(f));
	}
}

// The example room heated and cooled all year (20 / 24 C) with the given capacities.
Room conditionedRoom(const Room & example, double heatingPower, double coolingPower) {
	Room room = example;
	room.m_heatingModel.m_type = HeatingModel::HT_Thermostat;
	room.m_heatingModel.m_maxPower = heatingPower;
	room.m_heatingModel.m_setPointSchedule = Schedule(20);
	room.m_coolingModel.m_type = CoolingModel::CT_SimpleAC;
	room.m_coolingModel.m_maxPower = coolingPower;
	room.m_coolingModel.m_setPointSchedule = Schedule(24);
	return room;
}

} // namespace


// Ideal heating and cooling hold the set points: once the capacity covers the demand, 5 kW and 1 MW give the
// same annual energies (a steep proportional band let Newton pass across its saturation corner with the air
// several kelvin off, so that the results grew with the capacity), and the air stays at its set points.
TEST_F(ExampleProject, IdealControlsDoNotDependOnTheCapacity) {
	WendoraModelInterface small, large;
	initModel(small, conditionedRoom(*s_room, 5000, 5000));
	initModel(large, conditionedRoom(*s_room, 1e6, 1e6));
	run(small);
	run(large);
	const OutputManager & a = small.m_outputManager, & b = large.m_outputManager;
	for (int k : {OutputManager::Heating, OutputManager::Cooling}) {
		const double Ea = a.m_roomEnergies[k].back(), Eb = b.m_roomEnergies[k].back();
		EXPECT_GT(std::fabs(Ea), 50*3.6e6) << k; // a real demand (kWh)
		EXPECT_LT(std::fabs(Ea - Eb), 5e-3*std::fabs(Ea)) << "kind " << k << ": " << Ea/3.6e6 << " vs " << Eb/3.6e6 << " kWh";
	}
	double peak = 0;
	for (size_t i = 1; i < a.m_timePoints.size(); ++i) {
		peak = std::max(peak, std::max(a.m_roomFlows[OutputManager::Heating][i], -a.m_roomFlows[OutputManager::Cooling][i]));
		for (const OutputManager * om : {&a, &b}) {
			ASSERT_GT(om->m_roomAirTemperature[i], 20 - 0.05) << "hour " << i;
			ASSERT_LT(om->m_roomAirTemperature[i], 24 + 0.05) << "hour " << i;
		}
	}
	EXPECT_LT(peak, 5000); // 5 kW suffice
	EXPECT_LT(large.rhsEvaluations(), 1.2*small.rhsEvaluations());
}


// Every hour the heat stored in the room air equals the sum of the hour's flows into it, with any capacity:
// with a capacity that saturates often, with one that suffices and with a huge one.
TEST_F(ExampleProject, HourlyFlowsMatchTheStoredHeat) {
	for (double power : {300.0, 5000.0, 1e6}) {
		WendoraModelInterface model;
		initModel(model, conditionedRoom(*s_room, power, power));
		run(model);
		const OutputManager & om = model.m_outputManager;
		const double C = model.balanceModel().parameters().m_airHeatCapacity;
		double worst = 0;
		size_t worstHour = 0;
		for (size_t i = 1; i < om.m_timePoints.size(); ++i) {
			double sum, largest;
			airFlows(model, i, sum, largest);
			const double stored = C*(om.m_roomAirTemperature[i] - om.m_roomAirTemperature[i - 1])/3600;
			const double error = std::fabs(stored - sum)/std::max(largest, 1.0);
			if (error > worst) {
				worst = error;
				worstHour = i;
			}
		}
		EXPECT_LT(worst, 1e-3) << "capacity " << power << " W, hour " << worstHour;
		std::cout << "capacity " << power << " W: worst hour " << worstHour << ", " << worst << " of the largest flow" << std::endl;
	}
}


// The model's Jacobian covers every coupling of the equations (but those of the far sides of inside
// constructions with the air node, which it leaves out), agrees with difference quotients of the whole model, and
// the rows of the integrated air flows add up to the air node's row times its heat capacity.
TEST_F(ExampleProject, JacobianMatchesTheEquations) {
	Room room = conditionedRoom(*s_room, 3000, 3000);
	room.m_enableMoistureBalance = true;
	room.m_coolingModel.m_rhSetPointSchedule = Schedule(40);
	WendoraModelInterface model;
	initModel(model, room);
	const unsigned int n = model.n(), K = model.airFlowStateCount();
	ASSERT_GT(K, 0u);
	MERIDO::JacobianInterface * jac = model.jacobianInterface();
	std::vector<unsigned int> rows(jac->elementCount()), cols(jac->elementCount());
	jac->elementPositions(rows.data(), cols.data());
	std::vector<std::vector<bool> > inPattern(n, std::vector<bool>(n, false));
	for (unsigned int k = 0; k < rows.size(); ++k)
		inPattern[rows[k]][cols[k]] = true;
	const RoomBalanceModel & b = model.balanceModel();
	std::vector<bool> farSide(n, false);
	for (unsigned int c = 0; c < b.parameters().m_components.size(); ++c)
		if (b.parameters().m_components[c].m_boundary == RoomBalanceModel::BK_Inside)
			farSide[K + b.cellIndex(c, 0)] = true;
	auto f = [&](double t, const std::vector<double> & y, std::vector<double> & ydot) {
		model.setTime(t);
		model.setY(y.data());
		ASSERT_EQ(model.ydot(ydot.data()), MERIDO::ModelInterface::CalculationSuccess);
	};
	// states around the set points: heating, cooling, dehumidification and the free room in turn
	for (double Ta : {19.0, 22.0, 26.5}) {
		std::vector<double> y(model.y0(), model.y0() + n), f0(n), f1(n), f2(n), values(rows.size());
		for (unsigned int i = K; i < n; ++i)
			y[i] = Ta - 1.5 + 3.0*((i*7919) % 101)/100.0;
		y[K] = Ta;
		y[K + 1] = 0.012;
		const double t = 200*86400.0 + 13*3600 + 600;
		f(t, y, f0);
		ASSERT_EQ(jac->elements(t, y.data(), f0.data(), values.data()), 0);
		std::vector<std::vector<double> > J(n, std::vector<double>(n, 0.0));
		for (unsigned int k = 0; k < rows.size(); ++k)
			J[rows[k]][cols[k]] = values[k];
		for (unsigned int j = K; j < n; ++j) {
			const double e = 1e-5*(1 + std::fabs(y[j]));
			std::vector<double> yp = y, ym = y;
			yp[j] += e;
			ym[j] -= e;
			f(t, yp, f1);
			f(t, ym, f2);
			for (unsigned int i = 0; i < n; ++i) {
				const double dq = (f1[i] - f2[i])/(2*e);
				const double scale = 1e-6*(1 + std::fabs(dq)) + 1e-9*std::fabs(f0[i]);
				if (inPattern[i][j]) {
					ASSERT_NEAR(J[i][j], dq, 1e-3*std::fabs(dq) + scale) << "Ta " << Ta << ": element " << i << ", " << j;
				}
				else if (!(farSide[j] && i <= K) && !(farSide[i] && j == K)) {
					ASSERT_NEAR(dq, 0, scale) << "Ta " << Ta << ": coupling " << i << ", " << j << " missing in the pattern";
				}
			}
		}
		// the integrated flows: the sum of their rows is C_a times the air node's row
		// (equipment, occupancy and solar enter with their convective fractions, but do not depend on the states),
		// to the rounding of the difference quotients
		const RoomBalanceModel::Parameters & p = b.parameters();
		double rowMax = 0;
		for (unsigned int j = K; j < n; ++j)
			rowMax = std::max(rowMax, std::fabs(p.m_airHeatCapacity*J[K][j]));
		for (unsigned int j = K; j < n; ++j) {
			double sum = 0;
			for (unsigned int k = 0; k < K; ++k)
				sum += J[k][j];
			EXPECT_NEAR(sum, p.m_airHeatCapacity*J[K][j], 1e-8*rowMax) << j;
		}
	}
}


// The dense and the band linear solver solve the same equations: their hourly operative temperatures agree
// within the tolerances all year. An outdated Jacobian (the heating controller's gain kept after the heating
// had saturated) let Newton pass its test with the room air off by over 1 K for hours in the nights.
namespace {

// The largest difference of two hourly series and its hour.
struct Deviation {
	double	m_max = 0;
	size_t	m_hour = 0;
};

Deviation largestDifference(const std::vector<double> & a, const std::vector<double> & b) {
	Deviation d;
	for (size_t i = 0; i < a.size() && i < b.size(); ++i)
		if (std::fabs(a[i] - b[i]) > d.m_max) {
			d.m_max = std::fabs(a[i] - b[i]);
			d.m_hour = i;
		}
	return d;
}

// The largest difference of the changes from one hour to the next: a zig-zag of one series about the other.
Deviation largestStepDifference(const std::vector<double> & a, const std::vector<double> & b) {
	Deviation d;
	for (size_t i = 1; i < a.size() && i < b.size(); ++i) {
		const double e = std::fabs((a[i] - a[i - 1]) - (b[i] - b[i - 1]));
		if (e > d.m_max) {
			d.m_max = e;
			d.m_hour = i;
		}
	}
	return d;
}

} // namespace


TEST_F(ExampleProject, DefaultRunsFollowATightReferenceEveryHour) {
	// the reference: a thousandth of the default tolerances
	WendoraModelInterface reference, band, dense;
	reference.m_toleranceFactor = 1e-3;
	band.m_lesSolver = "Band";
	dense.m_lesSolver = "Dense";
	for (WendoraModelInterface * m : {&reference, &band, &dense}) {
		initModel(*m, *s_room);
		run(*m);
		ASSERT_EQ(m->m_outputManager.m_roomAirTemperature.size(), 8761u);
	}
	const OutputManager & r = reference.m_outputManager;
	const OutputManager & b = band.m_outputManager;
	const OutputManager & d = dense.m_outputManager;
	for (const auto series : {&OutputManager::m_roomAirTemperature, &OutputManager::m_operativeTemperature}) {
		const char * name = series == &OutputManager::m_roomAirTemperature ? "air" : "operative";
		// the default run (band solver) within 0.05 K of the reference in every hour of the year
		Deviation e = largestDifference(b.*series, r.*series);
		EXPECT_LT(e.m_max, 0.05) << name << ", hour " << e.m_hour << ": " << (b.*series)[e.m_hour] << " C, reference "
								 << (r.*series)[e.m_hour] << " C";
		e = largestDifference(d.*series, r.*series);
		EXPECT_LT(e.m_max, 0.05) << name << " (dense), hour " << e.m_hour;
		// band and dense solver within 0.02 K
		e = largestDifference(b.*series, d.*series);
		EXPECT_LT(e.m_max, 0.02) << name << ", hour " << e.m_hour << ": band " << (b.*series)[e.m_hour]
								 << " C, dense " << (d.*series)[e.m_hour] << " C";
		// no zig-zag: from hour to hour the default runs change as the reference does
		e = largestStepDifference(b.*series, r.*series);
		EXPECT_LT(e.m_max, 0.02) << name << ", hours " << e.m_hour - 1 << ".." << e.m_hour;
		e = largestStepDifference(d.*series, r.*series);
		EXPECT_LT(e.m_max, 0.02) << name << " (dense), hours " << e.m_hour - 1 << ".." << e.m_hour;
	}
	// the first evening: heating off at 20:00, the air cools steadily through the set-point change
	for (size_t h = 20; h < 25; ++h) {
		EXPECT_LT(r.m_roomAirTemperature[h + 1], r.m_roomAirTemperature[h]) << "reference, hour " << h;
		EXPECT_LT(b.m_roomAirTemperature[h + 1], b.m_roomAirTemperature[h]) << "band, hour " << h;
		EXPECT_LT(d.m_roomAirTemperature[h + 1], d.m_roomAirTemperature[h]) << "dense, hour " << h;
	}
}


TEST_F(ExampleProject, TwoYearRunRecordsOnlyTheSecondYear) {
	Room room = *s_room;
	room.m_din4108_2Assessment.m_calculationMode = DIN4108_2Assessment::CM_DIN4108_2Assessment;
	room.m_din4108_2Assessment.m_active = true;
	WendoraModelInterface oneYear;
	initModel(oneYear, room);
	run(oneYear);
	room.m_twoYearRun = true;
	WendoraModelInterface twoYears;
	initModel(twoYears, room);
	run(twoYears);
	const OutputManager & a = oneYear.m_outputManager;
	const OutputManager & b = twoYears.m_outputManager;
	ASSERT_EQ(b.m_timePoints.size(), 8761u);
	expectEverySeriesComplete(b);
	EXPECT_DOUBLE_EQ(b.m_timePoints.front(), 0);
	EXPECT_NEAR(b.m_timePoints.back(), 365, 1e-9);
	EXPECT_DOUBLE_EQ(b.m_roomEnergies[OutputManager::Heating].front(), 0);
	// the pre-conditioned year differs only by its start state: same order of magnitude, never the double
	EXPECT_GT(a.m_overtemperatureDegreeHours, 0);
	EXPECT_NEAR(b.m_overtemperatureDegreeHours, a.m_overtemperatureDegreeHours, 0.15*a.m_overtemperatureDegreeHours + 20);
	EXPECT_EQ(b.m_occupiedHours, a.m_occupiedHours);
}


namespace {
// Progress receiver that closes the "window" at the first notification.
struct AbortingHandler : public ZUL::NotificationHandler {
	WendoraModelInterface * m_model = nullptr;
	int m_calls = 0;
	double m_lastT = -1;
	void notify(double t) override { ++m_calls; m_lastT = t; m_model->m_abort = true; }
	void notify() override { notify(0); }
};
}

TEST_F(ExampleProject, AbortFlagEndsTheRunWithAnException) {
	WendoraModelInterface model;
	initModel(model, *s_room);
	AbortingHandler handler;
	handler.m_model = &model;
	model.m_notificationHandler = &handler;
	QTemporaryDir logDir;
	MERIDO::SolverControlFramework framework;
	framework.logDirectory = ZUL::Path(logDir.path().toStdString());
	framework.setModel(&model);
	framework.setOutputScheduler(&model);
	EXPECT_THROW(framework.restart(0), ZUL::Exception);
	EXPECT_EQ(handler.m_calls, 1);
	EXPECT_LT(model.m_outputManager.m_timePoints.size(), 3u);
}


TEST_F(ExampleProject, DINModeReplacesTheUserInputs) {
	Room room = *s_room;
	DIN4108_2Assessment & din = room.m_din4108_2Assessment;
	din.m_calculationMode = DIN4108_2Assessment::CM_DIN4108_2Assessment;
	din.m_active = true;
	din.m_residential = false;
	din.m_maxHeatingLoad = 2500;
	din.m_passiveCooling = false;
	din.m_enhancedNightVentilation = true;
	din.setNightVentilationType(DIN4108_2Assessment::VT_WindowOnly);
	din.setEnhancedNightVentilationValue(4.0/3600); // above the window ventilation limit of 2 1/h
	WendoraModelInterface model;
	initModel(model, room);
	const RoomBalanceModel::Parameters & p = model.balanceModel().parameters();
	EXPECT_DOUBLE_EQ(p.m_heatingMaxPower, 2500);
	EXPECT_DOUBLE_EQ(p.m_coolingMaxPower, 0);
	EXPECT_EQ(p.m_mechanicalKind, (int)RoomBalanceModel::MK_None);
	const unsigned int MONDAY_10 = 10, MONDAY_22 = 22, SATURDAY_10 = 5*24 + 10;
	const RoomBalanceModel::HourlyInputs & in = p.m_inputs;
	// non-residential: 21 C, 144 Wh/(m2 d) in the usage hours (Monday to Friday 07-18), none outside
	EXPECT_DOUBLE_EQ(in.m_heatingSetPoint[MONDAY_22], 21);
	EXPECT_NEAR(in.m_equipment[MONDAY_10], 144.0/11*room.m_floorArea, 1e-9);
	EXPECT_DOUBLE_EQ(in.m_equipment[MONDAY_22], 0);
	EXPECT_DOUBLE_EQ(in.m_equipment[SATURDAY_10], 0);
	EXPECT_DOUBLE_EQ(in.m_occupancyHeat[MONDAY_10], 0);
	// basic air change 4 m3/(h m2) during usage, 0.24 1/h outside; night ventilation capped at 2 1/h
	EXPECT_NEAR(in.m_baseAirChange[MONDAY_10]*3600, 4/room.m_roomHeight, 1e-9);
	EXPECT_NEAR(in.m_baseAirChange[MONDAY_22]*3600, 0.24, 1e-9);
	EXPECT_NEAR(in.m_increasedAirChange[MONDAY_22]*3600, 2, 1e-9);
	EXPECT_DOUBLE_EQ(in.m_increasedMinTemperature[MONDAY_22], 21);
	EXPECT_DOUBLE_EQ(in.m_increasedAirChange[MONDAY_10], 0); // no enhanced day ventilation
	// reference temperature of region B and the non-residential limit go to the evaluation
	EXPECT_DOUBLE_EQ(model.m_outputManager.m_referenceTemperature, 26);
	EXPECT_DOUBLE_EQ(model.m_outputManager.m_permittedDegreeHours, 500);
	EXPECT_FALSE(model.m_outputManager.m_usageHours[MONDAY_22]);
	EXPECT_TRUE(model.m_outputManager.m_usageHours[MONDAY_10]);
	// the project keeps the user's inputs
	EXPECT_EQ(model.m_room.m_heatingModel.m_setPointSchedule, s_room->m_heatingModel.m_setPointSchedule);
}


TEST_F(ExampleProject, VariantsWithMechanicalVentilationCoolingAndFixedTemperature) {
	struct Variant {
		const char * m_name;
		std::function<void(Room &)> m_change;
	};
	const Variant variants[] = {
		{"heat recovery ventilation and cooling with dehumidification", [](Room & r) {
			r.m_enableMoistureBalance = true;
			r.m_mechanicalVentilationModel.m_type = MechanicalVentilationModel::MVT_HeatRecovery;
			r.m_mechanicalVentilationModel.m_airFlowSchedule = Schedule(60); // m3/h
			r.m_mechanicalVentilationModel.m_heatRecoveryEfficiency = 0.8;
			r.m_mechanicalVentilationModel.m_heatRecoverySetPoint = 22;
			r.m_coolingModel.m_type = CoolingModel::CT_SimpleAC;
			r.m_coolingModel.m_maxPower = 1500;
			r.m_coolingModel.m_setPointSchedule = Schedule(25);
			r.m_coolingModel.m_rhSetPointSchedule = Schedule(60);
			r.m_moistureLoadModel.m_moistureLoadSchedule = Schedule(100); // g/h
		}},
		{"supply air cooling and a neighbour at 15 C", [](Room & r) {
			r.m_mechanicalVentilationModel.m_type = MechanicalVentilationModel::MVT_FlowRateControlled;
			r.m_mechanicalVentilationModel.m_supplyTemperature = 16;
			r.m_mechanicalVentilationModel.m_maxSupplyFlowRate = 200;
			r.m_mechanicalVentilationModel.m_setPointSchedule = Schedule(24);
			r.m_constructions[3].m_kind = RoomConstruction::RCT_FixedTemperature;
			r.m_constructions[3].m_oppositeTemperature = 288.15;
			r.m_naturalVentilationModel.m_type = NaturalVentilationModel::NVT_UserControlled;
		}}
	};
	for (const Variant & v : variants) {
		SCOPED_TRACE(v.m_name);
		Room room = *s_room;
		v.m_change(room);
		WendoraModelInterface model;
		initModel(model, room);
		run(model);
		const OutputManager & om = model.m_outputManager;
		ASSERT_EQ(om.m_timePoints.size(), 8761u);
		expectEverySeriesComplete(om);
		expectBalanceClosed(model);
		EXPECT_NE(om.m_roomEnergies[OutputManager::MechanicalVentilation].back(), 0);
		double cooling = om.m_roomEnergies[OutputManager::Cooling].back() + om.m_roomEnergies[OutputManager::SupplyAirCooling].back();
		EXPECT_LT(cooling, 0); // heat removed in summer
		EXPECT_LT(om.m_maxOperativeTemperature, 30);
		if (room.m_enableMoistureBalance) {
			EXPECT_LT(om.m_roomEnergies[OutputManager::CoolingDehumidification].back(), 0);
			// the dehumidification holds the 60 % set point within its 2 % band; an integrator order that lets
			// the moisture control ring overshoots far beyond it
			EXPECT_LT(*std::max_element(om.m_roomAirRelativeHumidity.begin(), om.m_roomAirRelativeHumidity.end()), 65);
		}
	}
}


TEST_F(ExampleProject, DamagedModelImageIsRefused) {
	WendoraModelInterface model;
	initModel(model, *s_room);
	std::vector<double> image((model.serializationSize() + 7)/8 + 1, 0.0);
	void * p = image.data();
	model.serialize(p);
	WendoraModelInterface restored;
	initModel(restored, *s_room);
	p = image.data();
	EXPECT_NO_THROW(restored.deserialize(p));
	// the leading output count of a damaged image: wrong, NaN or beyond any integer
	for (double count : {image[0] + 1, std::nan(""), 1e300, -1.0}) {
		std::vector<double> damaged = image;
		damaged[0] = count;
		p = damaged.data();
		EXPECT_THROW(restored.deserialize(p), ZUL::Exception) << count;
	}
}
