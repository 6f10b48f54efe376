// CVODE integrator with the dense and band solvers: accuracy, counters, timers and model errors.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "MERIDO_IntegratorImplicitEuler.h"
#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_LESBand.h"
#include "MERIDO_LESDense.h"
#include "MERIDO_PrecondInterface.h"
#include "MERIDO_SolverTimers.h"

#include "MERIDO_TestModels.h"

using namespace MERIDO;
using namespace MERIDOTest;

// CVODE integrates each model to tEnd() and the result is compared with the known solution. The
// stiff model and the rod run with both solvers under the same error bound, so band storage has to
// be as accurate as dense storage.
TEST(IntegratorSundialsCVODE, MatchesExactSolutionsWithDenseAndBand) {
	struct Case {
		const char *								name;
		// Factories rather than objects, so a model and a solver exist just while their own case
		// runs.
		std::function<TestModel*()>					model;
		std::function<LESInterfaceDirect*()>		les;
		double										maxError;
	};
	const Case cases[] = {
		{ "decay/dense", [] { return new DecayModel({ 1e-4, 3e-5 }); }, [] { return new LESDense; }, 1e-7 },
		{ "stiff/dense", [] { return new StiffModel; }, [] { return new LESDense; }, 1e-6 },
		{ "stiff/band full", [] { return new StiffModel; }, [] { return new LESBand; }, 1e-6 },
		{ "rod/dense", [] { return new HeatRodModel(20); }, [] { return new LESDense; }, 2e-7 },
		{ "rod/band 1,1", [] { return new HeatRodModel(20); }, [] { return new LESBand(1, 1); }, 2e-7 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		std::unique_ptr<TestModel> model(c.model());
		std::unique_ptr<LESInterfaceDirect> les(c.les());
		// Declared after the model and the solver, so it is destroyed before them; it works with
		// plain pointers to both.
		IntegratorSundialsCVODE integrator;
		integrator.relTol = 1e-7;
		integrator.absTol = 1e-9;
		integrator.init(model.get(), model->t0(), model->y0(), les.get(), nullptr, nullptr);
		EXPECT_DOUBLE_EQ(integrator.dt(), model->dt0());
		ASSERT_GT(integrate(integrator, *model), 0);
		EXPECT_LT(model->maxError(model->tEnd(), integrator.y_out(model->tEnd())), c.maxError);
		// interpolation inside the last step
		double tMid = integrator.t() - 0.5*integrator.dt();
		EXPECT_LT(model->maxError(tMid, integrator.y_out(tMid)), c.maxError);
		// the reached state itself, also for output times a rounding error beyond it
		const double * y = integrator.y_out(integrator.t());
		// This compares pointers, not numbers: 5e-9 s beyond t() the integrator has to hand out
		// the same array as at t(), while 10 s beyond is refused.
		EXPECT_EQ(integrator.y_out(integrator.t() + 5e-9), y);
		EXPECT_THROW(integrator.y_out(integrator.t() + 10), ZUL::Exception);
	}
}


// Checks the cost of the difference quotients. In a band matrix, columns that lie lower + upper +
// 1 apart share no row, so one right-hand side serves them all: 1 + 1 + 1 = 3 evaluations and 2 +
// 1 + 1 = 4. The dense solver disturbs the 20 unknowns one at a time.
TEST(IntegratorSundialsCVODE, CountersAndTimerSlots) {
	// 20 cells, tridiagonal: the band Jacobian needs 3 right-hand sides, the dense one 20
	struct { LESInterfaceDirect * les; unsigned int rhsPerJacobian; } cases[] = {
		{ new LESDense, 20 }, { new LESBand(1, 1), 3 }, { new LESBand(2, 1), 4 } };
	for (auto & c : cases) {
		// Takes ownership of the table's raw pointer; the solver is freed at the end of this pass,
		// after the integrator.
		std::unique_ptr<LESInterfaceDirect> les(c.les);
		HeatRodModel model(20);
		IntegratorSundialsCVODE integrator;
		integrator.init(&model, 0, model.y0(), les.get(), nullptr, nullptr);
		int steps = integrate(integrator, model);
		ASSERT_GT(steps, 0);
		EXPECT_EQ(integrator.numSteps(), steps);
		EXPECT_GT(integrator.numRhsEvals(), integrator.numSteps());
		EXPECT_GE(integrator.numNonlinIters(), integrator.numSteps());
		les->updateCounters();
		EXPECT_GT(les->m_statNumJacEvals, 0u);
		EXPECT_EQ(les->m_statNumRhsEvals, c.rhsPerJacobian*les->m_statNumJacEvals);
		EXPECT_EQ(les->m_statNumLESSetups, integrator.numLESSetups());
		// CVODE may set up the linear system again with a new gamma and a saved Jacobian, so there
		// can be more set-ups than Jacobians.
		EXPECT_GE(les->m_statNumLESSetups, les->m_statNumJacEvals);
		for (int slot : { 0, 1, 2, 3, 4, 5 })
			EXPECT_GT(solverTimerTotal(slot), 0.0) << "slot " << slot;
		// the set-up slot holds the Jacobians and the factorisations
		EXPECT_GE(solverTimerTotal(1), solverTimerTotal(4));
	}
	// a new initialisation clears the figures
	DecayModel model({ 1e-4 });
	LESDense les;
	IntegratorSundialsCVODE integrator;
	integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	// The slots are shared by all integrators and still held the times of the loop above, so
	// init() must have cleared them.
	EXPECT_EQ(solverTimerTotal(0), 0.0);
	EXPECT_EQ(solverTimerTotal(4), 0.0);
}


// CVodeReInit() sets CVODE's own counters back to zero, so the integrator has to carry the earlier
// figures over: ten steps before the restart and one after it must give 11.
TEST(IntegratorSundialsCVODE, ReinitKeepsCounting) {
	DecayModel model({ 1e-4 });
	LESDense les;
	IntegratorSundialsCVODE integrator;
	integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	for (int i = 0; i < 10; ++i)
		ASSERT_EQ(integrator.step(), 1);
	long rhs = integrator.numRhsEvals();
	MessageRecorder messages;
	// The flag is a request that the next step() carries out and then clears.
	integrator.reinitRequested = true;
	ASSERT_EQ(integrator.step(), 1);
	EXPECT_FALSE(integrator.reinitRequested);
	EXPECT_EQ(integrator.numSteps(), 11);
	EXPECT_GT(integrator.numRhsEvals(), rhs);
	const MessageRecorder::Entry * e = messages.find("Restarting CVODE integrator at t = ");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(e->verbosity, 3);
	ASSERT_GT(integrate(integrator, model), 0);
	EXPECT_LT(model.maxError(model.tEnd(), integrator.y_out(model.tEnd())), 1e-4);
}


// Covers three ways in which a model can fail. CVODE retries a recoverable error with a smaller
// step, gives up on an unrecoverable one, and an exception has to come out of the integrator with
// its own type and text.
TEST(IntegratorSundialsCVODE, ModelErrors) {
	// recoverable: a warning, a smaller step, and the integration goes on
	{
		DecayModel model({ 1e-4 });
		model.m_failAfter = 1000;
		model.m_recoverableSetYCount = 2;
		LESDense les;
		IntegratorSundialsCVODE integrator;
		MessageRecorder messages;
		integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		ASSERT_GT(integrate(integrator, model), 0);
		const MessageRecorder::Entry * e =
			messages.find("setY() function (in physical model) returned with 'recoverable error' at time t=");
		ASSERT_NE(e, nullptr);
		EXPECT_EQ(e->type, ZUL::Warning);
		EXPECT_EQ(e->verbosity, 2);
		EXPECT_EQ(e->functionID, "[IntegratorSundialsCVODE_f]");
		EXPECT_LT(model.maxError(model.tEnd(), integrator.y_out(model.tEnd())), 1e-4);
	}
	// unrecoverable result: the step fails, CVODE's reason is logged as an error
	{
		DecayModel model({ 1e-4 });
		model.m_failAfter = 1000;
		model.m_ydotFailure = 2;
		LESDense les;
		IntegratorSundialsCVODE integrator;
		MessageRecorder messages;
		integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		// integrate() gives the number of steps on success and -1 when a step fails.
		EXPECT_EQ(integrate(integrator, model), -1);
		const MessageRecorder::Entry * e = messages.find("Error in CVODE Integrator module '");
		ASSERT_NE(e, nullptr);
		EXPECT_EQ(e->type, ZUL::Error);
		EXPECT_EQ(e->functionID, "[CVErrHandlerFn_f]");
	}
	// an exception inside the right-hand side or the Jacobian reaches the caller after CVODE returned
	for (bool band : { false, true }) {
		DecayModel model({ 1e-4, 2e-4 });
		model.m_failAfter = 1000;
		model.m_ydotFailure = 3;
		// The two solver classes are different pointer types, so one branch is cast to the common
		// base to give the conditional expression a type. LESBand(0, 0) stores the diagonal only.
		std::unique_ptr<LESInterface> les(band ? static_cast<LESInterface*>(new LESBand(0, 0)) : new LESDense);
		IntegratorSundialsCVODE integrator;
		MessageRecorder messages;
		integrator.init(&model, 0, model.y0(), les.get(), nullptr, nullptr);
		try {
			integrate(integrator, model);
			// FAIL() returns from the test and does not throw, so the handler below cannot swallow
			// it.
			FAIL() << "exception expected";
		}
		catch (ZUL::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Model exploded.");
		}
	}
}


// The error bound of 1e-7 shows which weights were used: for y = 1 the model gives about 9.9e7,
// whereas relTol = 1e-2 would give at most 100.
TEST(IntegratorSundialsCVODE, ErrorWeightsFromTheModel) {
	// weights 1 / (1e-8 |y| + 1e-10); the model's failure result is ignored
	struct WeightedDecay : public DecayModel {
		WeightedDecay() : DecayModel({ 1e-4, 2e-4 }) {}
		bool hasErrorWeightsFunction() override { return true; }
		CalculationResult calculateErrorWeights(const double * y, double * w) override {
			++m_calls;
			// The 1e-10 keeps the divisor above zero: at y = 0 the weight is 1e10.
			for (unsigned int i = 0; i < n(); ++i)
				w[i] = 1/(1e-8*std::fabs(y[i]) + 1e-10);
			return static_cast<CalculationResult>(2);
		}
		int m_calls = 0;
	} model;
	LESDense les;
	IntegratorSundialsCVODE integrator;
	integrator.relTol = 1e-2; // not used with the model's weights
	integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	ASSERT_GT(integrate(integrator, model), 0);
	EXPECT_GT(model.m_calls, 0);
	EXPECT_LT(model.maxError(model.tEnd(), integrator.y_out(model.tEnd())), 1e-7);
}


TEST(IntegratorSundialsCVODE, InitErrorsAndTolerances) {
	DecayModel model({ 1e-4, 2e-4, 3e-4 });
	LESDense les;
	IntegratorSundialsCVODE integrator;
	EXPECT_STREQ(integrator.identifier(), "CVODE");
	// Two entries for three states must be refused.
	integrator.absTolVec = { 1e-8, 1e-8 };
	try {
		integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		FAIL() << "exception expected";
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid size of absTolVec.");
	}
	// more entries than states: the first n are used
	integrator.absTolVec = { 1e-9, 1e-9, 1e-9, 1 };
	// The same integrator and solver are used again, so the refused init() must not have left them
	// unusable.
	integrator.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	ASSERT_GT(integrate(integrator, model), 0);
	EXPECT_LT(model.maxError(model.tEnd(), integrator.y_out(model.tEnd())), 1e-4);
	// a linear solver is required
	EXPECT_THROW(integrator.init(&model, 0, model.y0(), nullptr, nullptr, nullptr), ZUL::Exception);
}


namespace {

// Passed to the solvers' init() as the integrator in use; the tests never step it.
typedef IntegratorMarker<IntegratorImplicitEuler> ImplicitEulerMarker;
/*! Neither CVODE nor implicit Euler. */
typedef IntegratorMarker<IntegratorInterface> OtherIntegrator;

// Does no work and reports success everywhere; the test needs just a non-null preconditioner to
// pass to init().
class SomePrecond : public PrecondInterface {
public:
	const char * identifier() const override { return "test"; }
	void init(ModelInterface *, IntegratorInterface *, JacobianInterface *) override {}
	int setup(double, const double *, const double *, const double *, bool, bool *, double) override { return 0; }
	int solve(double, const double *, const double *, const double *, const double *, double *, double, double,
			  int) override { return 0; }
};

} // namespace


// Calls the solver directly, without a run, and compares it with a solution worked out by hand.
TEST(LESDense, ImplicitEulerNewtonMatrix) {
	// (I - gamma J) x = b with J = [[-1000, 0], [1000, -1e-4]] of the stiff model
	StiffModel model;
	ImplicitEulerMarker ie;
	LESDense les;
	les.init(&model, &ie, nullptr, nullptr);
	const double y[2] = { 1, 1 };
	double f[2];
	model.setTime(0);
	// setup() receives this f as the undisturbed right-hand side for its difference quotients, so
	// it must belong to the same y and time.
	model.rhs(0, y, f);
	const double gamma = 0.01;
	ASSERT_EQ(les.setup(y, f, nullptr, gamma), 0);
	double b[2] = { 2, 3 };
	EXPECT_EQ(les.solve(b), 0);
	// With gamma = 0.01 the matrix is [[11, 0], [-10, 1.000001]], so forward substitution gives x0
	// = 2/11 = 0.1818 and x1 = (3 + 1.818)/1.000001 = 4.818. solve() overwrites b with these
	// values.
	const double x0 = 2/(1 + 1000*gamma);
	const double x1 = (3 + 1000*gamma*x0)/(1 + 1e-4*gamma);
	EXPECT_NEAR(b[0], x0, 1e-6);
	EXPECT_NEAR(b[1], x1, 1e-6);
	les.updateCounters();
	// One evaluation for each of the two columns; the undisturbed f was passed in and is not
	// computed again.
	EXPECT_EQ(les.m_statNumRhsEvals, 2u);
	EXPECT_EQ(les.m_statNumJacEvals, 1u);
	EXPECT_EQ(les.m_statNumLESSetups, 0u);
	// difference-quotient increments
	EXPECT_DOUBLE_EQ(les.dqIncrement(0), 1e-8);
	// Both values agree with 1e-7 |y| + 1e-8: 2.9315e-5 + 0.0010e-5 = 2.9325e-5. The constant part
	// keeps the increment above zero at y = 0.
	EXPECT_NEAR(les.dqIncrement(293.15), 2.9325e-5, 1e-15);
	// no rollback images without CVODE
	try {
		les.serializationSize();
		FAIL() << "exception expected";
	}
	catch (ZUL::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Currently, when generating FMUs with rollback capabilities, LESDense "
										  "linear equation system solver can only be used together with CVODE.");
	}
}


// A solver must reject an integrator it cannot serve, but a superfluous preconditioner costs no
// more than a warning. The dense solver refused here is then used for the CVODE run.
TEST(LESDense, InitChecksIntegratorAndIgnoresPreconditioner) {
	DecayModel model({ 1e-4 });
	OtherIntegrator other;
	LESDense les;
	try {
		les.init(&model, &other, nullptr, nullptr);
		FAIL() << "exception expected";
	}
	catch (ZUL::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Error initialising Dense linear solver: solver is only defined for CVODE, "
										  "IDA or implicit Euler integrator");
	}
	// the band solver works with CVODE only
	LESBand band;
	EXPECT_THROW(band.init(&model, &other, nullptr, nullptr), ZUL::Exception);

	SomePrecond precond;
	IntegratorSundialsCVODE integrator;
	// Created before init(), because the warning is issued there.
	MessageRecorder messages;
	integrator.init(&model, 0, model.y0(), &les, &precond, nullptr);
	const MessageRecorder::Entry * e = messages.find("LESDense solver is chosen: Preconditioner will be ignored.");
	ASSERT_NE(e, nullptr);
	EXPECT_EQ(e->type, ZUL::Warning);
	EXPECT_EQ(e->functionID, "[LESDense::init]");
	EXPECT_GT(integrate(integrator, model), 0);
}
