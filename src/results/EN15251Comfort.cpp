/*
 * Turns a simulation record into the scatter points and category shares of the comfort evaluation.
 * The points are picked from the record's vectors, the shares come from counters that the record
 * already holds.
 */
#include "EN15251Comfort.h"

#include <algorithm>

#include "RZ_OutputManager.h"

namespace {
const double HOURS_PER_YEAR = 8760;
const double MAX_FAILED_SHARE = 5;	// percent
}


EN15251Comfort evaluateEN15251Comfort(const RZ::OutputManager & outputs, bool withoutOccupancy) {
	EN15251Comfort comfort;
	const size_t n = outputs.m_timePoints.size();
	if (!outputs.m_valid || n < EN15251Comfort::MIN_TIME_POINTS)
		return comfort;
	comfort.m_valid = true;
	comfort.m_allHours = withoutOccupancy || outputs.m_occupiedHours == 0;

	const std::vector<double> & x = outputs.m_runningMeanOutdoorTemperature;
	const std::vector<double> & y = outputs.m_operativeTemperature;
	const std::vector<double> & occupancy = outputs.m_occupancy;
	// The shortest vector limits the loop; occupancy matters only when it is used as a filter.
	size_t count = std::min(n, std::min(x.size(), y.size()));
	if (!comfort.m_allHours)
		count = std::min(count, occupancy.size());
	for (size_t i = 0; i < count; ++i) {
		if (comfort.m_allHours || occupancy[i] > 0) {
			comfort.m_runningMean.append(x[i]);
			comfort.m_operativeTemperature.append(y[i]);
		}
	}

	// III first, so that the most demanding category met wins
	for (int k = 2; k >= 0; --k) {
		// 438 failed hours of 8760 are exactly 5 % and still meet the category. The second branch
		// cannot divide by zero, because m_allHours is set when there are no occupied hours.
		double d = comfort.m_allHours ? outputs.m_en15251FailedHours[k]*100/HOURS_PER_YEAR
									  : outputs.m_en15251FailedOccupiedHours[k]*100.0/outputs.m_occupiedHours;
		comfort.m_failedShare[k] = d;
		if (d <= MAX_FAILED_SHARE)
			comfort.m_bestCategory = k;
	}
	comfort.m_occupiedShare = outputs.m_occupiedHours*100/HOURS_PER_YEAR;
	return comfort;
}
