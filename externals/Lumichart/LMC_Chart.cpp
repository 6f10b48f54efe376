/*
 * Copies a model's settings and series into Qwt's axes, grids, legend and curves, and paints the
 * plot through a renderer. setModel() and replot() both run applyModel(), which sets title and
 * legend, then axes, grids and curves, so a change in the model shows only after one of them has
 * run. Curves are matched to series by index and reused from pass to pass. The model is held by a
 * QPointer: once it is deleted, the next pass removes the curves and leaves the other settings as
 * they were.
 */
#include "LMC_Chart.h"

#include <algorithm>

#include <QDateTime>
#include <QDebug>
#include <QPen>

#include <qwt_date_scale_engine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_legenditem.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>

#include "ZUL_Exception.h"
#include "ZUL_Unit.h"
#include "ZUL_UnitList.h"
#include "ZUL_UnitVector.h"

#include "LMC_DateScaleDraw.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_Roles.h"

namespace LMC {

namespace {

/*! Enough steps on a date-time axis for a label at every month of a year. */
const int DATE_TIME_MAX_MAJOR = 13;
const int LINEAR_MAX_MAJOR = 8;

QwtText textWithFont(const QString& text, const QFont& font) {
	QwtText t(text);
	t.setFont(font);
	return t;
}

} // namespace


Chart::Chart(QWidget* parent) :
	QwtPlot(parent)
{
	// With auto replot on, setters used by applyModel(), such as setAxisScaleDraw(), would call
	// replot(), which runs applyModel() again.
	setAutoReplot(false);
	plotLayout()->setAlignCanvasToScales(true);
	if (QwtPlotCanvas* plotCanvas = qobject_cast<QwtPlotCanvas*>(canvas()))
		plotCanvas->setFrameStyle(QFrame::NoFrame);	// the renderer frames the canvas with the scales

	// Each of the two grids draws the lines of one axis only, so that x and y lines can have
	// different pens.
	m_xGrid = new QwtPlotGrid;
	m_xGrid->enableY(false);
	m_xGrid->enableYMin(false);
	m_xGrid->attach(this);
	m_yGrid = new QwtPlotGrid;
	m_yGrid->enableX(false);
	m_yGrid->enableXMin(false);
	m_yGrid->attach(this);

	m_legend = new QwtPlotLegendItem;
	m_legend->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
	m_legend->setBackgroundMode(QwtPlotLegendItem::LegendBackground);
	m_legend->setBackgroundBrush(QColor(255, 255, 255, 230));
	m_legend->setBorderPen(QPen(QBrush(Qt::gray), 0));
	m_legend->setBorderRadius(0);
	m_legend->setMargin(4);
	m_legend->setTextPen(QPen(Qt::black));
	m_legend->setVisible(false);
	m_legend->attach(this);

	enableAxis(QwtPlot::yRight, false);
}


Chart::~Chart() {
	// the plot deletes its attached items
}


// A position that is neither AP_X nor AP_Y2 maps to the left axis.
int Chart::qwtAxis(int axisPosition) {
	switch (axisPosition) {
		case AP_X:	return QwtPlot::xBottom;
		case AP_Y2:	return QwtPlot::yRight;
		default:	return QwtPlot::yLeft;
	}
}


// Applies the model without redrawing; a caller that shows the chart on screen still has to call
// replot().
void Chart::setModel(LineSeriesContentModel* model) {
	m_model = model;
	applyModel();
}


// The model is applied first so that the base class draws current values. This also sets every
// axis range anew, which discards a scale division set directly on the plot.
void Chart::replot() {
	applyModel();
	QwtPlot::replot();
}


// The flags are kept in members as well as applied to the present curves, because applySeries()
// gives them to curves it creates later.
void Chart::prepareForVectorExport(bool vectorExport, bool antialiased) {
	m_vectorExport = vectorExport;
	m_antialiased = antialiased;
	if (QwtPlotCanvas* plotCanvas = qobject_cast<QwtPlotCanvas*>(canvas()))
		plotCanvas->setPaintAttribute(QwtPlotCanvas::BackingStore, !vectorExport);
	for (QwtPlotCurve* c : m_curves) {
		c->setPaintAttribute(QwtPlotCurve::FilterPoints, !vectorExport);
		c->setRenderHint(QwtPlotItem::RenderAntialiased, antialiased);
	}
}


void Chart::render(QPainter* painter, const QPointF& topLeft, bool useWidgetSize, QwtPlotRenderer::LayoutFlag layout,
				   QwtPlotRenderer::DiscardFlags discard)
{
	// a chart that is never shown lays out its scales only when asked
	updateAxes();
	// The layout comes after the axes, since the room an axis takes depends on its tick labels.
	updateLayout();
	QwtPlotRenderer renderer;
	renderer.setLayoutFlag(layout, true);
	renderer.setDiscardFlags(discard);
	const QSizeF size = useWidgetSize ? QSizeF(this->size()) : QSizeF(sizeHint());
	renderer.render(this, painter, QRectF(topLeft, size));
}


QwtPlotCurve* Chart::curve(int series) const {
	return series >= 0 && series < curveCount() ? m_curves[std::size_t(series)] : nullptr;
}


// Reads the scale division as last computed or set. A tick whose label is blank still adds an
// empty string, so the list has one entry per major tick within the range.
QStringList Chart::axisLabels(int axisPosition) const {
	QStringList labels;
	const int axis = qwtAxis(axisPosition);
	const QwtScaleDiv& div = axisScaleDiv(axis);
	for (double tick : div.ticks(QwtScaleDiv::MajorTick))
		if (div.contains(tick))
			labels << axisScaleDraw(axis)->label(tick).text();
	return labels;
}


void Chart::applyModel() {
	if (m_model.isNull()) {
		applySeries();
		return;
	}
	setTitle(textWithFont(m_model->data(CR_Title).toString(), m_model->data(CR_TitleFont).value<QFont>()));

	m_legend->setVisible(m_model->data(CR_LegendVisible).toBool());
	// A negative count is raised to 0 before the cast; -1 would otherwise become a huge unsigned
	// number.
	m_legend->setMaxColumns(uint(std::max(0, m_model->data(CR_LegendColumns).toInt())));
	m_legend->setSpacing(m_model->data(CR_LegendSpacing).toInt());
	m_legend->setFont(m_model->data(CR_LegendFont).value<QFont>());

	for (int a = 0; a < AP_Count; ++a)
		applyAxis(a);
	applyGrid();
	applySeries();
}


void Chart::applyAxis(int axisPosition) {
	const int axis = qwtAxis(axisPosition);
	auto value = [this, axisPosition](int role) { return m_model->axisData(axisPosition, role); };

	enableAxis(axis, value(AR_Visible).toBool());
	setAxisTitle(axis, textWithFont(value(AR_Title).toString(), value(AR_TitleFont).value<QFont>()));
	setAxisFont(axis, value(AR_LabelFont).value<QFont>());

	const bool dateTime = value(AR_DateTime).toBool();
	if (dateTime) {
		// a new scale draw each time: the formats may have changed
		setAxisScaleDraw(axis, new DateScaleDraw(value(AR_DateTimeFormats).toStringList()));
		if (!m_dateTimeAxis[axisPosition])
			setAxisScaleEngine(axis, new QwtDateScaleEngine(Qt::UTC));
		setAxisMaxMajor(axis, DATE_TIME_MAX_MAJOR);
	}
	else if (m_dateTimeAxis[axisPosition]) {
		// Only an axis that leaves date-time mode is reset. An axis that was linear before keeps
		// its scale draw, so one set from outside, such as a CategoryScaleDraw, survives this
		// pass.
		setAxisScaleDraw(axis, new QwtScaleDraw);
		setAxisScaleEngine(axis, new QwtLinearScaleEngine);
		setAxisMaxMajor(axis, LINEAR_MAX_MAJOR);
	}
	// Stored last, because the branches above compare the new mode with the previous one.
	m_dateTimeAxis[axisPosition] = dateTime;

	// setAxisScale() ends autoscaling by itself, so fixed limits need no separate call to switch
	// it off.
	if (value(AR_AutoScale).toBool())
		setAxisAutoScale(axis, true);
	else
		setAxisScale(axis, value(AR_Minimum).toDouble(), value(AR_Maximum).toDouble());
}


// A pen of style Qt::NoPen switches its lines off. The grid follows AP_X and AP_Y; grid pens set
// for AP_Y2 have no effect.
void Chart::applyGrid() {
	auto pen = [this](int axisPosition, int role) { return m_model->axisData(axisPosition, role).value<QPen>(); };
	const QPen xMajor = pen(AP_X, AR_GridPen);
	const QPen xMinor = pen(AP_X, AR_MinorGridPen);
	const QPen yMajor = pen(AP_Y, AR_GridPen);
	const QPen yMinor = pen(AP_Y, AR_MinorGridPen);
	m_xGrid->setMajorPen(xMajor);
	m_xGrid->setMinorPen(xMinor);
	m_xGrid->enableX(xMajor.style() != Qt::NoPen);
	m_xGrid->enableXMin(xMinor.style() != Qt::NoPen);
	m_yGrid->setMajorPen(yMajor);
	m_yGrid->setMinorPen(yMinor);
	m_yGrid->enableY(yMajor.style() != Qt::NoPen);
	m_yGrid->enableYMin(yMinor.style() != Qt::NoPen);
}


// Works on a copy, converting units first and adding the reference time after. On a date-time axis
// with the default reference, 2 d become 172800000 ms, then 946857600000 ms since the epoch. When
// it returns false, result may be partly converted and must not be used.
bool Chart::axisValues(int axisPosition, const ZUL::UnitVector& values, std::vector<double>& result) const {
	result = values.m_data;
	const bool dateTime = m_model->axisData(axisPosition, AR_DateTime).toBool();
	const unsigned int from = values.m_unit.id();
	// A date-time axis counts in ms whatever its AR_Unit says.
	const unsigned int to = dateTime ? ZUL::Unit("ms").id() : m_model->axisData(axisPosition, AR_Unit).toUInt();
	if (from != 0 && to != 0 && from != to) {
		try {
			const ZUL::UnitList& units = ZUL::UnitList::instance();
			for (double& v : result)
				units.convert(from, to, v);
		}
		catch (ZUL::Exception& ex) {
			qWarning() << "[LMC::Chart::axisValues] series values in" << QString::fromStdString(values.m_unit.name())
					   << "do not convert to the axis unit:" << ex.what();
			return false;
		}
	}
	if (dateTime) {
		QDateTime reference = m_model->axisData(axisPosition, AR_DateTimeReference).toDateTime();
		// A reference that is unset or not a date would give no usable offset, so the default one
		// steps in.
		if (!reference.isValid())
			reference = LineSeriesContentModel::defaultAxisData(axisPosition, AR_DateTimeReference).toDateTime();
		const double offset = double(reference.toMSecsSinceEpoch());
		for (double& v : result)
			v += offset;
	}
	return true;
}


// Adjusts the number of curves to the number of series, then refills every curve. Without a model
// the count is 0, so the loop that reads the model is not entered.
void Chart::applySeries() {
	const int count = m_model.isNull() ? 0 : m_model->seriesCount();
	while (curveCount() > count) {
		delete m_curves.back();	// detaches itself
		m_curves.pop_back();
	}
	while (curveCount() < count) {
		QwtPlotCurve* c = new QwtPlotCurve;
		c->setStyle(QwtPlotCurve::Lines);
		c->setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
		c->setPaintAttribute(QwtPlotCurve::FilterPoints, !m_vectorExport);
		c->setRenderHint(QwtPlotItem::RenderAntialiased, m_antialiased);
		c->setLegendAttribute(QwtPlotCurve::LegendShowLine, true);	// the legend shows the line, not a box
		c->setLegendIconSize(QSize(20, 8));
		c->attach(this);
		m_curves.push_back(c);
	}
	for (int i = 0; i < count; ++i) {
		QwtPlotCurve* c = m_curves[std::size_t(i)];
		const QString name = m_model->seriesData(i, SR_Name).toString();
		c->setTitle(name);
		// A series without a name gets no legend entry.
		c->setItemAttribute(QwtPlotItem::Legend, !name.isEmpty());
		c->setPen(m_model->seriesData(i, SR_Pen).value<QPen>());
		std::vector<double> x, y;
		const bool converted = axisValues(AP_X, m_model->xValues(i), x) && axisValues(AP_Y, m_model->yValues(i), y);
		// Unequal lengths are cut to the shorter: 5 x values and 3 y values give 3 points. A
		// failed conversion gives none.
		const std::size_t n = converted ? std::min(x.size(), y.size()) : 0;
		// setSamples() copies the points, so the local vectors may end with this pass of the loop.
		c->setSamples(x.data(), y.data(), int(n));
		c->setVisible(converted);
	}
}

} // namespace LMC
