// Fast text of numbers for the result tables.
#ifndef RZ_NumberFormatH
#define RZ_NumberFormatH

namespace RZ {
namespace NumberFormat {

/*! Enough room for any text of formatGeneral10(). */
constexpr int MAX_LENGTH = 24;

/*! Writes v with ten significant digits as printf's "%.10g" does (fixed or exponent notation, no trailing zeros)
	at out and returns the end of the text (not terminated). Several times faster than std::to_chars with a
	precision: the digits come from one multiplication by a power of ten and integer arithmetic; the rare values
	within rounding of a tie, very large and small ones and those that are not finite take the standard
	library's way. */
char * formatGeneral10(char * out, double v);

} // namespace NumberFormat
} // namespace RZ

#endif // RZ_NumberFormatH
