#include "QwtDateTimeScaleEngine.h"

#include <algorithm>
#include <cmath>

#include "DayOfYearCalendar.h"

namespace {
// caps of the month and week views, one tick per week of the year
const int MAX_WEEK_TICKS = 52;
const double DAYS_PER_YEAR = 365;
}


QwtScaleDiv QwtDateTimeScaleEngine::divideScale(double x1, double x2, int /*maxMajorSteps*/, int /*maxMinorSteps*/,
												 double /*stepSize*/) const
{
	if (x1 > x2)
		std::swap(x1, x2);
	QList<double> ticks[QwtScaleDiv::NTickTypes];
	// a scale panned left of the year has no calendar to show (nor has one of NaN bounds)
	if (!(x1 > -1) || !(x2 >= x1))
		return QwtScaleDiv(x1, x2, ticks);

	// a start past the year gives no tick; clamped so that the day count stays a day of the axis
	const double start = std::min(std::max(x1, 0.0), DAYS_PER_YEAR + 1);
	const unsigned int d0 = (unsigned int)std::trunc(start);
	// days past the year have no month: the last month is December, a scale beyond the year has none
	const unsigned int firstMonth = monthIndexOfDay(d0);
	const double dayEnd = std::min(x2, DAYS_PER_YEAR);
	const unsigned int lastMonth = std::min(monthIndexOfDay((unsigned int)std::trunc(dayEnd)), 11u);
	QList<double> & major = ticks[QwtScaleDiv::MajorTick];
	QList<double> & minor = ticks[QwtScaleDiv::MinorTick];

	if (firstMonth <= lastMonth && lastMonth - firstMonth >= 4) {
		if (x1 == 0)
			major.append(0);
		for (unsigned int m = firstMonth; m <= lastMonth; ++m)
			major.append(MONTH_END_DAYS[m]);
		for (unsigned int d = d0; d <= dayEnd && minor.size() < MAX_WEEK_TICKS; ++d)
			if (isMonday(d))
				minor.append(d);
	}
	else if (x2 - x1 > 14) {
		for (unsigned int d = d0; d <= dayEnd; ++d) {
			if (isMonday(d) && major.size() < MAX_WEEK_TICKS)
				major.append(d);
			minor.append(d);
		}
	}
	else {
		for (unsigned int h = (unsigned int)std::trunc(start*24); h <= dayEnd*24; ++h) {
			minor.append(h/24.0);
			if (h % 24 == 0)
				major.append(h/24.0);
		}
	}
	return QwtScaleDiv(x1, x2, ticks);
}
