#include "MERIDO_OutputScheduler.h"

#include <cstdint>

namespace MERIDO {

OutputScheduler::~OutputScheduler() {
}


double OutputScheduler::nextOutputTime(double t) {
	// Full hour at or below t (truncated toward zero, so above t for negative times); the 1e-8 h tolerance
	// keeps a time that only just misses a full hour from producing that same hour again.
	double b = static_cast<std::int32_t>(t / 3600) * 3600.0;
	if (t + 3.6e-5 > b)
		return b + 3600;
	return b;
}

} // namespace MERIDO
