/*
 * Sets up a plot around one multi-bar chart and gives derived classes the steps to fill it. The
 * constructor creates legend, grid, picker and chart but no bar kinds; those are the task of
 * setupBars(), which matchBarSet() calls again when the number of titles shows that the wrong set
 * is loaded. Auto replot is off, so new samples and scale limits are drawn by the replot() at the
 * end of showSamples().
 */
#include "BarPlot.h"

#include <QCoreApplication>

#include <qwt_column_symbol.h>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>

#include "BarChart.h"
#include "BarColumnSymbol.h"
#include "PlotStyle.h"
#include "ResultsSettings.h"
#include "TimePlotPicker.h"


BarPlot::BarPlot(const Style & style, QWidget * parent) :
	QwtPlot(parent)
{
	setAutoReplot(false);
	setContentsMargins(5, 5, 5, 5);

	setTitle(PlotStyle::title(style.m_title));
	QwtText axisText(style.m_bottomAxisTitle);
	axisText.setFont(PlotStyle::font(style.m_axisTitlePointSize));
	// a caption wider than a narrow canvas reaches past its ends rather than being cut
	axisText.setRenderFlags(Qt::AlignCenter | Qt::TextDontClip);
	setAxisTitle(xBottom, axisText);
	axisText.setRenderFlags(Qt::AlignCenter);
	// Even the empty title is stored with its font, because setUnits() reads the title back from
	// the axis and changes only the text.
	axisText.setText(QString(), QwtText::RichText);
	setAxisTitle(yLeft, axisText);
	setAxisFont(xBottom, PlotStyle::font(PlotStyle::AXIS_POINT_SIZE));
	setAxisFont(yLeft, PlotStyle::font(PlotStyle::AXIS_POINT_SIZE));
	setCanvasBackground(QBrush(PlotStyle::background()));

	m_legend = PlotStyle::createLegend(true, style.m_fillLegendContents);
	if (style.m_checkableLegend)
		PlotStyle::makeCheckable(m_legend);
	insertLegend(m_legend, QwtPlot::RightLegend);

	m_grid = PlotStyle::createGrid(Qt::gray, Qt::lightGray, style.m_verticalMinorGrid);
	m_grid->enableX(style.m_verticalGrid);
	m_grid->attach(this);

	m_picker = new TimePlotPicker(xBottom, yLeft, canvas());
	m_picker->setRubberBand(QwtPicker::VLineRubberBand);
	m_picker->setTrackerPen(QColor(0, 0, 64));
	m_picker->setTrackerMode(QwtPicker::AlwaysOn);

	m_barChart = new BarChart;
	m_barChart->setStyle(style.m_chartStyle);
	m_barChart->attach(this);

	if (style.m_alignCanvasToScales) {
		plotLayout()->setAlignCanvasToScale(yLeft, true);
		plotLayout()->setAlignCanvasToScale(yRight, true);
	}
	setMinimumHeight(200);
	// in a tab or beside another plot: shrinks to its minimum instead of insisting on its size hint
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}


// Nothing to delete here: a QwtPlot deletes its attached items, here grid and chart, and the
// inserted legend is its child widget.
BarPlot::~BarPlot() {
}


QList<QwtLegendLabel *> BarPlot::barLegendLabels() const {
	QList<QwtLegendLabel *> labels;
	for (QWidget * w : m_legend->legendWidgets(itemToInfo(m_barChart)))
		labels.append(qobject_cast<QwtLegendLabel *>(w));
	return labels;
}


// The caller owns the new symbol until a chart takes it over, as setSymbol() does in setBars().
QwtColumnSymbol * BarPlot::makeColumnSymbol(const QColor & colour) {
	QwtColumnSymbol * symbol = new BarColumnSymbol(QwtColumnSymbol::Box);
	symbol->setFrameStyle(QwtColumnSymbol::Plain);
	symbol->setLineWidth(1);
	QPalette palette;
	palette.setColor(QPalette::Window, colour);
	palette.setBrush(QPalette::Dark, QBrush(Qt::black));
	symbol->setPalette(palette);
	return symbol;
}


QColor BarPlot::barColour(const Bar * bars, int count, int kind) {
	return kind >= 0 && kind < count ? bars[kind].m_colour : QColor();
}


QString BarPlot::energyUnit(bool perFloorArea) {
	return perFloorArea ? QStringLiteral("[kWh/m2]") : QStringLiteral("[kWh]");
}


void BarPlot::setBars(const char * context, const Bar * bars, int count) {
	// Going from 12 kinds to 10 would otherwise leave symbols 10 and 11 in the chart, since the
	// loop below replaces only 0 to 9.
	m_barChart->resetSymbolMap();
	QList<QwtText> titles;
	for (int i = 0; i < count; ++i)
		titles.append(QwtText(QCoreApplication::translate(context, bars[i].m_title)));
	m_barChart->setBarTitles(titles);
	for (int i = 0; i < count; ++i)
		m_barChart->setSymbol(i, makeColumnSymbol(bars[i].m_colour));
}


void BarPlot::matchBarSet(bool withMoisture, int moistureBarCount) {
	// The number of titles tells which set is loaded. With moistureBarCount 12, 10 titles and the
	// switch on lead to setupBars(true), 12 titles and the switch off to setupBars(false);
	// otherwise the symbols stay as they are.
	int bars = m_barChart->barTitles().size();
	if (withMoisture && bars < moistureBarCount)
		setupBars(true);
	else if (!withMoisture && bars == moistureBarCount)
		setupBars(false);
}


void BarPlot::setUnits(const QString & titleText, const QString & pickerUnit) {
	QwtText title = axisTitle(yLeft);
	title.setText(titleText, QwtText::RichText);
	setAxisTitle(yLeft, title);
	m_picker->setUnit(pickerUnit);
}


void BarPlot::setEnergyBalanceUnits() {
	bool perArea = ResultsSettings::heatLoadsPerFloorArea();
	setUnits(perArea ? tr("Energy gains/losses [kWh/m<sup>2</sup>]") : tr("Energy gains/losses [kWh]"),
			 energyUnit(perArea));
}


void BarPlot::showSamples(const QVector<QVector<double> > & sets, double lower, double upper) {
	m_barChart->setVisible(true);
	m_barChart->setSamples(sets);
	// Fixed limits switch autoscaling off for this axis, so the caller has to choose them to
	// enclose the stacked bars.
	setAxisScale(yLeft, lower, upper);
	replot();
}
