/*
 * Defines the virtual destructor through which derived preconditioners are destroyed correctly.
 */
#include "MERIDO_PrecondInterface.h"

namespace MERIDO {

PrecondInterface::~PrecondInterface() {
}

} // namespace MERIDO
