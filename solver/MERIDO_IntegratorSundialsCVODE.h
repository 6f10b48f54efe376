// Integrator on CVODE (SUNDIALS): variable-order BDF with Newton iteration.
#ifndef MERIDO_IntegratorSundialsCVODEH
#define MERIDO_IntegratorSundialsCVODEH

#include <memory>

#include "MERIDO_IntegratorErrorControlled.h"

struct _SUNContext;

namespace MERIDO {

class CVODEData;

/*! Integrates dy/dt = f(t, y) with CVODE's BDF method (orders 1..maxOrder) and Newton iteration.

	Each step solves the implicit BDF equations with Newton's method; the linear systems (I - gamma J) dx = r
	are handed to the linear-equation solver given to init(). Step sizes are chosen so that the weighted
	RMS norm of the local error estimate stays below 1, with the weights from the tolerances or from the
	model's calculateErrorWeights().

	The SUNDIALS context is created with the integrator and outlives every SUNDIALS object of it and of its
	linear-equation solver (they share it). Exceptions thrown by the model inside CVODE's callbacks are kept
	and re-thrown from step() once CVODE has returned.
*/
class IntegratorSundialsCVODE : public IntegratorErrorControlled {
public:
	IntegratorSundialsCVODE();
	~IntegratorSundialsCVODE() override;

	IntegratorSundialsCVODE(const IntegratorSundialsCVODE &) = delete;
	IntegratorSundialsCVODE & operator=(const IntegratorSundialsCVODE &) = delete;

	/*! Returns "CVODE". */
	const char * identifier() const override;
	/*! Creates a fresh CVODE memory for model at t0 with state y0 and initialises les (required),
		jacobian and precond. Throws ZUL::Exception. */
	void init(ModelInterface * model, double t0, const double * y0, LESInterface * les,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! One CVODE step towards the model's end time; returns 1, or -1 on failure (CVODE's reason is in the
		log). Re-throws an exception that the model threw inside a callback. */
	int step() override;
	double t() const override;
	double dt() const override;
	/*! The state at t: the reached state at the reached time (within 1e-8 s), otherwise CVODE's
		interpolation. Throws ZUL::Exception when t lies outside the last step. */
	const double * y_out(double t) const override;

	void writeStepStatisticsHeader(const std::string & logDirectory, bool continuing) override;
	void writeStepStatistics() override;
	void writeMetrics(double wallClockSeconds, std::ostream * summary) override;

	/*! Size of the state image written by serialize(); throws ZUL::Exception before init(). */
	std::size_t serializationSize() const override;
	/*! Writes the state image (time, step size, order, state, counters) at dataPtr. */
	void serialize(void* & dataPtr) const override;
	/*! Restores a state image written by serialize() with the same model and re-initialises CVODE at its
		time and state with its step size (the method order restarts at 1). The block must hold at least
		serializationSize() bytes. Throws ZUL::Exception for a foreign image. */
	void deserialize(void* & dataPtr) override;
	/*! As deserialize(void*&), but refuses an image when the block has fewer than serializationSize()
		bytes (availableBytes) before reading anything. */
	void deserialize(void* & dataPtr, std::size_t availableBytes);

	/*! CVODE memory of the current run, or null before init(). */
	void * cvodeMem() const;
	/*! The SUNDIALS context shared by every SUNDIALS object of this integrator's runs. */
	std::shared_ptr<struct _SUNContext> sunContext() const { return m_sunContext; }

	/*! Accumulated counters (CVODE's figures plus those before the last re-initialisation). */
	long numSteps() const;
	long numRhsEvals() const;
	long numLESSetups() const;
	long numNonlinIters() const;
	long numNonlinConvFails() const;
	long numErrTestFails() const;

	/*! Evaluates f(t, y) through the model: setTime, setY, ydot, stopping at the first non-zero result.
		Returns 0, 1 for a recoverable model error (after a warning), -1 otherwise. */
	static int evaluateModel(ModelInterface * model, double t, const double * y, double * ydot);

	/*! Minimum step size in s. */
	double			dtMin = 0;
	/*! Maximum step size in s. */
	double			dtMax = 3600;
	/*! Maximum BDF order. */
	int				maxOrder = 5;
	/*! Maximum number of internal steps per CVODE call. */
	int				maxSteps = 100000000;
	/*! Maximum Newton iterations per step; 0 keeps CVODE's default. */
	unsigned int	maxNonLinIters = 0;
	/*! Coefficient of the nonlinear convergence test; 0 keeps CVODE's default. */
	double			nonlinConvCoef = 0.0;
	/*! Switches on CVODE's BDF stability-limit detection. */
	bool			stabilityLimitDetection = false;
	/*! Re-initialise CVODE at the reached time and state before the next step (method order 1). */
	bool			reinitRequested = false;

private:
	void readCounters();
	/*! Walks the state image once: mode 0 writes, 1 reads, 2 only counts. Returns the byte count. */
	std::size_t serializeState(int mode, void* & dataPtr, const char * end);

	/*! Data of the current run, owned; null before init(). */
	CVODEData						*m_data = nullptr;
	/*! Outlives m_data and the linear-equation solver's SUNDIALS objects. */
	std::shared_ptr<struct _SUNContext>	m_sunContext;
};

} // namespace MERIDO

#endif // MERIDO_IntegratorSundialsCVODEH
