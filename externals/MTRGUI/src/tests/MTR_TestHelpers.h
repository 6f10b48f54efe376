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

/*! Month, day and hour (1 to 24, the hour ending then) of hour h (0-based) of a 365-day year. */
inline void dateOfHour(unsigned int h, int & month, int & day, int & hour) {
	static const int DAYS[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	int d = (int)(h/24);
	month = 1;
	while (d >= DAYS[month - 1])
		d -= DAYS[month++ - 1];
	day = d + 1;
	hour = (int)(h % 24) + 1;
}

/*! A data line of an EPW (fields 1 to 3, comma-separated) or DAT file (blank-separated columns 2 to 4, widths
	kept) dated hour h; lines of other files unchanged. A carriage return at the end stays. */
inline std::string redated(const std::string & line, unsigned int h, const std::string & extension) {
	int date[3];
	dateOfHour(h, date[0], date[1], date[2]);
	const bool cr = !line.empty() && line.back() == '\r';
	std::string text = cr ? line.substr(0, line.size() - 1) : line;
	if (extension == "epw") {
		std::vector<std::string> fields = splitFields(text, ',');
		for (int k = 0; k < 3; ++k)
			fields[1 + k] = std::to_string(date[k]);
		text = joinFields(fields, ',');
	}
	else if (extension == "dat") {
		std::size_t pos = 0;
		for (int column = 0; column < 5; ++column) {
			const std::size_t start = text.find_first_not_of(" \t", pos);
			pos = text.find_first_of(" \t", start);
			if (column >= 2) {
				std::string value = std::to_string(date[column - 2]);
				value.insert(0, pos - start > value.size() ? pos - start - value.size() : 0, ' ');
				text.replace(start, pos - start, value);
				pos = start + value.size();
			}
		}
	}
	return cr ? text + "\r" : text;
}

/*! Header and 8760 data lines of a full year made from an excerpt with headerLines header lines,
	then 24 lines of 1 January and 24 lines of 21 June. The real lines stay at their hours;
	every other hour repeats the 1 January line of the same hour of day, dated with its own day
	(EPW and DAT lines carry their dates). Lines keep their own line ends (the excerpt's CRLF
	survives). */
inline std::vector<std::string> expandedYear(const std::string & excerpt, unsigned int headerLines) {
	std::vector<std::string> lines = readLines(dataFile(excerpt));
	EXPECT_EQ(lines.size(), headerLines + 48u);
	const std::string extension = excerpt.substr(excerpt.rfind('.') + 1);
	std::vector<std::string> res(lines.begin(), lines.begin() + headerLines);
	for (unsigned int h = 0; h < 8760; ++h) {
		if (h >= JUNE21 && h < JUNE21 + 24)
			res.push_back(lines[headerLines + 24 + h - JUNE21]);
		else
			res.push_back(redated(lines[headerLines + h % 24], h, extension));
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
