/*
 * Holds the out-of-line body of the integrator base's virtual destructor.
 */
#include "MERIDO_IntegratorInterface.h"

namespace MERIDO {

IntegratorInterface::~IntegratorInterface() {
}

} // namespace MERIDO
