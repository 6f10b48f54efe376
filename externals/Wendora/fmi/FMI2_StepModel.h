// One co-simulation communication step of the room model, as a model of the solver framework.
#ifndef FMI2_StepModelH
#define FMI2_StepModelH

#include <memory>
#include <vector>

#include "MERIDO_ModelInterface.h"
#include "MERIDO_OutputScheduler.h"

namespace MERIDO {
class IntegratorSundialsCVODE;
class LESInterface;
}

namespace FMI2 {

/*! Presents the interval [t0, t0 + h] of a model to MERIDO::SolverControlFramework: the wrapped
	model's equations, started at t0 with the given state, ending at t0 + h, with a single output
	time at the end (which yields the final state); no integrator step crosses a full hour, where the
	model's hourly constant inputs jump. The wrapped model keeps its own run bookkeeping
	untouched (no outputs, no step notifications), so a step can be repeated after a rollback and
	gives exactly the same result. Integrator and linear solver are fresh for every step: the FMU
	re-initialises the integration at each communication point.
*/
class StepModel : public MERIDO::ModelInterface, public MERIDO::OutputScheduler {
public:
	/*! model is borrowed; y0 holds model->n() values. The band half-widths select the linear solver
		(a band solver; negative values choose the dense one). relTol is the relative tolerance: the model's own
		error weights stand for RZ::REFERENCE_TOLERANCE and are scaled to it. */
	StepModel(MERIDO::ModelInterface * model, double t0, double h, const double * y0, double relTol,
			  int upperBandwidth, int lowerBandwidth);
	~StepModel() override;

	/*! Integrates the step through the solver framework; throws ZUL::Exception. */
	void run();
	/*! State at t0 + h (valid after run()). */
	const std::vector<double> & result() const { return m_result; }

	// MERIDO::ModelInterface
	unsigned int n() const override;
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return m_t0; }
	double dt0() const override;
	double tEnd() const override { return m_tEnd; }
	CalculationResult setTime(double t) override { return m_model->setTime(t); }
	double t() const override { return m_model->t(); }
	CalculationResult setY(const double * y) override { return m_model->setY(y); }
	CalculationResult ydot(double * ydot) override { return m_model->ydot(ydot); }
	void cacheOutputs(double t, const double * y) override;
	/*! Keeps the next integrator step from crossing a full hour: the hourly constant inputs jump there. */
	void stepCompleted(double t, const double * y) override;
	MERIDO::LESInterface * lesInterface() override;
	MERIDO::IntegratorInterface * integratorInterface() override;
	MERIDO::PrecondInterface * preconditionerInterface() override { return nullptr; }
	MERIDO::JacobianInterface * jacobianInterface() override { return nullptr; }
	CalculationResult calculateErrorWeights(const double * y, double * weights) override;
	bool hasErrorWeightsFunction() override { return m_model->hasErrorWeightsFunction(); }

	// MERIDO::OutputScheduler: the end of the step is the only output time
	double nextOutputTime(double t) override;

private:
	MERIDO::ModelInterface *							m_model;
	double												m_t0;
	double												m_tEnd;
	std::vector<double>									m_y0;
	std::vector<double>									m_result;
	/*! Factor on the model's error weights: RZ::REFERENCE_TOLERANCE / relTol. */
	double												m_weightScale;
	std::unique_ptr<MERIDO::IntegratorSundialsCVODE>	m_integrator;
	std::unique_ptr<MERIDO::LESInterface>				m_les;
};

} // namespace FMI2

#endif // FMI2_StepModelH
