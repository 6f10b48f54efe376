// The direct solver on the pattern of the model's Jacobian: a rod with two integrals of its end temperatures in
// front, its refusals, and the band elimination with pivoting where a pivot of the pattern vanishes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <nvector/nvector_serial.h>

#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_JacobianInterface.h"
#include "MERIDO_LESDense.h"
#include "MERIDO_LESSparse.h"
#include "MERIDO_PatternMatrix.h"

#include "MERIDO_TestModels.h"

using namespace MERIDO;
using namespace MERIDOTest;

namespace {

/*! A heat rod of N cells behind two integrals: I0' = T_first, I1' = T_last - T_first (states I0, I1, T...). */
class RodWithIntegrals : public TestModel {
public:
	explicit RodWithIntegrals(unsigned int cells) : TestModel(cells + 2), m_rod(cells) {
		m_y0[0] = m_y0[1] = 0;
		for (unsigned int i = 0; i < cells; ++i)
			m_y0[i + 2] = m_rod.y0()[i];
	}
	void rhs(double t, const double * y, double * ydot) const override {
		m_rod.rhs(t, y + 2, ydot + 2);
		ydot[0] = y[2];
		ydot[1] = y[n() - 1] - y[2];
	}
	double exact(double t, unsigned int i) const override {
		if (i >= 2)
			return m_rod.exact(t, i - 2);
		// the integral of 20 + c exp(lambda t) of the cells at the ends
		auto integral = [this, t](unsigned int cell) {
			const double c = m_rod.exact(0, cell) - 20;
			return 20*t + c*(std::exp(m_rod.m_lambda*t) - 1)/m_rod.m_lambda;
		};
		return i == 0 ? integral(0) : integral(n() - 3) - integral(0);
	}
	HeatRodModel m_rod;
};

/*! The model's Jacobian of RodWithIntegrals, element by element. */
class RodJacobian : public JacobianInterface {
public:
	explicit RodJacobian(const RodWithIntegrals & model) : m_model(model) {
		const unsigned int N = model.n() - 2;
		add(0, 2);
		add(1, N + 1);
		add(1, 2);
		for (unsigned int i = 0; i < N; ++i) {
			add(i + 2, i + 2);
			if (i > 0)
				add(i + 2, i + 1);
			if (i + 1 < N)
				add(i + 2, i + 3);
		}
	}
	void init(ModelInterface *) override {}
	int setup(double, const double *, const double *, const double *, double) override { return 0; }
	int jacTimesVec(const double *, double *) override { return -1; }
	unsigned int elementCount() const override { return (unsigned int)m_rows.size(); }
	void elementPositions(unsigned int * rows, unsigned int * columns) const override {
		std::copy(m_rows.begin(), m_rows.end(), rows);
		std::copy(m_columns.begin(), m_columns.end(), columns);
	}
	int elements(double, const double *, const double *, double * values) override {
		++m_evaluations;
		const unsigned int N = m_model.n() - 2;
		const double c = m_model.m_rod.m_a/(m_model.m_rod.m_dx*m_model.m_rod.m_dx);
		for (std::size_t k = 0; k < m_rows.size(); ++k) {
			const unsigned int i = m_rows[k], j = m_columns[k];
			if (i == 0)
				values[k] = 1;
			else if (i == 1)
				values[k] = j == 2 ? -1 : 1;
			else if (i != j)
				values[k] = c;
			else
				values[k] = (i == 2 || i == N + 1) ? -c : -2*c;
		}
		return 0;
	}
	void add(unsigned int i, unsigned int j) {
		m_rows.push_back(i);
		m_columns.push_back(j);
	}
	const RodWithIntegrals &	m_model;
	std::vector<unsigned int>	m_rows, m_columns;
	int							m_evaluations = 0;
};

/*! The solver with its factorisation and solve open to the test. */
class OpenSparse : public LESSparse {
public:
	using LESSparse::LESSparse;
	using LESSparse::factorize;
	using LESSparse::solveFactorized;
	using LESSparse::lastFlag;
	SUNMatrix matrix() const { return m_matrix; }
};

} // namespace


TEST(LESSparse, IntegratesARodWithIntegralsOnTheModelsJacobian) {
	RodWithIntegrals model(20);
	RodJacobian jacobian(model);
	LESSparse les(2);
	IntegratorSundialsCVODE integrator;
	integrator.relTol = 1e-7;
	integrator.absTol = 1e-9;
	integrator.init(&model, 0, model.y0(), &les, nullptr, &jacobian);
	// the pattern: the Jacobian's elements and the diagonal of the integrals; the rod eliminated without fill-in
	EXPECT_EQ(les.elements(), jacobian.m_rows.size() + 2);
	EXPECT_EQ(les.fillIn(), 0u);
	EXPECT_EQ(les.upperBandwidth(), 1);
	EXPECT_EQ(les.lowerBandwidth(), 1);
	ASSERT_GT(integrate(integrator, model), 0);
	const double tEnd = model.tEnd();
	for (unsigned int i = 0; i < model.n(); ++i)
		EXPECT_NEAR(integrator.y_out(tEnd)[i], model.exact(tEnd, i), 2e-7*std::max(1.0, std::fabs(model.exact(tEnd, i))))
				<< "unknown " << i;
	// no difference quotients: every Jacobian is the model's
	les.updateCounters();
	EXPECT_EQ(les.m_statNumRhsEvals, 0u);
	EXPECT_GT(les.m_statNumJacEvals, 0u);
	EXPECT_EQ((int)les.m_statNumJacEvals, jacobian.m_evaluations);
	EXPECT_GE(les.m_statNumLESSetups, les.m_statNumJacEvals);
}


TEST(LESSparse, RefusesModelsWithoutElementsOrWithAnUnknownThatIsNoIntegral) {
	RodWithIntegrals model(5);
	IntegratorSundialsCVODE integrator;
	{
		LESSparse les(2);
		EXPECT_THROW(integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr), ZUL::Exception);
	}
	{
		// the rod's first cell would depend on the first "integral"
		RodJacobian jacobian(model);
		jacobian.add(2, 0);
		LESSparse les(2);
		EXPECT_THROW(integrator.init(&model, 0, model.y0(), &les, nullptr, &jacobian), ZUL::Exception);
	}
}


TEST(LESSparse, VanishingPivotOfThePatternFallsBackToBandEliminationWithPivoting) {
	RodWithIntegrals model(6);
	RodJacobian jacobian(model);
	OpenSparse les(2);
	IntegratorSundialsCVODE integrator;
	integrator.init(&model, 0, model.y0(), &les, nullptr, &jacobian);
	// M on the pattern: an exchange of the last two cells (a zero on the diagonal of the unknown eliminated
	// first) in an otherwise diagonally dominant matrix; the integrals' rows with their diagonal of 1
	const unsigned int n = model.n();
	const MatrixPattern & p = PatternMatrix::pattern(les.matrix());
	double * values = PatternMatrix::values(les.matrix());
	std::vector<double> dense(n*n, 0.0);
	for (std::size_t e = 0; e < p.m_rows.size(); ++e) {
		const unsigned int i = p.m_rows[e], j = p.m_columns[e];
		double v = i == j ? 4.0 : -1.0 - 0.1*i;
		if (i == n - 1 && j == n - 1)
			v = 0;
		if (i < 2)
			v = i == j ? 1.0 : 0.5;
		values[e] = v;
		dense[i*n + j] = v;
	}
	ASSERT_EQ(les.factorize(les.matrix()), SUNLS_SUCCESS);
	EXPECT_EQ(les.lastFlag(), 0);
	std::vector<double> b(n);
	for (unsigned int i = 0; i < n; ++i)
		b[i] = 1.0 + 0.3*i;
	N_Vector x = N_VNew_Serial(n, integrator.sunContext().get());
	for (unsigned int i = 0; i < n; ++i)
		NV_Ith_S(x, i) = b[i];
	ASSERT_EQ(les.solveFactorized(les.matrix(), x, x, 0), SUNLS_SUCCESS);
	// the residual of the dense matrix
	for (unsigned int i = 0; i < n; ++i) {
		double r = -b[i];
		for (unsigned int j = 0; j < n; ++j)
			r += dense[i*n + j]*NV_Ith_S(x, j);
		EXPECT_NEAR(r, 0, 1e-12) << "row " << i;
	}
	N_VDestroy(x);
	// a singular block is refused
	for (std::size_t e = 0; e < p.m_rows.size(); ++e)
		if (p.m_rows[e] >= 2)
			values[e] = 0;
	EXPECT_EQ(les.factorize(les.matrix()), SUNLS_LUFACT_FAIL);
	EXPECT_GT(les.lastFlag(), 0);
}
