/*
 * Checks the argument before calling the standard function and throws an exception carrying the
 * refused value; NaN passes both comparisons and reaches the standard function.
 */
#include "ZUL_MathFunctions.h"

#include <cmath>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

namespace ZUL {

double f_log10(double x) {
	const char * const FUNC_ID = "[ZUL::f_log10]";
	if (x <= 0)
		throw Exception(ArgString("Negative or zero value in log function, x = %1").arg(x), FUNC_ID);
	return std::log10(x);
}


double f_pow10(double x) {
	const char * const FUNC_ID = "[ZUL::f_pow10]";
	if (x > 50)
		throw Exception(ArgString("Exponent too large in power function, exponent = %1").arg(x), FUNC_ID);
	return std::pow(10.0, x);
}

} // namespace ZUL
