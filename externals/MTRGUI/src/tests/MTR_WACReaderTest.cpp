/*
 * Checks how ClimateDataLoader reads WAC climate files: header values, unit scaling, time points,
 * the split of radiation, missing values and the message chain of each failure. The tests take the
 * lines of a sample file, change single lines or columns, write them to a scratch file and read
 * that back. Edits address lines by their index from 0, so they depend on the fixed header layout
 * of the samples. Expected direct normal radiation comes from the solar model itself through
 * directNormal().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "MTR_ClimateDataLoader.h"
#include "MTR_SolarRadiationModel.h"
#include "MTR_TestHelpers.h"

using MTR::ClimateDataLoader;
using namespace MTRTest;

namespace {

// "WAC" line, count line, nine header lines, caption line
const unsigned int WAC_HEADER_LINES = 12;

// Passes the header length on because only the lines after it are hourly data. The tests expect
// 8760 values per climate component from the result.
std::vector<std::string> hourlyYear() {
	return expandedYear("WAC_hourly_excerpt.wac", WAC_HEADER_LINES);
}

std::vector<std::string> halfHourly() {
	return readLines(dataFile("WAC_halfhourly.wac"));
}

/*! Removes tab-separated column k from every line from 'first' on. */
void dropColumn(std::vector<std::string> & lines, unsigned int first, unsigned int k) {
	// Every line from 'first' on must have more than k fields, since erasing at the end of a
	// vector is undefined. Lines before 'first' keep their text, so a column count given in the
	// header has to be adapted by the caller.
	for (size_t i = first; i < lines.size(); ++i) {
		std::vector<std::string> fields = splitFields(lines[i], '\t');
		fields.erase(fields.begin() + k);
		lines[i] = joinFields(fields, '\t');
	}
}

/*! Direct normal radiation of the solar model for a site, as the reader has to compute it. */
double directNormal(double latDeg, double lonDeg, int tz, double t, double H) {
	// The model expects radians, hence the factor pi/180. Time zone and site have to match the
	// header of the file under test, as the sun position for time t (in seconds) depends on all of
	// them.
	MTR::SolarRadiationModel model;
	model.m_latitude = latDeg * 0.01745329252;
	model.m_longitude = lonDeg * 0.01745329252;
	model.m_climateDataLoader.m_timeZone = tz;
	double N;
	model.convertHorizontalToNormalRadiation(t, H, N);
	return N;
}

} // namespace


TEST(WACReader, hourlyYear) {
	// The extension is written in upper case on purpose of the check: readClimateData() has to
	// take the file as WAC all the same.
	std::string fname = writeLines(scratchFile("hourly.WAC"), hourlyYear());
	ClimateDataLoader loader;
	// Two values set beforehand show what reading does to old content: the country has to survive,
	// the cloud cover has to be emptied.
	loader.m_country = "kept";
	loader.m_cloudCover = { 1 };
	loader.readClimateData(ZUL::Path(fname));

	EXPECT_EQ(loader.m_city, "Potsdam Testsite");
	EXPECT_EQ(loader.m_comment, "made-up hourly values of 1 January and 21 June");
	EXPECT_DOUBLE_EQ(loader.m_longitude, 13.06);
	EXPECT_DOUBLE_EQ(loader.m_latitude, 52.38);
	EXPECT_DOUBLE_EQ(loader.m_elevation, 81);
	EXPECT_EQ(loader.m_timeZone, 1);
	EXPECT_EQ(loader.m_country, "kept");
	EXPECT_TRUE(loader.m_cloudCover.empty());
	// an hourly year with a TIME column takes its year and keeps no time points
	EXPECT_EQ(loader.m_startYear, 2010);
	EXPECT_TRUE(loader.m_timePoints.empty());
	// Components without a column in the file need the full length of 365 * 24 = 8760 as well.
	// ASSERT ends the test here on a wrong size, before the code below indexes into the vectors.
	for (unsigned int i = 0; i < ClimateDataLoader::NUM_CLIMATE_COMPONENTS; ++i)
		ASSERT_EQ(loader.m_data[i].size(), 8760u);

	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::Temperature][0], -2);
	// Relative humidity comes as a fraction and air pressure in hPa, and both are multiplied by
	// 100: 0.85 gives 85 % and 1005.50 gives 100550 Pa.
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::RelativeHumidity][0], 85);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::WindDirection][1], 201);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::AirPressure][0], 100550);

	// 21 June 12:00-13:00: HREL 0.65, PSTA 1013.25, global 300 and diffuse 120 -> direct horizontal 180
	const unsigned int h = JUNE21 + 12;
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::RelativeHumidity][h], 65);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::AirPressure][h], 101325);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::DiffuseRadiationHorizontal][h], 120);
	// An hourly value stands for the whole hour, so the sun position is taken at its middle, 1800
	// s after the start. The horizontal part is global minus diffuse, 300 - 120 = 180.
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::DirectRadiationNormal][h],
					 directNormal(52.38, 13.06, 1, h * 3600.0 + 1800, 180));
	// A rough check without the solar model: at a sun height of 60.6 degrees, 180 / sin(60.6°)
	// gives about 207. It would notice an error that reader and directNormal() share.
	EXPECT_NEAR(loader.m_data[ClimateDataLoader::DirectRadiationNormal][h], 180 / std::sin(60.6 * 0.01745329252), 3);
	EXPECT_EQ(loader.m_data[ClimateDataLoader::DirectRadiationNormal][0], 0);

	// no RN, ILAH present
	EXPECT_EQ(loader.m_dataStatus[ClimateDataLoader::Rain], 3);
	EXPECT_EQ(loader.m_dataStatus[ClimateDataLoader::LongWaveCounterRadiation], 0);
	EXPECT_EQ(loader.m_dataStatus[ClimateDataLoader::Temperature], 0);

	// without TIME column the year is 2007
	std::vector<std::string> lines = hourlyYear();
	// Starts at the caption line, so that caption and data lose TIME together. The column count in
	// lines[10] then drops from 9 to 8.
	dropColumn(lines, WAC_HEADER_LINES - 1, 0);
	lines[10] = "8";
	writeLines(fname, lines);
	loader.readClimateData(ZUL::Path(fname));
	EXPECT_EQ(loader.m_startYear, 2007);
	EXPECT_TRUE(loader.m_timePoints.empty());
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::RelativeHumidity][h], 65);
}

TEST(WACReader, explicitTimes) {
	std::string fname = dataFile("WAC_halfhourly.wac");
	ClimateDataLoader loader;
	loader.readClimateDataWAC(ZUL::Path(fname));
	EXPECT_EQ(loader.m_city, "Berlin");
	EXPECT_EQ(loader.m_startYear, 2010);
	// 171 days lie before 21 June in a year of 365 days (31 + 28 + 31 + 30 + 31 + 20).
	const double june21noon = (171 * 24 + 12) * 3600.0;
	// seconds since 1 January 00:00 of the first line's year; a later year adds 31536000 s
	EXPECT_EQ(loader.m_timePoints, (std::vector<double>{ 1800, 3600, 5400, june21noon, june21noon + 1800,
														 31536000 + 1800 }));
	EXPECT_EQ(loader.m_data[ClimateDataLoader::WindVelocity], (std::vector<double>{ 4, 5, 6, 7, 8, 9 }));
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::Rain][5], 1.0);
	// With explicit time points the sun position belongs to the point itself, without the
	// half-hour shift of the hourly year. This sample gives the direct horizontal radiation in its
	// own column, so nothing is subtracted.
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::DirectRadiationNormal][3],
					 directNormal(52.5, 13.4, 1, june21noon, 400));
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::DirectRadiationNormal][4],
					 directNormal(52.5, 13.4, 1, june21noon + 1800, 400));
	EXPECT_EQ(loader.m_data[ClimateDataLoader::DirectRadiationNormal][0], 0);
	EXPECT_EQ(loader.m_dataStatus[ClimateDataLoader::Rain], 0);
}

TEST(WACReader, timeZone) {
	// Values above 12 wrap around by 24 hours, 13 - 24 = -11, while 12 itself stays. Fractions are
	// cut towards zero, so -5.5 gives -5.
	const std::pair<const char *, int> cases[] = { { "13", -11 }, { "12", 12 }, { "-5.5", -5 } };
	for (const auto & c : cases) {
		std::vector<std::string> lines = halfHourly();
		lines[7] = c.first;
		std::string fname = writeLines(scratchFile("tz.wac"), lines);
		ClimateDataLoader loader;
		loader.readClimateDataWAC(ZUL::Path(fname), true);
		EXPECT_EQ(loader.m_timeZone, c.second) << c.first;
	}
}

TEST(WACReader, missingValuesStayMissing) {
	std::vector<std::string> lines = halfHourly();
	// Humidity, direct radiation and air pressure are set to the missing mark -9999.
	lines[15] = "2010-06-21 12:00\t4.5\t-9999\t-9999\t100\t7.0\t270\t0.6\t300\t-9999";
	std::string fname = writeLines(scratchFile("missing.wac"), lines);
	ClimateDataLoader loader;
	loader.readClimateDataWAC(ZUL::Path(fname));
	// The mark must bypass scaling and sun conversion; multiplied by 100 it would become -999900
	// and pass for a value.
	EXPECT_EQ(loader.m_data[ClimateDataLoader::RelativeHumidity][3], -9999);
	EXPECT_EQ(loader.m_data[ClimateDataLoader::DirectRadiationNormal][3], -9999);
	EXPECT_EQ(loader.m_data[ClimateDataLoader::AirPressure][3], -9999);
	// One missing value among six is enough for status 2; complete columns have 0 and a column the
	// file lacks has 3.
	EXPECT_EQ(loader.m_dataStatus[ClimateDataLoader::DirectRadiationNormal], 2);
}

TEST(WACReader, errors) {
	struct Case {
		const char * what;
		std::function<void(std::vector<std::string> &)> change;
		std::string message;
	};
	// Needed beforehand because the message for a file that ends early quotes the last line read.
	const std::string line16 = halfHourly()[16];
	const Case cases[] = {
		{ "empty", [](std::vector<std::string> & l) { l.clear(); }, "Error reading line 1." },
		{ "no WAC", [](std::vector<std::string> & l) { l[0] = "climate"; }, "Invalid file format, expected WAC in line 1." },
		{ "one line", [](std::vector<std::string> & l) { l.resize(1); }, "Error reading line 2." },
		{ "count", [](std::vector<std::string> & l) { l[1] = "x10"; }, "Error reading number of header lines from line 2." },
		{ "ends in header", [](std::vector<std::string> & l) { l.resize(6); },
		  "Expected header lines (offset) 10, but got an error reading line #7." },
		{ "few header lines", [](std::vector<std::string> & l) { l[1] = "5"; },
		  "Missing header lines, expected at least 9 lines." },
		{ "no captions", [](std::vector<std::string> & l) { l.resize(11); },
		  "Error reading last header line with table captions." },
		{ "no TIME", [](std::vector<std::string> & l) { l[11] = "XTIME\tTA\tHREL\tISDH\tISD\tWV\tWD\tRN\tILAH\tPSTA"; },
		  "WAC files without time column must be annual climate data files with 8760 values spaced at 1 h time difference." },
		{ "global without diffuse", [](std::vector<std::string> & l) { l[11] = "TIME\tTA\tHREL\tISGH\tXISD\tWV\tWD\tRN\tILAH\tPSTA"; },
		  "Diffuse radiation is required to split global radiation into direct radiation component!" },
		{ "no direct", [](std::vector<std::string> & l) { l[11] = "TIME\tTA\tHREL\tXISDH\tISD\tWV\tWD\tRN\tILAH\tPSTA"; },
		  "Missing direct radiation or global radiation, either must be present!" },
		{ "no temperature", [](std::vector<std::string> & l) { l[11] = "TIME\tT\tHREL\tISDH\tISD\tWV\tWD\tRN\tILAH\tPSTA"; },
		  "Missing required column 'TA'." },
		{ "caption beyond columns", [](std::vector<std::string> & l) { l[10] = "9"; },
		  "Column 'PSTA' lies outside the 9 columns given in the header." },
		{ "ends early", [](std::vector<std::string> & l) { l.resize(17); },
		  "Error reading data line #6 (total line #16), last successfully read line was '" + line16 + "'." },
		{ "blank line", [](std::vector<std::string> & l) { l[14] = " \t "; },
		  "Missing data, empty line encountered in data line #3 (total line #13), expected 6 lines of data." },
		{ "columns", [](std::vector<std::string> & l) { l[12] = "2010-01-01 00:30\t1.5\t0.80\t0\t0\t4.0\t270\t0.0\t300"; },
		  "Error reading data line #1 (total line #11); not enough columns (expected 10 columns, got 9 columns)!" },
		{ "short time", [](std::vector<std::string> & l) { l[12].replace(0, 16, "2010-1-1 0:30"); },
		  "Error parsing date/time entry in line #1 (total line #11)" },
		{ "not a number", [](std::vector<std::string> & l) { l[13].replace(17, 3, "abc"); },
		  "Could not convert 'abc' into value." }
	};
	// Each case changes a fresh copy and uses a new loader, so no case sees the effects of
	// another. The messages are listed from the innermost cause outwards; the last one appears
	// only when reading through readClimateData().
	for (const Case & c : cases) {
		std::vector<std::string> lines = halfHourly();
		c.change(lines);
		std::string fname = writeLines(scratchFile("error.wac"), lines);
		ClimateDataLoader loader;
		EXPECT_MESSAGES(loader.readClimateData(ZUL::Path(fname)),
						c.message, "Error reading file '" + fname + "'.", "Error reading climate data file.");
	}

	// global radiation below diffuse radiation
	std::vector<std::string> lines = hourlyYear();
	// Global 100 minus diffuse 120 would give a negative direct radiation of -20, which has to be
	// refused.
	lines[WAC_HEADER_LINES + 1] = "2010-01-01 02:00\t-2.0\t0.85\t100\t120\t201\t3.0\t280\t1005.50";
	std::string fname = writeLines(scratchFile("global.wac"), lines);
	ClimateDataLoader loader;
	EXPECT_MESSAGES(loader.readClimateDataWAC(ZUL::Path(fname)),
					"Error in line #2 (total line #12): global radiation intensity must not be smaller than diffuse "
					"radiation intensity!", "Error reading file '" + fname + "'.");
	// an hourly year needs a readable stamp in its first line only
	lines = hourlyYear();
	lines[WAC_HEADER_LINES] = "x\t-2.0\t0.85\t0\t0\t200\t3.0\t280\t1005.50";
	writeLines(fname, lines);
	EXPECT_MESSAGES(loader.readClimateDataWAC(ZUL::Path(fname)),
					"Error parsing date/time entry in line #1 (total line #11)", "Error reading file '" + fname + "'.");
}

TEST(WACReader, headerOnly) {
	std::vector<std::string> lines = halfHourly();
	lines.resize(WAC_HEADER_LINES);
	std::string fname = writeLines(scratchFile("header.wac"), lines);
	ClimateDataLoader loader;
	// A marker value: with the header-only flag the data vectors must stay as they were.
	loader.m_data[0] = { 7 };
	loader.readClimateData(ZUL::Path(fname), true);
	EXPECT_EQ(loader.m_city, "Berlin");
	EXPECT_EQ(loader.m_data[0], (std::vector<double>{ 7 }));

	// the caption checks still run
	lines[11] = "TIME\tTA\tHREL\tISD";
	writeLines(fname, lines);
	// Neither direct nor global radiation has a caption now, so reading has to fail although no
	// data line is wanted.
	EXPECT_THROW(loader.readClimateData(ZUL::Path(fname), true), ZUL::Exception);
}
