// The text readers take the dates of their data lines seriously: a year of hourly values in order, or an error
// naming the line; and a climate "file" that is no regular file is refused before it can block or never end.
#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "MTR_ClimateDataLoader.h"
#include "MTR_HourlyDate.h"
#include "MTR_TestHelpers.h"

using MTR::ClimateDataLoader;
using namespace MTRTest;

namespace {

/*! The first message of the exception a read of the lines as a file with the extension throws, empty without. */
std::string readError(const std::vector<std::string> & lines, const std::string & extension) {
	// Each call writes the same name in the running test's scratch directory, so a case overwrites
	// the file of the case before it.
	const std::string fname = writeLines(scratchFile("dates." + extension), lines);
	ClimateDataLoader loader;
	try {
		loader.readClimateData(ZUL::Path(fname));
	}
	catch (ZUL::Exception & ex) {
		// The messages run from the innermost outwards, so the front one names the offending line,
		// not the context that callers added.
		return messages(ex).front();
	}
	return std::string();
}

/*! Changes data line h (0-based) of a year of lines with headerLines header lines. */
typedef std::function<void(std::vector<std::string> &, unsigned int headerLines)> Change;

struct DateCase {
	const char *	m_what;
	Change			m_change;
	const char *	m_message;	///< start of the first message
};

void checkCases(const std::string & excerpt, unsigned int headerLines, const std::string & extension,
				const std::vector<DateCase> & cases) {
	// The excerpt holds only two days; the lines that fill the year are dated with their own
	// hours, so the order is right before a case disturbs it.
	const std::vector<std::string> year = expandedYear(excerpt, headerLines);
	// The unchanged year must read without an error, otherwise a case could pass on a fault of the
	// fixture. A failure here leaves the function before any case runs.
	ASSERT_EQ(readError(year, extension), std::string());
	for (const DateCase & c : cases) {
		// A fresh copy for each case keeps the changes from adding up.
		std::vector<std::string> lines(year);
		c.m_change(lines, headerLines);
		const std::string message = readError(lines, extension);
		// Position 0 means that the message starts with the expected text. If nothing was thrown,
		// the message is empty and find gives npos, so the case fails.
		EXPECT_EQ(message.find(c.m_message), 0u) << c.m_what << ": " << message;
	}
}

} // namespace


TEST(HourlyDate, EPWLinesOutOfOrderOrImpossible) {
	auto dated = [](unsigned int h, const char * month, const char * day, const char * hour) {
		return [=](std::vector<std::string> & lines, unsigned int header) {
			std::vector<std::string> f = splitFields(lines[header + h], ',');
			f[1] = month; f[2] = day; f[3] = hour;
			lines[header + h] = joinFields(f, ',');
		};
	};
	checkCases("Mannheim_TMYx_excerpt.epw", 8, "epw", {
		{ "month 13", dated(5, "13", "1", "6"), "Data line 6 is dated month 13, day 1, hour 6; in hourly values of a "
		  "365-day year in order (hours 1 to 24) it must be month 1, day 1, hour 6." },
		{ "hour 25", dated(24, "1", "1", "25"), "Data line 25 is dated month 1, day 1, hour 25" },
		{ "hour 0", dated(0, "1", "1", "0"), "Data line 1 is dated month 1, day 1, hour 0" },
		{ "two lines swapped", [](std::vector<std::string> & l, unsigned int header) {
			std::swap(l[header + 100], l[header + 101]); }, "Data line 101 is dated month 1, day 5, hour 6" },
		{ "every line on 1 January", [](std::vector<std::string> & l, unsigned int header) {
			for (unsigned int h = 0; h < 8760; ++h) {
				std::vector<std::string> f = splitFields(l[header + h], ',');
				f[1] = "1"; f[2] = "1";
				l[header + h] = joinFields(f, ',');
			} }, "Data line 25 is dated month 1, day 1, hour 1" },
		{ "a leap day", [](std::vector<std::string> & l, unsigned int header) {
			std::vector<std::string> f = splitFields(l[header + 58*24], ',');
			f[1] = "2"; f[2] = "29"; f[3] = "1";
			l.insert(l.begin() + header + 59*24, joinFields(f, ',')); }, "Data line 1417 is dated month 2, day 29, hour 1" },
		{ "8761 data lines", [](std::vector<std::string> & l, unsigned int) { l.push_back(l.back()); },
		  "The file holds more than 8760 data lines (hourly values of one 365-day year)." },
		{ "month not a number", dated(3, "x", "1", "4"), "Could not convert 'x' into value." },
	});
}


TEST(HourlyDate, DATLinesOutOfOrderOrImpossible) {
	// columns: RW HW MM DD HH ...
	auto column = [](const std::string & line, int k, const std::string & value) {
		std::vector<std::string> f;
		std::string token;
		// Runs of blanks count as one separator here, which splitFields would turn into empty
		// fields. The added blank flushes the last token.
		for (char c : line + " ") {
			if (c == ' ' || c == '\t' || c == '\r') { if (!token.empty()) f.push_back(token); token.clear(); }
			else token += c;
		}
		// k counts from 0: 2 is the month, 3 the day and 4 the hour.
		f[k] = value;
		return joinFields(f, ' ');
	};
	checkCases("TRY2015_Potsdam_Jahr_excerpt.dat", 34, "dat", {
		{ "month 13", [&](std::vector<std::string> & l, unsigned int header) {
			l[header + 7] = column(l[header + 7], 2, "13"); }, "Data line 8 is dated month 13, day 1, hour 8" },
		{ "hour 25", [&](std::vector<std::string> & l, unsigned int header) {
			l[header + 23] = column(l[header + 23], 4, "25"); }, "Data line 24 is dated month 1, day 1, hour 25" },
		{ "31 April", [&](std::vector<std::string> & l, unsigned int header) {
			// 120 days precede 1 May (31 + 28 + 31 + 30), so this is its first hour. Month 4 and
			// day 31 are each in range; only the pair is impossible.
			l[header + 120*24] = column(column(l[header + 120*24], 2, "4"), 3, "31"); },
		  "Data line 2881 is dated month 4, day 31, hour 1; in hourly values of a 365-day year in order (hours 1 to "
		  "24) it must be month 5, day 1, hour 1." },
		{ "every line on 1 January", [&](std::vector<std::string> & l, unsigned int header) {
			for (unsigned int h = 0; h < 8760; ++h)
				l[header + h] = column(column(l[header + h], 2, "1"), 3, "1"); },
		  "Data line 25 is dated month 1, day 1, hour 1" },
	});
}


TEST(HourlyDate, NoRegularFileIsNoClimateFile) {
	const std::string fifo = scratchFile("pipe");
	// Opening a FIFO to read blocks while nobody writes to it, so a reader that opened it would
	// hang the test instead of failing it.
	ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
	int n = 0;
	for (const std::string & target : { fifo, std::string("/dev/zero") }) {
		// a link gives the FIFO or device the extension of each reader
		for (const char * ext : { ".epw", ".mvb", ".dat", ".wac" }) {
			// The counter keeps the eight link names distinct, as symlink fails on a name that
			// exists.
			const std::string name = scratchFile("special" + std::to_string(++n) + ext);
			ASSERT_EQ(::symlink(target.c_str(), name.c_str()), 0);
			ClimateDataLoader loader;
			try {
				loader.readClimateData(ZUL::Path(name));
				ADD_FAILURE() << name << " was read";
			}
			catch (ZUL::Exception & ex) {
				// The refusal reads like that of a missing file and names the link, not its
				// target.
				EXPECT_EQ(messages(ex).front(), "Climate data file '" + name + "' does not exist or is not accessible.")
						<< target << ext;
			}
		}
	}
}
