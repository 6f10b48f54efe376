/*
 * Draws lines over time, either on a calendar axis of one year or on an axis in days that is
 * fitted to the data. The constructor settles the kind of axis, addLineData() puts each series
 * into the model, and prepare() scans them all to set the ranges before the chart applies the
 * model. The y axis takes the unit of the first series, and the chart converts the others to it.
 */
#include "LMC_ReportFrameItemTimeLineDataChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QColor>
#include <QDateTime>
#include <QPen>

#include "ZUL_Exception.h"
#include "ZUL_Unit.h"
#include "ZUL_UnitList.h"
#include "ZUL_UnitVector.h"

#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_Roles.h"

namespace LMC {

namespace {

const double MS_PER_DAY = 86400000.0;
// Counted from 1 January 2000, in a leap year, 365 days end at the start of 31 December, so the
// next January lies beyond the axis.
const double DAYS_PER_YEAR = 365;

/*! The times in days; empty when they are no times. */
std::vector<double> inDays(const ZUL::UnitVector& x) {
	std::vector<double> days = x.m_data;
	const unsigned int from = x.m_unit.id();
	const unsigned int to = ZUL::Unit("d").id();
	// Times of undefined unit (id 0) are taken as days already; 36 hours become 1.5.
	if (from != 0 && from != to) {
		try {
			for (double& v : days)
				ZUL::UnitList::instance().convert(from, to, v);
		}
		catch (ZUL::Exception&) {
			// Some values may have been converted before the failure, so the whole mixed list is
			// dropped.
			days.clear();
		}
	}
	return days;
}

} // namespace


ReportFrameItemTimeLineDataChart::ReportFrameItemTimeLineDataChart(QPaintDevice* device, double width, bool yearAxis,
																   unsigned int spaceBefore, unsigned int spaceAfter,
																   const QString& xTitle, const QString& yTitle,
																   bool keepTogether, int fontPointSize,
																   double valueMinimum) :
	ReportFrameItemChart(device, width, spaceBefore, spaceAfter, keepTogether, fontPointSize),
	m_yearAxis(yearAxis),
	m_valueMinimum(valueMinimum)
{
	model()->setAxisData(xTitle, AP_X, AR_Title);
	model()->setAxisData(yTitle, AP_Y, AR_Title);
	model()->setAxisData(false, AP_X, AR_AutoScale);
	model()->setAxisData(false, AP_Y, AR_AutoScale);
	if (yearAxis) {
		const QDateTime reference(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
		QStringList formats = LineSeriesContentModel::defaultDateTimeFormats();
		// Entries 6 and 7 are the month and year steps. Both show just the month name, which keeps
		// the reference year out of these labels.
		formats[6] = formats[7] = "MMM";
		model()->setAxisData(true, AP_X, AR_DateTime);
		model()->setAxisData(reference, AP_X, AR_DateTimeReference);
		model()->setAxisData(formats, AP_X, AR_DateTimeFormats);
		// The limits are ms since the epoch, whereas series times count from the reference.
		model()->setAxisData(double(reference.toMSecsSinceEpoch()), AP_X, AR_Minimum);
		model()->setAxisData(reference.toMSecsSinceEpoch() + DAYS_PER_YEAR*MS_PER_DAY, AP_X, AR_Maximum);
	}
	else {
		model()->setAxisData(ZUL::Unit("d").id(), AP_X, AR_Unit);
	}
}


void ReportFrameItemTimeLineDataChart::addLineData(const ZUL::UnitVector& x, const ZUL::UnitVector& y,
												   const QString& name, const QColor& colour, int penWidth)
{
	// Has to be checked before addDataSet() raises the count.
	if (model()->seriesCount() == 0)
		model()->setAxisData(y.m_unit.id(), AP_Y, AR_Unit);
	model()->addDataSet(x, y, name);
	model()->setSeriesData(QPen(QBrush(colour), std::max(0, penWidth), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
						   model()->seriesCount() - 1, SR_Pen);
}


void ReportFrameItemTimeLineDataChart::prepare() {
	// The opposite infinities stay in place when no finite time is found, which the tests below
	// detect.
	double first = std::numeric_limits<double>::infinity();
	double last = -first;
	// Values below the fixed minimum do not extend the axis.
	double maximum = m_valueMinimum;
	bool named = false;
	for (int s = 0; s < model()->seriesCount(); ++s) {
		for (double day : inDays(model()->xValues(s)))
			if (std::isfinite(day)) {
				first = std::min(first, day);
				last = std::max(last, day);
			}
		for (double v : model()->yValues(s).m_data)
			if (std::isfinite(v))
				maximum = std::max(maximum, v);
		named = named || !model()->seriesData(s, SR_Name).toString().isEmpty();
	}
	if (!m_yearAxis) {
		// whole days around the lines, at least one
		const double from = std::isfinite(first) ? std::floor(first) : 0;
		// Times from 2.3 to 5.1 give 2 to 6, a single time at 3 gives 3 to 4, and no times give 0
		// to 7.
		const double to = std::isfinite(last) ? std::max(from + 1, std::ceil(last)) : from + 7;
		model()->setAxisData(from, AP_X, AR_Minimum);
		model()->setAxisData(to, AP_X, AR_Maximum);
	}
	double lower = m_valueMinimum, upper = m_valueMinimum + 1;
	valueRange(m_valueMinimum, maximum, lower, upper);
	model()->setAxisData(lower, AP_Y, AR_Minimum);
	model()->setAxisData(upper, AP_Y, AR_Maximum);
	model()->setData(named, CR_LegendVisible);
	// setModel() reads the settings at once, so the ranges and legend state must be in the model
	// by now.
	chart()->setModel(model());
	chart()->replot();
}

} // namespace LMC
