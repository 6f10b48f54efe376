/*
 * Holds a chart that is never shown, together with its model, and fits it into a report item.
 * layout() sizes the chart and then calls prepare() for the content, and draw() renders at that
 * size, so layout() has to come first.
 */
#include "LMC_ReportFrameItemChart.h"

#include <algorithm>
#include <cmath>

#include <QPaintDevice>
#include <QPen>

#include <qwt_scale_engine.h>

#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_Roles.h"

namespace LMC {

namespace {

/*! Height of a chart item by its width. */
const double HEIGHT_BY_WIDTH = 0.5;

} // namespace


ReportFrameItemChart::ReportFrameItemChart(QPaintDevice* device, double width, double spaceBefore, double spaceAfter,
										   bool keepTogether, double fontPointSize) :
	Ornex::ReportFrameItemBase(device, width, spaceBefore, spaceAfter, keepTogether),
	m_model(new LineSeriesContentModel),
	m_chart(new Chart)
{
	m_chart->setContentsMargins(5, 5, 5, 5);
	m_chart->setCanvasBackground(QBrush(Qt::white));
	// No curve exists yet; the chart remembers the flags for those it creates later.
	m_chart->prepareForVectorExport(true, false);
	QFont font = m_chart->font();
	font.setPointSizeF(fontPointSize > 0 ? fontPointSize : 10);
	for (int axis : {AP_X, AP_Y}) {
		m_model->setAxisData(font, axis, AR_TitleFont);
		m_model->setAxisData(font, axis, AR_LabelFont);
		m_model->setAxisData(QPen(QBrush(Qt::gray), 0, Qt::DotLine), axis, AR_GridPen);
	}
	m_model->setData(font, CR_LegendFont);
	m_model->setAxisData(false, AP_Y2, AR_Visible);
}


ReportFrameItemChart::~ReportFrameItemChart() {
	delete m_chart;
	delete m_model;
}


QSizeF ReportFrameItemChart::layout() {
	// A width of 501 gives 250.5, cut to 250.
	const double height = std::trunc(width()*HEIGHT_BY_WIDTH);
	m_chart->setGeometry(0, 0, int(width()), int(height));
	prepare();
	return QSizeF(width(), height);
}


void ReportFrameItemChart::draw(QPainter* painter, const QPointF& topLeft) {
	m_chart->render(painter, topLeft, true, QwtPlotRenderer::FrameWithScales,
					QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
}


double ReportFrameItemChart::logicalWidth() const {
	const int deviceDpi = device() != nullptr ? device()->logicalDpiX() : m_chart->logicalDpiX();
	// A width of 2400 at 600 dpi is 384 pixels on a chart at 96 dpi.
	return width()*m_chart->logicalDpiX()/std::max(1, deviceDpi);
}


// For 0 to 100 the upper end becomes 105, which the scale engine rounds up to 120 in steps of 20.
// A maximum that is not finite or not above the minimum gives a span of 1 before rounding.
void ReportFrameItemChart::valueRange(double minimum, double maximum, double& lower, double& upper) {
	double from = minimum;
	// a little room above the largest value
	upper = std::isfinite(maximum) && maximum > minimum ? maximum + 0.05*(maximum - minimum) : minimum + 1;
	double step = 0;
	QwtLinearScaleEngine().autoScale(8, from, upper, step);	// the upper end on a step
	// The engine may also round its lower end down; that result stays in from, and the axis starts
	// exactly at minimum.
	lower = minimum;
}

} // namespace LMC
