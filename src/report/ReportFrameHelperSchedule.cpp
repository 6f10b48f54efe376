/*
 * Turns a bound schedule into line charts that are sized once per layout pass and rendered later.
 * setSchedule() decides through m_valid whether there is anything to draw and labels the charts,
 * update() copies the schedule's values into the chart models and returns the height, and draw()
 * renders the same charts at a moving point. The schedule's type selects the charts in all three
 * methods, so their branches have to agree. draw() relies on the chart sizes and spacings that the
 * last update() left behind.
 */
#include "ReportFrameHelperSchedule.h"

#include <algorithm>
#include <cmath>

#include <QPointF>

#include "ZUL_Exception.h"
#include "ZUL_Unit.h"
#include "ZUL_UnitList.h"
#include "ZUL_UnitVector.h"

#include "RZ_Schedule.h"

#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_Roles.h"

#include "Report.h"
#include "ReportChartSettings.h"

namespace {

const int HOURS_PER_DAY = 24;
const std::size_t HOURS_PER_YEAR = 8760;

/*! The unit of an id; "undefined" for an id the unit table does not hold. */
ZUL::Unit unitById(unsigned int id) {
	try {
		return ZUL::Unit(ZUL::UnitList::instance().retrieve(id).m_name);
	}
	catch (ZUL::Exception&) {
		return ZUL::Unit();
	}
}

} // namespace


ReportFrameHelperSchedule::ReportFrameHelperSchedule(Report* report, QTextDocument* document) :
	ReportFrameHelperBase(report, document),
	m_valid(false),
	m_chartSpacing(0),
	m_topSpacing(0),
	m_modelDay1(new LMC::LineSeriesContentModel),
	m_chartDay1(new LMC::Chart),
	m_modelDay2(new LMC::LineSeriesContentModel),
	m_chartDay2(new LMC::Chart),
	m_modelYear(new LMC::LineSeriesContentModel),
	m_chartYear(new LMC::Chart),
	m_schedule(nullptr),
	m_unit(0)
{
	// One font, derived from the first day chart, serves the axes of all three charts so that
	// their labels match.
	const QFont font = ReportChartSettings::chartFont(m_chartDay1, 10);
	ReportChartSettings::setupYearChart(m_chartYear, m_modelYear);
	ReportChartSettings::setAxisFonts(m_modelYear, font);
	// The day axes reuse the date-time formats of the year axis, so the year chart has to be set
	// up before this line reads them.
	const QStringList yearFormats = m_modelYear->axisData(LMC::AP_X, LMC::AR_DateTimeFormats).toStringList();
	for (auto day : {std::make_pair(m_chartDay1, m_modelDay1), std::make_pair(m_chartDay2, m_modelDay2)}) {
		ReportChartSettings::setupChart(day.first, day.second);
		ReportChartSettings::setAxisFonts(day.second, font);
		ReportChartSettings::setupDayAxis(day.second, yearFormats, tr("Time in [h]"));
		ReportChartSettings::setGridPens(day.second, 1, 0);
	}
	m_chartDay1->setModel(m_modelDay1);
	m_chartDay2->setModel(m_modelDay2);
	m_chartYear->setModel(m_modelYear);
}


ReportFrameHelperSchedule::~ReportFrameHelperSchedule() {
	// The charts go before the models, so that no chart outlives a model it was given.
	delete m_chartDay1;
	delete m_chartDay2;
	delete m_chartYear;
	delete m_modelDay1;
	delete m_modelDay2;
	delete m_modelYear;
}


// Starts from m_valid false on every call, so a schedule without charts also switches off those of
// the one bound before. The pointer is kept without a copy and is read again in update() and
// draw(), so the schedule must live until the last of these calls.
void ReportFrameHelperSchedule::setSchedule(const RZ::Schedule* schedule, const QString& valueTitle,
											unsigned int unit, double minimum, double maximum)
{
	m_schedule = schedule;
	m_unit = unit;
	m_valid = false;
	// The test relies on the order of the enumerators: kinds up to ST_Constant and kinds behind
	// ST_AnnualHourly get no chart. A kind inserted between them would pass and would need its own
	// branch here, in update() and in draw().
	if (schedule == nullptr || schedule->m_type <= RZ::Schedule::ST_Constant
			|| schedule->m_type > RZ::Schedule::ST_AnnualHourly)
		return;
	m_valid = true;

	std::vector<std::pair<LMC::LineSeriesContentModel*, QString> > charts;
	switch (schedule->m_type) {
		case RZ::Schedule::ST_DailyCycleWinterSummer:
			charts = {{m_modelDay1, tr("Day schedule for winter time")}, {m_modelDay2, tr("Day schedule for summer time")}};
			break;
		case RZ::Schedule::ST_DailyCycleWeekdayWeekend:
			charts = {{m_modelDay1, tr("Day schedule for week day")}, {m_modelDay2, tr("Day schedule for weekend day")}};
			break;
		default:
			charts = {{m_modelYear, tr("Year schedule with hourly values")}};
	}
	for (const auto& chart : charts) {
		// The axis range comes from the caller and not from the data, which update() fills in
		// later.
		ReportChartSettings::setValueAxis(chart.first, valueTitle, unit, minimum, maximum);
		chart.first->setData(chart.second, LMC::CR_Title);
	}
}


int ReportFrameHelperSchedule::update(QPaintDevice* /*device*/, double width) {
	// The assertion only acts in debug builds; in a release build a null schedule falls through to
	// the next check and yields height 0.
	Q_ASSERT_X(m_schedule != nullptr, "ReportFrameHelperSchedule::update", "m_schedule != nullptr");
	if (!m_valid || m_schedule == nullptr)
		return 0;
	const double F = m_report->m_afterHeadingSpace;
	m_chartSpacing = F;
	m_topSpacing = F;
	// Each chart is half as high as it is wide. With width 1000 and a spacing F of 20, a chart is
	// 500 high: the year chart returns 500 + 2*20 = 540, the two day charts return 2*500 + 3*20 =
	// 1060.
	const double H = width/2;
	const int chartWidth = int(std::trunc(width));
	const int chartHeight = int(std::trunc(H));

	if (m_schedule->m_type == RZ::Schedule::ST_AnnualHourly) {
		// an annual schedule of another length than a year draws the hours it has
		const std::size_t n = std::min(HOURS_PER_YEAR, m_schedule->m_annualValues.size());
		std::vector<double> x(n);
		for (std::size_t i = 0; i < n; ++i)
			x[i] = double(i)*ReportChartSettings::MS_PER_HOUR;
		// n never exceeds the number of values, so the end iterator stays inside the vector, and x
		// and y get the same length. A schedule of 8784 values is cut to its first 8760.
		const std::vector<double> y(m_schedule->m_annualValues.begin(), m_schedule->m_annualValues.begin() + long(n));
		setSeries(m_modelYear, x, y, m_unit, tr("Annual hourly data"));
		// The pen belongs to series 0, which on the first pass exists only after setSeries() has
		// added it.
		m_modelYear->setSeriesData(ReportChartSettings::pen(Qt::green, 2), 0, LMC::SR_Pen);
		m_chartYear->setModel(m_modelYear);
		m_chartYear->setGeometry(0, 0, chartWidth, chartHeight);
		return int(std::trunc(H + 2*F));
	}

	if (m_schedule->m_type == RZ::Schedule::ST_DailyCycleWinterSummer) {
		setDayCurve(m_modelDay1, m_schedule->m_winterCycle, tr("Day schedule for wintertime"));
		setDayCurve(m_modelDay2, m_schedule->m_summerCycle, tr("Day schedule for summertime"));
	}
	else {
		setDayCurve(m_modelDay1, m_schedule->m_weekdayCycle, tr("Weekday schedule"));
		setDayCurve(m_modelDay2, m_schedule->m_weekendCycle, tr("Weekend schedule"));
	}
	for (auto day : {std::make_pair(m_chartDay1, m_modelDay1), std::make_pair(m_chartDay2, m_modelDay2)}) {
		day.second->setSeriesData(ReportChartSettings::pen(Qt::green, 4), 0, LMC::SR_Pen);
		day.first->setModel(day.second);
		day.first->setGeometry(0, 0, chartWidth, chartHeight);
	}
	// Counts the space above the first chart, the space between the two and a margin below the
	// second.
	return int(std::trunc(2*F + 2*H + F));
}


// Advances the point by the spacings and the actual chart heights, and leaves it at the lower edge
// of the last chart. The bottom margin in the height from update() is not added: in the example
// with width 1000 and F 20, two day charts move the point by 20 + 500 + 20 + 500 = 1040 of the
// 1060 reserved.
void ReportFrameHelperSchedule::draw(QPainter* painter, QPointF& point) {
	if (!m_valid || m_schedule == nullptr)
		return;
	point.setX(0);
	point.ry() += m_topSpacing;
	if (m_schedule->m_type == RZ::Schedule::ST_AnnualHourly) {
		ReportChartSettings::render(m_chartYear, painter, point);
		point.ry() += m_chartYear->height();
		return;
	}
	ReportChartSettings::render(m_chartDay1, painter, point);
	point.ry() += m_chartDay1->height() + m_chartSpacing;
	ReportChartSettings::render(m_chartDay2, painter, point);
	point.ry() += m_chartDay2->height();
}


void ReportFrameHelperSchedule::setSeries(LMC::LineSeriesContentModel* model, const std::vector<double>& x,
										  const std::vector<double>& y, unsigned int unit, const QString& name)
{
	// The x values are multiples of MS_PER_HOUR, hence the fixed unit; only the unit of the y
	// values depends on the schedule.
	ZUL::UnitVector xValues(x.begin(), x.end(), ZUL::Unit("ms"));
	ZUL::UnitVector yValues(y.begin(), y.end(), unitById(unit));
	if (model->seriesCount() == 0)
		model->addDataSet(xValues, yValues, name);
	else
		model->setValues(0, xValues, yValues);
}


// Builds 48 points, a start and an end for each hour. A cycle beginning with 18 and 20 gives (0 h,
// 18), (1 h, 18), (1 h, 20), (2 h, 20); the two points at 1 h draw the vertical edge.
void ReportFrameHelperSchedule::setDayCurve(LMC::LineSeriesContentModel* model, const std::vector<double>& cycle,
											const QString& name)
{
	// two points per hour: a step at every full hour
	std::vector<double> x, y;
	for (int h = 0; h < HOURS_PER_DAY; ++h) {
		// A cycle with fewer than 24 values is filled up with 0, and values beyond the 24th are
		// ignored.
		const double value = std::size_t(h) < cycle.size() ? cycle[std::size_t(h)] : 0;
		x.push_back(h*ReportChartSettings::MS_PER_HOUR);
		x.push_back((h + 1)*ReportChartSettings::MS_PER_HOUR);
		y.push_back(value);
		y.push_back(value);
	}
	setSeries(model, x, y, m_unit, name);
}
