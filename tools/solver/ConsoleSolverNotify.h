// Progress output of the console solver during a simulation run.
#ifndef ConsoleSolverNotifyH
#define ConsoleSolverNotifyH

#include "ZUL_NotificationHandler.h"
#include "ZUL_WallTimer.h"

/*! Receives the engine model's progress notifications and writes one progress line every
	2 seconds of wall-clock time: simulated duration, calendar position within the simulated
	year and elapsed computing time. Notifications between two lines cost one timer reading.
*/
class ConsoleSolverNotify : public ZUL::NotificationHandler {
public:
	/*! Starts the wall-clock timer with an interval of 2 s. */
	ConsoleSolverNotify();

	/*! Stores the simulated time t (s from the start of the year) and calls notify(). */
	void notify(double t) override;
	/*! Writes a progress line when the interval has passed since the last one. */
	void notify() override;

	/*! Last simulated time handed in, in s. */
	double				m_t;
	/*! Wall-clock timer, started at construction. */
	ZUL::WallTimer		m_timer;
};

#endif // ConsoleSolverNotifyH
