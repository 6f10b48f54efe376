// Kind of integrator recognised by the framework: an alternating-direction-implicit integrator; it brings its own linear-equation solver.
#ifndef MERIDO_IntegratorADIH
#define MERIDO_IntegratorADIH

#include "MERIDO_IntegratorInterface.h"

namespace MERIDO {

/*! Base of an alternating-direction-implicit integrator; it brings its own linear-equation solver.
	The framework and the solvers test for this class; the implementation is supplied by a model.
*/
class IntegratorADI : public IntegratorInterface {
public:
	/*! The linear-equation solver the integrator uses itself (replaces the model's choice). */
	virtual LESInterface * lesInterface() = 0;
};

} // namespace MERIDO

#endif // MERIDO_IntegratorADIH
