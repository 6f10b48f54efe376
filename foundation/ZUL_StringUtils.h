// Text helpers of the foundation library: number/text conversions, splitting, trimming,
// case conversion and the UTF-8 <-> wide string encodings. All texts are UTF-8 std::strings.
#ifndef ZUL_StringUtilsH
#define ZUL_StringUtilsH

#include <list>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

namespace ZUL {

/*! Reads a number from the start of a text with a formatted stream read: leading white space
	is skipped, reading stops at the first character that cannot belong to the number and what
	follows is ignored (" 42" and "42abc" give 42, "2007.9" read as int gives 2007).
	A text without a leading number, a value out of the type's range and, for unsigned types,
	a negative number throw "Could not convert '%1' into value." with "[string2val]".
	The double form has its own, locale-independent rules (see below).
*/
template <typename T>
T string2val(const std::string & text) {
	const char * const FUNC_ID = "[string2val]";
	T value;
	std::istringstream strm(text);
	if (std::is_unsigned<T>::value && !std::is_same<T, bool>::value) {
		// the stream silently wraps "-1" into the largest unsigned value
		strm >> std::ws;
		if (strm.peek() == '-')
			throw Exception(ArgString("Could not convert '%1' into value.").arg(text), FUNC_ID);
	}
	if (!(strm >> value))
		throw Exception(ArgString("Could not convert '%1' into value.").arg(text), FUNC_ID);
	return value;
}

/*! Reads a double from the start of a text, independent of the locale: the exact texts
	"1.#QNAN" and "nan" give NaN; otherwise the longest leading decimal number (optional minus
	sign, digits with an optional '.' fraction, an optional exponent) is converted and anything
	after it ignored ("12abc" gives 12). A text that does not start with a number (also one
	starting with a blank) or a value out of the double range throws
	"Could not convert '%1' into value." with "[ZUL::string2val<double>]".
*/
template <>
double string2val<double>(const std::string & text);

/*! A number as text, written with the default stream formatting (plain decimal integers). */
template <typename T>
std::string val2string(const T & value) {
	std::stringstream strm;
	strm << value;
	return strm.str();
}

/*! A double in the default stream format (6 significant digits, "%g" style), NaN as "1.#QNAN". */
template <>
std::string val2string<double>(const double & value);

/*! The wide form of a UTF-8 text (UTF-32 where wchar_t has 32 bits), taken up to its first NUL.
	Invalid byte sequences become U+FFFD.
*/
std::wstring UTF8ToWstring(const std::string & utf8);

/*! The UTF-8 form of a wide text, taken up to its first NUL; lone surrogates become U+FFFD.
	A character beyond U+10FFFF throws "Cannot create UTF8 string from wide string."
	with "[ZUL::WstringToUTF8]".
*/
std::string WstringToUTF8(const std::wstring & wide);

/*! Splits a text at a separator character. Empty tokens (a separator at either end or doubled)
	are dropped; with trim set each token is trimmed of " \t\r" (and kept even when that empties
	it). When nothing was found the result holds one empty token. Returns the number of tokens.
*/
unsigned int explode(const std::string & text, std::vector<std::string> & tokens, char separator, bool trim = false);

/*! Same as explode() with a list as output. */
unsigned int explodeList(const std::string & text, std::list<std::string> & tokens, char separator, bool trim = false);

/*! Flag bits of explodeQuoted(). */
enum ExplodeFlags {
	EF_TrimTokens		= 1,	///< trim " \t\r\n" from each token
	EF_KeepEmptyTokens	= 2,	///< keep empty tokens
	EF_UseQuotes		= 4		///< double quotes not preceded by a backslash protect separators
};

/*! Splits a text at any of the separator characters, see ExplodeFlags. Quote characters that
	enclose a whole token are removed, an escaped quote keeps its backslash. An empty result
	stays empty. Returns the number of tokens.
*/
unsigned int explodeQuoted(const std::string & text, std::vector<std::string> & tokens, const std::string & separators, int flags);

/*! Removes the characters of the set from both ends; a text made only of them becomes empty. */
void trim(std::string & text, const std::string & characters = " \t\r");

/*! A copy trimmed as by trim(). */
std::string trimmed(const std::string & text, const std::string & characters = " \t\r");

/*! Copy with every byte through the C library's tolower (ASCII case in the "C" locale). */
std::string tolower_string(std::string text);

/*! Copy with every byte through the C library's toupper. */
std::string toupper_string(std::string text);

} // namespace ZUL

#endif // ZUL_StringUtilsH
