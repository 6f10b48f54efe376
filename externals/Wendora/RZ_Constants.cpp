#include "RZ_Constants.h"

namespace RZ {

const char* const INSTITUTION = "Wendora";
const char* const PROGRAM_VERSION_NAME = "Wendora1";
const char* const VERSION = "1.0";
const char* const LONG_VERSION = "1.0.0";
const char* const PROGRAM_NAME = "Wendora";

} // namespace RZ
