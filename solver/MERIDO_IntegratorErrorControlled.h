// Base of integrators that control the local error with tolerances.
#ifndef MERIDO_IntegratorErrorControlledH
#define MERIDO_IntegratorErrorControlledH

#include <vector>

#include "MERIDO_IntegratorInterface.h"

namespace MERIDO {

/*! An integrator with local error control: the weighted RMS norm of the local error estimate with weights
	1 / (relTol |y_i| + absTol_i) must stay below 1.
*/
class IntegratorErrorControlled : public IntegratorInterface {
public:
	/*! Relative tolerance. */
	double				relTol = 1e-5;
	/*! Scalar absolute tolerance, used while absTolVec is empty. */
	double				absTol = 1e-6;
	/*! Per-variable absolute tolerances; when not empty they replace absTol (at least n entries). */
	std::vector<double>	absTolVec;
	/*! When not 0, a time that no step may pass, in s. */
	double				stopTime = 0;
};

} // namespace MERIDO

#endif // MERIDO_IntegratorErrorControlledH
