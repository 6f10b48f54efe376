/*
 * Builds the common frame of the hourly plots and leaves the curves to the subclasses. The
 * constructor sets up axes, legend, grid and the mouse tools on the canvas; a subclass then adds
 * its curves, connects their legend check boxes and sets samples and range for new data. The list
 * m_curves leads from a clicked legend label back to its curve. Automatic replotting is off, so a
 * change needs a replot(), which the range functions and setQwtCurveVisible() do themselves.
 */
#include "HourlyPlot.h"

#include <algorithm>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_panner.h>

#include "PlotCurveWithFramedLegendIcon.h"
#include "PlotStyle.h"
#include "PlotZoomer.h"
#include "QwtDateTimeScaleDraw.h"
#include "QwtDateTimeScaleEngine.h"
#include "TimePlotPicker.h"

using PlotStyle::AXIS_POINT_SIZE;
using PlotStyle::TITLE_POINT_SIZE;


HourlyPlot::HourlyPlot(const Style & style, QWidget * parent) :
	QwtPlot(parent),
	m_checkableLegend(style.m_checkableLegend)
{
	setAutoReplot(false);
	setContentsMargins(5, 5, 5, 5);
	setAxisScale(xBottom, 0, 365);

	setTitle(PlotStyle::title(style.m_title));
	QwtText bottomTitle;
	bottomTitle.setFont(plotFont(TITLE_POINT_SIZE));
	setAxisTitle(xBottom, bottomTitle);
	QwtText leftTitle(style.m_leftAxisTitle, QwtText::RichText);
	leftTitle.setFont(plotFont(TITLE_POINT_SIZE));
	setAxisTitle(yLeft, leftTitle);
	setAxisFont(xBottom, plotFont(AXIS_POINT_SIZE));
	setAxisFont(yLeft, plotFont(AXIS_POINT_SIZE));

	// The plot takes ownership of the scale draw and of the scale engine and deletes them.
	setAxisScaleDraw(xBottom, new QwtDateTimeScaleDraw);
	setAxisScaleEngine(xBottom, new QwtDateTimeScaleEngine);
	setCanvasBackground(QBrush(PlotStyle::background()));

	m_legend = PlotStyle::createLegend(style.m_blackLegendText);
	// Comes before the first curve is attached, because attaching a curve creates its legend
	// label.
	if (m_checkableLegend)
		PlotStyle::makeCheckable(m_legend);
	insertLegend(m_legend, QwtPlot::RightLegend);

	m_grid = style.m_darkGrid ? PlotStyle::createGrid(Qt::darkGray, Qt::gray, true)
							  : PlotStyle::createGrid(Qt::gray, Qt::lightGray, true);
	m_grid->attach(this);

	m_zoomer = new PlotZoomer(xBottom, yLeft, canvas());
	m_zoomer->setUnit(style.m_zoomerUnit);
	if (style.m_greyZoomerTracker) {
		m_zoomer->setRubberBand(QwtPicker::RectRubberBand);
		m_zoomer->setRubberBandPen(QColor(Qt::lightGray));
		m_zoomer->setTrackerMode(QwtPicker::ActiveOnly);
		m_zoomer->setTrackerPen(QColor(Qt::gray));
	}

	m_panner = new QwtPlotPanner(canvas());
	m_panner->setMouseButton(Qt::MiddleButton, Qt::NoModifier);

	m_picker = new TimePlotPicker(xBottom, yLeft, canvas());
	m_picker->setUnit(style.m_pickerUnit);
	m_picker->setTrackerPen(QColor(0, 0, 64));
	m_picker->setTrackerMode(QwtPicker::AlwaysOn);
	m_picker->setStateMachine(new QwtPickerDragRectMachine);

	setMinimumHeight(200);
	// in a tab or beside another plot: shrinks to its minimum instead of insisting on its size hint
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}


HourlyPlot::~HourlyPlot() {
}


QFont HourlyPlot::plotFont(int pointSize) {
	return PlotStyle::font(pointSize);
}


const QVector<double> & HourlyPlot::hourEndTimes() {
	// Built at the first call and shared by all plots afterwards. The first value is 1/24 (about
	// 0.042), the 24th is 1 and the last is 8760/24 = 365.
	static const QVector<double> x = [] {
		QVector<double> v(8760);
		for (int k = 0; k < v.size(); ++k)
			v[k] = (k + 1)/24.0;
		return v;
	}();
	return x;
}


void HourlyPlot::setSamples(QwtPlotCurve * curve, const std::vector<double> & x, const std::vector<double> & y) {
	// Qwt copies the values here, so the vectors may be changed or destroyed afterwards.
	curve->setSamples(x.data(), y.data(), int(std::min(x.size(), y.size())));
}


void HourlyPlot::setSamples(QwtPlotCurve * curve, const QVector<double> & x, const std::vector<double> & y) {
	curve->setSamples(x.data(), y.data(), int(std::min(size_t(x.size()), y.size())));
}


void HourlyPlot::setYearView(double lower, double upper, double step) {
	// Must precede setZoomBaseRange(), which divides the axes, sets the zoom base and replots.
	setAxisScale(xBottom, 0, 365);
	setZoomBaseRange(lower, upper, step);
}


void HourlyPlot::setZoomBaseRange(double lower, double upper, double step) {
	setRangeAndZoomBase(lower, upper, lower, upper, step);
}


void HourlyPlot::setRangeAndZoomBase(double axisLower, double axisUpper, double baseLower, double baseUpper,
									 double step)
{
	setAxisScale(yLeft, axisLower, axisUpper, step);
	// the zoomer takes the scales as they are now: divide them before
	updateAxes();
	// The rectangle is in axis units, with y as the lower bound and the height as the span: a base
	// from -20 to 40 gives y = -20 and a height of 60.
	m_zoomer->setZoomBase(QRectF(0, baseLower, 365, baseUpper - baseLower));
	replot();
}


QwtLegendLabel * HourlyPlot::legendLabel(QwtPlotCurve * curve) const {
	// Gives null for a curve without a label, for example a detached one, so callers have to test
	// the result.
	return qobject_cast<QwtLegendLabel *>(m_legend->legendWidget(itemToInfo(curve)));
}


void HourlyPlot::setQwtCurveVisible(bool visible) {
	// A direct call has no sender; the cast then gives null and nothing changes.
	QwtLegendLabel * label = qobject_cast<QwtLegendLabel *>(sender());
	if (label == nullptr)
		return;
	for (QwtPlotCurve * curve : m_curves) {
		// The label is looked up for each curve instead of being stored, since attaching a curve
		// again gives it a new label.
		if (legendLabel(curve) == label) {
			curve->setVisible(visible);
			replot();
			return;
		}
	}
}


PlotCurveWithFramedLegendIcon * HourlyPlot::addCurve(const QString & title, const QColor & colour) {
	PlotCurveWithFramedLegendIcon * curve = addPlotCurve(this, title, colour);
	m_curves.append(curve);
	return curve;
}


void HourlyPlot::appendCurve(QwtPlotCurve * curve) {
	// While attached, the curve belongs to the plot, which by default deletes its items when it is
	// destroyed.
	curve->attach(this);
	m_curves.append(curve);
}


void HourlyPlot::connectLegendCheckBoxes() {
	if (!m_checkableLegend)
		return;
	for (QwtPlotCurve * curve : m_curves)
		connectLegendCheckBox(curve, true);
}


void HourlyPlot::connectLegendCheckBox(QwtPlotCurve * curve, bool checked) {
	QwtLegendLabel * label = m_checkableLegend ? legendLabel(curve) : nullptr;
	if (label == nullptr)
		return;
	label->setChecked(checked);
	// The unique connection lets this be called repeatedly for the same label without the slot
	// running twice per click. A label made anew needs its own call.
	connect(label, &QwtLegendLabel::checked, this, &HourlyPlot::setQwtCurveVisible, Qt::UniqueConnection);
}


void HourlyPlot::showCheckedCurves() {
	if (!m_checkableLegend)
		return;
	// Curves without a label keep their visibility. There is no replot here, so the caller has to
	// do it or set the range afterwards.
	for (QwtPlotCurve * curve : m_curves) {
		QwtLegendLabel * label = legendLabel(curve);
		if (label != nullptr)
			curve->setVisible(label->isChecked());
	}
}
