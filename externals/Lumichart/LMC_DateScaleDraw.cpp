#include "LMC_DateScaleDraw.h"

#include <QLocale>

namespace LMC {

DateScaleDraw::DateScaleDraw(const QStringList& formats) :
	QwtDateScaleDraw(Qt::UTC)
{
	for (int type = QwtDate::Millisecond; type <= QwtDate::Year && type < formats.size(); ++type)
		setDateFormat(QwtDate::IntervalType(type), formats[type]);
}


QwtText DateScaleDraw::label(double value) const {
	const QDateTime time = toDateTime(value);
	const QString format = dateFormatOfDate(time, intervalType(scaleDiv()));
	// Qwt knows the week numbers; every other format in the user's language
	if (format.contains(QLatin1Char('w')))
		return QwtDateScaleDraw::label(value);
	return QLocale().toString(time, format);
}

} // namespace LMC
