/*
 * Draws a schedule's values as a curve over the 365 days of a year, with zooming, panning and a
 * position display on the canvas. Automatic replotting is off, so each method that changes scales
 * or data ends its change with replot(). setup() and setMaximum() then renew the zoom base, which
 * is read from the updated scales; setData() leaves the scales as they are.
 */
#include "SchedulePlot.h"

#include <QPen>

#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <algorithm>

#include "PlotStyle.h"
#include "PlotZoomer.h"
#include "TimePlotPicker.h"

namespace {

const double DAYS_PER_YEAR = 365;

QFont pointFont(const QFont& base, int pointSize) {
	QFont font(base);
	font.setPointSize(pointSize);
	return font;
}

} // namespace


SchedulePlot::SchedulePlot(QWidget* parent) :
	QwtPlot(parent)
{
	setAutoReplot(false);
	setContentsMargins(5, 5, 5, 5);

	QwtText timeTitle(tr("Time [d]"));
	timeTitle.setFont(pointFont(font(), 10));
	setAxisTitle(xBottom, timeTitle);
	setAxisScale(xBottom, 0, DAYS_PER_YEAR);
	setAxisFont(xBottom, pointFont(font(), 9));
	setAxisFont(yLeft, pointFont(font(), 9));

	setCanvasBackground(QBrush(QColor(0, 0, 99)));

	PlotStyle::createGrid(Qt::white, Qt::gray, true)->attach(this);

	m_zoomer = new PlotZoomer(xBottom, yLeft, canvas());
	m_zoomer->setRubberBand(QwtPicker::RectRubberBand);
	m_zoomer->setRubberBandPen(QColor(181, 207, 255));
	m_zoomer->setTrackerMode(QwtPicker::ActiveOnly);
	m_zoomer->setTrackerPen(QColor(Qt::white));

	// the result plots pan with the middle button, this one with the right button
	m_panner = new QwtPlotPanner(canvas());
	m_panner->setMouseButton(Qt::RightButton, Qt::NoModifier);

	m_picker = new TimePlotPicker(xBottom, yLeft, canvas());
	m_picker->setTrackerPen(QColor(Qt::white));
	m_picker->setTrackerMode(QwtPicker::AlwaysOn);
	// The picker takes ownership of the state machine.
	m_picker->setStateMachine(new QwtPickerDragRectMachine);

	m_curve = new QwtPlotCurve(tr("Schedule"));
	m_curve->setPen(QPen(Qt::white));
	m_curve->setYAxis(yLeft);
	m_curve->setZ(1);
	m_curve->attach(this);
}


SchedulePlot::~SchedulePlot() {
	// the curve and the grid go with the plot, the tools with the canvas
}


// The replot has to come before setZoomBase(): setAxisScale() only records the new range, and the
// scale read there is rebuilt by replot().
void SchedulePlot::setup(const QString& quantity, const QString& unit, double minVal, double maxVal) {
	QwtText title(tr("%1 [%2]").arg(quantity, unit));
	title.setFont(pointFont(font(), 10));
	setAxisTitle(yLeft, title);
	setAxisScale(yLeft, minVal, maxVal);
	replot();
	m_zoomer->setUnit(unit);
	m_picker->setUnit(unit);
	setZoomBase();
}


// Keeps the lower end of the current value axis. A maximum equal to it, below it or NaN is
// ignored, so the axis never loses its extent here.
void SchedulePlot::setMaximum(double maxVal) {
	const double lower = axisScaleDiv(yLeft).lowerBound();
	if (!(maxVal > lower))
		return;
	setAxisScale(yLeft, lower, maxVal);
	replot();
	setZoomBase();
}


void SchedulePlot::setZoomBase() {
	// the zoomer takes the scales as they are after the replot
	const QwtScaleDiv& values = axisScaleDiv(yLeft);
	// QRectF takes width and height, not end points: an axis from 20 to 50 gives a height of 30.
	m_zoomer->setZoomBase(QRectF(0, values.lowerBound(), DAYS_PER_YEAR, values.upperBound() - values.lowerBound()));
}


// Pairs the vectors by index up to the shorter length and ignores the surplus; if either is empty,
// the curve becomes empty. Times are in days, as on the axis.
void SchedulePlot::setData(const std::vector<double>& times, const std::vector<double>& values) {
	const size_t count = std::min(times.size(), values.size());
	QVector<QPointF> points;
	points.reserve(static_cast<int>(count));
	for (size_t i = 0; i < count; ++i)
		points.append(QPointF(times[i], values[i]));
	m_curve->setSamples(points);
	replot();
}
