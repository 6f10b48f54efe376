/*	A chart as an item of a report frame: laid out at the page width, rendered in vectors.  */
#ifndef LMC_ReportFrameItemChartH
#define LMC_ReportFrameItemChartH

#include "Ornex_ReportFrameItemBase.h"

namespace LMC {

class Chart;
class LineSeriesContentModel;

/*! Base of the chart items: a chart (never shown) with its model, as wide as the item and half as high. The
	axes get the font at the point size given, grid lines gray and dotted, the canvas white. A derived item fills
	the model and the chart in prepare(), which every layout() calls; draw() renders the chart with its scales
	framed, without background.
*/
class ReportFrameItemChart : public Ornex::ReportFrameItemBase {
public:
	ReportFrameItemChart(QPaintDevice* device, double width, double spaceBefore, double spaceAfter, bool keepTogether,
						 double fontPointSize);
	~ReportFrameItemChart() override;

	QSizeF layout() override;
	void draw(QPainter* painter, const QPointF& topLeft) override;

	Chart* chart() const { return m_chart; }
	LineSeriesContentModel* model() const { return m_model; }

protected:
	/*! Fills model and chart for the chart's geometry (set before). */
	virtual void prepare() = 0;
	/*! Width of the chart in the chart's own pixels (the device's units scaled to the chart's resolution). */
	double logicalWidth() const;
	/*! The range of a value axis from minimum up to a round number at or above maximum. */
	static void valueRange(double minimum, double maximum, double& lower, double& upper);

private:
	LineSeriesContentModel*	m_model;
	Chart*					m_chart;
};

} // namespace LMC

#endif // LMC_ReportFrameItemChartH
