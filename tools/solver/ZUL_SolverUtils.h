// Foundation helpers that only the console solver needs: duration texts for the progress
// line and the conversion of command-line text from the local 8-bit encoding to UTF-8.
#ifndef ZUL_SolverUtilsH
#define ZUL_SolverUtilsH

#include <string>

namespace ZUL {

class Path;

/*! Short duration text: the value in fixed notation with 3 decimals (0 for milliseconds),
	right-aligned in 6 characters, followed by the unit " ms", " s", " min", " h", " d" or " a"
	(365-day year). The unit is chosen first, then the value is rounded, so 59.9996 s gives
	"60.000 s". A value wider than 6 characters is not cut.
*/
std::string durationToString(double seconds);

/*! Code page numbers understood by ANSIToWstring(). */
const unsigned int CodePageUTF8   = 65001;
const unsigned int CodePageLatin1 = 28591;
const unsigned int CodePageASCII  = 20127;

/*! The local 8-bit code page of this process: taken from the character set of the current C
	locale. Latin-1 locales give CodePageLatin1; everything else (UTF-8 locales, and the plain
	"C" locale, where file names on this platform are UTF-8 by convention) gives CodePageUTF8.
*/
unsigned int systemCodePage();

/*! Converts text of the given code page to a wide string. An empty text gives an empty wide
	string. Text that is not valid in that code page, or an unsupported code page, throws
	ZUL::Exception "Cannot create wide string from Ansi (local encoding) string."
	The result ends at the first zero character of the text.
*/
std::wstring ANSIToWstring(const std::string & text, unsigned int codePage);

/*! Replaces the text of the path by its UTF-8 form: the text is read in the local 8-bit code page
	(systemCodePage()) and stored again through the path's normalising setter. An empty path stays
	empty. Throws as ANSIToWstring().
*/
void convertANSIToUTF8(ZUL::Path & path);

} // namespace ZUL

#endif // ZUL_SolverUtilsH
