/*
 * Turns a resource location into a directory path, or throws ZUL::Exception with the reason. Text
 * without a "file:" prefix is taken as a plain path and is not decoded. A file URI loses its
 * scheme, its host and its query or fragment in that order, and only then is percent-decoded, so
 * an encoded '/', '?' or '#' cannot change where it is split.
 */
#include "FMI2_ResourceLocation.h"

#include <cctype>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

namespace FMI2 {

namespace {

const char * const FUNC_ID = "[FMI2::resourceDirectory]";

bool startsWithNoCase(const std::string & text, const char * prefix) {
	for (std::size_t i = 0; prefix[i] != 0; ++i)
		if (i >= text.size() || std::tolower((unsigned char)text[i]) != std::tolower((unsigned char)prefix[i]))
			return false;
	return true;
}

int hexValue(char c) {
	if (c >= '0' && c <= '9') return c - '0';
	if (c >= 'a' && c <= 'f') return c - 'a' + 10;
	if (c >= 'A' && c <= 'F') return c - 'A' + 10;
	return -1;
}

std::string percentDecoded(const std::string & text, const std::string & location) {
	std::string result;
	for (std::size_t i = 0; i < text.size(); ++i) {
		if (text[i] != '%') {
			result += text[i];
			continue;
		}
		// Both digits must lie inside the text, so a cut-off escape such as "%2" at the end gives
		// -1 and throws. "%00" is refused too, since a zero byte would end the path early in C
		// functions. "%41" gives 4*16 + 1 = 65, an 'A'.
		const int hi = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
		const int lo = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
		if (hi < 0 || lo < 0 || (hi == 0 && lo == 0))
			throw ZUL::Exception(ZUL::ArgString("The resource location '%1' is not a valid file URI (bad percent "
												"encoding).").arg(location), FUNC_ID);
		result += static_cast<char>(hi*16 + lo);
		i += 2;
	}
	return result;
}

} // namespace


std::string resourceDirectory(const std::string & location) {
	std::size_t first = location.find_first_not_of(" \t\r\n");
	std::size_t last = location.find_last_not_of(" \t\r\n");
	const std::string text = first == std::string::npos ? std::string() : location.substr(first, last - first + 1);
	if (text.empty())
		throw ZUL::Exception("The resource location is empty.", FUNC_ID);
	if (!startsWithNoCase(text, "file:")) {
		// a scheme other than file ("http://...") is no folder of this machine
		const std::size_t colon = text.find(':');
		// A colon at index 1 is a drive letter, as in "C:/fmu", and a colon after the first slash
		// belongs to a folder name; both pass as paths.
		if (colon != std::string::npos && colon > 1 && text.find('/') > colon)
			throw ZUL::Exception(ZUL::ArgString("The resource location '%1' is no file URI: the FMU reads its "
												"resources only from a folder of this machine.").arg(text), FUNC_ID);
		return text;
	}
	std::string path = text.substr(5);
	if (path.compare(0, 2, "//") == 0) {
		const std::size_t slash = path.find('/', 2);
		const std::string host = path.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
		// startsWithNoCase tests only a prefix, so the length check keeps out longer names such as
		// "localhost2".
		if (!host.empty() && !(host.size() == 9 && startsWithNoCase(host, "localhost")))
			throw ZUL::Exception(ZUL::ArgString("The resource location '%1' names the host '%2': the FMU reads its "
												"resources only from this machine (file:///... or "
												"file://localhost/...).").arg(text).arg(host), FUNC_ID);
		path = slash == std::string::npos ? std::string() : path.substr(slash);
	}
	// a query or fragment has no meaning for a folder
	path = path.substr(0, path.find_first_of("?#"));
	path = percentDecoded(path, text);
	if (path.empty() || path[0] != '/')
		throw ZUL::Exception(ZUL::ArgString("The resource location '%1' holds no absolute path.").arg(text), FUNC_ID);
	return path;
}

} // namespace FMI2
