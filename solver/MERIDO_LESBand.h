// Band direct linear-equation solver for models whose Jacobian has a narrow band.
#ifndef MERIDO_LESBandH
#define MERIDO_LESBandH

#include "MERIDO_BandLU.h"
#include "MERIDO_SparseLU.h"
#include "MERIDO_LESInterfaceDirect.h"

#include <vector>

namespace MERIDO {

/*! Band direct solver for (I - gamma J) x = b, used with the CVODE integrator.

	J(i, j) is kept for j - upper <= i <= j + lower only. J is formed by grouped difference quotients:
	columns that are more than upper + lower apart perturb disjoint rows, so one right-hand side serves a
	whole group and a Jacobian costs min(n, upper + lower + 1) right-hand sides; the band LU factorisation
	costs O(n upper (upper + lower)); the solve only touches the non-zeros of the factors (BandLU: SUNDIALS'
	band algorithm, compiled here). Elements outside the band are dropped, which only slows Newton's
	convergence; the tolerances still hold.
*/
class LESBand : public LESInterfaceDirect {
public:
	/*! Bandwidths above (upper) and below (lower) the diagonal; a negative value means the full width
		n - 1 (exact Jacobian, dense cost). reversedElimination: eliminate from the last unknown to the first
		(see BandLU; for models whose first unknowns couple densely, followed by chains). */
	explicit LESBand(int upperBandwidth = -1, int lowerBandwidth = -1, bool reversedElimination = false);
	~LESBand() override;

	/*! Attaches the band matrix and solver to the CVODE integrator. Throws ZUL::Exception for other
		integrators. A preconditioner is ignored with a warning. */
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Returns 0: CVODE sets up its own solver. */
	int setup(const double * y, const double * ydot, const double * userData, double gamma) override;
	/*! Returns 0: CVODE solves itself. */
	int solve(double * b) override;

	/*! The first count unknowns are integrals of the others: no equation depends on them (their columns of J
		are zero), so M = I - gamma J is block triangular. The band matrix holds the trailing block (bandwidths
		upper and lower) alone, only that block is factorised, and the leading unknowns follow by substitution
		with their rows of J, which the solver keeps from the model's Jacobian elements (exact, and the wide rows
		of the integrals neither widen the band nor cause fill-in). Needs the model's Jacobian elements; set before
		init(). */
	void setLeadingIntegrals(unsigned int count, int upper, int lower) {
		m_leadingIntegrals = count;
		m_blockUpper = upper;
		m_blockLower = lower;
	}

	/*! Bandwidths in use (after init: clipped to n - 1). */
	int upperBandwidth() const { return m_upper; }
	int lowerBandwidth() const { return m_lower; }

protected:
	int jacobianDQ(double t, N_Vector y, N_Vector fy, SUNMatrix J, N_Vector work) override;
	/*! Keeps the rows of the leading integrals besides writing J. */
	int jacobianFromElements(double t, N_Vector y, N_Vector fy, SUNMatrix J) override;
	/*! Band LU with partial pivoting (BandLU). */
	int factorize(SUNMatrix A) override;
	int solveFactorized(SUNMatrix A, N_Vector x, N_Vector b, double tol) override;
	sunindextype lastFlag() const override;

private:
	BandLU			m_lu;
	sunindextype	m_lastFlag = 0;

	int		m_upperRequested;
	int		m_lowerRequested;
	int		m_upper = 0;
	int		m_lower = 0;
	unsigned int	m_leadingIntegrals = 0;
	int				m_blockUpper = 0;
	int				m_blockLower = 0;
	/*! The elements of J in the rows of the leading integrals: row, column, value. */
	std::vector<sunindextype>	m_integralRows;
	std::vector<sunindextype>	m_integralColumns;
	std::vector<double>			m_integralValues;
	/*! gamma of the last factorisation (M = I - gamma J). */
	double			m_gamma = 0;
	/*! The block behind the integrals on the pattern of the model's Jacobian, and whether its last
		factorisation was this one (else BandLU's with pivoting). */
	SparseLU		m_sparse;
	bool			m_sparseFactors = false;
};

} // namespace MERIDO

#endif // MERIDO_LESBandH
