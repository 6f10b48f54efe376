// ZUL::MultiLanguageString: one text in several languages, encoded as "de:Haus|en:House".
#ifndef ZUL_MultiLanguageStringH
#define ZUL_MultiLanguageStringH

#include <map>
#include <string>
#include <vector>

namespace ZUL {

/*! A text with one version per language, read from an encoded text in which the versions are
	separated by '|' and each is written as a two-letter language id, ':' and the text:
	\code
	ZUL::MultiLanguageString city("de:München|en:Munich");
	city.string("EN", false);   // "Munich"
	city.string("fr", false);   // ""
	city.string("fr", true);    // "de:München|en:Munich" (the whole text)
	\endcode
	Blanks, tabs and carriage returns around a version and around its text are ignored; ids are
	lower-cased. A malformed encoded text (a version of at most two characters, an id that is not
	two characters long) never fails: it becomes a language-less text. The whole encoded text is
	always kept under the key "all".
*/
class MultiLanguageString {
public:
	/*! Parses the encoded text and keeps it whole under "all". */
	explicit MultiLanguageString(const std::string & encodedString);

	/*! The text for a language id (any case). Without a version for that language: the empty
		text, or with fallback the whole encoded text. The id "all" throws ZUL::Exception.
	*/
	std::string string(const std::string & languageId, bool fallback) const;

	/*! The language ids held, in ascending order, without "all". */
	std::vector<std::string> languages() const;

private:
	/*! Fills m_strings from an encoded text. */
	void setEncodedString(const std::string & encodedString);

	/*! Language id (lower case, two characters, or "all") to text. */
	std::map<std::string, std::string>	m_strings;
};

} // namespace ZUL

#endif // ZUL_MultiLanguageStringH
