// Tracker text of the time plots: date and time of the axis value under the cursor, and the value with its unit.
#ifndef TimeTrackerTextH
#define TimeTrackerTextH

#include <QString>

#include <qwt_picker.h>
#include <qwt_text.h>

/*! The date text of axis value x (days, see dateTimeOfDay()) in the date/time pattern, formatted by the default
	locale. */
QString trackerDateText(double x, const QString & dateTimePattern);

/*! The tracker text at (x, y) for a rubber band: the date text alone for a horizontal line, the value text
	("21.46 C": y with 2 decimals in the default locale, then the unit) alone for a vertical line, else
	"date, value". */
QString timeTrackerText(double x, double y, const QString & unit, const QString & dateTimePattern,
					QwtPicker::RubberBand rubberBand);

/*! The text as the trackers show it: rich text in the system's fixed-width font. */
QwtText trackerRichText(const QString & text);

#endif // TimeTrackerTextH
