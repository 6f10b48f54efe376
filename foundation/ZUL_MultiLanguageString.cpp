/*
 * Splits an encoded text into one entry per language and finds texts by lower-cased id. The
 * constructor runs the parser first and then stores the whole text under "all", which the lookup
 * uses as its fallback. A malformed version makes the parser drop what it has collected and keep
 * the undivided text alone.
 */
#include "ZUL_MultiLanguageString.h"

#include <list>

#include "ZUL_Exception.h"
#include "ZUL_StringUtils.h"

namespace ZUL {

namespace {
const char * const ALL_KEY = "all";
}


MultiLanguageString::MultiLanguageString(const std::string & encodedString) {
	setEncodedString(encodedString);
	// Must follow the parser, which empties the map first.
	m_strings[ALL_KEY] = encodedString;
}


void MultiLanguageString::setEncodedString(const std::string & encodedString) {
	m_strings.clear();
	if (encodedString.empty())
		return;

	std::list<std::string> versions;
	explodeList(encodedString, versions, '|', false);
	for (std::string version : versions) {
		trim(version, " \t\r");
		// a version of at most two characters, or an id that is not two characters long,
		// means the text is no encoded multi-language text at all
		if (version.size() <= 2) {
			m_strings.clear();
			m_strings[ALL_KEY] = encodedString;
			return;
		}
		const std::size_t colonPos = version.find(':');
		if (colonPos == std::string::npos)
			continue;
		// Only the first colon splits, so "en:a:b" holds "a:b". The id is not trimmed: "de :Haus"
		// has a three-character id and counts as malformed.
		const std::string id = tolower_string(version.substr(0, colonPos));
		const std::string text = trimmed(version.substr(colonPos + 1), " \t\r");
		// Checked before the id length, so "deu:" is skipped and does not spoil the other
		// versions.
		if (text.empty())
			continue;
		if (id.size() != 2) {
			m_strings.clear();
			m_strings[ALL_KEY] = encodedString;
			return;
		}
		m_strings[id] = text;
	}
}


std::string MultiLanguageString::string(const std::string & languageId, bool fallback) const {
	const char * const FUNC_ID = "[MultiLanguageString::string]";
	const std::string id = tolower_string(languageId);
	if (id == ALL_KEY)
		throw Exception("Cannot use 'all' as language ID for MultiLanguageString.", FUNC_ID);
	std::map<std::string, std::string>::const_iterator it = m_strings.find(id);
	if (it != m_strings.end())
		return it->second;
	if (!fallback)
		return std::string();
	it = m_strings.find(ALL_KEY);
	return it != m_strings.end() ? it->second : std::string();
}


std::vector<std::string> MultiLanguageString::languages() const {
	std::vector<std::string> ids;
	for (const auto & entry : m_strings) {
		if (entry.first != ALL_KEY)
			ids.push_back(entry.first);
	}
	return ids;
}

} // namespace ZUL
