// Text and number helpers used by the climate file readers and the climate tables.
#ifndef MTR_StringUtilsH
#define MTR_StringUtilsH

#include <string>
#include <vector>

namespace MTR {

/*! The number at the start of a text truncated toward zero ("-3.7" gives -3).
	Throws ZUL::Exception "Could not convert '%1' into value." for a text without a leading
	number and for values that no int can hold (NaN, infinite, too large). */
int string2truncatedInt(const std::string & str);

/*! Splits at every separator, skips empty tokens and stops after maxTokens tokens (-1: no limit). */
std::vector<std::string> explodeMax(const std::string & str, char delim, int maxTokens);

/*! Comma-separated fields: a double quote toggles quoting (and stays in the field), a ',' outside
	quotes ends a field (stored even when empty); the last field is stored only when not empty.
	Fields are not trimmed.
*/
void explodeCSV(const std::string & str, std::vector<std::string> & tokens);

/*! Replacement modes of replace_string(). */
enum ReplaceMode {
	RM_None = 0,		///< text unchanged
	RM_All = 1,			///< every occurrence, searching on after each inserted replacement
	RM_First = 2,		///< the first occurrence only
	RM_Last = 3			///< the last occurrence only
};

/*! Replaces occurrences of 'old_str' by 'new_str' according to 'mode' (see ReplaceMode). */
std::string replace_string(const std::string & str, const std::string & old_str,
						   const std::string & new_str, int mode = RM_All);

/*! Reads all numbers of a list separated by blanks, tabs, line feeds and carriage returns;
	every token must be a number as a whole.
	Throws ZUL::Exception naming the offending token and its 0-based character position.
*/
void string2valueVector(const std::string & str, std::vector<double> & vec);

/*! True when both texts have the same length and equal characters after lower-casing. */
bool string_nocase_equal(const std::string & a, const std::string & b);

} // namespace MTR

#endif // MTR_StringUtilsH
