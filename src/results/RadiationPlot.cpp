/*
 * Plots two irradiance series taken straight from the climate data. The constructor creates both
 * curves and registers them with the base class, and updateLoads() later replaces their samples
 * over a shared time axis after checking that both series are complete.
 */
#include "RadiationPlot.h"

#include <qwt_plot_curve.h>

#include "RZ_Climate.h"
#include "ZUL_MessageHandler.h"

#include "PlotCurveWithFramedLegendIcon.h"

namespace {

// 365 days of 24 hours, without a leap day.
const size_t HOURS_PER_YEAR = 8760;

HourlyPlot::Style radiationStyle() {
	HourlyPlot::Style s;
	s.m_title = RadiationPlot::tr("Short Wave Radiation Loads");
	s.m_leftAxisTitle = RadiationPlot::tr("Solar radiation [W/m<sup>2</sup>]");
	s.m_zoomerUnit = RadiationPlot::tr("W/m<sup>2</sup>");
	s.m_pickerUnit = RadiationPlot::tr("W/m<sup>2</sup>");
	s.m_blackLegendText = false;
	s.m_darkGrid = true;
	return s;
}

} // namespace


RadiationPlot::RadiationPlot(QWidget * parent) :
	HourlyPlot(radiationStyle(), parent)
{
	m_directNormal = new PlotCurveWithFramedLegendIcon(tr("Direct Normal Irradiance"));
	m_directNormal->setPen(QPen(QColor("#cba90c")));
	appendCurve(m_directNormal);
	m_diffuseHorizontal = new PlotCurveWithFramedLegendIcon(tr("Diffuse Horizontal Irradiance"));
	m_diffuseHorizontal->setPen(QPen(QColor("#a05000"), 0, Qt::SolidLine));
	appendCurve(m_diffuseHorizontal);
}


RadiationPlot::~RadiationPlot() {
}


void RadiationPlot::resetAxes() {
	setYearView(0, 1000);
}


void RadiationPlot::updateLoads(const RZ::Climate * climate) {
	// Both series are checked before either curve is touched, so the plot cannot end up mixing two
	// climates. A null climate is reported like a missing series.
	if (climate == nullptr || climate->m_directNormalRadiation.size() != HOURS_PER_YEAR
			|| climate->m_diffuseHorizontalRadiation.size() != HOURS_PER_YEAR)
	{
		ZUL::sendMessage(tr("Missing solar radiation climate data.").toStdString(), ZUL::Warning,
						 "[RadiationPlot::updateLoads]", 1);
		return;
	}
	setSamples(m_directNormal, hourEndTimes(), climate->m_directNormalRadiation);
	setSamples(m_diffuseHorizontal, hourEndTimes(), climate->m_diffuseHorizontalRadiation);
	// One redraw after both curves have their new samples.
	replot();
}
