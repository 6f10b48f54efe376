#include <gtest/gtest.h>

#include "MTR_ClimateDataLoader.h"
#include "MTR_TestHelpers.h"

using MTR::ClimateDataLoader;
using namespace MTRTest;

namespace {

const unsigned int DAT_HEADER_LINES = 34;

std::vector<std::string> potsdamYear() {
	return expandedYear("TRY2015_Potsdam_Jahr_excerpt.dat", DAT_HEADER_LINES);
}

} // namespace


TEST(DATReader, gridOriginMapsToProjectionOrigin) {
	double lon, lat;
	MTR::inverse_lambert_conformal_conic(4000000, 2800000, lon, lat);
	EXPECT_NEAR(lon, 10, 1e-4);
	EXPECT_NEAR(lat, 52, 1e-4);
}

TEST(DATReader, potsdamMeanYear) {
	std::string fname = writeLines(scratchFile("potsdam.dat"), potsdamYear());
	ClimateDataLoader loader;
	loader.readClimateData(ZUL::Path(fname));

	// the DWD file name encodes the grid point: latitude 52.3938, longitude 13.0651
	EXPECT_NEAR(loader.m_latitude, 52.3938, 1e-3);
	EXPECT_NEAR(loader.m_longitude, 13.0651, 1e-3);
	EXPECT_EQ(loader.m_elevation, 34);
	EXPECT_EQ(loader.m_timeZone, 1);
	EXPECT_EQ(loader.m_city, "BBSR");
	EXPECT_EQ(loader.m_country, "Germany");
	EXPECT_EQ(loader.m_source, "DWD/BBSR TRY 2017");
	EXPECT_EQ(loader.m_comment, "Import from BBSR-Data");
	EXPECT_EQ(loader.m_startYear, 2007);
	EXPECT_TRUE(loader.m_timePoints.empty());
	ASSERT_EQ(loader.m_cloudCover.size(), 8760u);
	EXPECT_EQ(loader.m_cloudCover[0], -9999);
	for (unsigned int i = 0; i < ClimateDataLoader::NUM_CLIMATE_COMPONENTS; ++i)
		ASSERT_EQ(loader.m_data[i].size(), 8760u) << i;

	// 1 January, 01:00:  RW HW 1 1 1  -1.4 984 197 4.3 5 3.5 91 0 0 289 -316 3
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::Temperature][0], -1.4);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::AirPressure][0], 98400);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::WindDirection][0], 197);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::WindVelocity][0], 4.3);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::RelativeHumidity][0], 91);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::DirectRadiationNormal][0], 0);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::LongWaveCounterRadiation][0], 289);

	// 21 June, 13:00 (hour 12:00-13:00): 26.1 C, 1017 hPa, 30 deg, 0.8 m/s, 46 %, B 736, D 175, A 362
	const unsigned int h = JUNE21 + 12;
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::Temperature][h], 26.1);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::AirPressure][h], 101700);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::RelativeHumidity][h], 46);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::DiffuseRadiationHorizontal][h], 175);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::LongWaveCounterRadiation][h], 362);
	// direct horizontal 736 W/m2 at 12:30 CET: the sun stands about 60.6 deg high
	// (solar time 12:21), so the normal value is 736 / sin(60.6 deg) = 845 W/m2, below the
	// clear-sky limit of about 1040 W/m2
	EXPECT_NEAR(loader.m_data[ClimateDataLoader::DirectRadiationNormal][h], 845, 5);

	// rain is always missing
	EXPECT_EQ(loader.m_data[ClimateDataLoader::Rain][100], -9999);
	EXPECT_EQ(loader.m_dataStatus[ClimateDataLoader::Rain], 3);
	EXPECT_EQ(loader.m_dataStatus[ClimateDataLoader::Temperature], 0);
	EXPECT_EQ(loader.m_dataStatus[ClimateDataLoader::DirectRadiationNormal], 0);
}

TEST(DATReader, headerOnlyLeavesSeries) {
	std::vector<std::string> lines = potsdamYear();
	lines.resize(DAT_HEADER_LINES);
	std::string fname = writeLines(scratchFile("header.DAT"), lines);
	ClimateDataLoader loader;
	loader.m_data[0] = { 1, 2, 3 };
	loader.readClimateData(ZUL::Path(fname), true);
	EXPECT_EQ(loader.m_city, "BBSR");
	EXPECT_NEAR(loader.m_latitude, 52.3938, 1e-3);
	EXPECT_EQ(loader.m_data[0], (std::vector<double>{ 1, 2, 3 }));
	EXPECT_TRUE(loader.m_cloudCover.empty());

	// the "***" line must still be there
	lines.resize(DAT_HEADER_LINES - 1);
	writeLines(fname, lines);
	EXPECT_MESSAGES(loader.readClimateData(ZUL::Path(fname), true),
					"Error reading last header line with ***.",
					"Error reading file '" + fname + "'.",
					"Error reading climate data file.");
}

TEST(DATReader, olderTwentyColumnLayoutIsRefused) {
	std::string fname = dataFile("TRY2010_01_Jahr_excerpt.dat");
	ClimateDataLoader loader;
	// the TRY 2011 header has no grid coordinates: line 2 names the station
	EXPECT_MESSAGES(loader.readClimateData(ZUL::Path(fname)),
					"Invalid header line 'Station: Bremerhaven                     WMO-Nummer: 10129', "
					"expected format <keyword> : <value> <unit>.\n",
					"Error reading file '" + fname + "'.",
					"Error reading climate data file.");

	try {
		loader.readClimateData(ZUL::Path(fname));
	}
	catch (ZUL::Exception & ex) {
		EXPECT_EQ(functionIDs(ex), (std::vector<std::string>{ "[MTR::ClimateDataLoader::valueFromParaString]",
															  "[ClimateDataLoader::readClimateDataBBSRDat]",
															  "[ClimateDataLoader::readClimateData]" }));
	}

	// even with a usable header its 20 data columns are refused
	std::vector<std::string> lines = readLines(fname);
	lines[1] = "Rechtswert        : 4201500 Meter";
	lines[2] = "Hochwert          : 2846500 Meter";
	lines[3] = "Hoehenlage        : 7 Meter ueber NN";
	std::string fixed = writeLines(scratchFile("try2011.dat"), lines);
	EXPECT_MESSAGES(loader.readClimateData(ZUL::Path(fixed)),
					"Invalid data line: " + lines[38] + ", invalid number of columns (expected 17).",
					"Error reading file '" + fixed + "'.",
					"Error reading climate data file.");
}

TEST(DATReader, dataLineCount) {
	std::vector<std::string> year = potsdamYear();
	struct Case {
		unsigned int dataLines;
		bool blankAfter;
		const char * count;	// expected count in the message, nullptr: reads fine
	};
	const Case cases[] = {
		{ 8760, true,  nullptr },	// a blank line after the last hour ends the data
		{ 100,  true,  "100" },		// a blank line ends the data early
		{ 8760, false, nullptr },
		{ 8761, false, "8761" }
	};
	for (const Case & c : cases) {
		std::vector<std::string> lines(year.begin(), year.begin() + DAT_HEADER_LINES);
		for (unsigned int i = 0; i < c.dataLines; ++i)
			lines.push_back(year[DAT_HEADER_LINES + i % 8760]);
		if (c.blankAfter) {
			lines.push_back("  \t");
			lines.push_back(year[DAT_HEADER_LINES]);
		}
		std::string fname = writeLines(scratchFile("count.dat"), lines);
		ClimateDataLoader loader;
		if (c.count == nullptr) {
			EXPECT_NO_THROW(loader.readClimateDataBBSRDat(ZUL::Path(fname)));
		}
		else {
			EXPECT_MESSAGES(loader.readClimateDataBBSRDat(ZUL::Path(fname)),
							"Missing data, only got " + std::string(c.count) + " values, expected 8760 hourly values.",
							"Error reading file '" + fname + "'.");
		}
	}
}

TEST(DATReader, headerErrors) {
	EXPECT_THROW(ClimateDataLoader::valueFromParaString("Rechtswert : x Meter"), ZUL::Exception);
	EXPECT_EQ(ClimateDataLoader::valueFromParaString("Rechtswert : 3936500 Meter"), 3936500);
	EXPECT_MESSAGES(ClimateDataLoader::valueFromParaString("Rechtswert 3936500 Meter"), "Invalid header.\n");
	EXPECT_MESSAGES(ClimateDataLoader::valueFromParaString(""), "Invalid header.\n");
	EXPECT_MESSAGES(ClimateDataLoader::valueFromParaString("Rechtswert : Meter"),
					"Invalid header line 'Rechtswert : Meter', expected format <keyword> : <value> <unit>.\n");

	ClimateDataLoader loader;
	std::string fname = writeLines(scratchFile("short.dat"), { "Koordinatensystem", "Rechtswert : 4201500 Meter" });
	EXPECT_MESSAGES(loader.readClimateDataBBSRDat(ZUL::Path(fname)),
					"Missing header lines.\n", "Error reading file '" + fname + "'.");

	std::string missing = scratchFile("missing.dat");
	EXPECT_MESSAGES(loader.readClimateDataBBSRDat(ZUL::Path(missing)),
					"Climate data file '" + missing + "' does not exist or is not accessible.");

	// a data field that is not a number
	std::vector<std::string> lines = potsdamYear();
	lines[DAT_HEADER_LINES + 5] = "4201500 2846500  1  1  6   2.6  985 250  5.3 8  4.3  9O    0    0 283 -317  3";
	fname = writeLines(scratchFile("badnumber.dat"), lines);
	try {
		loader.readClimateDataBBSRDat(ZUL::Path(fname));
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		std::vector<std::string> msgs = messages(ex);
		ASSERT_EQ(msgs.size(), 2u);
		EXPECT_NE(msgs[0].find("'9O'"), std::string::npos) << msgs[0];
	}
}
