/*
 * Measures elapsed milliseconds from tick counts of the steady clock, up to the stop reading or,
 * while that is 0, up to the present.
 */
#include "ZUL_WallTimer.h"

#include <chrono>

namespace ZUL {

WallTimer::WallTimer() :
	m_interval(15),
	m_notifyMark(0),
	m_startReading(now()),
	m_stopReading(0)
{
}


void WallTimer::start() {
	m_startReading = now();
	m_stopReading = 0;
	m_notifyMark = 0;
}


double WallTimer::stop() {
	m_stopReading = now();
	return difference();
}


double WallTimer::difference() const {
	typedef std::chrono::steady_clock::period Period;
	// ticks per second of the clock
	const double frequency = static_cast<double>(Period::den) / static_cast<double>(Period::num);
	const std::int64_t later = (m_stopReading != 0) ? m_stopReading : now();
	return static_cast<double>(later - m_startReading) * 1000.0 / frequency;
}


bool WallTimer::intervalPassed() {
	const double elapsedSeconds = difference() / 1000.0;
	// With the 15 s interval and a first check at 50 s, three calls return true and move the mark
	// to 15, 30 and 45; the fourth compares 50 with 60 and returns false.
	if (elapsedSeconds > m_notifyMark + m_interval) {
		m_notifyMark += m_interval;
		return true;
	}
	return false;
}


std::int64_t WallTimer::now() {
	const std::int64_t ticks = static_cast<std::int64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
	// 0 marks a running stopwatch, so a reading is never 0
	return ticks != 0 ? ticks : 1;
}

} // namespace ZUL
