/*
 * Two checks run on each accepted step: a count of successive steps that leave the time unchanged,
 * and a count of steps in a window of 3600 s. start() sets the reference time of both and clears
 * the counts.
 */
#include "MERIDO_StallGuard.h"

#include "ZUL_ArgString.h"

namespace MERIDO {

StallGuard::StallGuard(unsigned long maxStepsPerHour, unsigned int maxStalledSteps) :
	m_maxStepsPerHour(maxStepsPerHour),
	m_maxStalledSteps(maxStalledSteps)
{
}


void StallGuard::start(double t) {
	m_tLast = m_windowStart = t;
	m_windowSteps = 0;
	m_stalledSteps = 0;
}


bool StallGuard::stalled(double t, double h, std::string & reason) {
	// a NaN time never advances
	if (!(t > m_tLast)) {
		if (++m_stalledSteps >= m_maxStalledSteps) {
			reason = ZUL::ArgString("%1 steps did not advance the time (step size %2 s)").arg(m_stalledSteps).arg(h).str();
			return true;
		}
		return false;
	}
	m_stalledSteps = 0;
	m_tLast = t;
	// The step that completes the hour opens the next window and is not counted itself.
	if (t - m_windowStart >= 3600) {
		m_windowStart = t;
		m_windowSteps = 0;
		return false;
	}
	if (++m_windowSteps > m_maxStepsPerHour) {
		reason = ZUL::ArgString("more than %1 steps within one hour of simulated time (step size %2 s)")
				 .arg(m_maxStepsPerHour).arg(h).str();
		return true;
	}
	return false;
}

} // namespace MERIDO
