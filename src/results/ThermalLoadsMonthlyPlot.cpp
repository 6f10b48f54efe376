/*
 * Draws a group of bars for each month, one bar per heat-flow kind, and lets the legend switch a
 * kind off for the whole year. A kind is an index shared by the bar table, barSources(), the
 * chart's symbols and m_barShown, so all of them must keep the same order. m_barShown holds the
 * user's choice; the chart mirrors it through symbols that draw a box or nothing, and setupBars()
 * applies it again after a rebuild. updateResults() sums the months, takes their range and passes
 * both to the base class. Switched-off kinds still count in that range.
 */
#include "ThermalLoadsMonthlyPlot.h"

#include <algorithm>

#include <qwt_column_symbol.h>
#include <qwt_legend.h>
#include <qwt_legend_label.h>

#include "RZ_OutputManager.h"
#include "RZ_WendoraModel.h"
#include "ZUL_ArgString.h"
#include "ZUL_MessageHandler.h"

#include "MonthAxisScaleDraw.h"
#include "MonthScaleEngine.h"
#include "ResultsSettings.h"

namespace {

// Same order as barSources(). The dehumidification entry stands last, so the set without moisture
// is the first BAR_COUNT entries.
const BarPlot::Bar BARS[] = {
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Total heat flux - room-side wall surface"), QColor(255, 0, 0)},
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Total heat flux - outer wall surface"), QColor(150, 0, 0)},
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Heat conduction flux through windows"), QColor(255, 140, 0)},
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Solar gains through windows"), QColor(241, 210, 30)},
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Mechanical ventilation"), QColor(11, 241, 203)},
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Natural ventilation"), QColor(10, 160, 241)},
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Heating"), QColor(166, 15, 241)},
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Cooling"), QColor(21, 51, 241)},
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Internal gains (occupancy)"), QColor("#a86341")},
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Internal gains (equipment)"), QColor("#6f442e")},
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Energy used to cool supply air"), QColor("#a4e14e")},
	{QT_TRANSLATE_NOOP("ThermalLoadsMonthlyPlot", "Energy used for dehumidification in cooling"), QColor("#66ac03")}
};
const int BAR_COUNT = 11;
const int MOISTURE_BAR_COUNT = 12;
// Index of the outer wall entry in BARS; it has to move along if the table is reordered.
const int OUTER_WALL_BAR = 1;

BarPlot::Style monthlyStyle() {
	BarPlot::Style s;
	s.m_title = ThermalLoadsMonthlyPlot::tr("Monthly Energy Balance <small>(gains are positive, losses are "
											"negative)</small>");
	s.m_axisTitlePointSize = 10;
	s.m_chartStyle = QwtPlotMultiBarChart::Grouped;
	s.m_verticalGrid = true;
	s.m_verticalMinorGrid = true;
	s.m_checkableLegend = true;
	return s;
}

} // namespace


// m_barShown has room for all twelve kinds from the start, although only eleven bars are set up at
// first, so the choice for the dehumidification bar outlasts the times when that bar is absent.
ThermalLoadsMonthlyPlot::ThermalLoadsMonthlyPlot(QWidget * parent) :
	BarPlot(monthlyStyle(), parent),
	m_barShown(MOISTURE_BAR_COUNT, true)
{
	setAxisScaleDraw(xBottom, new MonthAxisScaleDraw);
	// Months stand at 0 (January) to 11 (December); a good half step on either side leaves room
	// for the outermost groups.
	setAxisScale(xBottom, -0.51, 11.51);
	setAxisScaleEngine(xBottom, new MonthScaleEngine);
	connect(plotLegend(), &QwtLegend::checked, this, &ThermalLoadsMonthlyPlot::onLegendChecked);
	// the outer surfaces are a detail: off until the user asks for them
	m_barShown[OUTER_WALL_BAR] = false;
	// Follows the change to m_barShown, since setupBars() carries these flags over to the symbols
	// and check boxes.
	setupBars(false);
	updateAxisTitle();
}


ThermalLoadsMonthlyPlot::~ThermalLoadsMonthlyPlot() {
}


void ThermalLoadsMonthlyPlot::updateAxisTitle() {
	setEnergyBalanceUnits();
}


void ThermalLoadsMonthlyPlot::setupBars(bool withMoisture) {
	int count = withMoisture ? MOISTURE_BAR_COUNT : BAR_COUNT;
	setBars("ThermalLoadsMonthlyPlot", BARS, count);
	// a rebuild makes every bar drawn and may make new legend labels: give both the user's choice again
	QList<QwtLegendLabel *> labels = barLegendLabels();
	// The label list may be shorter than the bar set or hold null entries; such kinds still get
	// their symbol. QwtLegendLabel::setChecked() emits no signal, so onLegendChecked() is not
	// triggered from here.
	for (int kind = 0; kind < count; ++kind) {
		if (!m_barShown[kind])
			setBarShown(kind, false);
		if (kind < labels.size() && labels[kind] != nullptr)
			labels[kind]->setChecked(m_barShown[kind]);
	}
}


QwtColumnSymbol * ThermalLoadsMonthlyPlot::columnSymbol(int kind) {
	return makeColumnSymbol(barColour(BARS, MOISTURE_BAR_COUNT, kind));
}


// The answer comes from the symbol in the chart, not from m_barShown; a kind without a symbol
// counts as not drawn.
bool ThermalLoadsMonthlyPlot::isBarShown(int kind) const {
	const QwtPlotMultiBarChart * chart = barChart();
	const QwtColumnSymbol * symbol = chart->symbol(kind);
	return symbol != nullptr && symbol->style() != QwtColumnSymbol::NoStyle;
}


void ThermalLoadsMonthlyPlot::setBarShown(int kind, bool shown) {
	const QwtPlotMultiBarChart * chart = barChart();
	const QwtColumnSymbol * old = chart->symbol(kind);
	QwtColumnSymbol * symbol = columnSymbol(kind);
	// The look of the old symbol is copied while it still exists, as setSymbol() below deletes it.
	if (old != nullptr) {
		symbol->setFrameStyle(old->frameStyle());
		symbol->setLineWidth(old->lineWidth());
		symbol->setPalette(old->palette());
	}
	// NoStyle paints nothing but leaves the kind its index and its place in the group, so the
	// other bars do not shift.
	symbol->setStyle(shown ? QwtColumnSymbol::Box : QwtColumnSymbol::NoStyle);
	// the chart frees the old symbol
	barChart()->setSymbol(kind, symbol);
}


void ThermalLoadsMonthlyPlot::onLegendChecked(const QVariant & /*itemInfo*/, bool on, int index) {
	// The limit is the size of m_barShown, not the number of bars currently set up.
	if (index < 0 || index >= MOISTURE_BAR_COUNT)
		return;
	// Stored as well as drawn, so that the next setupBars() finds the choice again.
	m_barShown[index] = on;
	setBarShown(index, on);
	replot();
}


QVector<EnergySource> ThermalLoadsMonthlyPlot::barSources(bool withMoisture) {
	QVector<EnergySource> sources = {
		{EnergySource::RoomSideSurfaces, 0},
		{EnergySource::OuterSurfaces, 0},
		{EnergySource::RoomEnergy, RZ::OutputManager::WindowConduction},
		{EnergySource::RoomEnergy, RZ::OutputManager::WindowSolar},
		{EnergySource::RoomEnergy, RZ::OutputManager::MechanicalVentilation},
		{EnergySource::RoomEnergy, RZ::OutputManager::NaturalVentilation},
		{EnergySource::RoomEnergy, RZ::OutputManager::Heating},
		{EnergySource::RoomEnergy, RZ::OutputManager::Cooling},
		{EnergySource::RoomEnergy, RZ::OutputManager::Occupancy},
		{EnergySource::RoomEnergy, RZ::OutputManager::Equipment},
		{EnergySource::RoomEnergy, RZ::OutputManager::SupplyAirCooling}
	};
	// Becomes kind 11, the last entry of the bar table.
	if (withMoisture)
		sources.append({EnergySource::RoomEnergy, RZ::OutputManager::DehumidificationEnergy});
	return sources;
}


QVector<QVector<double> > ThermalLoadsMonthlyPlot::barValues(const RZ::WendoraModel & model,
															 const RZ::OutputManager & outputs, bool perFloorArea)
{
	return monthlyEnergyBalance(model, outputs, barSources(model.m_room.m_enableMoistureBalance), perFloorArea);
}


ThermalLoadsMonthlyPlot::Range ThermalLoadsMonthlyPlot::monthRange(const QVector<QVector<double> > & months) {
	// Everything starts at 0, so the range includes 0 even if all values have one sign, and no
	// months give an all-zero range. Example with two bars: January {5, -3}, February {2, -4},
	// March {7, -4} give -4 to 7; the smallest is -4 at month 1, bar 1, because the equal value in
	// March does not replace it, and the largest is 7 at month 2, bar 0.
	Range r;
	for (int j = 0; j < months.size(); ++j) {
		for (int i = 0; i < months[j].size(); ++i) {
			double v = months[j][i];
			r.m_lower = std::min(r.m_lower, v);
			r.m_upper = std::max(r.m_upper, v);
			// January is left out of the reported extremes
			if (j == 0)
				continue;
			if (v < r.m_smallest) {
				r.m_smallest = v;
				r.m_smallestMonth = j;
				r.m_smallestBar = i;
			}
			if (v > r.m_largest) {
				r.m_largest = v;
				r.m_largestMonth = j;
				r.m_largestBar = i;
			}
		}
	}
	return r;
}


void ThermalLoadsMonthlyPlot::updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	updateAxisTitle();
	matchBarSet(model.m_room.m_enableMoistureBalance, MOISTURE_BAR_COUNT);

	if (!outputs.m_valid) {
		barChart()->setVisible(false);
		return;
	}
	QVector<QVector<double> > months = barValues(model, outputs, ResultsSettings::heatLoadsPerFloorArea());
	// Set only for a valid record; after an invalid one the previous range stays.
	m_range = monthRange(months);
	// In both messages tidx is the month counted from 0 and dataset the bar kind. As January does
	// not take part, the values can lie inside the axis range.
	ZUL::sendMessage(ZUL::ArgString("PlotAxis: Min Heat Load = %1 at tidx = %2 of dataset %3.\n")
					 .arg(m_range.m_smallest).arg(m_range.m_smallestMonth).arg(m_range.m_smallestBar),
					 ZUL::Progress, "ThermalLoadsMonthlyPlot::updateResults()", 4);
	ZUL::sendMessage(ZUL::ArgString("PlotAxis: Max Heat Load = %1 at tidx = %2 of dataset %3.\n")
					 .arg(m_range.m_largest).arg(m_range.m_largestMonth).arg(m_range.m_largestBar),
					 ZUL::Progress, "ThermalLoadsMonthlyPlot::updateResults()", 4);
	// A range of -200 to 350 becomes -204 to 357. The fixed limits keep the axis from collapsing
	// when all values are 0 or tiny.
	showSamples(months, std::min(-0.5, 1.02*m_range.m_lower), std::max(0.5, 1.02*m_range.m_upper));
}
