/*
 * Draws the room's yearly heat balance as two stacked columns, gains and losses, with one segment
 * per heat-flow kind. A kind is only an index: the title and colour at one place of the bar table
 * belong to the energy source at the same place of barSources(). updateResults() sets the unit,
 * matches the bar set to the room's moisture switch, sums the record through barValues() and hands
 * both columns to the base class.
 */
#include "ThermalLoadsAnnualPlot.h"

#include "RZ_OutputManager.h"
#include "RZ_WendoraModel.h"

#include "GainLossAxisScaleDraw.h"
#include "GainLossScaleEngine.h"
#include "ResultsSettings.h"

namespace {

// The order has to match barSources() entry by entry. The two moisture kinds stand last, so the
// set without them is simply the first BAR_COUNT entries.
const BarPlot::Bar BARS[] = {
	{QT_TRANSLATE_NOOP("ThermalLoadsAnnualPlot", "Total heat flux - room-side wall surface"), QColor(255, 0, 0)},
	{QT_TRANSLATE_NOOP("ThermalLoadsAnnualPlot", "Heat conduction flux through windows"), QColor(255, 140, 0)},
	{QT_TRANSLATE_NOOP("ThermalLoadsAnnualPlot", "Solar gains through windows"), QColor(241, 210, 30)},
	{QT_TRANSLATE_NOOP("ThermalLoadsAnnualPlot", "Mechanical ventilation"), QColor(11, 241, 203)},
	{QT_TRANSLATE_NOOP("ThermalLoadsAnnualPlot", "Natural ventilation"), QColor(10, 160, 241)},
	{QT_TRANSLATE_NOOP("ThermalLoadsAnnualPlot", "Heating"), QColor(166, 15, 241)},
	{QT_TRANSLATE_NOOP("ThermalLoadsAnnualPlot", "Cooling"), QColor(21, 51, 241)},
	{QT_TRANSLATE_NOOP("ThermalLoadsAnnualPlot", "Internal gains (occupancy)"), QColor(134, 153, 112)},
	{QT_TRANSLATE_NOOP("ThermalLoadsAnnualPlot", "Internal gains (equipment)"), QColor(141, 105, 74)},
	{QT_TRANSLATE_NOOP("ThermalLoadsAnnualPlot", "Enthalpy (moisture loads)"), QColor("#567c03")},
	{QT_TRANSLATE_NOOP("ThermalLoadsAnnualPlot", "Enthalpy (dehumidication)"), QColor("#66ac03")}
};
const int BAR_COUNT = 9;
const int MOISTURE_BAR_COUNT = 11;

BarPlot::Style annualStyle() {
	BarPlot::Style s;
	s.m_title = ThermalLoadsAnnualPlot::tr("Annual Energy Balance");
	s.m_chartStyle = QwtPlotMultiBarChart::Stacked;
	return s;
}

} // namespace


ThermalLoadsAnnualPlot::ThermalLoadsAnnualPlot(QWidget * parent) :
	BarPlot(annualStyle(), parent)
{
	setAxisScale(xBottom, 0, 1);
	// The plot takes ownership of the scale draw and the engine, so neither is deleted here.
	setAxisScaleDraw(xBottom, new GainLossAxisScaleDraw);
	setAxisScaleEngine(xBottom, new GainLossScaleEngine);
	// A virtual call in a constructor runs this class's version, not an override of a subclass.
	setupBars(false);
	updateAxisTitle();
}


ThermalLoadsAnnualPlot::~ThermalLoadsAnnualPlot() {
}


void ThermalLoadsAnnualPlot::updateAxisTitle() {
	setEnergyBalanceUnits();
}


void ThermalLoadsAnnualPlot::setupBars(bool withMoisture) {
	setBars("ThermalLoadsAnnualPlot", BARS, withMoisture ? MOISTURE_BAR_COUNT : BAR_COUNT);
}


QwtColumnSymbol * ThermalLoadsAnnualPlot::columnSymbol(int kind) {
	return makeColumnSymbol(barColour(BARS, MOISTURE_BAR_COUNT, kind));
}


QVector<EnergySource> ThermalLoadsAnnualPlot::barSources(bool withMoisture) {
	QVector<EnergySource> sources = {
		{EnergySource::RoomSideSurfaces, 0},
		{EnergySource::RoomEnergy, RZ::OutputManager::WindowConduction},
		{EnergySource::RoomEnergy, RZ::OutputManager::WindowSolar},
		{EnergySource::RoomEnergy, RZ::OutputManager::MechanicalVentilation},
		{EnergySource::RoomEnergy, RZ::OutputManager::NaturalVentilation},
		{EnergySource::RoomEnergy, RZ::OutputManager::Heating},
		{EnergySource::RoomEnergy, RZ::OutputManager::Cooling},
		{EnergySource::RoomEnergy, RZ::OutputManager::Occupancy},
		{EnergySource::RoomEnergy, RZ::OutputManager::Equipment}
	};
	// These become kinds 9 and 10, the places of the two enthalpy entries in the bar table.
	if (withMoisture) {
		sources.append({EnergySource::RoomEnergy, RZ::OutputManager::MoistureLoadEnthalpy});
		sources.append({EnergySource::RoomEnergy, RZ::OutputManager::DehumidificationEnthalpy});
	}
	return sources;
}


AnnualEnergyBalance ThermalLoadsAnnualPlot::barValues(const RZ::WendoraModel & model,
													  const RZ::OutputManager & outputs, bool perFloorArea)
{
	return annualEnergyBalance(model, outputs, barSources(model.m_room.m_enableMoistureBalance), perFloorArea);
}


void ThermalLoadsAnnualPlot::updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	// Unit and bar set are brought up to date before the validity check, so they follow the
	// settings and the room even when there is no result to show.
	updateAxisTitle();
	matchBarSet(model.m_room.m_enableMoistureBalance, MOISTURE_BAR_COUNT);

	if (!outputs.m_valid) {
		barChart()->setVisible(false);
		return;
	}
	AnnualEnergyBalance balance = barValues(model, outputs, ResultsSettings::heatLoadsPerFloorArea());
	// Gains go in first, losses second. With totals of 4200 and 3900 the axis ends at 4210; with
	// both at 0 it still spans 0 to 10.
	showSamples({balance.m_gains, balance.m_losses}, 0, std::max(balance.m_gainTotal, balance.m_lossTotal) + 10);
}
