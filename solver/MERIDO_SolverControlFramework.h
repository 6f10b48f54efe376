// The main loop of every simulation: drives a model from its start to its end time.
#ifndef MERIDO_SolverControlFrameworkH
#define MERIDO_SolverControlFrameworkH

#include <cstdint>
#include <iosfwd>
#include <string>

#include "ZUL_Path.h"
#include "ZUL_WallTimer.h"

namespace MERIDO {

class ModelInterface;
class IntegratorInterface;
class IntegratorSundialsCVODE;
class LESInterface;
class PrecondInterface;
class JacobianInterface;
class OutputScheduler;

/*! Binds one model to an integrator, a linear-equation solver, an optional preconditioner and Jacobian and
	an output scheduler, and integrates from the model's start time to its end time: every accepted step is
	reported to the model (stepCompleted), every output time with the interpolated state (cacheOutputs),
	outputs are flushed at wall-clock intervals, restart records are kept when a restart file is named, and
	writeStatistics() prints the solver statistics afterwards.

	Where the model supplies no integrator, solver or scheduler, setModel() creates and owns defaults:
	CVODE, the solver named by lesSolverChoice ("Dense" or "Band", dense when empty) and full-hour outputs.
	Everything runs on the caller's thread.

	Use: construct; set logDirectory (and the other public members); setModel(); setOutputScheduler();
	restart(0); writeStatistics().
*/
class SolverControlFramework {
public:
	/*! Sets the defaults; calls setModel() when model is not null. */
	explicit SolverControlFramework(ModelInterface * model = nullptr);
	/*! Deletes the integrator, solver and scheduler the framework created itself. */
	virtual ~SolverControlFramework();

	SolverControlFramework(const SolverControlFramework &) = delete;
	SolverControlFramework & operator=(const SolverControlFramework &) = delete;

	/*! Called by the run loop at every output time (atOutputTime true) and after every step. Does nothing. */
	virtual void outputHook(double t, bool atOutputTime);

	/*! Chooses integrator, solver, preconditioner, Jacobian and output scheduler for model (borrowed).
		Throws ZUL::Exception. */
	void setModel(ModelInterface * model);
	/*! Replaces the output scheduler (borrowed). Call after setModel(). */
	void setOutputScheduler(OutputScheduler * scheduler);
	/*! Initialises the integrator and runs the integration. step 0 starts at the model's t0; -1 continues
		from the last restart record, -2 from one chosen by time, k > 0 from the record before position k.
		Throws ZUL::Exception. */
	void restart(int step);
	/*! Prints the statistics block and writes "summary.txt" into logDirectory (when set). */
	void writeStatistics();

	/*! Writes one restart record for time t and state y (n values) when restartFile is set. */
	void appendRestartInfo(double t, const double * y);
	/*! Reads a restart record: step -1 the last one, -2 the last one with a time below time - 1e-10
		(the first when none), k > 0 the record k - 1 (the first for k = 1). tOut gets the time, yOut
		(n + serializationSize/8 values) the data. Every record before the returned one is copied to
		copyStream when given. Returns false after an error message. */
	bool readRestartInfo(int step, double time, double * tOut, double * yOut, std::ostream * copyStream);

	/*! Prints the framework's version line (for the console solver). */
	static void printVersionInfo();

	/*! Directory of the statistics tables and of "summary.txt"; empty: no files. */
	ZUL::Path		logDirectory;
	/*! Restart file; empty disables restart records. */
	std::string		restartFile;
	/*! 0: only the record at the end; 2: every record is appended; other: each record replaces the file. */
	std::uint32_t	restartMode = 1;
	/*! restart() returns right after initialising the integrator. */
	bool			stopAfterInit = false;
	/*! Write the per-step statistics after every step, not only after steps that reached an output time. */
	bool			statisticsEveryStep = false;
	/*! A run that takes more steps within one hour of simulated time ends with an error: its step
		size collapsed (see StallGuard). */
	unsigned long	maxStepsPerHour = 100000;
	/*! Minimum wall-clock time between two flushOutputs() calls, in s. */
	double			flushInterval = 5.0;
	/*! Linear-equation solver created when the model supplies none: "Dense" (also when empty) or "Band"
		(full bandwidth; models that know their bandwidth supply an LESBand themselves). */
	std::string		lesSolverChoice;

private:
	/*! The integration loop from t to the model's end time. */
	void run(double t);

	ModelInterface			*m_model = nullptr;
	IntegratorInterface		*m_integrator = nullptr;
	LESInterface			*m_lesSolver = nullptr;
	PrecondInterface		*m_precond = nullptr;
	JacobianInterface		*m_jacobian = nullptr;
	OutputScheduler			*m_outputScheduler = nullptr;

	/*! Wall-clock time of the whole run. */
	ZUL::WallTimer			m_runTimer;
	/*! Time since the last flushOutputs(). */
	ZUL::WallTimer			m_flushTimer;
	/*! Time since the restart file was last moved to its ".bak" copy. */
	ZUL::WallTimer			m_backupTimer;

	IntegratorSundialsCVODE	*m_ownIntegrator = nullptr;
	LESInterface			*m_ownLESSolver = nullptr;
	OutputScheduler			*m_ownOutputScheduler = nullptr;
};

} // namespace MERIDO

#endif // MERIDO_SolverControlFrameworkH
