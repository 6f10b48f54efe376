// Process-wide numbered timer slots around the expensive calls of an integration.
#ifndef MERIDO_SolverTimersH
#define MERIDO_SolverTimersH

namespace MERIDO {

/*! Number of timer slots (0 ... 24). Slots in use:
	0 right-hand side inside CVODE, 1 LES setup, 2 LES solve, 3 Jacobian evaluation, 4 factorisation,
	5 right-hand side for difference-quotient Jacobians, 8 preconditioner setup, 19 output writing,
	20 step-completed calculations.
*/
const int SOLVER_TIMER_SLOTS = 25;

/*! Starts slot: takes the start reading and clears the last duration. */
void solverTimerStart(int slot);
/*! Stops slot: on the first stop after a start the elapsed seconds become the last duration and are added
	to the total. Returns the last duration. */
double solverTimerStop(int slot);
/*! Accumulated seconds of slot. */
double solverTimerTotal(int slot);
/*! Clears the total of slot. */
void solverTimerReset(int slot);
/*! Clears the totals of all slots (at every integrator initialisation). */
void solverTimerResetAll();

} // namespace MERIDO

#endif // MERIDO_SolverTimersH
