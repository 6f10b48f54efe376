// Kind of integrator recognised by the framework: an explicit Runge-Kutta-Fehlberg 4(5) integrator; explicit methods need no linear-equation solver.
#ifndef MERIDO_IntegratorRungeKutta45H
#define MERIDO_IntegratorRungeKutta45H

#include "MERIDO_IntegratorInterface.h"

namespace MERIDO {

/*! Base of an explicit Runge-Kutta-Fehlberg 4(5) integrator; explicit methods need no linear-equation solver.
	The framework and the solvers test for this class; the implementation is supplied by a model.
*/
class IntegratorRungeKutta45 : public IntegratorInterface {
public:
};

} // namespace MERIDO

#endif // MERIDO_IntegratorRungeKutta45H
