#include "SchedulePlot.h"

#include <QPen>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>
#include <qwt_text.h>

#include <algorithm>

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

	QwtPlotGrid* grid = new QwtPlotGrid;
	grid->enableX(true);
	grid->enableY(true);
	grid->enableXMin(true);
	grid->setMajorPen(QPen(Qt::white, 0, Qt::DotLine));
	grid->setMinorPen(QPen(Qt::gray, 0, Qt::DotLine));
	grid->attach(this);

	// the result plots pan with the middle button, this one with the right button
	m_panner = new QwtPlotPanner(canvas());
	m_panner->setMouseButton(Qt::RightButton, Qt::NoModifier);

	m_curve = new QwtPlotCurve(tr("Schedule"));
	m_curve->setPen(QPen(Qt::white));
	m_curve->setYAxis(yLeft);
	m_curve->setZ(1);
	m_curve->attach(this);
}


SchedulePlot::~SchedulePlot() {
	// the curve and the grid go with the plot, the tools with the canvas
}


void SchedulePlot::setup(const QString& quantity, const QString& unit, double minVal, double maxVal) {
	QwtText title(tr("%1 [%2]").arg(quantity, unit));
	title.setFont(pointFont(font(), 10));
	setAxisTitle(yLeft, title);
	setAxisScale(yLeft, minVal, maxVal);
	replot();
}


void SchedulePlot::setMaximum(double maxVal) {
	const double lower = axisScaleDiv(yLeft).lowerBound();
	if (!(maxVal > lower))
		return;
	setAxisScale(yLeft, lower, maxVal);
	replot();
}


void SchedulePlot::setData(const std::vector<double>& times, const std::vector<double>& values) {
	const size_t count = std::min(times.size(), values.size());
	QVector<QPointF> points;
	points.reserve(static_cast<int>(count));
	for (size_t i = 0; i < count; ++i)
		points.append(QPointF(times[i], values[i]));
	m_curve->setSamples(points);
	replot();
}
