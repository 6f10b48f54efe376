/*
 * Converts between text and numbers and between UTF-8 and wide strings, and splits, trims and
 * re-cases texts. The number conversions do not follow the locale's decimal point. explode() and
 * explodeList() share one template and differ only in the container, while explodeQuoted() is a
 * separate scanner with its own rules for quotes and empty tokens. No state is kept between calls,
 * and the splitters empty the caller's container first.
 */
#include "ZUL_StringUtils.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace ZUL {

// Reads the longest number at the start and ignores the rest: "12.5e3abc" gives 12500, "2.5e+x"
// gives 2.5. A leading '+' or blank leaves no digits and throws.
template <>
double string2val<double>(const std::string & text) {
	const char * const FUNC_ID = "[ZUL::string2val<double>]";
	if (text == "1.#QNAN" || text == "nan")
		return std::numeric_limits<double>::quiet_NaN();

	// Find the longest leading decimal number ourselves: strtod and streams follow the
	// locale's decimal point, and from_chars would also take "inf"/"nan" prefixes.
	const std::size_t len = text.size();
	std::size_t pos = 0;
	if (pos < len && text[pos] == '-')
		++pos;
	// Counts digits on both sides of the point, so ".5" and "5." pass while "-" and "." do not.
	std::size_t digits = 0;
	while (pos < len && std::isdigit(static_cast<unsigned char>(text[pos]))) {
		++pos;
		++digits;
	}
	if (pos < len && text[pos] == '.') {
		++pos;
		while (pos < len && std::isdigit(static_cast<unsigned char>(text[pos]))) {
			++pos;
			++digits;
		}
	}
	if (digits == 0)
		throw Exception(ArgString("Could not convert '%1' into value.").arg(text), FUNC_ID);
	// optional exponent, taken only when complete
	if (pos < len && (text[pos] == 'e' || text[pos] == 'E')) {
		std::size_t expPos = pos + 1;
		if (expPos < len && (text[expPos] == '+' || text[expPos] == '-'))
			++expPos;
		if (expPos < len && std::isdigit(static_cast<unsigned char>(text[expPos]))) {
			while (expPos < len && std::isdigit(static_cast<unsigned char>(text[expPos])))
				++expPos;
			pos = expPos;
		}
	}
	double value = 0;
	std::from_chars_result res = std::from_chars(text.data(), text.data() + pos, value);
	// A number too large for a double, such as "1e999", ends here, since from_chars reports it as
	// out of range.
	if (res.ec != std::errc() || res.ptr != text.data() + pos)
		throw Exception(ArgString("Could not convert '%1' into value.").arg(text), FUNC_ID);
	return value;
}


template <>
std::string val2string<double>(const double & value) {
	if (std::isnan(value))
		return "1.#QNAN";
	// the stream's default form (six significant digits, as printf's %g in the C locale) without a stream, which
	// costs ten times as much (messages in every restart of a run)
	char text[32];
	// to_chars writes no terminating NUL, so its end pointer bounds the string. For example,
	// 1234567 becomes "1.23457e+06".
	return std::string(text, std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 6).ptr);
}


std::wstring UTF8ToWstring(const std::string & utf8) {
	std::wstring wide;
	if (utf8.empty())
		return wide;
	const char32_t REPLACEMENT = 0xFFFD;
	const std::size_t len = utf8.size();
	std::size_t i = 0;
	while (i < len) {
		unsigned char c = static_cast<unsigned char>(utf8[i]);
		if (c == 0)
			break; // text ends at the first NUL
		char32_t cp;
		std::size_t following;
		char32_t minValue;
		// The lead byte gives the top bits and the number of bytes to follow; minValue is the
		// smallest code point that needs this length. For C3 BC the lead byte leaves 3, which is
		// shifted by 6 and joined with 3C to U+00FC.
		if (c < 0x80)				{ cp = c;			following = 0; minValue = 0; }
		else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F;	following = 1; minValue = 0x80; }
		else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F;	following = 2; minValue = 0x800; }
		else if ((c & 0xF8) == 0xF0) { cp = c & 0x07;	following = 3; minValue = 0x10000; }
		else {
			wide.push_back(static_cast<wchar_t>(REPLACEMENT));
			++i;
			continue;
		}
		std::size_t j = 1;
		for (; j <= following; ++j) {
			if (i + j >= len)
				break;
			unsigned char cc = static_cast<unsigned char>(utf8[i + j]);
			if ((cc & 0xC0) != 0x80)
				break;
			cp = (cp << 6) | (cc & 0x3F);
		}
		if (j <= following) {
			// truncated sequence: replace the bytes read so far
			wide.push_back(static_cast<wchar_t>(REPLACEMENT));
			// Stops short of the byte that broke the sequence, which is then read as a new start:
			// E2 82 41 gives U+FFFD and 'A'.
			i += j;
			continue;
		}
		i += following + 1;
		if (cp < minValue || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
			cp = REPLACEMENT; // overlong form, out of range or encoded surrogate
		// Two-byte wide characters need a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving
		// D83D and DE00.
		if (sizeof(wchar_t) == 2 && cp >= 0x10000) {
			cp -= 0x10000;
			wide.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
			wide.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
		}
		else
			wide.push_back(static_cast<wchar_t>(cp));
	}
	return wide;
}


std::string WstringToUTF8(const std::wstring & wide) {
	const char * const FUNC_ID = "[ZUL::WstringToUTF8]";
	std::string utf8;
	const std::size_t len = wide.size();
	for (std::size_t i = 0; i < len; ++i) {
		char32_t cp = static_cast<char32_t>(wide[i]);
		if (sizeof(wchar_t) == 2)
			cp &= 0xFFFF;
		if (cp == 0)
			break;
		// Joins a pair only where wide characters have two bytes; elsewhere each half turns into
		// U+FFFD below. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
		if (cp >= 0xD800 && cp <= 0xDBFF && sizeof(wchar_t) == 2 && i + 1 < len) {
			char32_t low = static_cast<char32_t>(wide[i + 1]) & 0xFFFF;
			if (low >= 0xDC00 && low <= 0xDFFF) {
				cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
				++i;
			}
		}
		if (cp >= 0xD800 && cp <= 0xDFFF)
			cp = 0xFFFD; // lone surrogate
		if (cp > 0x10FFFF)
			throw Exception("Cannot create UTF8 string from wide string.", FUNC_ID);
		if (cp < 0x80)
			utf8.push_back(static_cast<char>(cp));
		else if (cp < 0x800) {
			// Each following byte carries six bits: U+00E9 becomes C3 A9.
			utf8.push_back(static_cast<char>(0xC0 | (cp >> 6)));
			utf8.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
		}
		else if (cp < 0x10000) {
			utf8.push_back(static_cast<char>(0xE0 | (cp >> 12)));
			utf8.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
			utf8.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
		}
		else {
			utf8.push_back(static_cast<char>(0xF0 | (cp >> 18)));
			utf8.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
			utf8.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
			utf8.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
		}
	}
	return utf8;
}


namespace {

/*! Shared body of explode() and explodeList(). */
template <typename Container>
unsigned int explodeInto(const std::string & text, Container & tokens, char separator, bool trimTokens) {
	tokens.clear();
	std::string token;
	auto finishToken = [&]() {
		// Tested before trimming: split at commas, "a,,b" gives two tokens, but "a, ,b" with
		// trimming gives three, the middle one empty.
		if (token.empty())
			return;
		if (trimTokens)
			trim(token, " \t\r");
		tokens.push_back(token);
		token.clear();
	};
	for (char c : text) {
		if (c == separator)
			finishToken();
		else
			token += c;
	}
	finishToken();
	// The result has at least one token, so callers may read the first without a check.
	if (tokens.empty())
		tokens.push_back(std::string());
	return static_cast<unsigned int>(tokens.size());
}

} // namespace


unsigned int explode(const std::string & text, std::vector<std::string> & tokens, char separator, bool trim) {
	return explodeInto(text, tokens, separator, trim);
}


unsigned int explodeList(const std::string & text, std::list<std::string> & tokens, char separator, bool trim) {
	return explodeInto(text, tokens, separator, trim);
}


unsigned int explodeQuoted(const std::string & text, std::vector<std::string> & tokens, const std::string & separators, int flags) {
	tokens.clear();
	const bool trimTokens = (flags & EF_TrimTokens) != 0;
	const bool keepEmpty = (flags & EF_KeepEmptyTokens) != 0;
	const bool useQuotes = (flags & EF_UseQuotes) != 0;

	std::string token;
	bool metQuote = false;
	bool insideQuotes = false;
	auto finishToken = [&]() {
		// Quotes at both ends go before blanks are trimmed; quotes inside the token stay. A token
		// of quotes alone becomes empty.
		if (metQuote) {
			std::string::size_type first = token.find_first_not_of('"');
			std::string::size_type last = token.find_last_not_of('"');
			token = (first == std::string::npos) ? std::string() : token.substr(first, last - first + 1);
		}
		if (trimTokens)
			trim(token, " \t\r\n");
		if (!token.empty() || keepEmpty)
			tokens.push_back(token);
		token.clear();
		metQuote = false;
	};

	for (std::string::size_type i = 0; i < text.size(); ++i) {
		const char c = text[i];
		if (useQuotes && c == '"') {
			metQuote = true;
			// A quote right after a backslash neither opens nor closes a quoted part.
			if (i == 0 || text[i - 1] != '\\')
				insideQuotes = !insideQuotes;
		}
		// Separators inside quotes are text: with EF_UseQuotes, a,"b,c",d split at commas gives a,
		// then b,c, then d. Without a closing quote the rest of the text joins the last token.
		if (insideQuotes || separators.find(c) == std::string::npos)
			token += c;
		else
			finishToken();
	}
	// With EF_KeepEmptyTokens, "a," split at commas ends in an empty token and an empty text gives
	// one; without the flag an empty text gives none, unlike explode().
	if (!token.empty() || keepEmpty)
		finishToken();
	return static_cast<unsigned int>(tokens.size());
}


void trim(std::string & text, const std::string & characters) {
	std::string::size_type first = text.find_first_not_of(characters);
	std::string::size_type last = text.find_last_not_of(characters);
	if (first == std::string::npos || last == std::string::npos)
		text.clear();
	else
		text = text.substr(first, last - first + 1);
}


std::string trimmed(const std::string & text, const std::string & characters) {
	std::string copy(text);
	trim(copy, characters);
	return copy;
}


std::string tolower_string(std::string text) {
	// The cast keeps bytes above 127 from reaching std::tolower as negative values, for which its
	// behaviour is undefined.
	for (char & c : text)
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	return text;
}


std::string toupper_string(std::string text) {
	for (char & c : text)
		c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
	return text;
}

} // namespace ZUL
