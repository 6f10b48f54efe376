// Hourly thermal and moisture loads plots on hand-made records: curves and legend, axis ranges and zoom base,
// values per floor area, surface totals of outside and inside constructions, the dehumidification curve over
// moisture off/on, trackers on the daylight-saving day, and records that are invalid, empty or short.
#include <QtTest>

#include "GuiTest_Main.h"

#include <QLayout>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include "MessageCapture.h"
#include "MoistureLoadsHourlyPlot.h"
#include "PlotAssertions.h"
#include "PlotZoomer.h"
#include "ResultsSettings.h"
#include "SyntheticRecord.h"
#include "ThermalLoadsHourlyPlot.h"
#include "TimePlotPicker.h"

namespace {

// Changing TZ in the environment is not enough by itself: tzset() makes the C library read it
// again, so later local-time conversions in this process use the new zone.
void setTimeZone(const char * tz) {
	qputenv("TZ", tz);
	tzset();
}

// The labels come in curve order, so a position in this list is also a position in curves(). An
// entry is null when a curve has no label at the moment, for example while it is detached from the
// plot.
QList<QwtLegendLabel *> checkBoxes(const LoadsHourlyPlot & plot) {
	QList<QwtLegendLabel *> labels;
	for (QwtPlotCurve * c : plot.curves())
		labels.append(plot.legendLabel(c));
	return labels;
}

} // namespace

// Each test builds its own plots, model and record; what the tests share is process-wide: the
// default locale, the per-floor-area setting and the TZ variable. A slot whose name ends in _data
// fills the table for the test of the same name, which then runs once per row.
class HourlyLoadPlotsTest : public QObject {
	Q_OBJECT
private slots:
	// The tracker texts contain day and month names and a decimal point, so the locale is fixed
	// here instead of being taken from the machine.
	void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
	// Runs after every test function and every data row, also after a failed one. A failing check
	// returns from the test at once, so a reset at the end of the test body would be skipped and
	// the setting would leak into the next test.
	void cleanup() { ResultsSettings::setHeatLoadsPerFloorArea(false); }
	void thermalLayout();
	void thermalRanges_data();
	void thermalRanges();
	void perFloorArea_data();
	void perFloorArea();
	void surfaceTotals();
	void constructionsBeyondTheModel();
	void dehumidificationOverMoistureOffAndOn();
	void invalidEmptyAndShortRecords();
	void trackersOnTheDaylightSavingDay();
	void moistureLayoutAndTitle();
	void moistureValuesAndRanges_data();
	void moistureValuesAndRanges();
};


// Checks the state before any results arrive: the curves exist and are hidden, while their check
// boxes already hold the choice that applies once a valid record comes in.
void HourlyLoadPlotsTest::thermalLayout() {
	ThermalLoadsHourlyPlot plot;
	plot.resetAxes();
	QStringList titles;
	for (QwtPlotCurve * c : plot.curves())
		titles << c->title().text();
	// The order matters beyond the legend: the progress messages number the datasets by it, so
	// Heating is dataset 6 and Cooling dataset 7 in thermalRanges().
	QCOMPARE(titles, QStringList({"Total heat flux - room-side wall surface", "Total heat flux - outer wall surface",
		"Heat conduction flux through windows", "Solar gains through windows", "Mechanical ventilation",
		"Natural ventilation", "Heating", "Cooling", "Internal gains (occupancy)", "Internal gains (equipment)",
		"Energy used to cool supply air", "Energy used for dehumidification in cooling"}));
	QCOMPARE(plot.curve(TLC_SupplyAirCooling)->title().text(), QString("Energy used to cool supply air"));
	QCOMPARE(plot.curve(TLC_Occupancy)->title().text(), QString("Internal gains (occupancy)"));
	for (QwtPlotCurve * c : plot.curves())
		QVERIFY(!c->isVisible());
	QList<QwtLegendLabel *> labels = checkBoxes(plot);
	for (int i = 0; i < labels.size(); ++i) {
		QVERIFY(labels[i] != nullptr);
		// The outer wall surface, at position 1, is the one curve that starts unchecked. Code that
		// clicks through the boxes has to allow for this.
		QCOMPARE(labels[i]->isChecked(), i != 1);
	}
	COMPARE_INTERVAL(leftAxis(plot), -300, 300);
	QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick), QList<double>({-300, 0, 300}));
	// The rectangle is given as left, lowest value, width and height: 365 days wide, and 300 -
	// (-300) = 600 high.
	QCOMPARE(plot.zoomer()->zoomBase(), QRectF(0, -300, 365, 600));
	QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QString("Heat flow [W]"));
	QCOMPARE(plot.zoomer()->unit(), QString("[W]"));
	QCOMPARE(plot.picker()->unit(), QString("[W]"));
}


// Extremes of heating (+) and cooling (-): the left axis follows the visible curves from sample 0 on, the zoom base
// every curve from sample 1 on, both widened by 30.
void HourlyLoadPlotsTest::thermalRanges_data() {
	QTest::addColumn<double>("heating");
	QTest::addColumn<double>("cooling");
	QTest::addColumn<int>("coolingIndex");
	QTest::addColumn<bool>("uncheckAll");
	QTest::addColumn<double>("axisLower");
	QTest::addColumn<double>("axisUpper");
	QTest::addColumn<double>("overallMin");
	QTest::addColumn<double>("overallMax");
	// Both limits are the extreme plus the margin: -100 - 30 = -130 and 100 + 30 = 130.
	QTest::newRow("-100 and +100, all visible") << 100.0 << -100.0 << 20 << false << -130.0 << 130.0 << -100.0 << 100.0;
	// With no visible curve the axis extremes stay at 0, which leaves just the margin, -30 to 30.
	// The overall extremes still come from the hidden curves.
	QTest::newRow("every box unchecked") << 100.0 << -100.0 << 20 << true << -30.0 << 30.0 << -100.0 << 100.0;
	// Sample 0 counts for the axis, -2000 - 30 = -2030, but not for the overall minimum, which
	// therefore stays 0. The upper limit is 50 + 30 = 80.
	QTest::newRow("peak cooling at sample 0") << 50.0 << -2000.0 << 0 << false << -2030.0 << 80.0 << 0.0 << 50.0;
	// Zero is part of the range even if no value lies below it, so the lower limit is 0 - 30 and
	// not something near the smallest gain.
	QTest::newRow("only gains") << 400.0 << 0.0 << 20 << false << -30.0 << 430.0 << 0.0 << 400.0;
}

void HourlyLoadPlotsTest::thermalRanges() {
	QFETCH(double, heating);
	QFETCH(double, cooling);
	QFETCH(int, coolingIndex);
	QFETCH(bool, uncheckAll);
	ThermalLoadsHourlyPlot plot;
	plot.resize(900, 400);
	plot.resetAxes();
	plot.show();
	QVERIFY(QTest::qWaitForWindowExposed(&plot));
	// The boxes are unchecked by real clicks, which is why the window is shown first, and before
	// the update, so that the axis range is worked out with that choice. The isChecked() test
	// keeps the outer surface box from being switched on by its click.
	if (uncheckAll) {
		for (QwtLegendLabel * label : checkBoxes(plot))
			if (label->isChecked())
				clickLegendLabel(label);
	}
	RZ::WendoraModel model;
	RZ::OutputManager om = syntheticRecord(100);
	om.m_roomFlows[RZ::OutputManager::Heating][10] = heating;
	om.m_roomFlows[RZ::OutputManager::Cooling][size_t(coolingIndex)] = cooling;
	// Installed just before the update, so that the two messages counted below are those of
	// updateResults() alone.
	MessageCapture messages;
	plot.updateResults(model, om);
	QFETCH(double, axisLower);
	QFETCH(double, axisUpper);
	QFETCH(double, overallMin);
	QFETCH(double, overallMax);
	COMPARE_INTERVAL(leftAxis(plot), axisLower, axisUpper);
	QCOMPARE(plot.lastRange().m_min, overallMin);
	QCOMPARE(plot.lastRange().m_max, overallMax);
	// the zoom base covers every curve (and, as Qwt keeps it, the current view)
	QRectF base = plot.zoomer()->zoomBase();
	// In plot coordinates top() is the lowest value and bottom() the highest. The comparison is an
	// inequality because the view may reach further than the curves need: with the peak at sample
	// 0 the overall minimum is 0, yet the axis goes down to -2030.
	QVERIFY(base.top() <= overallMin - 30 && base.bottom() >= overallMax + 30);
	QVERIFY(base.left() == 0 && base.width() == 365);
	QCOMPARE(plot.curve(TLC_Heating)->isVisible(), !uncheckAll);
	QVERIFY(!plot.curve(TLC_OuterSurfaces)->isVisible());
	QCOMPARE(plot.curve(TLC_Heating)->dataSize(), size_t(100));

	std::vector<MessageCapture::Message> progress = messages.ofType(ZUL::Progress);
	// One message for the minimum and then one for the maximum; the index used below relies on
	// this order.
	QCOMPARE(progress.size(), size_t(2));
	QCOMPARE(QString::fromStdString(progress[0].m_functionID), QString("ThermalLoadsHourlyPlot::updateResults()"));
	QCOMPARE(progress[0].m_verbosity, 4);
	// The search skips sample 0 and starts from the value 0, so a peak at sample 0 or a row
	// without cooling reports the starting values: 0 at index 0 of dataset 0.
	QString minText = coolingIndex > 0 && cooling < 0
			? QString("PlotAxis: Min Heat Load = %1 at tidx = %2 of dataset 7.\n").arg(cooling).arg(coolingIndex)
			: QString("PlotAxis: Min Heat Load = 0 at tidx = 0 of dataset 0.\n");
	QCOMPARE(QString::fromStdString(progress[0].m_text), minText);
	QCOMPARE(QString::fromStdString(progress[1].m_text),
			 QString("PlotAxis: Max Heat Load = %1 at tidx = 10 of dataset 6.\n").arg(heating));
}


// Heating of 500 W with and without the per-floor-area setting: the values follow setting and floor area, the
// title the setting alone.
void HourlyLoadPlotsTest::perFloorArea_data() {
	QTest::addColumn<bool>("perArea");
	QTest::addColumn<double>("floorArea");
	QTest::addColumn<double>("drawn");
	QTest::addColumn<QString>("title");
	QTest::addColumn<QString>("unit");
	QTest::newRow("absolute") << false << 25.0 << 500.0 << "Heat flow [W]" << "[W]";
	// 500 W / 25 m2 = 20 W/m2.
	QTest::newRow("per 25 m2") << true << 25.0 << 20.0 << "Heat flow [W/m2]" << "[W/m2]";
	// A floor area of 0 must not be divided by: the value stays at 500, although title and unit
	// follow the setting and name W/m2.
	QTest::newRow("floor area 0") << true << 0.0 << 500.0 << "Heat flow [W/m2]" << "[W/m2]";
}

void HourlyLoadPlotsTest::perFloorArea() {
	QFETCH(bool, perArea);
	QFETCH(double, floorArea);
	QFETCH(double, drawn);
	QFETCH(QString, title);
	QFETCH(QString, unit);
	// Set before the plot is constructed, because the thermal plot already takes its title from
	// the setting in its constructor, as the first comparison checks.
	ResultsSettings::setHeatLoadsPerFloorArea(perArea);
	ThermalLoadsHourlyPlot plot;
	QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), title);
	RZ::WendoraModel model;
	model.m_room.m_floorArea = floorArea;
	// The surface flow is chosen to equal the heating, -(-100) x 5 = 500 W, so that one expected
	// value serves both curves and shows that the surface totals are scaled by floor area as well.
	addConstruction(model, RZ::RoomConstruction::RCT_Outside, 5);
	RZ::OutputManager om = syntheticRecord(48, 1);
	om.m_roomFlows[RZ::OutputManager::Heating][5] = 500;
	om.m_constructionFlows[RZ::OutputManager::RoomSidePart1][0][5] = -100;	// 500 W into the room over 5 m2
	plot.updateResults(model, om);
	QCOMPARE(plot.curve(TLC_Heating)->sample(5).y(), drawn);
	QCOMPARE(plot.curve(TLC_RoomSideSurfaces)->sample(5).y(), drawn);
	QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), title);
	QCOMPARE(plot.zoomer()->unit(), unit);
	QCOMPARE(plot.picker()->unit(), unit);
}


// Room side: -(part 1 + part 2) x area of every construction, and of the far side of the inside construction,
// which faces the room air too; outer side: (part 1 + part 2) x area of the outside constructions only.
void HourlyLoadPlotsTest::surfaceTotals() {
	RZ::WendoraModel model;
	addConstruction(model, RZ::RoomConstruction::RCT_Outside, 10);
	addConstruction(model, RZ::RoomConstruction::RCT_Inside, 4);
	addConstruction(model, RZ::RoomConstruction::RCT_FixedTemperature, 2);
	RZ::OutputManager om = syntheticRecord(3, 3);
	auto & f = om.m_constructionFlows;
	// Room-side flows are set at sample 1 and outer-side flows at sample 2, so the two
	// contributions appear in different samples and can be checked apart.
	for (size_t c = 0; c < 3; ++c) {
		f[RZ::OutputManager::RoomSidePart1][c][1] = 1;
		f[RZ::OutputManager::RoomSidePart2][c][1] = 0.5;
		f[RZ::OutputManager::OuterSidePart1][c][2] = 2;
		f[RZ::OutputManager::OuterSidePart2][c][2] = 1;
	}
	// Sample 1 is -(1 + 0.5) over 10 + 4 + 2 = 16 m2, which gives -24. Sample 2 holds just the far
	// side of the inside construction, -(2 + 1) x 4 = -12.
	QCOMPARE(roomSideSurfaceTotal(model, om), std::vector<double>({0, -1.5*16, -3.0*4}));
	// The inside and the fixed-temperature construction add nothing here, so just the 10 m2 of the
	// outside one count: 3 x 10 = 30.
	QCOMPARE(outerSurfaceTotal(model, om), std::vector<double>({0, 0, 3.0*10}));

	ThermalLoadsHourlyPlot plot;
	plot.updateResults(model, om);
	QCOMPARE(plot.curve(TLC_RoomSideSurfaces)->sample(1).y(), -24.0);
	QCOMPARE(plot.curve(TLC_RoomSideSurfaces)->sample(2).y(), -12.0);
	QCOMPARE(plot.curve(TLC_OuterSurfaces)->sample(2).y(), 30.0);
}


// The record's count, the model's constructions and the per-construction series may disagree: only what all of
// them hold is summed, and a series shorter than the time points counts where it reaches.
void HourlyLoadPlotsTest::constructionsBeyondTheModel() {
	RZ::WendoraModel model;
	addConstruction(model, RZ::RoomConstruction::RCT_Outside, 10);
	RZ::OutputManager om = syntheticRecord(5, 2);
	// The count claims 7 constructions while the record has series for 2 and the model has 1;
	// indexing by the count alone would run past both.
	om.m_constructionCount = 7;
	om.m_constructionFlows[RZ::OutputManager::RoomSidePart1][0].assign(5, -1);
	om.m_constructionFlows[RZ::OutputManager::RoomSidePart1][1].assign(5, -100);	// no area in the model
	// Construction 0 gives -(-1) x 10 = 10 at each of the 5 time points. The second series would
	// add 100 per m2 if it were counted.
	QCOMPARE(roomSideSurfaceTotal(model, om), std::vector<double>(5, 10));

	addConstruction(model, RZ::RoomConstruction::RCT_Outside, 1);
	addConstruction(model, RZ::RoomConstruction::RCT_Outside, 1);	// no series in the record
	// A construction counts at a time point where both of its parts reach. Part 2 of the second
	// one now ends after 2 samples, so its 100 is added to samples 0 and 1 (10 + 100 = 110) and
	// dropped from sample 2 on, even though part 1 continues.
	om.m_constructionFlows[RZ::OutputManager::RoomSidePart2][1].resize(2);
	QCOMPARE(roomSideSurfaceTotal(model, om), std::vector<double>({110, 110, 10, 10, 10}));

	// The model's own count is a limit too. With 0 the result still has one zero per time point
	// instead of being empty, so its length always follows the record.
	model.m_modelConstructionCount = 0;
	QCOMPARE(roomSideSurfaceTotal(model, om), std::vector<double>(5, 0));
}


// Qwt drops the curve's legend label on detach; the new label after the next attach carries the user's choice
// and still switches the curve.
void HourlyLoadPlotsTest::dehumidificationOverMoistureOffAndOn() {
	// Takes one plot through moisture on, off and on twice: first with the box left checked, then
	// with it unchecked by the user.
	ThermalLoadsHourlyPlot plot;
	plot.resize(900, 400);
	plot.show();
	QVERIFY(QTest::qWaitForWindowExposed(&plot));
	QwtPlotCurve * dehumidification = plot.curve(TLC_Dehumidification);
	RZ::WendoraModel model;
	model.m_room.m_enableMoistureBalance = true;
	RZ::OutputManager om = syntheticRecord(48);
	om.m_roomFlows[RZ::OutputManager::DehumidificationEnergy][3] = -40;

	plot.updateResults(model, om);
	QVERIFY(dehumidification->isVisible());
	model.m_room.m_enableMoistureBalance = false;
	plot.updateResults(model, om);
	// With the moisture balance off the curve is detached, not merely hidden, so its legend entry
	// disappears as well. The curve object itself survives and is attached again later.
	QVERIFY(dehumidification->plot() == nullptr);
	QVERIFY(plot.legendLabel(dehumidification) == nullptr);
	model.m_room.m_enableMoistureBalance = true;
	plot.updateResults(model, om);
	// The label has to be looked up again after each attach; a pointer kept from before the detach
	// would refer to a deleted widget.
	QwtLegendLabel * label = plot.legendLabel(dehumidification);
	QVERIFY(label != nullptr);
	QVERIFY(label->isChecked());
	QVERIFY(dehumidification->isVisible());

	// unchecked by the user, off and on again: still unchecked and hidden, and the box still works
	clickLegendLabel(label);
	QVERIFY(!dehumidification->isVisible());
	model.m_room.m_enableMoistureBalance = false;
	plot.updateResults(model, om);
	model.m_room.m_enableMoistureBalance = true;
	plot.updateResults(model, om);
	label = plot.legendLabel(dehumidification);
	QVERIFY(!label->isChecked());
	QVERIFY(!dehumidification->isVisible());
	// Clicking the new label shows that it was connected to the curve again and did not just take
	// over the check mark.
	clickLegendLabel(label);
	QVERIFY(label->isChecked());
	QVERIFY(dehumidification->isVisible());
	// the legend lists it last, as before
	QCOMPARE(plot.plotLegend()->contentsWidget()->layout()->indexOf(label), NUM_TLC - 1);
}


// The same two plots receive all the records in turn, so each step also has to remove what the
// previous one left behind.
void HourlyLoadPlotsTest::invalidEmptyAndShortRecords() {
	ThermalLoadsHourlyPlot thermal;
	MoistureLoadsHourlyPlot moisture;
	RZ::WendoraModel model;
	addConstruction(model, RZ::RoomConstruction::RCT_Outside, 10);
	RZ::OutputManager om = syntheticRecord(48, 1);
	om.m_roomFlows[RZ::OutputManager::Heating][5] = 100;
	thermal.updateResults(model, om);
	moisture.updateResults(model, om);
	QVERIFY(thermal.curve(TLC_Heating)->isVisible());
	QVERIFY(moisture.curve(MLC_SurfaceVapourFlux)->isVisible());

	// Only the flag changes and the series stay filled, so the curves must be hidden because of
	// the flag and not for lack of data.
	om.m_valid = false;
	thermal.updateResults(model, om);
	moisture.updateResults(model, om);
	for (QwtPlotCurve * c : thermal.curves())
		QVERIFY(!c->isVisible());
	for (QwtPlotCurve * c : moisture.curves())
		QVERIFY(!c->isVisible());

	// valid but empty: nothing drawn, no crash
	RZ::OutputManager empty;
	empty.m_valid = true;
	// Three constructions are announced with no series behind them, so the surface totals have to
	// cope with a count that nothing supports.
	empty.m_constructionCount = 3;
	thermal.updateResults(model, empty);
	moisture.updateResults(model, empty);
	QCOMPARE(thermal.curve(TLC_Heating)->dataSize(), size_t(0));
	QCOMPARE(thermal.curve(TLC_RoomSideSurfaces)->dataSize(), size_t(0));
	// Without data the extremes are 0 and just the margins remain: 30 for the thermal plot and 1
	// for the moisture plot.
	COMPARE_INTERVAL(leftAxis(thermal), -30, 30);
	COMPARE_INTERVAL(leftAxis(moisture), -1, 1);

	// series shorter or longer than the time points
	RZ::OutputManager shortSeries = syntheticRecord(48, 1);
	// The four series cover the length cases: 10 of 48 samples draw 10 points, 100 are cut to 48,
	// none draws none, and a short part of a surface total leaves the total at 48 points.
	shortSeries.m_roomFlows[RZ::OutputManager::Heating].resize(10);
	shortSeries.m_roomFlows[RZ::OutputManager::Cooling].assign(100, -5);
	shortSeries.m_roomFlows[RZ::OutputManager::SurfaceVapourFlux].clear();
	shortSeries.m_constructionFlows[RZ::OutputManager::OuterSidePart2][0].resize(3);
	thermal.updateResults(model, shortSeries);
	moisture.updateResults(model, shortSeries);
	QCOMPARE(thermal.curve(TLC_Heating)->dataSize(), size_t(10));
	QCOMPARE(thermal.curve(TLC_Cooling)->dataSize(), size_t(48));
	QCOMPARE(thermal.curve(TLC_OuterSurfaces)->dataSize(), size_t(48));
	QCOMPARE(moisture.curve(MLC_SurfaceVapourFlux)->dataSize(), size_t(0));
}


// 25 March 2001 02:30, an hour that Berlin's clocks skip: zoomer and picker of both plots show it as it is.
void HourlyLoadPlotsTest::trackersOnTheDaylightSavingDay() {
	const QByteArray oldTz = qgetenv("TZ");
	setTimeZone("Europe/Berlin");
	ThermalLoadsHourlyPlot thermal;
	MoistureLoadsHourlyPlot moisture;
	// x counts days from 1 January: 31 + 28 + 24 = 83 whole days lead to 25 March, and 2.5/24 of a
	// day is 02:30.
	const QPointF at(83 + 2.5/24, 12.5);
	// The texts are collected first and compared after the zone has been switched back, because a
	// failing comparison returns at once and would leave the process in the Berlin zone.
	QString texts[4] = {thermal.zoomer()->trackerTextF(at).text(), thermal.picker()->trackerTextF(at).text(),
						moisture.zoomer()->trackerTextF(at).text(), moisture.picker()->trackerTextF(at).text()};
	setTimeZone(oldTz.isEmpty() ? "UTC" : oldTz.constData());
	QCOMPARE(texts[0], QString("Sun, 25. Mar 02:30:00, 12.50 [W]"));
	QCOMPARE(texts[1], QString("Sun, 25. Mar 02:30:00, 12.50 [W]"));
	QCOMPARE(texts[2], QString("Sun, 25. Mar 02:30:00, 12.50 [g/h]"));
	QCOMPARE(texts[3], QString("Sun, 25. Mar 02:30:00, 12.50 [g/h]"));
}


void HourlyLoadPlotsTest::moistureLayoutAndTitle() {
	// Set before construction on purpose: unlike the thermal plot, this one still shows [g/h]
	// until its first update.
	ResultsSettings::setHeatLoadsPerFloorArea(true);
	MoistureLoadsHourlyPlot plot;
	plot.resetAxes();
	QStringList titles;
	for (QwtPlotCurve * c : plot.curves())
		titles << c->title().text();
	QCOMPARE(titles, QStringList({"Total vapor flux - surface", "Moisture loads - mechanical ventilation",
		"Moisture loads - natural ventilation", "Moisture loads - inner loads (occupancy)",
		"Dehumidification load due to cooling"}));
	for (QwtLegendLabel * label : checkBoxes(plot))
		QVERIFY(label->isChecked());
	COMPARE_INTERVAL(leftAxis(plot), -300, 300);
	QCOMPARE(plot.zoomer()->zoomBase(), QRectF(0, -300, 365, 600));
	// the title follows the setting from the first update on
	QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QString("Moisture load [g/h]"));
	RZ::WendoraModel model;
	RZ::OutputManager om = syntheticRecord(10);
	// Even an invalid record, which draws nothing, must bring title and units up to date with the
	// setting.
	om.m_valid = false;
	plot.updateResults(model, om);
	QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QString("Moisture load [g/m2h]"));
	QCOMPARE(plot.zoomer()->unit(), QString("[g/m2h]"));
	QCOMPARE(plot.picker()->unit(), QString("[g/m2h]"));
}


void HourlyLoadPlotsTest::moistureValuesAndRanges_data() {
	QTest::addColumn<double>("vapourFlux");
	QTest::addColumn<bool>("perArea");
	QTest::addColumn<double>("floorArea");
	QTest::addColumn<bool>("uncheckAll");
	QTest::addColumn<double>("drawn");
	QTest::addColumn<double>("axisUpper");
	// 1e-5 kg/s x 1000 g/kg x 3600 s/h = 36 g/h, and the axis ends one unit above it at 37.
	QTest::newRow("1e-5 kg/s") << 1e-5 << false << 20.0 << false << 36.0 << 37.0;
	// 36 g/h / 20 m2 = 1.8, and with the margin of 1 the axis ends at 2.8.
	QTest::newRow("per 20 m2") << 1e-5 << true << 20.0 << false << 1.8 << 2.8;
	QTest::newRow("per area, floor area 0") << 1e-5 << true << 0.0 << false << 36.0 << 37.0;
	QTest::newRow("all zero") << 0.0 << false << 20.0 << false << 0.0 << 1.0;
	// The hidden curve still holds 36, but the axis, which follows visible curves, stays at 0 + 1.
	QTest::newRow("every box unchecked") << 1e-5 << false << 20.0 << true << 36.0 << 1.0;
}

void HourlyLoadPlotsTest::moistureValuesAndRanges() {
	QFETCH(double, vapourFlux);
	QFETCH(bool, perArea);
	QFETCH(double, floorArea);
	QFETCH(bool, uncheckAll);
	QFETCH(double, drawn);
	QFETCH(double, axisUpper);
	ResultsSettings::setHeatLoadsPerFloorArea(perArea);
	MoistureLoadsHourlyPlot plot;
	plot.resize(900, 400);
	plot.resetAxes();
	plot.show();
	QVERIFY(QTest::qWaitForWindowExposed(&plot));
	// No check of the state is needed before the click, since all boxes of the moisture plot start
	// checked.
	if (uncheckAll)
		for (QwtLegendLabel * label : checkBoxes(plot))
			clickLegendLabel(label);
	RZ::WendoraModel model;
	model.m_room.m_floorArea = floorArea;
	RZ::OutputManager om = syntheticRecord(48);
	om.m_roomFlows[RZ::OutputManager::SurfaceVapourFlux][7] = vapourFlux;
	MessageCapture messages;
	plot.updateResults(model, om);
	// An absolute tolerance is used because the unit conversion can round, and because it also
	// works for the row whose value is 0.
	QVERIFY(qAbs(plot.curve(MLC_SurfaceVapourFlux)->sample(7).y() - drawn) < 1e-9);
	QCOMPARE(plot.curve(MLC_SurfaceVapourFlux)->isVisible(), !uncheckAll);
	COMPARE_INTERVAL(leftAxis(plot), -1, axisUpper);
	QRectF base = plot.zoomer()->zoomBase();
	// The zoom base covers hidden curves too: with every box unchecked it still ends at 36 + 1 =
	// 37 while the axis ends at 1.
	QVERIFY(qAbs(base.top() + 1) < 1e-9 && qAbs(base.bottom() - (drawn + 1)) < 1e-9);
	std::vector<MessageCapture::Message> progress = messages.ofType(ZUL::Progress);
	QCOMPARE(progress.size(), size_t(2));
	QCOMPARE(QString::fromStdString(progress[1].m_text),
			 drawn > 0 ? QString("PlotAxis: Max moisture load = %1 at tidx = 7 of dataset 0.\n").arg(drawn)
					   : QString("PlotAxis: Max moisture load = 0 at tidx = 0 of dataset 0.\n"));
	QCOMPARE(QString::fromStdString(progress[1].m_functionID), QString("[MoistureLoadsHourlyPlot::updateResults]"));
}

// The test class is defined in this source file, so the moc output has to be included after it;
// otherwise the meta-object that QtTest uses to find the slots would be undefined.
GUITEST_MAIN(HourlyLoadPlotsTest)
#include "HourlyLoadPlotsTest.moc"
