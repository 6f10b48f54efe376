/*
 * Solves the Newton systems with a dense matrix, along one of two paths that init() picks from the
 * integrator's type. For CVODE it hands over a SUNDIALS dense matrix, and jacobianDQ() fills J
 * whenever the model gives no elements of its own. For implicit Euler it keeps its own matrix:
 * setup() builds and factorises it and solve() uses those factors, so a successful setup() has to
 * come first. While m_matrixIE is null, setup() and solve() do nothing and return 0.
 */
#include "MERIDO_LESDense.h"

#include <sunmatrix/sunmatrix_dense.h>

#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"

#include "MERIDO_DenseMatrix.h"
#include "MERIDO_IntegratorImplicitEuler.h"
#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_ModelInterface.h"

namespace MERIDO {

LESDense::LESDense() {
}


LESDense::~LESDense() {
	delete m_matrixIE;
}


void LESDense::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESDense::init]";
	beginInit(model, integrator, precond, jacobian, "LESDense", FUNC_ID);
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode != nullptr) {
		const sunindextype n = static_cast<sunindextype>(model->n());
		attachToCVODE(cvode, SUNDenseMatrix(n, n, cvode->sunContext().get()), "CVDense", FUNC_ID);
		return;
	}
	if (dynamic_cast<IntegratorImplicitEuler *>(integrator) == nullptr)
		throw ZUL::Exception("Error initialising Dense linear solver: solver is only defined for CVODE, IDA or "
							 "implicit Euler integrator", FUNC_ID);

	m_n = model->n();
	// A repeated init() may bring another model size, so matrix and work arrays are made anew.
	delete m_matrixIE;
	m_matrixIE = new DenseMatrix(m_n);
	m_yPerturbed.assign(m_n, 0.0);
	m_ydotPerturbed.assign(m_n, 0.0);
	m_increments.assign(m_n, 0.0);
}


int LESDense::setup(const double * y, const double * ydot, const double * /*userData*/, double gamma) {
	if (m_matrixIE == nullptr)
		return 0; // CVODE sets up its own dense solver
	DenseMatrix & M = *m_matrixIE;
	M.setZero();
	std::copy(y, y + m_n, m_yPerturbed.begin());
	// J(j, i) = (f_j(y + e_i u_i) - f_j(y)) / e_i with e_i = |y_i| rel + abs
	for (unsigned int i = 0; i < m_n; ++i) {
		// With the default perturbations y_i = 2 gives 2e-7 + 1e-8 = 2.1e-7, and y_i = 0 still
		// gives 1e-8, so the division below has a non-zero divisor.
		m_increments[i] = dqIncrement(y[i]);
		m_yPerturbed[i] += m_increments[i];
		m_model->setY(m_yPerturbed.data());
		m_model->ydot(m_ydotPerturbed.data());
		for (unsigned int j = 0; j < m_n; ++j)
			M(j, i) = (m_ydotPerturbed[j] - ydot[j])/m_increments[i];
		++m_statNumRhsEvals;
		// Restored from y, not by subtracting the increment, which could leave a rounding error in
		// the later columns.
		m_yPerturbed[i] = y[i];
		m_increments[i] = 0;
	}
	// M = I - gamma J
	for (unsigned int i = 0; i < m_n; ++i)
		for (unsigned int j = 0; j < m_n; ++j)
			M(j, i) *= -gamma;
	// For example gamma = 0.1 and J(i, i) = -50 give 5 after the scaling and 6 here.
	for (unsigned int i = 0; i < m_n; ++i)
		M(i, i) += 1;
	int res = M.lu();
	++m_statNumJacEvals;
	return res;
}


int LESDense::solve(double * b) {
	if (m_matrixIE != nullptr)
		m_matrixIE->backsolve(b);
	return 0;
}


int LESDense::jacobianDQ(double t, N_Vector y, N_Vector fy, SUNMatrix J, N_Vector work) {
	const sunindextype n = SUNDenseMatrix_Columns(J);
	double * yd = N_VGetArrayPointer(y);
	const double * fyd = N_VGetArrayPointer(fy);
	double * ftemp = N_VGetArrayPointer(work);
	for (sunindextype j = 0; j < n; ++j) {
		const double yj = yd[j];
		const double inc = dqIncrement(yj);
		// Perturbs the caller's vector in place; yj puts the exact value back before the result is
		// checked, so y is intact on failure too.
		yd[j] += inc;
		int res = evaluateRhsDQ(t, yd, ftemp);
		yd[j] = yj;
		if (res != 0)
			return res;
		double * col = SUNDenseMatrix_Column(J, j);
		for (sunindextype i = 0; i < n; ++i)
			col[i] = (ftemp[i] - fyd[i])/inc;
	}
	return 0;
}


std::size_t LESDense::serializationSize() const {
	if (dynamic_cast<IntegratorSundialsCVODE *>(m_integrator) == nullptr)
		throw ZUL::Exception("Currently, when generating FMUs with rollback capabilities, LESDense linear equation "
							 "system solver can only be used together with CVODE.", "[LESDense::serializationSize]");
	return LESInterfaceDirect::serializationSize();
}


// Leaves dataPtr where it is with implicit Euler, as deserialize() does, so the two stay in step.
void LESDense::serialize(void* & dataPtr) const {
	if (dynamic_cast<IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		LESInterfaceDirect::serialize(dataPtr);
}


void LESDense::deserialize(void* & dataPtr) {
	if (dynamic_cast<IntegratorSundialsCVODE *>(m_integrator) != nullptr)
		LESInterfaceDirect::deserialize(dataPtr);
}

} // namespace MERIDO
