/*
 * Draws grouped bars on an axis where category i sits at the value i. addBarData() only stores the
 * series; prepare() builds the picture anew at every layout. It writes ranges and legend state to
 * the model, has the chart apply them, and then sets ticks, labels and bars directly on the plot.
 * That order is needed because applying the model sets the axis ranges and would discard the
 * ticks.
 */
#include "LMC_ReportFrameItemBarDataChart.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPalette>
#include <QPen>

#include <qwt_column_symbol.h>
#include <qwt_plot_barchart.h>
#include <qwt_scale_div.h>

#include "LMC_CategoryScaleDraw.h"
#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_Roles.h"

namespace LMC {

namespace {

/*! Share of a category's width that its bars fill. */
const double BARS_WIDTH = 0.7;
/*! Room of the value axis and the margins beside the canvas, in the chart's pixels. */
const double VALUE_AXIS_ROOM = 80;

} // namespace


ReportFrameItemBarDataChart::ReportFrameItemBarDataChart(QPaintDevice* device, double width, double spaceBefore,
														 double spaceAfter, const QString& categoryTitle,
														 const QString& valueTitle, bool keepTogether) :
	ReportFrameItemChart(device, width, spaceBefore, spaceAfter, keepTogether, 10)
{
	model()->setAxisData(categoryTitle, AP_X, AR_Title);
	model()->setAxisData(valueTitle, AP_Y, AR_Title);
	model()->setAxisData(QPen(Qt::NoPen), AP_X, AR_GridPen);	// lines between bars only across
}


void ReportFrameItemBarDataChart::addBarData(const QStringList& labels, const ZUL::UnitVector& values,
											 const QString& seriesName, const QColor& colour)
{
	if (m_series.empty())
		m_labels = labels;
	BarSeries series;
	// With 3 labels and 5 values the last 2 are dropped; with fewer values than labels the
	// remaining categories get no bar from this series.
	series.m_values.assign(values.m_data.begin(),
						   values.m_data.begin() + std::ptrdiff_t(std::min<std::size_t>(values.m_data.size(),
																						   std::size_t(m_labels.size()))));
	series.m_name = seriesName;
	series.m_colour = colour;
	m_series.push_back(series);
}


void ReportFrameItemBarDataChart::prepare() {
	Chart* c = chart();
	// itemList() returns a copy, so items that detach themselves on deletion do not disturb the
	// loop.
	for (QwtPlotItem* item : c->itemList(QwtPlotItem::Rtti_PlotBarChart))
		delete item;	// of an earlier layout

	const int n = m_labels.size();
	// Starting at 0 keeps the range valid when no value is positive; NaN and infinite values are
	// skipped.
	double maximum = 0;
	bool named = false;
	for (const BarSeries& series : m_series) {
		for (double v : series.m_values)
			if (std::isfinite(v))
				maximum = std::max(maximum, v);
		named = named || !series.m_name.isEmpty();
	}
	double lower = 0, upper = 1;
	valueRange(0, maximum, lower, upper);
	model()->setAxisData(false, AP_X, AR_AutoScale);
	// Half a category is added at either end: 4 categories span -0.5 to 3.5. Without categories
	// the span is still -0.5 to 0.5, not empty.
	model()->setAxisData(-0.5, AP_X, AR_Minimum);
	model()->setAxisData(std::max(n, 1) - 0.5, AP_X, AR_Maximum);
	model()->setAxisData(false, AP_Y, AR_AutoScale);
	model()->setAxisData(lower, AP_Y, AR_Minimum);
	model()->setAxisData(upper, AP_Y, AR_Maximum);
	model()->setData(named, CR_LegendVisible);
	c->setModel(model());

	// a tick at every category; labels as far apart as their widest needs
	QList<double> ticks;
	for (int i = 0; i < n; ++i)
		ticks << i;
	c->setAxisScaleDiv(QwtPlot::xBottom, QwtScaleDiv(-0.5, std::max(n, 1) - 0.5, QList<double>(), QList<double>(), ticks));
	const QFontMetricsF metrics(c->axisFont(QwtPlot::xBottom));
	double widest = 0;
	for (const QString& label : m_labels)
		widest = std::max(widest, metrics.horizontalAdvance(label));
	// On a chart 480 wide, 20 categories get (480 - 80)/20 = 20 each. If the widest label and one
	// character need 50, the step is ceil(2.5) = 3. The lower bound of 1 keeps the divisor
	// positive on a very narrow chart.
	const double perCategory = std::max(1.0, (logicalWidth() - VALUE_AXIS_ROOM)/std::max(n, 1));
	m_labelStep = std::max(1, int(std::ceil((widest + metrics.averageCharWidth())/perCategory)));
	c->setAxisScaleDraw(QwtPlot::xBottom, new CategoryScaleDraw(m_labels, m_labelStep));

	// the series side by side in each category
	const double barWidth = BARS_WIDTH/std::max<std::size_t>(1, m_series.size());
	for (std::size_t s = 0; s < m_series.size(); ++s) {
		const BarSeries& series = m_series[s];
		QVector<QPointF> samples;
		// The x value is the centre of the bar. Two series give bars 0.35 wide, centred at 0.825
		// and 1.175 for category 1.
		for (std::size_t i = 0; i < series.m_values.size(); ++i)
			samples << QPointF(double(i) - BARS_WIDTH/2 + (double(s) + 0.5)*barWidth, series.m_values[i]);
		QwtPlotBarChart* bars = new QwtPlotBarChart(series.m_name);
		QwtColumnSymbol* symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
		symbol->setPalette(QPalette(series.m_colour));
		symbol->setFrameStyle(QwtColumnSymbol::Plain);
		symbol->setLineWidth(1);
		bars->setSymbol(symbol);
		// Under this policy the layout hint is a width in axis units, so bars scale with the
		// categories.
		bars->setLayoutPolicy(QwtPlotAbstractBarChart::ScaleSamplesToAxes);
		bars->setLayoutHint(barWidth);
		bars->setItemAttribute(QwtPlotItem::Legend, !series.m_name.isEmpty());
		bars->setSamples(samples);
		bars->attach(c);
	}
	// A replot() here would apply the model again and replace the category ticks.
	c->updateAxes();
}

} // namespace LMC
