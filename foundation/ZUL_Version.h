// ZUL::Version: reading and comparing dotted version numbers ("major.minor.patch").
#ifndef ZUL_VersionH
#define ZUL_VersionH

#include <string>

namespace ZUL {

/*! Dotted version numbers as used by the update check. */
class Version {
public:
	/*! True when the first version is lower than the second, comparing major, minor and patch
		as numbers (so 1.2.9 < 1.2.10 and 2.0.0 < 10.0.0); equal versions give false.
		Throws ZUL::Exception "Bad version numbers." when either text cannot be read.
	*/
	static bool lesserVersionNumber(const std::string & first, const std::string & second);

	/*! Reads "major.minor.patch" from a text: the parts between the dots are trimmed of blanks,
		tabs, carriage returns and line feeds, empty parts are dropped, parts after the third are
		ignored. Returns false when there are fewer than three parts or one of them is no number.
	*/
	static bool parseVersionNumbers(const std::string & versionString,
									unsigned int & major, unsigned int & minor, unsigned int & patch);
};

} // namespace ZUL

#endif // ZUL_VersionH
