/*
 * Solves CVODE's Newton systems directly by LU factorisation of a band matrix. init() fixes the
 * bandwidths, creates the matrix in the integrator's SUNDIALS context and attaches the solver to
 * CVODE. factorize() must precede solveFactorized(), because only m_lu carries the factorisation
 * over to the solve. jacobianDQ() fills the matrix by difference quotients, with one model
 * evaluation per group of columns.
 */
#include "MERIDO_LESBand.h"

#include <algorithm>
#include <vector>

#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_band.h>
#include <sunmatrix/sunmatrix_band.h>

#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"

#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_ModelInterface.h"
#include "MERIDO_SundialsKernels.h"

namespace MERIDO {

LESBand::LESBand(int upperBandwidth, int lowerBandwidth, bool reversedElimination) :
	m_lu(reversedElimination),
	m_upperRequested(upperBandwidth),
	m_lowerRequested(lowerBandwidth)
{
}


LESBand::~LESBand() {
}


void LESBand::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
				   JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESBand::init]";
	beginInit(model, integrator, precond, jacobian, "LESBand", FUNC_ID);
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode == nullptr)
		throw ZUL::Exception("Error initialising Band linear solver: solver is only defined for CVODE integrator",
							 FUNC_ID);

	const int n = static_cast<int>(model->n());
	// a negative or too wide band means the full width
	m_upper = (m_upperRequested < 0 || m_upperRequested > n - 1) ? std::max(n - 1, 0) : m_upperRequested;
	// With n = 5, a request of -1 or 7 becomes 4; n = 0 gives 0.
	m_lower = (m_lowerRequested < 0 || m_lowerRequested > n - 1) ? std::max(n - 1, 0) : m_lowerRequested;
	SUNMatrix A = SUNBandMatrix(n, m_upper, m_lower, cvode->sunContext().get());
	useCompiledBandMatrixKernels(A);
	m_lastFlag = 0;
	attachToCVODE(cvode, A, "CVBand", FUNC_ID);
}


// Does nothing: the matrix work happens in factorize() and solveFactorized().
int LESBand::setup(const double * /*y*/, const double * /*ydot*/, const double * /*userData*/, double /*gamma*/) {
	return 0;
}


int LESBand::solve(double * /*b*/) {
	return 0;
}


int LESBand::factorize(SUNMatrix A) {
	m_lastFlag = m_lu.factorize(A);
	// A positive flag becomes a recoverable failure for CVODE; lastFlag() still returns the raw
	// value.
	return m_lastFlag > 0 ? SUNLS_LUFACT_FAIL : SUNLS_SUCCESS;
}


int LESBand::solveFactorized(SUNMatrix /*A*/, N_Vector x, N_Vector b, double /*tol*/) {
	// m_lu solves in place, so b is copied first unless both vectors are the same.
	if (x != b)
		std::copy(NV_DATA_S(b), NV_DATA_S(b) + NV_LENGTH_S(b), NV_DATA_S(x));
	m_lu.solve(NV_DATA_S(x));
	return SUNLS_SUCCESS;
}


sunindextype LESBand::lastFlag() const {
	return m_lastFlag;
}


int LESBand::jacobianDQ(double t, N_Vector y, N_Vector fy, SUNMatrix J, N_Vector work) {
	const sunindextype n = SUNBandMatrix_Columns(J);
	const sunindextype mu = m_upper;
	const sunindextype ml = m_lower;
	const sunindextype width = mu + ml + 1;
	const sunindextype groups = std::min(width, n);
	double * yd = N_VGetArrayPointer(y);
	const double * fyd = N_VGetArrayPointer(fy);
	double * ftemp = N_VGetArrayPointer(work);
	std::vector<double> ySaved(yd, yd + n);
	std::vector<double> inc(static_cast<std::size_t>(n));

	// columns width apart touch disjoint rows: perturb them together
	for (sunindextype g = 0; g < groups; ++g) {
		for (sunindextype j = g; j < n; j += width) {
			inc[j] = dqIncrement(yd[j]);
			yd[j] += inc[j];
		}
		int res = evaluateRhsDQ(t, yd, ftemp);
		// Restoring from the copy is exact, and doing it before the error check leaves y unchanged
		// on failure too.
		for (sunindextype j = g; j < n; j += width)
			yd[j] = ySaved[j];
		if (res != 0)
			return res;
		for (sunindextype j = g; j < n; j += width) {
			double * col = SUNBandMatrix_Column(J, j);
			// Clips the band at the matrix edges.
			const sunindextype iFirst = std::max<sunindextype>(0, j - mu);
			const sunindextype iLast = std::min<sunindextype>(n - 1, j + ml);
			for (sunindextype i = iFirst; i <= iLast; ++i)
				SM_COLUMN_ELEMENT_B(col, i, j) = (ftemp[i] - fyd[i])/inc[j];
		}
	}
	return 0;
}

} // namespace MERIDO
