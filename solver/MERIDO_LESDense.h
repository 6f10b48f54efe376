// Dense direct linear-equation solver, the framework's default.
#ifndef MERIDO_LESDenseH
#define MERIDO_LESDenseH

#include <vector>

#include "MERIDO_LESInterfaceDirect.h"

namespace MERIDO {

class DenseMatrix;

/*! Dense direct solver for (I - gamma J) x = b, J = df/dy by difference quotients (n right-hand sides per
	Jacobian, O(n^3) factorisation).

	With the CVODE integrator, CVODE's dense matrix and linear solver do the work, with this solver's
	Jacobian. With the implicit Euler integrator the solver forms I - gamma J itself, factorises it with
	DenseMatrix::lu and solves with DenseMatrix::backsolve.
*/
class LESDense : public LESInterfaceDirect {
public:
	LESDense();
	~LESDense() override;

	/*! Throws ZUL::Exception for an integrator other than CVODE or implicit Euler. A preconditioner is
		ignored with a warning. */
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Implicit Euler: forms and factorises I - gamma J at y (ydot = f(y)); returns 0 or the 1-based
		singular column. CVODE: returns 0 (CVODE sets up its own solver). */
	int setup(const double * y, const double * ydot, const double * userData, double gamma) override;
	/*! Implicit Euler: overwrites b with (I - gamma J)^-1 b. Returns 0. */
	int solve(double * b) override;

	/*! With CVODE the size of the solver image; otherwise throws ZUL::Exception (no rollback support). */
	std::size_t serializationSize() const override;
	void serialize(void* & dataPtr) const override;
	void deserialize(void* & dataPtr) override;

protected:
	int jacobianDQ(double t, N_Vector y, N_Vector fy, SUNMatrix J, N_Vector work) override;

private:
	/*! System size (implicit Euler only). */
	unsigned int		m_n = 0;
	/*! Newton matrix I - gamma J and its factors (implicit Euler only), owned. */
	DenseMatrix			*m_matrixIE = nullptr;
	/*! Work arrays (implicit Euler only). */
	std::vector<double>	m_yPerturbed;
	std::vector<double>	m_ydotPerturbed;
	std::vector<double>	m_increments;
};

} // namespace MERIDO

#endif // MERIDO_LESDenseH
