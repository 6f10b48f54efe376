// The calendar of the plots' time axis: axis values are days of the reference year 2001 (not a leap year),
// day 0 being Monday 1 January 2001, 00:00 UTC.
#ifndef DayOfYearCalendarH
#define DayOfYearCalendarH

#include <QDate>
#include <QDateTime>

/*! Cumulative day count at the end of each month (index 0 = January); entry m is also the day on which month m + 1
	begins. */
extern const unsigned int MONTH_END_DAYS[12];

/*! Index of the first month whose end entry is >= day: days 0..31 give 0, day 32 gives 1, day 365 gives 11;
	12 for days past the year. */
unsigned int monthIndexOfDay(unsigned int day);

/*! True when day d of the reference year is a Monday (weeks start on Monday, day 0 is one). */
inline bool isMonday(unsigned int day) { return day % 7 == 0; }

/*! The calendar date of day d (1 January 2001 + d days). */
QDate dateOfDay(unsigned int day);

/*! The UTC date and time of axis value x: 2001-01-01 00:00 UTC plus x * 86400 seconds, truncated toward zero.
	UTC keeps every day 24 hours long, so no daylight-saving switch shifts an hour. */
QDateTime dateTimeOfDay(double x);

#endif // DayOfYearCalendarH
