/*
 * Fills a BarPlot with three demand values that stand as one group around x = 0. The constructor
 * fixes the style, the axis and the bars; after that updateResults() takes the values of a record
 * from annualEnergyRequirement() and passes them to showSamples(). The setting for loads per floor
 * area is read again in each update, for the title as well as for the values, so that both use the
 * same unit.
 */
#include "EnergyRequirementAnnualPlot.h"

#include <algorithm>

#include <qwt_scale_draw.h>

#include "RZ_OutputManager.h"

#include "EnergyBalanceValues.h"
#include "ResultsSettings.h"

namespace {

// The order must be that of the values from annualEnergyRequirement(): heating, cooling,
// supply-air cooling. The position is also the kind that columnSymbol() looks up.
const BarPlot::Bar BARS[] = {
	{QT_TRANSLATE_NOOP("EnergyRequirementAnnualPlot", "Heating load"), QColor(166, 15, 241)},
	{QT_TRANSLATE_NOOP("EnergyRequirementAnnualPlot", "Cooling load"), QColor(21, 51, 241)},
	{QT_TRANSLATE_NOOP("EnergyRequirementAnnualPlot", "Supply air cooling"), QColor(0, 0, 0)}
};
const int BAR_COUNT = 3;

BarPlot::Style requirementStyle() {
	BarPlot::Style s;
	s.m_title = EnergyRequirementAnnualPlot::tr("Annual Energy Consumption");
	s.m_bottomAxisTitle = EnergyRequirementAnnualPlot::tr("Equipment");
	// the three bars stand side by side, so that the axis range of the largest one holds them all
	s.m_chartStyle = QwtPlotMultiBarChart::Grouped;
	s.m_fillLegendContents = true;
	s.m_alignCanvasToScales = false;
	return s;
}

} // namespace


EnergyRequirementAnnualPlot::EnergyRequirementAnnualPlot(QWidget * parent) :
	BarPlot(requirementStyle(), parent)
{
	setAxisScale(xBottom, -0.5, 0.5);
	axisScaleDraw(xBottom)->enableComponent(QwtAbstractScaleDraw::Ticks, false);
	axisScaleDraw(xBottom)->enableComponent(QwtAbstractScaleDraw::Labels, false);
	setupBars(false);
	// the axis -0.5 .. 0.5 holds the group of bars: no margins around them that would shrink axis and bars
	barChart()->setItemAttribute(QwtPlotItem::Margins, false);
	updateAxisTitle();
}


EnergyRequirementAnnualPlot::~EnergyRequirementAnnualPlot() {
}


void EnergyRequirementAnnualPlot::updateAxisTitle() {
	bool perArea = ResultsSettings::heatLoadsPerFloorArea();
	setUnits(perArea ? tr("Net energy demand [kWh/m2]") : tr("Net energy demand [kWh]"), energyUnit(perArea));
}


void EnergyRequirementAnnualPlot::setupBars(bool) {
	setBars("EnergyRequirementAnnualPlot", BARS, BAR_COUNT);
}


QwtColumnSymbol * EnergyRequirementAnnualPlot::columnSymbol(int kind) {
	return makeColumnSymbol(barColour(BARS, BAR_COUNT, kind));
}


void EnergyRequirementAnnualPlot::updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	updateAxisTitle();
	// Tested before the record is evaluated; the axis title already follows the setting by then.
	if (!outputs.m_valid) {
		barChart()->setVisible(false);
		return;
	}
	QVector<double> demand = annualEnergyRequirement(model, outputs, ResultsSettings::heatLoadsPerFloorArea());
	// The 30 units of headroom keep the axis from collapsing: a largest bar of 1200 gives 0 to
	// 1230, three zero bars give 0 to 30. Dereferencing max_element() needs at least one value.
	showSamples({demand}, 0, *std::max_element(demand.begin(), demand.end()) + 30);
}
