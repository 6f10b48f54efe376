/*
 * Draws temperature and relative humidity curves over the year from two independent sources.
 * updateLoads() fills the ambient curves from the climate, updateResults() the room curves from
 * the simulation record, and either can run again without the other. Temperatures use the left
 * axis, humidities the right one, which is enabled only when the climate brings a full humidity
 * series. After new results the zoom base is fitted to the visible temperature curves.
 */
#include "TemperaturePlot.h"

#include <algorithm>
#include <cmath>

#include <qwt_interval.h>
#include <qwt_legend_label.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_widget.h>

#include "RZ_Climate.h"
#include "RZ_OutputManager.h"
#include "RZ_WendoraModel.h"
#include "ZUL_ArgString.h"
#include "ZUL_MessageHandler.h"

#include "PlotCurveWithFramedLegendIcon.h"

namespace {

// These bounds are the least range shown, not a limit on the data: the axis and the zoom base
// widen beyond them but do not shrink inside them.
const double MIN_TEMPERATURE = -20;
const double MAX_TEMPERATURE = 60;
const size_t HOURS_PER_YEAR = 8760;

HourlyPlot::Style temperatureStyle() {
	HourlyPlot::Style s;
	s.m_title = TemperaturePlot::tr("Climate Data");
	s.m_leftAxisTitle = TemperaturePlot::tr("Temperature [C]");
	s.m_zoomerUnit = TemperaturePlot::tr("C");
	s.m_pickerUnit = QStringLiteral("C");
	s.m_greyZoomerTracker = false;
	return s;
}

} // namespace


TemperaturePlot::TemperaturePlot(QWidget * parent) :
	HourlyPlot(temperatureStyle(), parent)
{
	QwtText rightTitle(tr("Relative humidity [%]"), QwtText::RichText);
	rightTitle.setFont(plotFont(10));
	setAxisTitle(yRight, rightTitle);
	axisWidget(yRight)->setLayoutFlag(QwtScaleWidget::TitleInverted, false);
	setAxisFont(yRight, plotFont(8));

	m_ambientTemperature = addCurve(tr("Ambient Temperature"), QColor(192, 0, 0));
	// Qwt draws a higher z over a lower one: the operative temperature (5) ends up on top, the
	// humidities (0 and 1) behind the temperatures.
	m_ambientTemperature->setZ(3);
	m_ambientTemperature->setVisible(true);

	m_operativeTemperature = addCurve(tr("Operative Temperature"), Qt::black);
	m_operativeTemperature->setZ(5);
	m_operativeTemperature->setVisible(true);

	m_roomAirTemperature = addCurve(tr("Room Air Temperature"), QColor(128, 128, 64));
	m_roomAirTemperature->setPen(QPen(QColor(128, 128, 64), 0, Qt::DashLine));
	m_roomAirTemperature->setZ(4);

	m_ambientHumidity = addCurve(tr("Ambient Relative Humidity"), QColor(128, 128, 255));
	m_ambientHumidity->setYAxis(yRight);
	m_ambientHumidity->setZ(0);
	m_ambientHumidity->setVisible(true);

	m_roomAirHumidity = addCurve(tr("Room Air Humidity"), QColor(64, 64, 192));
	m_roomAirHumidity->setPen(QPen(QColor(64, 64, 192), 0, Qt::DashLine));
	m_roomAirHumidity->setYAxis(yRight);
	m_roomAirHumidity->setZ(1);

	// The legend entry is switched separately from the curve, so its label is kept. It can be
	// null, hence the test before each use.
	m_roomAirHumidityLabel = legendLabel(m_roomAirHumidity);
	if (m_roomAirHumidityLabel != nullptr)
		m_roomAirHumidityLabel->setVisible(false);
}


TemperaturePlot::~TemperaturePlot() {
}


void TemperaturePlot::resetAxes() {
	setYearView(MIN_TEMPERATURE, MAX_TEMPERATURE);
}


void TemperaturePlot::updateLoads(const RZ::Climate * climate) {
	// The null test has to come first. On a missing or incomplete year the method leaves earlier
	// curves and axes as they were; the samples must match the 8760 hour end times.
	if (climate == nullptr || climate->m_airTemperature.size() != HOURS_PER_YEAR) {
		ZUL::sendMessage(tr("Missing temperature climate data.").toStdString(), ZUL::Warning,
						 "[TemperaturePlot::updateLoads]", 1);
		return;
	}
	const QVector<double> & x = hourEndTimes();
	setSamples(m_ambientTemperature, x, climate->m_airTemperature);
	auto range = std::minmax_element(climate->m_airTemperature.begin(), climate->m_airTemperature.end());
	// Air temperatures from -12 to 35 leave the axis at -20 to 60; a minimum of -25 moves the
	// lower end to -25.
	setAxisScale(yLeft, std::min(MIN_TEMPERATURE, *range.first), std::max(MAX_TEMPERATURE, *range.second));

	bool withHumidity = climate->m_relativeHumidity.size() == HOURS_PER_YEAR;
	if (withHumidity) {
		setSamples(m_ambientHumidity, x, climate->m_relativeHumidity);
		setAxisScale(yRight, 0, 100);
	}
	m_ambientHumidity->setVisible(withHumidity);
	if (m_roomAirHumidityLabel != nullptr)
		m_roomAirHumidityLabel->setVisible(withHumidity);
	enableAxis(yRight, withHumidity);
	replot();
}


void TemperaturePlot::updateResults(const RZ::WendoraModel & model, const RZ::OutputManager & outputs) {
	if (!outputs.m_valid) {
		m_operativeTemperature->setVisible(false);
		m_roomAirTemperature->setVisible(false);
		m_roomAirHumidity->setVisible(false);
		if (m_roomAirHumidityLabel != nullptr)
			m_roomAirHumidityLabel->setVisible(false);
		return;
	}
	m_operativeTemperature->setVisible(true);
	m_roomAirTemperature->setVisible(true);
	setSamples(m_roomAirTemperature, outputs.m_timePoints, outputs.m_roomAirTemperature);
	setSamples(m_operativeTemperature, outputs.m_timePoints, outputs.m_operativeTemperature);
	bool moisture = model.m_room.m_enableMoistureBalance;
	if (moisture)
		setSamples(m_roomAirHumidity, outputs.m_timePoints, outputs.m_roomAirRelativeHumidity);
	m_roomAirHumidity->setVisible(moisture);
	if (m_roomAirHumidityLabel != nullptr)
		m_roomAirHumidityLabel->setVisible(moisture);
	replot();

	// Comes after the samples and visibility are set, because temperatureRange() reads the curves
	// themselves and skips hidden ones; the ambient curve may still hold climate data set earlier.
	QwtInterval range = temperatureRange({m_roomAirTemperature, m_operativeTemperature, m_ambientTemperature});
	ZUL::sendMessage(ZUL::ArgString("PlotAxis: Min temperature = %1 deg C.\n").arg(range.minValue()), ZUL::Progress,
					 "[TemperaturePlot::updateResults]", 4);
	ZUL::sendMessage(ZUL::ArgString("PlotAxis: Max temperature = %1 deg C.\n").arg(range.maxValue()), ZUL::Progress,
					 "[TemperaturePlot::updateResults]", 4);
	QwtInterval padded = paddedRange(range);
	setZoomBaseRange(padded.minValue(), padded.maxValue());
}


QwtInterval TemperaturePlot::temperatureRange(const QList<const QwtPlotCurve *> & curves) {
	double tMin = MIN_TEMPERATURE, tMax = MAX_TEMPERATURE;
	for (const QwtPlotCurve * curve : curves) {
		if (!curve->isVisible())
			continue;
		// A longer record counts with its first 8760 points only, a shorter one with all it has.
		// Without a visible curve the result stays at -20 to 60.
		size_t n = std::min(curve->dataSize(), HOURS_PER_YEAR);
		for (size_t i = 0; i < n; ++i) {
			double value = curve->sample(int(i)).y();
			tMax = std::max(tMax, value);
			tMin = std::min(tMin, value);
		}
	}
	return QwtInterval(tMin, tMax);
}


// Each end moves outward by a tenth of its magnitude: -20 to 60 becomes -22 to 66. Without fabs()
// a negative minimum would move inward, to -18, and cut off the coldest values. An end at 0 gets
// no margin.
QwtInterval TemperaturePlot::paddedRange(const QwtInterval & range) {
	return QwtInterval(range.minValue() - std::fabs(range.minValue())*0.1,
					   range.maxValue() + std::fabs(range.maxValue())*0.1);
}
