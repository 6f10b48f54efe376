#include "MERIDO_SolverTimers.h"

#include <chrono>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define MERIDO_TIME_STAMP_COUNTER 1
#elif defined(_M_X64) || defined(_M_IX86)
#include <intrin.h>
#define MERIDO_TIME_STAMP_COUNTER 1
#endif

namespace MERIDO {

namespace {

typedef std::chrono::steady_clock Clock;

/*! The timers sit around every right-hand side and every linear solve, several hundred thousand times in an
	annual run; reading the system clock there cost about 4 % of the run. Where the processor has a time-stamp
	counter the timers count its ticks (a few nanoseconds a reading) and convert them with the ratio of the
	steady clock to the counter, measured briefly at the first use and refreshed from the whole time since
	then whenever a few milliseconds have passed. Elsewhere they read the steady clock. */
class Ticks {
public:
	static std::uint64_t now() {
#ifdef MERIDO_TIME_STAMP_COUNTER
		return __rdtsc();
#else
		return (std::uint64_t)std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
#endif
	}

	/*! Seconds of a number of ticks read at tick 'at'. */
	double seconds(std::uint64_t ticks, std::uint64_t at) {
#ifdef MERIDO_TIME_STAMP_COUNTER
		if (m_secondsPerTick == 0)
			calibrate();
		else if (at - m_lastRefresh > m_refreshTicks) {
			const double elapsed = std::chrono::duration<double>(Clock::now() - m_clockStart).count();
			if (at > m_tickStart)
				m_secondsPerTick = elapsed/(double)(at - m_tickStart);
			m_lastRefresh = at;
		}
		return (double)ticks*m_secondsPerTick;
#else
		(void)at;
		return (double)ticks*1e-9;
#endif
	}

private:
#ifdef MERIDO_TIME_STAMP_COUNTER
	/*! The counter against the steady clock over 50 microseconds. */
	void calibrate() {
		m_clockStart = Clock::now();
		m_tickStart = now();
		Clock::time_point t;
		std::uint64_t ticks;
		do {
			t = Clock::now();
			ticks = now();
		} while (t - m_clockStart < std::chrono::microseconds(50));
		m_secondsPerTick = ticks > m_tickStart ? std::chrono::duration<double>(t - m_clockStart).count()/(double)(ticks - m_tickStart)
											  : 1e-9;
		m_lastRefresh = ticks;
		// refresh about every 5 ms
		m_refreshTicks = (std::uint64_t)(5e-3/m_secondsPerTick);
	}

	Clock::time_point	m_clockStart;
	std::uint64_t		m_tickStart = 0;
	std::uint64_t		m_lastRefresh = 0;
	std::uint64_t		m_refreshTicks = 0;
	double				m_secondsPerTick = 0;
#endif
};

Ticks g_ticks;

// One record per slot; plain process-wide storage used from the integrating thread only.
struct TimerSlot {
	std::uint64_t	start = 0;
	bool			running = false;
	double			lastDuration = 0;
	double			total = 0;
};

TimerSlot g_slots[SOLVER_TIMER_SLOTS];

bool validSlot(int slot) {
	return slot >= 0 && slot < SOLVER_TIMER_SLOTS;
}

} // namespace


void solverTimerStart(int slot) {
	if (!validSlot(slot))
		return;
	TimerSlot & s = g_slots[slot];
	s.lastDuration = 0;
	s.running = true;
	s.start = Ticks::now();
}


double solverTimerStop(int slot) {
	if (!validSlot(slot))
		return 0;
	TimerSlot & s = g_slots[slot];
	// a second stop without a new start changes nothing
	if (s.running) {
		const std::uint64_t now = Ticks::now();
		s.running = false;
		s.lastDuration = g_ticks.seconds(now - s.start, now);
		s.total += s.lastDuration;
	}
	return s.lastDuration;
}


double solverTimerTotal(int slot) {
	if (!validSlot(slot))
		return 0;
	return g_slots[slot].total;
}


void solverTimerReset(int slot) {
	if (validSlot(slot))
		g_slots[slot].total = 0;
}


void solverTimerResetAll() {
	for (int i = 0; i < SOLVER_TIMER_SLOTS; ++i)
		solverTimerReset(i);
}

} // namespace MERIDO
