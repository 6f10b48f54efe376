/*
 * Ties load series to curves by number: an index in m_curveByNumber is also the index in the
 * LoadSeries. Subclasses add the curves first; showLoads() then sets the samples, finds the range,
 * reports the extremes and sets axis and zoom base, which also replots. hideCurves() only changes
 * visibility and leaves the replot to its caller.
 */
#include "LoadsHourlyPlot.h"

#include <qwt_plot_curve.h>

#include "ZUL_ArgString.h"
#include "ZUL_MessageHandler.h"

#include "PlotCurveWithFramedLegendIcon.h"
#include "PlotZoomer.h"
#include "TimePlotPicker.h"


LoadsHourlyPlot::LoadsHourlyPlot(const Style & style, QWidget * parent) :
	HourlyPlot(style, parent)
{
}


LoadsHourlyPlot::~LoadsHourlyPlot() {
}


void LoadsHourlyPlot::addNumberedCurve(int number, const QString & title, const QColor & colour) {
	// Grows on demand, so numbers may arrive in legend order: adding 9 before 8 leaves slot 8 null
	// for the moment. All slots must be filled before hideCurves() or showLoads() dereferences
	// them.
	if (m_curveByNumber.size() <= size_t(number))
		m_curveByNumber.resize(size_t(number) + 1, nullptr);
	m_curveByNumber[size_t(number)] = addCurve(title, colour);
}


void LoadsHourlyPlot::setUnits(const QString & titleText, const QString & zoomerUnit, const QString & pickerUnit) {
	QwtText title = axisTitle(yLeft);
	title.setText(titleText, QwtText::RichText);
	setAxisTitle(yLeft, title);
	zoomer()->setUnit(zoomerUnit);
	picker()->setUnit(pickerUnit);
}


void LoadsHourlyPlot::hideCurves() {
	for (QwtPlotCurve * c : m_curveByNumber)
		c->setVisible(false);
}


void LoadsHourlyPlot::showLoads(const LoadSeries & series, const std::vector<double> & timePoints, double padding,
								const char * minFormat, const char * maxFormat, const char * functionID)
{
	std::vector<bool> visible(m_curveByNumber.size());
	for (size_t i = 0; i < m_curveByNumber.size() && i < series.size(); ++i) {
		setSamples(m_curveByNumber[i], timePoints, series[i]);
		// a detached curve keeps its samples but is not drawn
		visible[i] = m_curveByNumber[i]->isVisible() && m_curveByNumber[i]->plot() != nullptr;
	}
	m_range = loadRange(series, visible);

	ZUL::sendMessage(ZUL::ArgString(minFormat).arg(m_range.m_min).arg((unsigned long)m_range.m_minIndex)
					 .arg(m_range.m_minCurve), ZUL::Progress, functionID, 4);
	ZUL::sendMessage(ZUL::ArgString(maxFormat).arg(m_range.m_max).arg((unsigned long)m_range.m_maxIndex)
					 .arg(m_range.m_maxCurve), ZUL::Progress, functionID, 4);

	// With a padding of 50, visible curves from -100 to 400 give an axis from -150 to 450, while
	// an overall range of -300 to 900 gives a zoom base from -350 to 950.
	setRangeAndZoomBase(m_range.m_visibleMin - padding, m_range.m_visibleMax + padding,
						m_range.m_min - padding, m_range.m_max + padding);
}
