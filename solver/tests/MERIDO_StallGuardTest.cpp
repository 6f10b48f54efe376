// A run whose integrator no longer advances ends with an error naming the simulated time instead of stepping
// forever.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MERIDO_SolverControlFramework.h"
#include "MERIDO_StallGuard.h"

#include "MERIDO_TestModels.h"

using namespace MERIDO;
using namespace MERIDOTest;

namespace {

/*! An integrator whose every step advances the time by a fixed h, which may be 0 or tiny. */
class CreepingIntegrator : public IntegratorMarker<IntegratorInterface> {
public:
	CreepingIntegrator(double t0, double h) : m_t(t0), m_h(h) {}
	void init(ModelInterface * model, double, const double * y0, LESInterface *, PrecondInterface *,
			  JacobianInterface *) override {
		m_y.assign(y0, y0 + model->n());
	}
	int step() override { m_t += m_h; return 1; }
	double t() const override { return m_t; }
	double dt() const override { return m_h; }
	const double * y_out(double) const override { return m_y.data(); }

	double				m_t;
	double				m_h;
	std::vector<double>	m_y;
};

std::string stalledRun(double h, unsigned long maxStepsPerHour) {
	DecayModel model({ 1e-4 });
	CreepingIntegrator integrator(0, h);
	model.m_integrator = &integrator;
	SolverControlFramework framework(&model);
	framework.maxStepsPerHour = maxStepsPerHour;
	try {
		framework.restart(0);
	}
	catch (ZUL::Exception & ex) {
		return messagesOf(ex).front();
	}
	return std::string();
}

} // namespace


TEST(StallGuard, RunThatStandsStillEndsWithTheSimulatedTime) {
	MessageRecorder messages;
	// t + h = t: ten steps that do not advance
	EXPECT_EQ(stalledRun(0, 100000), "The integration makes no progress at t = 0 s (01.01.00  0:00:00): 10 steps did not advance "
			  "the time (step size 0 s).");
	// a collapsed step size: far more steps within an hour than any sound run takes
	const std::string message = stalledRun(0.01, 1000);
	EXPECT_EQ(message.find("The integration makes no progress at t = 10.01 s"), 0u) << message;
	EXPECT_NE(message.find("more than 1000 steps within one hour of simulated time (step size 0.01 s)"),
			  std::string::npos) << message;
	// steps of a sound run pass: the window restarts every simulated hour
	EXPECT_EQ(stalledRun(3.6, 1000), std::string());
}


TEST(StallGuard, CountsStepsPerHourAndStandstills) {
	StallGuard guard(5, 3);
	std::string reason;
	guard.start(100);
	for (int i = 1; i <= 5; ++i)
		EXPECT_FALSE(guard.stalled(100 + i, 1, reason));
	EXPECT_TRUE(guard.stalled(106, 1, reason));
	EXPECT_EQ(reason, "more than 5 steps within one hour of simulated time (step size 1 s)");
	// an hour later the count starts anew
	EXPECT_FALSE(guard.stalled(3800, 1, reason));
	// a NaN time is no progress either
	EXPECT_FALSE(guard.stalled(3800, 0, reason));
	EXPECT_FALSE(guard.stalled(std::nan(""), 0, reason));
	EXPECT_TRUE(guard.stalled(3800, 0, reason));
	EXPECT_EQ(reason, "3 steps did not advance the time (step size 0 s)");
}
