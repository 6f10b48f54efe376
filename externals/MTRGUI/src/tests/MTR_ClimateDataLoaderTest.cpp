#include <gtest/gtest.h>

#include <cmath>

#include "MTR_ClimateDataLoader.h"
#include "MTR_TestHelpers.h"

using MTR::ClimateDataLoader;
using namespace MTRTest;

TEST(ClimateDataLoader, construction) {
	ClimateDataLoader loader;
	EXPECT_EQ(loader.m_startYear, 2007);
	EXPECT_EQ(loader.m_timeZone, 0);
	for (unsigned int i = 0; i < ClimateDataLoader::NUM_CLIMATE_COMPONENTS; ++i) {
		EXPECT_EQ(loader.m_dataStatus[i], 1);
		EXPECT_EQ(loader.m_badRows[i], std::make_pair(0, 0));
	}
	loader.updateDataStatus();
	for (unsigned int i = 0; i < ClimateDataLoader::NUM_CLIMATE_COMPONENTS; ++i) {
		EXPECT_EQ(loader.m_dataStatus[i], 1); // empty
		EXPECT_EQ(loader.m_badRows[i], std::make_pair(-1, -1));
	}
}

TEST(ClimateDataLoader, valueSemantics) {
	ClimateDataLoader a;
	a.m_city = "A";
	a.m_data[0] = { 1, 2 };
	ClimateDataLoader b = a;
	b.m_data[0][0] = 5;
	b.m_city = "B";
	EXPECT_EQ(a.m_data[0][0], 1);
	EXPECT_EQ(a.m_city, "A");
	ClimateDataLoader c = std::move(b);
	EXPECT_EQ(c.m_data[0], (std::vector<double>{ 5, 2 }));
}

TEST(ClimateDataLoader, dataStatus) {
	struct Case {
		const char * what;
		unsigned int series;
		std::vector<double> values;
		int status;
		std::pair<int, int> badRows;
	};
	std::vector<double> zeros(8760, 0);
	std::vector<double> zerosAndMissing(8759, 0.0005);
	zerosAndMissing.push_back(-9999);
	const Case cases[] = {
		{ "all zeros",				0, zeros,						1, { -1, -1 } },
		{ "zeros and one missing",	0, zerosAndMissing,				2, { 8759, -1 } },
		{ "all missing",			1, { -9999, -9999.4 },			3, { 0, -1 } },
		{ "empty",					2, {},							1, { -1, -1 } },
		{ "complete",				0, { 20, 21, 100 },				0, { -1, -1 } },
		{ "just above the range",	0, { 20, 100.0001, 200 },		4, { -1, 1 } },
		{ "missing and implausible",0, { 5, -9999.5, -9998.5 },		6, { 1, 2 } },
		{ "pressure",				7, { 101325, 200001 },			4, { -1, 1 } },
		{ "NaN passes",				1, { 50, std::nan("") },		0, { -1, -1 } },
		{ "negative humidity",		1, { -1, 50 },					4, { -1, 0 } },
	};
	for (const Case & c : cases) {
		ClimateDataLoader loader;
		loader.m_data[c.series] = c.values;
		loader.updateDataStatus();
		EXPECT_EQ(loader.m_dataStatus[c.series], c.status) << c.what;
		EXPECT_EQ(loader.m_badRows[c.series], c.badRows) << c.what;
	}
	EXPECT_TRUE(ClimateDataLoader::isMissing(-9999.9));
	EXPECT_FALSE(ClimateDataLoader::isMissing(-9998.9));
	EXPECT_FALSE(ClimateDataLoader::isMissing(-10000));
}

TEST(ClimateDataLoader, cyclicCheck) {
	EXPECT_NO_THROW(ClimateDataLoader::checkForValidCyclicData({ 3600, 31536000 }));
	EXPECT_NO_THROW(ClimateDataLoader::checkForValidCyclicData({ 0, 31532400 }));
	EXPECT_MESSAGES(ClimateDataLoader::checkForValidCyclicData({ 0 }),
					"Missing data, at least two time points are required.");
	EXPECT_MESSAGES(ClimateDataLoader::checkForValidCyclicData({ 0, 31536001 }),
					"Time points must not exceed 365 d for cyclic use.");
	EXPECT_MESSAGES(ClimateDataLoader::checkForValidCyclicData({ 0, 31536000 }),
					"Must not have time point 0 d and 365 d for cyclic use.");
}

TEST(ClimateDataLoader, increasingCheck) {
	ClimateDataLoader loader;
	std::string err = "untouched";
	EXPECT_TRUE(loader.checkIncreasingValues(&err));
	loader.m_timePoints = { 0, 3600, 3600, 7200 };
	EXPECT_TRUE(loader.checkIncreasingValues(&err));
	EXPECT_EQ(err, "untouched");
	loader.m_timePoints = { 0, 7200, 3600 };
	EXPECT_FALSE(loader.checkIncreasingValues(nullptr));
	EXPECT_FALSE(loader.checkIncreasingValues(&err));
	EXPECT_EQ(err, "Error at position 2  at data point 7200.000000");
}

TEST(ClimateDataLoader, dispatchByExtension) {
	ClimateDataLoader loader;
	// both spellings reach the EPW reader, which reports the missing file with its identifier
	for (const char * name : { "Climate.EPW", "climate.epw" }) {
		std::string fname = scratchFile(name);
		EXPECT_MESSAGES(loader.readClimateData(ZUL::Path(fname)),
						"Climate data file '" + fname + "' does not exist or is not accessible.",
						"Error reading climate data file.");
	}
	std::string txt = writeLines(scratchFile("climate.txt"), { "x" });
	EXPECT_MESSAGES(loader.readClimateData(ZUL::Path(txt)),
					"Unknown/unsupported climate data file format.",
					"Error reading climate data file.");
	EXPECT_MESSAGES(loader.readClimateData(ZUL::Path(scratchFile("noextension"))),
					"Unknown/unsupported climate data file format.",
					"Error reading climate data file.");
	// a path without file name fails before any reader
	EXPECT_MESSAGES(loader.readClimateData(ZUL::Path()), "Invalid path: ''");
}
