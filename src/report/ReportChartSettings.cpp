/*
 * Writes the common look and axes of the report's line charts into a chart widget and its content
 * model. The year functions replace the month label formats and return the list, which the caller
 * passes on to setupDayAxis(), so a day chart needs the formats of a year chart first. Both kinds
 * of time axis go through setupTimeAxis(), which turns offsets from the reference time into epoch
 * milliseconds.
 */
#include "ReportChartSettings.h"

#include <QBrush>
#include <QFont>

#include "ZUL_Unit.h"

#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_Roles.h"

namespace ReportChartSettings {

namespace {

/*! The date-time label formats are one per time level, from milliseconds to years. */
const int DATE_TIME_LEVELS = 8;

/*! The formats with the levels first .. last replaced; a list of another length is kept as it is. */
QStringList replacedFormats(QStringList formats, int first, int last, const QString& format) {
	// The assertion stops debug builds only; elsewhere the size test below keeps the loop from
	// indexing past a shorter list. The list is passed by value, so the caller's copy stays
	// unchanged.
	Q_ASSERT_X(formats.size() == DATE_TIME_LEVELS, "ReportChartSettings", "dateTimeFormats.size() == 8");
	if (formats.size() == DATE_TIME_LEVELS) {
		for (int level = first; level <= last; ++level)
			formats[level] = format;
	}
	return formats;
}

/*! The x axis as a date-time axis from the reference time, over the range (ms after the reference). */
void setupTimeAxis(LMC::LineSeriesContentModel* model, const QStringList& formats, double from, double to) {
	model->setAxisData(true, LMC::AP_X, LMC::AR_DateTime);
	model->setAxisData(reference(), LMC::AP_X, LMC::AR_DateTimeReference);
	model->setAxisData(formats, LMC::AP_X, LMC::AR_DateTimeFormats);
	model->setAxisData(false, LMC::AP_X, LMC::AR_AutoScale);
	// The offsets are added to the reference because the axis counts from the epoch. These
	// millisecond values are far below 2^53, so a double holds them exactly.
	model->setAxisData(double(REFERENCE_MS) + from, LMC::AP_X, LMC::AR_Minimum);
	model->setAxisData(double(REFERENCE_MS) + to, LMC::AP_X, LMC::AR_Maximum);
	model->setAxisData(ZUL::Unit("ms").id(), LMC::AP_X, LMC::AR_Unit);
}

} // namespace


QDateTime reference() {
	// The explicit UTC keeps the computer's time zone from shifting the start of the year.
	return QDateTime::fromMSecsSinceEpoch(REFERENCE_MS, Qt::UTC);
}


QPen pen(const QColor& colour, double width, Qt::PenStyle style) {
	return QPen(QBrush(colour, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}


void setupChart(LMC::Chart* chart, LMC::LineSeriesContentModel* model) {
	chart->setAutoReplot(false);
	chart->setContentsMargins(5, 5, 5, 5);
	chart->setCanvasBackground(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
	model->setData(QString(), LMC::CR_Title);
	model->setData(false, LMC::CR_LegendVisible);
	model->setAxisData(false, LMC::AP_Y2, LMC::AR_Visible);
}


QFont chartFont(const LMC::Chart* chart, int pointSize) {
	// font() is copied before the size changes, so the widget's own font stays as it is.
	QFont font = chart->font();
	font.setPointSize(pointSize);
	return font;
}


void setAxisFonts(LMC::LineSeriesContentModel* model, const QFont& font) {
	// The second y axis is left out because setupChart() switches it off.
	for (int axis : {LMC::AP_X, LMC::AP_Y}) {
		model->setAxisData(font, axis, LMC::AR_TitleFont);
		model->setAxisData(font, axis, LMC::AR_LabelFont);
	}
}


// The model must already hold its eight label formats, since they are read from it and only levels
// 6 and 7 are replaced.
QStringList setupYearAxis(LMC::LineSeriesContentModel* model) {
	// the month levels show the month's name alone
	const QStringList formats = replacedFormats(model->axisData(LMC::AP_X, LMC::AR_DateTimeFormats).toStringList(),
												6, 7, "MMM");
	// The range runs from 946598400000 to 978307200000, that is from 31 December 1999 to 1 January
	// 2001, 00:00 UTC: 2000 is a leap year, so 365 days plus the extra day end exactly there.
	setupTimeAxis(model, formats, -MS_PER_DAY, MS_PER_YEAR + MS_PER_DAY);
	return model->axisData(LMC::AP_X, LMC::AR_DateTimeFormats).toStringList();
}


void setupDayAxis(LMC::LineSeriesContentModel* model, const QStringList& yearFormats, const QString& title) {
	// the hour levels show the hour alone
	setupTimeAxis(model, replacedFormats(yearFormats, 3, 4, "hh"), -1000, MS_PER_DAY + 1000);
	model->setAxisData(title, LMC::AP_X, LMC::AR_Title);
}


void setGridPens(LMC::LineSeriesContentModel* model, double xWidth, double yWidth) {
	model->setAxisData(pen(Qt::gray, xWidth, Qt::DotLine), LMC::AP_X, LMC::AR_GridPen);
	model->setAxisData(pen(Qt::gray, yWidth, Qt::DotLine), LMC::AP_Y, LMC::AR_GridPen);
	model->setAxisData(pen(Qt::lightGray, xWidth, Qt::DotLine), LMC::AP_X, LMC::AR_MinorGridPen);
	model->setAxisData(pen(Qt::lightGray, yWidth, Qt::DotLine), LMC::AP_Y, LMC::AR_MinorGridPen);
}


QStringList setupYearChart(LMC::Chart* chart, LMC::LineSeriesContentModel* model) {
	setupChart(chart, model);
	setAxisFonts(model, chartFont(chart, 10));
	const QStringList formats = setupYearAxis(model);
	// Width 0 gives a cosmetic pen in Qt: one pixel wide whatever the painter's scaling.
	setGridPens(model, 0, 0);
	return formats;
}


void setValueAxis(LMC::LineSeriesContentModel* model, const QString& title, unsigned int unit, double minimum,
				  double maximum)
{
	model->setAxisData(title, LMC::AP_Y, LMC::AR_Title);
	model->setAxisData(false, LMC::AP_Y, LMC::AR_AutoScale);
	model->setAxisData(unit, LMC::AP_Y, LMC::AR_Unit);
	model->setAxisData(minimum, LMC::AP_Y, LMC::AR_Minimum);
	model->setAxisData(maximum, LMC::AP_Y, LMC::AR_Maximum);
}


void render(LMC::Chart* chart, QPainter* painter, const QPointF& point) {
	// The discard flags leave out the white canvas set in setupChart(), so whatever the painter
	// already holds at this place stays visible behind the curves.
	chart->render(painter, point, true, QwtPlotRenderer::FrameWithScales,
				  QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
}

} // namespace ReportChartSettings
