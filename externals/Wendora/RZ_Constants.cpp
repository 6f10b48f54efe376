#include "RZ_Constants.h"

#include <cmath>

namespace RZ {

const char* const INSTITUTION = "Wendora";
const char* const PROGRAM_VERSION_NAME = "Wendora1";
const char* const VERSION = "1.0";
const char* const LONG_VERSION = "1.0.0";
const char* const PROGRAM_NAME = "Wendora";


unsigned int hourOfYear(double t) {
	// wrapped as a double: no integer type holds every time a caller may pass
	double h = std::fmod(std::floor(t / 3600.0), static_cast<double>(HOURS_PER_YEAR));
	if (h < 0)
		h += HOURS_PER_YEAR;
	return (h >= 0 && h < HOURS_PER_YEAR) ? static_cast<unsigned int>(h) : 0;
}

} // namespace RZ
