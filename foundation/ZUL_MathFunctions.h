// Guarded mathematical helpers of the foundation library (logarithm and power of ten).
#ifndef ZUL_MathFunctionsH
#define ZUL_MathFunctionsH

namespace ZUL {

/*! Decimal logarithm. Throws ZUL::Exception "Negative or zero value in log function, x = %1"
	for x <= 0; a NaN argument gives NaN.
*/
double f_log10(double x);

/*! 10 to the power x. Throws ZUL::Exception "Exponent too large in power function, exponent = %1"
	for x > 50; a NaN argument gives NaN.
*/
double f_pow10(double x);

} // namespace ZUL

#endif // ZUL_MathFunctionsH
