#include "MERIDO_LESBand.h"

#include <cvode/cvode.h>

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
	// a negative or too wide band means the full width; with leading integrals the band holds the block behind them
	const int upper = m_leadingIntegrals > 0 ? m_blockUpper : m_upperRequested;
	const int lower = m_leadingIntegrals > 0 ? m_blockLower : m_lowerRequested;
	m_upper = (upper < 0 || upper > n - 1) ? std::max(n - 1, 0) : upper;
	m_lower = (lower < 0 || lower > n - 1) ? std::max(n - 1, 0) : lower;
	if (m_leadingIntegrals > 0 && m_jacobian == nullptr)
		throw ZUL::Exception("Error initialising Band linear solver: leading integrals need the model's Jacobian elements.",
							 FUNC_ID);

	// the block behind the integrals: eliminated on the pattern of the model's Jacobian
	if (m_leadingIntegrals > 0) {
		const unsigned int K = m_leadingIntegrals;
		std::vector<unsigned int> rows, columns;
		for (std::size_t k = 0; k < m_elementRows.size(); ++k)
			if (m_elementRows[k] >= K && m_elementColumns[k] >= K) {
				rows.push_back(m_elementRows[k] - K);
				columns.push_back(m_elementColumns[k] - K);
			}
		m_sparse.analyse((unsigned int)n - K, rows, columns);
	}
	SUNMatrix A = SUNBandMatrix(n, m_upper, m_lower, cvode->sunContext().get());
	useCompiledBandMatrixKernels(A);
	m_lastFlag = 0;
	attachToCVODE(cvode, A, "CVBand", FUNC_ID);
}


int LESBand::setup(const double * /*y*/, const double * /*ydot*/, const double * /*userData*/, double /*gamma*/) {
	return 0;
}


int LESBand::solve(double * /*b*/) {
	return 0;
}


int LESBand::jacobianFromElements(double t, N_Vector y, N_Vector fy, SUNMatrix J) {
	const int res = LESInterfaceDirect::jacobianFromElements(t, y, fy, J);
	if (res != 0 || m_leadingIntegrals == 0)
		return res;
	m_integralRows.clear();
	m_integralColumns.clear();
	m_integralValues.clear();
	for (std::size_t k = 0; k < m_elementValues.size(); ++k)
		if (m_elementRows[k] < m_leadingIntegrals && m_elementColumns[k] >= m_leadingIntegrals) {
			m_integralRows.push_back(m_elementRows[k]);
			m_integralColumns.push_back(m_elementColumns[k]);
			m_integralValues.push_back(m_elementValues[k]);
		}
	return 0;
}


int LESBand::factorize(SUNMatrix A) {
	const sunindextype K = (sunindextype)m_leadingIntegrals;
	if (K == 0)
		m_lastFlag = m_lu.factorize(A);
	else {
		// M = I - gamma J: the gamma CVODE built it with belongs to the integrals' rows as well
		IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
		if (cvode == nullptr || CVodeGetCurrentGamma(cvode->cvodeMem(), &m_gamma) != CV_SUCCESS)
			return SUNLS_LUFACT_FAIL;
		// on the pattern without row exchanges; a small pivot: band elimination with pivoting
		m_sparseFactors = m_sparse.factorize([&A, K](unsigned int i, unsigned int j) {
			return SM_ELEMENT_B(A, K + (sunindextype)i, K + (sunindextype)j);
		});
		m_lastFlag = 0;
		if (!m_sparseFactors) {
			m_lastFlag = m_lu.factorizeBlock(A, K, SM_UBAND_B(A), SM_LBAND_B(A));
			if (m_lastFlag > 0)
				m_lastFlag += K;
		}
	}
	return m_lastFlag > 0 ? SUNLS_LUFACT_FAIL : SUNLS_SUCCESS;
}


int LESBand::solveFactorized(SUNMatrix /*A*/, N_Vector x, N_Vector b, double /*tol*/) {
	if (x != b)
		std::copy(NV_DATA_S(b), NV_DATA_S(b) + NV_LENGTH_S(b), NV_DATA_S(x));
	const sunindextype K = (sunindextype)m_leadingIntegrals;
	double * xd = NV_DATA_S(x);
	if (K > 0 && m_sparseFactors)
		m_sparse.solve(xd + K);
	else
		m_lu.solve(xd + K);
	// the leading unknowns: row k of M x = b, x_k - gamma sum_j J_kj x_j = b_k, with the trailing unknowns known
	for (std::size_t e = 0; e < m_integralValues.size(); ++e)
		xd[m_integralRows[e]] += m_gamma*m_integralValues[e]*xd[m_integralColumns[e]];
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
		for (sunindextype j = g; j < n; j += width)
			yd[j] = ySaved[j];
		if (res != 0)
			return res;
		for (sunindextype j = g; j < n; j += width) {
			double * col = SUNBandMatrix_Column(J, j);
			const sunindextype iFirst = std::max<sunindextype>(0, j - mu);
			const sunindextype iLast = std::min<sunindextype>(n - 1, j + ml);
			for (sunindextype i = iFirst; i <= iLast; ++i)
				SM_COLUMN_ELEMENT_B(col, i, j) = (ftemp[i] - fyd[i])/inc[j];
		}
	}
	return 0;
}

} // namespace MERIDO
