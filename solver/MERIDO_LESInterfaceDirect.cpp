/*
 * Connects direct solvers to CVODE and keeps their counters, timings, statistics and state images.
 * beginInit() must run before attachToCVODE(), which gives CVODE a matrix, a wrapper solver and a
 * Jacobian callback. In a set-up CVODE may call jacobianCallback() to fill J, forms M = I - gamma
 * J from it and calls timedSetup() to factorise it; timedSolve() then serves the Newton
 * iterations. The static callbacks find their object through the wrapper's content or CVODE's user
 * data and forward to virtual methods that derived solvers can replace. Size, write and read of an
 * image share walkImage(), which keeps their layouts equal.
 */
#include "MERIDO_LESInterfaceDirect.h"

#include <cmath>
#include <iomanip>
#include <ostream>

#include <cvode/cvode_ls.h>
#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_band.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunmatrix/sunmatrix_band.h>
#include <sunmatrix/sunmatrix_dense.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileStreams.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_Path.h"
#include "ZUL_Time.h"

#include "MERIDO_CVODEData.h"
#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_JacobianInterface.h"
#include "MERIDO_ModelInterface.h"
#include "MERIDO_PatternMatrix.h"
#include "MERIDO_Serialization.h"
#include "MERIDO_StatisticsRow.h"
#include "MERIDO_SolverTimers.h"

namespace MERIDO {

namespace {

/*! Matrix kinds in solver images. */
const std::int32_t MATRIX_KIND_DENSE = 1;
// These numbers are stored in images, so changing one makes images written before fail the kind
// check in walkImage().
const std::int32_t MATRIX_KIND_BAND = 2;
const std::int32_t MATRIX_KIND_PATTERN = 3;

// Valid only for the wrapper made in attachToCVODE(), whose content is the solver object; the
// content of m_linearSolver is SUNDIALS' own data.
LESInterfaceDirect * timedOwner(SUNLinearSolver S) {
	return static_cast<LESInterfaceDirect *>(S->content);
}

} // namespace


LESInterfaceDirect::~LESInterfaceDirect() {
	freeSundialsObjects();
}


double LESInterfaceDirect::dqIncrement(double yj) const {
	// The absolute part keeps the increment above zero for yj = 0, where the relative part
	// vanishes: the defaults give 1e-8 there and about 1.0001e-3 for yj = 1e4.
	return std::fabs(yj)*m_relativePerturbation + m_absolutePerturbation;
}


void LESInterfaceDirect::writeStepStatisticsHeader(const std::string & logDirectory, bool continuing) {
	// a table of an earlier run is closed in any case
	delete m_statsFileStream;
	// Must be null before the early return: writeStepStatistics() takes null as "no table", and
	// the base destructor deletes this pointer again.
	m_statsFileStream = nullptr;
	if (logDirectory.empty())
		return;
	ZUL::Path fname = ZUL::Path(logDirectory) / "LES_direct_stats.tsv";
	m_statsFileStream = ZUL::create_ofstream(fname, continuing ? std::ios_base::app : std::ios_base::trunc);
	if (!continuing) {
		(*m_statsFileStream) << std::right << std::setw(25) << "Time\t" << std::setw(13) << "NJacEvals\t"
							 << std::setw(13) << "NRhsEvals" << std::endl;
	}
}


void LESInterfaceDirect::writeStepStatistics(double t) {
	if (m_statsFileStream == nullptr)
		return;
	updateCounters();
	// flushed every STATISTICS_FLUSH_ROWS rows and at the end, as the integrator's table
	StatisticsRow().fixed(t, 25, 10).put('\t').integer(m_statNumJacEvals, 13).integer(m_statNumRhsEvals, 13)
			.put('\n').writeTo(*m_statsFileStream);
	// The test on tEnd() brings the last rows to the file even when fewer than
	// STATISTICS_FLUSH_ROWS are waiting.
	if (++m_statsRowsUnflushed >= STATISTICS_FLUSH_ROWS || (m_model != nullptr && t >= m_model->tEnd())) {
		m_statsFileStream->flush();
		m_statsRowsUnflushed = 0;
	}
}


void LESInterfaceDirect::writeMetrics(double wallClockSeconds, std::ostream * summary) {
	const char * const FUNC_ID = "[LESInterfaceDirect::writeMetrics]";
	updateCounters();
	const std::string u = ZUL::Time::suggestedTimeUnit(wallClockSeconds);
	auto share = [wallClockSeconds](double seconds) {
		// A run time of zero gives 0 % instead of a division by zero; 2 s out of 8 s give 25.
		return wallClockSeconds > 0 ? seconds/wallClockSeconds*100 : 0.0;
	};
	ZUL::sendMessage(ZUL::ArgString("LES: Jacobian matrix evaluations           =                          %1\n")
					 .arg(m_statNumJacEvals, 8).str(), ZUL::Progress, FUNC_ID, 1);
	ZUL::sendMessage(ZUL::ArgString("LES: Matrix factorization                  = %1 (%2 %%)  %3\n")
					 .arg(ZUL::Time::formatDuration(solverTimerTotal(4), u), 13)
					 .arg(share(solverTimerTotal(4)), 5, 'f', 2).arg(m_statNumLESSetups, 8).str(),
					 ZUL::Progress, FUNC_ID, 1);
	ZUL::sendMessage(ZUL::ArgString("LES: Function evaluation (Jacobian gen.)   = %1 (%2 %%)  %3\n")
					 .arg(ZUL::Time::formatDuration(solverTimerTotal(5), u), 13)
					 .arg(share(solverTimerTotal(5)), 5, 'f', 2).arg(m_statNumRhsEvals, 8).str(),
					 ZUL::Progress, FUNC_ID, 1);
	if (summary != nullptr) {
		(*summary) << "LESSetups=" << m_statNumLESSetups << '\n'
				   << "LESJacEvals=" << m_statNumJacEvals << '\n'
				   << "LESTimeJacEvals=" << solverTimerTotal(4) << '\n'
				   << "LESRHSEvals=" << m_statNumRhsEvals << '\n'
				   << "LESTimeRHSEvals=" << solverTimerTotal(5) << '\n';
	}
}


void LESInterfaceDirect::updateCounters() {
	// Jacobian and right-hand-side evaluations are counted by this solver itself (it forms the Jacobian)
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	// The cast also yields null before init(), when m_integrator is null, and the count is then 0.
	m_statNumLESSetups = cvode != nullptr ? static_cast<unsigned int>(cvode->numLESSetups()) : 0;
}


int LESInterfaceDirect::evaluateRhsDQ(double t, const double * y, double * ydot) {
	solverTimerStart(5);
	int res = IntegratorSundialsCVODE::evaluateModel(m_model, t, y, ydot);
	solverTimerStop(5);
	// Failed evaluations are counted as well, since they cost the same call.
	++m_statNumRhsEvals;
	return res;
}


void LESInterfaceDirect::beginInit(ModelInterface * model, IntegratorInterface * integrator,
									PrecondInterface * precond, JacobianInterface * jacobian,
									const char * solverName, const char * funcID)
{
	m_model = model;
	m_integrator = integrator;
	const unsigned int elements = jacobian != nullptr ? jacobian->elementCount() : 0;
	// A Jacobian object without elements is treated like none, so jacobianCallback() falls back to
	// jacobianDQ().
	m_jacobian = elements > 0 ? jacobian : nullptr;
	m_elementRows.assign(elements, 0);
	m_elementColumns.assign(elements, 0);
	m_elementValues.assign(elements, 0.0);
	// The positions are fetched once here and reused for each Jacobian; elements() later delivers
	// only values, in the same order k. The arrays must have their full size before this call.
	if (m_jacobian != nullptr)
		m_jacobian->elementPositions(m_elementRows.data(), m_elementColumns.data());
	m_statNumJacEvals = 0;
	m_statNumRhsEvals = 0;
	m_statNumLESSetups = 0;
	if (precond != nullptr)
		ZUL::sendMessage(ZUL::ArgString("%1 solver is chosen: Preconditioner will be ignored.").arg(solverName),
						 ZUL::Warning, funcID, -1);
}


void LESInterfaceDirect::attachToCVODE(IntegratorSundialsCVODE * integrator, SUNMatrix A, const char * cvodeName,
									   const char * funcID)
{
	// Objects of an earlier init() go first, while m_sunContext still holds the context they were
	// made with.
	freeSundialsObjects();
	m_sunContext = integrator->sunContext();
	// Ownership passes before anything can fail, so the matrix is freed by freeSundialsObjects()
	// even when this method throws.
	m_matrix = A;
	// Stays at this value if the matrix, the SUNDIALS solver or the wrapper could not be created,
	// which leads to the memory message below.
	int res = CVLS_MEM_FAIL;
	if (A != nullptr) {
		// a pattern matrix needs no SUNDIALS solver: the solver factorises and solves itself
		const bool custom = PatternMatrix::isPatternMatrix(A);
		if (!custom) {
			const bool band = SUNMatGetID(A) == SUNMATRIX_BAND;
			const sunindextype n = band ? SUNBandMatrix_Columns(A) : SUNDenseMatrix_Columns(A);
			// Only needed to create the solver, which checks the vector's type and length against
			// the matrix.
			N_Vector yTemplate = N_VNew_Serial(n, m_sunContext.get());
			if (yTemplate != nullptr) {
				m_linearSolver = band ? SUNLinSol_Band(yTemplate, A, m_sunContext.get())
									  : SUNLinSol_Dense(yTemplate, A, m_sunContext.get());
				N_VDestroy(yTemplate);
			}
		}
		// CVODE calls the wrapper, which times the factorisation and the solves of the SUNDIALS solver
		if (m_linearSolver != nullptr || custom)
			m_timedLinearSolver = SUNLinSolNewEmpty(m_sunContext.get());
		if (m_timedLinearSolver != nullptr) {
			// Lets timedOwner() find this object again, so the object must not move or die while
			// CVODE still uses the wrapper.
			m_timedLinearSolver->content = this;
			m_timedLinearSolver->ops->gettype = timedGetType;
			m_timedLinearSolver->ops->getid = timedGetID;
			m_timedLinearSolver->ops->initialize = timedInitialize;
			m_timedLinearSolver->ops->setup = timedSetup;
			m_timedLinearSolver->ops->solve = timedSolve;
			m_timedLinearSolver->ops->lastflag = timedLastFlag;
			m_timedLinearSolver->ops->free = timedFree;
			// The order matters: CVODE accepts a Jacobian function only once a linear solver with
			// a matrix is attached.
			res = CVodeSetLinearSolver(integrator->cvodeMem(), m_timedLinearSolver, A);
			if (res == CVLS_SUCCESS)
				res = CVodeSetJacFn(integrator->cvodeMem(), jacobianCallback);
		}
	}
	if (res != CVLS_SUCCESS) {
		std::string msg = std::string(cvodeName) + " init error";
		if (res == CVLS_MEM_FAIL)
			msg = std::string(cvodeName) + " memory initialization error (problem too large?)";
		else if (res == CVLS_ILL_INPUT)
			msg = std::string(cvodeName) + " init error (wrong input?)";
		ZUL::sendMessage(msg, ZUL::Error, funcID, -1);
		throw ZUL::Exception("Error initializing linear equation solver.", funcID);
	}
}


void LESInterfaceDirect::freeSundialsObjects() {
	// Frees only the wrapper's shell and leaves its content alone, which is this object itself.
	if (m_timedLinearSolver != nullptr)
		SUNLinSolFreeEmpty(m_timedLinearSolver);
	if (m_linearSolver != nullptr)
		SUNLinSolFree(m_linearSolver);
	if (m_matrix != nullptr)
		SUNMatDestroy(m_matrix);
	// Null pointers make a second call harmless, as when the destructor follows a failed
	// attachToCVODE().
	m_timedLinearSolver = nullptr;
	m_linearSolver = nullptr;
	m_matrix = nullptr;
	m_setupTimerRunning = false;
	// Released last, because the objects above were created with this context.
	m_sunContext.reset();
}


int LESInterfaceDirect::jacobianCallback(double t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
										 N_Vector tmp1, N_Vector /*tmp2*/, N_Vector /*tmp3*/)
{
	CVODEData * data = static_cast<CVODEData *>(userData);
	// CVODE passes its user data, not the solver, so m_les must point to the solver attached to
	// this CVODE memory.
	LESInterfaceDirect * les = static_cast<LESInterfaceDirect *>(data->m_les);
	// slot 1 runs from here to the end of the factorisation that follows
	solverTimerStart(1);
	// Tells timedSetup() that slot 1 already runs and must not be started again.
	les->m_setupTimerRunning = true;
	solverTimerStart(3);
	int res;
	// An exception must not travel through CVODE's C code. It is stored in the user data, and -1
	// makes CVODE stop with an unrecoverable error.
	try {
		res = les->m_jacobian != nullptr ? les->jacobianFromElements(t, y, fy, J) : les->jacobianDQ(t, y, fy, J, tmp1);
	}
	catch (...) {
		data->storeCurrentException();
		res = -1;
	}
	solverTimerStop(3);
	++les->m_statNumJacEvals;
	return res;
}


int LESInterfaceDirect::jacobianFromElements(double t, N_Vector y, N_Vector fy, SUNMatrix J) {
	// A failed evaluation returns before J is touched, with the model's code passed on to CVODE.
	const int res = m_jacobian->elements(t, N_VGetArrayPointer(y), N_VGetArrayPointer(fy), m_elementValues.data());
	if (res != 0)
		return res;
	// Needed because the loops below add: elements with the same position sum up, and values from
	// an earlier fill would otherwise remain.
	SUNMatZero(J);
	const std::size_t count = m_elementValues.size();
	if (SUNMatGetID(J) == SUNMATRIX_BAND) {
		const sunindextype mu = SUNBandMatrix_UpperBandwidth(J), ml = SUNBandMatrix_LowerBandwidth(J);
		for (std::size_t k = 0; k < count; ++k) {
			// The unsigned positions become signed here, so that the differences in the band test
			// can be negative.
			const sunindextype i = m_elementRows[k], j = m_elementColumns[k];
			// With mu = 1 and ml = 2, element (0, 2) is dropped as j - i = 2 > 1, while (3, 1)
			// stays as i - j = 2. Writing a dropped element would hit storage outside its column's
			// band.
			if (j - i <= mu && i - j <= ml)
				SM_ELEMENT_B(J, i, j) += m_elementValues[k];
		}
	}
	else {
		// SM_ELEMENT_D addresses dense column storage, so a solver with another matrix kind has to
		// override this method.
		for (std::size_t k = 0; k < count; ++k)
			SM_ELEMENT_D(J, m_elementRows[k], m_elementColumns[k]) += m_elementValues[k];
	}
	return 0;
}


// Needs m_linearSolver, which stays null for a pattern matrix; such a solver has to override this
// method, solveFactorized() and lastFlag() together, as all three refer to the same factors.
int LESInterfaceDirect::factorize(SUNMatrix A) {
	return SUNLinSolSetup(m_linearSolver, A);
}


int LESInterfaceDirect::solveFactorized(SUNMatrix A, N_Vector x, N_Vector b, double tol) {
	return SUNLinSolSolve(m_linearSolver, A, x, b, tol);
}


sunindextype LESInterfaceDirect::lastFlag() const {
	return SUNLinSolLastFlag(m_linearSolver);
}


// Without a SUNDIALS solver the wrapper answers for itself: direct type, custom ID and nothing to
// initialise. DIRECT tells CVODE that this solver works on a matrix.
SUNLinearSolver_Type LESInterfaceDirect::timedGetType(SUNLinearSolver S) {
	const LESInterfaceDirect * les = timedOwner(S);
	return les->m_linearSolver != nullptr ? SUNLinSolGetType(les->m_linearSolver) : SUNLINEARSOLVER_DIRECT;
}


SUNLinearSolver_ID LESInterfaceDirect::timedGetID(SUNLinearSolver S) {
	const LESInterfaceDirect * les = timedOwner(S);
	return les->m_linearSolver != nullptr ? SUNLinSolGetID(les->m_linearSolver) : SUNLINEARSOLVER_CUSTOM;
}


int LESInterfaceDirect::timedInitialize(SUNLinearSolver S) {
	const LESInterfaceDirect * les = timedOwner(S);
	return les->m_linearSolver != nullptr ? SUNLinSolInitialize(les->m_linearSolver) : SUNLS_SUCCESS;
}


int LESInterfaceDirect::timedSetup(SUNLinearSolver S, SUNMatrix A) {
	LESInterfaceDirect * les = timedOwner(S);
	// CVODE can reuse a saved Jacobian and only form M with a new gamma. No callback has then
	// started slot 1, so it starts here and covers the factorisation alone.
	if (!les->m_setupTimerRunning)
		solverTimerStart(1);
	solverTimerStart(4);
	int res = les->factorize(A);
	solverTimerStop(4);
	solverTimerStop(1);
	// Cleared whatever factorize() returned, so that a following set-up without a Jacobian starts
	// slot 1 itself.
	les->m_setupTimerRunning = false;
	return res;
}


int LESInterfaceDirect::timedSolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, double tol) {
	solverTimerStart(2);
	int res = timedOwner(S)->solveFactorized(A, x, b, tol);
	solverTimerStop(2);
	return res;
}


sunindextype LESInterfaceDirect::timedLastFlag(SUNLinearSolver S) {
	return timedOwner(S)->lastFlag();
}


int LESInterfaceDirect::timedFree(SUNLinearSolver /*S*/) {
	// the wrapper belongs to the LESInterfaceDirect object, which frees it
	return 0;
}


// *** Solver images: size, matrix kind and bandwidths, the matrix M = I - gamma J, counters ***

namespace {

/*! Walks the solver image once (see Serialization). A refused image throws before anything is stored. */
void walkImage(Serialization & s, SUNMatrix A, unsigned int & jacEvals, unsigned int & rhsEvals) {
	const char * const FUNC_ID = "[LESInterfaceDirect::deserialize]";
	const bool reading = (s.mode() == Serialization::Read);
	// Asked first, so that the SUNDIALS accessors for band and dense matrices are not applied to a
	// pattern matrix.
	const bool pattern = PatternMatrix::isPatternMatrix(A);
	const bool band = !pattern && SUNMatGetID(A) == SUNMATRIX_BAND;
	std::int32_t n = static_cast<std::int32_t>(pattern ? PatternMatrix::pattern(A).m_n
													   : band ? SUNBandMatrix_Columns(A) : SUNDenseMatrix_Columns(A));
	std::int32_t kind = pattern ? MATRIX_KIND_PATTERN : band ? MATRIX_KIND_BAND : MATRIX_KIND_DENSE;
	// Reading overwrites n and kind with the image's values, so the solver's own values are kept
	// for the comparison.
	const std::int32_t nExpected = n, kindExpected = kind;
	s.int32(n);
	s.int32(kind);
	if (reading && (n != nExpected || kind != kindExpected))
		throw ZUL::Exception("Linear equation solver state image does not match the solver (size or matrix kind).",
							 FUNC_ID);
	if (band) {
		// Together with n these widths fix the layout of the band data. The stored upper width
		// also covers the room for fill-in from row exchanges, so it can exceed the upper
		// bandwidth.
		std::int32_t widths[3] = { static_cast<std::int32_t>(SUNBandMatrix_UpperBandwidth(A)),
								   static_cast<std::int32_t>(SUNBandMatrix_LowerBandwidth(A)),
								   static_cast<std::int32_t>(SUNBandMatrix_StoredUpperBandwidth(A)) };
		const std::int32_t expected[3] = { widths[0], widths[1], widths[2] };
		for (int i = 0; i < 3; ++i) {
			s.int32(widths[i]);
			if (reading && widths[i] != expected[i])
				throw ZUL::Exception("Linear equation solver state image has other bandwidths than the solver.", FUNC_ID);
		}
	}
	if (pattern) {
		std::int32_t elements = static_cast<std::int32_t>(PatternMatrix::pattern(A).m_rows.size());
		const std::int32_t expected = elements;
		s.int32(elements);
		if (reading && elements != expected)
			throw ZUL::Exception("Linear equation solver state image has another pattern than the solver.", FUNC_ID);
	}
	// Holds a place in the layout in every mode; leaving it out in one of them would shift the
	// matrix values that follow.
	std::int32_t dqJacobian = 1;
	s.int32(dqJacobian);
	double * data = pattern ? PatternMatrix::values(A) : band ? SUNBandMatrix_Data(A) : SUNDenseMatrix_Data(A);
	// Counts values, not bytes: a dense matrix with n = 3 has 9, a band matrix n times (stored
	// upper + lower + 1), a pattern matrix one per element.
	std::int64_t length = pattern ? static_cast<std::int64_t>(PatternMatrix::pattern(A).m_rows.size())
								  : band ? SM_LDATA_B(A) : SUNDenseMatrix_LData(A);
	if (reading) {
		// read the matrix into a copy: the image is only taken over as a whole
		std::vector<double> copy(static_cast<std::size_t>(length));
		s.vector(copy.data(), length);
		std::int32_t counts[2] = { 0, 0 };
		s.int32(counts[0]);
		s.int32(counts[1]);
		// All reads lie before this line, so an exception from one of them leaves matrix and
		// counters as they were.
		std::copy(copy.begin(), copy.end(), data);
		jacEvals = static_cast<unsigned int>(counts[0]);
		rhsEvals = static_cast<unsigned int>(counts[1]);
	}
	else {
		// Must keep the order of the reading branch: matrix values, Jacobian count,
		// right-hand-side count.
		s.vector(data, length);
		std::int32_t counts[2] = { static_cast<std::int32_t>(jacEvals), static_cast<std::int32_t>(rhsEvals) };
		s.int32(counts[0]);
		s.int32(counts[1]);
	}
}

} // namespace


std::size_t LESInterfaceDirect::serializationSize() const {
	if (m_matrix == nullptr)
		return 0;
	void * p = nullptr;
	Serialization s(Serialization::Size, p);
	// walkImage() takes the counters by non-const reference because reading sets them; copies let
	// this const method share it.
	unsigned int jac = m_statNumJacEvals, rhs = m_statNumRhsEvals;
	walkImage(s, m_matrix, jac, rhs);
	return s.bytes();
}


void LESInterfaceDirect::serialize(void* & dataPtr) const {
	if (m_matrix == nullptr)
		return;
	Serialization s(Serialization::Write, dataPtr);
	unsigned int jac = m_statNumJacEvals, rhs = m_statNumRhsEvals;
	walkImage(s, m_matrix, jac, rhs);
}


void LESInterfaceDirect::deserialize(void* & dataPtr) {
	if (m_matrix == nullptr)
		return;
	void * p = dataPtr;
	// The end of the readable range follows from this solver's own matrix, since the image's size
	// is not known before it is read.
	Serialization s(Serialization::Read, p, static_cast<const char *>(dataPtr) + serializationSize());
	walkImage(s, m_matrix, m_statNumJacEvals, m_statNumRhsEvals);
	// Advanced only after a complete read; a refused image leaves the caller's pointer at its
	// start.
	dataPtr = p;
}

} // namespace MERIDO
