// Tests of the climate charts: curves over the year, the annual figures, unusable series, time
// points, a repeated station, and screenshots.
#include <QLabel>
#include <QTemporaryDir>
#include "GuiTest_Main.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include "MTRGUI_ClimateViewWidget.h"
#include "MTRGUI_StationInformation.h"

#include "MTRGUI_TestHelpers.h"

using namespace MTRGUITest;
using MTRGUI::ClimateViewWidget;
using MTRGUI::StationInformation;

namespace {

// The directory macro has to expand to a string literal, because it is joined with the path at
// compile time.
const QString POTSDAM = QStringLiteral(MTRGUI_DATA_DIR "/DB_climate/DIN4108_2/Region_B_Potsdam.mvb");

// Looks the chart up by object name, so a renamed widget shows up only at run time. An unknown
// name gives null, and curves() dereferences the result, so it needs a name that exists.
QwtPlot * chart(const ClimateViewWidget & view, const char * name) {
	return view.findChild<QwtPlot *>(name);
}

/*! The curves of a chart, in the order of attachment. */
QList<QwtPlotCurve *> curves(const ClimateViewWidget & view, const char * name) {
	QList<QwtPlotCurve *> list;
	// The type filter is what makes the static_cast valid: items of other kinds, such as grids or
	// markers, are not in this list.
	for (QwtPlotItem * item : chart(view, name)->itemList(QwtPlotItem::Rtti_PlotCurve))
		list << static_cast<QwtPlotCurve *>(item);
	return list;
}

// The label must exist under this object name, since the result of the lookup is used directly.
QString label(const ClimateViewWidget & view, const char * name) {
	return view.findChild<QLabel *>(name)->text();
}

// For the tests that treat the charts alike. formAndEmptyCharts() has its own table because it
// also checks titles and curve names.
const char * const CHARTS[] = { "widgetChartTemperature", "widgetChartShortwaveRadiation", "widgetChartRelativeHumidity",
								"widgetChartLongwaveRadiation", "widgetChartRain" };

} // namespace


class ClimateViewWidgetTest : public QObject {
	Q_OBJECT
private slots:
	// Qt Test calls a slot of this name before each test function.
	void init();
	void formAndEmptyCharts();
	void hourlyStationOverTheYear();
	void unusableSeriesLeaveTheirCurvesEmpty();
	void constantTemperatureAndRepeatedStation();
	void timePointsAndTooFewPoints();
	void screenshotOfARealStation();

private:
	/*! A station read from a container of the loader in the temporary folder. */
	StationInformation station(const QString & name, const CDL & loader);

	// Holds the containers of the running test function only; init() replaces it.
	std::unique_ptr<QTemporaryDir>	m_tmp;
};


// Replacing the folder deletes the previous one with its files, so a test function never meets the
// containers of another.
void ClimateViewWidgetTest::init() {
	m_tmp.reset(new QTemporaryDir);
}


// Goes through a real file, so the view gets a station as readInfo() delivers it, data included.
// The view ignores a file it already shows, so two stations for one view need different names.
StationInformation ClimateViewWidgetTest::station(const QString & name, const CDL & loader) {
	StationInformation s;
	s.readInfo(QFileInfo(writeClimateFile(m_tmp->filePath(name + ".mvb"), loader)), MTRGUI::CS_UserFileAbsolute, true, true);
	return s;
}


// Before the first setClimate() the charts and their curves already exist, but the charts are
// hidden and the curves hold no points.
void ClimateViewWidgetTest::formAndEmptyCharts() {
	ClimateViewWidget view;
	QCOMPARE(view.objectName(), QString("MTRGUI__ClimateViewWidget"));
	QCOMPARE(label(view, "labelMeanTemperature"), QString());
	QCOMPARE(label(view, "labelRainLoad"), QString());
	QCOMPARE(label(view, "label"), QString("Annual mean temperature:"));
	// The curve names stand in the order of attachment, which is why back() below is the diffuse
	// radiation.
	const struct { const char * chart; const char * title; QStringList curves; } expected[] = {
		{ "widgetChartTemperature", "Temperature [C]", { "Temperature" } },
		{ "widgetChartShortwaveRadiation", "Shortwave Radiation [W/m2]", { "direct Radiation", "diffuse Radiation" } },
		{ "widgetChartRelativeHumidity", "Relative Humidity [%]", { "relative Humidity" } },
		{ "widgetChartLongwaveRadiation", "Longwave Counter Radiation [W/m2]", { "Longwave counter radiation" } },
		{ "widgetChartRain", "Rain flow density [L/m2h]", { "Rain" } }
	};
	for (const auto & e : expected) {
		QwtPlot * plot = chart(view, e.chart);
		QVERIFY(plot != nullptr);
		// isHidden() reports the chart's own state. isVisible() would be false in any case,
		// because the view itself is not shown.
		QVERIFY(plot->isHidden());
		QCOMPARE(plot->title().text(), QString(e.title));
		QCOMPARE(plot->axisTitle(QwtPlot::xBottom).text(), QString("Time [d]"));
		// Collected first and compared as a list, so a missing, additional or reordered curve
		// fails too.
		QStringList titles;
		for (QwtPlotCurve * c : curves(view, e.chart)) {
			titles << c->title().text();
			QCOMPARE(c->pen().width(), 2);
			QVERIFY(c->testRenderHint(QwtPlotItem::RenderAntialiased));
			QCOMPARE(c->dataSize(), std::size_t(0));
		}
		QCOMPARE(titles, e.curves);
	}
	QVERIFY(chart(view, "widgetChartTemperature")->title().font().bold());
	QCOMPARE(chart(view, "widgetChartTemperature")->title().font().pointSize(), 14);
	QCOMPARE(curves(view, "widgetChartTemperature").front()->pen().color(), QColor("#ee0000"));
	QCOMPARE(curves(view, "widgetChartShortwaveRadiation").back()->pen().color(), QColor(255, 230, 0));
}


// A full year of hourly values has 8760 points, and 8760 / 24 = 365 gives the upper end of the
// time axis.
void ClimateViewWidgetTest::hourlyStationOverTheYear() {
	const StationInformation s = station("all", makeLoader(ALL_SERIES));
	ClimateViewWidget view;
	view.setClimate(s);
	for (const char * name : CHARTS) {
		QVERIFY(!chart(view, name)->isHidden());
		const QwtScaleDiv & axis = chart(view, name)->axisScaleDiv(QwtPlot::xBottom);
		QCOMPARE(axis.lowerBound(), 0.0);
		QCOMPARE(axis.upperBound(), 365.0);
		for (QwtPlotCurve * c : curves(view, name))
			QCOMPARE(c->dataSize(), std::size_t(8760));
	}
	// the end of each hour, the values as stored
	const QwtPlotCurve * temperature = curves(view, "widgetChartTemperature").front();
	// Value i stands at (i + 1) / 24 days: index 0 at 1/24, index 8759 at 8760 / 24 = 365, exactly
	// on the right edge of the axis.
	QCOMPARE(temperature->sample(0).x(), 1.0 / 24);
	QCOMPARE(temperature->sample(8759).x(), 365.0);
	QCOMPARE(temperature->sample(6).y(), s.loader().m_data[CDL::Temperature][6]);
	QCOMPARE(curves(view, "widgetChartShortwaveRadiation").back()->sample(6).y(),
			 s.loader().m_data[CDL::DiffuseRadiationHorizontal][6]);
	// a daily sine: its time-weighted mean is the mean of the series
	QCOMPARE(label(view, "labelMeanTemperature"), QString("10.00 C"));
	// 0.1 l/m2h on average over 8759 hour steps
	QCOMPARE(label(view, "labelRainLoad"), QString("876 l/m2a"));
}


void ClimateViewWidgetTest::unusableSeriesLeaveTheirCurvesEmpty() {
	CDL missing = makeLoader(ALL_SERIES);
	// One missing value among 8760 is enough: the whole temperature curve stays empty instead of
	// being drawn with a gap, while the humidity curve keeps all its points.
	missing.m_data[CDL::Temperature][100] = CDL::MISSING_VALUE;
	missing.updateDataStatus();
	ClimateViewWidget view;
	view.setClimate(station("missing", missing));
	QCOMPARE(curves(view, "widgetChartTemperature").front()->dataSize(), std::size_t(0));
	QCOMPARE(curves(view, "widgetChartRelativeHumidity").front()->dataSize(), std::size_t(8760));
	// Without a usable temperature series the label shows zero. The "---" in
	// timePointsAndTooFewPoints() belongs to a series that has a point but no mean.
	QCOMPARE(label(view, "labelMeanTemperature"), QString("0.00 C"));

	// rain alone is no data: nothing is shown, also not the rain
	view.setClimate(station("rain", makeLoader(RAIN)));
	// The same view held the full humidity curve of the station before, so the zero sizes also
	// prove that old points are removed. The charts stay shown, unlike before the first
	// setClimate().
	for (const char * name : CHARTS) {
		QVERIFY(!chart(view, name)->isHidden());
		for (QwtPlotCurve * c : curves(view, name))
			QCOMPARE(c->dataSize(), std::size_t(0));
	}
	QCOMPARE(label(view, "labelRainLoad"), QString("0 l/m2a"));
}


void ClimateViewWidgetTest::constantTemperatureAndRepeatedStation() {
	CDL constant = makeLoader(TEMPERATURE);
	// All values are equal, so the series has no spread between minimum and maximum; the mean must
	// still come out as 10.
	constant.m_data[CDL::Temperature].assign(8760, 10);
	constant.updateDataStatus();
	const StationInformation s = station("constant", constant);
	ClimateViewWidget view;
	view.setClimate(s);
	QCOMPARE(label(view, "labelMeanTemperature"), QString("10.00 C"));

	// the same file again is ignored, even with other data
	StationInformation changed = s;
	// The copy still refers to the same file and differs only in its data. The view decides by the
	// file, so label and curve both stay at 10.
	changed.m_loader.m_data[CDL::Temperature].assign(8760, 20);
	view.setClimate(changed);
	QCOMPARE(label(view, "labelMeanTemperature"), QString("10.00 C"));
	QCOMPARE(curves(view, "widgetChartTemperature").front()->sample(0).y(), 10.0);
}


void ClimateViewWidgetTest::timePointsAndTooFewPoints() {
	// three values at 1, 2 and 4 days: mean of the interpolation (10+20)/2*1 + (20+40)/2*2 over 3 days
	CDL sparse = makeLoader(TEMPERATURE | RELHUM);
	setHourlyTimePoints(sparse, 3);
	// Time points are in seconds and the chart shows days: the last one, 345600 s, appears at x =
	// 4.
	sparse.m_timePoints = { 86400, 2 * 86400, 4 * 86400 };
	sparse.m_data[CDL::Temperature] = { 10, 20, 40 };
	sparse.updateDataStatus();
	ClimateViewWidget view;
	view.setClimate(station("sparse", sparse));
	const QwtPlotCurve * temperature = curves(view, "widgetChartTemperature").front();
	QCOMPARE(temperature->dataSize(), std::size_t(3));
	QCOMPARE(temperature->sample(2).x(), 4.0);
	// (15 * 1 + 30 * 2) / 3 = 25, whereas the plain mean of the three values would be 23.33.
	QCOMPARE(label(view, "labelMeanTemperature"), QString("25.00 C"));

	// a single value has no mean
	CDL single = makeLoader(TEMPERATURE);
	setHourlyTimePoints(single, 1);
	view.setClimate(station("single", single));
	// The single point is still handed to the curve; only the mean is refused.
	QCOMPARE(curves(view, "widgetChartTemperature").front()->dataSize(), std::size_t(1));
	QCOMPARE(label(view, "labelMeanTemperature"), QString("---"));
	QCOMPARE(label(view, "labelRainLoad"), QString("0 l/m2a"));

	double mean = 0;
	// Both times are equal, so the span to divide by is 0 and the function returns false instead
	// of a mean.
	QVERIFY(!ClimateViewWidget::timeWeightedMean({ 1, 1 }, { 5, 7 }, mean));	// no time span
	// Times come first, then values: (0 + 2) / 2 * 1 + (2 + 2) / 2 * 2 = 5 over a span of 3.
	QVERIFY(ClimateViewWidget::timeWeightedMean({ 0, 1, 3 }, { 0, 2, 2 }, mean));
	QCOMPARE(mean, 5.0 / 3);
}


void ClimateViewWidgetTest::screenshotOfARealStation() {
	StationInformation potsdam("de");
	potsdam.readInfo(QFileInfo(POTSDAM), MTRGUI::CS_ClimateDB, true, false);
	ClimateViewWidget view;
	view.setClimate(potsdam);
	// The view is not laid out in a window, so the explicit size decides the size of the picture.
	view.resize(490, 993);
	// Only the unit is checked, so the test does not depend on the station's exact mean; the "---"
	// of a failed mean would not pass.
	QVERIFY(label(view, "labelMeanTemperature").endsWith(" C"));
	GuiTest::saveScreenshot(&view, "MTRGUI_ClimateViewWidget");
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the meta-object code is missing when linking.
GUITEST_MAIN(ClimateViewWidgetTest)
#include "MTRGUI_ClimateViewWidgetTest.moc"
