// Band direct linear-equation solver for models whose Jacobian has a narrow band.
#ifndef MERIDO_LESBandH
#define MERIDO_LESBandH

#include "MERIDO_BandLU.h"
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

	/*! Bandwidths in use (after init: clipped to n - 1). */
	int upperBandwidth() const { return m_upper; }
	int lowerBandwidth() const { return m_lower; }

protected:
	int jacobianDQ(double t, N_Vector y, N_Vector fy, SUNMatrix J, N_Vector work) override;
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
};

} // namespace MERIDO

#endif // MERIDO_LESBandH
