/*
 * Puts five moisture curves on the hourly plot base class and fills them from a simulation record.
 * The constructor sets up the initial style, the numbered curves and the legend check boxes. From
 * then on updateResults() does the work: it refreshes the units, hides the curves of an invalid
 * record, or shows the checked ones and passes the series on with the padding and message texts.
 * Axis unit and series both follow the per-floor-area setting, so they are refreshed together.
 */
#include "MoistureLoadsHourlyPlot.h"

#include "RZ_OutputManager.h"
#include "RZ_WendoraModel.h"

#include "ResultsSettings.h"

namespace {

const double PADDING = 1;	// g/h (or g/m2h) around the curves

// The units start in g/h; updateAxisTitle() switches them once loads per floor area are chosen.
HourlyPlot::Style moistureLoadsStyle() {
	HourlyPlot::Style s;
	s.m_title = MoistureLoadsHourlyPlot::tr("Moisture loads <small>(hourly samples, sources to room are positive, "
											"losses to ambient are negative)</small>");
	s.m_leftAxisTitle = MoistureLoadsHourlyPlot::tr("Moisture load [g/h]");
	s.m_zoomerUnit = MoistureLoadsHourlyPlot::tr("[g/h]");
	s.m_pickerUnit = MoistureLoadsHourlyPlot::tr("[g/h]");
	s.m_checkableLegend = true;
	return s;
}

} // namespace


MoistureLoadsHourlyPlot::MoistureLoadsHourlyPlot(QWidget * parent) :
	LoadsHourlyPlot(moistureLoadsStyle(), parent)
{
	addNumberedCurve(MLC_SurfaceVapourFlux, tr("Total vapor flux - surface"), QColor("#020269"));
	addNumberedCurve(MLC_MechanicalVentilation, tr("Moisture loads - mechanical ventilation"), QColor(11, 241, 203));
	addNumberedCurve(MLC_NaturalVentilation, tr("Moisture loads - natural ventilation"), QColor(10, 160, 241));
	addNumberedCurve(MLC_Occupancy, tr("Moisture loads - inner loads (occupancy)"), QColor("#a86341"));
	addNumberedCurve(MLC_CoolingDehumidification, tr("Dehumidification load due to cooling"), QColor("#66ac03"));
	connectLegendCheckBoxes();
}


MoistureLoadsHourlyPlot::~MoistureLoadsHourlyPlot() {
}


void MoistureLoadsHourlyPlot::resetAxes() {
	setYearView(-300, 300, 300);
}


void MoistureLoadsHourlyPlot::updateAxisTitle() {
	if (ResultsSettings::heatLoadsPerFloorArea())
		setUnits(tr("Moisture load [g/m2h]"), tr("[g/m2h]"), tr("[g/m2h]"));
	else
		setUnits(tr("Moisture load [g/h]"), tr("[g/h]"), tr("[g/h]"));
}


void MoistureLoadsHourlyPlot::updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	// Runs before the validity check, so the axis names the chosen unit even when there is nothing
	// to plot.
	updateAxisTitle();
	if (!outputs.m_valid) {
		hideCurves();
		return;
	}
	showCheckedCurves();
	// Passes the setting that chose the axis unit above; if the two differed, the numbers would
	// not match their unit.
	showLoads(moistureLoadSeries(model, outputs, ResultsSettings::heatLoadsPerFloorArea()), outputs.m_timePoints,
			  PADDING, "PlotAxis: Min moisture load = %1 at tidx = %2 of dataset %3.\n",
			  "PlotAxis: Max moisture load = %1 at tidx = %2 of dataset %3.\n",
			  "[MoistureLoadsHourlyPlot::updateResults]");
}
