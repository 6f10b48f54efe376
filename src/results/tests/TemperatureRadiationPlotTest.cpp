// Temperature and radiation plots on hand-made climates and records: curves, axis ranges, humidity parts, bad
// input (short series, empty or invalid records) and the axis-range messages.
#include <QtTest>

#include "GuiTest_Main.h"

#include <qwt_interval.h>
#include <qwt_legend_label.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_div.h>

#include "RZ_Climate.h"
#include "RZ_OutputManager.h"
#include "RZ_WendoraModel.h"

#include "ExampleRun.h"
#include "MessageCapture.h"
#include "PlotAssertions.h"
#include "PlotZoomer.h"
#include "RadiationPlot.h"
#include "TemperaturePlot.h"

namespace {

// 8760 hourly values swinging between low and high once a day.
std::vector<double> dailySwing(double low, double high, size_t n = 8760) {
	std::vector<double> v(n);
	// The swing starts at its mean, peaks at hour 6 and bottoms at hour 18 of each day. With -10
	// and 35 this gives 12.5 at index 0, 35 at index 6 and -10 at index 18, so both bounds are
	// really reached and a test can derive axis limits from them.
	for (size_t i = 0; i < n; ++i)
		v[i] = low + (high - low)*0.5*(1 + std::sin(i*2*M_PI/24));
	return v;
}

// Builds 8760 values for each series, so changing the length of one series afterwards is enough to
// make that series unusable. Without humidity its vector stays empty.
RZ::Climate climate(double tLow, double tHigh, bool withHumidity = true) {
	RZ::Climate c;
	c.m_airTemperature = dailySwing(tLow, tHigh);
	if (withHumidity)
		c.m_relativeHumidity = dailySwing(40, 95);
	c.m_directNormalRadiation = dailySwing(0, 800);
	c.m_diffuseHorizontalRadiation = dailySwing(0, 300);
	return c;
}

// A valid record of n hourly points with room temperatures between low and high.
RZ::OutputManager record(double low, double high, size_t n = 8761) {
	RZ::OutputManager om;
	// A default-constructed record serves as the invalid one in invalidAndEmptyRecords(), so
	// validity has to be set here explicitly.
	om.m_valid = true;
	// Point i lies at day i/24, counted from 0. The default 8761 points therefore cover both ends
	// of the year, from day 0 to day 365, one more than the hourly values of a climate.
	for (size_t i = 0; i < n; ++i)
		om.m_timePoints.push_back(i/24.0);
	om.m_roomAirTemperature = dailySwing(low, high, n);
	// The operative temperature stays half a degree inside the room air temperature, so the two
	// curves differ and the room air series sets the extremes unless a test changes a value.
	om.m_operativeTemperature = dailySwing(low + 0.5, high - 0.5, n);
	om.m_roomAirRelativeHumidity = dailySwing(30, 60, n);
	return om;
}

} // namespace

// Each test slot builds its own plots, climates and records, so the slots share only the default
// locale. Since the class is declared in a .cpp file, its moc output has to be included below the
// declaration.
class TemperatureRadiationPlotTest : public QObject {
	Q_OBJECT
private slots:
	// Qt Test runs this once before the first test slot. It fixes the default locale so that texts
	// and numbers formatted with it don't follow the settings of the machine.
	void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
	void temperatureLayout();
	void climateAndResultRanges();
	void hottestHourWidensTheRange();
	void hiddenCurveDoesNotWidenTheRange();
	void moistureBalanceOff();
	void climateWithoutHumidity();
	void shortTemperatureSeriesKeepsTheCurves();
	void invalidAndEmptyRecords();
	void seriesShorterThanTheTimePoints();
	void twoYearResult();
	void radiationCurves();
	void radiationWithShortSeriesKeepsTheCurves();
	void exampleRunPictures();
};


void TemperatureRadiationPlotTest::temperatureLayout() {
	TemperaturePlot plot;
	// No climate or record is loaded in this test: the checks below describe the state of the plot
	// before any data arrives.
	plot.resetAxes();
	const QList<QwtPlotCurve *> & curves = plot.curves();
	QStringList titles;
	for (QwtPlotCurve * c : curves)
		titles << c->title().text();
	QCOMPARE(titles, QStringList({"Ambient Temperature", "Operative Temperature", "Room Air Temperature",
								  "Ambient Relative Humidity", "Room Air Humidity"}));
	QVERIFY(plot.ambientTemperatureCurve()->isVisible());
	QVERIFY(plot.operativeTemperatureCurve()->isVisible());
	QVERIFY(!plot.roomAirTemperatureCurve()->isVisible());
	QVERIFY(plot.ambientHumidityCurve()->isVisible());
	QVERIFY(!plot.roomAirHumidityCurve()->isVisible());
	QCOMPARE(plot.ambientHumidityCurve()->yAxis(), int(QwtPlot::yRight));
	QCOMPARE(plot.roomAirHumidityCurve()->yAxis(), int(QwtPlot::yRight));
	QCOMPARE(plot.roomAirTemperatureCurve()->pen().style(), Qt::DashLine);
	QVERIFY(plot.roomAirHumidityLabel() != nullptr);
	// isHidden() is asked instead of isVisible() because the plot is never shown here: a child of
	// an unshown window is not visible even when nobody has hidden it. The curves are plot items,
	// not widgets, so isVisible() works for them.
	QVERIFY(plot.roomAirHumidityLabel()->isHidden());
	COMPARE_INTERVAL(leftAxis(plot), -20, 60);
	// The zoom base has to match the axes, as it is what zooming out returns to. Its height is the
	// span of the axis: 60 - (-20) = 80.
	QCOMPARE(plot.zoomer()->zoomBase(), QRectF(0, -20, 365, 80));
	QCOMPARE(plot.zoomer()->unit(), QString("C"));
	QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QString("Temperature [C]"));
	QCOMPARE(plot.axisTitle(QwtPlot::yRight).text(), QString("Relative humidity [%]"));
}


// Climate within -10..35 C: the axis stays -20..60; room temperatures within the same bounds: -22..66, with the
// axis messages.
void TemperatureRadiationPlotTest::climateAndResultRanges() {
	TemperaturePlot plot;
	plot.resetAxes();
	RZ::Climate c = climate(-10, 35);
	plot.updateLoads(&c);
	COMPARE_INTERVAL(leftAxis(plot), -20, 60);
	QCOMPARE(plot.ambientTemperatureCurve()->dataSize(), size_t(8760));
	// Climate values are drawn at the end of their hour: the first at 1/24 day, the last at
	// 8760/24 = 365. Time points of a record start at 0 instead, so the two kinds of curve have
	// different x values at the same index.
	QCOMPARE(plot.ambientTemperatureCurve()->sample(0).x(), 1/24.0);
	QCOMPARE(plot.ambientTemperatureCurve()->sample(8759).x(), 365.0);
	QVERIFY(plot.axisEnabled(QwtPlot::yRight));
	COMPARE_INTERVAL(plot.axisScaleDiv(QwtPlot::yRight).interval(), 0, 100);

	RZ::WendoraModel model;
	RZ::OutputManager om = record(18, 30);
	// The capture is created after updateLoads(), so that the messages examined below belong to
	// updateResults().
	MessageCapture messages;
	plot.updateResults(model, om);
	// Results add a margin of a tenth of each bound: -20 becomes -22 and 60 becomes 66. Loading
	// the climate alone added none.
	COMPARE_INTERVAL(leftAxis(plot), -22, 66);
	// The zoom base follows the widened axis, with a height of 66 - (-22) = 88.
	QCOMPARE(plot.zoomer()->zoomBase(), QRectF(0, -22, 365, 88));
	QVERIFY(plot.operativeTemperatureCurve()->isVisible());
	QVERIFY(plot.roomAirTemperatureCurve()->isVisible());
	QCOMPARE(plot.roomAirTemperatureCurve()->dataSize(), size_t(8761));
	std::vector<MessageCapture::Message> progress = messages.ofType(ZUL::Progress);
	// One message for each bound, minimum first. They report the range before the margin is added,
	// hence -20 and 60 and not -22 and 66.
	QCOMPARE(progress.size(), size_t(2));
	QCOMPARE(QString::fromStdString(progress[0].m_text), QString("PlotAxis: Min temperature = -20 deg C.\n"));
	QCOMPARE(QString::fromStdString(progress[1].m_text), QString("PlotAxis: Max temperature = 60 deg C.\n"));
	QCOMPARE(QString::fromStdString(progress[0].m_functionID), QString("[TemperaturePlot::updateResults]"));
	QCOMPARE(progress[0].m_verbosity, 4);
}


void TemperatureRadiationPlotTest::hottestHourWidensTheRange() {
	TemperaturePlot plot;
	RZ::Climate c = climate(-25.5, 35);
	plot.updateLoads(&c);
	// Only the lower bound moves, because 35 is still below the default upper limit of 60. The
	// climate minimum is used as it is, without a margin.
	COMPARE_INTERVAL(leftAxis(plot), -25.5, 60);
	RZ::WendoraModel model;
	RZ::OutputManager om = record(18, 30);
	// A single hour above the default limit must be enough to move the upper bound.
	om.m_operativeTemperature[4000] = 70;
	MessageCapture messages;
	plot.updateResults(model, om);
	// Both bounds get their margin from the widened range: -25.5 - 2.55 = -28.05 and 70 + 7 = 77.
	// The lower one still comes from the climate loaded before.
	COMPARE_INTERVAL(leftAxis(plot), -25.5 - 2.55, 77);
	QCOMPARE(QString::fromStdString(messages.m_messages.at(1).m_text), QString("PlotAxis: Max temperature = 70 deg C.\n"));
}


void TemperatureRadiationPlotTest::hiddenCurveDoesNotWidenTheRange() {
	QwtPlot plot;
	QwtPlotCurve hidden, shown;
	QVector<double> x = {0, 1, 2}, hot = {10, 90, 10}, mild = {-5, 20, 61};
	hidden.setSamples(x, hot);
	hidden.setVisible(false);
	shown.setSamples(x, mild);
	// The 90 of the hidden curve is ignored. Of the shown one, -5 lies inside the default lower
	// limit, which stays at -20, while 61 exceeds 60 and replaces it.
	COMPARE_INTERVAL(TemperaturePlot::temperatureRange({&hidden, &shown}), -20, 61);
	COMPARE_INTERVAL(TemperaturePlot::paddedRange(QwtInterval(-20, 61)), -22, 67.1);
	// The margin goes outwards by a tenth of the magnitude, also for a negative upper bound: -5 +
	// 0.5 = -4.5. Multiplying by 1.1 would give -5.5 and cut off the warmest values.
	COMPARE_INTERVAL(TemperaturePlot::paddedRange(QwtInterval(-30, -5)), -33, -4.5);
}


void TemperatureRadiationPlotTest::moistureBalanceOff() {
	TemperaturePlot plot;
	RZ::Climate c = climate(-10, 30);
	plot.updateLoads(&c);
	RZ::WendoraModel model;
	model.m_room.m_enableMoistureBalance = true;
	RZ::OutputManager om = record(18, 28);
	plot.updateResults(model, om);
	QVERIFY(plot.roomAirHumidityCurve()->isVisible());
	QVERIFY(!plot.roomAirHumidityLabel()->isHidden());
	QCOMPARE(plot.roomAirHumidityCurve()->dataSize(), size_t(8761));

	// The record still holds its humidity series, so it is the setting of the model, not the data,
	// that hides the curve and its label.
	model.m_room.m_enableMoistureBalance = false;
	plot.updateResults(model, om);
	QVERIFY(!plot.roomAirHumidityCurve()->isVisible());
	QVERIFY(plot.roomAirHumidityLabel()->isHidden());
	QVERIFY(plot.ambientHumidityCurve()->isVisible());
	// The right axis is still needed for the ambient humidity, so hiding the room humidity must
	// not switch it off.
	QVERIFY(plot.axisEnabled(QwtPlot::yRight));
}


void TemperatureRadiationPlotTest::climateWithoutHumidity() {
	TemperaturePlot plot;
	RZ::Climate c = climate(-10, 30, false);
	plot.updateLoads(&c);
	QVERIFY(!plot.ambientHumidityCurve()->isVisible());
	QVERIFY(plot.roomAirHumidityLabel()->isHidden());
	QVERIFY(!plot.axisEnabled(QwtPlot::yRight));
	QCOMPARE(plot.ambientTemperatureCurve()->dataSize(), size_t(8760));
	// a humidity series of another length counts as none
	c = climate(-10, 30);
	// Appends 24 values to an otherwise usable series, so that only the length can be the reason
	// for rejecting it.
	c.m_relativeHumidity.resize(8784, 50);
	plot.updateLoads(&c);
	QVERIFY(!plot.ambientHumidityCurve()->isVisible());
	QVERIFY(!plot.axisEnabled(QwtPlot::yRight));
}


void TemperatureRadiationPlotTest::shortTemperatureSeriesKeepsTheCurves() {
	TemperaturePlot plot;
	RZ::Climate good = climate(-10, 30);
	plot.updateLoads(&good);
	// The temperatures reach further than the good climate on both sides, so the axis check at the
	// end would notice if the rejected series had been used for the range.
	RZ::Climate bad = climate(-40, 50);
	bad.m_airTemperature.resize(100);
	MessageCapture messages;
	plot.updateLoads(&bad);
	// A null climate is treated like one with a short temperature series: it gives the same
	// warning and leaves the plot as it was. That makes two warnings in all.
	plot.updateLoads(nullptr);
	std::vector<MessageCapture::Message> warnings = messages.ofType(ZUL::Warning);
	QCOMPARE(warnings.size(), size_t(2));
	QCOMPARE(QString::fromStdString(warnings[0].m_text), QString("Missing temperature climate data."));
	QCOMPARE(QString::fromStdString(warnings[0].m_functionID), QString("[TemperaturePlot::updateLoads]"));
	QCOMPARE(warnings[0].m_verbosity, 1);
	QCOMPARE(plot.ambientTemperatureCurve()->dataSize(), size_t(8760));
	// Index 6 is the daily peak, where the two climates differ clearly: 30 in the good one, 50 in
	// the rejected one.
	QCOMPARE(plot.ambientTemperatureCurve()->sample(6).y(), good.m_airTemperature[6]);
	QCOMPARE(plot.ambientHumidityCurve()->sample(6).y(), good.m_relativeHumidity[6]);
	COMPARE_INTERVAL(leftAxis(plot), -20, 60);
}


// An invalid record hides the room curves and keeps the axis; a valid one without time points shows empty curves.
void TemperatureRadiationPlotTest::invalidAndEmptyRecords() {
	TemperaturePlot plot;
	plot.resetAxes();
	RZ::Climate c = climate(-10, 30);
	plot.updateLoads(&c);
	RZ::WendoraModel model;
	model.m_room.m_enableMoistureBalance = true;
	RZ::OutputManager om = record(18, 28);
	plot.updateResults(model, om);
	QVERIFY(!plot.roomAirHumidityLabel()->isHidden());

	RZ::OutputManager invalid;
	MessageCapture messages;
	plot.updateResults(model, invalid);
	// An invalid record is an ordinary state, so it must cause neither a warning nor the
	// axis-range messages.
	QVERIFY(messages.m_messages.empty());
	QVERIFY(!plot.operativeTemperatureCurve()->isVisible());
	QVERIFY(!plot.roomAirTemperatureCurve()->isVisible());
	QVERIFY(!plot.roomAirHumidityCurve()->isVisible());
	QVERIFY(plot.roomAirHumidityLabel()->isHidden());
	QVERIFY(plot.ambientTemperatureCurve()->isVisible());
	COMPARE_INTERVAL(leftAxis(plot), -22, 66);

	RZ::OutputManager empty;
	empty.m_valid = true;
	plot.updateResults(model, empty);
	QCOMPARE(plot.operativeTemperatureCurve()->dataSize(), size_t(0));
	QCOMPARE(plot.roomAirHumidityCurve()->dataSize(), size_t(0));
	// The margin must not be added again to an axis that already has it: a second pass over -22
	// and 66 would give -24.2 and 72.6.
	COMPARE_INTERVAL(leftAxis(plot), -22, 66);
}


// Every series is read only up to its own length, whatever the number of time points.
void TemperatureRadiationPlotTest::seriesShorterThanTheTimePoints() {
	TemperaturePlot plot;
	RZ::WendoraModel model;
	model.m_room.m_enableMoistureBalance = true;
	RZ::OutputManager om = record(18, 28);
	// The three series cover the three cases: shorter than the time points, longer and empty. A
	// curve gets the smaller of the two counts, so 10 of 5000, then 5000 of 8761, then 0.
	om.m_operativeTemperature.resize(10);
	om.m_roomAirRelativeHumidity.clear();
	om.m_timePoints.resize(5000);
	plot.updateResults(model, om);
	QCOMPARE(plot.operativeTemperatureCurve()->dataSize(), size_t(10));
	QCOMPARE(plot.roomAirTemperatureCurve()->dataSize(), size_t(5000));
	QCOMPARE(plot.roomAirHumidityCurve()->dataSize(), size_t(0));
}


// All samples of a two-year record are plotted; only the first 8760 decide the range.
void TemperatureRadiationPlotTest::twoYearResult() {
	TemperaturePlot plot;
	RZ::WendoraModel model;
	// 17521 points are two years of 8760 hours plus the starting point.
	RZ::OutputManager om = record(18, 28, 17521);
	// These two neighbours sit on either side of the limit. Index 8759 is the last one that counts
	// and gives 61*1.1 = 67.1; if index 8760 counted too, the upper bound would be 88.
	om.m_roomAirTemperature[8759] = 61;
	om.m_roomAirTemperature[8760] = 80;
	plot.updateResults(model, om);
	QCOMPARE(plot.roomAirTemperatureCurve()->dataSize(), size_t(17521));
	COMPARE_INTERVAL(leftAxis(plot), -22, 61*1.1);
}


void TemperatureRadiationPlotTest::radiationCurves() {
	RadiationPlot plot;
	plot.resetAxes();
	COMPARE_INTERVAL(leftAxis(plot), 0, 1000);
	QCOMPARE(plot.zoomer()->zoomBase(), QRectF(0, 0, 365, 1000));
	QCOMPARE(plot.curves().size(), 2);
	QCOMPARE(plot.directNormalCurve()->title().text(), QString("Direct Normal Irradiance"));
	QCOMPARE(plot.diffuseHorizontalCurve()->title().text(), QString("Diffuse Horizontal Irradiance"));
	QCOMPARE(plot.directNormalCurve()->pen().color(), QColor("#cba90c"));
	QCOMPARE(plot.diffuseHorizontalCurve()->pen().color(), QColor("#a05000"));
	QVERIFY(plot.directNormalCurve()->isVisible());
	QCOMPARE(plot.zoomer()->trackerPen().color(), QColor(Qt::gray));

	RZ::Climate c = climate(0, 20);
	c.m_directNormalRadiation[5000] = 1100; // above the axis until the user pans
	plot.updateLoads(&c);
	QCOMPARE(plot.directNormalCurve()->dataSize(), size_t(8760));
	QCOMPARE(plot.directNormalCurve()->sample(5000).y(), 1100.0);
	// Unlike the temperature axis, the radiation axis does not adapt to the data and stays at 0 to
	// 1000 although one hour reaches 1100.
	COMPARE_INTERVAL(leftAxis(plot), 0, 1000);
	// a second climate replaces both curves
	RZ::Climate second = climate(0, 20);
	// Two different constants, so that exchanged curves or values left from the first climate
	// would show up.
	second.m_directNormalRadiation.assign(8760, 5);
	second.m_diffuseHorizontalRadiation.assign(8760, 7);
	plot.updateLoads(&second);
	QCOMPARE(plot.directNormalCurve()->sample(5000).y(), 5.0);
	QCOMPARE(plot.diffuseHorizontalCurve()->sample(0).y(), 7.0);

	plot.setAlbedo(0.35);
	QCOMPARE(plot.albedo(), 0.35);
}


void TemperatureRadiationPlotTest::radiationWithShortSeriesKeepsTheCurves() {
	RadiationPlot plot;
	RZ::Climate good = climate(0, 20);
	plot.updateLoads(&good);
	RZ::Climate leap = climate(0, 20);
	// Only the diffuse series has a wrong length. The direct one is usable and set to 1, which
	// reveals whether one curve is replaced while the other is refused.
	leap.m_diffuseHorizontalRadiation.resize(8784, 100);
	leap.m_directNormalRadiation.assign(8760, 1);
	MessageCapture messages;
	plot.updateLoads(&leap);
	// Counts messages of every type, so one rejected climate must give exactly one warning and
	// nothing else.
	QCOMPARE(messages.m_messages.size(), size_t(1));
	QCOMPARE(QString::fromStdString(messages.m_messages[0].m_text), QString("Missing solar radiation climate data."));
	QCOMPARE(messages.m_messages[0].m_type, ZUL::Warning);
	QCOMPARE(QString::fromStdString(messages.m_messages[0].m_functionID), QString("[RadiationPlot::updateLoads]"));
	QCOMPARE(messages.m_messages[0].m_verbosity, 1);
	// The direct curve keeps its old value too, about 400 at index 12, not the 1 of the new
	// climate: both curves are replaced together or not at all.
	QCOMPARE(plot.directNormalCurve()->sample(12).y(), good.m_directNormalRadiation[12]);
	QCOMPARE(plot.diffuseHorizontalCurve()->dataSize(), size_t(8760));
}

// Both plots with the example project's annual run: year view, a week and a zoomed summer day.
void TemperatureRadiationPlotTest::exampleRunPictures() {
	ExampleRun example;
	example.run();
	// Both references point into the example object, which therefore has to live until the end of
	// the test.
	const RZ::WendoraModelInterface & model = example.m_model;
	const RZ::OutputManager & om = model.m_outputManager;

	TemperaturePlot temperatures;
	temperatures.resize(1200, 500);
	temperatures.resetAxes();
	temperatures.updateLoads(&model.m_climate);
	temperatures.updateResults(model, om);
	QCOMPARE(temperatures.operativeTemperatureCurve()->dataSize(), om.m_timePoints.size());
	QVERIFY(temperatures.operativeTemperatureCurve()->isVisible());
	const QwtInterval range = leftAxis(temperatures);
	QVERIFY(range.contains(om.m_maxOperativeTemperature));
	// Real data may widen the default range but never narrow it.
	QVERIFY(range.minValue() <= -20 && range.maxValue() >= 60);
	temperatures.show();
	// The window has to be on screen before the pictures are taken and the zoom steps follow.
	QVERIFY(QTest::qWaitForWindowExposed(&temperatures));
	GuiTest::saveScreenshot(&temperatures, "temperature_year");
	// The rectangle is given in axis units, as x, y, width and height: days 182 to 210 and 10 to
	// 40 degrees.
	temperatures.zoomer()->zoom(QRectF(182, 10, 28, 30));
	GuiTest::saveScreenshot(&temperatures, "temperature_weeks");
	temperatures.zoomer()->zoom(QRectF(196, 10, 1, 30));
	// At a width of one day the major ticks fall on the day boundaries only.
	QCOMPARE(temperatures.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick), QList<double>({196, 197}));
	GuiTest::saveScreenshot(&temperatures, "temperature_day");

	RadiationPlot radiation;
	radiation.resize(1200, 500);
	radiation.resetAxes();
	radiation.updateLoads(&model.m_climate);
	QCOMPARE(radiation.directNormalCurve()->dataSize(), size_t(8760));
	radiation.show();
	QVERIFY(QTest::qWaitForWindowExposed(&radiation));
	GuiTest::saveScreenshot(&radiation, "radiation_year");
	// The same day as in the temperature picture, over the full height of the radiation axis.
	radiation.zoomer()->zoom(QRectF(196, 0, 1, 1000));
	GuiTest::saveScreenshot(&radiation, "radiation_day");
}

GUITEST_MAIN(TemperatureRadiationPlotTest)
#include "TemperatureRadiationPlotTest.moc"
