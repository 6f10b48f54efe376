// Kind of integrator recognised by the framework: the explicit Euler integrator; explicit methods need no linear-equation solver.
#ifndef MERIDO_IntegratorExplicitEulerH
#define MERIDO_IntegratorExplicitEulerH

#include "MERIDO_IntegratorInterface.h"

namespace MERIDO {

/*! Base of the explicit Euler integrator; explicit methods need no linear-equation solver.
	The framework and the solvers test for this class; the implementation is supplied by a model.
*/
class IntegratorExplicitEuler : public IntegratorInterface {
public:
};

} // namespace MERIDO

#endif // MERIDO_IntegratorExplicitEulerH
