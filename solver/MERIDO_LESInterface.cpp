/*
 * Destroys the owned statistics stream here, where std::ostream is a complete type.
 */
#include "MERIDO_LESInterface.h"

#include <ostream>

namespace MERIDO {

LESInterface::~LESInterface() {
	delete m_statsFileStream;
}

} // namespace MERIDO
