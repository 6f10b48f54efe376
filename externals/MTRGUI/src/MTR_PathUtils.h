// Path operations used only by the climate libraries: drive, extension, creating directory
// trees, relative paths and cutting levels out of a path.
#ifndef MTR_PathUtilsH
#define MTR_PathUtilsH

#include <string>

#include "ZUL_Path.h"

namespace MTR {

/*! The first character and ':' when the path's second character is ':', else the empty text. */
std::string drive(const ZUL::Path & p);

/*! The text after the last '.' of the file name, empty when the file name has none.
	Throws ZUL::Exception "Invalid path: '%1'" for an empty path. */
std::string extension(const ZUL::Path & p);

/*! Creates the directory named by the path and all missing parents.
	True when the directory exists afterwards; errors go to the message handler. */
bool makePath(const ZUL::Path & p);

/*! True when a path of p relative to other can be formed; otherwise false with the reason. */
bool canCreateRelativePath(const ZUL::Path & p, const ZUL::Path & other, std::string & reason);

/*! The path p relative to the directory dir, or p unchanged when none can be formed
	(the reason goes to the message handler as debug message). */
ZUL::Path relativePath(const ZUL::Path & p, const ZUL::Path & dir);

/*! The path made of count levels of p from level start (count 0: all remaining levels).
	Throws ZUL::Exception for an empty path or a range outside the path's levels. */
ZUL::Path subBranch(const ZUL::Path & p, int start, unsigned int count);

} // namespace MTR

#endif // MTR_PathUtilsH
