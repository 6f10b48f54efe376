/*
 * Turns a cursor position into the text of the time plot trackers, date and value in the default
 * locale, and wraps such text for display in a fixed-width font.
 */
#include "TimeTrackerText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>

#include "DayOfYearCalendar.h"


QString trackerDateText(double x, const QString & dateTimePattern) {
	return QLocale().toString(dateTimeOfDay(x), dateTimePattern);
}


QString timeTrackerText(double x, double y, const QString & unit, const QString & dateTimePattern,
					QwtPicker::RubberBand rubberBand)
{
	QLocale locale;
	// Without group separators 12345.678 reads 12345.68 in an English locale, not 12,345.68.
	locale.setNumberOptions(QLocale::OmitGroupSeparator);
	QString value = QString("%1 %2").arg(locale.toString(y, 'f', 2), unit);
	switch (rubberBand) {
		case QwtPicker::HLineRubberBand: return trackerDateText(x, dateTimePattern);
		case QwtPicker::VLineRubberBand: return value;
		default: return QString("%1, %2").arg(trackerDateText(x, dateTimePattern), value);
	}
}


QwtText trackerRichText(const QString & text) {
	QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
	// platforms without a theme (offscreen, bare X sessions) answer with the proportional default font
	if (!QFontInfo(font).fixedPitch()) {
		// The style hint lets Qt pick another typewriter font where no family of this name exists.
		font.setFamily(QStringLiteral("monospace"));
		font.setStyleHint(QFont::TypeWriter);
		font.setFixedPitch(true);
	}
	// Rich text, so markup in the unit is rendered and not shown literally.
	QwtText t(text, QwtText::RichText);
	t.setFont(font);
	return t;
}
