#include <gtest/gtest.h>

#include "MTR_ClimateDataLoader.h"
#include "MTR_TestHelpers.h"

using MTR::ClimateDataLoader;
using namespace MTRTest;

namespace {

const unsigned int EPW_HEADER_LINES = 8;

std::vector<std::string> mannheimYear() {
	return expandedYear("Mannheim_TMYx_excerpt.epw", EPW_HEADER_LINES);
}

/*! The data line with field k (0-based) replaced; data lines hold no quotes. */
std::string withField(const std::string & line, unsigned int k, const std::string & value) {
	std::vector<std::string> fields = splitFields(line, ',');
	fields[k] = value;
	return joinFields(fields, ',');
}

} // namespace


TEST(EPWReader, mannheimTMYx) {
	std::string fname = writeLines(scratchFile("mannheim.epw"), mannheimYear());
	ClimateDataLoader loader;
	loader.readClimateData(ZUL::Path(fname));

	EXPECT_EQ(loader.m_city, "Mannheim");
	EXPECT_EQ(loader.m_country, "DEU");
	EXPECT_EQ(loader.m_source, "SRC-TMYx");
	EXPECT_EQ(loader.m_wmoCode, "107290");
	EXPECT_DOUBLE_EQ(loader.m_latitude, 49.5061);
	EXPECT_DOUBLE_EQ(loader.m_longitude, 8.5583);
	EXPECT_EQ(loader.m_timeZone, 1);
	EXPECT_DOUBLE_EQ(loader.m_elevation, 99.4);
	// the two comment lines, quotes kept; the data periods line after them is skipped
	EXPECT_EQ(loader.m_comment.substr(0, 20), "\"NCEI ISD/ERA5 - #ye");
	EXPECT_NE(loader.m_comment.find("\"\n\"Downloaded from Climate.Onebuilding.org"), std::string::npos);
	EXPECT_EQ(loader.m_comment.back(), '"');
	// the year of the first data line, though later lines carry other years
	EXPECT_EQ(loader.m_startYear, 2011);
	EXPECT_TRUE(loader.m_timePoints.empty());

	// 1 January 01:00: -1.60 C, 93 %, 100137 Pa, IR 294, DNI 0, DHI 0, 187 deg, 0.5 m/s, cover 10
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::Temperature][0], -1.6);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::RelativeHumidity][0], 93);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::AirPressure][0], 100137);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::LongWaveCounterRadiation][0], 294);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::WindDirection][0], 187);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::WindVelocity][0], 0.5);
	EXPECT_DOUBLE_EQ(loader.m_cloudCover[0], 10);
	// 21 June 13:00: 21.00 C, 56 %, 100163 Pa, IR 356, DNI 476, DHI 252, 250 deg, 2.1 m/s, cover 9
	const unsigned int h = JUNE21 + 12;
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::Temperature][h], 21);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::RelativeHumidity][h], 56);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::AirPressure][h], 100163);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::LongWaveCounterRadiation][h], 356);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::DirectRadiationNormal][h], 476);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::DiffuseRadiationHorizontal][h], 252);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::WindDirection][h], 250);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::WindVelocity][h], 2.1);
	EXPECT_DOUBLE_EQ(loader.m_cloudCover[h], 9);

	ASSERT_EQ(loader.m_data[ClimateDataLoader::Rain].size(), 8760u);
	EXPECT_EQ(loader.m_data[ClimateDataLoader::Rain][0], -9999);
	EXPECT_EQ(loader.m_dataStatus[ClimateDataLoader::Rain], 3);
	EXPECT_EQ(loader.m_dataStatus[ClimateDataLoader::Temperature], 0);
}

TEST(EPWReader, commentLines) {
	std::vector<std::string> year = mannheimYear();
	struct Case {
		std::string line6;
		std::string line7;
		std::string comment;
		bool line8Skipped;
	};
	const Case cases[] = {
		{ "COMMENTS 1,Data from x", "COMMENTS 2,second line", "Data from x\nsecond line", true },
		{ "COMMENTS 1,Data from x", "COMMENTS 2, ", "Data from x", true },
		{ "COMMENTS 1,a,b", "COMMENTS 2,second line", "old\nsecond line", true },
		// line 7 is already the data periods line: the data start at line 8
		{ "COMMENTS 1,Data from x", "DATA PERIODS,1,1,Data,Sunday,1/ 1,12/31", "Data from x", false }
	};
	for (const Case & c : cases) {
		std::vector<std::string> lines(year.begin(), year.begin() + 5);
		lines.push_back(c.line6);
		lines.push_back(c.line7);
		if (c.line8Skipped)
			lines.push_back("DATA PERIODS,1,1,Data,Sunday,1/ 1,12/31");
		lines.insert(lines.end(), year.begin() + EPW_HEADER_LINES, year.end());
		std::string fname = writeLines(scratchFile("comments.epw"), lines);
		ClimateDataLoader loader;
		loader.m_comment = "old";
		loader.readClimateDataEPW(ZUL::Path(fname));
		EXPECT_EQ(loader.m_comment, c.comment) << c.line6 << " / " << c.line7;
		EXPECT_DOUBLE_EQ(loader.m_data[0][0], -1.6);
	}
}

TEST(EPWReader, missingCodes) {
	std::vector<std::string> lines = mannheimYear();
	const unsigned int first = EPW_HEADER_LINES;
	lines[first] = withField(withField(lines[first], 6, "99.9"), 9, "999999");
	lines[first + 1] = withField(withField(lines[first + 1], 6, "99.8"), 22, "99");
	lines[first + 2] = withField(lines[first + 2], 14, "9999");
	std::string fname = writeLines(scratchFile("missing.epw"), lines);
	ClimateDataLoader loader;
	loader.readClimateDataEPW(ZUL::Path(fname));
	EXPECT_EQ(loader.m_data[ClimateDataLoader::Temperature][0], -9999);
	EXPECT_EQ(loader.m_data[ClimateDataLoader::AirPressure][0], -9999);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::Temperature][1], 99.8);
	EXPECT_EQ(loader.m_cloudCover[1], -9999);
	EXPECT_EQ(loader.m_data[ClimateDataLoader::DirectRadiationNormal][2], -9999);
	EXPECT_EQ(loader.m_dataStatus[ClimateDataLoader::Temperature], 2);
	EXPECT_EQ(loader.m_badRows[ClimateDataLoader::Temperature].first, 0);
}

TEST(EPWReader, errors) {
	std::vector<std::string> year = mannheimYear();
	ClimateDataLoader loader;

	std::string fname = writeLines(scratchFile("empty.epw"), {});
	EXPECT_MESSAGES(loader.readClimateData(ZUL::Path(fname)),
					"Error reading line 1.", "Error reading file '" + fname + "'.", "Error reading climate data file.");

	writeLines(fname, { "LOCATION,Mannheim,BW,DEU,SRC-TMYx,107290,49.50610,8.55830,1.0" });
	EXPECT_MESSAGES(loader.readClimateDataEPW(ZUL::Path(fname)),
					"Error reading line 1, bad format.", "Error reading file '" + fname + "'.");

	writeLines(fname, { "LOCATION,Mannheim,BW,DEU,SRC-TMYx,107290,north,8.55830,1.0,99.4" });
	EXPECT_MESSAGES(loader.readClimateDataEPW(ZUL::Path(fname)),
					"Could not convert 'north' into value.", "Error reading file '" + fname + "'.");

	// an empty last field (liquid precipitation quantity) leaves 34 fields
	std::vector<std::string> lines = year;
	lines[EPW_HEADER_LINES + 3] = withField(lines[EPW_HEADER_LINES + 3], 34, "");
	writeLines(fname, lines);
	EXPECT_MESSAGES(loader.readClimateDataEPW(ZUL::Path(fname)),
					"Error reading file '" + fname + "' for hour 3.", "Error reading file '" + fname + "'.");

	// the file ends early
	lines = year;
	lines.resize(lines.size() - 10);
	writeLines(fname, lines);
	EXPECT_MESSAGES(loader.readClimateDataEPW(ZUL::Path(fname)),
					"Error reading file '" + fname + "' for hour 8750.", "Error reading file '" + fname + "'.");
}

TEST(EPWReader, headerOnly) {
	std::vector<std::string> lines = mannheimYear();
	lines.resize(EPW_HEADER_LINES);
	std::string fname = writeLines(scratchFile("header.epw"), lines);
	ClimateDataLoader loader;
	loader.m_data[0] = { 1, 2 };
	loader.readClimateData(ZUL::Path(fname), true);
	EXPECT_EQ(loader.m_city, "Mannheim");
	EXPECT_EQ(loader.m_comment.substr(0, 5), "\"NCEI");
	EXPECT_EQ(loader.m_data[0], (std::vector<double>{ 1, 2 }));
	EXPECT_EQ(loader.m_startYear, 2007);
}
