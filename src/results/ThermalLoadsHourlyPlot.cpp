/*
 * Sets up the hourly heat-flow curves of the room and refreshes them from a record. The
 * constructor registers each curve under its ThermalLoadCurve number, and later code finds it by
 * that number, not by its place in the legend. updateResults() sets the units, adds or removes the
 * dehumidification curve, and only then hides the curves or loads the new series. The legend check
 * boxes hold the user's choice; a copy is kept here just for the curve that can be detached.
 */
#include "ThermalLoadsHourlyPlot.h"

#include <qwt_legend_label.h>
#include <qwt_plot_curve.h>

#include "RZ_OutputManager.h"
#include "RZ_WendoraModel.h"

#include "ResultsSettings.h"

namespace {

const double PADDING = 30;	// W (or W/m2) around the curves

HourlyPlot::Style thermalLoadsStyle() {
	HourlyPlot::Style s;
	s.m_title = ThermalLoadsHourlyPlot::tr("Thermal Loads <small>(hourly samples, gains are positive, losses are "
										   "negative)</small>");
	// Start values only: the constructor ends with updateAxisTitle(), which replaces the units by
	// those of the current setting.
	s.m_leftAxisTitle = ThermalLoadsHourlyPlot::tr("Heat flow [W]");
	s.m_zoomerUnit = ThermalLoadsHourlyPlot::tr("[W]");
	s.m_pickerUnit = QStringLiteral("[W]");
	s.m_checkableLegend = true;
	return s;
}

} // namespace


ThermalLoadsHourlyPlot::ThermalLoadsHourlyPlot(QWidget * parent) :
	LoadsHourlyPlot(thermalLoadsStyle(), parent)
{
	// legend order; supply-air cooling is listed after the internal gains
	struct Curve { ThermalLoadCurve m_number; const char * m_title; QColor m_colour; };
	const Curve curves[NUM_TLC] = {
		{TLC_RoomSideSurfaces, QT_TR_NOOP("Total heat flux - room-side wall surface"), QColor(255, 0, 0)},
		{TLC_OuterSurfaces, QT_TR_NOOP("Total heat flux - outer wall surface"), QColor(150, 0, 0)},
		{TLC_WindowConduction, QT_TR_NOOP("Heat conduction flux through windows"), QColor(255, 140, 0)},
		{TLC_WindowSolar, QT_TR_NOOP("Solar gains through windows"), QColor(241, 210, 30)},
		{TLC_MechanicalVentilation, QT_TR_NOOP("Mechanical ventilation"), QColor(11, 241, 203)},
		{TLC_NaturalVentilation, QT_TR_NOOP("Natural ventilation"), QColor(10, 160, 241)},
		{TLC_Heating, QT_TR_NOOP("Heating"), QColor(166, 15, 241)},
		{TLC_Cooling, QT_TR_NOOP("Cooling"), QColor(21, 51, 241)},
		{TLC_Occupancy, QT_TR_NOOP("Internal gains (occupancy)"), QColor("#a86341")},
		{TLC_Equipment, QT_TR_NOOP("Internal gains (equipment)"), QColor("#6f442e")},
		{TLC_SupplyAirCooling, QT_TR_NOOP("Energy used to cool supply air"), QColor("#a4e14e")},
		{TLC_Dehumidification, QT_TR_NOOP("Energy used for dehumidification in cooling"), QColor("#66ac03")}
	};
	// The table only marks the titles for translation; tr() looks them up here.
	for (const Curve & c : curves)
		addNumberedCurve(c.m_number, tr(c.m_title), c.m_colour);
	// The curves have to exist first, hence the place after the loop.
	connectLegendCheckBoxes();
	// the outer surfaces are a detail: off until the user asks for them
	connectLegendCheckBox(curve(TLC_OuterSurfaces), false);
	updateAxisTitle();
}


ThermalLoadsHourlyPlot::~ThermalLoadsHourlyPlot() {
}


void ThermalLoadsHourlyPlot::resetAxes() {
	setYearView(-300, 300, 300);
}


void ThermalLoadsHourlyPlot::updateAxisTitle() {
	// The setting is read on each call, not stored, so a change shows at the next update.
	// updateResults() reads the same setting for the series, which keeps title and values in one
	// unit.
	if (ResultsSettings::heatLoadsPerFloorArea())
		setUnits(tr("Heat flow [W/m2]"), tr("[W/m2]"), QStringLiteral("[W/m2]"));
	else
		setUnits(tr("Heat flow [W]"), tr("[W]"), QStringLiteral("[W]"));
}


void ThermalLoadsHourlyPlot::updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	updateAxisTitle();

	// Qwt drops a curve's legend label on detach and makes a new, unchecked one on attach: the user's choice is
	// kept over the detached time and given to the new label
	QwtPlotCurve * dehumidification = curve(TLC_Dehumidification);
	bool moisture = model.m_room.m_enableMoistureBalance;
	// Only a change of the moisture switch leads to an attach or detach; repeated updates with the
	// same switch leave the legend label and its check mark alone.
	if (moisture && dehumidification->plot() == nullptr) {
		dehumidification->attach(this);
		connectLegendCheckBox(dehumidification, m_dehumidificationChecked);
		replot();
	}
	else if (!moisture && dehumidification->plot() != nullptr) {
		QwtLegendLabel * label = legendLabel(dehumidification);
		// Has to be read before detach(), which removes the label. If the user had unchecked the
		// curve, false is stored here and given to the new label at the next attach.
		if (label != nullptr)
			m_dehumidificationChecked = label->isChecked();
		dehumidification->detach();
		replot();
	}

	if (!outputs.m_valid) {
		hideCurves();
		return;
	}
	// Comes before showLoads(), because the left axis is fitted to the visible curves.
	showCheckedCurves();
	showLoads(thermalLoadSeries(model, outputs, ResultsSettings::heatLoadsPerFloorArea()), outputs.m_timePoints,
			  PADDING, "PlotAxis: Min Heat Load = %1 at tidx = %2 of dataset %3.\n",
			  "PlotAxis: Max Heat Load = %1 at tidx = %2 of dataset %3.\n", "ThermalLoadsHourlyPlot::updateResults()");
}
