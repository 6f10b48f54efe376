/*	A line chart on Qwt that shows a LineSeriesContentModel and renders into a report.  */
#ifndef LMC_ChartH
#define LMC_ChartH

#include <vector>

#include <QPointer>

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include "LMC_LineSeriesContentModel.h"

class QwtPlotCurve;
class QwtPlotGrid;
class QwtPlotLegendItem;

namespace LMC {

/*! A chart of the series of a model (borrowed), with the model's settings: title, legend (a plot item on the
	canvas, so that it renders with the chart), the three axes (title, fonts, range, date-time labels, grid pens)
	and a curve per series. setModel() and replot() take the model's current settings and values.

	Series values are converted to the unit of their axis (AR_Unit; "undefined" on either side leaves them as
	they are). On a date-time axis a value x is plotted at the reference time (AR_DateTimeReference) + x ms, while
	the axis range is in ms since the epoch. A series whose units do not convert is not drawn (a warning).

	A report chart is never shown: render() draws it at the widget's size (setGeometry()) onto any painter, in
	vectors on a PDF printer, the fonts keeping their point sizes at the printer's resolution.
*/
class Chart : public QwtPlot {
	Q_OBJECT
public:
	explicit Chart(QWidget* parent = nullptr);
	~Chart() override;

	/*! Shows the model (null: nothing); takes its settings and series at once. */
	void setModel(LineSeriesContentModel* model);
	LineSeriesContentModel* model() const { return m_model; }

	/*! Takes the model's settings and series, then replots. */
	void replot() override;

	/*! vectorExport: every point of a curve reaches the painter (no point filtering, no cached canvas), as a
		PDF wants it; antialiased: curves are drawn antialiased. */
	void prepareForVectorExport(bool vectorExport, bool antialiased);

	/*! Draws the chart with its top left at the point, at the widget's size (useWidgetSize false: its size
		hint), with the renderer's layout and discard flags. */
	void render(QPainter* painter, const QPointF& topLeft, bool useWidgetSize, QwtPlotRenderer::LayoutFlag layout,
				QwtPlotRenderer::DiscardFlags discard);

	/*! The Qwt axis of an axis position: AP_X xBottom, AP_Y yLeft, AP_Y2 yRight. */
	static int qwtAxis(int axisPosition);

	/*! The curve of a series (null when there is none). */
	QwtPlotCurve* curve(int series) const;
	int curveCount() const { return int(m_curves.size()); }
	QwtPlotLegendItem* legendItem() const { return m_legend; }
	/*! The major tick labels of an axis, as drawn. */
	QStringList axisLabels(int axisPosition) const;

private:
	void applyModel();
	void applyAxis(int axisPosition);
	void applyGrid();
	void applySeries();
	/*! The values of a series along an axis, in the axis' unit (date-time: ms since the epoch); false when
		the units do not convert. */
	bool axisValues(int axisPosition, const ZUL::UnitVector& values, std::vector<double>& result) const;

	QPointer<LineSeriesContentModel>	m_model;
	std::vector<QwtPlotCurve*>			m_curves;
	QwtPlotGrid*						m_xGrid;
	QwtPlotGrid*						m_yGrid;
	QwtPlotLegendItem*					m_legend;
	/*! Axes that hold a date-time scale draw now. */
	bool								m_dateTimeAxis[3] = {false, false, false};
	bool								m_vectorExport = false;
	bool								m_antialiased = false;
};

} // namespace LMC

#endif // LMC_ChartH
