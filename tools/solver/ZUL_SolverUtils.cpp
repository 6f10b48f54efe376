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
			// the decoder replaces invalid sequences by U+FFFD: only text that survives the round trip is valid,
			// so a file name in another encoding is refused instead of silently naming another file
			result = UTF8ToWstring(s);
			ok = (WstringToUTF8(result) == s);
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
