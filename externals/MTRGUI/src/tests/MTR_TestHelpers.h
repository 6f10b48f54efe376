// Shared helpers of the climate library tests: fixture paths, scratch files, full-year files
// expanded from real excerpts, and access to exception message stacks.
#ifndef MTR_TestHelpersH
#define MTR_TestHelpersH

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ZUL_Exception.h"

namespace MTRTest {

inline std::string dataFile(const std::string & name) {
	return std::string(TEST_DATA_DIR) + "/" + name;
}

/*! A scratch directory of the running test, created empty on first use and removed when the
	test program ends. */
inline std::string scratchDir() {
	struct ScratchDirs {
		std::vector<std::string> dirs;
		~ScratchDirs() {
			std::error_code ec;
			for (const std::string & d : dirs)
				std::filesystem::remove_all(d, ec);
		}
	};
	static ScratchDirs created;
	const ::testing::TestInfo * info = ::testing::UnitTest::GetInstance()->current_test_info();
	std::string name = std::string("MTRTests_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(getpid());
	std::string dir = (std::filesystem::temp_directory_path() / name).string();
	if (created.dirs.empty() || created.dirs.back() != dir) {
		std::filesystem::remove_all(dir);
		std::filesystem::create_directories(dir);
		created.dirs.push_back(dir);
	}
	return dir;
}

inline std::string scratchFile(const std::string & name) {
	return scratchDir() + "/" + name;
}

inline std::vector<std::string> readLines(const std::string & fname) {
	std::ifstream in(fname, std::ios_base::binary);
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}

/*! Writes lines, each ended by lineEnd. */
inline std::string writeLines(const std::string & fname, const std::vector<std::string> & lines,
							  const std::string & lineEnd = "\n")
{
	std::ofstream out(fname, std::ios_base::binary);
	for (const std::string & l : lines)
		out << l << lineEnd;
	return fname;
}

/*! Fields of a data line split at one separator character, empty fields kept. */
inline std::vector<std::string> splitFields(const std::string & line, char sep) {
	std::vector<std::string> fields(1);
	for (char c : line) {
		if (c == sep)
			fields.emplace_back();
		else if (c != '\r')
			fields.back() += c;
	}
	return fields;
}

inline std::string joinFields(const std::vector<std::string> & fields, char sep) {
	std::string res;
	for (size_t i = 0; i < fields.size(); ++i)
		res += (i == 0 ? "" : std::string(1, sep)) + fields[i];
	return res;
}

/*! Hour index of 21 June 00:00-01:00 in a 365-day year. */
const unsigned int JUNE21 = 171 * 24;

/*! Header and 8760 data lines of a full year made from an excerpt with headerLines header lines,
	then 24 lines of 1 January and 24 lines of 21 June. The real lines stay at their hours;
	every other hour repeats the 1 January line of the same hour of day. Lines keep their
	own line ends (the excerpt's CRLF survives). */
inline std::vector<std::string> expandedYear(const std::string & excerpt, unsigned int headerLines) {
	std::vector<std::string> lines = readLines(dataFile(excerpt));
	EXPECT_EQ(lines.size(), headerLines + 48u);
	std::vector<std::string> res(lines.begin(), lines.begin() + headerLines);
	for (unsigned int h = 0; h < 8760; ++h) {
		if (h >= JUNE21 && h < JUNE21 + 24)
			res.push_back(lines[headerLines + 24 + h - JUNE21]);
		else
			res.push_back(lines[headerLines + h % 24]);
	}
	return res;
}

/*! The message texts of an exception, oldest (innermost) first. */
inline std::vector<std::string> messages(const ZUL::Exception & ex) {
	std::vector<std::string> res;
	for (const ZUL::Exception::MessageEntry & m : ex.messages())
		res.push_back(m.first);
	return res;
}

/*! The function identifiers of an exception, oldest first. */
inline std::vector<std::string> functionIDs(const ZUL::Exception & ex) {
	std::vector<std::string> res;
	for (const ZUL::Exception::MessageEntry & m : ex.messages())
		res.push_back(m.second);
	return res;
}

} // namespace MTRTest

/*! Runs a statement that must throw ZUL::Exception and checks its message stack
	(innermost first) against the expected texts. */
#define EXPECT_MESSAGES(statement, ...) \
	do { \
		try { \
			statement; \
			ADD_FAILURE() << "no exception from " #statement; \
		} \
		catch (ZUL::Exception & ex_) { \
			EXPECT_EQ(MTRTest::messages(ex_), (std::vector<std::string>{ __VA_ARGS__ })); \
		} \
	} while (false)

#endif // MTR_TestHelpersH
