// Calendar labels of the day-of-year time axis: month names (with week numbers when there is room), "Week N"
// labels, or weekday dates, by the visible span.
#ifndef QwtDateTimeScaleDrawH
#define QwtDateTimeScaleDrawH

#include <QCoreApplication>

#include "CaptionScaleDraw.h"

/*! Scale draw of the hourly plots' bottom axis (values in days of the reference year). Draws backbone and ticks as
	usual, but no numbers: the labels are calendar texts placed by calendarLabels(), which tests call without
	painting. */
class QwtDateTimeScaleDraw : public CaptionScaleDraw {
	Q_DECLARE_TR_FUNCTIONS(QwtDateTimeScaleDraw)
public:
	QwtDateTimeScaleDraw();

	/*! The long month names when every one of them is at most width pixels wide in the font, else the short ones. */
	const QStringList & monthNames(const QFontMetrics & metrics, int width) const;

	/*! The labels of the current scale division and map for the font:
		- month view (major ticks four or more months apart): each month's name centred over its month, and the
		  week number d/7 + 1 right of every Monday d when the Mondays are far enough apart;
		- week view (major ticks more than 14 days apart): "Week N" centred over each week between two Mondays,
		  N being the number of the week under the label (only N where "Week N" is too wide); the weeks cut by
		  the ends of the scale are labelled where the text fits;
		- day view: the weekday date right of every midnight whose date fits before the end of the scale.
	*/
	QVector<Label> calendarLabels(const QFontMetrics & metrics) const;
	QVector<Label> captions(const QFontMetrics & metrics) const override { return calendarLabels(metrics); }

private:
	QStringList	m_longMonthNames;
	QStringList	m_shortMonthNames;
};

#endif // QwtDateTimeScaleDrawH
