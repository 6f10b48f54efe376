// The framework's view of a linear-equation solver.
#ifndef MERIDO_LESInterfaceH
#define MERIDO_LESInterfaceH

#include <cstddef>
#include <iosfwd>
#include <string>

namespace MERIDO {

class ModelInterface;
class IntegratorInterface;
class PrecondInterface;
class JacobianInterface;

/*! Solver for the linear systems (I - gamma J) x = b of an implicit integrator's Newton iterations,
	J = df/dy being the model's Jacobian. The order of the virtual functions is part of the contract: do
	not reorder them.
*/
class LESInterface {
public:
	LESInterface() = default;
	LESInterface(const LESInterface &) = delete;
	LESInterface & operator=(const LESInterface &) = delete;
	/*! Deletes the per-step statistics stream. */
	virtual ~LESInterface();

	/*! Prepares the solver for model and integrator; precond and jacobian may be null. Throws ZUL::Exception. */
	virtual void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					  JacobianInterface * jacobian) = 0;
	/*! Forms and factorises I - gamma J at state y with ydot = f(y). Returns 0 on success, > 0 when the
		matrix is singular. */
	virtual int setup(const double * y, const double * ydot, const double * userData, double gamma) = 0;
	/*! Solves (I - gamma J) x = b in place. Returns 0. */
	virtual int solve(double * b) = 0;

	/*! Opens the per-step statistics table in logDirectory (appending without header when continuing). */
	virtual void writeStepStatisticsHeader(const std::string & logDirectory, bool continuing) {
		(void)logDirectory; (void)continuing;
	}
	/*! Writes one row of the per-step statistics table for time t. */
	virtual void writeStepStatistics(double t) { (void)t; }
	/*! The solver's share of the solver statistics; summary may be null. */
	virtual void writeMetrics(double wallClockSeconds, std::ostream * summary) {
		(void)wallClockSeconds; (void)summary;
	}
	/*! Refreshes the counters used in the statistics. */
	virtual void updateCounters() = 0;

	/*! Bytes that serialize() writes. */
	virtual std::size_t serializationSize() const { return 0; }
	/*! Writes the solver state at dataPtr and advances dataPtr past it. */
	virtual void serialize(void* & dataPtr) const { (void)dataPtr; }
	/*! Reads the solver state from dataPtr and advances dataPtr past it. */
	virtual void deserialize(void* & dataPtr) { (void)dataPtr; }

protected:
	/*! Per-step statistics table, owned; null until opened. */
	std::ostream * m_statsFileStream = nullptr;
};

} // namespace MERIDO

#endif // MERIDO_LESInterfaceH
