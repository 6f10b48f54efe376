// Restart records: writing in the three modes, reading by position, by time and the last one, continuing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MERIDO_SolverControlFramework.h"

#include "MERIDO_TestModels.h"

using namespace MERIDO;
using namespace MERIDOTest;

namespace {

struct Record {
	double				t;
	std::uint32_t		count;
	std::vector<double>	values;
};

/*! Parses a restart file (or the bytes of a copy) into records. */
std::vector<Record> parseRecords(const std::string & bytes) {
	std::vector<Record> records;
	std::size_t pos = 0;
	while (pos + 12 <= bytes.size()) {
		Record r;
		std::memcpy(&r.t, bytes.data() + pos, 8);
		std::memcpy(&r.count, bytes.data() + pos + 8, 4);
		r.values.resize(r.count);
		std::memcpy(r.values.data(), bytes.data() + pos + 12, 8*r.count);
		pos += 12 + 8*r.count;
		records.push_back(r);
	}
	EXPECT_EQ(pos, bytes.size());
	return records;
}

std::string fileBytes(const std::string & fname) {
	std::ifstream in(fname, std::ios_base::binary);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

} // namespace


TEST(RestartFile, ModesDecideHowManyRecordsStay) {
	struct { std::uint32_t mode; unsigned int records; } cases[] = {
		// mode 2: the records after the first three hours, the last step's and the one at exactly tEnd
		{ 2, 5 }, { 1, 1 }, { 0, 1 } };
	for (auto & c : cases) {
		SCOPED_TRACE(c.mode);
		TempDir dir("modes");
		DecayModel model({ 1e-4, 2e-4, 3e-4 });
		model.m_tEnd = 4*3600;
		SolverControlFramework framework(&model);
		framework.restartFile = dir.file("restart.bin");
		framework.restartMode = c.mode;
		framework.restart(0);
		std::vector<Record> records = parseRecords(fileBytes(framework.restartFile));
		ASSERT_EQ(records.size(), c.records);
		for (const Record & r : records)
			EXPECT_EQ(r.count, 3u);
		EXPECT_EQ(records.back().t, model.m_tEnd);
		EXPECT_LT(model.maxError(model.m_tEnd, records.back().values.data()), 1e-4);
	}
	// no file name: nothing is written
	TempDir dir("nofile");
	DecayModel model({ 1e-4 });
	model.m_tEnd = 7200;
	MessageRecorder messages;
	SolverControlFramework framework(&model);
	framework.restartMode = 2;
	framework.restart(0);
	EXPECT_EQ(messages.find("Wrote restart file."), nullptr);
	EXPECT_TRUE(std::filesystem::is_empty(dir.m_path));
}


TEST(RestartFile, ModelStateIsStoredBehindTheStates) {
	TempDir dir("modelstate");
	DecayModel model({ 1e-4, 2e-4, 3e-4 });
	// not a multiple of 8: 16 bytes are kept
	model.m_serializationSize = 20;
	SolverControlFramework framework(&model);
	framework.restartFile = dir.file("restart.bin");
	framework.appendRestartInfo(3600, model.y0());
	std::string bytes = fileBytes(framework.restartFile);
	ASSERT_EQ(bytes.size(), 12u + 8*5);
	std::vector<Record> records = parseRecords(bytes);
	ASSERT_EQ(records.size(), 1u);
	EXPECT_EQ(records[0].count, 5u);
	EXPECT_EQ(records[0].values[3], 20.0);
}


class RestartReading : public ::testing::Test {
protected:
	// five records at 3600 ... 18000 s, record i holding the states (i, i, i)
	void SetUp() override {
		m_framework.setModel(&m_model);
		m_framework.restartFile = m_dir.file("restart.bin");
		m_framework.restartMode = 2;
		for (int i = 1; i <= 5; ++i) {
			const double y[3] = { double(i), double(i), double(i) };
			m_framework.appendRestartInfo(3600.0*i, y);
		}
	}
	TempDir					m_dir{ "reading" };
	DecayModel				m_model{ { 1e-4, 2e-4, 3e-4 } };
	SolverControlFramework	m_framework;
};


TEST_F(RestartReading, ByPositionByTimeAndLast) {
	struct { int step; double time; double t; unsigned int copied; } cases[] = {
		{ -1, 0, 18000, 5 },			// the last record, the whole file copied
		{ 3, 0, 10800, 3 },				// record 3 itself, copy up to it
		{ 1, 0, 3600, 1 },
		{ 5, 0, 18000, 5 },
		{ -2, 7200, 3600, 1 },			// the last record before the time
		{ -2, 7200.001, 7200, 2 },
		{ -2, 0, 3600, 0 },				// none before: the first one, nothing copied
		{ -2, 1e9, 18000, 5 },			// all before: the last one
	};
	for (auto & c : cases) {
		SCOPED_TRACE(testing::Message() << "step " << c.step << " time " << c.time);
		double t = 0;
		double y[3] = { 0, 0, 0 };
		std::ostringstream copy;
		ASSERT_TRUE(m_framework.readRestartInfo(c.step, c.time, &t, y, &copy));
		EXPECT_EQ(t, c.t);
		EXPECT_EQ(y[2], c.t/3600);
		std::vector<Record> copied = parseRecords(copy.str());
		ASSERT_EQ(copied.size(), c.copied);
		if (c.copied > 0) {
			EXPECT_EQ(copied.back().t, c.copied*3600.0);
		}
	}
}


TEST_F(RestartReading, Errors) {
	MessageRecorder messages;
	double t = 0;
	double y[4] = { 0, 0, 0, 0 };
	EXPECT_FALSE(m_framework.readRestartInfo(6, 0, &t, y, nullptr));
	EXPECT_NE(messages.find("Restart file has only 5 steps stored, so we cannot continue from step #6"), nullptr);

	// a model of another size
	DecayModel other({ 1, 2, 3, 4 });
	SolverControlFramework framework(&other);
	framework.restartFile = m_framework.restartFile;
	EXPECT_FALSE(framework.readRestartInfo(-1, 0, &t, y, nullptr));
	EXPECT_NE(messages.find("Size mismatch between restart file (n = 3) and size returned by model (n = 4)"), nullptr);

	// a damaged count in the first record is refused before anything is allocated for it
	{
		std::string bytes = fileBytes(m_framework.restartFile);
		bytes.replace(8, 4, std::string(4, '\xff'));
		std::ofstream(m_dir.file("damaged.bin"), std::ios_base::binary) << bytes;
	}
	framework.restartFile = m_dir.file("damaged.bin");
	EXPECT_FALSE(framework.readRestartInfo(-1, 0, &t, y, nullptr));
	EXPECT_NE(messages.find("Size mismatch between restart file (n = 4294967295) and size returned by model (n = 4)"), nullptr);

	framework.restartFile = m_dir.file("missing.bin");
	EXPECT_FALSE(framework.readRestartInfo(-1, 0, &t, y, nullptr));
	const MessageRecorder::Entry * e = messages.find("Cannot open restart file '");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(e->type, ZUL::Error);

	// a truncated last record
	std::filesystem::resize_file(m_framework.restartFile, 5*36 - 4);
	EXPECT_FALSE(m_framework.readRestartInfo(5, 0, &t, y, nullptr));
	try {
		m_framework.restart(-1);
		FAIL() << "exception expected";
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error reading restart data.");
	}
}


TEST(RestartFile, ContinuedRunAgreesWithTheUninterruptedOne) {
	TempDir dir("continue");
	DecayModel model({ 1e-4, 2e-4, 3e-4 });
	model.m_tEnd = 6*3600;
	model.m_serializationSize = 16;
	{
		SolverControlFramework framework(&model);
		framework.logDirectory = dir.str();
		framework.restartFile = dir.file("restart.bin");
		framework.restartMode = 2;
		framework.restart(0);
	}
	std::vector<Record> written = parseRecords(fileBytes(dir.file("restart.bin")));
	ASSERT_GE(written.size(), 4u);

	DecayModel continued({ 1e-4, 2e-4, 3e-4 });
	continued.m_tEnd = 6*3600;
	continued.m_serializationSize = 16;
	SolverControlFramework framework(&continued);
	framework.logDirectory = dir.str();
	framework.restartFile = dir.file("restart.bin");
	framework.restartMode = 2;
	framework.restart(3);

	// continued from record 3: its model state handed back, no output at t0
	ASSERT_EQ(continued.m_deserialized.size(), 2u);
	EXPECT_EQ(continued.m_deserialized[0], 16.0);
	EXPECT_EQ(continued.m_deserialized[1], written[2].values[4]);
	ASSERT_FALSE(continued.m_outputTimes.empty());
	EXPECT_GT(continued.m_outputTimes.front(), written[2].t);
	EXPECT_DOUBLE_EQ(continued.m_outputTimes.back(), 6*3600.0);
	EXPECT_LT(continued.maxError(6*3600, continued.m_outputStates.back().data()), 1e-4);
	EXPECT_LT(std::fabs(continued.m_outputStates.back()[0] - model.m_outputStates.back()[0]), 1e-4);

	// the file: records 1 ... 3, then the continued run's
	std::vector<Record> now = parseRecords(fileBytes(dir.file("restart.bin")));
	ASSERT_GT(now.size(), 3u);
	for (unsigned int i = 0; i < 3; ++i)
		EXPECT_EQ(now[i].t, written[i].t);
	EXPECT_GT(now[3].t, written[2].t);
	// the continued run appended to the statistics tables without a second header
	int headers = 0;
	std::ifstream in(dir.file("LES_direct_stats.tsv"));
	std::string line;
	while (std::getline(in, line))
		headers += line.find("NJacEvals") != std::string::npos;
	EXPECT_EQ(headers, 1);
}
