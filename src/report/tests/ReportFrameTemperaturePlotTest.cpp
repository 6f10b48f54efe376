// The temperature chart of the report: curves, axis ranges and the frame's size.
#include "GuiTest_Main.h"

#include <QPainter>

#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_Roles.h"

#include "MessageCapture.h"
#include "ReportFixture.h"
#include "ReportFrameTemperaturePlot.h"

namespace {

// The record counts in days and the x values of the chart in milliseconds: 24 * 3600 * 1000.
const double MS_PER_DAY = 86400000.0;

// Reads the limit that the frame has put into the model of the chart; the values compared below
// already contain the margin.
double axisMinimum(const ReportFrameTemperaturePlot& frame) {
	return frame.model()->axisData(LMC::AP_Y, LMC::AR_Minimum).toDouble();
}

double axisMaximum(const ReportFrameTemperaturePlot& frame) {
	return frame.model()->axisData(LMC::AP_Y, LMC::AR_Maximum).toDouble();
}

} // namespace


// The frame is checked through its chart model rather than its picture, except in the last test.
// Series 0 is the assessment value, series 1 the ambient and series 2 the operative temperature.
class ReportFrameTemperaturePlotTest : public QObject {
	Q_OBJECT
private slots:
	void temperatureRange_data();
	void temperatureRange();
	void curvesOfRun();
	void withoutResults_data();
	void withoutResults();
	void incompleteClimate();
	void timeAxis();
	void printsInsideItsFrame();
};


// The expected limits fit a range of -20 to 60 that is widened by the data and then multiplied by
// 1.1: -20 gives -22, 60 gives 66, an ambient minimum of -25 gives -27.5 and an operative maximum
// of 70 gives 77. Data inside the range, as in the first row, leave it unchanged.
void ReportFrameTemperaturePlotTest::temperatureRange_data() {
	QTest::addColumn<double>("ambientMinimum");
	QTest::addColumn<double>("operativeMaximum");
	QTest::addColumn<double>("minimum");
	QTest::addColumn<double>("maximum");
	QTest::newRow("15 ... 35") << 15.0 << 35.0 << -22.0 << 66.0;
	QTest::newRow("ambient -25") << -25.0 << 35.0 << -27.5 << 66.0;
	QTest::newRow("operative 70") << 0.0 << 70.0 << -22.0 << 77.0;
}


void ReportFrameTemperaturePlotTest::temperatureRange() {
	QFETCH(double, ambientMinimum);
	QFETCH(double, operativeMaximum);
	ReportFixture fixture;
	// The maximum is reached only after day 100 and the ambient minimum in a single hour, so a
	// search over part of the data would miss them.
	fixture.setHourlyResults(8761, [operativeMaximum](double t) { return t < 100 ? 20.0 : operativeMaximum; });
	fixture.setClimate([ambientMinimum](std::size_t h) { return h == 30 ? ambientMinimum : 15.0; });
	ReportFrameTemperaturePlot frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame);
	QTEST(axisMinimum(frame), "minimum");
	QTEST(axisMaximum(frame), "maximum");
	// With automatic scaling on, the axis would not be bound to the limits checked above.
	QCOMPARE(frame.model()->axisData(LMC::AP_Y, LMC::AR_AutoScale).toBool(), false);
}


void ReportFrameTemperaturePlotTest::curvesOfRun() {
	ReportFixture fixture;
	fixture.m_model.m_room.m_din4108_2Assessment.m_summerClimateRegion = RZ::DIN4108_2Assessment::SCR_C;
	// Both curves rise with their index, so a shifted or swapped value is noticed: the operative
	// one ends at 20 + 365/100 = 23.65, the ambient one at 8759/1000 = 8.759.
	fixture.setHourlyResults(8761, [](double t) { return 20 + t/100; });
	fixture.setClimate([](std::size_t h) { return double(h)/1000; });
	ReportFrameTemperaturePlot frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame, 600);

	const LMC::LineSeriesContentModel& model = *frame.model();
	QCOMPARE(model.seriesCount(), 3);
	QCOMPARE(model.seriesData(0, LMC::SR_Name).toString(), QString("27C assessment value"));
	QCOMPARE(model.seriesData(1, LMC::SR_Name).toString(), QString("Ambient temperature"));
	QCOMPARE(model.seriesData(2, LMC::SR_Name).toString(), QString("Operative indoor temperature"));
	// The assessment value is a level line and needs two points only, at the start and the end of
	// the year.
	QCOMPARE(model.xValues(0).m_data, std::vector<double>({0, 365*MS_PER_DAY}));
	QCOMPARE(model.yValues(0).m_data, std::vector<double>({27, 27}));
	// ambient values at the ends of their hours, operative ones at the time points
	QCOMPARE(model.xValues(1).m_data.size(), std::size_t(8760));
	// The first ambient value stands at one hour, not at zero; with 8760 values the last one falls
	// on the end of the year.
	QCOMPARE(model.xValues(1).m_data.front(), 3600000.0);
	QCOMPARE(model.xValues(1).m_data.back(), 8760*3600000.0);
	QCOMPARE(model.yValues(1).m_data[8759], 8.759);
	QCOMPARE(model.yValues(1).m_unit, ZUL::Unit("C"));
	QCOMPARE(model.xValues(2).m_data.size(), std::size_t(8761));
	// Index 24 is 24 hours after the start: exactly one day in milliseconds.
	QCOMPARE(model.xValues(2).m_data[24], MS_PER_DAY);
	QCOMPARE(model.xValues(2).m_unit, ZUL::Unit("ms"));
	QCOMPARE(model.yValues(2).m_data.back(), 23.65);
	QCOMPARE(model.seriesData(0, LMC::SR_Pen).value<QPen>().color(), QColor(127, 255, 0));
	QCOMPARE(model.seriesData(0, LMC::SR_Pen).value<QPen>().widthF(), 3.0);
	QCOMPARE(model.seriesData(1, LMC::SR_Pen).value<QPen>().color(), QColor(0, 0, 139));
	QCOMPARE(model.seriesData(2, LMC::SR_Pen).value<QPen>().color(), QColor(Qt::red));
	QCOMPARE(model.data(LMC::CR_LegendVisible).toBool(), true);

	// heading above, the chart half as high as wide
	QCOMPARE(frame.chart()->size(), QSize(600, 300));
	const Ornex::TextFrame heading(fixture.m_report.m_textDocument);
	QVERIFY(frame.m_wholeFrameRect.height() > 300 + fixture.m_report.m_headingSpace + fixture.m_report.m_afterHeadingSpace);
	QCOMPARE(frame.m_wholeFrameRect.width(), 600.0);

	// a reference temperature of 26.7 C is named with 26
	ReportFixture other;
	// An index beyond the named regions leads to the reference temperature of a custom climate.
	other.m_model.m_room.m_din4108_2Assessment.m_summerClimateRegion = 7;
	ReportFrameTemperaturePlot custom(&other.m_report, other.m_report.m_textDocument);
	// This frame is read without an update: its constructor already sets the name of the series.
	// The number is cut, not rounded.
	QCOMPARE(custom.model()->seriesData(0, LMC::SR_Name).toString(), QString("26C assessment value"));
}


void ReportFrameTemperaturePlotTest::withoutResults_data() {
	QTest::addColumn<bool>("valid");
	QTest::addColumn<int>("points");
	QTest::addColumn<int>("temperatures");
	QTest::newRow("not valid") << false << 8761 << 8761;
	QTest::newRow("no time points") << true << 0 << 0;
	// Curves need a temperature for each time point; 100 values for 8761 points count as no
	// results.
	QTest::newRow("temperatures of another length") << true << 8761 << 100;
}


void ReportFrameTemperaturePlotTest::withoutResults() {
	QFETCH(bool, valid);
	QFETCH(int, points);
	QFETCH(int, temperatures);
	ReportFixture fixture;
	fixture.setClimate([](std::size_t) { return 10.0; });
	ReportFrameTemperaturePlot frame(&fixture.m_report, fixture.m_report.m_textDocument);
	// first a run with results, then the record in question: back to the placeholder curves
	fixture.setHourlyResults(8761, [](double) { return 30.0; });
	fixture.update(frame);
	fixture.setHourlyResults(std::size_t(points), [](double) { return 30.0; });
	// Set after the record has been filled, so that filling it cannot overwrite the flag under
	// test.
	fixture.m_model.m_outputManager.m_valid = valid;
	fixture.m_model.m_outputManager.m_operativeTemperature.resize(std::size_t(temperatures), 30.0);
	fixture.update(frame);
	// The placeholders have a range of their own, 10 to 30 around a level line at 20, instead of
	// the wide range for results. The update must therefore reset the axis of the run before.
	QCOMPARE(axisMinimum(frame), 10.0);
	QCOMPARE(axisMaximum(frame), 30.0);
	// Series 0 is left out: the assessment value does not depend on the results.
	for (int series : {1, 2}) {
		QCOMPARE(frame.model()->xValues(series).m_data, std::vector<double>({0, 365*MS_PER_DAY}));
		QCOMPARE(frame.model()->yValues(series).m_data, std::vector<double>({20, 20}));
	}
	QVERIFY(frame.m_wholeFrameRect.height() > 300);
}


void ReportFrameTemperaturePlotTest::incompleteClimate() {
	ReportFixture fixture;
	fixture.setHourlyResults(8761, [](double) { return 24.0; });
	// A minimum of -30 would pull the axis down to -33 if the climate were used. The expected -22
	// shows that the incomplete data are left out of the range as well.
	fixture.setClimate([](std::size_t) { return -30.0; });
	// One value short of the year: 8759 values are refused as a whole instead of being drawn in
	// part.
	fixture.m_model.m_climate.m_airTemperature.pop_back();
	ReportFrameTemperaturePlot frame(&fixture.m_report, fixture.m_report.m_textDocument);
	// Created directly before the update, so it holds the messages of that update alone.
	MessageCapture messages;
	fixture.update(frame, 500);
	const std::vector<MessageCapture::Message> warnings = messages.ofType(ZUL::Warning);
	QCOMPARE(warnings.size(), std::size_t(1));
	QCOMPARE(warnings[0].m_text, std::string("Missing temperature climate data."));
	QCOMPARE(warnings[0].m_functionID, std::string("[ReportFrameTemperaturePlot::update]"));
	QCOMPARE(warnings[0].m_verbosity, 1);
	// the operative curve alone, on the range of its values; the frame has its size
	QCOMPARE(frame.model()->xValues(1).m_data.size(), std::size_t(0));
	QCOMPARE(frame.model()->yValues(2).m_data.size(), std::size_t(8761));
	QCOMPARE(axisMinimum(frame), -22.0);
	// The missing climate data must not end the update early: the chart still gets half the width
	// as height, and the frame its rectangle.
	QCOMPARE(frame.chart()->size(), QSize(500, 250));
	QVERIFY(frame.m_wholeFrameRect.height() > 250);
}


void ReportFrameTemperaturePlotTest::timeAxis() {
	ReportFixture fixture;
	// No update is called here; the axes are set up by the constructor.
	ReportFrameTemperaturePlot frame(&fixture.m_report, fixture.m_report.m_textDocument);
	const LMC::LineSeriesContentModel& model = *frame.model();
	const double reference = 946684800000.0;
	QCOMPARE(model.axisData(LMC::AP_X, LMC::AR_DateTime).toBool(), true);
	QCOMPARE(model.axisData(LMC::AP_X, LMC::AR_DateTimeReference).toDateTime().toMSecsSinceEpoch(), qint64(reference));
	// The year reaches from 0 to 365 days after the reference, so the axis leaves one day free at
	// either end.
	QCOMPARE(model.axisData(LMC::AP_X, LMC::AR_Minimum).toDouble(), reference - MS_PER_DAY);
	QCOMPARE(model.axisData(LMC::AP_X, LMC::AR_Maximum).toDouble(), reference + 366*MS_PER_DAY);
	// Only the formats from the seventh on are compared; there must be exactly two of them.
	QCOMPARE(model.axisData(LMC::AP_X, LMC::AR_DateTimeFormats).toStringList().mid(6), QStringList({"MMM", "MMM"}));
	QCOMPARE(model.axisData(LMC::AP_Y, LMC::AR_Title).toString(), QString("temperature [C]"));
	QCOMPARE(model.axisData(LMC::AP_Y2, LMC::AR_Visible).toBool(), false);
	QCOMPARE(model.data(LMC::CR_LegendFont).value<QFont>().pointSize(), 8);
	QCOMPARE(model.axisData(LMC::AP_Y, LMC::AR_TitleFont).value<QFont>().pointSize(), 10);
}


void ReportFrameTemperaturePlotTest::printsInsideItsFrame() {
	ReportFixture fixture;
	// Each curve runs through about one full period in the year: 365/58 and 8760/1394 are both
	// close to two pi. They range from 14 to 30 and from about -5 to 25 °C.
	fixture.setHourlyResults(8761, [](double t) { return 22 + 8*std::sin(t/58); });
	fixture.setClimate([](std::size_t h) { return 10 - 15*std::cos(double(h)/1394); });
	ReportFrameTemperaturePlot frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame, 700);
	// 40 pixels more than the frame needs: 20 above it and 20 below, where any drawing shows up.
	QImage image(700, int(frame.m_wholeFrameRect.height()) + 40, QImage::Format_ARGB32);
	image.fill(Qt::blue);
	QPainter painter(&image);
	// White only where the frame belongs; the blue that remains is the untouched margin compared
	// below.
	painter.fillRect(QRectF(0, 20, 700, frame.m_wholeFrameRect.height()), Qt::white);
	frame.print(&painter, QRectF(0, 20, 700, frame.m_wholeFrameRect.height()));
	// The painter has to be finished before the pixels are read and the image is saved.
	painter.end();
	// nothing drawn above or below the frame's rectangle
	for (int x = 0; x < 700; x += 7) {
		QCOMPARE(image.pixelColor(x, 10), QColor(Qt::blue));
		QCOMPARE(image.pixelColor(x, image.height() - 10), QColor(Qt::blue));
	}
	// The picture is written for viewing only when the variable names a folder; the checks do not
	// depend on it.
	const QString folder = qEnvironmentVariable(GuiTest::SCREENSHOT_DIR_VARIABLE);
	if (!folder.isEmpty())
		image.save(folder + "/temperature_plot.png");
}

GUITEST_MAIN(ReportFrameTemperaturePlotTest)
#include "ReportFrameTemperaturePlotTest.moc"
