// Preconditioner supplied by a model for iterative linear-equation solvers.
#ifndef MERIDO_PrecondInterfaceH
#define MERIDO_PrecondInterfaceH

#include <string>

namespace MERIDO {

class ModelInterface;
class IntegratorInterface;
class JacobianInterface;

/*! Preconditioner P for an iterative linear-equation solver: P approximates I - gamma J.
	Only used together with a LESInterfaceIterative. The order of the virtual functions is part of the
	contract with models: do not reorder them.
*/
class PrecondInterface {
public:
	virtual ~PrecondInterface();
	/*! Name of the preconditioner (not called by the framework). */
	virtual const char * identifier() const = 0;

	/*! Prepares the preconditioner for the model; jacobian may be null. */
	virtual void init(ModelInterface * model, IntegratorInterface * integrator, JacobianInterface * jacobian) = 0;
	/*! Sets up P for (t, y) with ydot = f(t, y). When jacobianDataCurrent is false the preconditioner should
		refresh its Jacobian data and set *jacobianUpdated. Returns 0 on success, > 0 recoverable, < 0 failure. */
	virtual int setup(double t, const double * y, const double * ydot, const double * userData,
					  bool jacobianDataCurrent, bool * jacobianUpdated, double gamma) = 0;
	/*! Solves P z = r. Returns 0 on success, > 0 recoverable, < 0 failure. */
	virtual int solve(double t, const double * y, const double * ydot, const double * userData,
					  const double * r, double * z, double gamma, double delta, int side) = 0;

	/*! Opens the per-step statistics table in logDirectory (appending when continuing). */
	virtual void writeStepStatisticsHeader(const std::string & logDirectory, bool continuing) {
		(void)logDirectory; (void)continuing;
	}
	/*! Writes one row of the per-step statistics table. */
	virtual void writeStepStatistics(double t) { (void)t; }
};

} // namespace MERIDO

#endif // MERIDO_PrecondInterfaceH
