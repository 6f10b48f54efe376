/*
 * Solves the linear systems of CVODE's implicit steps by touching only the Jacobian elements the
 * model names. init sorts those elements into a trailing block and the rows of the leading
 * integrals; that sorting fixes the index lists which the later calls rely on.
 * jacobianFromElements then fills J, factorize gathers the block's values from M and eliminates
 * them, and solveFactorized solves the block first and the integrals after it. m_sparseFactors
 * carries the choice of elimination from factorize to solveFactorized, so a solve is valid only
 * after a successful factorisation.
 */
#include "MERIDO_LESSparse.h"

#include <algorithm>
#include <cstdlib>

#include <nvector/nvector_serial.h>
#include <sunmatrix/sunmatrix_band.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_JacobianInterface.h"
#include "MERIDO_ModelInterface.h"

namespace MERIDO {

LESSparse::LESSparse(unsigned int leadingIntegrals) :
	m_leadingIntegrals(leadingIntegrals),
	m_lu(true)
{
}


LESSparse::~LESSparse() {
	if (m_band != nullptr)
		SUNMatDestroy(m_band);
}


void LESSparse::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					 JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESSparse::init]";
	beginInit(model, integrator, precond, jacobian, "LESSparse", FUNC_ID);
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode == nullptr)
		throw ZUL::Exception("Error initialising sparse linear solver: solver is only defined for CVODE integrator",
							 FUNC_ID);
	if (m_jacobian == nullptr)
		throw ZUL::Exception("Error initialising sparse linear solver: the model gives no Jacobian elements.", FUNC_ID);
	const unsigned int n = model->n();
	const unsigned int K = m_leadingIntegrals;
	// K equal to n is refused as well, because at least one unknown has to remain in the trailing
	// block.
	if (K >= n)
		throw ZUL::Exception(ZUL::ArgString("Error initialising sparse linear solver: %1 leading integrals of %2 unknowns.")
							 .arg(K).arg(n), FUNC_ID);
	m_pattern = std::make_shared<const MatrixPattern>(n, m_elementRows, m_elementColumns);
	const MatrixPattern & p = *m_pattern;

	// the trailing block, its band half-widths, and the rows of the integrals
	std::vector<unsigned int> rows, columns;
	// The lists are rebuilt from scratch, so that init can run again for another model or pattern.
	m_blockElements.clear();
	m_integralElements.clear();
	m_integralRows.clear();
	m_integralColumns.clear();
	m_upper = m_lower = 0;
	for (unsigned int e = 0; e < p.m_rows.size(); ++e) {
		const unsigned int i = p.m_rows[e], j = p.m_columns[e];
		// With K = 2 an element (5, 1) throws, since unknown 1 would then feed back into row 5,
		// while the diagonal element (1, 1) passes.
		if (j < K && i != j)
			throw ZUL::Exception(ZUL::ArgString("Error initialising sparse linear solver: unknown %1 is no integral "
												"(row %2 depends on it).").arg(j).arg(i), FUNC_ID);
		// With K = 2, element (4, 3) enters the block as (2, 1) and makes m_lower at least 1, and
		// element (0, 5) goes to the integral rows. A leading diagonal such as (1, 1) enters
		// neither list; factorize finds it through m_diagonal.
		if (i >= K && j >= K) {
			m_blockElements.push_back(e);
			rows.push_back(i - K);
			columns.push_back(j - K);
			m_upper = std::max(m_upper, (int)j - (int)i);
			m_lower = std::max(m_lower, (int)i - (int)j);
		}
		else if (i < K && j >= K) {
			m_integralElements.push_back(e);
			m_integralRows.push_back(i);
			m_integralColumns.push_back(j);
		}
	}
	m_blockValues.assign(m_blockElements.size(), 0.0);
	m_integralInverseDiagonal.assign(K, 1.0);
	m_sparse.analyse(n - K, rows, columns);
	m_sparseFactors = false;
	// A band matrix of an earlier init may have other dimensions, so fillBand has to create a new
	// one.
	if (m_band != nullptr)
		SUNMatDestroy(m_band);
	m_band = nullptr;
	m_lastFlag = 0;
	attachToCVODE(cvode, PatternMatrix::create(m_pattern, cvode->sunContext().get()), "CVSparse", FUNC_ID);
}


int LESSparse::setup(const double * /*y*/, const double * /*ydot*/, const double * /*userData*/, double /*gamma*/) {
	return 0;
}


int LESSparse::solve(double * /*b*/) {
	return 0;
}


int LESSparse::jacobianDQ(double /*t*/, N_Vector /*y*/, N_Vector /*fy*/, SUNMatrix /*J*/, N_Vector /*work*/) {
	return -1;
}


int LESSparse::jacobianFromElements(double t, N_Vector y, N_Vector fy, SUNMatrix J) {
	const int res = m_jacobian->elements(t, N_VGetArrayPointer(y), N_VGetArrayPointer(fy), m_elementValues.data());
	if (res != 0)
		return res;
	double * values = PatternMatrix::values(J);
	// Zeroing comes first because the loop adds: two inputs at one position with -1 and -0.5 must
	// give -1.5. Diagonal elements the model does not name stay zero.
	std::fill(values, values + m_pattern->m_rows.size(), 0.0);
	const unsigned int * elementOf = m_pattern->m_elementOf.data();
	for (std::size_t k = 0; k < m_elementValues.size(); ++k)
		values[elementOf[k]] += m_elementValues[k];
	return 0;
}


void LESSparse::fillBand(const double * values) {
	const sunindextype nb = (sunindextype)(m_pattern->m_n - m_leadingIntegrals);
	if (m_band == nullptr)
		m_band = SUNBandMatrix(nb, m_upper, m_lower, m_sunContext.get());
	if (m_band == nullptr)
		throw ZUL::Exception("Out of memory for the band matrix of the linear solver.", "[LESSparse::factorize]");
	// Only pattern positions are written below, so the other positions inside the band need this
	// zeroing at each fall-back. The half-widths found in init guarantee that every block element
	// lies within the band.
	SUNMatZero(m_band);
	const sunindextype K = (sunindextype)m_leadingIntegrals;
	for (unsigned int e : m_blockElements)
		SM_ELEMENT_B(m_band, (sunindextype)m_pattern->m_rows[e] - K, (sunindextype)m_pattern->m_columns[e] - K) = values[e];
}


int LESSparse::factorize(SUNMatrix A) {
	const double * values = PatternMatrix::values(A);
	for (unsigned int k = 0; k < m_leadingIntegrals; ++k) {
		const double d = values[m_pattern->m_diagonal[k]];
		// Only an exact zero is rejected, as its inverse does not exist; the flag counts from 1,
		// so k = 0 reports 1.
		if (d == 0.0) {
			m_lastFlag = (sunindextype)k + 1;
			return SUNLS_LUFACT_FAIL;
		}
		m_integralInverseDiagonal[k] = 1/d;
	}
	for (std::size_t b = 0; b < m_blockElements.size(); ++b)
		m_blockValues[b] = values[m_blockElements[b]];
	// on the pattern without row exchanges; a small pivot: band elimination with pivoting
	m_sparseFactors = m_sparse.factorizeValues(m_blockValues.data());
	m_lastFlag = 0;
	if (!m_sparseFactors) {
		try {
			fillBand(values);
		}
		catch (ZUL::Exception &) {
			return SUNLS_MEM_FAIL;
		}
		m_lastFlag = m_lu.factorize(m_band);
		// The elimination counts within the trailing block; adding K gives the position in the
		// whole system, for example 3 becomes 5 with K = 2.
		if (m_lastFlag > 0)
			m_lastFlag += (sunindextype)m_leadingIntegrals;
	}
	return m_lastFlag > 0 ? SUNLS_LUFACT_FAIL : SUNLS_SUCCESS;
}


int LESSparse::solveFactorized(SUNMatrix A, N_Vector x, N_Vector b, double /*tol*/) {
	// Both eliminations work in place on x, and x and b may be the same vector.
	if (x != b)
		std::copy(NV_DATA_S(b), NV_DATA_S(b) + NV_LENGTH_S(b), NV_DATA_S(x));
	const unsigned int K = m_leadingIntegrals;
	double * xd = NV_DATA_S(x);
	if (m_sparseFactors)
		m_sparse.solve(xd + K);
	else
		m_lu.solve(xd + K);
	// the leading unknowns: row k of M x = b, M_kk x_k + sum_j M_kj x_j = b_k, with the trailing unknowns known
	const double * values = PatternMatrix::values(A);
	// A must still hold the M that was factorised, since these elements are read from it directly.
	// With K = 1, M_00 = 2, M_03 = -0.5, b_0 = 1 and x_3 = 4, row 0 gives 1 + 2 = 3, then 3 * 0.5
	// = 1.5.
	for (std::size_t e = 0; e < m_integralElements.size(); ++e)
		xd[m_integralRows[e]] -= values[m_integralElements[e]]*xd[m_integralColumns[e]];
	for (unsigned int k = 0; k < K; ++k)
		xd[k] *= m_integralInverseDiagonal[k];
	return SUNLS_SUCCESS;
}


sunindextype LESSparse::lastFlag() const {
	return m_lastFlag;
}

} // namespace MERIDO
