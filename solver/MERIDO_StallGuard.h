// Watches the run loop for an integration that no longer advances in time.
#ifndef MERIDO_StallGuardH
#define MERIDO_StallGuardH

#include <string>

namespace MERIDO {

/*! Tells the run loop when the integrator stands still, so a run ends with an error instead of
	stepping forever: after maxStalledSteps accepted steps in a row that did not advance the time
	(step size underflow, t + h = t), or after more than maxStepsPerHour steps within one hour of
	simulated time (the step size collapsed far below anything the model needs). Both limits lie far
	beyond what a sound run takes (the room model takes a few steps per hour).
*/
class StallGuard {
public:
	explicit StallGuard(unsigned long maxStepsPerHour = 100000, unsigned int maxStalledSteps = 10);

	/*! Starts watching at time t. */
	void start(double t);
	/*! After an accepted step that reached time t with the step size h: true when the run stands
		still, with the reason (to be put after the simulated time) in reason. */
	bool stalled(double t, double h, std::string & reason);

private:
	unsigned long	m_maxStepsPerHour;
	unsigned int	m_maxStalledSteps;
	double			m_tLast = 0;
	double			m_windowStart = 0;
	unsigned long	m_windowSteps = 0;
	unsigned int	m_stalledSteps = 0;
};

} // namespace MERIDO

#endif // MERIDO_StallGuardH
