/*	A bar chart as an item of a report frame: values by category, labelled under the bars.  */
#ifndef LMC_ReportFrameItemBarDataChartH
#define LMC_ReportFrameItemBarDataChartH

#include <vector>

#include <QColor>
#include <QStringList>

#include "ZUL_UnitVector.h"

#include "LMC_ReportFrameItemChart.h"

namespace LMC {

/*! A bar chart item: one bar per category and series, the category labels under the bars, the category title
	under the axis and the value title beside the value axis, which starts at 0. Several series stand side by
	side in each category; named series get a legend. The item keeps together on one page.
*/
class ReportFrameItemBarDataChart : public ReportFrameItemChart {
public:
	ReportFrameItemBarDataChart(QPaintDevice* device, double width, double spaceBefore, double spaceAfter,
								const QString& categoryTitle, const QString& valueTitle, bool keepTogether);

	/*! Adds a series: value i belongs to category labels[i] (the labels of the first series name the categories;
		values beyond them are left out), drawn in the colour. */
	void addBarData(const QStringList& labels, const ZUL::UnitVector& values, const QString& seriesName,
					const QColor& colour);

	/*! The category labels. */
	const QStringList& labels() const { return m_labels; }
	/*! Every step-th category is labelled (1: all), as laid out last. */
	int labelStep() const { return m_labelStep; }

protected:
	void prepare() override;

private:
	struct BarSeries {
		std::vector<double>	m_values;
		QString				m_name;
		QColor				m_colour;
	};

	QStringList				m_labels;
	std::vector<BarSeries>	m_series;
	int						m_labelStep = 1;
};

} // namespace LMC

#endif // LMC_ReportFrameItemBarDataChartH
