/*
 * Derives the month, day and hour that belong to a line index in a 365-day year and throws unless
 * the given date equals them exactly.
 */
#include "MTR_HourlyDate.h"

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

namespace MTR {

void checkHourlyDate(unsigned int h, double month, double day, double hour, const char * functionID) {
	static const int DAYS[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	unsigned int dayOfYear = h/24;
	int expectedMonth = 1;
	// For h = 1416 the day index 59 loses 31 and then 28, leaving month 3, day 1, hour 1.
	while (expectedMonth < 12 && dayOfYear >= (unsigned int)DAYS[expectedMonth - 1])
		dayOfYear -= DAYS[expectedMonth++ - 1];
	const int expectedDay = (int)dayOfYear + 1;
	const int expectedHour = (int)(h % 24) + 1;
	if (month == expectedMonth && day == expectedDay && hour == expectedHour)
		return;
	throw ZUL::Exception(ZUL::ArgString("Data line %1 is dated month %2, day %3, hour %4; in hourly values of a "
										"365-day year in order (hours 1 to 24) it must be month %5, day %6, hour %7.")
						 .arg(h + 1).arg(month).arg(day).arg(hour).arg(expectedMonth).arg(expectedDay)
						 .arg(expectedHour), functionID);
}

} // namespace MTR
