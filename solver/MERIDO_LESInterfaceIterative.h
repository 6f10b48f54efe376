// Base of iterative (Krylov) linear-equation solvers.
#ifndef MERIDO_LESInterfaceIterativeH
#define MERIDO_LESInterfaceIterativeH

#include "MERIDO_LESInterface.h"

namespace MERIDO {

/*! Base of iterative linear-equation solvers. With such a solver the CVODE integrator registers the model's
	preconditioner and Jacobian-times-vector product. The implementation is supplied by a model.
*/
class LESInterfaceIterative : public LESInterface {
};

} // namespace MERIDO

#endif // MERIDO_LESInterfaceIterativeH
