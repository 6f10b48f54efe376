/*	A line chart over time as an item of a report frame: a year with its months, or some days.  */
#ifndef LMC_ReportFrameItemTimeLineDataChartH
#define LMC_ReportFrameItemTimeLineDataChartH

#include "LMC_ReportFrameItemChart.h"

class QColor;

namespace ZUL {
class UnitVector;
}

namespace LMC {

/*! A line chart item over time, x in days from the start of the year (any time unit converts). With the year
	axis the x axis spans the 365 days of the year, labelled with the months; otherwise it spans the whole days
	that the lines cover, labelled with the day numbers. The value axis runs from valueMinimum up to a round
	number above the largest value, in the unit of the first line. The item keeps together on one page.
*/
class ReportFrameItemTimeLineDataChart : public ReportFrameItemChart {
public:
	/*! fontPointSize: size of the axis texts. */
	ReportFrameItemTimeLineDataChart(QPaintDevice* device, double width, bool yearAxis, unsigned int spaceBefore,
									 unsigned int spaceAfter, const QString& xTitle, const QString& yTitle,
									 bool keepTogether, int fontPointSize, double valueMinimum);

	/*! Adds a line of the points (x[i], y[i]); a named line gets a legend entry. */
	void addLineData(const ZUL::UnitVector& x, const ZUL::UnitVector& y, const QString& name, const QColor& colour,
					 int penWidth);

protected:
	void prepare() override;

private:
	bool	m_yearAxis;
	double	m_valueMinimum;
};

} // namespace LMC

#endif // LMC_ReportFrameItemTimeLineDataChartH
