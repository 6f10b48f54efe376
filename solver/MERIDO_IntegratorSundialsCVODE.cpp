/*
 * Advances a model's state in time with SUNDIALS CVODE, one internal step per call of step().
 * init() must come first: it builds the run's CVODEData, sets the options and brings up Jacobian,
 * linear solver and preconditioner. While stepping, CVODE calls the C callbacks, which find the
 * model and its helpers through that CVODEData. Exceptions must not unwind through CVODE's C code,
 * so the model callbacks store them there and step() throws them again. After a successful step,
 * time, step size and counters are copied out of CVODE; statistics, metrics and state images work
 * from these copies.
 */
#include "MERIDO_IntegratorSundialsCVODE.h"

#include <cmath>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <vector>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileStreams.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_MessageIndentGuard.h"
#include "ZUL_Path.h"
#include "ZUL_Time.h"

#include "MERIDO_CVODEData.h"
#include "MERIDO_JacobianInterface.h"
#include "MERIDO_LESInterface.h"
#include "MERIDO_LESInterfaceIterative.h"
#include "MERIDO_ModelInterface.h"
#include "MERIDO_PrecondInterface.h"
#include "MERIDO_Serialization.h"
#include "MERIDO_SolverTimers.h"
#include "MERIDO_StatisticsRow.h"
#include "MERIDO_SundialsKernels.h"

namespace MERIDO {

namespace {

/*! Magic number of integrator state images: the bytes "2IMF". */
const std::int32_t IMAGE_MAGIC = 0x464D4932;
/*! Image version 2: time, step size, order, state and counters (CVODE's history is not part of it). */
const std::int32_t IMAGE_VERSION = 2;

void progress(const std::string & text, const char * funcID, int verbosity = 1) {
	ZUL::sendMessage(text, ZUL::Progress, funcID, verbosity);
}

// SUNContext_Free() wants the address of the handle, so this adapter passes its own copy and can
// serve as deleter of the shared pointer.
void deleteContext(SUNContext ctx) {
	SUNContext_Free(&ctx);
}

} // namespace


// *** C callbacks registered with CVODE; userData is the CVODEData of the run ***

/*! Right-hand side dy/dt = f(t, y), timed in slot 0. */
extern "C" int IntegratorSundialsCVODE_f(double t, N_Vector y, N_Vector ydot, void * userData) {
	CVODEData * data = static_cast<CVODEData *>(userData);
	// Start and stop enclose the try block, and the catch branch does not return, so slot 0 is
	// stopped after a failure as well.
	solverTimerStart(0);
	int res;
	try {
		res = IntegratorSundialsCVODE::evaluateModel(data->m_model, t, N_VGetArrayPointer(y),
													 N_VGetArrayPointer(ydot));
	}
	catch (...) {
		data->storeCurrentException();
		// A negative result is unrecoverable for CVODE: it gives up the step instead of retrying
		// with a smaller one, and control gets back to step().
		res = -1;
	}
	solverTimerStop(0);
	return res;
}


/*! Error weights from the model; its result is not looked at. */
extern "C" int IntegratorSundialsCVODE_ewt(N_Vector y, N_Vector ewt, void * userData) {
	CVODEData * data = static_cast<CVODEData *>(userData);
	try {
		data->m_model->calculateErrorWeights(N_VGetArrayPointer(y), N_VGetArrayPointer(ewt));
	}
	catch (...) {
		data->storeCurrentException();
		// A non-zero result tells CVODE that the weights could not be set.
		return -1;
	}
	return 0;
}


/*! Jv = J v with the model's Jacobian (iterative solvers). */
extern "C" int IntegratorSundialsCVODE_jacTimesVec(N_Vector v, N_Vector Jv, double /*t*/, N_Vector /*y*/,
												   N_Vector /*fy*/, void * userData, N_Vector /*tmp*/)
{
	CVODEData * data = static_cast<CVODEData *>(userData);
	try {
		// No null test is needed, because init() registers this callback only when a Jacobian was
		// given. The model's return code goes to CVODE unchanged.
		return data->m_jacobian->jacTimesVec(N_VGetArrayPointer(v), N_VGetArrayPointer(Jv));
	}
	catch (...) {
		data->storeCurrentException();
		return -1;
	}
}


/*! Preconditioner set-up: refreshes the Jacobian (slot 3) and the preconditioner (slot 8). */
extern "C" int CVSpilsPrecSetupFn_f(double t, N_Vector y, N_Vector fy, int jacobianDataCurrent,
									int * jacobianUpdated, double gamma, void * userData)
{
	CVODEData * data = static_cast<CVODEData *>(userData);
	try {
		int res = 0;
		bool updated = false;
		// A true jacobianDataCurrent means that CVODE allows the saved Jacobian data to be reused
		// with a new gamma. The Jacobian is then left alone, but the preconditioner below is still
		// set up, because the Newton matrix I - gamma J changes with gamma.
		if (data->m_jacobian != nullptr && !jacobianDataCurrent) {
			solverTimerStart(3);
			res = data->m_jacobian->setup(t, N_VGetArrayPointer(y), N_VGetArrayPointer(fy), nullptr, gamma);
			solverTimerStop(3);
			updated = true;
		}
		if (data->m_precond != nullptr) {
			bool precondUpdated = false;
			solverTimerStart(8);
			res = data->m_precond->setup(t, N_VGetArrayPointer(y), N_VGetArrayPointer(fy), nullptr,
										 jacobianDataCurrent != 0, &precondUpdated, gamma);
			solverTimerStop(8);
			// Either object may have renewed the Jacobian data; CVODE has to learn of it in both
			// cases, since it decides from this when to ask for fresh data.
			updated = updated || precondUpdated;
		}
		*jacobianUpdated = updated ? 1 : 0;
		return res;
	}
	catch (...) {
		data->storeCurrentException();
		return -1;
	}
}


/*! Preconditioner solve P z = r; without a preconditioner z = r. */
extern "C" int CVSpilsPrecSolveFn_f(double t, N_Vector y, N_Vector fy, N_Vector r, N_Vector z, double gamma,
									double delta, int side, void * userData)
{
	CVODEData * data = static_cast<CVODEData *>(userData);
	try {
		if (data->m_precond != nullptr)
			return data->m_precond->solve(t, N_VGetArrayPointer(y), N_VGetArrayPointer(fy), nullptr,
										  N_VGetArrayPointer(r), N_VGetArrayPointer(z), gamma, delta, side);
		// Without a preconditioner P is the identity. This case occurs when only a Jacobian was
		// given, because init() registers the callbacks for either of the two.
		std::memcpy(N_VGetArrayPointer(z), N_VGetArrayPointer(r), sizeof(double)*data->m_model->n());
		return 0;
	}
	catch (...) {
		data->storeCurrentException();
		return -1;
	}
}


/*! CVODE's errors and warnings go to the message handler. */
extern "C" void CVErrHandlerFn_f(int errorCode, const char * module, const char * function, char * msg,
								 void * /*userData*/)
{
	// The sign of the code selects the message type: negative codes are errors, positive ones
	// warnings, and 0 produces no message.
	const char * const FUNC_ID = "[CVErrHandlerFn_f]";
	try {
		if (errorCode < 0)
			ZUL::sendMessage(ZUL::ArgString("Error in CVODE Integrator module '%1', function '%2':\n%3")
							 .arg(module).arg(function).arg(msg), ZUL::Error, FUNC_ID, -1);
		else if (errorCode > 0)
			ZUL::sendMessage(ZUL::ArgString("CVODE Integrator module '%1', function '%2': %3\n")
							 .arg(module).arg(function).arg(msg), ZUL::Warning, FUNC_ID, -1);
	}
	catch (...) {
		// a failing message must not unwind through CVODE
	}
}


// *** IntegratorSundialsCVODE ***

IntegratorSundialsCVODE::IntegratorSundialsCVODE() {
	SUNContext ctx = nullptr;
	if (SUNContext_Create(nullptr, &ctx) != 0 || ctx == nullptr)
		throw ZUL::Exception("Cannot create SUNDIALS context.", "[IntegratorSundialsCVODE::IntegratorSundialsCVODE]");
	// The shared pointer frees the context when its last holder goes. The vectors and the CVODE
	// memory are created with this context and must be gone by then.
	m_sunContext = std::shared_ptr<struct _SUNContext>(ctx, deleteContext);
}


IntegratorSundialsCVODE::~IntegratorSundialsCVODE() {
	// The destructor body runs before the members are destroyed, so vectors and CVODE memory are
	// freed while this object still holds the context.
	delete m_data;
}


const char * IntegratorSundialsCVODE::identifier() const {
	return "CVODE";
}


int IntegratorSundialsCVODE::evaluateModel(ModelInterface * model, double t, const double * y, double * ydot) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE_f]";
	const char * failing = nullptr;
	// Time and state have to be set before the derivatives are requested. The first call that
	// fails ends the sequence, and its name is kept for the message.
	int res = model->setTime(t);
	if (res != ModelInterface::CalculationSuccess)
		failing = "setTime()";
	else {
		res = model->setY(y);
		if (res != ModelInterface::CalculationSuccess)
			failing = "setY()";
		else {
			res = model->ydot(ydot);
			if (res != ModelInterface::CalculationSuccess)
				failing = "ydot()";
		}
	}
	if (failing == nullptr)
		return 0;
	// A recoverable error returns 1, on which CVODE tries again, usually with a smaller step. For
	// example, a ydot() that rejects a state too far ahead gives a warning and a retry; other
	// failures return -1 and end the step.
	if (res == ModelInterface::CalculationRecoverableError) {
		ZUL::sendMessage(ZUL::ArgString("%1 function (in physical model) returned with 'recoverable error' at time t=%2")
						 .arg(failing).arg(t), ZUL::Warning, FUNC_ID, 2);
		return 1;
	}
	return -1;
}


void IntegratorSundialsCVODE::init(ModelInterface * model, double t0, const double * y0, LESInterface * les,
								   PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::init]";
	if (model == nullptr)
		throw ZUL::Exception("Missing model.", FUNC_ID);
	// every Newton iteration needs the linear solver
	if (les == nullptr)
		throw ZUL::Exception("CVODE integrator requires a linear equation system solver.", FUNC_ID);

	delete m_data;
	// Cleared before the allocation: if new throws, the destructor would otherwise delete the old
	// object a second time.
	m_data = nullptr;
	m_data = new CVODEData;
	m_data->m_model = model;
	m_data->m_les = les;
	m_data->m_precond = precond;
	m_data->m_jacobian = jacobian;
	const unsigned int n = model->n();
	SUNContext ctx = m_sunContext.get();
	// From here on CVODEData owns what is created, so an exception further down leaks nothing; it
	// is freed by the next init() or the destructor.
	m_data->m_y = N_VNew_Serial(static_cast<sunindextype>(n), ctx);
	m_data->m_yOut = N_VNew_Serial(static_cast<sunindextype>(n), ctx);
	if (m_data->m_y == nullptr || m_data->m_yOut == nullptr)
		throw ZUL::Exception("Cannot create CVODE state vectors.", FUNC_ID);
	// CVODE clones all its vectors from y: they all get the compiled kernels
	useCompiledVectorKernels(m_data->m_y);
	useCompiledVectorKernels(m_data->m_yOut);

	progress("Initializing CVODE integrator\n", FUNC_ID);
	ZUL::MessageIndentGuard indent;

	m_data->m_cvodeMem = CVodeCreate(CV_BDF, ctx);
	if (m_data->m_cvodeMem == nullptr)
		throw ZUL::Exception("CVodeCreate init error.", FUNC_ID);
	void * mem = m_data->m_cvodeMem;

	m_data->m_t = t0;
	// The model's initial step is reported by dt() until the first step is done, and is handed to
	// CVODE below. CVODE takes 0 as a request to estimate the step itself.
	m_data->m_dt = model->dt0();
	// Filled before CVodeInit(), which takes its start state from this vector.
	std::memcpy(N_VGetArrayPointer(m_data->m_y), y0, sizeof(double)*n);

	// every integrator initialisation starts the timing figures from zero
	solverTimerResetAll();
	if (CVodeInit(mem, IntegratorSundialsCVODE_f, t0, m_data->m_y) != CV_SUCCESS)
		throw ZUL::Exception("CVodeInit init error.", FUNC_ID);

	// Every callback casts its userData back to CVODEData, so exactly this pointer type must be
	// registered, and before the first step.
	CVodeSetUserData(mem, m_data);
	CVodeSetMaxOrd(mem, maxOrder);
	CVodeSetMaxNumSteps(mem, maxSteps);
	CVodeSetInitStep(mem, m_data->m_dt);
	CVodeSetMaxStep(mem, dtMax);
	CVodeSetMinStep(mem, dtMin);

	// The ways of weighting the error exclude each other: weights from the model win and leave
	// relTol, absTol and absTolVec unused; otherwise a filled absTolVec replaces the scalar
	// absTol.
	if (model->hasErrorWeightsFunction()) {
		CVodeWFtolerances(mem, IntegratorSundialsCVODE_ewt);
	}
	else if (absTolVec.empty()) {
		CVodeSStolerances(mem, relTol, absTol);
	}
	else {
		// A longer vector is accepted and its first n entries count. With n = 100, 99 entries
		// throw, while 120 pass and the last 20 are ignored.
		if (absTolVec.size() < n)
			throw ZUL::Exception("Invalid size of absTolVec.", FUNC_ID);
		m_data->m_absTol = N_VNew_Serial(static_cast<sunindextype>(n), ctx);
		std::memcpy(N_VGetArrayPointer(m_data->m_absTol), absTolVec.data(), sizeof(double)*n);
		CVodeSVtolerances(mem, relTol, m_data->m_absTol);
	}

	CVodeSetErrHandlerFn(mem, CVErrHandlerFn_f, m_data);

	// 0 means that CVODE's default stays in force; the same holds for maxNonLinIters below.
	if (nonlinConvCoef != 0.0) {
		progress(ZUL::ArgString("Setting NonlinConvCoef to %1.\n").arg(nonlinConvCoef).str(), FUNC_ID);
		CVodeSetNonlinConvCoef(mem, nonlinConvCoef);
	}
	if (maxNonLinIters != 0) {
		progress(ZUL::ArgString("Setting MaxNonLinIters (maxcor) to %1.\n").arg(maxNonLinIters).str(), FUNC_ID);
		CVodeSetMaxNonlinIters(mem, static_cast<int>(maxNonLinIters));
	}
	// This matters only when maxOrder exceeds 2, because BDF methods of order 1 and 2 have no such
	// stability limit.
	if (stabilityLimitDetection)
		CVodeSetStabLimDet(mem, SUNTRUE);

	if (jacobian != nullptr) {
		progress("Initializing Jacobian implementation\n", FUNC_ID);
		// The Jacobian comes first because the linear solver and the preconditioner receive it in
		// their own init().
		jacobian->init(model);
	}

	progress("Initializing LES solver implementation\n", FUNC_ID);
	// Needs the CVODE memory created above, which the solver can get from this integrator through
	// cvodeMem(). It also has to precede CVodeSetPreconditioner(), which fails while no linear
	// solver is attached.
	les->init(model, this, precond, jacobian);

	// Applies to iterative solvers only. A Jacobian alone is reason enough to register the
	// callbacks, because the set-up callback is what refreshes it for the J*v products.
	if (dynamic_cast<LESInterfaceIterative *>(les) != nullptr && (precond != nullptr || jacobian != nullptr)) {
		if (CVodeSetPreconditioner(mem, CVSpilsPrecSetupFn_f, CVSpilsPrecSolveFn_f) != CVLS_SUCCESS)
			throw ZUL::Exception("Error registering CVSpilsPrecSetupFn_f and/or CVSpilsPrecSolveFn_f.", FUNC_ID);
		if (jacobian != nullptr) {
			progress("Registering own Jacobian implementation with J*v function.\n", FUNC_ID);
			// No set-up function is given for J*v, since CVSpilsPrecSetupFn_f already updates the
			// Jacobian.
			CVodeSetJacTimes(mem, nullptr, IntegratorSundialsCVODE_jacTimesVec);
		}
		else {
			progress("Using DQ-Approximation for J*v function.\n", FUNC_ID);
		}
		if (precond != nullptr) {
			progress("Initializing Preconditioner implementation\n", FUNC_ID);
			precond->init(model, this, jacobian);
		}
	}
}


void IntegratorSundialsCVODE::readCounters() {
	void * mem = m_data->m_cvodeMem;
	long v = 0;
	// A reported figure is CVODE's count since its last start plus the offset: with 120 steps
	// before a restart and 30 after it, the result is 150.
	CVodeGetNumSteps(mem, &v);					m_data->m_statNumSteps = v + m_data->m_offsetNumSteps;
	// v is set back to 0 before each query, so that a getter which fails does not leave the
	// previous figure in this counter.
	v = 0; CVodeGetNumRhsEvals(mem, &v);		m_data->m_statNumRhsEvals = v + m_data->m_offsetNumRhsEvals;
	v = 0; CVodeGetNumLinSolvSetups(mem, &v);	m_data->m_statNumLinSetups = v + m_data->m_offsetNumLinSetups;
	v = 0; CVodeGetNumNonlinSolvIters(mem, &v);	m_data->m_statNumNIters = v + m_data->m_offsetNumNIters;
	v = 0; CVodeGetNumNonlinSolvConvFails(mem, &v); m_data->m_statNumNCFails = v + m_data->m_offsetNumNCFails;
	v = 0; CVodeGetNumErrTestFails(mem, &v);	m_data->m_statNumErrFails = v + m_data->m_offsetNumErrFails;
}


int IntegratorSundialsCVODE::step() {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::step]";
	// A step without init() is reported as a failure, not as an exception.
	if (m_data == nullptr)
		return -1;
	void * mem = m_data->m_cvodeMem;

	if (reinitRequested) {
		// CVODE restarts its counters at 0: keep what was counted so far as offsets
		readCounters();
		// The totals are assigned, not added, because they already contain the old offset: offset
		// 120 plus 30 new steps gives 150, and adding that to 120 would count the first steps
		// twice.
		m_data->m_offsetNumSteps = m_data->m_statNumSteps;
		m_data->m_offsetNumRhsEvals = m_data->m_statNumRhsEvals;
		m_data->m_offsetNumLinSetups = m_data->m_statNumLinSetups;
		m_data->m_offsetNumNIters = m_data->m_statNumNIters;
		m_data->m_offsetNumNCFails = m_data->m_statNumNCFails;
		m_data->m_offsetNumErrFails = m_data->m_statNumErrFails;
		// CVODE estimates the first step from the derivatives after the restart: the last step before it was often
		// cut short by a stop time, and a step that suited the old inputs seldom suits the new ones (a third of the
		// failed steps of an annual run)
		CVodeSetInitStep(mem, 0.0);
		// The restart begins from the time and state of the last step and discards CVODE's
		// history, hence method order 1.
		int res = CVodeReInit(mem, m_data->m_t, m_data->m_y);
		if (res != CV_SUCCESS) {
			ZUL::sendMessage(ZUL::ArgString("CVodeReInit() returned with error code %1.").arg(res),
							 ZUL::Error, FUNC_ID, -1);
			return -1;
		}
		progress(ZUL::ArgString("Restarting CVODE integrator at t = %1 s with method order 1.\n")
				 .arg(m_data->m_t).str(), FUNC_ID, 3);
		// Cleared only after a successful restart, so a failed one is still pending at the next
		// call.
		reinitRequested = false;
	}

	// Passed on before every step, because CVODE drops a stop time once it has returned at it. The
	// value 0 stands for no stop time.
	if (stopTime != 0)
		CVodeSetStopTime(mem, stopTime);

	double tReached = m_data->m_t;
	// In one-step mode CVODE returns after a single internal step. The end time then only gives
	// direction and scale for the first step, so a step may pass it unless stopTime prevents that.
	int res = CVode(mem, m_data->m_model->tEnd(), m_data->m_y, &tReached, CV_ONE_STEP);
	// a model exception inside a callback ends the run with the model's own message
	m_data->rethrowStoredException();
	// Ending exactly at the stop time is a normal step. On other codes the time, step size and
	// counters keep their values from the last good step.
	if (res != CV_SUCCESS && res != CV_TSTOP_RETURN)
		return -1;

	m_data->m_t = tReached;
	readCounters();
	CVodeGetLastOrder(mem, &m_data->m_lastOrder);
	CVodeGetLastStep(mem, &m_data->m_lastStepSize);
	// From now on dt() gives the size of the step just taken and no longer the initial one.
	m_data->m_dt = m_data->m_lastStepSize;
	return 1;
}


double IntegratorSundialsCVODE::t() const {
	return m_data != nullptr ? m_data->m_t : 0;
}


double IntegratorSundialsCVODE::dt() const {
	return m_data != nullptr ? m_data->m_dt : 0;
}


const double * IntegratorSundialsCVODE::y_out(double t) const {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::y_out]";
	if (m_data == nullptr)
		throw ZUL::Exception("Cannot interpolate values.", FUNC_ID);
	// output times up to 1e-8 s beyond the reached time count as reached (the run loop's tolerance);
	// CVODE would refuse them when they lie beyond its round-off margin
	if (std::fabs(t - m_data->m_t) <= 1e-8)
		return N_VGetArrayPointer(m_data->m_y);
	// Derivative order 0 asks for the interpolated state itself. CVODE can supply it only within
	// its last step: after a step from 90 to 120 s, t = 100 works and t = 80 throws. The result
	// sits in m_yOut and is overwritten by the next interpolation.
	if (CVodeGetDky(m_data->m_cvodeMem, t, 0, m_data->m_yOut) != CV_SUCCESS)
		throw ZUL::Exception("Cannot interpolate values.", FUNC_ID);
	return N_VGetArrayPointer(m_data->m_yOut);
}


void * IntegratorSundialsCVODE::cvodeMem() const {
	// The pointer is lent: CVODEData frees it, and a further init() makes it invalid.
	return m_data != nullptr ? m_data->m_cvodeMem : nullptr;
}


// These counters hold the totals as of the last reading, restarts included, and do not query CVODE
// themselves.
long IntegratorSundialsCVODE::numSteps() const { return m_data != nullptr ? m_data->m_statNumSteps : 0; }
long IntegratorSundialsCVODE::numRhsEvals() const { return m_data != nullptr ? m_data->m_statNumRhsEvals : 0; }
long IntegratorSundialsCVODE::numLESSetups() const { return m_data != nullptr ? m_data->m_statNumLinSetups : 0; }
long IntegratorSundialsCVODE::numNonlinIters() const { return m_data != nullptr ? m_data->m_statNumNIters : 0; }
long IntegratorSundialsCVODE::numNonlinConvFails() const { return m_data != nullptr ? m_data->m_statNumNCFails : 0; }
long IntegratorSundialsCVODE::numErrTestFails() const { return m_data != nullptr ? m_data->m_statNumErrFails : 0; }


void IntegratorSundialsCVODE::writeStepStatisticsHeader(const std::string & logDirectory, bool continuing) {
	// Without an initialised run or a directory no table is opened, and writeStepStatistics() then
	// does nothing. A later init() closes the table along with the old CVODEData.
	if (m_data == nullptr || logDirectory.empty())
		return;
	delete m_data->m_statsFileStream;
	// Reset before the file is opened, so that an exception there leaves no pointer to the deleted
	// stream.
	m_data->m_statsFileStream = nullptr;
	ZUL::Path fname = ZUL::Path(logDirectory) / "integrator_cvode_stats.tsv";
	std::ofstream * out = ZUL::create_ofstream(fname, continuing ? std::ios_base::app : std::ios_base::trunc);
	m_data->m_statsFileStream = out;
	// The column widths and their order must match those in writeStepStatistics(). A continued
	// table already has its header.
	if (!continuing) {
		(*out) << std::right
			   << std::setw(25) << "Time [s]" << "\t"
			   << std::setw(10) << "Steps" << "\t"
			   << std::setw(10) << "RhsEvals" << "\t"
			   << std::setw(10) << "LinSetups" << "\t"
			   << std::setw(8) << "NIters" << "\t"
			   << std::setw(11) << "NConvFails" << "\t"
			   << std::setw(11) << "NErrFails" << "\t"
			   << std::setw(6) << "Order" << "\t"
			   << std::setw(14) << "StepSize [s]" << std::endl;
	}
}


void IntegratorSundialsCVODE::writeStepStatistics() {
	// No row is written before the first step has been counted.
	if (m_data == nullptr || m_data->m_statsFileStream == nullptr || m_data->m_statNumSteps == 0)
		return;
	// flushed every STATISTICS_FLUSH_ROWS rows and at the end of the run, not after every row (a system call)
	StatisticsRow row;
	row.fixed(m_data->m_t, 25, 10).put('\t').integer(m_data->m_statNumSteps, 10).put('\t')
			.integer(m_data->m_statNumRhsEvals, 10).put('\t').integer(m_data->m_statNumLinSetups, 10).put('\t')
			.integer(m_data->m_statNumNIters, 8).put('\t').integer(m_data->m_statNumNCFails, 11).put('\t')
			.integer(m_data->m_statNumErrFails, 11).put('\t').integer(m_data->m_lastOrder, 6).put('\t');
	// Six decimals would wipe out very small steps: 3.2e-7 s would appear as 0.000000, so below
	// 1e-5 the scientific form is used.
	if (m_data->m_lastStepSize < 1e-5)
		row.scientific(m_data->m_lastStepSize, 14, 8);
	else
		row.fixed(m_data->m_lastStepSize, 14, 6);
	row.put('\n').writeTo(*m_data->m_statsFileStream);
	// The 100th row since the last flush triggers the next one, and so does each row at or past
	// the end time; in between, up to 99 rows may wait in the buffer.
	if (++m_data->m_statsRowsUnflushed >= STATISTICS_FLUSH_ROWS || m_data->m_t >= m_data->m_model->tEnd()) {
		m_data->m_statsFileStream->flush();
		m_data->m_statsRowsUnflushed = 0;
	}
}


void IntegratorSundialsCVODE::writeMetrics(double wallClockSeconds, std::ostream * summary) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::writeMetrics]";
	const std::string u = ZUL::Time::suggestedTimeUnit(wallClockSeconds);
	auto count = [](long v) { return static_cast<unsigned int>(v); };
	// A wall-clock time of 0 yields 0 % instead of a division by zero; 30 s out of 120 s yield 25
	// %.
	auto share = [wallClockSeconds](double seconds) {
		return wallClockSeconds > 0 ? seconds/wallClockSeconds*100 : 0.0;
	};
	const long steps = numSteps(), iters = numNonlinIters(), convFails = numNonlinConvFails(),
			errFails = numErrTestFails(), rhs = numRhsEvals(), setups = numLESSetups();
	progress(ZUL::ArgString("Integrator: Steps                          =                          %1\n")
			 .arg(count(steps), 8).str(), FUNC_ID);
	progress(ZUL::ArgString("Integrator: Newton iterations              =                          %1\n")
			 .arg(count(iters), 8).str(), FUNC_ID);
	progress(ZUL::ArgString("Integrator: Newton convergence failures    =                          %1\n")
			 .arg(count(convFails), 8).str(), FUNC_ID);
	progress(ZUL::ArgString("Integrator: Error test failures            =                          %1\n")
			 .arg(count(errFails), 8).str(), FUNC_ID);
	const char * const lines[3] = {
		"Integrator: Function evaluation (Newton)   = %1 (%2 %%)  %3\n",
		"Integrator: LES setup                      = %1 (%2 %%)  %3\n",
		"Integrator: LES solve                      = %1 (%2 %%)  %3\n" };
	// The index links text, count and timer slot, so the three lists must keep the same order. The
	// solves are reported with the Newton iterations, as each iteration solves one linear system.
	const long counts[3] = { rhs, setups, iters };
	for (int slot = 0; slot < 3; ++slot) {
		double total = solverTimerTotal(slot);
		progress(ZUL::ArgString(lines[slot]).arg(ZUL::Time::formatDuration(total, u), 13)
				 .arg(share(total), 5, 'f', 2).arg(count(counts[slot]), 8).str(), FUNC_ID);
	}
	// The summary gets plain key=value lines, with the times in the timers' own unit and not in
	// the one chosen for the messages.
	if (summary != nullptr) {
		(*summary) << "IntegratorSteps=" << steps << '\n'
				   << "IntegratorErrorTestFails=" << errFails << '\n'
				   << "IntegratorNonLinearConvFails=" << convFails << '\n'
				   << "IntegratorFunctionEvals=" << rhs << '\n'
				   << "IntegratorTimeFunctionEvals=" << solverTimerTotal(0) << '\n'
				   << "IntegratorLESSetup=" << setups << '\n'
				   << "IntegratorTimeLESSetup=" << solverTimerTotal(1) << '\n'
				   << "IntegratorLESSolve=" << iters << '\n'
				   << "IntegratorTimeLESSolve=" << solverTimerTotal(2) << '\n';
	}
}


// *** State images ***

std::size_t IntegratorSundialsCVODE::serializeState(int mode, void* & dataPtr, const char * end) {
	// One routine computes the size, writes and reads, so the field order is the same in all three
	// modes. The exceptions here concern reading, hence the name of deserialize().
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::deserialize]";
	Serialization s(static_cast<Serialization::Mode>(mode), dataPtr, end);
	const bool reading = (mode == Serialization::Read);

	std::int32_t magic = IMAGE_MAGIC;
	std::int32_t version = IMAGE_VERSION;
	s.int32(magic);
	s.int32(version);
	// Checked before the remaining fields are read, because their layout is known only for this
	// format and version.
	if (reading && magic != IMAGE_MAGIC)
		throw ZUL::Exception("Data is not a CVODE integrator state image.", FUNC_ID);
	if (reading && version != IMAGE_VERSION)
		throw ZUL::Exception(ZUL::ArgString("CVODE integrator state image has version %1, expected version %2.")
							 .arg(static_cast<int>(version)).arg(static_cast<int>(IMAGE_VERSION)), FUNC_ID);

	// read into copies first, so that a refused image leaves the integrator as it was
	const unsigned int n = m_data->m_model->n();
	std::vector<double> y(N_VGetArrayPointer(m_data->m_y), N_VGetArrayPointer(m_data->m_y) + n);
	std::int32_t lastOrder = m_data->m_lastOrder;
	// Counters are stored with 64 bits, since long has 32 bits on some platforms and 64 on others.
	std::int64_t counters[6] = { m_data->m_statNumSteps, m_data->m_statNumRhsEvals, m_data->m_statNumLinSetups,
								 m_data->m_statNumNIters, m_data->m_statNumNCFails, m_data->m_statNumErrFails };
	double lastStepSize = m_data->m_lastStepSize;
	double t = m_data->m_t;
	double dt = m_data->m_dt;

	// This sequence is the image format; adding, removing or reordering a field requires a new
	// IMAGE_VERSION.
	s.int32(lastOrder);
	s.real(lastStepSize);
	for (std::int64_t & c : counters)
		s.int64(c);
	s.vector(y.data(), n);
	s.real(t);
	s.real(dt);

	if (reading) {
		// CVODE's history cannot be restored: restart at t with y and the saved step size (order 1)
		std::memcpy(N_VGetArrayPointer(m_data->m_y), y.data(), sizeof(double)*n);
		m_data->m_t = t;
		m_data->m_dt = dt;
		// Unlike a restart in step(), the saved step size is used here instead of an estimate by
		// CVODE.
		CVodeSetInitStep(m_data->m_cvodeMem, dt);
		int res = CVodeReInit(m_data->m_cvodeMem, t, m_data->m_y);
		if (res != CV_SUCCESS)
			throw ZUL::Exception(ZUL::ArgString("CVodeReInit() returned with error code %1.").arg(res), FUNC_ID);
		// CVODE's own counters restart at 0, the saved figures continue as offsets
		m_data->m_offsetNumSteps = m_data->m_statNumSteps = counters[0];
		// Both values are set, so that the figure is right at once and goes on correctly later:
		// 500 saved evaluations and 3 new ones are reported as 503.
		m_data->m_offsetNumRhsEvals = m_data->m_statNumRhsEvals = counters[1];
		m_data->m_offsetNumLinSetups = m_data->m_statNumLinSetups = counters[2];
		m_data->m_offsetNumNIters = m_data->m_statNumNIters = counters[3];
		m_data->m_offsetNumNCFails = m_data->m_statNumNCFails = counters[4];
		m_data->m_offsetNumErrFails = m_data->m_statNumErrFails = counters[5];
		m_data->m_lastOrder = lastOrder;
		m_data->m_lastStepSize = lastStepSize;
		// CVODE has just been restarted, so a request still pending from before is already met.
		reinitRequested = false;
	}
	return s.bytes();
}



std::size_t IntegratorSundialsCVODE::serializationSize() const {
	if (m_data == nullptr)
		throw ZUL::Exception("Integrator is not initialized.", "[IntegratorSundialsCVODE::serializationSize]");
	void * p = nullptr;
	// In Size mode nothing is stored, so a null pointer will do. The const_cast is acceptable
	// because members change in Read mode alone.
	return const_cast<IntegratorSundialsCVODE *>(this)->serializeState(Serialization::Size, p, nullptr);
}


void IntegratorSundialsCVODE::serialize(void* & dataPtr) const {
	if (m_data == nullptr)
		throw ZUL::Exception("Integrator is not initialized.", "[IntegratorSundialsCVODE::serialize]");
	// No end pointer is passed, so the caller must provide at least serializationSize() bytes.
	// dataPtr is passed by reference, so that it can be moved past the image.
	const_cast<IntegratorSundialsCVODE *>(this)->serializeState(Serialization::Write, dataPtr, nullptr);
}


void IntegratorSundialsCVODE::deserialize(void* & dataPtr) {
	// Without a given length, the buffer is assumed to hold as many bytes as this integrator would
	// write itself.
	deserialize(dataPtr, serializationSize());
}


void IntegratorSundialsCVODE::deserialize(void* & dataPtr, std::size_t availableBytes) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::deserialize]";
	if (m_data == nullptr)
		throw ZUL::Exception("Integrator is not initialized.", FUNC_ID);
	// the pointer moves only when the whole image was accepted
	void * p = dataPtr;
	// The end of the available bytes is passed along as the limit for reading.
	serializeState(Serialization::Read, p, static_cast<const char *>(dataPtr) + availableBytes);
	dataPtr = p;
}

} // namespace MERIDO
