/*
 * Checks how RZ::Climate lists, loads and refuses climate files, and how a solver run ends when a
 * bad temperature gets past those checks. Each climate object first scans the standard and user
 * directories with parseClimateDataDir(); entries are then addressed by their relative path. For
 * damaged series or locations, the Potsdam file is read with MTR::ClimateDataLoader, a copy is
 * altered and written to a temporary user directory, and RZ::Climate loads the result. The tests
 * share only the constant STANDARD_DIR, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ZUL_Exception.h"

#include "MERIDO_SolverControlFramework.h"

#include "MTR_ClimateDataLoader.h"

#include "RZ_Climate.h"
#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"

namespace {

const QString STANDARD_DIR = QStringLiteral(WENDORA_SOURCE_DIR "/data/DB_climate");

} // namespace


TEST(ClimateTest, StandardDatabaseHoldsTheThreeDINRegions) {
	RZ::Climate climate;
	climate.parseClimateDataDir(STANDARD_DIR, QStringLiteral("/nonexistent-user-climate"));
	const QStringList paths = climate.climateDataFilePaths();
	// Has to be fatal: the loop indexes paths[0] to paths[2] and would run past the end of a
	// shorter list.
	ASSERT_EQ(paths.size(), 3);
	const char* const regions[] = { "A", "B", "C" };
	QStringList descriptions;
	for (int i = 0; i < 3; ++i) {
		const QString& p = paths[i];
		EXPECT_TRUE(p.contains(QLatin1String("DIN4108_2"))) << p.toStdString();
		EXPECT_TRUE(p.contains(QStringLiteral("Region_%1").arg(QLatin1String(regions[i])))) << p.toStdString();
		const RZ::ClimateLocationData* loc = climate.locationData(p);
		ASSERT_TRUE(loc != nullptr);
		EXPECT_EQ(loc->m_city, std::string("Region ") + regions[i]);
		EXPECT_NE(loc->m_comment.find("Deutscher Wetterdienst"), std::string::npos);
		descriptions << climate.description(p, QStringLiteral("en"));
	}
	EXPECT_EQ(descriptions[1], QStringLiteral("Region B, Germany"));
	EXPECT_EQ(climate.description(paths[1], QStringLiteral("de")), QStringLiteral("Region B, Deutschland"));
	// the room data page sorts by description and expects regions A, B, C in that order
	QStringList sorted = descriptions;
	// The loop filled the list in path order, so a list unchanged by sorting proves that path
	// order and description order agree.
	sorted.sort();
	EXPECT_EQ(sorted, descriptions);
}


TEST(ClimateTest, LoadPotsdamWithAndWithoutPlaceholder) {
	RZ::Climate climate;
	climate.parseClimateDataDir(STANDARD_DIR, QString());
	const QString entry = QStringLiteral("DIN4108_2/Region_B_Potsdam.mvb");
	ASSERT_TRUE(climate.loadClimateData(entry)) << climate.lastError().toStdString();
	EXPECT_EQ(climate.currentClimateDataPath(), entry);
	EXPECT_EQ(climate.m_location.m_city, "Region B");
	EXPECT_NEAR(climate.m_location.m_latitudeDeg, 52.39, 0.05);
	EXPECT_NEAR(climate.m_location.m_longitudeDeg, 13.07, 0.05);
	// The factor is pi/180 rounded to 11 decimals. At 52.39 deg this rounding alone amounts to
	// about 3e-12, more than the tolerance of 1e-12, so the check passes only if the conversion
	// uses the same rounded factor.
	EXPECT_NEAR(climate.m_latitudeRad, climate.m_location.m_latitudeDeg * 0.01745329252, 1e-12);
	// 365 days x 24 h = 8760 hourly values. The size checks are fatal because the min/max searches
	// below dereference their result, which is undefined for an empty vector.
	ASSERT_EQ(climate.m_airTemperature.size(), 8760u);
	ASSERT_EQ(climate.m_relativeHumidity.size(), 8760u);
	ASSERT_EQ(climate.m_directNormalRadiation.size(), 8760u);
	ASSERT_EQ(climate.m_diffuseHorizontalRadiation.size(), 8760u);
	const auto tminmax = std::minmax_element(climate.m_airTemperature.begin(), climate.m_airTemperature.end());
	EXPECT_GT(*tminmax.first, -25);
	EXPECT_LT(*tminmax.second, 40);
	EXPECT_GT(*tminmax.second, 25);		// a summer worth assessing
	EXPECT_GT(*std::max_element(climate.m_directNormalRadiation.begin(), climate.m_directNormalRadiation.end()), 500);

	RZ::Climate other;
	other.parseClimateDataDir(STANDARD_DIR, QString());
	ASSERT_TRUE(other.loadClimateData(QStringLiteral("${Climate Database}/") + entry));
	EXPECT_EQ(other.m_airTemperature, climate.m_airTemperature);
}


// A refused load must return false and leave both the series and the current path of the earlier
// successful load in place.
TEST(ClimateTest, UnknownAndBrokenFilesAreRefusedWithoutLosingLoadedData) {
	QTemporaryDir userDir;
	ASSERT_TRUE(userDir.isValid());
	// a file that is no climate container: listed never, loaded never
	QFile broken(userDir.filePath(QStringLiteral("broken.mvb")));
	ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
	broken.write("not a climate container");
	broken.close();

	RZ::Climate climate;
	climate.parseClimateDataDir(STANDARD_DIR, userDir.path());
	EXPECT_EQ(climate.climateDataFilePaths().size(), 3);
	ASSERT_TRUE(climate.loadClimateData(QStringLiteral("DIN4108_2/Region_A_Rostock.mvb")));
	// Taken as a copy; a reference would follow later changes to the member and make the final
	// comparison meaningless.
	const std::vector<double> temperatures = climate.m_airTemperature;

	EXPECT_FALSE(climate.loadClimateData(QStringLiteral("DIN4108_2/Region_X.mvb")));
	EXPECT_FALSE(climate.lastError().isEmpty());
	EXPECT_FALSE(climate.loadClimateData(broken.fileName()));
	// An entry that is not listed yields nullptr, so callers have to test the result before using
	// it.
	EXPECT_EQ(climate.locationData(QStringLiteral("broken.mvb")), nullptr);
	// the loaded climate stays as it was
	EXPECT_EQ(climate.m_airTemperature, temperatures);
	EXPECT_EQ(climate.currentClimateDataPath(), QStringLiteral("DIN4108_2/Region_A_Rostock.mvb"));
}


TEST(ClimateTest, UserDatabaseEntriesFollowTheStandardOnes) {
	QTemporaryDir userDir;
	ASSERT_TRUE(userDir.isValid());
	// QFile::copy() does not create missing directories, so the target folder has to exist first.
	ASSERT_TRUE(QDir(userDir.path()).mkpath(QStringLiteral("Mine")));
	ASSERT_TRUE(QFile::copy(STANDARD_DIR + QStringLiteral("/DIN4108_2/Region_C_Mannheim.mvb"),
							userDir.filePath(QStringLiteral("Mine/Mannheim.mvb"))));
	RZ::Climate climate;
	climate.parseClimateDataDir(STANDARD_DIR, userDir.path());
	const QStringList paths = climate.climateDataFilePaths();
	ASSERT_EQ(paths.size(), 4);
	EXPECT_EQ(paths.last(), QStringLiteral("Mine/Mannheim.mvb"));
	EXPECT_TRUE(climate.loadClimateData(QStringLiteral("${User Climate Database}/Mine/Mannheim.mvb")));
	EXPECT_EQ(climate.absoluteFilePath(QStringLiteral("Mine/Mannheim.mvb")),
			  QDir::cleanPath(userDir.filePath(QStringLiteral("Mine/Mannheim.mvb"))));
}


// One bad hour decides about a whole series: in a required one (air temperature, diffuse
// radiation) it makes the load fail, in an optional one (long-wave counter radiation, wind speed)
// the load succeeds and the series ends up empty.
TEST(ClimateTest, IncompleteSeriesAreRefusedOrLeftOut) {
	QTemporaryDir userDir;
	ASSERT_TRUE(userDir.isValid());
	MTR::ClimateDataLoader loader;
	loader.readClimateData(ZUL::Path((STANDARD_DIR + QStringLiteral("/DIN4108_2/Region_B_Potsdam.mvb")).toStdString()));
	MTR::ClimateDataLoader gap = loader;
	gap.m_data[MTR::ClimateDataLoader::Temperature][100] = -9999;
	gap.updateDataStatus();
	gap.writeClimateDataZUL(ZUL::Path(userDir.filePath(QStringLiteral("gap.mvb")).toStdString()));
	MTR::ClimateDataLoader noLongWave = loader;
	noLongWave.m_data[MTR::ClimateDataLoader::LongWaveCounterRadiation][5] = -9999;
	noLongWave.updateDataStatus();
	noLongWave.writeClimateDataZUL(ZUL::Path(userDir.filePath(QStringLiteral("nolw.mvb")).toStdString()));
	// undefined values pass the loader's plausibility check, but are no values either
	MTR::ClimateDataLoader undefined = loader;
	undefined.m_data[MTR::ClimateDataLoader::DiffuseRadiationHorizontal][4000] = std::nan("");
	// This copy has two damaged series, yet the load has to fail with a message about the diffuse
	// radiation, the required one. The next copy covers the wind alone.
	undefined.m_data[MTR::ClimateDataLoader::WindVelocity][7] = std::numeric_limits<double>::infinity();
	undefined.updateDataStatus();
	undefined.writeClimateDataZUL(ZUL::Path(userDir.filePath(QStringLiteral("nan.mvb")).toStdString()));
	MTR::ClimateDataLoader undefinedWind = loader;
	undefinedWind.m_data[MTR::ClimateDataLoader::WindVelocity][7] = std::nan("");
	undefinedWind.updateDataStatus();
	undefinedWind.writeClimateDataZUL(ZUL::Path(userDir.filePath(QStringLiteral("nanwind.mvb")).toStdString()));

	RZ::Climate climate;
	climate.parseClimateDataDir(STANDARD_DIR, userDir.path());
	EXPECT_FALSE(climate.loadClimateData(QStringLiteral("gap.mvb")));
	EXPECT_TRUE(climate.lastError().contains(QLatin1String("air temperature"))) << climate.lastError().toStdString();
	ASSERT_TRUE(climate.loadClimateData(QStringLiteral("nolw.mvb")));
	EXPECT_TRUE(climate.m_longWaveCounterRadiation.empty());
	EXPECT_FALSE(climate.loadClimateData(QStringLiteral("nan.mvb")));
	EXPECT_TRUE(climate.lastError().contains(QLatin1String("diffuse radiation"))) << climate.lastError().toStdString();
	ASSERT_TRUE(climate.loadClimateData(QStringLiteral("nanwind.mvb")));
	EXPECT_TRUE(climate.m_windSpeed.empty());
	EXPECT_EQ(climate.m_airTemperature.size(), 8760u);
	// The same object is reused for all loads, so this also shows that a series emptied by
	// nolw.mvb is back at full length afterwards.
	ASSERT_TRUE(climate.loadClimateData(QStringLiteral("DIN4108_2/Region_B_Potsdam.mvb")));
	EXPECT_EQ(climate.m_longWaveCounterRadiation.size(), 8760u);
}


TEST(ClimateTest, ValuesOutsidePhysicalBoundsAreRefusedOrLeftOut) {
	typedef MTR::ClimateDataLoader CDL;
	QTemporaryDir userDir;
	ASSERT_TRUE(userDir.isValid());
	MTR::ClimateDataLoader loader;
	loader.readClimateData(ZUL::Path((STANDARD_DIR + QStringLiteral("/DIN4108_2/Region_B_Potsdam.mvb")).toStdString()));
	// Refused: loadClimateData() returns false and lastError() describes the value. LeftOut: the
	// load succeeds with that series empty. Clamped: the load succeeds and the value is pulled
	// back to the bound.
	enum Outcome { Refused, LeftOut, Clamped };
	// m_message is nullptr unless the outcome is Refused, the one branch that reads it, so a new
	// Refused case needs a text.
	struct Case {
		const char *	m_what;
		int				m_series;
		double			m_value;
		Outcome			m_outcome;
		const char *	m_message;
	};
	// The time in the first message follows from HOUR below: 1234 = 51 x 24 + 10, so 51 full days
	// have passed (31 in January, 20 in February), giving 21 February, 10:00. The hour of the year
	// counts from 1, hence 1235. For the humidity, 103 % is still clamped to 100 %, while 150 %
	// and -5 % are refused.
	const Case cases[] = {
		{ "air temperature 1e20", CDL::Temperature, 1e20, Refused,
		  "the air temperature of 1e+20 C at 21.02.00 10:00:00 (hour 1235 of the year) lies outside -90 to 60 C." },
		{ "air temperature -300", CDL::Temperature, -300, Refused, "the air temperature of -300 C" },
		{ "relative humidity 150", CDL::RelativeHumidity, 150, Refused, "the relative humidity of 150 %" },
		{ "relative humidity -5", CDL::RelativeHumidity, -5, Refused, "lies outside 0 to 100 %" },
		{ "relative humidity 103", CDL::RelativeHumidity, 103, Clamped, nullptr },
		{ "direct radiation 1e308", CDL::DirectRadiationNormal, 1e308, Refused, "the direct normal radiation of 1e+308 W/m2" },
		{ "diffuse radiation -1e308", CDL::DiffuseRadiationHorizontal, -1e308, Refused,
		  "the diffuse horizontal radiation of -1e+308 W/m2" },
		{ "counter radiation 5000", CDL::LongWaveCounterRadiation, 5000, LeftOut, nullptr },
		{ "air pressure 1e20", CDL::AirPressure, 1e20, LeftOut, nullptr },
	};
	const unsigned int HOUR = 1234;
	// the undamaged file has both optional series
	RZ::Climate good;
	// Without this baseline, an empty series in the LeftOut cases could simply mean that the
	// source file has none.
	good.parseClimateDataDir(STANDARD_DIR, QString());
	ASSERT_TRUE(good.loadClimateData(QStringLiteral("DIN4108_2/Region_B_Potsdam.mvb")));
	ASSERT_EQ(good.m_airPressure.size(), 8760u);
	ASSERT_EQ(good.m_longWaveCounterRadiation.size(), 8760u);
	for (const Case & c : cases) {
		// Starting from the intact loader each time keeps the damage of one case out of the next.
		MTR::ClimateDataLoader damaged = loader;
		damaged.m_data[c.m_series][HOUR] = c.m_value;
		damaged.updateDataStatus();
		const QString file = userDir.filePath(QStringLiteral("damaged.mvb"));
		damaged.writeClimateDataZUL(ZUL::Path(file.toStdString()));
		RZ::Climate climate;
		climate.parseClimateDataDir(STANDARD_DIR, userDir.path());
		const bool loaded = climate.loadClimateData(QStringLiteral("damaged.mvb"));
		if (c.m_outcome == Refused) {
			EXPECT_FALSE(loaded) << c.m_what;
			EXPECT_TRUE(climate.lastError().contains(QLatin1String(c.m_message))) << climate.lastError().toStdString();
			EXPECT_TRUE(climate.m_airTemperature.empty()) << c.m_what;
			continue;
		}
		ASSERT_TRUE(loaded) << c.m_what << ": " << climate.lastError().toStdString();
		if (c.m_outcome == Clamped)
			EXPECT_EQ(climate.m_relativeHumidity[HOUR], 100);
		else
			EXPECT_TRUE((c.m_series == CDL::AirPressure ? climate.m_airPressure : climate.m_longWaveCounterRadiation).empty());
	}

	// a location off the globe
	const struct { double m_latitude, m_longitude; int m_timeZone; const char * m_message; } locations[] = {
		{ 999, 13, 1, "the latitude 999 deg of the location lies outside -90 to 90 deg." },
		{ 52, 181, 1, "the longitude 181 deg of the location lies outside -180 to 180 deg." },
		{ 52, 13, 99, "the time zone 99 h of the location lies outside -12 to 14 h." },
	};
	// Each entry has one field out of range and two valid ones, for example 52 and 13 next to time
	// zone 99, so the message can be tied to that field.
	for (const auto & l : locations) {
		MTR::ClimateDataLoader damaged = loader;
		damaged.m_latitude = l.m_latitude;
		damaged.m_longitude = l.m_longitude;
		damaged.m_timeZone = l.m_timeZone;
		damaged.writeClimateDataZUL(ZUL::Path(userDir.filePath(QStringLiteral("located.mvb")).toStdString()));
		RZ::Climate climate;
		climate.parseClimateDataDir(STANDARD_DIR, userDir.path());
		EXPECT_FALSE(climate.loadClimateData(QStringLiteral("located.mvb")));
		EXPECT_TRUE(climate.lastError().contains(QLatin1String(l.m_message))) << climate.lastError().toStdString();
	}
}


// The expected time matches the 28:30 named below: 28.5 h x 3600 s/h = 102600 s.
TEST(ClimateTest, ValueThatStallsTheIntegrationEndsTheRunWithItsTime) {
	// a value past the bounds, handed to the model around the check: the run stops with an error, not forever
	// (at 28:30, where the smooth interpolation between the hourly values first reaches the value of hour 30)
	RZ::Database db;
	db.setDirectories(QStringLiteral(WENDORA_SOURCE_DIR "/data"), QStringLiteral("/nonexistent-user-database"));
	db.init();
	RZ::WendoraModelInterface model;
	model.m_room.setTestData();
	model.m_climate.parseClimateDataDir(STANDARD_DIR, QString());
	ASSERT_TRUE(model.m_climate.loadClimateData(model.m_room.m_climateDataFilePath));
	// Has to follow loadClimateData(), which would refuse this value (upper bound 60 C), and to
	// precede init(), which prepares the run.
	model.m_climate.m_airTemperature[30] = 1e20;
	model.init(db);
	MERIDO::SolverControlFramework framework;
	// The framework gets the same object twice, as model and as output scheduler. It is declared
	// before the framework and therefore destroyed after it.
	framework.setModel(&model);
	framework.setOutputScheduler(&model);
	try {
		framework.restart(0);
		FAIL() << "the run ended normally";
	}
	catch (ZUL::Exception & ex) {
		EXPECT_NE(ex.messageStack().find("The integration makes no progress at t = 102600 s"),
				  std::string::npos) << ex.messageStack();
	}
}
