#include "MERIDO_SolverTimers.h"

#include <chrono>

namespace MERIDO {

namespace {

// One record per slot; plain process-wide storage used from the integrating thread only.
struct TimerSlot {
	std::chrono::steady_clock::time_point	start;
	double									lastDuration = 0;
	double									total = 0;
};

TimerSlot g_slots[SOLVER_TIMER_SLOTS];

bool validSlot(int slot) {
	return slot >= 0 && slot < SOLVER_TIMER_SLOTS;
}

} // namespace


void solverTimerStart(int slot) {
	if (!validSlot(slot))
		return;
	g_slots[slot].start = std::chrono::steady_clock::now();
	g_slots[slot].lastDuration = 0;
}


double solverTimerStop(int slot) {
	if (!validSlot(slot))
		return 0;
	TimerSlot & s = g_slots[slot];
	// a second stop without a new start changes nothing
	if (s.lastDuration == 0) {
		s.lastDuration = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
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
