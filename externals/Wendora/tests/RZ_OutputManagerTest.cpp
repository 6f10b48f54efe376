// Aggregated DIN 4108-2 / EN 15251 values and the result file layout, on short synthetic series.
#include <gtest/gtest.h>

#include <csignal>
#include <cmath>
#include <fstream>
#include <sstream>

#include <sys/resource.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "RZ_OutputManager.h"
#include "ZUL_Exception.h"

using namespace RZ;

namespace {

// One day of hourly points: operative temperatures theta[0..24], one construction with recognisable values.
void fillDay(OutputManager & om, const std::vector<double> & theta, const std::vector<double> & occupancy,
			 double runningMean) {
	std::vector<double> flows(OutputManager::NUM_RFK, 0.0), energies(OutputManager::NUM_RFK, 0.0);
	for (unsigned int i = 0; i < theta.size(); ++i) {
		std::vector<double> cf(OutputManager::NUM_CFK*om.m_constructionCount, 0.0);
		std::vector<double> ct(OutputManager::NUM_CTK*om.m_constructionCount, 0.0);
		for (unsigned int c = 0; c < om.m_constructionCount; ++c) {
			cf[OutputManager::RoomSidePart1*om.m_constructionCount + c] = 10*(c+1);
			cf[OutputManager::OuterSidePart1*om.m_constructionCount + c] = 20*(c+1);
			cf[OutputManager::OuterSidePart2*om.m_constructionCount + c] = 30*(c+1);
			ct[OutputManager::InsideSurfaceTemperature*om.m_constructionCount + c] = 21 + c;
			ct[OutputManager::MeanTemperature*om.m_constructionCount + c] = 15 + c;
			ct[OutputManager::OutsideSurfaceTemperature*om.m_constructionCount + c] = 5 + c;
		}
		flows[OutputManager::Heating] = 100;
		energies[OutputManager::Heating] = 100*3600.0*i;
		om.appendPoint(i/24.0, theta[i] - 0.5, theta[i], 50, runningMean, occupancy[i], 0.5, flows.data(),
					   energies.data(), cf, ct);
	}
}

std::vector<std::string> readLine(const std::string & file, unsigned int line) {
	std::ifstream in(file);
	std::string s;
	for (unsigned int i = 0; i <= line; ++i)
		std::getline(in, s);
	std::vector<std::string> cols;
	std::stringstream strm(s);
	std::string c;
	while (std::getline(strm, c, '\t'))
		cols.push_back(c);
	return cols;
}

} // namespace


TEST(OutputManager, DegreeHoursAndComfortByHand) {
	OutputManager om;
	// usage hours 7:00-18:00 only (hours of the year 7..17)
	std::vector<bool> usage(8760, false);
	for (unsigned int h = 7; h < 18; ++h) usage[h] = true;
	om.setup(0, 26, 500, 27, usage);
	std::vector<double> theta(25, 24.0), occ(25, 0.0);
	// hour 8 (time point 9) at 29 C: 3 Kh, + 2 K: 1 Kh; hour 10 (point 11) at 31.5 C: 5.5 / 3.5 / 1.5 Kh
	theta[9] = 29;
	theta[11] = 31.5;
	// hour 20 (point 21) outside the usage hours at 35 C: no degree hours, but an over-temperature hour
	theta[21] = 35;
	theta[0] = 40; // the start value is no hour of the year, but counts for the maximum
	for (unsigned int i = 8; i < 18; ++i) occ[i] = 1;
	// running mean 20 C: comfort temperature 0.33*20 + 18.8 = 25.4 C
	fillDay(om, theta, occ, 20);
	om.updateAggregatedOutputs();
	EXPECT_NEAR(om.m_overtemperatureDegreeHours, 3 + 5.5, 1e-12);
	EXPECT_NEAR(om.m_overtemperatureDegreeHours2K, 1 + 3.5, 1e-12);
	EXPECT_NEAR(om.m_overtemperatureDegreeHours4K, 1.5, 1e-12);
	EXPECT_EQ(om.m_overtemperatureHours, 3); // above 27 C: points 9, 11, 21
	EXPECT_EQ(om.m_maxOperativeTemperature, 40);
	EXPECT_EQ(om.m_occupiedHours, 10u);
	// 24 C lies 1.4 K below the comfort temperature: inside every band; 29 C (+3.6 K) fails I and II,
	// 31.5 and 35 C fail all three
	EXPECT_EQ(om.m_en15251FailedHours[0], 3u);
	EXPECT_EQ(om.m_en15251FailedHours[1], 3u);
	EXPECT_EQ(om.m_en15251FailedHours[2], 2u);
	EXPECT_EQ(om.m_en15251FailedOccupiedHours[0], 2u); // points 9 and 11 are occupied, 21 is not
	EXPECT_TRUE(om.m_verificationFulfilled);

	// a running mean outside 10..30 C is not judged by EN 15251
	om.setup(0, 26, 5, 27, usage);
	fillDay(om, theta, occ, 8);
	om.updateAggregatedOutputs();
	EXPECT_EQ(om.m_en15251FailedHours[0], 0u);
	EXPECT_FALSE(om.m_verificationFulfilled); // trunc(8.5) > 5
}


TEST(OutputManager, RecordWithoutRunIsWrittenAsEmpty) {
	// the views and the writers may see a manager before any run set it up
	OutputManager om;
	om.updateAggregatedOutputs();
	QTemporaryDir dir;
	om.writeOutputFiles(dir.path());
	om.writeKVXOutputs(dir.path() + "/kvx.tsv");
	const std::string base = dir.path().toStdString();
	EXPECT_EQ(readLine(base + "/states.tsv", 0).size(), 4u + OutputManager::NUM_RFK);
	EXPECT_EQ(readLine(base + "/wall_states.tsv", 0).size(), 1u);
}


TEST(OutputManager, ResultFileLayout) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	OutputManager om;
	om.setup(2, 26, 1200, 26, std::vector<bool>(8760, true));
	fillDay(om, std::vector<double>(25, 22.0), std::vector<double>(25, 0.0), 15);
	om.updateAggregatedOutputs();
	om.writeOutputFiles(dir.path());
	std::string base = dir.path().toStdString();
	// wall_states.tsv: columns 1 and 3 are the first component's inside and outside surface temperature
	std::vector<std::string> caption = readLine(base + "/wall_states.tsv", 0);
	ASSERT_EQ(caption.size(), 7u);
	EXPECT_EQ(caption[0], "Time [d]");
	std::vector<std::string> row = readLine(base + "/wall_states.tsv", 2);
	EXPECT_NEAR(std::stod(row[0]), 1/24.0, 1e-9);
	EXPECT_EQ(std::stod(row[1]), 21);
	EXPECT_EQ(std::stod(row[3]), 5);
	EXPECT_EQ(std::stod(row[4]), 22); // second component
	// wall_fluxes.tsv: column 2 is the first component's outside convective flux
	row = readLine(base + "/wall_fluxes.tsv", 1);
	ASSERT_EQ(row.size(), 7u);
	EXPECT_EQ(std::stod(row[1]), 10);
	EXPECT_EQ(std::stod(row[2]), 20);
	EXPECT_EQ(std::stod(row[3]), 30);
	// states.tsv: time, air, operative, humidity, then the room flows
	caption = readLine(base + "/states.tsv", 0);
	ASSERT_EQ(caption.size(), 4u + OutputManager::NUM_RFK);
	EXPECT_EQ(caption[2], "Operative temperature [C]");
	EXPECT_EQ(caption[4 + OutputManager::Heating], "Heating [W]");
	// one line per time point plus the caption
	std::ifstream in(base + "/states.tsv");
	unsigned int lines = 0;
	for (std::string s; std::getline(in, s); ) ++lines;
	EXPECT_EQ(lines, 26u);
	EXPECT_TRUE(std::ifstream(base + "/summary.txt").good());

	// a directory that does not exist: clear error
	EXPECT_THROW(om.writeOutputFiles(dir.path() + "/missing/dir"), ZUL::Exception);
	om.writeKVXOutputs(dir.path() + "/kvx.tsv");
	EXPECT_EQ(readLine(base + "/kvx.tsv", 1).size(), readLine(base + "/kvx.tsv", 0).size());
}


namespace {

std::string fileText(const std::string & file) {
	std::ifstream in(file, std::ios::binary);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

// Two days with values in every column, so that a column out of place shows.
void fillTwoDays(OutputManager & om) {
	const unsigned int nc = om.m_constructionCount;
	std::vector<double> flows(OutputManager::NUM_RFK), energies(OutputManager::NUM_RFK);
	std::vector<double> cf(OutputManager::NUM_CFK*nc), ct(OutputManager::NUM_CTK*nc);
	for (unsigned int i = 0; i <= 48; ++i) {
		for (unsigned int k = 0; k < flows.size(); ++k) {
			flows[k] = 1000*k + i + 0.125;
			energies[k] = -3600.0*(k + 1)*i;
		}
		for (unsigned int j = 0; j < cf.size(); ++j)
			cf[j] = 0.001*j - i;
		for (unsigned int j = 0; j < ct.size(); ++j)
			ct[j] = 20 + 0.1*j + std::sin(i/3.0);
		om.appendPoint(i/24.0, 21 + 0.01*i, 22 + std::cos(i/5.0), 40 + i, 16, i % 3, 0.5 + i, flows.data(),
					   energies.data(), cf, ct);
	}
}

} // namespace


TEST(OutputManager, StreamedTablesEqualThoseOfTheWholeRecord) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const std::string base = dir.path().toStdString();
	ASSERT_TRUE(QDir().mkpath(dir.path() + "/whole") && QDir().mkpath(dir.path() + "/streamed"));
	OutputManager whole;
	whole.setup(3, 21, 1200, 26, std::vector<bool>(8760, true));
	fillTwoDays(whole);
	whole.updateAggregatedOutputs();
	whole.writeOutputFiles(dir.path() + "/whole");

	OutputManager streamed;
	streamed.setup(3, 21, 1200, 26, std::vector<bool>(8760, true));
	ASSERT_TRUE(streamed.streamOutputFiles(dir.path() + "/streamed"));
	EXPECT_TRUE(streamed.keepsOnlyAggregationSeries());
	// the new files are temporary ones until the set is complete
	EXPECT_FALSE(QFileInfo::exists(dir.path() + "/streamed/states.tsv"));
	fillTwoDays(streamed);
	streamed.updateAggregatedOutputs();
	// the record keeps what the aggregation and the summary need, nothing of the tables
	EXPECT_EQ(streamed.m_timePoints.size(), 49u);
	EXPECT_TRUE(streamed.m_roomAirTemperature.empty());
	EXPECT_TRUE(streamed.m_roomFlows[OutputManager::Heating].empty());
	EXPECT_TRUE(streamed.m_constructionFlows[OutputManager::RoomSidePart1][0].empty());
	EXPECT_EQ(streamed.m_overtemperatureDegreeHours, whole.m_overtemperatureDegreeHours);
	EXPECT_EQ(streamed.m_en15251FailedHours[1], whole.m_en15251FailedHours[1]);
	streamed.writeOutputFiles(dir.path() + "/streamed");
	for (const char * file : {"states.tsv", "wall_states.tsv", "wall_fluxes.tsv", "summary.txt"}) {
		const std::string a = fileText(base + "/whole/" + file), b = fileText(base + "/streamed/" + file);
		EXPECT_GT(a.size(), 100u) << file;
		EXPECT_EQ(a, b) << file;
	}
	// no temporary file left beside them, and the set is written once
	EXPECT_EQ(QDir(dir.path() + "/streamed").entryList(QDir::Files | QDir::Hidden).size(), 4);
	EXPECT_THROW(streamed.writeOutputFiles(dir.path() + "/streamed"), ZUL::Exception);

	// a run without tables keeps the same series, and has no tables to write
	OutputManager discarded;
	discarded.setup(3, 21, 1200, 26, std::vector<bool>(8760, true));
	discarded.discardTables();
	fillTwoDays(discarded);
	discarded.updateAggregatedOutputs();
	EXPECT_EQ(discarded.m_overtemperatureDegreeHours, whole.m_overtemperatureDegreeHours);
	EXPECT_TRUE(discarded.m_roomAirTemperature.empty());
	EXPECT_THROW(discarded.writeOutputFiles(dir.path() + "/streamed"), ZUL::Exception);

	// a new setup ends streaming: the whole record again
	streamed.setup(3, 21, 1200, 26, std::vector<bool>(8760, true));
	EXPECT_FALSE(streamed.keepsOnlyAggregationSeries());
}


TEST(OutputManager, StreamingIntoAMissingDirectoryKeepsTheWholeRecord) {
	QTemporaryDir dir;
	OutputManager om;
	om.setup(1, 26, 1200, 26, std::vector<bool>(8760, true));
	EXPECT_FALSE(om.streamOutputFiles(dir.path() + "/missing"));
	EXPECT_FALSE(om.keepsOnlyAggregationSeries());
	fillTwoDays(om);
	EXPECT_EQ(om.m_roomAirTemperature.size(), 49u);
	EXPECT_THROW(om.writeOutputFiles(dir.path() + "/missing"), ZUL::Exception);
}


TEST(OutputManager, FailedStreamingKeepsTheEarlierFiles) {
	QTemporaryDir dir;
	const std::string base = dir.path().toStdString();
	OutputManager earlier;
	earlier.setup(1, 26, 1200, 26, std::vector<bool>(8760, true));
	fillDay(earlier, std::vector<double>(25, 22.0), std::vector<double>(25, 0.0), 15);
	earlier.writeOutputFiles(dir.path());
	const std::string before = fileText(base + "/states.tsv");

	OutputManager om;
	om.setup(2, 26, 1200, 26, std::vector<bool>(8760, true));
	ASSERT_TRUE(om.streamOutputFiles(dir.path()));
	fillTwoDays(om);
	// files may not grow beyond 2000 bytes (the write fails instead of a signal): the tables do not fit
	struct rlimit old;
	ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
	void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
	struct rlimit small = old;
	small.rlim_cur = 2000;
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
	std::string message;
	try {
		om.writeOutputFiles(dir.path());
	}
	catch (ZUL::Exception & ex) {
		message = ex.messageStack();
	}
	setrlimit(RLIMIT_FSIZE, &old);
	std::signal(SIGXFSZ, oldHandler);
	EXPECT_NE(message.find("Cannot write file"), std::string::npos) << message;
	EXPECT_NE(message.find("Error writing result files into '" + base + "'."), std::string::npos) << message;
	// the earlier set stays, the temporary files are gone with the record
	EXPECT_EQ(fileText(base + "/states.tsv"), before);
	om.setup(2, 26, 1200, 26, std::vector<bool>(8760, true));
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}
