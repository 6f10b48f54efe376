/*
 * Splits a year plus seconds into calendar parts and text on a fixed 365-day year, and formats
 * durations. toDateTimeString() takes its date from toCalendar() and hands the seconds left within
 * the day to toTimeOfDayString() through a temporary Time. Durations are scaled by the unit table,
 * not here.
 */
#include "ZUL_Time.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "ZUL_Unit.h"
#include "ZUL_UnitList.h"

namespace ZUL {

const double Time::SECONDS_PER_YEAR = 31536000;

namespace {

const double SECONDS_PER_DAY = 86400;

/*! Month lengths of the 365-day year in seconds, January first. */
const double MONTH_LENGTHS[12] = {
	2678400, 2419200, 2678400, 2592000, 2678400, 2592000,
	2678400, 2678400, 2592000, 2678400, 2592000, 2678400
};

/*! Whole years contained in a non-negative number of seconds: the repeated subtraction of
	the definition in closed form, with the division's rounding at year boundaries corrected.
*/
double wholeYears(double seconds) {
	// The quotient can round across a year boundary, so the remainder is tested: below 0 means one
	// year too many, a full year or more means one too few.
	double years = std::floor(seconds / Time::SECONDS_PER_YEAR);
	const double rest = seconds - years * Time::SECONDS_PER_YEAR;
	if (rest < 0)
		years -= 1;
	else if (rest >= Time::SECONDS_PER_YEAR)
		years += 1;
	return years;
}

/*! Years beyond this cannot be shown as int years; such times get no text form. */
const double MAX_YEARS = 1e9;

} // namespace


Time::Time(int year, double seconds) :
	m_year(year),
	m_sec(seconds)
{
	// borrow whole years; non-finite seconds are stored as given (nothing to borrow from)
	if (m_sec < 0 && std::isfinite(m_sec)) {
		const double borrowed = std::ceil(-m_sec / SECONDS_PER_YEAR);
		// The early return keeps the int cast below in range; the seconds then stay negative and
		// toCalendar() refuses them.
		if (borrowed > MAX_YEARS)
			return;
		// Time(2008, -1) borrows one year and becomes 2007 with 31535999 s.
		m_year -= static_cast<int>(borrowed);
		m_sec += borrowed * SECONDS_PER_YEAR;
		while (m_sec < 0) {
			--m_year;
			m_sec += SECONDS_PER_YEAR;
		}
	}
}


std::string Time::toTimeOfDayString() const {
	if (!std::isfinite(m_sec))
		return std::string();
	// fmod comes before the cast so that even huge times fit a long long. A negative time counts
	// back from midnight: -1 s gives 86399, shown as "23:59:59".
	long long daySeconds = static_cast<long long>(std::fmod(std::trunc(m_sec), SECONDS_PER_DAY));
	if (daySeconds < 0)
		daySeconds += 86400;
	const long long h = daySeconds / 3600;
	const long long m = (daySeconds / 60) % 60;
	const long long s = daySeconds % 60;
	std::string text(8, ' ');
	if (h >= 10)
		text[0] = static_cast<char>('0' + h / 10);
	text[1] = static_cast<char>('0' + h % 10);
	text[2] = ':';
	text[3] = static_cast<char>('0' + m / 10);
	text[4] = static_cast<char>('0' + m % 10);
	text[5] = ':';
	text[6] = static_cast<char>('0' + s / 10);
	text[7] = static_cast<char>('0' + s % 10);
	return text;
}


bool Time::toCalendar(long long & year, int & month, int & day, double & daySeconds) const {
	if (!std::isfinite(m_sec) || m_sec < 0)
		return false;
	double s = m_sec;
	const double years = wholeYears(s);
	if (years > MAX_YEARS)
		return false;
	s -= years * SECONDS_PER_YEAR;
	year = static_cast<long long>(m_year) + static_cast<long long>(years);

	month = 0;
	// Stopping at index 11 keeps the lookup inside the table. 5097600 s (59 days) passes January
	// and February and ends as month 2 with 0 s left, the first of March.
	while (month < 11 && s >= MONTH_LENGTHS[month]) {
		s -= MONTH_LENGTHS[month];
		++month;
	}
	const long long wholeDays = static_cast<long long>(s) / 86400;
	day = static_cast<int>(wholeDays);
	daySeconds = s - static_cast<double>(wholeDays) * SECONDS_PER_DAY;
	return true;
}


std::string Time::toDateTimeString() const {
	long long y;
	int month, day;
	double s;
	if (!toCalendar(y, month, day, s))
		return std::string();
	std::stringstream strm;
	// setw holds for one output only, so the time text keeps its leading blank instead of a '0'.
	// The double modulo keeps negative years in 0..99: -1 gives 99.
	strm << std::setfill('0')
		 << std::setw(2) << day + 1 << '.'
		 << std::setw(2) << month + 1 << '.'
		 << std::setw(2) << ((y % 100) + 100) % 100 << ' '
		 << Time(0, s).toTimeOfDayString();
	return strm.str();
}


std::string Time::formatDuration(double seconds, const std::string & unit) {
	double value = seconds;
	UnitList::instance().convert(Unit("s"), Unit(unit), value);
	std::stringstream strm;
	// 90 s in "min" becomes "  1.500 min".
	strm << std::fixed << std::setprecision(unit == "ms" ? 0 : 3) << std::setw(7) << std::right << value
		 << ' ' << unit;
	if (unit.size() < 3)
		strm << std::string(4 - unit.size(), ' ');
	return strm.str();
}


std::string Time::suggestedTimeUnit(double seconds) {
	// Limits are exclusive and tested from the largest down: exactly 180 s gives "s". Negative
	// values and NaN fail every test and end at "ms".
	if (seconds > 15552000)
		return "a";
	if (seconds > 43200)
		return "d";
	if (seconds > 1800)
		return "h";
	if (seconds > 180)
		return "min";
	if (seconds > 1)
		return "s";
	return "ms";
}

} // namespace ZUL
