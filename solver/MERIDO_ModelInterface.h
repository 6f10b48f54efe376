// The contract between a time-dependent model and the solver framework.
#ifndef MERIDO_ModelInterfaceH
#define MERIDO_ModelInterfaceH

#include <cstddef>
#include <iosfwd>
#include <string>

namespace MERIDO {

class LESInterface;
class IntegratorInterface;
class PrecondInterface;
class JacobianInterface;
class OutputScheduler;

/*! A model integrated by the framework: dy/dt = f(t, y) with n states.

	The framework evaluates f(t, y) in three calls, always in the order setTime(t), setY(y), ydot(ydot),
	stopping at the first result that is not CalculationSuccess. Times are simulation seconds; all arrays are
	plain arrays of n doubles owned by the side that passes them.

	The order of the virtual functions is part of the contract (models in other libraries are built against
	it): do not reorder them.
*/
class ModelInterface {
public:
	/*! Result of the evaluation functions. Any value other than the two named ones is unrecoverable. */
	enum CalculationResult {
		CalculationSuccess = 0,
		/*! The integrator retries the step with a smaller step size. */
		CalculationRecoverableError = 1
	};

	virtual ~ModelInterface();

	/*! Number of state variables. */
	virtual unsigned int n() const = 0;
	/*! Initial state, n values. */
	virtual const double * y0() const = 0;
	/*! Start time in s. */
	virtual double t0() const = 0;
	/*! Initial step size in s. */
	virtual double dt0() const = 0;
	/*! End time in s. */
	virtual double tEnd() const = 0;

	/*! Sets the time of the next right-hand-side evaluation. */
	virtual CalculationResult setTime(double t) = 0;
	/*! The model's current time (not used by the framework). */
	virtual double t() const = 0;
	/*! Sets the state of the next right-hand-side evaluation. */
	virtual CalculationResult setY(const double * y) = 0;
	/*! Writes the n derivatives dy/dt for the time and state set before. */
	virtual CalculationResult ydot(double * ydot) = 0;

	/*! Stores the outputs for output time t with the (interpolated) state y. */
	virtual void cacheOutputs(double t, const double * y) = 0;
	/*! Writes cached outputs; called at most once per flush interval and at the end of a run. */
	virtual void flushOutputs() {}
	/*! Time as text for messages; the default is the date text of year 0 plus t seconds. */
	virtual std::string timeToText(double t) const;
	/*! Called after every accepted integrator step (and once at the start of a run). */
	virtual void stepCompleted(double t, const double * y) = 0;

	/*! Linear-equation solver supplied by the model, or null (the framework then uses the dense solver).
		Stays owned by the model. */
	virtual LESInterface * lesInterface() = 0;
	/*! Integrator supplied by the model, or null (the framework then uses CVODE). Owned by the model. */
	virtual IntegratorInterface * integratorInterface() = 0;
	/*! Preconditioner supplied by the model, or null. Owned by the model. */
	virtual PrecondInterface * preconditionerInterface() = 0;
	/*! Jacobian supplied by the model, or null. Owned by the model. */
	virtual JacobianInterface * jacobianInterface() = 0;
	/*! Output scheduler supplied by the model, or null (the framework then gives full hours). */
	virtual OutputScheduler * outputScheduler() { return nullptr; }

	/*! Writes n error weights for state y (used by CVODE in place of its tolerance-based weights when
		hasErrorWeightsFunction() is true). The result is ignored. */
	virtual CalculationResult calculateErrorWeights(const double * y, double * weights) = 0;
	/*! True when calculateErrorWeights() shall be used. */
	virtual bool hasErrorWeightsFunction() = 0;

	/*! Bytes of model state beyond y that serialize() writes; must be a multiple of 8. */
	virtual std::size_t serializationSize() const { return 0; }
	/*! Writes the model state at dataPtr and advances dataPtr past it. */
	virtual void serialize(void* & dataPtr) const { (void)dataPtr; }
	/*! Reads the model state from dataPtr and advances dataPtr past it. */
	virtual void deserialize(void* & dataPtr) { (void)dataPtr; }

	/*! The model's share of the solver statistics; summary may be null. */
	virtual void writeMetrics(double wallClockSeconds, std::ostream * summary) {
		(void)wallClockSeconds; (void)summary;
	}
};

} // namespace MERIDO

#endif // MERIDO_ModelInterfaceH
