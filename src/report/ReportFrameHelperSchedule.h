/*	Charts of a schedule below a report frame: two day charts or one year chart.  */
#ifndef ReportFrameHelperScheduleH
#define ReportFrameHelperScheduleH

#include <vector>

#include <QCoreApplication>
#include <QString>

#include "ReportFrameHelperBase.h"

namespace LMC {
	class Chart;
	class LineSeriesContentModel;
}

namespace RZ {
	class Schedule;
}

/*! Draws a schedule for the frame that owns it: a schedule of daily cycles as two day charts one below the
	other (winter and summer day, or week day and weekend day), an annual hourly schedule as one year chart;
	a constant schedule gets no chart. The charts are as wide as the page and half as high, the value axis
	has the title, unit and fixed range the frame binds the schedule with.

	Per layout pass the frame calls setSchedule(), then update(), which returns the height draw() needs (and
	one spacing more as a margin below the charts); per print draw(). The models keep their series between
	passes: a later pass replaces them.
*/
class ReportFrameHelperSchedule : public ReportFrameHelperBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameHelperSchedule)
public:
	ReportFrameHelperSchedule(Report* report, QTextDocument* document);
	~ReportFrameHelperSchedule() override;

	/*! Binds the schedule (borrowed; null: none) with the value axis of its charts: title, unit of the values
		(ZUL::Unit id) and range. Only the daily-cycle and annual kinds get charts. */
	void setSchedule(const RZ::Schedule* schedule, const QString& valueTitle, unsigned int unit, double minimum,
					 double maximum);
	/*! Fills the charts of the bound schedule for the width (device units) and returns the height, in device
		units, that draw() needs: 0 for a schedule without charts. */
	int update(QPaintDevice* device, double width) override;
	/*! Renders the charts below the point (at x 0) and moves it down past them. */
	void draw(QPainter* painter, QPointF& point) override;

	/*! True while a schedule with charts is bound. */
	bool isValid() const { return m_valid; }
	/*! The first day chart (winter day or week day), the second (summer day or weekend day), the year chart. */
	LMC::Chart* chartDay1() const { return m_chartDay1; }
	LMC::Chart* chartDay2() const { return m_chartDay2; }
	LMC::Chart* chartYear() const { return m_chartYear; }
	LMC::LineSeriesContentModel* modelDay1() const { return m_modelDay1; }
	LMC::LineSeriesContentModel* modelDay2() const { return m_modelDay2; }
	LMC::LineSeriesContentModel* modelYear() const { return m_modelYear; }

private:
	/*! Adds the series to the model, or replaces its first series. */
	static void setSeries(LMC::LineSeriesContentModel* model, const std::vector<double>& x,
						  const std::vector<double>& y, unsigned int unit, const QString& name);
	/*! The step curve of a daily cycle into the model. */
	void setDayCurve(LMC::LineSeriesContentModel* model, const std::vector<double>& cycle, const QString& name);

	bool							m_valid;
	/*! Space between the two day charts. */
	double							m_chartSpacing;
	/*! Space above the first chart. */
	double							m_topSpacing;
	LMC::LineSeriesContentModel*	m_modelDay1;
	LMC::Chart*						m_chartDay1;
	LMC::LineSeriesContentModel*	m_modelDay2;
	LMC::Chart*						m_chartDay2;
	LMC::LineSeriesContentModel*	m_modelYear;
	LMC::Chart*						m_chartYear;
	const RZ::Schedule*				m_schedule;
	/*! Unit id of the schedule's values. */
	unsigned int					m_unit;
};

#endif // ReportFrameHelperScheduleH
