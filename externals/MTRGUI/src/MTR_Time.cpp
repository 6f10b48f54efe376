/*
 * Converts between calendar values, date texts and a time point held as a year plus seconds within
 * a 365-day year. Reading a formatted stamp takes two steps: a pattern is analysed once into field
 * positions, which then serve to cut the digits out of the stamps. Calendar values pass through
 * one checking setter that throws, and the constructor around it turns the exception into the
 * invalid year. The text readers report unreadable input through that same invalid year.
 */
#include "MTR_Time.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <locale>
#include <sstream>

#include "ZUL_Exception.h"

#include "MTR_StringUtils.h"

namespace MTR {

namespace {

const double SECONDS_PER_DAY = 86400;
// days before each month of a 365-day year
const int MONTH_START_DAY[12] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334 };

/*! Reads 'len' digits at 'pos'; false when a character is not a digit or the text is too short. */
bool readDigits(const std::string & text, int pos, int len, int & val) {
	// A negative position, such as the -1 of an absent field, must be caught before the cast to
	// size_t makes it a huge number.
	if (pos < 0 || static_cast<size_t>(pos + len) > text.size())
		return false;
	val = 0;
	for (int i = pos; i < pos + len; ++i) {
		if (!std::isdigit(static_cast<unsigned char>(text[i])))
			return false;
		val = val * 10 + (text[i] - '0');
	}
	return true;
}

} // namespace


Time::Time() :
	ZUL::Time(INVALID_YEAR, 0)
{
}


Time::Time(int year, double seconds) :
	ZUL::Time(year, seconds)
{
}


Time::Time(int year, int month, int day, double seconds) :
	ZUL::Time(INVALID_YEAR, 0)
{
	try {
		set(year, month, day, seconds);
	}
	catch (ZUL::Exception &) {
		// set() stores the year before it checks the other values, so the year has to be reset
		// here.
		m_year = INVALID_YEAR;
	}
}


void Time::set(int year, int month, int day, double seconds) {
	const char * const FUNC_ID = "[Time::set]";
	m_year = year;
	// compared as unsigned numbers, so negative values fail as well
	if (static_cast<unsigned int>(month) > 11)
		throw ZUL::Exception("Invalid month", FUNC_ID);
	if (static_cast<unsigned int>(day) > 31)
		throw ZUL::Exception("Invalid day", FUNC_ID);
	if (seconds >= SECONDS_PER_DAY)
		throw ZUL::Exception("Invalid seconds", FUNC_ID);
	// Month and day are 0-based: month 2, day 0 is 1 March, 59 days or 5097600 s after the start
	// of the year.
	m_sec = seconds + (MONTH_START_DAY[month] + day) * SECONDS_PER_DAY;
}


bool Time::isValid() const {
	return m_year != INVALID_YEAR;
}


int Time::year() const {
	return m_year;
}


double Time::seconds() const {
	return m_sec;
}


double Time::secondsUntil(const Time & other) const {
	// Every year counts 365 days: from (2007, 31535999) to (2008, 1) gives 31536000 + 1 - 31535999
	// = 2 s.
	return (other.m_year - m_year) * 31536000.0 + other.m_sec - m_sec;
}


std::string Time::toDateTimeText(char sep) const {
	long long y;
	int month, day;
	double daySeconds;
	if (!isValid() || !toCalendar(y, month, day, daySeconds))
		return std::string();
	std::stringstream strm;
	// The fill character stays set, but setw holds for the next item only and is repeated for each
	// field.
	strm << std::setfill('0')
		 << std::setw(2) << day + 1 << sep
		 << std::setw(2) << month + 1 << sep
		 << std::setw(4) << y << ' '
		 << ZUL::Time(0, daySeconds).toTimeOfDayString();
	return strm.str();
}


Time Time::fromDateTimeText(const std::string & text) {
	// With the separators blanked, "01.02.2007 03:04:05" becomes six integers that the stream
	// reads in turn.
	std::string str = replace_string(replace_string(text, ":", " ", RM_All), ".", " ", RM_All);
	std::istringstream strm(str);
	// A global locale with digit grouping could otherwise change how the integers are read.
	strm.imbue(std::locale::classic());
	int day, month, year, hour, minute, second;
	// day and month below 1 are out of range anyway (and must not overflow when made 0-based)
	if (!(strm >> day >> month >> year >> hour >> minute >> second) || day < 1 || month < 1)
		return Time();
	// Range errors found by set() give the invalid time here; 24:00:00 is one, as its 86400 s are
	// no longer within the day.
	return Time(year, month - 1, day - 1, hour * 3600.0 + minute * 60.0 + second);
}


Time::FieldPositions Time::analyzeFormat(const std::string & pattern) {
	FieldPositions pos;
	if (pattern.empty())
		return pos;
	const int n = static_cast<int>(pattern.size());
	int i = 0;
	while (i < n) {
		char c = pattern[i];
		// Measures the run of equal characters. Runs of another length, such as "MMM", are
		// skipped, and the first run found for a field wins.
		int run = 1;
		while (i + run < n && pattern[i + run] == c)
			++run;
		if (c == 'y') {
			if (run == 4 && pos.yyyy == -1)
				pos.yyyy = i;
			else if (run == 2 && pos.yy == -1)
				pos.yy = i;
		}
		else if (run == 2) {
			int * field = nullptr;
			switch (c) {
				case 'M' : field = &pos.MM; break;
				case 'd' : field = &pos.dd; break;
				case 'h' : field = &pos.hh; break;
				case 'm' : field = &pos.mm; break;
				case 's' : field = &pos.ss; break;
				default: ;
			}
			if (field != nullptr && *field == -1)
				*field = i;
		}
		i += run;
	}
	// two year fields contradict each other
	if (pos.yyyy != -1 && pos.yy != -1)
		return FieldPositions();
	return pos;
}


Time Time::fromFormattedText(const std::string & text, const FieldPositions & pos, bool leapDay) {
	const int others[] = { pos.yy, pos.MM, pos.dd, pos.hh, pos.mm, pos.ss };
	int fieldCount = pos.yyyy != -1 ? 1 : 0;
	int maxOther = -1;
	for (int p : others) {
		if (p != -1) {
			++fieldCount;
			maxOther = std::max(maxOther, p);
		}
	}
	if (fieldCount == 0 || (pos.yyyy != -1 && pos.yy != -1))
		return Time();

	// The text must reach the end of the last field: "yyyy-MM-dd hh:mm" has mm at 14 and needs 16
	// characters, "dd.MM.yyyy" has yyyy at 6 and needs 10.
	int requiredLength = (maxOther > pos.yyyy) ? maxOther + 2 : pos.yyyy + 4;
	std::string str = text;
	if (static_cast<int>(str.size()) < requiredLength) {
		// a lone two-digit field may be written with a single digit
		if (fieldCount == 1 && pos.yyyy == -1 && static_cast<int>(str.size()) > maxOther)
			str = std::string("0") + str[maxOther];
		else
			return Time();
		// the field now starts at position 0
		FieldPositions single;
		if (pos.yy != -1) single.yy = 0;
		if (pos.MM != -1) single.MM = 0;
		if (pos.dd != -1) single.dd = 0;
		if (pos.hh != -1) single.hh = 0;
		if (pos.mm != -1) single.mm = 0;
		if (pos.ss != -1) single.ss = 0;
		// Recurses just once, since the rebuilt text has the two characters the field needs: "7"
		// for yy becomes "07" and then 2007.
		return fromFormattedText(str, single, leapDay);
	}

	int year = INVALID_YEAR;
	int val;
	if (pos.yyyy != -1) {
		if (!readDigits(str, pos.yyyy, 4, val))
			return Time();
		year = val;
	}
	else if (pos.yy != -1) {
		if (!readDigits(str, pos.yy, 2, val))
			return Time();
		year = 2000 + val;
	}

	double seconds = 0;
	if (pos.MM != -1) {
		if (!readDigits(str, pos.MM, 2, val) || val > 12)
			return Time();
		// Month 0 is read as January.
		int month = (val == 0) ? 1 : val;
		seconds += MONTH_START_DAY[month - 1] * SECONDS_PER_DAY;
		// 1 March then starts after 59 + 1 = 60 days.
		if (leapDay && month > 2)
			seconds += SECONDS_PER_DAY;
	}
	if (pos.dd != -1) {
		if (!readDigits(str, pos.dd, 2, val))
			return Time();
		seconds += (val - 1) * SECONDS_PER_DAY;
	}
	if (pos.hh != -1) {
		if (!readDigits(str, pos.hh, 2, val))
			return Time();
		// Hours are not limited to 23: 24 adds 86400 s and so means 0:00 of the next day.
		seconds += val * 3600.0;
	}
	if (pos.mm != -1) {
		if (!readDigits(str, pos.mm, 2, val))
			return Time();
		seconds += val * 60.0;
	}
	if (pos.ss != -1) {
		if (!readDigits(str, pos.ss, 2, val))
			return Time();
		seconds += val;
	}
	// Tested last, so a stamp without a year field is invalid even when its other fields could be
	// read.
	if (year == INVALID_YEAR)
		return Time();
	return Time(year, seconds);
}

} // namespace MTR
