// EN 15251 comfort plot on hand-made records: limit lines and legend, the 72-point threshold, failure shares and
// the best category in occupancy and all-hours mode, German numbers, legend texts that survive a legend rebuild,
// zooming back to the base.
#include <QtTest>

#include "GuiTest_Main.h"

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_div.h>
#include <qwt_symbol.h>

#include "EN15251Comfort.h"
#include "EN15251Plot.h"
#include "MouseEvents.h"
#include "ResultsSettings.h"
#include "SyntheticRecord.h"

namespace {

/*! n hours with running means and operative temperatures rising with the hour, occupied from 8 to 17 h on every
	day, and the failure counters of the categories I, II, III. */
RZ::OutputManager comfortRecord(size_t n, uint32_t occupied, uint32_t failedI, uint32_t failedII, uint32_t failedIII) {
	RZ::OutputManager om = syntheticRecord(n);
	// Both series are sawtooths: the running mean climbs from 0 to 29.9 within 300 hours, the
	// operative temperature from 20 to 29.9 within 100 hours, and then each starts again. All
	// points therefore lie inside the base axes of 0 to 30 and 15 to 37.
	for (size_t i = 0; i < n; ++i) {
		om.m_runningMeanOutdoorTemperature.push_back(double(i % 300)/10);
		om.m_operativeTemperature.push_back(20 + double(i % 100)/10);
		// Hours 8 to 16 are occupied, nine a day. 73 hours are three full days and one midnight
		// hour, which gives 27 occupied points; 8761 hours give 365 * 9 = 3285.
		om.m_occupancy.push_back(i % 24 >= 8 && i % 24 < 17 ? 0.5 : 0);
	}
	// The counter comes from the caller and is not derived from the series above: a test may pass
	// 2190 while 3285 points are occupied. Shares and texts follow the counters, the plotted
	// points follow the series.
	om.m_occupiedHours = occupied;
	const uint32_t failed[3] = {failedI, failedII, failedIII};
	// Both sets of counters get the same numbers, so a change between occupancy and all-hours mode
	// shows in the divisor alone.
	for (int k = 0; k < 3; ++k) {
		om.m_en15251FailedOccupiedHours[k] = failed[k];
		om.m_en15251FailedHours[k] = failed[k];
	}
	return om;
}

// Reads the label widgets instead of the curve titles, so the tests see what the legend really
// shows. The order is that of the child widgets, and the comparisons depend on it.
QStringList legendTexts(const EN15251Plot & plot) {
	QStringList texts;
	for (QWidget * w : plot.plotLegend()->contentsWidget()->findChildren<QwtLegendLabel *>())
		texts << static_cast<QwtLegendLabel *>(w)->text().text();
	return texts;
}

} // namespace

// Each test builds its own plot and record. What the tests share is the default locale and the
// occupancy setting, which init() and cleanup() put back.
class EN15251PlotTest : public QObject {
	Q_OBJECT
private slots:
	// Runs before each test function and each data row, so the German locale set by germanShares()
	// does not reach the tests after it.
	void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
	// A failing QCOMPARE returns from the test at once; resetting here instead of at the end of
	// allHoursMode() restores the setting in that case too.
	void cleanup() { ResultsSettings::setENPlotWithoutOccupancy(false); }
	void construction();
	void seventyTwoPoints();
	void occupancyShares();
	void bestCategory_data();
	void bestCategory();
	void allHoursMode();
	void germanShares();
	void legendTextsSurviveARebuild();
	void zoomBackToTheBase();
};


void EN15251PlotTest::construction() {
	EN15251Plot plot;
	QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).interval(), QwtInterval(15, 37));
	QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).interval(), QwtInterval(0, 30));
	QCOMPARE(plot.title().text(),
			 QString("Operative temperature and comfort classification during occupancy (DIN EN 15251)"));
	QCOMPARE(plot.axisTitle(QwtPlot::xBottom).text(), QString("Running mean ambient temperature [C]"));
	QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QString("Operative temperature [C]"));
	QCOMPARE(plot.limitCurves().size(), 6);
	// The curves come in pairs per category, the upper limit at 2*k and the lower one at 2*k + 1.
	// Each category lies 1 K further out than the one before.
	for (int k = 0; k < 3; ++k) {
		QwtPlotCurve * upper = plot.limitCurves()[2*k];
		QwtPlotCurve * lower = plot.limitCurves()[2*k + 1];
		QCOMPARE(upper->sample(0), QPointF(10, 24.1 + k));
		QCOMPARE(upper->sample(1), QPointF(30, 30.7 + k));
		QCOMPARE(lower->dataSize(), size_t(4));
		// Two samples at almost the same x draw the lower limit's step at 13 degrees. Left of it
		// the limit is flat at 21 - k; from 13 on it follows the comfort temperature: 0.33*13 +
		// 18.8 - 2 = 21.09 for category I.
		QCOMPARE(lower->sample(1), QPointF(12.999999, 21.0 - k));
		QCOMPARE(lower->sample(2), QPointF(13, 21.09 - k));
		QCOMPARE(upper->pen().width(), k + 1);
		QCOMPARE(upper->pen().color(), QColor::fromHsv(48 - 10*k, 255, 255));
		QCOMPARE(lower->pen().color(), QColor::fromHsv(200 + 20*k, 200, 255));
		QVERIFY(!lower->testItemAttribute(QwtPlotItem::Legend));
		// the upper line lies on the comfort temperature + (2 + k)
		QVERIFY(qAbs(upper->sample(1).y() - (0.33*30 + 18.8 + 2 + k)) < 1e-9);
	}
	// Four entries for seven curves: the scatter of the hours comes first and carries the class
	// text, then the three upper limits; the lower limits are kept out of the legend.
	QCOMPARE(legendTexts(plot), QStringList({"Category not computed, yet.", "Category I", "Category II",
											 "Category III"}));
	QCOMPARE(plot.hourScatter()->symbol()->cachePolicy(), QwtSymbol::Cache);
	QCOMPARE(plot.hourScatter()->style(), QwtPlotCurve::NoCurve);
	// The rectangle holds x, y, width and height: 15 + 22 = 37 is the top of the left axis.
	QCOMPARE(plot.zoomer()->zoomBase(), QRectF(0, 15, 30, 22));
}


void EN15251PlotTest::seventyTwoPoints() {
	EN15251Plot plot;
	RZ::WendoraModel model;
	// 72 points are still too few and 73 are enough. The threshold applies to the length of the
	// record and not to the occupied hours, of which both records have 27.
	RZ::OutputManager om = comfortRecord(72, 27, 0, 0, 0);
	plot.updateResults(model, om);
	QCOMPARE(plot.hourScatter()->dataSize(), size_t(0));
	QCOMPARE(plot.hourScatter()->title().text(), QString("Category not computed, yet."));
	om = comfortRecord(73, 27, 0, 0, 0);
	plot.updateResults(model, om);
	QCOMPARE(plot.hourScatter()->dataSize(), size_t(27));	// the occupied ones among the 73
	QVERIFY(plot.hourScatter()->title().text().startsWith("Class 1 satisfied"));

	// an invalid record changes nothing
	RZ::OutputManager invalid = comfortRecord(8761, 0, 8000, 8000, 8000);
	// Were this record used, both checks below would fail: without occupied hours it would plot
	// all 8761 points, and 8000 failures in each category would satisfy no class.
	invalid.m_valid = false;
	plot.updateResults(model, invalid);
	QCOMPARE(plot.hourScatter()->dataSize(), size_t(27));
	QVERIFY(plot.hourScatter()->title().text().startsWith("Class 1 satisfied"));
}


// 2190 occupied hours failing 200, 90 and 30 times: 9.1 %, 4.1 %, 1.4 %, category II met, 25 % occupancy time.
void EN15251PlotTest::occupancyShares() {
	EN15251Plot plot;
	RZ::WendoraModel model;
	RZ::OutputManager om = comfortRecord(8761, 2190, 200, 90, 30);
	plot.updateResults(model, om);
	QStringList texts = legendTexts(plot);
	QCOMPARE(texts, QStringList({"Class 2 satisfied\n(with 25% of occupancy time)", "9.1% failed Category 1",
								 "4.1% failed Category 2", "1.4% failed Category 3"}));
	QCOMPARE(plot.title().text(),
			 QString("Operative temperature and comfort classification during occupancy (DIN EN 15251)"));
	QCOMPARE(plot.title().font().pointSize(), 10);
	// only the occupied hours: 9 of every 24
	QCOMPARE(plot.hourScatter()->dataSize(), size_t(365*9));
	for (size_t i = 0; i < plot.hourScatter()->dataSize(); ++i) {
		QPointF p = plot.hourScatter()->sample(int(i));
		QVERIFY(p.y() >= 20 && p.y() < 30);
	}
}


void EN15251PlotTest::bestCategory_data() {
	QTest::addColumn<uint>("failedI");
	QTest::addColumn<uint>("failedII");
	QTest::addColumn<uint>("failedIII");
	QTest::addColumn<int>("best");
	// 438 of 8760 hours are exactly 5 %, the highest share that still meets a category; 439 are
	// 5.01 %.
	QTest::newRow("5.0 % counts as met") << 438u << 300u << 100u << 0;
	QTest::newRow("just above 5 %") << 439u << 438u << 100u << 1;
	// The value -1 stands for no category met; the others are zero-based, so 0 is class 1 in the
	// text.
	QTest::newRow("none met") << 2000u << 1500u << 1000u << -1;
	// 900 hours are 10.3 % and fail category II, yet the result is category I: the strictest
	// category that is met counts, whatever the wider ones say.
	QTest::newRow("I met while II fails") << 10u << 900u << 20u << 0;
}

void EN15251PlotTest::bestCategory() {
	QFETCH(uint, failedI);
	QFETCH(uint, failedII);
	QFETCH(uint, failedIII);
	QFETCH(int, best);
	// all hours of the year: shares relate to 8760 h
	RZ::OutputManager om = comfortRecord(8761, 0, failedI, failedII, failedIII);
	// The argument false asks for occupancy mode, but the record has 0 occupied hours, so the
	// evaluation turns to all hours and avoids a divisor of zero.
	EN15251Comfort comfort = evaluateEN15251Comfort(om, false);
	QVERIFY(comfort.m_valid);
	QVERIFY(comfort.m_allHours);
	QCOMPARE(comfort.m_bestCategory, best);
	QCOMPARE(comfort.m_failedShare[0], failedI*100.0/8760);
	EN15251Plot::Texts texts = EN15251Plot::texts(comfort);
	QCOMPARE(texts.m_classText, best < 0 ? QString("No comfort class satisfied")
										 : QString("Class %1 satisfied").arg(best + 1));
	QCOMPARE(texts.m_title, QString("Operative temperature and comfort classification (DIN EN 15251)"));
}


// The setting, or a record without occupied hours, plots every hour; a longer record is plotted whole while the
// shares still relate to one year.
void EN15251PlotTest::allHoursMode() {
	EN15251Plot plot;
	RZ::WendoraModel model;
	RZ::OutputManager om = comfortRecord(8761, 0, 876, 0, 0);
	plot.updateResults(model, om);
	QCOMPARE(plot.hourScatter()->dataSize(), size_t(8761));
	QCOMPARE(plot.hourScatter()->title().text(), QString("Class 2 satisfied"));
	QCOMPARE(plot.title().text(), QString("Operative temperature and comfort classification (DIN EN 15251)"));
	QCOMPARE(legendTexts(plot)[1], QString("10.0% failed Category 1"));

	ResultsSettings::setENPlotWithoutOccupancy(true);
	// Two years of points. The record does have 2190 occupied hours, but the setting overrides
	// them: the share stays at 876/8760 = 10 % and does not become 876/2190 = 40 %.
	om = comfortRecord(17521, 2190, 876, 0, 0);
	plot.updateResults(model, om);
	QCOMPARE(plot.hourScatter()->dataSize(), size_t(17521));
	QCOMPARE(legendTexts(plot)[1], QString("10.0% failed Category 1"));
	QCOMPARE(plot.hourScatter()->title().text(), QString("Class 2 satisfied"));

	// occupancy mode without an occupancy series: nothing to plot, the previous points stay
	ResultsSettings::setENPlotWithoutOccupancy(false);
	// The evaluation needs just the counters, so the class text changes to 2190/8760 = 25 %
	// occupancy time, while the points of the last update remain.
	om.m_occupancy.clear();
	plot.updateResults(model, om);
	QCOMPARE(plot.hourScatter()->dataSize(), size_t(17521));
	QCOMPARE(plot.hourScatter()->title().text(), QString("Class 2 satisfied\n(with 25% of occupancy time)"));
}


void EN15251PlotTest::germanShares() {
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	// Of 2190 hours, 200 are 9.1 %, 400 are 18.3 % and 30 are 1.4 %, so category III is the first
	// one met. The default locale changes the decimal sign, not the words.
	RZ::OutputManager om = comfortRecord(8761, 2190, 200, 400, 30);
	EN15251Plot::Texts texts = EN15251Plot::texts(evaluateEN15251Comfort(om, false));
	QCOMPARE(texts.m_categories[0], QString("9,1% failed Category 1"));
	QCOMPARE(texts.m_categories[1], QString("18,3% failed Category 2"));
	QCOMPARE(texts.m_classText, QString("Class 3 satisfied\n(with 25% of occupancy time)"));
}


// Qwt makes its legend entries anew from the items: the texts are in the curve titles, the lower lines stay out.
void EN15251PlotTest::legendTextsSurviveARebuild() {
	EN15251Plot plot;
	RZ::WendoraModel model;
	RZ::OutputManager om = comfortRecord(8761, 2190, 200, 90, 30);
	plot.updateResults(model, om);
	plot.updateLegend();
	// The plot takes ownership of the new legend and fills it from its items. The labels are then
	// read through plot.legend(), so the new legend is the one examined.
	plot.insertLegend(new QwtLegend, QwtPlot::RightLegend);
	QwtLegend * legend = qobject_cast<QwtLegend *>(plot.legend());
	QStringList texts;
	for (QwtLegendLabel * l : legend->contentsWidget()->findChildren<QwtLegendLabel *>())
		texts << l->text().text();
	QCOMPARE(texts, QStringList({"Class 2 satisfied\n(with 25% of occupancy time)", "9.1% failed Category 1",
								 "4.1% failed Category 2", "1.4% failed Category 3"}));
}


void EN15251PlotTest::zoomBackToTheBase() {
	EN15251Plot plot;
	// The drags are given in canvas pixels, so the plot needs a fixed size and a finished layout
	// before the mouse events are sent.
	plot.resize(800, 500);
	plot.show();
	QVERIFY(QTest::qWaitForWindowExposed(&plot));
	QWidget * canvas = plot.canvas();
	drag(canvas, QPoint(100, 100), QPoint(300, 250));
	QRectF zoomed = plot.zoomer()->zoomRect();
	QVERIFY(zoomed.width() < 30 && zoomed.height() < 22);
	// Index 0 of the zoom stack is the base, so each completed drag adds one.
	QCOMPARE(plot.zoomer()->zoomRectIndex(), 1u);
	drag(canvas, QPoint(50, 50), QPoint(150, 150));
	QCOMPARE(plot.zoomer()->zoomRectIndex(), 2u);
	// A plain right click goes back one step, from the second rectangle to the first; with Shift
	// it ends at the base.
	rightClick(canvas);
	QCOMPARE(plot.zoomer()->zoomRect(), zoomed);
	rightClick(canvas, Qt::ShiftModifier);
	QCOMPARE(plot.zoomer()->zoomRect(), QRectF(0, 15, 30, 22));
	QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).interval(), QwtInterval(0, 30));
}

GUITEST_MAIN(EN15251PlotTest)
#include "EN15251PlotTest.moc"
