/*
 * Builds the report section that charts the room's simulated air change rate. update() decides
 * whether the section shows, adds the title, picks a half-open range of output points for the
 * chart type and copies times and rates over that same range into one line. The range of a warm
 * week comes straight from the simulated temperatures. A cold week is first found as a week number
 * in the hourly climate data, which weekPoints() then turns into output points. Times are in days
 * throughout.
 */
#include "ReportFrameVentilationPlot.h"

#include <algorithm>
#include <cmath>

#include "ZUL_MessageHandler.h"
#include "ZUL_Unit.h"
#include "ZUL_UnitVector.h"

#include "Ornex_ReportFrameItemTextFrame.h"
#include "Ornex_TextFrame.h"

#include "RZ_WendoraModelInterface.h"

#include "LMC_ReportFrameItemTimeLineDataChart.h"

#include "Report.h"
#include "ReportSettings.h"

namespace {

const double DAYS_PER_WEEK = 7;
const std::size_t HOURS_PER_WEEK = 168;
const std::size_t WEEKS_PER_YEAR = 52;
const std::size_t HOURS_PER_YEAR = 8760;
/*! The cold week is the coldest one below this mean temperature, in C. */
const double COLD_WEEK_LIMIT = 20.0;

/*! The week number of a time in days. */
long week(double t) {
	// A point on a boundary belongs to the week it opens: day 6.99 gives 0, day 7.0 gives 1.
	return long(std::trunc(t/DAYS_PER_WEEK));
}

/*! The points from the first on while they lie within 7 days of it, among the first n. */
ReportFrameVentilationPlot::PointRange weekFrom(const std::vector<double>& t, std::size_t n, std::size_t first) {
	// The 7 days count from the first point's own time, not from the week boundary: a first point
	// at day 21.5 takes the points before day 28.5. With first equal to n the loop does not run
	// and the range is empty.
	std::size_t last = first;
	while (last < n && t[last] < t[first] + DAYS_PER_WEEK)
		++last;
	return ReportFrameVentilationPlot::PointRange(first, last);
}

/*! The setting that shows a chart of the type. */
bool chartChosen(const ReportSettings& settings, int plotType) {
	switch (plotType) {
		case ReportFrameVentilationPlot::WholeYear: return settings.VentilationChartYear;
		case ReportFrameVentilationPlot::ColdWeek: return settings.VentilationChartColdWeek;
		case ReportFrameVentilationPlot::WarmWeek: return settings.VentilationChartHotWeek;
	}
	// A type outside the enumeration has no setting, so its frame stays hidden.
	return false;
}

} // namespace


ReportFrameVentilationPlot::ReportFrameVentilationPlot(Report* report, QTextDocument* document, int plotType) :
	Ornex::ReportFrameBase(report, document),
	m_title(new Ornex::TextFrame(document)),
	m_headingSpace(0),
	m_plotType(plotType)
{
}


ReportFrameVentilationPlot::~ReportFrameVentilationPlot() {
	delete m_title;
}


void ReportFrameVentilationPlot::update(QPaintDevice* device, double width) {
	m_headingSpace = m_report->m_headingSpace;
	const double S = m_headingSpace;
	m_title->setBackgroundColor(Qt::white);
	const ReportSettings* settings = Report::of(this)->reportSettings("[ReportFrameVentilationPlot::update]");

	// times, rates (and for the warm week temperatures) are read over their common length; none: no chart
	const RZ::WendoraModelInterface* model = Report::of(this)->m_model;
	const RZ::OutputManager* outputs = model != nullptr ? &model->m_outputManager : nullptr;
	std::size_t n = 0;
	if (outputs != nullptr && outputs->m_valid) {
		n = std::min(outputs->m_timePoints.size(), outputs->m_roomAirChangeRate.size());
		if (m_plotType == WarmWeek)
			n = std::min(n, outputs->m_operativeTemperature.size());
	}
	// The null test must come first, as chartChosen() gets the dereferenced settings. n is above 0
	// only with a model and valid outputs, so the code below uses both pointers without further
	// tests.
	m_isHidden = settings == nullptr || !chartChosen(*settings, m_plotType) || n == 0;
	if (m_isHidden)
		return;

	QString title;
	switch (m_plotType) {
		case WholeYear: title = tr("Ventilation rate in the whole year"); break;
		case ColdWeek: title = tr("Ventilation rate in a cold week"); break;
		// Only WarmWeek gets here, since chartChosen() has already hidden unknown types.
		default: title = tr("Ventilation rate in a warm week");
	}
	m_title->setText(QString("<h2>%1</h2>").arg(title));
	addItem(new Ornex::ReportFrameItemTextFrame(m_title, device, width, S, 3*S, false));

	const std::vector<double>& t = outputs->m_timePoints;
	PointRange points(0, n);
	if (m_plotType == WarmWeek)
		points = warmWeek(t, outputs->m_operativeTemperature, n);
	else if (m_plotType == ColdWeek) {
		const std::vector<double>& climate = model->m_climate.m_airTemperature;
		if (climate.size() != HOURS_PER_YEAR) {
			ZUL::sendMessage(tr("Missing temperature climate data.").toStdString(), ZUL::Warning,
							 "[ReportFrameVentilationPlot::update]", 1);
			// the title alone, laid out
			Ornex::ReportFrameBase::update(device, width);
			return;
		}
		points = weekPoints(t, n, coldestWeek(climate));
	}

	const bool year = m_plotType == WholeYear;
	LMC::ReportFrameItemTimeLineDataChart* chart = new LMC::ReportFrameItemTimeLineDataChart(device, width, year,
			unsigned(std::trunc(S)), 0, year ? tr("Time") : tr("Time in [d]"), tr("Air change [1/h]"), true, 10, 0.0);
	const auto first = long(points.first);
	const auto last = long(points.second);
	const std::vector<double>& rate = outputs->m_roomAirChangeRate;
	// Both vectors take the same range, whose end is at most n, so each time keeps its rate and
	// neither copy runs past its data.
	chart->addLineData(ZUL::UnitVector(t.begin() + first, t.begin() + last, ZUL::Unit("d")),
					   ZUL::UnitVector(rate.begin() + first, rate.begin() + last, ZUL::Unit("1/h")), QString(),
					   Qt::black, 2);
	addItem(chart);
	Ornex::ReportFrameBase::update(device, width);
}


ReportFrameVentilationPlot::PointRange ReportFrameVentilationPlot::weekPoints(const std::vector<double>& t,
																			  std::size_t n, int week)
{
	n = std::min(n, t.size());
	std::size_t first = 0;
	while (first < n && t[first] < DAYS_PER_WEEK*week)
		++first;
	return weekFrom(t, n, first);
}


ReportFrameVentilationPlot::PointRange ReportFrameVentilationPlot::warmWeek(const std::vector<double>& t,
		const std::vector<double>& temperature, std::size_t n)
{
	n = std::min(n, std::min(t.size(), temperature.size()));
	if (n == 0)
		return PointRange(0, 0);
	long currentWeek = 0;
	std::size_t weekStart = 0;		// index of the current week's first point
	double weekStartTime = 0;
	double integral = 0;			// C d
	double bestMean = temperature[0];
	std::size_t bestStart = 0;
	for (std::size_t i = 1; i < n; ++i) {
		// Points at days 0, 3, 6 and 8 with 20, 24, 22 and 30 C: at day 8 the integral is 22*3 +
		// 23*3 = 135 over 6 days, a mean of 22.5 C, which beats the initial 20 C. The interval
		// from day 6 to 8 is not added, and the next week starts with an empty integral at day 8.
		if (week(t[i]) > currentWeek) {
			// the week that ends at point i - 1 is complete
			const double duration = t[i - 1] - weekStartTime;
			if (duration > 0 && integral/duration > bestMean) {
				bestMean = integral/duration;
				bestStart = weekStart;
			}
			weekStart = i;
			weekStartTime = t[i];
			integral = 0;
			currentWeek = week(t[i]);
		}
		else
			integral += (temperature[i - 1] + temperature[i])/2*(t[i] - t[i - 1]);
	}
	return weekFrom(t, n, bestStart);
}


int ReportFrameVentilationPlot::coldestWeek(const std::vector<double>& climateTemperature) {
	// 52 weeks of 168 hours need 8736 values; the last 24 hours of an 8760-hour year lie in no
	// week.
	if (climateTemperature.size() < WEEKS_PER_YEAR*HOURS_PER_WEEK)
		return 0;
	double minimum = COLD_WEEK_LIMIT;
	int coldest = 0;
	for (std::size_t c = 0; c < WEEKS_PER_YEAR; ++c) {
		const auto begin = climateTemperature.begin() + long(c*HOURS_PER_WEEK);
		double sum = 0;
		for (auto value = begin; value != begin + long(HOURS_PER_WEEK); ++value)
			sum += *value;
		const double mean = sum/HOURS_PER_WEEK;
		// The strict comparison keeps the earlier of equal weeks: means of 21, 3, -2 and -2 C give
		// week 2.
		if (mean < minimum) {
			minimum = mean;
			coldest = int(c);
		}
	}
	return coldest;
}
