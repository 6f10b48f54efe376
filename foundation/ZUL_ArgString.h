// ZUL::ArgString: message texts with numbered placeholders %1..%N, filled by chained arg() calls.
#ifndef ZUL_ArgStringH
#define ZUL_ArgStringH

#include <ios>
#include <string>
#include <vector>

namespace ZUL {

class Path;

/*! A message text with the placeholders %1..%N, filled in order by its arg() calls:
	\code
	ZUL::ArgString("Value %1 of %2").arg(3).arg(7).str()   // "Value 3 of 7"
	\endcode
	The format is split once into literal pieces and placeholders. "%%" stands for one percent
	sign; a "%" not followed by a digit stays as it is. Placeholders without an argument stay
	in the text ("%2"); surplus arguments are ignored; a placeholder used twice gets the same
	argument twice.
*/
class ArgString {
public:
	/*! Tokenises the format. A placeholder number too large for an unsigned int throws
		the conversion error of string2val().
	*/
	ArgString(const std::string & format);

	/*! Appends a text argument; with a width > 0 the text is padded with blanks to that width,
		on the right for std::ios_base::left, on the left otherwise (never cut).
	*/
	ArgString & arg(const std::string & text, int width = 0, std::ios_base::fmtflags alignment = std::ios_base::right);
	/*! Same as above for C strings (keeps literals from being read as paths). */
	ArgString & arg(const char * text, int width = 0, std::ios_base::fmtflags alignment = std::ios_base::right);
	/*! Appends the UTF-8 text of a path. */
	ArgString & arg(const Path & path);
	/*! Appends an integer, right-aligned in a field of the width when width > 0. */
	ArgString & arg(int value, int width = 0);
	ArgString & arg(unsigned int value, int width = 0);
	ArgString & arg(long value, int width = 0);
	ArgString & arg(unsigned long value, int width = 0);
	ArgString & arg(long long value, int width = 0);
	ArgString & arg(unsigned long long value, int width = 0);
	/*! Appends a floating point number.
		With format 'g', width 0 and no precision the default stream form is written
		(6 significant digits, NaN as "1.#QNAN"). Otherwise 'f' selects fixed, 'e'/'E' scientific
		(lower-case exponent letter) and any other character general notation, written
		right-aligned in the width with the fill character; a negative precision keeps 6.
	*/
	ArgString & arg(double value, int width = 0, char format = 'g', int precision = -1, char fill = ' ');

	/*! The joined text; leaves the object unchanged. */
	std::string str() const;

private:
	/*! A literal piece (text non-empty, number 0) or a placeholder (empty text, its number). */
	struct Token {
		std::string		m_text;
		unsigned int	m_number;
	};

	template <typename T>
	ArgString & argInteger(T value, int width);

	std::vector<Token>			m_tokens;
	std::vector<std::string>	m_args;
};

} // namespace ZUL

#endif // ZUL_ArgStringH
