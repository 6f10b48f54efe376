// The framework's view of a time integrator.
#ifndef MERIDO_IntegratorInterfaceH
#define MERIDO_IntegratorInterfaceH

#include <cstddef>
#include <iosfwd>
#include <string>

namespace MERIDO {

/*! Rows of a step statistics table written between two flushes (and the table is flushed at the end of the run):
	a flush after every row costs a system call per output time. */
const unsigned int STATISTICS_FLUSH_ROWS = 100;

class ModelInterface;
class LESInterface;
class PrecondInterface;
class JacobianInterface;

/*! A time integrator: advances the model's state y from t0 step by step towards the model's end time.
	The order of the virtual functions is part of the contract: do not reorder them.
*/
class IntegratorInterface {
public:
	virtual ~IntegratorInterface();

	/*! Name of the method. */
	virtual const char * identifier() const = 0;
	/*! Prepares the integration of model from t0 with the state y0 (n values, copied).
		les, precond and jacobian may be null. Throws ZUL::Exception. */
	virtual void init(ModelInterface * model, double t0, const double * y0, LESInterface * les,
					  PrecondInterface * precond, JacobianInterface * jacobian) = 0;
	/*! Takes one step. Returns 1 when a step was taken, anything else on failure. */
	virtual int step() = 0;
	/*! Time reached by the last step in s. */
	virtual double t() const = 0;
	/*! Step size to use next: the initial step before the first step, afterwards the last step size. */
	virtual double dt() const = 0;
	/*! State at time t (interpolated when t is not the time reached); valid until the next call. */
	virtual const double * y_out(double t) const = 0;

	/*! Opens the per-step statistics table in logDirectory (appending without header when continuing). */
	virtual void writeStepStatisticsHeader(const std::string & logDirectory, bool continuing) {
		(void)logDirectory; (void)continuing;
	}
	/*! Writes one row of the per-step statistics table. */
	virtual void writeStepStatistics() {}
	/*! The integrator's share of the solver statistics; summary may be null. */
	virtual void writeMetrics(double wallClockSeconds, std::ostream * summary) {
		(void)wallClockSeconds; (void)summary;
	}

	/*! Bytes that serialize() writes. */
	virtual std::size_t serializationSize() const { return 0; }
	/*! Writes the integrator state at dataPtr and advances dataPtr past it. */
	virtual void serialize(void* & dataPtr) const { (void)dataPtr; }
	/*! Reads the integrator state from dataPtr and advances dataPtr past it. */
	virtual void deserialize(void* & dataPtr) { (void)dataPtr; }
};

} // namespace MERIDO

#endif // MERIDO_IntegratorInterfaceH
