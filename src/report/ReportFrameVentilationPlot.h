/*	Report frame of a chart of the room's air change rate: the whole year, a cold or a warm week.  */
#ifndef ReportFrameVentilationPlotH
#define ReportFrameVentilationPlotH

#include <utility>
#include <vector>

#include <QCoreApplication>

#include "Ornex_ReportFrameBase.h"

namespace Ornex {
	class TextFrame;
}

class Report;

/*! A title and a time-line chart of the simulated air change rate (1/h) over the year, over the coldest week
	of the climate or over the week of the highest mean operative temperature. Shown when its report setting is
	on and the run has results.
*/
class ReportFrameVentilationPlot : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameVentilationPlot)
public:
	enum PlotType {
		WholeYear = 0,
		ColdWeek = 1,
		WarmWeek = 2
	};

	/*! A range of output points, first and one past the last. */
	typedef std::pair<std::size_t, std::size_t> PointRange;

	ReportFrameVentilationPlot(Report* report, QTextDocument* document, int plotType);
	~ReportFrameVentilationPlot() override;

	void update(QPaintDevice* device, double width) override;

	int plotType() const { return m_plotType; }

	/*! The week of the highest mean temperature among the first n points of the times t (days) and temperatures:
		weeks are w = trunc(t / 7), their means the trapezoidal integral over their duration (the interval that
		crosses into a week belongs to none, the last, unfinished week and weeks without duration are not rated).
		The first week unless one's mean lies above the first temperature; of equal means the earlier. The points
		from the week's first on, while they lie within 7 days of it. */
	static PointRange warmWeek(const std::vector<double>& t, const std::vector<double>& temperature, std::size_t n);
	/*! The coldest of the 52 weeks of an hourly climate year (8760 values): the first whose mean lies below those
		before it and below 20 C; week 0 when none is below 20 C. */
	static int coldestWeek(const std::vector<double>& climateTemperature);
	/*! The points of the first n times t (days) from the first at or after day 7 week on, while within 7 days of it;
		empty when no point reaches the week. */
	static PointRange weekPoints(const std::vector<double>& t, std::size_t n, int week);

private:
	Ornex::TextFrame*	m_title;
	/*! Above the title and the chart. */
	double				m_headingSpace;
	int					m_plotType;
};

#endif // ReportFrameVentilationPlotH
