/*	Tick labels of a date-time axis, in UTC and in the user's language.  */
#ifndef LMC_DateScaleDrawH
#define LMC_DateScaleDrawH

#include <QStringList>

#include <qwt_date_scale_draw.h>

namespace LMC {

/*! The scale draw of a date-time axis: axis values are ms since the epoch, shown in UTC, so the labels do not
	depend on the time zone of the machine. Month and day names come from the default QLocale. */
class DateScaleDraw : public QwtDateScaleDraw {
public:
	/*! The formats of the eight steps of QwtDate::IntervalType, from milliseconds to years; a shorter list keeps
		Qwt's formats for the steps it lacks. */
	explicit DateScaleDraw(const QStringList& formats);

	QwtText label(double value) const override;
};

} // namespace LMC

#endif // LMC_DateScaleDrawH
