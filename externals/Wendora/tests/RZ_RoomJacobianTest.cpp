// The room model's Jacobian by grouped difference quotients, and the Jacobians it keeps for regimes the controls
// return to.
#include <gtest/gtest.h>

#include <vector>

#include "RZ_RoomJacobian.h"

using namespace RZ;

namespace {

/*! f = A(regime) y for a 2x2 system whose regime (a stand-in for the controls' pieces) is the sign of y[0]. */
struct SwitchedSystem {
	int		m_regime = 0;
	int		m_evaluations = 0;
	int operator()(double, const double * y, double * f) {
		++m_evaluations;
		m_regime = y[0] >= 0 ? 1 : 0;
		const double a = m_regime ? -2 : -5;
		f[0] = a*y[0] + y[1];
		f[1] = y[0] - 3*y[1];
		return 0;
	}
};

} // namespace

TEST(RoomJacobian, KeptJacobiansServeTheRegimesTheControlsReturnTo) {
	SwitchedSystem sys;
	RoomJacobian J;
	// the full pattern; columns 0 and 1 share rows, so each is a group of its own
	J.setup(2, { 0, 0, 1, 1 }, { 0, 1, 0, 1 }, { 0, 1 }, [&sys](double t, const double * y, double * f) {
		return sys(t, y, f);
	});
	std::vector<int> keptRegime(RoomJacobian::KEPT, -1);
	int regimeInUse = -1;
	J.m_atEvaluationPoint = [&](unsigned int k) { keptRegime[k] = regimeInUse = sys.m_regime; };
	J.m_stillValid = [&](unsigned int k) { return keptRegime[k] == sys.m_regime; };
	J.m_reused = [&](unsigned int k) { regimeInUse = keptRegime[k]; };

	auto jacobianAt = [&](double y0) {
		const double y[2] = { y0, 1 };
		double f[2];
		sys(0, y, f);
		std::vector<double> values(4);
		EXPECT_EQ(J.elements(0, y, f, values.data()), 0);
		return values;
	};
	const std::vector<double> heating = jacobianAt(1), idle = jacobianAt(-1);
	EXPECT_NEAR(heating[0], -2, 1e-6);
	EXPECT_NEAR(idle[0], -5, 1e-6);
	for (const std::vector<double> & v : { heating, idle }) {
		EXPECT_NEAR(v[1], 1, 1e-6);
		EXPECT_NEAR(v[2], 1, 1e-6);
		EXPECT_NEAR(v[3], -3, 1e-6);
	}
	EXPECT_EQ(J.evaluations(), 2u);
	EXPECT_EQ(regimeInUse, 0);

	// back in the first regime and back again: the kept Jacobians, with one evaluation at the point each
	const int before = sys.m_evaluations;
	EXPECT_EQ(jacobianAt(2), heating);
	EXPECT_EQ(regimeInUse, 1);
	EXPECT_EQ(jacobianAt(-2), idle);
	EXPECT_EQ(regimeInUse, 0);
	EXPECT_EQ(J.evaluations(), 2u);
	EXPECT_EQ(J.reuses(), 2u);
	EXPECT_EQ(sys.m_evaluations - before, 2*2); // ours and the one at the point
	// jacTimesVec() multiplies with the Jacobian handed out last
	const double v[2] = { 1, 0 };
	double Jv[2];
	J.jacTimesVec(v, Jv);
	EXPECT_NEAR(Jv[0], -5, 1e-6);

	// one that no longer holds (the model's regime moved on): a new one, which replaces no kept one while places
	// are free
	J.m_stillValid = [](unsigned int) { return false; };
	jacobianAt(3);
	EXPECT_EQ(J.evaluations(), 3u);
	EXPECT_EQ(keptRegime[0], 1);
	EXPECT_EQ(keptRegime[1], 0);
	EXPECT_EQ(keptRegime[2], 1);

	// where the model's last evaluation was at the point, a kept Jacobian is handed out without any
	J.m_stillValid = [&](unsigned int k) { return keptRegime[k] == sys.m_regime; };
	J.m_evaluatedAt = [](double, const double *) { return true; };
	const int atPoint = sys.m_evaluations;
	EXPECT_EQ(jacobianAt(-3), idle);
	EXPECT_EQ(sys.m_evaluations - atPoint, 1); // ours
	EXPECT_EQ(J.evaluations(), 3u);
}
