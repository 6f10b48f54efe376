/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "MERIDO_JacobianInterface.h"

namespace MERIDO {

JacobianInterface::~JacobianInterface() {
}

} // namespace MERIDO
