/*
 * Limits progress output to one line per timer interval: notify(t) stores the simulated time
 * before it calls notify(), which prints that stored time or returns at once.
 */
#include "ConsoleSolverNotify.h"

#include <iomanip>
#include <sstream>

#include "ZUL_MessageHandler.h"
#include "ZUL_Time.h"

#include "ZUL_SolverUtils.h"

ConsoleSolverNotify::ConsoleSolverNotify() :
	m_t(0)
{
	m_timer.setInterval(2.0);
	m_timer.start();
}


void ConsoleSolverNotify::notify(double t) {
	m_t = t;
	notify();
}


void ConsoleSolverNotify::notify() {
	const char * const FUNC_ID = "[ConsoleSolverNotify::notify]";
	if (!m_timer.intervalPassed())
		return;
	std::stringstream strm;
	// Dividing by 1000 turns the timer's milliseconds into the seconds durationToString() takes.
	strm << std::left << std::setw(11) << ZUL::durationToString(m_t) << " "
		 << ZUL::Time(0, m_t).toDateTimeString() << " "
		 << std::left << std::setw(11) << ZUL::durationToString(m_timer.difference()/1000) << "\n";
	ZUL::sendMessage(strm.str(), ZUL::Progress, FUNC_ID, 1);
}
