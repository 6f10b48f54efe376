#include "ZUL_SolverUtils.h"

#include <cctype>
#include <clocale>
#include <cstring>
#include <iomanip>
#include <sstream>

#include <langinfo.h>

#include "ZUL_Exception.h"
#include "ZUL_Path.h"
#include "ZUL_StringUtils.h"

namespace ZUL {

std::string durationToString(double seconds) {
	// Ranges and divisors: ms below 1 s, then s, min, h, d and 365-day years.
	double value = seconds;
	int decimals = 3;
	const char * unit = " s";
	if (seconds < 1) {
		value = seconds*1000;
		decimals = 0;
		unit = " ms";
	}
	else if (seconds < 60) {
		unit = " s";
	}
	else if (seconds < 3600) {
		value = seconds/60;
		unit = " min";
	}
	else if (seconds < 86400) {
		value = seconds/3600;
		unit = " h";
	}
	else if (seconds < 31536000) {
		value = seconds/86400;
		unit = " d";
	}
	else {
		value = seconds/31536000;
		unit = " a";
	}
	std::stringstream strm;
	strm << std::fixed << std::setprecision(decimals) << std::right << std::setw(6) << value << unit;
	return strm.str();
}


unsigned int systemCodePage() {
	const char * codeset = nl_langinfo(CODESET);
	if (codeset != nullptr) {
		std::string cs(codeset);
		for (char & c : cs)
			c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
		if (cs == "ISO-8859-1" || cs == "ISO8859-1" || cs == "LATIN1")
			return CodePageLatin1;
	}
	return CodePageUTF8;
}


namespace {

/*! Strict UTF-8 decoder: rejects overlong forms, surrogates, code points above U+10FFFF and
	truncated sequences. Returns false on the first invalid byte.
*/
bool decodeUTF8(const std::string & text, std::wstring & result) {
	result.clear();
	const unsigned char * s = reinterpret_cast<const unsigned char *>(text.data());
	size_t n = text.size();
	size_t i = 0;
	while (i < n) {
		unsigned int c = s[i];
		unsigned int cp;
		size_t len;
		unsigned int minCp;
		if (c < 0x80) { cp = c; len = 1; minCp = 0; }
		else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; minCp = 0x80; }
		else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; minCp = 0x800; }
		else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; minCp = 0x10000; }
		else return false;
		if (i + len > n)
			return false;
		for (size_t k = 1; k < len; ++k) {
			unsigned int cc = s[i+k];
			if ((cc & 0xC0) != 0x80)
				return false;
			cp = (cp << 6) | (cc & 0x3F);
		}
		if (cp < minCp || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
			return false;
		if (sizeof(wchar_t) >= 4)
			result.push_back(static_cast<wchar_t>(cp));
		else if (cp >= 0x10000) { // UTF-16 surrogate pair where wchar_t has 16 bits
			cp -= 0x10000;
			result.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
			result.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
		}
		else
			result.push_back(static_cast<wchar_t>(cp));
		i += len;
	}
	return true;
}

} // namespace


std::wstring ANSIToWstring(const std::string & text, unsigned int codePage) {
	const char * const FUNC_ID = "[ZUL::ANSIToWstring]";
	if (text.empty())
		return std::wstring();
	// like a C string, the text ends at its first zero character
	std::string s(text.c_str());
	std::wstring result;
	bool ok = false;
	switch (codePage) {
		case CodePageUTF8 :
			ok = decodeUTF8(s, result);
			break;
		case CodePageLatin1 :
			for (char c : s)
				result.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
			ok = true;
			break;
		case CodePageASCII :
			ok = true;
			for (char c : s) {
				if (static_cast<unsigned char>(c) > 0x7F) {
					ok = false;
					break;
				}
				result.push_back(static_cast<wchar_t>(c));
			}
			break;
		default : ;
	}
	if (!ok)
		throw ZUL::Exception("Cannot create wide string from Ansi (local encoding) string.", FUNC_ID);
	return result;
}


void convertANSIToUTF8(ZUL::Path & path) {
	if (!path.isValid())
		return;
	path.set(WstringToUTF8(ANSIToWstring(path.str(), systemCodePage())));
}

} // namespace ZUL
