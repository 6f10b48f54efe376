/*
 * Splits a dotted version text into three numbers and orders two versions by the first number that
 * differs; the comparison reads both texts through the parser and turns a failed parse into an
 * exception.
 */
#include "ZUL_Version.h"

#include <vector>

#include "ZUL_Exception.h"
#include "ZUL_StringUtils.h"

namespace ZUL {

bool Version::lesserVersionNumber(const std::string & first, const std::string & second) {
	const char * const FUNC_ID = "[Version::lesserVersionNumber]";
	unsigned int v1[3], v2[3];
	if (!parseVersionNumbers(first, v1[0], v1[1], v1[2]) || !parseVersionNumbers(second, v2[0], v2[1], v2[2]))
		throw Exception("Bad version numbers.", FUNC_ID);
	for (int i = 0; i < 3; ++i) {
		if (v1[i] != v2[i])
			return v1[i] < v2[i];
	}
	return false;
}


bool Version::parseVersionNumbers(const std::string & versionString,
								  unsigned int & major, unsigned int & minor, unsigned int & patch)
{
	std::vector<std::string> parts;
	explodeQuoted(versionString, parts, ".", EF_TrimTokens);
	if (parts.size() < 3)
		return false;
	try {
		// A failed conversion keeps what was assigned before it: "1.x.3" returns false with major
		// already set to 1.
		major = string2val<unsigned int>(parts[0]);
		minor = string2val<unsigned int>(parts[1]);
		patch = string2val<unsigned int>(parts[2]);
	}
	catch (Exception &) {
		return false;
	}
	return true;
}

} // namespace ZUL
