// ZUL::Time: a calendar-free time point (year + seconds of a 365-day year) and its text forms.
#ifndef ZUL_TimeH
#define ZUL_TimeH

#include <string>

namespace ZUL {

/*! A time point made of a year and the seconds since the start of that year.
	All simulation times use years of exactly 365 days (31536000 s) without leap years;
	the date text uses the months 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 days.
*/
class Time {
public:
	/*! Seconds of a 365-day year. */
	static const double SECONDS_PER_YEAR;

	/*! Stores year and seconds; negative seconds borrow whole years (year - 1, seconds +
		31536000 until not negative). Seconds of a year or more stay as given.
	*/
	Time(int year, double seconds);

	/*! The time of day as "hh:mm:ss" of the whole seconds, with a blank in place of the tens
		digit of an hour below 10 (" 9:05:03").
	*/
	std::string toTimeOfDayString() const;

	/*! "dd.MM.yy" (two-digit year), a blank and the time of day; seconds of a year or more
		count into the following years. Year 0 with 0 s gives "01.01.00  0:00:00".
		A non-finite time gives the empty text.
	*/
	std::string toDateTimeString() const;

	/*! The calendar date of the time: year (seconds of a year or more count into the following
		years), month and day (both 0-based) and the seconds within that day. False for negative
		or non-finite seconds and for times too far beyond the year to count in years.
	*/
	bool toCalendar(long long & year, int & month, int & day, double & daySeconds) const;

	/*! Duration text for statistics: the duration converted to unit (a time unit of the unit
		table: "ms", "s", "min", "h", "d", "a"), fixed with 3 decimals (0 for "ms"),
		right-aligned in 7 characters, a blank, the unit, and blanks that fill short unit names
		to 4 characters. Throws ZUL::Exception for a unit that is not in the table.
	*/
	static std::string formatDuration(double seconds, const std::string & unit);

	/*! Display unit for a duration in seconds: "a" above 15552000 s (half a year), "d" above
		43200 s, "h" above 1800 s, "min" above 180 s, "s" above 1 s, else "ms".
	*/
	static std::string suggestedTimeUnit(double seconds);

	int		m_year;
	/*! Seconds since the start of the year. */
	double	m_sec;
};

} // namespace ZUL

#endif // ZUL_TimeH
