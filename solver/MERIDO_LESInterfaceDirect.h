// Base of direct linear-equation solvers: statistics, difference-quotient Jacobians and the CVODE hook-up.
#ifndef MERIDO_LESInterfaceDirectH
#define MERIDO_LESInterfaceDirectH

#include <memory>
#include <vector>

#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_matrix.h>
#include <sundials/sundials_nvector.h>

#include "MERIDO_LESInterface.h"

namespace MERIDO {

class IntegratorSundialsCVODE;

/*! Base of direct solvers for (I - gamma J) x = b.

	With the CVODE integrator the solver hands CVODE a SUNDIALS matrix and direct linear solver; J is formed
	by the solver's own difference quotients, column j with the increment e_j = |y_j| rel + abs:
		J(i, j) = (f_i(t, y + e_j u_j) - f_i(t, y)) / e_j.
	The factorisation is timed in slot 4 and, together with the Jacobian, in slot 1; the solve in slot 2;
	the Jacobian in slot 3 and its right-hand-side evaluations in slot 5.

	Counters, statistics table "LES_direct_stats.tsv" and the metric lines are common to all direct solvers.
*/
class LESInterfaceDirect : public LESInterface {
public:
	~LESInterfaceDirect() override;

	void writeStepStatisticsHeader(const std::string & logDirectory, bool continuing) override;
	void writeStepStatistics(double t) override;
	void writeMetrics(double wallClockSeconds, std::ostream * summary) override;
	void updateCounters() override;

	std::size_t serializationSize() const override;
	void serialize(void* & dataPtr) const override;
	void deserialize(void* & dataPtr) override;

	/*! Difference-quotient increment for a state value: |yj| * relative + absolute perturbation. */
	double dqIncrement(double yj) const;

	/*! Factor of |y_j| in the difference-quotient increment. */
	double				m_relativePerturbation = 1e-7;
	/*! Addend of the difference-quotient increment. */
	double				m_absolutePerturbation = 1e-8;

	/*! Right-hand-side evaluations for Jacobian generation. */
	unsigned int		m_statNumRhsEvals = 0;
	/*! Jacobian evaluations (matrix set-ups). */
	unsigned int		m_statNumJacEvals = 0;
	/*! Linear-solver set-ups counted by the CVODE integrator (0 with other integrators). */
	unsigned int		m_statNumLESSetups = 0;

protected:
	/*! Fills J = df/dy at (t, y) by difference quotients, fy = f(t, y); work is a vector of length n.
		y is perturbed in place and restored. Returns 0, 1 (recoverable model error) or -1. */
	virtual int jacobianDQ(double t, N_Vector y, N_Vector fy, SUNMatrix J, N_Vector work) = 0;

	/*! Evaluates f(t, y) with the model for a difference quotient (timer slot 5, counted).
		Returns 0, 1 (recoverable) or -1 (unrecoverable). */
	int evaluateRhsDQ(double t, const double * y, double * ydot);

	/*! Stores model, integrator and the model's Jacobian, clears the counters and warns that a preconditioner
		is ignored ("<solverName> solver is chosen: Preconditioner will be ignored."). A Jacobian that gives
		its elements replaces the difference quotients. */
	void beginInit(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
				   JacobianInterface * jacobian, const char * solverName, const char * funcID);

	/*! Writes J from the model's elements (those outside a band matrix's bandwidths are left out).
		Returns as jacobianDQ(). */
	virtual int jacobianFromElements(double t, N_Vector y, N_Vector fy, SUNMatrix J);

	/*! Takes over matrix A (dense or band, created with the integrator's SUNDIALS context), creates the
		matching SUNDIALS direct solver and attaches both to the integrator's CVODE memory together with
		the difference-quotient Jacobian. On failure sends "<cvodeName> ..." for CVODE's code and throws
		"Error initializing linear equation solver." with funcID. */
	void attachToCVODE(IntegratorSundialsCVODE * integrator, SUNMatrix A, const char * cvodeName,
					   const char * funcID);

	/*! Frees the SUNDIALS matrix and linear solver (after the CVODE memory using them was freed or replaced). */
	void freeSundialsObjects();

	/*! Factorises M = I - gamma J in A in place; by default with the SUNDIALS direct solver.
		Returns SUNLS_SUCCESS, or SUNLS_LUFACT_FAIL for a singular M (CVODE retries with a smaller step). */
	virtual int factorize(SUNMatrix A);
	/*! x = M^-1 b with the factors of the last factorize(); by default with the SUNDIALS direct solver. */
	virtual int solveFactorized(SUNMatrix A, N_Vector x, N_Vector b, double tol);
	/*! Flag of the last factorisation: 0, or the 1-based column of a zero pivot. */
	virtual sunindextype lastFlag() const;

	/*! Model, borrowed, set by init(). */
	ModelInterface			*m_model = nullptr;
	/*! Integrator, borrowed, set by init(). */
	IntegratorInterface		*m_integrator = nullptr;
	/*! The model's Jacobian when it gives its elements, else null; borrowed. */
	JacobianInterface		*m_jacobian = nullptr;
	/*! Positions of the model's Jacobian elements and a buffer for their values. */
	std::vector<unsigned int>	m_elementRows;
	std::vector<unsigned int>	m_elementColumns;
	std::vector<double>			m_elementValues;

	/*! Matrix handed to CVODE (owned); holds M = I - gamma J after each set-up. */
	SUNMatrix				m_matrix = nullptr;
	/*! The SUNDIALS direct solver (owned). */
	SUNLinearSolver			m_linearSolver = nullptr;
	/*! The timing wrapper around m_linearSolver that CVODE calls (owned). */
	SUNLinearSolver			m_timedLinearSolver = nullptr;
	/*! Keeps the SUNDIALS context alive as long as the objects above. */
	std::shared_ptr<struct _SUNContext>	m_sunContext;

private:
	static int jacobianCallback(double t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
								N_Vector tmp1, N_Vector tmp2, N_Vector tmp3);
	static SUNLinearSolver_Type timedGetType(SUNLinearSolver S);
	static SUNLinearSolver_ID timedGetID(SUNLinearSolver S);
	static int timedInitialize(SUNLinearSolver S);
	static int timedSetup(SUNLinearSolver S, SUNMatrix A);
	static int timedSolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, double tol);
	static sunindextype timedLastFlag(SUNLinearSolver S);
	static int timedFree(SUNLinearSolver S);

	/*! Rows written to the statistics table since its last flush. */
	unsigned int	m_statsRowsUnflushed = 0;
	/*! True while slot 1 runs from a Jacobian evaluation to the factorisation that follows it. */
	bool	m_setupTimerRunning = false;
};

} // namespace MERIDO

#endif // MERIDO_LESInterfaceDirectH
