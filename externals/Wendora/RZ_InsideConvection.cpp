#include "RZ_InsideConvection.h"

#include <algorithm>
#include <cmath>

namespace RZ {

InsideConvection::InsideConvection(double insideTilt, double rsi, double radiative) {
	if (std::fabs(rsi - DEFAULT_RSI) > 1e-9) {
		m_warmer = m_colder = std::max(MIN_COEFFICIENT, 1/rsi - radiative);
		return;
	}
	if (insideTilt < 60) {			// facing up: a floor
		m_warmer = UPWARD_FLOW;
		m_colder = DOWNWARD_FLOW;
	}
	else if (insideTilt > 120) {	// facing down: a ceiling
		m_warmer = DOWNWARD_FLOW;
		m_colder = UPWARD_FLOW;
	}
	else
		m_warmer = m_colder = HORIZONTAL_FLOW;
}

} // namespace RZ
