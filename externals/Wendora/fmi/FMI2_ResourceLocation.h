// The local folder behind the resource location an FMI importer hands to fmi2Instantiate.
#ifndef FMI2_ResourceLocationH
#define FMI2_ResourceLocationH

#include <string>

namespace FMI2 {

/*! The local directory of a resource location. A file URI (RFC 8089) may name no host ("file:///dir") or the
	host "localhost" ("file://localhost/dir"), or leave the authority out ("file:/dir"); its path is
	percent-decoded. A text without the "file:" scheme is taken as a path as it stands. Throws ZUL::Exception for
	a URI that names another host (the FMU reads its resources only from this machine), another scheme, or a
	path that is empty or badly percent-encoded.
*/
std::string resourceDirectory(const std::string & location);

} // namespace FMI2

#endif // FMI2_ResourceLocationH
