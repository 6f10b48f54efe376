/*	Lumichart: roles kept by the model and applied by the chart, date-time axes in UTC, series at the reference
	time and in the axis units, the bar and time-line report items, and charts printed as vectors.  */
#include <QtTest>

#include <cstdlib>
#include <ctime>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <qwt_plot_barchart.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_legenditem.h>

#include "GuiTest_Main.h"
#include "GuiTest_PdfTools.h"

#include "ZUL_Unit.h"
#include "ZUL_UnitVector.h"

#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_ReportFrameItemBarDataChart.h"
#include "LMC_ReportFrameItemTimeLineDataChart.h"
#include "LMC_Roles.h"

using namespace LMC;

namespace {

// It is 10957 days of 86400000 ms after the epoch. It has to name the same instant as the
// reference date in setUpTimeAxis(), because the tests add day offsets to it and compare the sums
// with the x values of the curves.
const qint64 REFERENCE_MS = 946684800000;	// 2000-01-01 00:00 UTC
const double MS_PER_DAY = 86400000.0;

// Taking a std::vector lets a test write the values as a braced list, as in vector({0, 10}, "h"),
// next to their unit.
ZUL::UnitVector vector(const std::vector<double>& values, const char* unit) {
	ZUL::UnitVector v(values.begin(), values.end(), ZUL::Unit(unit));
	return v;
}

// The grid pens are made with width 0, which Qt draws one pixel wide whatever the scaling of the
// painter.
QPen dottedPen(Qt::GlobalColor colour, double width) {
	return QPen(QBrush(colour), width, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
}

/*! A date-time x axis over a year (months) or a day (hours), as the report's charts set it up. */
void setUpTimeAxis(LineSeriesContentModel& model, bool year) {
	// The reference is given in UTC. Built in local time, it would move with the TZ setting and no
	// longer equal REFERENCE_MS.
	const QDateTime reference(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
	QStringList formats = model.axisData(AP_X, AR_DateTimeFormats).toStringList();
	// The tick at the start of January can take the format for year steps, so entries 6 (month)
	// and 7 (year) both get "MMM" and January reads "Jan" instead of a year number.
	formats[6] = formats[7] = "MMM";
	// Entries 3 (hour) and 4 (day) get the same format for the same reason: midnight begins a day,
	// and it should read "00" like the other hours.
	if (!year)
		formats[3] = formats[4] = "hh";
	model.setAxisData(true, AP_X, AR_DateTime);
	model.setAxisData(reference, AP_X, AR_DateTimeReference);
	model.setAxisData(formats, AP_X, AR_DateTimeFormats);
	// The minimum and maximum set below take effect only with auto scale off.
	model.setAxisData(false, AP_X, AR_AutoScale);
	// Series values are converted to this unit before they are added to the reference time, so a
	// value of 1 d lands 86400000 ms after it.
	model.setAxisData(ZUL::Unit("ms").id(), AP_X, AR_Unit);
	if (year) {
		// One day of margin on either side. 2000 is a leap year, so 365 days after the reference
		// is 31 December and the extra day reaches 1 January 2001, which gives the axis its
		// thirteenth label, a second "Jan".
		model.setAxisData(double(REFERENCE_MS) - MS_PER_DAY, AP_X, AR_Minimum);
		model.setAxisData(double(REFERENCE_MS) + 365*MS_PER_DAY + MS_PER_DAY, AP_X, AR_Maximum);
	}
	else {
		// One second of margin keeps the midnight ticks at both ends inside the range, so the
		// labels start and end with "00".
		model.setAxisData(double(REFERENCE_MS) - 1000, AP_X, AR_Minimum);
		model.setAxisData(double(REFERENCE_MS) + MS_PER_DAY + 1000, AP_X, AR_Maximum);
	}
}

/*! The major labels of the time axis of a freshly set up year or day chart. */
QStringList timeAxisLabels(bool year) {
	// Model and chart are built anew for each call, so that the labels come from the time zone and
	// locale in force at that moment and nothing is kept from an earlier call.
	LineSeriesContentModel model;
	setUpTimeAxis(model, year);
	Chart chart;
	chart.setGeometry(0, 0, 600, 300);
	chart.setModel(&model);
	chart.replot();
	return chart.axisLabels(AP_X);
}

void setTimeZone(const char* zone) {
	// The variable applies to the whole process, and tzset() makes the C library read it again. A
	// test that changes the zone has to set it back for the tests that follow.
	qputenv("TZ", zone);
	tzset();
}

/*! A white 96 dpi image of the size. */
QImage whiteImage(int width, int height) {
	QImage image(width, height, QImage::Format_ARGB32);
	// 3780 dots per metre times 0.0254 m per inch gives 96 dpi.
	image.setDotsPerMeterX(3780);
	image.setDotsPerMeterY(3780);
	image.fill(Qt::white);
	return image;
}

/*! Number of pixels that are not white. */
int inkPixels(const QImage& image) {
	// A pixel counts when its grey value is below 200, so very pale ones, such as the faint edges
	// of smoothed lines, are left out.
	int count = 0;
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			if (qGray(image.pixel(x, y)) < 200)
				++count;
	return count;
}

/*! Leaves the image in the screenshot folder, for the developer to look at. */
void saveImage(const QImage& image, const QString& name) {
	// With the variable unset the folder name is empty and nothing is written. A picture that
	// cannot be saved does not fail the test.
	const QString folder = QString::fromLocal8Bit(qgetenv(GuiTest::SCREENSHOT_DIR_VARIABLE));
	if (!folder.isEmpty() && QDir().mkpath(folder))
		image.save(QDir(folder).filePath(name + ".png"));
}

} // namespace


// Qt Test runs the private slots in the order of their declaration, in one process. The time zone
// test changes the TZ variable and the default locale, which the later tests share, so it has to
// leave UTC and English behind: timeLineItem() expects "Jan" and "Jul". Q_OBJECT in a source file
// is also why the .moc file is included at the end.
class LMCChartTest : public QObject {
	Q_OBJECT
private slots:
	void modelKeepsRoles();
	void chartAppliesRoles();
	void seriesAtReferenceInAxisUnits();
	void dateLabelsInUtcInEveryTimeZone();
	void barChartItem();
	void timeLineItem();
	void chartsPrintAsVectors();
};


// Works on the model alone, without a chart: first the defaults, then values that are set and read
// back, and finally the handling of axes and series that do not exist.
void LMCChartTest::modelKeepsRoles() {
	LineSeriesContentModel model;
	// defaults: eight date-time formats, the third axis off, auto scale
	QCOMPARE(model.axisData(AP_X, AR_DateTimeFormats).toStringList().size(), 8);
	QCOMPARE(model.axisData(AP_Y2, AR_Visible).toBool(), false);
	QCOMPARE(model.axisData(AP_Y, AR_Visible).toBool(), true);
	QCOMPARE(model.axisData(AP_Y, AR_AutoScale).toBool(), true);
	QCOMPARE(model.data(CR_LegendVisible).toBool(), false);
	// Axis 3 equals AP_Count, the first number past the last axis. Reading it must give an invalid
	// QVariant.
	QVERIFY(!model.axisData(3, AR_Title).isValid());

	model.setData("Title", CR_Title);
	model.setAxisData("Time", AP_X, AR_Title);
	model.setAxisData(12.5, AP_Y, AR_Maximum);
	// There is no axis 7. The call must change nothing, and the empty title of the value axis
	// checked below shows that the text did not end up on another axis.
	model.setAxisData("ignored", 7, AR_Title);
	model.setSeriesData(QPen(Qt::red), 0, SR_Pen);	// no series yet: ignored
	QCOMPARE(model.data(CR_Title).toString(), QString("Title"));
	QCOMPARE(model.axisData(AP_X, AR_Title).toString(), QString("Time"));
	QCOMPARE(model.axisData(AP_Y, AR_Title).toString(), QString());
	QCOMPARE(model.axisData(AP_Y, AR_Maximum).toDouble(), 12.5);
	QVERIFY(!model.seriesData(0, SR_Pen).isValid());

	model.addDataSet(vector({0, 1}, "h"), vector({2, 3}, "C"), "first");
	// The pen is set before the values are replaced, so the checks below prove that setValues()
	// keeps the name and the pen of the series.
	model.setSeriesData(QPen(QBrush(Qt::green), 4), 0, SR_Pen);
	// The new values may differ in number from the old ones: two points become three.
	model.setValues(0, vector({0, 1, 2}, "h"), vector({5, 6, 7}, "C"));
	model.setValues(1, vector({0}, "h"), vector({0}, "C"));	// no such series
	// Still one series: setValues() with an unknown index neither adds a series nor touches the
	// existing one.
	QCOMPARE(model.seriesCount(), 1);
	QCOMPARE(model.seriesData(0, SR_Name).toString(), QString("first"));
	QCOMPARE(model.seriesData(0, SR_Pen).value<QPen>().width(), 4);
	QCOMPARE(model.yValues(0).m_data, std::vector<double>({5, 6, 7}));
	// The model keeps values in the unit they came in. Conversion to the axis unit is left to the
	// chart.
	QCOMPARE(model.xValues(0).m_unit.name(), std::string("h"));
}


// Sets the roles before the chart gets its model, then checks what arrives in the Qwt objects.
// Titles, fonts and visible axes are checked right after setModel(), the scale limits only after
// replot(), because Qwt recalculates its scale divisions there.
void LMCChartTest::chartAppliesRoles() {
	LineSeriesContentModel model;
	Chart chart;
	QFont font = chart.font();
	font.setPointSize(10);
	QFont legendFont = font;
	legendFont.setPointSize(8);
	model.setData("Temperatures", CR_Title);
	model.setData(true, CR_LegendVisible);
	model.setData(4, CR_LegendColumns);
	model.setData(6, CR_LegendSpacing);
	model.setData(legendFont, CR_LegendFont);
	model.setAxisData(false, AP_Y2, AR_Visible);
	model.setAxisData("temperature [C]", AP_Y, AR_Title);
	model.setAxisData(font, AP_Y, AR_TitleFont);
	model.setAxisData(font, AP_Y, AR_LabelFont);
	model.setAxisData(false, AP_Y, AR_AutoScale);
	model.setAxisData(-22.0, AP_Y, AR_Minimum);
	model.setAxisData(66.0, AP_Y, AR_Maximum);
	model.setAxisData(dottedPen(Qt::gray, 0), AP_Y, AR_GridPen);
	model.setAxisData(dottedPen(Qt::lightGray, 0), AP_Y, AR_MinorGridPen);
	// A pen of style Qt::NoPen is the way to switch off the grid of one axis; the loop over the
	// grids below relies on it.
	model.setAxisData(QPen(Qt::NoPen), AP_X, AR_GridPen);
	model.addDataSet(vector({0, 10}, "h"), vector({20, 25}, "C"), "Operative indoor temperature");
	model.addDataSet(vector({0, 10}, "h"), vector({21, 21}, "C"), "");
	model.setSeriesData(QPen(QBrush(Qt::red), 3), 0, SR_Pen);
	chart.setModel(&model);

	QCOMPARE(chart.title().text(), QString("Temperatures"));
	QCOMPARE(chart.axisTitle(QwtPlot::yLeft).text(), QString("temperature [C]"));
	QCOMPARE(chart.axisTitle(QwtPlot::yLeft).font().pointSize(), 10);
	QCOMPARE(chart.axisFont(QwtPlot::yLeft).pointSize(), 10);
	QVERIFY(!chart.axisEnabled(QwtPlot::yRight));
	QVERIFY(chart.axisEnabled(QwtPlot::yLeft) && chart.axisEnabled(QwtPlot::xBottom));
	chart.replot();
	QCOMPARE(chart.axisScaleDiv(QwtPlot::yLeft).lowerBound(), -22.0);
	QCOMPARE(chart.axisScaleDiv(QwtPlot::yLeft).upperBound(), 66.0);
	QVERIFY(chart.legendItem()->isVisible());
	QCOMPARE(chart.legendItem()->maxColumns(), 4u);
	QCOMPARE(chart.legendItem()->spacing(), 6);
	QCOMPARE(chart.legendItem()->font().pointSize(), 8);
	QCOMPARE(chart.curveCount(), 2);
	QCOMPARE(chart.curve(0)->pen().color(), QColor(Qt::red));
	QCOMPARE(chart.curve(0)->pen().width(), 3);
	QCOMPARE(chart.curve(0)->title().text(), QString("Operative indoor temperature"));
	QVERIFY(chart.curve(0)->testItemAttribute(QwtPlotItem::Legend));
	QVERIFY(!chart.curve(1)->testItemAttribute(QwtPlotItem::Legend));	// unnamed: not in the legend
	// Counts the grids with horizontal lines. Exactly one must exist with the pens set above, and
	// any other grid item must have its vertical lines off as well.
	int grids = 0;
	for (QwtPlotItem* item : chart.itemList(QwtPlotItem::Rtti_PlotGrid)) {
		// The cast is valid because itemList() was asked for items of the type Rtti_PlotGrid only.
		const QwtPlotGrid* grid = static_cast<QwtPlotGrid*>(item);
		if (grid->yEnabled()) {
			QCOMPARE(grid->majorPen().color(), QColor(Qt::gray));
			QCOMPARE(grid->majorPen().style(), Qt::DotLine);
			QVERIFY(grid->yMinEnabled());
			QCOMPARE(grid->minorPen().color(), QColor(Qt::lightGray));
			++grids;
		}
		else
			QVERIFY(!grid->xEnabled());	// the x grid was switched off
	}
	QCOMPARE(grids, 1);

	// a change shows at the next replot, a removed series goes
	model.setData(false, CR_LegendVisible);
	model.setAxisData(40.0, AP_Y, AR_Maximum);
	// The model already says false here, yet the legend still shows: changes in the model are
	// collected until the next replot().
	QVERIFY(chart.legendItem()->isVisible());
	chart.replot();
	QVERIFY(!chart.legendItem()->isVisible());
	QCOMPARE(chart.axisScaleDiv(QwtPlot::yLeft).upperBound(), 40.0);
	model.clearSeries();
	chart.replot();
	QCOMPARE(chart.curveCount(), 0);
}


// Checks the x and y values that reach the curves. With the reference as zero and ms as the x
// unit, 3600000 ms lies one hour after the reference and 1 d lies 86400000 ms after it; on the
// kelvin axis 20 C becomes 293.15.
void LMCChartTest::seriesAtReferenceInAxisUnits() {
	LineSeriesContentModel model;
	setUpTimeAxis(model, true);
	model.setAxisData(ZUL::Unit("K").id(), AP_Y, AR_Unit);
	model.addDataSet(vector({0, 3600000}, "ms"), vector({20, 25}, "C"), "ms and C");
	model.addDataSet(vector({1, 365}, "d"), vector({293.15, 300}, "K"), "days");
	Chart chart;
	chart.setModel(&model);
	// The curves are filled by setModel() itself, so no replot() is needed before their samples
	// are read.
	QCOMPARE(chart.curve(0)->sample(0).x(), double(REFERENCE_MS));
	QCOMPARE(chart.curve(0)->sample(1).x(), double(REFERENCE_MS) + 3600000);
	QCOMPARE(chart.curve(0)->sample(0).y(), 293.15);
	QCOMPARE(chart.curve(1)->sample(0).x(), double(REFERENCE_MS) + MS_PER_DAY);
	QCOMPARE(chart.curve(1)->sample(1).x(), double(REFERENCE_MS) + 365*MS_PER_DAY);
	QCOMPARE(chart.curve(1)->sample(0).y(), 293.15);

	// another reference time moves the series, not the axis range
	model.setAxisData(QDateTime(QDate(2000, 1, 2), QTime(0, 0), Qt::UTC), AP_X, AR_DateTimeReference);
	chart.replot();
	QCOMPARE(chart.curve(0)->sample(0).x(), double(REFERENCE_MS) + MS_PER_DAY);
	QCOMPARE(chart.axisScaleDiv(QwtPlot::xBottom).lowerBound(), double(REFERENCE_MS) - MS_PER_DAY);

	// a plain axis in hours: seconds convert; units that do not convert leave the series out
	LineSeriesContentModel plain;
	// Without AR_DateTime no reference time is added, so 7200 s is plotted simply as 2 h and 36000
	// s as 10 h.
	plain.setAxisData(ZUL::Unit("h").id(), AP_X, AR_Unit);
	plain.addDataSet(vector({7200, 36000}, "s"), vector({1, 2}, "-"), "seconds");
	plain.addDataSet(vector({1, 2}, "C"), vector({1, 2}, "-"), "wrong");
	// This has to come before setModel(), which raises the warning. Qt Test also fails the test if
	// the announced message never appears.
	QTest::ignoreMessage(QtWarningMsg, QRegularExpression("do not convert to the axis unit"));
	// The same chart takes a second model, whose series replace those of the first.
	chart.setModel(&plain);
	QCOMPARE(chart.curve(0)->sample(0).x(), 2.0);
	QCOMPARE(chart.curve(0)->sample(1).x(), 10.0);
	QVERIFY(chart.curve(0)->isVisible());
	// The series that does not convert keeps its curve, hidden and without points, so curve and
	// series numbers still match.
	QVERIFY(!chart.curve(1)->isVisible());
	QCOMPARE(int(chart.curve(1)->dataSize()), 0);
}


// Takes the labels in UTC as the yardstick and demands the same labels in zones ahead of and
// behind UTC, with and without summer time at the date shown. Labels made in local time would
// shift the hours of the day chart.
void LMCChartTest::dateLabelsInUtcInEveryTimeZone() {
	// January stands at both ends, because the year axis reaches to 1 January of the next year.
	const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan"};
	setTimeZone("UTC");
	const QStringList year = timeAxisLabels(true);
	const QStringList day = timeAxisLabels(false);
	QCOMPARE(year, months);
	// Seven labels correspond to a tick every four hours: 00, 04, 08 and so on up to the next 00.
	// A finer step gives more.
	QVERIFY2(day.size() >= 7 && day.first() == "00" && day.last() == "00", qPrintable(day.join(' ')));
	for (const QString& label : day)
		QVERIFY2(QRegularExpression("^\\d\\d$").match(label).hasMatch(), qPrintable(label));

	// The second entry spells out its summer time rules in POSIX form, so it works even on a
	// system without a time zone database.
	for (const char* zone : {"Europe/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3", "America/New_York"}) {
		setTimeZone(zone);
		QCOMPARE(timeAxisLabels(true), year);
		QCOMPARE(timeAxisLabels(false), day);
	}
	// The tests that follow expect UTC.
	setTimeZone("UTC");

	// month names in the user's language
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	const QStringList german = timeAxisLabels(true);
	// The locale is set back before the checks, because a failing QCOMPARE leaves the function at
	// once and would otherwise leave German month names to the tests that follow.
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	QCOMPARE(german.size(), 13);
	// Index 2 is the third tick, March, while monthName() counts the months from 1.
	QCOMPARE(german[2], QLocale(QLocale::German).monthName(3, QLocale::ShortFormat));
}


// Lays out and draws the bar chart item on an image, first with six bars whose labels all fit,
// then with sixty that do not.
void LMCChartTest::barChartItem() {
	// The image serves both as the device the item measures with and as the surface it is drawn
	// on. 700 pixels leave room for the width of 680 and a margin of 10 on each side.
	QImage image = whiteImage(700, 400);
	std::vector<double> hours = {412, 230.5, 118, 51, 12, 1};
	QStringList labels = {"26", "27", "28", "29", "30", "31"};
	ReportFrameItemBarDataChart item(&image, 680, 10, 0, QString::fromUtf8("Limit in °C"),
									 "Overtemperature hours in h/a", true);
	item.addBarData(labels, vector(hours, "h"), "", Qt::red);
	QVERIFY(item.keepTogether());
	// The item comes out half as high as it is wide.
	QCOMPARE(item.layout(), QSizeF(680, 340));
	Chart* chart = item.chart();
	const QwtPlotItemList bars = chart->itemList(QwtPlotItem::Rtti_PlotBarChart);
	QCOMPARE(bars.size(), 1);
	QCOMPARE(int(static_cast<QwtPlotBarChart*>(bars.first())->dataSize()), 6);
	QCOMPARE(static_cast<QwtPlotBarChart*>(bars.first())->sample(2).y(), 118.0);
	QCOMPARE(item.labelStep(), 1);
	QCOMPARE(chart->axisLabels(AP_X), labels);
	QCOMPARE(chart->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0.0);
	// The axis may end at a round number above the largest bar, so only a lower limit of 412 is
	// demanded.
	QVERIFY(chart->axisScaleDiv(QwtPlot::yLeft).upperBound() >= 412);
	QCOMPARE(chart->axisTitle(QwtPlot::yLeft).text(), QString("Overtemperature hours in h/a"));
	QVERIFY(!chart->legendItem()->isVisible());
	// a second layout keeps one bar chart
	item.layout();
	QCOMPARE(chart->itemList(QwtPlotItem::Rtti_PlotBarChart).size(), 1);
	{
		// The inner block ends the painter before the pixels are counted and the image is saved.
		QPainter painter(&image);
		item.draw(&painter, QPointF(10, 10));
	}
	// 2000 of the 280000 pixels are less than one percent: enough to notice an empty drawing
	// without depending on fonts or line smoothing.
	QVERIFY(inkPixels(image) > 2000);
	saveImage(image, "lmc-bar-chart");

	// many thresholds: every label would not fit, so only every n-th shows
	QStringList many;
	std::vector<double> values;
	for (int t = 0; t < 60; ++t) {
		many << QString::number(t);
		values.push_back(60 - t);
	}
	ReportFrameItemBarDataChart crowded(&image, 680, 0, 0, "Limit", "Hours", true);
	crowded.addBarData(many, vector(values, "h"), "Series", Qt::blue);
	crowded.layout();
	QVERIFY(crowded.labelStep() > 1);
	const QStringList shown = crowded.chart()->axisLabels(AP_X);
	// Thinning out starts at the first bar, so label "0" must survive whatever the step is.
	QCOMPARE(shown.first(), QString("0"));
	QVERIFY(crowded.chart()->legendItem()->isVisible());	// a named series
	QImage crowdedImage = whiteImage(700, 400);
	{
		QPainter painter(&crowdedImage);
		crowded.draw(&painter, QPointF(10, 10));
	}
	saveImage(crowdedImage, "lmc-bar-chart-60");
}


// Draws one year of hourly values with month labels, then a week cut out of the same values with
// day numbers.
void LMCChartTest::timeLineItem() {
	QImage image = whiteImage(700, 400);
	std::vector<double> days, rates;
	// The loop includes hour 8760, so there are 8761 points and the last lies exactly on day 365.
	for (int h = 0; h <= 8760; ++h) {
		days.push_back(h/24.0);
		// The rate is 3.0 from 20:00 to 06:00 and 0.5 otherwise, plus 1 for the hours 3001 to
		// 5999. Its largest value is therefore 4, the limit checked on the value axis below.
		rates.push_back(0.5 + 2.5*(h % 24 >= 20 || h % 24 < 6) + (h > 3000 && h < 6000 ? 1 : 0));
	}
	ReportFrameItemTimeLineDataChart year(&image, 680, true, 10, 0, "Time", "Air change [1/h]", true, 10, 0.0);
	year.addLineData(vector(days, "d"), vector(rates, "1/h"), "", Qt::black, 2);
	QCOMPARE(year.layout(), QSizeF(680, 340));
	const QStringList months = year.chart()->axisLabels(AP_X);
	QCOMPARE(months.first(), QString("Jan"));
	QVERIFY(months.contains("Jul"));
	// Sample 24 has x = 24/24 = 1 day, so it must lie one day after the reference.
	QCOMPARE(year.chart()->curve(0)->sample(24).x(), double(REFERENCE_MS) + MS_PER_DAY);
	QCOMPARE(year.chart()->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0.0);
	QVERIFY(year.chart()->axisScaleDiv(QwtPlot::yLeft).upperBound() >= 4);
	{
		QPainter painter(&image);
		year.draw(&painter, QPointF(10, 10));
	}
	QVERIFY(inkPixels(image) > 2000);
	saveImage(image, "lmc-timeline-year");

	// a warm week, days 203 ... 209.958: whole days as labels
	std::vector<double> weekDays(days.begin() + 203*24, days.begin() + 210*24);
	// The same offsets as for the days above keep x and y equally long: 7 times 24 = 168 points,
	// the end not included.
	std::vector<double> weekRates(rates.begin() + 203*24, rates.begin() + 210*24);
	ReportFrameItemTimeLineDataChart week(&image, 680, false, 10, 0, "Time in [d]", "Air change [1/h]", true, 10, 0.0);
	week.addLineData(vector(weekDays, "d"), vector(weekRates, "1/h"), "", Qt::black, 2);
	week.layout();
	QCOMPARE(week.chart()->axisScaleDiv(QwtPlot::xBottom).lowerBound(), 203.0);
	// The last point lies at 5039/24 = 209.958 days; the axis is extended to the next whole day.
	QCOMPARE(week.chart()->axisScaleDiv(QwtPlot::xBottom).upperBound(), 210.0);
	// Seven days need eight labels, as both ends are labelled.
	QCOMPARE(week.chart()->axisLabels(AP_X), QStringList({"203", "204", "205", "206", "207", "208", "209", "210"}));
	QImage weekImage = whiteImage(700, 400);
	{
		QPainter painter(&weekImage);
		week.draw(&painter, QPointF(10, 10));
	}
	saveImage(weekImage, "lmc-timeline-week");
}


// On a high-resolution PDF printer the charts keep their texts (vectors, not a picture) at readable sizes.
void LMCChartTest::chartsPrintAsVectors() {
	// Missing tools fail the test rather than skip it, because the checks below read the finished
	// PDF with them.
	QVERIFY2(GuiTest::pdfToolsFound(), "pdftotext and pdftoppm (poppler-utils, scripts/setup.sh) are missing");
	QTemporaryDir dir;
	const QString pdf = dir.filePath("charts.pdf");
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(pdf);
	printer.setPageSize(QPageSize(QPageSize::A4));
	printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
	// The printable width in printer pixels. The sizes and positions below are all derived from
	// it.
	const double width = printer.pageLayout().paintRectPixels(printer.resolution()).width();

	// a year schedule chart with a date-time axis
	LineSeriesContentModel model;
	setUpTimeAxis(model, true);
	model.setData("Year schedule with hourly values", CR_Title);
	model.setAxisData(false, AP_Y, AR_AutoScale);
	model.setAxisData(0.0, AP_Y, AR_Minimum);
	model.setAxisData(1.0, AP_Y, AR_Maximum);
	model.setAxisData("Shading factor [-]", AP_Y, AR_Title);
	std::vector<double> x, y;
	for (int h = 0; h < 8760; ++h) {
		// The hours are given in ms, while the limit line further down uses days. Both must end up
		// on the same time axis.
		x.push_back(h*3600000.0);
		y.push_back(h % 24 >= 8 && h % 24 < 18 ? 0.8 : 0.2);
	}
	model.addDataSet(vector(x, "ms"), vector(y, "-"), "Annual hourly data");
	model.setSeriesData(QPen(QBrush(Qt::green), 2), 0, SR_Pen);
	model.addDataSet(vector({0, 365}, "d"), vector({0.5, 0.5}, "-"), "Limit value");
	model.setSeriesData(QPen(QBrush(Qt::red), 1), 1, SR_Pen);
	QFont legendFont;
	legendFont.setPointSize(8);
	model.setData(true, CR_LegendVisible);
	model.setData(4, CR_LegendColumns);
	model.setData(6, CR_LegendSpacing);
	model.setData(legendFont, CR_LegendFont);
	Chart chart;
	chart.setAutoReplot(false);
	chart.setContentsMargins(5, 5, 5, 5);
	chart.setCanvasBackground(QBrush(Qt::white));
	chart.setModel(&model);
	// The widget gets the printer's pixel size, with a height of half the width, so that the items
	// below can be placed from width/2 on.
	chart.setGeometry(0, 0, int(width), int(width/2));

	ReportFrameItemBarDataChart bars(&printer, width, 0, 0, QString::fromUtf8("Limit in °C"),
									 "Overtemperature hours in h/a", true);
	bars.addBarData({"26", "27", "28"}, vector({300, 120, 15}, "h"), "", Qt::red);
	ReportFrameItemTimeLineDataChart week(&printer, width, false, 0, 0, "Time in [d]", "Air change [1/h]", true, 10, 0);
	week.addLineData(vector({357, 358.5, 360, 364}, "d"), vector({0.5, 3, 0.5, 1}, "1/h"), "", Qt::black, 2);
	{
		// The PDF is complete only when the painter has ended, so this block must close before the
		// text is read back.
		QPainter painter(&printer);
		chart.render(&painter, QPointF(0, 0), true, QwtPlotRenderer::FrameWithScales,
					 QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
		// layout() comes before draw() for each item, and the height it returns tells where the
		// next one starts. Chart, bars and week are stacked with gaps of 100 pixels, all on the
		// first page.
		const double barsHeight = bars.layout().height();
		bars.draw(&painter, QPointF(0, width/2 + 100));
		week.layout();
		week.draw(&painter, QPointF(0, width/2 + barsHeight + 200));
	}
	const QString text = GuiTest::pdfText(pdf, 1);
	// pdfText() finds these words only if they were printed as text; charts printed as pictures
	// would yield none of them. The list draws on titles, axis labels and legends of all three
	// charts.
	for (const char* expected : {"Year schedule with hourly values", "Shading factor [-]", "Jan", "Jun", "Dec",
								 "Annual hourly data", "Limit value",
								 "Overtemperature hours in h/a", "Limit in", "27", "Time in [d]", "Air change [1/h]",
								 "357", "364"})
		QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString(expected) + " in\n" + text));
	GuiTest::savePdfScreenshots(pdf, "lmc-charts-pdf", 60);
}

GUITEST_MAIN(LMCChartTest)
#include "LMC_ChartTest.moc"
