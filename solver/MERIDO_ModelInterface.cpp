/*
 * Supplies the default time text, built by ZUL::Time, that models may override.
 */
#include "MERIDO_ModelInterface.h"

#include "ZUL_Time.h"

namespace MERIDO {

ModelInterface::~ModelInterface() {
}


std::string ModelInterface::timeToText(double t) const {
	return ZUL::Time(0, t).toDateTimeString();
}

} // namespace MERIDO
