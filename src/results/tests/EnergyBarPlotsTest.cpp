// Annual balance, monthly balance and annual energy requirement plots on hand-made records: the end hour of the
// first year, gains and losses, bar sets with and without the moisture balance, values per floor area, legend
// toggles of the monthly plot, axis ranges, the fixed bottom scales and their captions.
#include <QtTest>

#include "GuiTest_Main.h"

#include <QPainter>

#include <qwt_column_symbol.h>
#include <qwt_legend_label.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>

#include "CaptionScaleDraw.h"
#include "DayOfYearCalendar.h"
#include "EnergyRequirementAnnualPlot.h"
#include "GainLossScaleEngine.h"
#include "MessageCapture.h"
#include "MonthScaleEngine.h"
#include "PlotAssertions.h"
#include "ResultsSettings.h"
#include "SyntheticRecord.h"
#include "ThermalLoadsAnnualPlot.h"
#include "ThermalLoadsMonthlyPlot.h"
#include "TimePlotPicker.h"

namespace {

// Joules in one kilowatt hour (1000 W * 3600 s). The records hold energies in J, the plots show
// kWh.
const double KWH = 3.6e6;

QStringList barTitles(const BarPlot & plot) {
	QStringList titles;
	for (const QwtText & t : plot.barChart()->barTitles())
		titles << t.text();
	return titles;
}

// A bar without a symbol gives an invalid colour, so a comparison fails in the test instead of
// reading through a null pointer.
QColor barColour(const BarPlot & plot, int bar) {
	const QwtPlotMultiBarChart * chart = plot.barChart();
	return chart->symbol(bar) != nullptr ? chart->symbol(bar)->palette().color(QPalette::Window) : QColor();
}

/*! The chart's values: set j, bar i. */
double sample(const BarPlot & plot, int set, int bar) {
	// QVector::value() returns 0 for an index beyond the set, so a bar that does not exist reads
	// as 0. Tests that care about the number of bars check the size separately.
	return plot.barChart()->sample(set).set.value(bar);
}

// A macro and not a function, so that a failed check returns from the calling test and is reported
// at its place. The arguments are copied once, and the fixed tolerance also works for expected
// zeros, where a relative comparison is of no use.
#define COMPARE_VALUES(actual, expected) \
	do { QVector<double> a_ = (actual), e_ = (expected); \
		QCOMPARE(a_.size(), e_.size()); \
		for (int k_ = 0; k_ < a_.size(); ++k_) \
			QVERIFY2(qAbs(a_[k_] - e_[k_]) < 1e-9, qPrintable(QString("%1: %2").arg(k_).arg(a_[k_]))); } while (false)

/*! The captions of the bottom axis as the plot lays them out now. */
QVector<CaptionScaleDraw::Label> captions(const QwtPlot & plot) {
	// The plot must have a CaptionScaleDraw on its bottom axis. The captions depend on the axis
	// font and the present width, so call this after the layout is done.
	const CaptionScaleDraw * draw = dynamic_cast<const CaptionScaleDraw *>(plot.axisScaleDraw(QwtPlot::xBottom));
	return draw->captions(QFontMetrics(plot.axisWidget(QwtPlot::xBottom)->font()));
}

/*! Each caption fits its rectangle, which is centred on the given axis value. */
void verifyCentredCaptions(const QwtPlot & plot, const QVector<double> & centres) {
	// The checks in here return from this helper alone: after a failure the calling test runs on,
	// but is still counted as failed.
	const QVector<CaptionScaleDraw::Label> labels = captions(plot);
	QCOMPARE(labels.size(), centres.size());
	QFontMetrics metrics(plot.axisWidget(QwtPlot::xBottom)->font());
	const QwtScaleDraw * draw = plot.axisScaleDraw(QwtPlot::xBottom);
	for (int i = 0; i < labels.size(); ++i) {
		const CaptionScaleDraw::Label & l = labels[i];
		QVERIFY2(metrics.boundingRect(l.m_text).width() <= l.m_rect.width(), qPrintable(l.m_text));
		QVERIFY(l.m_flags & Qt::AlignHCenter);
		// The scale draw converts the axis value to a pixel position, in the same coordinates as
		// the caption rectangles.
		double centre = draw->labelPosition(centres[i]).x();
		// whole pixels: the rectangle starts and ends truncated
		double middle = l.m_rect.x() + l.m_rect.width()/2.0;
		// Each edge loses less than one pixel by truncation, so the middle moves by less than one;
		// 1.5 leaves some margin.
		QVERIFY2(qAbs(middle - centre) <= 1.5, qPrintable(QString("%1 at %2, not %3").arg(l.m_text).arg(middle).arg(centre)));
	}
}

/*! Heating rises by 1 kWh per hour, cooling falls by 2 kWh per hour, over n time points. */
RZ::OutputManager hourlyEnergies(size_t n) {
	RZ::OutputManager om = syntheticRecord(n);
	// The end value n - 1 makes the energy at hour index i equal to i kWh, so expected values can
	// be read directly as hours. Cooling is negative, twice as large.
	om.m_roomEnergies[RZ::OutputManager::Heating] = linearEnergy(n, double(n - 1)*KWH);
	om.m_roomEnergies[RZ::OutputManager::Cooling] = linearEnergy(n, -2.0*double(n - 1)*KWH);
	return om;
}

} // namespace

// The tests cover three plots that share the BarPlot base. Many of them call the static
// barValues() functions directly, without a widget; the others go through updateResults() and look
// at the chart, the legend or the axes.
class EnergyBarPlotsTest : public QObject {
	Q_OBJECT
private slots:
	// Once is enough, as no test in this class changes the default locale.
	void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
	// The setting is global to the process. Resetting it here also works when a failed check has
	// left the test early.
	void cleanup() { ResultsSettings::setHeatLoadsPerFloorArea(false); }
	void endOfTheFirstYear_data();
	void endOfTheFirstYear();
	void gainsAndLosses();
	void surfaceBarsOfTheConstructions();
	void moistureBarSets();
	void perFloorArea_data();
	void perFloorArea();
	void invalidEmptyAndShortRecords();
	void monthlyLegendToggles();
	void monthlyRangeAndDiagnostics();
	void energyRequirement();
	void fixedScalesAndCaptions();
	void narrowColumnsKeepTheirColour();
};


// A record of n points: the annual values at hour index min(n - 1, 8760), the months that end within the record.
void EnergyBarPlotsTest::endOfTheFirstYear_data() {
	QTest::addColumn<int>("n");
	QTest::addColumn<double>("annualHeating");
	QTest::addColumn<int>("filledMonths");
	// Index 4999 is the last one. June ends at 181*24 = 4344 and is complete, July ends at 212*24
	// = 5088 and is not, so six months are filled.
	QTest::newRow("n = 5000") << 5000 << 4999.0 << 6;
	QTest::newRow("n = 8761") << 8761 << 8760.0 << 12;
	// Points past hour 8760 belong to the second year and are left out of the annual values.
	QTest::newRow("n = 9000") << 9000 << 8760.0 << 12;
	QTest::newRow("n = 2") << 2 << 1.0 << 0;
}

void EnergyBarPlotsTest::endOfTheFirstYear() {
	QFETCH(int, n);
	QFETCH(double, annualHeating);
	QFETCH(int, filledMonths);
	RZ::WendoraModel model;
	RZ::OutputManager om = hourlyEnergies(size_t(n));

	AnnualEnergyBalance annual = ThermalLoadsAnnualPlot::barValues(model, om, false);
	// The annual balance stores losses as positive amounts in a list of their own, while the
	// monthly values below keep their sign.
	QCOMPARE(annual.m_gains[5], annualHeating);
	QCOMPARE(annual.m_losses[6], 2*annualHeating);
	COMPARE_VALUES(annualEnergyRequirement(model, om, false), QVector<double>({annualHeating, 2*annualHeating, 0}));

	QVector<QVector<double> > months = ThermalLoadsMonthlyPlot::barValues(model, om, false);
	QCOMPARE(months.size(), 12);
	for (int j = 0; j < 12; ++j) {
		// MONTH_END_DAYS holds running totals, so a month's length is the difference to its
		// predecessor: 59 - 31 = 28 days or 672 hours for February. A month that the record does
		// not complete gives 0, not a partial sum.
		double hours = j < filledMonths ? 24.0*(MONTH_END_DAYS[j] - (j > 0 ? MONTH_END_DAYS[j - 1] : 0)) : 0;
		QCOMPARE(months[j].size(), 11);
		// Heating is bar 6 here but bar 5 in the annual balance, because the monthly plot has the
		// outer surfaces as an additional bar 1; cooling moves from 6 to 7 likewise.
		QCOMPARE(months[j][6], hours);
		QCOMPARE(months[j][7], -2*hours);
	}
	if (filledMonths == 12)
		QCOMPARE(months[11][6], 744.0);	// December: hour indices 8016 .. 8760
}


void EnergyBarPlotsTest::gainsAndLosses() {
	ThermalLoadsAnnualPlot plot;
	RZ::WendoraModel model;
	RZ::OutputManager om = syntheticRecord(8761);
	plot.updateResults(model, om);
	// One set for the gains and one for the losses, each with a value for every bar.
	QCOMPARE(plot.barChart()->dataSize(), size_t(2));
	COMPARE_INTERVAL(leftAxis(plot), 0, 10);	// every value 0: both columns empty

	om.m_roomEnergies[RZ::OutputManager::Heating] = linearEnergy(8761, 1200*KWH);
	om.m_roomEnergies[RZ::OutputManager::Cooling] = linearEnergy(8761, -300*KWH);
	om.m_roomEnergies[RZ::OutputManager::WindowSolar] = linearEnergy(8761, 800*KWH);
	om.m_roomEnergies[RZ::OutputManager::NaturalVentilation] = linearEnergy(8761, -1500*KWH);
	plot.updateResults(model, om);
	QVERIFY(plot.barChart()->isVisible());
	// The value of a set is its position on the bottom axis: gains at 0, losses at 1.
	QCOMPARE(plot.barChart()->sample(0).value, 0.0);
	QCOMPARE(plot.barChart()->sample(1).value, 1.0);
	// The sign of the annual sum decides on the column, and the other column gets 0 for that bar.
	// A bar with values in both would be counted twice.
	for (int bar = 0; bar < 9; ++bar)
		QVERIFY(sample(plot, 0, bar) == 0 || sample(plot, 1, bar) == 0);
	QCOMPARE(sample(plot, 0, 5), 1200.0);
	QCOMPARE(sample(plot, 1, 5), 0.0);
	QCOMPARE(sample(plot, 1, 6), 300.0);
	QCOMPARE(sample(plot, 0, 6), 0.0);
	QCOMPARE(sample(plot, 0, 2), 800.0);
	QCOMPARE(sample(plot, 1, 4), 1500.0);
	// The columns are stacked, so the axis must hold their sums: gains 1200 + 800 = 2000, losses
	// 300 + 1500 = 1800. The larger one plus 10 is the upper end.
	COMPARE_INTERVAL(leftAxis(plot), 0, 2010);
	QCOMPARE(plot.barChart()->style(), QwtPlotMultiBarChart::Stacked);
	QCOMPARE(plot.picker()->unit(), QString("[kWh]"));
	QCOMPARE(plot.picker()->trackerTextF(QPointF(0, 1234.5)).text(), QString("1234.50 [kWh]"));
}


// Bar 0: heat into the room through all room-side surfaces (the integrals count into the construction), with the
// far side of an inside construction, which faces the room air too (here it gives back what its room side takes);
// the monthly bar 1: the outer surfaces of the outside constructions only.
void EnergyBarPlotsTest::surfaceBarsOfTheConstructions() {
	RZ::WendoraModel model;
	// The numbers 10 and 5 multiply the flows of their construction, which makes the two
	// distinguishable in the sums.
	addConstruction(model, RZ::RoomConstruction::RCT_Outside, 10);
	addConstruction(model, RZ::RoomConstruction::RCT_Inside, 5);
	RZ::OutputManager om = syntheticRecord(8761, 2);
	// A reference, so the assignments further down change the record itself.
	auto & f = om.m_constructionFlows;
	for (size_t c = 0; c < 2; ++c) {
		f[RZ::OutputManager::RoomSidePart1Integral][c] = linearEnergy(8761, 2*KWH);
		f[RZ::OutputManager::RoomSidePart2Integral][c] = linearEnergy(8761, 1*KWH);
		f[RZ::OutputManager::OuterSidePart1Integral][c] = linearEnergy(8761, -4*KWH);
		f[RZ::OutputManager::OuterSidePart2Integral][c] = linearEnergy(8761, 1*KWH);
	}
	AnnualEnergyBalance annual = ThermalLoadsAnnualPlot::barValues(model, om, false);
	// Outside construction: (2 + 1) * 10 = 30 into its room side. Inside construction: its room
	// side takes (2 + 1) * 5 = 15 and its far side returns (-4 + 1) * 5 = -15, so it adds nothing.
	QCOMPARE(annual.m_losses[0], 3.0*10);
	QCOMPARE(annual.m_lossTotal, 30.0);
	QVector<QVector<double> > months = ThermalLoadsMonthlyPlot::barValues(model, om, false);
	// Twelve complete months must add up to the annual value. The room side is turned round, as 3
	// kWh into the construction are a loss of the room; the outer side keeps its sign: (-4 + 1) *
	// 10 = -30.
	double room = 0, outer = 0;
	for (const QVector<double> & m : months) {
		room += m[0];
		outer += m[1];
	}
	QVERIFY(qAbs(room + 30) < 1e-9);
	QVERIFY(qAbs(outer + 30) < 1e-9);

	// the inside construction's far side alone: its heat reaches the room
	f[RZ::OutputManager::RoomSidePart1Integral][1] = linearEnergy(8761, 0);
	f[RZ::OutputManager::RoomSidePart2Integral][1] = linearEnergy(8761, 0);
	annual = ThermalLoadsAnnualPlot::barValues(model, om, false);
	// The 15 kWh from the far side are set against the loss of 30 before the result is assigned to
	// a column. That leaves a loss of 15 and no gain.
	QCOMPARE(annual.m_losses[0], 3.0*10 - 3.0*5);
	QCOMPARE(annual.m_gains[0], 0.0);

	// a record that counts more constructions than the model has, with one series too short
	om.m_constructionCount = 5;
	// One series that is too short removes the whole construction, including its far side; if that
	// were still counted, the loss would be 15 and not 30.
	f[RZ::OutputManager::RoomSidePart2Integral][1].resize(100);
	annual = ThermalLoadsAnnualPlot::barValues(model, om, false);
	QCOMPARE(annual.m_losses[0], 30.0);
	// With one construction left in the model and five in the record, only the pair that exists on
	// both sides is added up.
	model.m_modelConstructions.pop_back();
	QCOMPARE(ThermalLoadsAnnualPlot::barValues(model, om, false).m_losses[0], 30.0);
}


void EnergyBarPlotsTest::moistureBarSets() {
	ThermalLoadsAnnualPlot annual;
	ThermalLoadsMonthlyPlot monthly;
	QCOMPARE(barTitles(annual).size(), 9);
	QCOMPARE(barTitles(monthly).size(), 11);
	RZ::WendoraModel model;
	model.m_room.m_enableMoistureBalance = true;
	RZ::OutputManager om = syntheticRecord(8761);
	// The signs send the loads to the gains and the dehumidification to the losses. The annual
	// plot gets a bar for each, the monthly plot gets one for dehumidification.
	om.m_roomEnergies[RZ::OutputManager::MoistureLoadEnthalpy] = linearEnergy(8761, 50*KWH);
	om.m_roomEnergies[RZ::OutputManager::DehumidificationEnthalpy] = linearEnergy(8761, -20*KWH);
	annual.updateResults(model, om);
	monthly.updateResults(model, om);
	QStringList titles = barTitles(annual);
	QCOMPARE(titles.size(), 11);
	QCOMPARE(titles[9], QString("Enthalpy (moisture loads)"));
	QCOMPARE(titles[10], QString("Enthalpy (dehumidication)"));
	QCOMPARE(barColour(annual, 9), QColor("#567c03"));
	QCOMPARE(barColour(annual, 10), QColor("#66ac03"));
	QCOMPARE(sample(annual, 0, 9), 50.0);
	QCOMPARE(sample(annual, 1, 10), 20.0);
	QCOMPARE(barTitles(monthly).size(), 12);
	QCOMPARE(barTitles(monthly)[11], QString("Energy used for dehumidification in cooling"));
	QCOMPARE(barColour(monthly, 11), QColor("#66ac03"));
	QCOMPARE(annual.barLegendLabels().size(), 11);

	// Going back must shorten titles, legend and values together; a value left over would have no
	// title and no colour.
	model.m_room.m_enableMoistureBalance = false;
	annual.updateResults(model, om);
	monthly.updateResults(model, om);
	QCOMPARE(barTitles(annual).size(), 9);
	QCOMPARE(barTitles(monthly).size(), 11);
	QCOMPARE(annual.barLegendLabels().size(), 9);
	QCOMPARE(annual.barChart()->sample(0).set.size(), 9);
	// colours of the table, an invalid one beyond it
	QCOMPARE(barColour(annual, 7), QColor(134, 153, 112));
	QCOMPARE(barColour(monthly, 8), QColor("#a86341"));
	// The annual table ends at index 10. An index past it still yields a symbol, which belongs to
	// the caller and is deleted below.
	QwtColumnSymbol * unknown = ThermalLoadsAnnualPlot::columnSymbol(11);
	QVERIFY(!unknown->palette().color(QPalette::Window).isValid() || unknown->palette().color(QPalette::Window) == QColor());
	delete unknown;
}


void EnergyBarPlotsTest::perFloorArea_data() {
	QTest::addColumn<bool>("perArea");
	QTest::addColumn<double>("floorArea");
	QTest::addColumn<double>("heating");
	QTest::addColumn<QString>("balanceTitle");
	QTest::addColumn<QString>("requirementTitle");
	QTest::addColumn<QString>("unit");
	QTest::newRow("absolute") << false << 20.0 << 1000.0 << "Energy gains/losses [kWh]" << "Net energy demand [kWh]"
							  << "[kWh]";
	// 1000 kWh / 20 m2 = 50 kWh/m2.
	QTest::newRow("per 20 m2") << true << 20.0 << 50.0 << "Energy gains/losses [kWh/m<sup>2</sup>]"
							   << "Net energy demand [kWh/m2]" << "[kWh/m2]";
	// A floor area of 0 cannot be divided by: the values stay absolute, while titles and unit
	// still follow the setting.
	QTest::newRow("floor area 0") << true << 0.0 << 1000.0 << "Energy gains/losses [kWh/m<sup>2</sup>]"
								  << "Net energy demand [kWh/m2]" << "[kWh/m2]";
}

void EnergyBarPlotsTest::perFloorArea() {
	QFETCH(bool, perArea);
	QFETCH(double, floorArea);
	QFETCH(double, heating);
	QFETCH(QString, balanceTitle);
	QFETCH(QString, requirementTitle);
	QFETCH(QString, unit);
	ResultsSettings::setHeatLoadsPerFloorArea(perArea);
	ThermalLoadsAnnualPlot annual;
	ThermalLoadsMonthlyPlot monthly;
	EnergyRequirementAnnualPlot requirement;
	RZ::WendoraModel model;
	model.m_room.m_floorArea = floorArea;
	RZ::OutputManager om = syntheticRecord(8761);
	om.m_roomEnergies[RZ::OutputManager::Heating] = linearEnergy(8761, 1000*KWH);
	annual.updateResults(model, om);
	monthly.updateResults(model, om);
	requirement.updateResults(model, om);
	QCOMPARE(sample(annual, 0, 5), heating);
	// The energy grows evenly, so January gets its 744 of the 8760 hours. The tolerance absorbs
	// the rounding of the two divisions.
	QVERIFY(qAbs(sample(monthly, 0, 6) - heating*744/8760) < 1e-9);
	QCOMPARE(sample(requirement, 0, 0), heating);
	for (const BarPlot * plot : std::initializer_list<const BarPlot *>{&annual, &monthly, &requirement}) {
		QCOMPARE(plot->axisTitle(QwtPlot::yLeft).text(), plot == &requirement ? requirementTitle : balanceTitle);
		QCOMPARE(plot->picker()->unit(), unit);
	}
}


// Invalid records hide the charts (the titles still follow the setting) until the next valid one; empty and
// short records give zeros.
void EnergyBarPlotsTest::invalidEmptyAndShortRecords() {
	ThermalLoadsAnnualPlot annual;
	ThermalLoadsMonthlyPlot monthly;
	EnergyRequirementAnnualPlot requirement;
	const QList<BarPlot *> plots = {&annual, &monthly, &requirement};
	RZ::WendoraModel model;
	RZ::OutputManager om = hourlyEnergies(8761);
	om.m_valid = false;
	// Set after the plots were built, so the unit checked below can only have come from
	// updateResults(), which must apply it for an invalid record as well.
	ResultsSettings::setHeatLoadsPerFloorArea(true);
	annual.updateResults(model, om);
	monthly.updateResults(model, om);
	requirement.updateResults(model, om);
	for (BarPlot * plot : plots) {
		QVERIFY(!plot->barChart()->isVisible());
		QCOMPARE(plot->picker()->unit(), QString("[kWh/m2]"));
	}
	om.m_valid = true;
	annual.updateResults(model, om);
	monthly.updateResults(model, om);
	requirement.updateResults(model, om);
	for (BarPlot * plot : plots)
		QVERIFY(plot->barChart()->isVisible());

	// A record with no time points and no series that nevertheless claims four constructions,
	// while the model has none. The number of bars must stay the same, with 0 in each.
	RZ::OutputManager empty;
	empty.m_valid = true;
	empty.m_constructionCount = 4;
	QCOMPARE(ThermalLoadsAnnualPlot::barValues(model, empty, false).m_gains, QVector<double>(9, 0.0));
	QCOMPARE(ThermalLoadsMonthlyPlot::barValues(model, empty, false), QVector<QVector<double> >(12, QVector<double>(11, 0.0)));
	QCOMPARE(annualEnergyRequirement(model, empty, false), QVector<double>(3, 0.0));
	annual.updateResults(model, empty);
	monthly.updateResults(model, empty);
	requirement.updateResults(model, empty);
	// The largest bar is 0, so what remains is the margin of 30 above it.
	COMPARE_INTERVAL(leftAxis(requirement), 0, 30);

	// energies that end before the last time point give no value
	RZ::OutputManager shortSeries = hourlyEnergies(8761);
	// January ends at index 744 and is still covered by 1000 values; February ends at 1416 and is
	// not, nor is the end of the year at 8760.
	shortSeries.m_roomEnergies[RZ::OutputManager::Heating].resize(1000);
	// This cuts the list of series, not their length. Heating is among the three that remain, as
	// January's value is still found; equipment is not.
	shortSeries.m_roomEnergies.resize(3);
	QCOMPARE(ThermalLoadsAnnualPlot::barValues(model, shortSeries, false).m_gains[5], 0.0);
	QVector<QVector<double> > months = ThermalLoadsMonthlyPlot::barValues(model, shortSeries, false);
	QCOMPARE(months[0][6], 744.0);
	QCOMPARE(months[1][6], 0.0);
	QCOMPARE(months[0][9], 0.0);	// equipment: no series
}


// The legend entries switch a kind in every month; the choices survive updates and rebuilds of the bar set.
void EnergyBarPlotsTest::monthlyLegendToggles() {
	ThermalLoadsMonthlyPlot plot;
	plot.resize(1000, 450);
	// The legend is operated with real clicks, so the window has to be on screen first.
	plot.show();
	QVERIFY(QTest::qWaitForWindowExposed(&plot));
	QList<QwtLegendLabel *> labels = plot.barLegendLabels();
	QCOMPARE(labels.size(), 11);
	for (int i = 0; i < labels.size(); ++i) {
		// Bar 1, the outer surfaces, starts switched off; all others start switched on.
		QCOMPARE(labels[i]->isChecked(), i != 1);
		QCOMPARE(plot.isBarShown(i), i != 1);
	}
	clickLegendLabel(labels[1]);
	QVERIFY(plot.isBarShown(1));
	clickLegendLabel(labels[3]);
	QVERIFY(!plot.isBarShown(3));
	// Hiding a bar leaves its symbol and colour in place, ready for when it is shown again.
	QCOMPARE(barColour(plot, 3), QColor(241, 210, 30));

	RZ::WendoraModel model;
	model.m_room.m_enableMoistureBalance = true;
	RZ::OutputManager om = hourlyEnergies(8761);
	// The first update rebuilds the bars for the moisture balance, the second finds the set
	// unchanged. Neither may lose the two choices, and the added bar 11 starts out shown.
	plot.updateResults(model, om);
	plot.updateResults(model, om);
	// Fetched again after each update, because a rebuild may have replaced the label widgets.
	labels = plot.barLegendLabels();
	QCOMPARE(labels.size(), 12);
	for (int i = 0; i < labels.size(); ++i) {
		QCOMPARE(labels[i]->isChecked(), i != 3);
		QCOMPARE(plot.isBarShown(i), i != 3);
	}
	// rebuilt without the moisture bar: still the user's choice, and the boxes still work
	model.m_room.m_enableMoistureBalance = false;
	plot.updateResults(model, om);
	labels = plot.barLegendLabels();
	QCOMPARE(labels.size(), 11);
	QVERIFY(!labels[3]->isChecked());
	QVERIFY(!plot.isBarShown(3));
	QVERIFY(labels[1]->isChecked());
	// Clicks must reach the new labels too, both for a bar the user had hidden and for one never
	// touched.
	clickLegendLabel(labels[3]);
	QVERIFY(plot.isBarShown(3));
	clickLegendLabel(labels[0]);
	QVERIFY(!plot.isBarShown(0));
	QCOMPARE(plot.barChart()->style(), QwtPlotMultiBarChart::Grouped);

	// a call with an index of no kind changes nothing
	plot.onLegendChecked(QVariant(), false, 40);
	QVERIFY(plot.isBarShown(3));
}


void EnergyBarPlotsTest::monthlyRangeAndDiagnostics() {
	ThermalLoadsMonthlyPlot plot;
	RZ::WendoraModel model;
	RZ::OutputManager om = syntheticRecord(8761);
	// Has to exist before the update, which sends its two messages while it runs.
	MessageCapture messages;
	plot.updateResults(model, om);
	// With nothing but zeros the axis would have no height, so it gets 0.5 on either side.
	COMPARE_INTERVAL(leftAxis(plot), -0.5, 0.5);
	std::vector<MessageCapture::Message> progress = messages.ofType(ZUL::Progress);
	QCOMPARE(progress.size(), size_t(2));
	QCOMPARE(QString::fromStdString(progress[0].m_text), QString("PlotAxis: Min Heat Load = 0 at tidx = 0 of dataset 0.\n"));
	QCOMPARE(QString::fromStdString(progress[1].m_text), QString("PlotAxis: Max Heat Load = 0 at tidx = 0 of dataset 0.\n"));
	QCOMPARE(QString::fromStdString(progress[0].m_functionID), QString("ThermalLoadsMonthlyPlot::updateResults()"));
	QCOMPARE(progress[0].m_verbosity, 4);

	// a loss in January only widens the axis, but is not the reported minimum
	std::vector<double> & cooling = om.m_roomEnergies[RZ::OutputManager::Cooling];
	// Cooling falls to -100 kWh by the end of January, index 744, and then stays level, so the
	// later months have a difference of 0.
	for (size_t i = 1; i < cooling.size(); ++i)
		cooling[i] = i <= 744 ? -100*KWH*double(i)/744 : -100*KWH;
	std::vector<double> & heating = om.m_roomEnergies[RZ::OutputManager::Heating];
	// March ends at index 90*24 = 2160. The jump right after it puts the whole 50 kWh into April,
	// month 3, in bar 6 for heating.
	for (size_t i = 2161; i < heating.size(); ++i)
		heating[i] = 50*KWH;	// all in April
	messages.m_messages.clear();
	plot.updateResults(model, om);
	// Both ends lie 2 % beyond the extreme values: -100 * 1.02 = -102 and 50 * 1.02 = 51.
	COMPARE_INTERVAL(leftAxis(plot), -102, 51);
	QCOMPARE(plot.lastRange().m_smallest, 0.0);
	QCOMPARE(plot.lastRange().m_largest, 50.0);
	QCOMPARE(QString::fromStdString(messages.m_messages.at(1).m_text),
			 QString("PlotAxis: Max Heat Load = 50 at tidx = 3 of dataset 6.\n"));

	// Three months with two bars each. The -3 of the first month goes into m_lower, but the
	// reported minimum is the -2 of month 1. Months 1 and 2 are equal, and the earlier one is kept
	// for both extremes.
	ThermalLoadsMonthlyPlot::Range r = ThermalLoadsMonthlyPlot::monthRange({{0, -3}, {-2, 5}, {-2, 5}});
	QCOMPARE(r.m_smallest, -2.0);
	QCOMPARE(r.m_smallestMonth, 1);
	QCOMPARE(r.m_largestMonth, 1);
	QCOMPARE(r.m_largestBar, 1);
	QCOMPARE(r.m_lower, -3.0);
}


void EnergyBarPlotsTest::energyRequirement() {
	EnergyRequirementAnnualPlot plot;
	QCOMPARE(barTitles(plot), QStringList({"Heating load", "Cooling load", "Supply air cooling"}));
	QCOMPARE(barColour(plot, 2), QColor(0, 0, 0));
	QCOMPARE(plot.axisTitle(QwtPlot::xBottom).text(), QString("Equipment"));
	RZ::WendoraModel model;
	RZ::OutputManager om = syntheticRecord(8761);
	plot.updateResults(model, om);
	QCOMPARE(plot.barChart()->sample(0).set, QVector<double>({0, 0, 0}));
	COMPARE_INTERVAL(leftAxis(plot), 0, 30);

	// the cooling energy ends 1.8e9 J below its start: 500 kWh
	std::vector<double> & cooling = om.m_roomEnergies[RZ::OutputManager::Cooling];
	cooling.assign(8761, 2e8);
	// Every value has an offset of 2e8 J, so the result must be end minus start: -1.8e9 / 3.6e6 =
	// -500 kWh. The end value alone, -1.6e9 J, would give 444.
	cooling.back() = 2e8 - 1.8e9;
	om.m_roomEnergies[RZ::OutputManager::Heating] = linearEnergy(8761, 120*KWH);
	om.m_roomEnergies[RZ::OutputManager::SupplyAirCooling] = linearEnergy(8761, -40*KWH);
	plot.updateResults(model, om);
	QCOMPARE(plot.barChart()->dataSize(), size_t(1));
	QCOMPARE(plot.barChart()->sample(0).value, 0.0);
	// Cooling energies are negative in the record, but a demand is shown as a positive amount.
	COMPARE_VALUES(plot.barChart()->sample(0).set, QVector<double>({120, 500, 40}));
	// side by side, so that the largest bar + 30 holds them all
	QCOMPARE(plot.barChart()->style(), QwtPlotMultiBarChart::Grouped);
	COMPARE_INTERVAL(leftAxis(plot), 0, 530);
	// There is a single group of bars, centred on 0, so ticks and numbers along the bottom would
	// have no meaning.
	COMPARE_INTERVAL(plot.axisScaleDiv(QwtPlot::xBottom).interval(), -0.5, 0.5);
	QVERIFY(!plot.axisScaleDraw(QwtPlot::xBottom)->hasComponent(QwtAbstractScaleDraw::Ticks));
	QVERIFY(!plot.axisScaleDraw(QwtPlot::xBottom)->hasComponent(QwtAbstractScaleDraw::Labels));

	ResultsSettings::setHeatLoadsPerFloorArea(true);
	model.m_room.m_floorArea = 25;
	plot.updateResults(model, om);
	// Divided by 25 m2: 120 gives 4.8, 500 gives 20 and 40 gives 1.6.
	COMPARE_VALUES(plot.barChart()->sample(0).set, QVector<double>({4.8, 20, 1.6}));
}


// The bottom scales ignore what they are asked for; captions stand centred under their groups, short month names
// in a narrow plot.
void EnergyBarPlotsTest::fixedScalesAndCaptions() {
	GainLossScaleEngine gainLoss;
	// The arguments are arbitrary and deliberately unlike the result, so a scale that followed
	// them would be noticed.
	QwtScaleDiv div = gainLoss.divideScale(3, 7, 8, 5, 2);
	COMPARE_INTERVAL(div.interval(), -0.5, 1.51);
	// Here the ticks are the centres of the two groups. The month scale has its 13 ticks on the
	// boundaries, from -0.5 to 11.5, and the centre of month j at j, between two of them.
	QCOMPARE(div.ticks(QwtScaleDiv::MajorTick), QList<double>({0, 1}));
	QVERIFY(div.ticks(QwtScaleDiv::MinorTick).isEmpty());
	MonthScaleEngine month;
	div = month.divideScale(0, 1, 2, 2, 0);
	COMPARE_INTERVAL(div.interval(), -0.5, 11.51);
	QList<double> boundaries;
	for (int j = 0; j <= 12; ++j)
		boundaries << j - 0.5;
	QCOMPARE(div.ticks(QwtScaleDiv::MajorTick), boundaries);
	QVERIFY(div.ticks(QwtScaleDiv::MinorTick).isEmpty() && div.ticks(QwtScaleDiv::MediumTick).isEmpty());

	ThermalLoadsAnnualPlot annual;
	annual.resize(500, 400);
	annual.show();
	QVERIFY(QTest::qWaitForWindowExposed(&annual));
	// Captions are laid out for the current size, so they are read after the window is exposed and
	// the plot is drawn again.
	annual.replot();
	COMPARE_INTERVAL(annual.axisScaleDiv(QwtPlot::xBottom).interval(), -0.5, 1.51);
	verifyCentredCaptions(annual, {0, 1});
	QCOMPARE(captions(annual)[0].m_text, QString("Gains"));
	QCOMPARE(captions(annual)[1].m_text, QString("Losses"));

	ThermalLoadsMonthlyPlot monthly;
	monthly.resize(1600, 500);
	monthly.show();
	QVERIFY(QTest::qWaitForWindowExposed(&monthly));
	monthly.replot();
	QVector<double> centres;
	for (int j = 0; j < 12; ++j)
		centres << j;
	verifyCentredCaptions(monthly, centres);
	// Months count from 0, so index 8 is September, whose long name shows first whether the width
	// is enough.
	QCOMPARE(captions(monthly)[8].m_text, QString("September"));
	monthly.resize(700, 500);
	// Lets the event loop deliver the resize; until then the axis still has the geometry of the
	// wide plot.
	QTest::qWait(10);
	monthly.replot();
	verifyCentredCaptions(monthly, centres);
	QCOMPARE(captions(monthly)[8].m_text, QString("Sep"));
	// May is the same in both forms, so it must not be changed by the shortening.
	QCOMPARE(captions(monthly)[4].m_text, QString("May"));
}

// Twelve bars a month in a small plot are a few pixels wide: they are filled, not painted black by their frame.
void EnergyBarPlotsTest::narrowColumnsKeepTheirColour() {
	// makeColumnSymbol() hands over a new object. No chart takes it here, so the scoped pointer
	// deletes it.
	QScopedPointer<QwtColumnSymbol> symbol(BarPlot::makeColumnSymbol(QColor(166, 15, 241)));
	for (double width : {1.6, 2.0, 10.0}) {
		QImage image(20, 40, QImage::Format_RGB32);
		// On white ground a column that was not filled would show up as clearly as one painted
		// black.
		image.fill(Qt::white);
		QPainter painter(&image);
		QwtColumnRect rect;
		rect.hInterval = QwtInterval(5, 5 + width);
		rect.vInterval = QwtInterval(5, 35);
		symbol->draw(&painter, rect);
		// Painting must be finished before the pixels are read.
		painter.end();
		// The pixel column tested is 5 for a width of 1.6, 6 for 2 and 10 for 10; row 20 is
		// halfway up. All are away from the top and bottom edges.
		const int middle = 5 + int(width/2);
		QCOMPARE(image.pixelColor(middle, 20), QColor(166, 15, 241));
		// A wide column does keep its black frame, which is found at its left edge.
		if (width > 4)
			QCOMPARE(image.pixelColor(5, 20), QColor(Qt::black));
	}
}

GUITEST_MAIN(EnergyBarPlotsTest)
#include "EnergyBarPlotsTest.moc"
