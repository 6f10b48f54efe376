// Kind of integrator recognised by the framework: the implicit Euler integrator; its Newton iterations use LESDense's own matrix.
#ifndef MERIDO_IntegratorImplicitEulerH
#define MERIDO_IntegratorImplicitEulerH

#include "MERIDO_IntegratorInterface.h"

namespace MERIDO {

/*! Base of the implicit Euler integrator; its Newton iterations use LESDense's own matrix.
	The framework and the solvers test for this class; the implementation is supplied by a model.
*/
class IntegratorImplicitEuler : public IntegratorInterface {
public:
};

} // namespace MERIDO

#endif // MERIDO_IntegratorImplicitEulerH
