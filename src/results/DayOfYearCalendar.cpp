/*
 * Converts day numbers to months, dates and times, counting from a fixed start date.
 */
#include "DayOfYearCalendar.h"

#include <QTimeZone>

const unsigned int MONTH_END_DAYS[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};


unsigned int monthIndexOfDay(unsigned int day) {
	for (unsigned int m = 0; m < 12; ++m)
		if (MONTH_END_DAYS[m] >= day)
			return m;
	return 12;
}


QDate dateOfDay(unsigned int day) {
	return QDate(2001, 1, 1).addDays(day);
}


QDateTime dateTimeOfDay(double x) {
	static const QDateTime start(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
	// x = 1.5 gives 129600 s, noon on 2 January.
	return start.addSecs(qint64(x*86400));
}
