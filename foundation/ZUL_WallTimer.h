// ZUL::WallTimer: wall-clock stopwatch of the solver statistics and progress output.
#ifndef ZUL_WallTimerH
#define ZUL_WallTimerH

#include <cstdint>

namespace ZUL {

/*! Stopwatch on the monotonic high-resolution clock; runs from construction.
	Besides the elapsed time it offers a notify interval for periodic progress output:
	intervalPassed() is true once per interval step of elapsed time.
*/
class WallTimer {
public:
	/*! Starts the stopwatch; notify interval 15 s, notify mark 0. */
	WallTimer();

	WallTimer(const WallTimer &) = delete;
	WallTimer & operator=(const WallTimer &) = delete;

	/*! Restarts: start reading now, running again, notify mark 0. */
	void start();
	/*! Takes the stop reading and returns the elapsed milliseconds since start(). */
	double stop();
	/*! Elapsed milliseconds from start to stop, or to now while the stopwatch runs. */
	double difference() const;

	/*! Sets the notify interval in seconds. */
	void setInterval(double seconds) { m_interval = seconds; }
	/*! True when the elapsed seconds exceed the notify mark plus the interval; the mark then
		advances by exactly one interval (not to the elapsed time), so after a long pause
		consecutive calls return true until the mark has caught up.
	*/
	bool intervalPassed();

private:
	/*! The clock's current reading in its own ticks. */
	static std::int64_t now();

	/*! Notify interval in s. */
	double			m_interval;
	/*! Elapsed time in s at the last passed notify interval. */
	double			m_notifyMark;
	/*! Clock reading at start. */
	std::int64_t	m_startReading;
	/*! Clock reading at stop; 0 while the stopwatch runs. */
	std::int64_t	m_stopReading;
};

} // namespace ZUL

#endif // ZUL_WallTimerH
