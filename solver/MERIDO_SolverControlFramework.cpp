/*
 * Runs a simulation from a model's start state or from a restart record to its end time. setModel
 * picks the integrator, linear solver and output scheduler, restart initialises the integrator and
 * enters run, and run alternates integrator steps with outputs, statistics and restart records.
 * Objects created here are kept in the m_own pointers for deletion, and the plain pointers are the
 * ones used. appendRestartInfo and readRestartInfo share one record layout and have to change
 * together. writeStatistics reads the timers that run has filled.
 */
#include "MERIDO_SolverControlFramework.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

#include <sundials/sundials_config.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileStreams.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_Time.h"

#include "MERIDO_IntegratorADI.h"
#include "MERIDO_IntegratorExplicitEuler.h"
#include "MERIDO_IntegratorRungeKutta45.h"
#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_LESBand.h"
#include "MERIDO_LESDense.h"
#include "MERIDO_ModelInterface.h"
#include "MERIDO_OutputScheduler.h"
#include "MERIDO_PrecondInterface.h"
#include "MERIDO_SolverTimers.h"
#include "MERIDO_StallGuard.h"

namespace MERIDO {

namespace {

/*! Tolerance in s below which a reached time counts as an output time. */
const double OUTPUT_TIME_TOLERANCE = 1e-8;

void progress(const std::string & text, const char * funcID, int verbosity = 1) {
	ZUL::sendMessage(text, ZUL::Progress, funcID, verbosity);
}

/*! Error messages of the restart reader carry no function identifier. */
bool restartReadError(const std::string & text) {
	// The constant false lets callers report and fail in a single return statement.
	ZUL::sendMessage(text, ZUL::Error, nullptr, -1);
	return false;
}

} // namespace


SolverControlFramework::SolverControlFramework(ModelInterface * model) {
	// setModel deletes the m_own pointers before anything else, so they must already be null here.
	if (model != nullptr)
		setModel(model);
}


SolverControlFramework::~SolverControlFramework() {
	// Only objects created by setModel are deleted; those supplied by the model stay with it.
	delete m_ownIntegrator;
	delete m_ownLESSolver;
	delete m_ownOutputScheduler;
}


void SolverControlFramework::outputHook(double /*t*/, bool /*atOutputTime*/) {
}


void SolverControlFramework::setModel(ModelInterface * model) {
	const char * const FUNC_ID = "[SolverControlFramework::setModel]";
	delete m_ownIntegrator;
	m_ownIntegrator = nullptr;
	delete m_ownLESSolver;
	m_ownLESSolver = nullptr;
	delete m_ownOutputScheduler;
	m_ownOutputScheduler = nullptr;
	// The working pointers may refer to the objects just deleted, so they are cleared before a
	// null model can return early.
	m_integrator = nullptr;
	m_lesSolver = nullptr;
	m_precond = nullptr;
	m_jacobian = nullptr;
	m_outputScheduler = nullptr;

	// A null model leaves the framework detached, and restart and run then throw.
	m_model = model;
	if (m_model == nullptr)
		return;

	m_integrator = m_model->integratorInterface();
	if (m_integrator == nullptr) {
		m_ownIntegrator = new IntegratorSundialsCVODE;
		m_integrator = m_ownIntegrator;
	}

	m_lesSolver = m_model->lesInterface();
	// The ADI integrator brings its own solver, which replaces even one supplied by the model.
	if (IntegratorADI * adi = dynamic_cast<IntegratorADI *>(m_integrator))
		m_lesSolver = adi->lesInterface();

	if (dynamic_cast<IntegratorRungeKutta45 *>(m_integrator) != nullptr ||
		dynamic_cast<IntegratorExplicitEuler *>(m_integrator) != nullptr)
	{
		// For explicit integrators m_lesSolver stays null, which is why run and writeStatistics
		// test it before use.
		if (m_lesSolver != nullptr)
			throw ZUL::Exception("Providing LES solvers for explicit integrators is not needed and hence treated as an error.",
								 FUNC_ID);
		progress("Explicit intergrators to not require LES solvers.\n", FUNC_ID, 2);
	}
	else if (m_lesSolver == nullptr) {
		// The choice counts only when neither the model nor the integrator gives a solver, and it
		// is read here, so it must be set before this call.
		if (lesSolverChoice == "Band") {
			progress("Creating generic Band LES solver.\n", FUNC_ID, 2);
			m_ownLESSolver = new LESBand;
		}
		else if (lesSolverChoice.empty() || lesSolverChoice == "Dense") {
			progress("Creating generic Dense LES solver.\n", FUNC_ID, 2);
			m_ownLESSolver = new LESDense;
		}
		else {
			// Dropping the model makes a later restart or run throw instead of working with a
			// half-configured framework.
			m_model = nullptr;
			throw ZUL::Exception(ZUL::ArgString("Unknown linear equation system solver '%1' (use Dense or Band).")
								 .arg(lesSolverChoice), FUNC_ID);
		}
		m_lesSolver = m_ownLESSolver;
	}

	m_precond = m_model->preconditionerInterface();
	m_jacobian = m_model->jacobianInterface();

	m_outputScheduler = m_model->outputScheduler();
	if (m_outputScheduler == nullptr) {
		m_ownOutputScheduler = new OutputScheduler;
		m_outputScheduler = m_ownOutputScheduler;
	}
}


void SolverControlFramework::setOutputScheduler(OutputScheduler * scheduler) {
	// The scheduler passed in is not owned and has to outlive the run. setModel overwrites this
	// pointer, so the call belongs after it. A default scheduler created earlier remains in
	// m_ownOutputScheduler until it is deleted there.
	m_outputScheduler = scheduler;
}


// Step 0 begins at the model's t0 and y0; other values choose a record as described at
// readRestartInfo, and the run continues from its time.
void SolverControlFramework::restart(int step) {
	const char * const FUNC_ID = "[SolverControlFramework::restart]";
	if (m_model == nullptr || m_integrator == nullptr || m_outputScheduler == nullptr)
		throw ZUL::Exception("Missing model, integrator or outputScheduler.", FUNC_ID);

	if (step == 0) {
		const double * y0 = m_model->y0();
		const double t0 = m_model->t0();
		try {
			m_integrator->init(m_model, t0, y0, m_lesSolver, m_precond, m_jacobian);
		}
		catch (ZUL::Exception & ex) {
			throw ZUL::Exception(ex, "Initialization of Integrator failed.", FUNC_ID);
		}
		// In a fresh start this return comes before the truncation below, so a trial
		// initialisation leaves an existing restart file untouched.
		if (stopAfterInit) {
			progress("Stopping after successful initialization of integrator.\n", FUNC_ID);
			return;
		}
		// a fresh run starts with an empty restart file
		if (!restartFile.empty()) {
			std::unique_ptr<std::ofstream> out(ZUL::create_ofstream(ZUL::Path(restartFile),
																   std::ios_base::binary | std::ios_base::trunc));
		}
		run(t0);
		return;
	}

	const unsigned int n = m_model->n();
	// records hold n + floor(s/8) doubles; the model may read s bytes, so the buffer is rounded up
	const std::size_t storedDoubles = n + m_model->serializationSize()/8;
	std::vector<double> buffer(n + (m_model->serializationSize() + 7)/8, 0.0);
	// The records to keep go through a temporary file because source and target are the same file.
	// If reading fails, the restart file has not been changed yet.
	const std::string tmpName = restartFile + "tmp";
	double t = 0;
	{
		std::unique_ptr<std::ofstream> tmp(ZUL::create_ofstream(ZUL::Path(tmpName),
															   std::ios_base::binary | std::ios_base::trunc));
		bool ok = readRestartInfo(step, 0.0, &t, buffer.data(), tmp.get());
		// This closes the temporary file, so its contents are flushed before it is opened for
		// reading below.
		tmp.reset();
		if (!ok)
			throw ZUL::Exception("Error reading restart data.", FUNC_ID);
	}
	// the restart file keeps the records up to the one the run continues from
	{
		std::unique_ptr<std::ofstream> out(ZUL::create_ofstream(ZUL::Path(restartFile),
															   std::ios_base::binary | std::ios_base::trunc));
		std::ifstream in;
		// The peek avoids inserting an empty buffer, which would set the fail state of the output
		// stream and look like a copy error. The temporary file is empty when step -2 falls back
		// to the first record.
		if (ZUL::open_ifstream(in, ZUL::Path(tmpName), std::ios_base::binary) && in.peek() != EOF)
			(*out) << in.rdbuf();
		out->flush();
		if (!out->good())
			throw ZUL::Exception(ZUL::ArgString("Couldn't copy temporary file '%1' to '%2'.")
								 .arg(tmpName).arg(restartFile), FUNC_ID);
	}

	try {
		m_integrator->init(m_model, t, buffer.data(), m_lesSolver, m_precond, m_jacobian);
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, "Initialization of Integrator failed.", FUNC_ID);
	}
	if (storedDoubles - m_model->n() != m_model->serializationSize()/8)
		throw ZUL::Exception("Invalid data size in restart file. You MUST NOT add/remove outputs with time "
							 "integration/averaging when restarting!", FUNC_ID);
	// The model's own data follow the n states in the record. They are restored after the
	// integrator's initialisation and before the first step.
	void * modelData = buffer.data() + n;
	m_model->deserialize(modelData);
	if (stopAfterInit) {
		progress("Stopping after successful initialization of integrator.\n", FUNC_ID);
		return;
	}
	run(t);
}


void SolverControlFramework::run(double t) {
	const char * const FUNC_ID = "[SolverControlFramework::run]";
	if (m_model == nullptr || m_integrator == nullptr || m_outputScheduler == nullptr)
		throw ZUL::Exception("Missing model, integrator or outputScheduler.", FUNC_ID);

	progress("\n", FUNC_ID);
	progress(ZUL::ArgString("Running solver from time t=%1 (%2)\n").arg(t).arg(m_model->timeToText(t)).str(), FUNC_ID);

	const double tEnd = m_model->tEnd();
	// This is the first output after the start; the start state itself is stored separately below,
	// and only in a fresh run.
	double tOut = m_outputScheduler->nextOutputTime(t);
	m_runTimer.start();
	m_flushTimer.start();

	try {
		// NaN times count as continuing, too
		const bool continuing = !(t == m_model->t0());
		// The model sees the start state as a completed step before the first real one, in fresh
		// and continued runs alike.
		m_model->stepCompleted(m_integrator->t(), m_integrator->y_out(m_integrator->t()));
		if (!continuing) {
			const double * y0 = m_model->y0();
			m_model->cacheOutputs(m_model->t0(), y0);
			m_flushTimer.start();
		}

		// A continued run passes true here, so that the statistics tables are extended rather than
		// begun anew.
		m_integrator->writeStepStatisticsHeader(logDirectory.str(), continuing);
		if (m_lesSolver != nullptr)
			m_lesSolver->writeStepStatisticsHeader(logDirectory.str(), continuing);
		if (m_precond != nullptr)
			m_precond->writeStepStatisticsHeader(logDirectory.str(), continuing);

		StallGuard stallGuard(maxStepsPerHour);
		stallGuard.start(t);
		std::string stallReason;
		// A start time at or beyond tEnd skips the loop, so no step is made and no restart record
		// is written.
		while (tEnd > t) {
			// Only the result 1 counts as success.
			if (m_integrator->step() != 1)
				throw ZUL::Exception("Error during integrator step call.", FUNC_ID);
			t = m_integrator->t();
			// The guard sees each new time and step size, so a run whose steps hardly advance ends
			// with a reason instead of going on endlessly.
			if (stallGuard.stalled(t, m_integrator->dt(), stallReason))
				throw ZUL::Exception(ZUL::ArgString("The integration makes no progress at t = %1 s (%2): %3.")
									 .arg(t).arg(m_model->timeToText(t)).arg(stallReason).str(), FUNC_ID);
			const double * y = m_integrator->y_out(t);

			// Timer 20 covers step completion and timer 19 output storage; writeStatistics reads
			// the totals under the same numbers.
			solverTimerStart(20);
			m_model->stepCompleted(t, y);
			solverTimerStop(20);

			// every output time reached by this step, with the state interpolated at that time
			bool outputWritten = false;
			// One step can pass several output times: from 3500 to 7300 with hourly outputs it
			// stores 3600 and 7200 and leaves tOut at 10800. The tolerance lets t = 3599.999999995
			// count as 3600.
			while (t + OUTPUT_TIME_TOLERANCE >= tOut) {
				const double * yOut = m_integrator->y_out(tOut);
				solverTimerStart(19);
				m_model->cacheOutputs(tOut, yOut);
				solverTimerStop(19);
				outputHook(tOut, true);
				outputWritten = true;
				const double tNext = m_outputScheduler->nextOutputTime(tOut);
				// A scheduler that does not advance would keep this loop running forever.
				if (tOut >= tNext)
					throw ZUL::Exception(ZUL::ArgString("Output scheduler returned output time %1, which is <= last output time %2.")
										 .arg(tNext).arg(tOut), FUNC_ID);
				tOut = tNext;
				// The last step may overshoot tEnd. With tEnd = 7200 and t = 11000, the loop ends
				// after 7200 and does not store 10800.
				if (tNext > tEnd + OUTPUT_TIME_TOLERANCE)
					break;
			}

			// Statistics rows normally follow the outputs; statisticsEveryStep adds one for each
			// step in between.
			if (outputWritten || statisticsEveryStep) {
				m_integrator->writeStepStatistics();
				if (m_lesSolver != nullptr)
					m_lesSolver->writeStepStatistics(t);
				if (m_precond != nullptr)
					m_precond->writeStepStatistics(t);
			}

			// The timer gives milliseconds, hence the factor 1000 on flushInterval. Flushing waits
			// for a step that stored an output, except at the end, where it always happens.
			if ((m_flushTimer.difference() >= flushInterval*1000 && outputWritten) || t >= tEnd) {
				m_model->flushOutputs();
				m_flushTimer.start();
				if (restartMode != 0)
					appendRestartInfo(t, m_integrator->y_out(t));
			}
			// The hook is called with false once per step, in addition to the calls with true for
			// each output time.
			outputHook(t, false);
			if (outputWritten && t < tEnd && restartMode != 0)
				appendRestartInfo(t, m_integrator->y_out(t));
			// The closing record is stamped tEnd and holds the state interpolated there, even if
			// the last step went further. It does not depend on restartMode; an empty restartFile
			// suppresses it.
			if (t >= tEnd)
				appendRestartInfo(tEnd, m_integrator->y_out(tEnd));
		}
		outputHook(t, false);
		m_runTimer.stop();
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, "Error during integration.", FUNC_ID);
	}
	catch (std::exception & ex) {
		// Standard exceptions such as std::bad_alloc are converted, keeping their text, so that
		// callers can handle them as ZUL::Exception.
		throw ZUL::Exception(ZUL::ArgString("%1\nError during integration.").arg(ex.what()), FUNC_ID);
	}
}


void SolverControlFramework::writeStatistics() {
	const char * const FUNC_ID = "[SolverControlFramework::writeStatistics]";
	const std::string line = std::string(78, '-') + "\n";
	const double W = m_runTimer.difference()/1000;
	// The unit is chosen once from the total time and reused, so that the framework's durations
	// can be compared directly.
	const std::string u = ZUL::Time::suggestedTimeUnit(W);
	// An output time of 3 s in a run of 120 s gives 2.5 percent; a zero wall clock time gives 0
	// instead of a division by zero.
	auto share = [W](double seconds) { return W > 0 ? seconds/W*100 : 0.0; };

	progress("\nSolver statistics\n", FUNC_ID);
	progress(line, FUNC_ID);
	progress(ZUL::ArgString("Wall clock time                            = %1\n")
			 .arg(ZUL::Time::formatDuration(W, u), 13).str(), FUNC_ID);
	progress(line, FUNC_ID);

	std::unique_ptr<std::ofstream> summaryFile;
	if (logDirectory.isValid()) {
		summaryFile.reset(ZUL::create_ofstream(logDirectory / "summary.txt", std::ios_base::trunc));
		// An unwritable summary only causes a warning, and the insertions into the failed stream
		// then do nothing.
		if (!summaryFile->good())
			ZUL::sendMessage(ZUL::ArgString("Cannot write '%1'.").arg(logDirectory / "summary.txt"),
							 ZUL::Warning, FUNC_ID, 1);
		(*summaryFile) << "WallClockTime=" << W << '\n';
	}
	// Without a valid log directory this is null, and the metric writers called below have to
	// accept that.
	std::ostream * summary = summaryFile.get();

	const double outputTime = solverTimerTotal(19);
	const double stepCompletedTime = solverTimerTotal(20);
	progress(ZUL::ArgString("Framework: Output writing                  = %1 (%2 %%)    \n")
			 .arg(ZUL::Time::formatDuration(outputTime, u), 13).arg(share(outputTime), 5, 'f', 2).str(), FUNC_ID);
	progress(ZUL::ArgString("Framework: Step-completed calculations     = %1 (%2 %%)    \n")
			 .arg(ZUL::Time::formatDuration(stepCompletedTime, u), 13).arg(share(stepCompletedTime), 5, 'f', 2).str(),
			 FUNC_ID);
	if (summary != nullptr)
		(*summary) << "FrameworkTimeWriteOutputs=" << outputTime << '\n'
				   << "FrameworkTimeStepCompleted=" << stepCompletedTime << '\n';

	if (m_integrator != nullptr)
		m_integrator->writeMetrics(W, summary);
	if (m_lesSolver != nullptr)
		m_lesSolver->writeMetrics(W, summary);
	if (m_model != nullptr)
		m_model->writeMetrics(W, summary);
	progress(line, FUNC_ID);
}


void SolverControlFramework::appendRestartInfo(double t, const double * y) {
	const char * const FUNC_ID = "[SolverControlFramework::appendRestartInfo]";
	if (restartFile.empty())
		return;
	const ZUL::Path fname(restartFile);
	// every 10 minutes the current file becomes the backup, so a damaged write never costs all records
	if (m_backupTimer.difference() > 600000 && fname.isFile()) {
		fname.move(fname + ".bak");
		m_backupTimer.start();
	}
	// Mode 2 collects one record after another, while the other modes keep just the latest one.
	// Selecting a record by number is therefore useful only with mode 2.
	std::unique_ptr<std::ofstream> out(ZUL::create_ofstream(fname, std::ios_base::binary |
									   (restartMode == 2 ? std::ios_base::app : std::ios_base::trunc)));
	// A file that cannot be opened costs this record but not the run; the next call tries again.
	if (!out->good()) {
		ZUL::sendMessage(ZUL::ArgString("Cannot open restart file '%1' for writing, trying again shortly.")
						 .arg(restartFile), ZUL::Warning, FUNC_ID, 1);
		return;
	}
	const unsigned int n = m_model->n();
	const std::size_t modelDoubles = m_model->serializationSize()/8;
	// The count covers states and model data together: n = 10 with 16 bytes of model data gives
	// 12. Its fixed 32-bit width is part of the file format.
	const std::uint32_t count = static_cast<std::uint32_t>(n + modelDoubles);
	out->write(reinterpret_cast<const char *>(&t), sizeof(double));
	out->write(reinterpret_cast<const char *>(&count), sizeof(count));
	out->write(reinterpret_cast<const char *>(y), static_cast<std::streamsize>(sizeof(double)*n));
	if (modelDoubles > 0) {
		// room for all s bytes the model writes; the record keeps floor(s/8) doubles of them
		std::vector<double> modelData((m_model->serializationSize() + 7)/8, 0.0);
		void * p = modelData.data();
		// serialize moves p past the data, so the write below starts from the vector again.
		m_model->serialize(p);
		out->write(reinterpret_cast<const char *>(modelData.data()),
				   static_cast<std::streamsize>(sizeof(double)*modelDoubles));
	}
	// Closing the stream flushes the record before the message reports it.
	out.reset();
	progress("Wrote restart file.\n", FUNC_ID, 2);
}


// Step k > 0 selects the k-th record, -1 the last one and -2 the last one before the given time.
// yOut needs room for the n states plus the model's stored doubles. With a copyStream, the records
// to keep are written to it as well. Failures are reported as messages and return false.
bool SolverControlFramework::readRestartInfo(int step, double time, double * tOut, double * yOut,
											 std::ostream * copyStream)
{
	std::ifstream in;
	if (!ZUL::open_ifstream(in, ZUL::Path(restartFile), std::ios_base::binary))
		return restartReadError(ZUL::ArgString("Cannot open restart file '%1' for reading.").arg(restartFile).str());

	std::uint32_t count = 0;
	// tOut is overwritten before the record has been checked, so the caller may use it only after
	// a result of true.
	in.read(reinterpret_cast<char *>(tOut), sizeof(double));
	in.read(reinterpret_cast<char *>(&count), sizeof(count));
	if (!in)
		return restartReadError("Failed to read first block in restart file.");
	// the size is checked before anything is allocated for it: a damaged count must not ask for gigabytes
	const unsigned int n = m_model->n();
	if (n + m_model->serializationSize()/8 != count)
		return restartReadError(ZUL::ArgString("Size mismatch between restart file (n = %1) and size returned by model (n = %2)")
								.arg(count).arg(n).str());
	std::vector<double> values(count);
	in.read(reinterpret_cast<char *>(values.data()), static_cast<std::streamsize>(sizeof(double)*count));
	if (!in)
		return restartReadError("Failed to read first block in restart file.");
	// The 12 bytes are the time (8) and the count (4); a count of 12 makes a record of 12 + 96 =
	// 108 bytes.
	const std::streamoff recordSize = 12 + 8*static_cast<std::streamoff>(count);

	// reads the next record; every record must have the size of the first one
	auto readRecord = [&](double & t, std::vector<double> & v) {
		std::uint32_t c = 0;
		in.read(reinterpret_cast<char *>(&t), sizeof(double));
		in.read(reinterpret_cast<char *>(&c), sizeof(c));
		// A differing count means the file is damaged or the position is not at a record's start,
		// so the values are not read.
		if (!in || c != count)
			return false;
		in.read(reinterpret_cast<char *>(v.data()), static_cast<std::streamsize>(sizeof(double)*count));
		return static_cast<bool>(in);
	};
	auto copyRecord = [&](double t, const std::vector<double> & v) {
		if (copyStream == nullptr)
			return;
		copyStream->write(reinterpret_cast<const char *>(&t), sizeof(double));
		copyStream->write(reinterpret_cast<const char *>(&count), sizeof(count));
		copyStream->write(reinterpret_cast<const char *>(v.data()), static_cast<std::streamsize>(sizeof(double)*count));
	};
	auto result = [&](double t, const std::vector<double> & v) {
		*tOut = t;
		std::copy(v.begin(), v.end(), yOut);
		return true;
	};

	if (step == -1) {
		// Counting back from the end works because all records have one size.
		in.seekg(-recordSize, std::ios_base::end);
		// After a failed seek the stream stays in its fail state, so readRecord below fails and
		// ends the function.
		if (!in) {
			ZUL::sendMessage("Error seeking.", ZUL::Error, nullptr, -1);
		}
		double t = 0;
		if (!readRecord(t, values))
			return restartReadError("Error reading last block in restart file.");
		if (copyStream != nullptr) {
			// Any end-of-file state is cleared before rewinding; the whole file is kept, since the
			// run continues after its last record.
			in.clear();
			in.seekg(0);
			(*copyStream) << in.rdbuf();
		}
		return result(t, values);
	}

	if (step > 0) {
		// record k itself; the copy ends with it, so that the continued run appends after it
		double t = *tOut;
		// Record 1 is already in values. For step = 3 the loop copies 1 and reads 2, then copies 2
		// and reads 3, and record 3 is copied after the loop. If a read fails, i is the number of
		// complete records.
		for (int i = 1; i < step; ++i) {
			copyRecord(t, values);
			if (!readRecord(t, values))
				return restartReadError(ZUL::ArgString("Restart file has only %1 steps stored, so we cannot continue from step #%2")
										.arg(i).arg(step).str());
		}
		copyRecord(t, values);
		return result(t, values);
	}

	if (step == -2) {
		// the last record with a time up to time - 1e-10; the first one when none is
		double tPrevious = *tOut;
		// This fall-back returns the first record without copying it, so the kept file starts
		// empty.
		if (tPrevious > time - 1e-10)
			return result(tPrevious, values);
		copyRecord(tPrevious, values);
		std::vector<double> next(count);
		for (;;) {
			double t = 0;
			// The peek tells a clean end after a complete record from a record that breaks off,
			// which is an error.
			if (in.peek() == EOF)
				return result(tPrevious, values); // all records are earlier
			if (!readRecord(t, next))
				return restartReadError(ZUL::ArgString("Error reading block after time t = %1 in restart file.")
										.arg(tPrevious).str());
			// With records at 3600, 7200 and 10800 and time = 7200, the record at 7200 is already
			// too late and the one at 3600 is returned. The record read ahead is not copied.
			if (t > time - 1e-10)
				return result(tPrevious, values);
			copyRecord(t, next);
			tPrevious = t;
			// Swapping keeps the accepted record in values and reuses the other buffer for the
			// next read.
			values.swap(next);
		}
	}

	// Step 0 and values below -2 select no record and end here.
	return restartReadError(ZUL::ArgString("Restart file has only %1 steps stored, so we cannot continue from step #%2")
							.arg(0).arg(step).str());
}


void SolverControlFramework::printVersionInfo() {
	const char * const FUNC_ID = "[SolverControlFramework::printVersionInfo]";
	progress(ZUL::ArgString("Integrator Framework Version                     %1\n").arg("1.1.0").str(), FUNC_ID);
	// This number comes from the SUNDIALS configuration header at compile time, whereas the other
	// two are literals that must be kept up to date by hand.
	progress(ZUL::ArgString("SUNDIALS Version                                 %1\n").arg(SUNDIALS_VERSION).str(), FUNC_ID);
	progress(ZUL::ArgString("Suite Sparse Version                             %1.%2.%3\n").arg(4).arg(5).arg(4).str(), FUNC_ID);
}

} // namespace MERIDO
