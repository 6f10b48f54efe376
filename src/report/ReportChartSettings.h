/*	The chart-model settings that every line chart of the report shares.  */
#ifndef ReportChartSettingsH
#define ReportChartSettingsH

#include <QColor>
#include <QDateTime>
#include <QPen>
#include <QStringList>

class QPainter;
class QPointF;

namespace LMC {
	class Chart;
	class LineSeriesContentModel;
}

/*! The report's line charts count time in ms after the reference time 1 January 2000, 00:00 UTC, on a
	date-time x axis whose range is given in ms since the epoch; values go on the y axis, the third axis stays
	off. A chart is never shown: it is rendered into the report's painter at its widget's size.

	A year chart is set up with setupYearChart() (then the caller sets the value axis, setValueAxis(), and its
	series); a day chart with setupChart(), setAxisFonts(), setupDayAxis() and setGridPens().
*/
namespace ReportChartSettings {

/*! The reference time in ms since the epoch. */
const qint64	REFERENCE_MS = 946684800000;
const double	MS_PER_HOUR = 3600000.0;
const double	MS_PER_DAY = 86400000.0;
/*! One year of 365 days. */
const double	MS_PER_YEAR = 31536000000.0;

/*! 1 January 2000, 00:00 UTC. */
QDateTime reference();

/*! A pen of a solid brush of the colour, square cap and bevel join. */
QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine);

/*! The chart widget without automatic replot, contents margins 5 and a white canvas; in the model no chart
	title, no legend, and the third axis off. */
void setupChart(LMC::Chart* chart, LMC::LineSeriesContentModel* model);

/*! The font of the chart widget at the point size. */
QFont chartFont(const LMC::Chart* chart, int pointSize);

/*! Title and label font of the x and the y axis. */
void setAxisFonts(LMC::LineSeriesContentModel* model, const QFont& font);

/*! The x axis as a date-time axis over a 365-day year from the reference time, one day more at each end,
	labelled with months; x values in "ms". Returns the label formats written (8, one per time level). */
QStringList setupYearAxis(LMC::LineSeriesContentModel* model);

/*! The x axis as a date-time axis over one day from the reference time, one second more at each end, the
	labels of the hour levels "hh" in place of those of yearFormats (from setupYearAxis()); x values in "ms". */
void setupDayAxis(LMC::LineSeriesContentModel* model, const QStringList& yearFormats, const QString& title);

/*! Dotted grid pens of the x and y axes: gray at the major, light gray at the minor ticks. */
void setGridPens(LMC::LineSeriesContentModel* model, double xWidth, double yWidth);

/*! A year chart: setupChart(), axis fonts at 10 pt, setupYearAxis(), grid pens of width 0. Returns the label
	formats of the x axis. */
QStringList setupYearChart(LMC::Chart* chart, LMC::LineSeriesContentModel* model);

/*! The y axis: title, unit of the values (ZUL::Unit id) and fixed range. */
void setValueAxis(LMC::LineSeriesContentModel* model, const QString& title, unsigned int unit, double minimum,
				  double maximum);

/*! Renders the chart at its widget's size with its top left at the point: scales framed, no background. */
void render(LMC::Chart* chart, QPainter* painter, const QPointF& point);

} // namespace ReportChartSettings

#endif // ReportChartSettingsH
