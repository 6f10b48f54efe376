// Writing the FMU's own result table without replacing the table of another instance or run.
#ifndef FMI2_ResultFileH
#define FMI2_ResultFileH

#include <string>

namespace FMI2 {

/*! Writes text as a file of dir (created when missing) and returns its path. The file is written in full under a
	temporary name first and only then given its name, so no reader ever sees it half written.

	With ownFile empty the file gets the first free name of stem + extension, stem + "_2" + extension,
	stem + "_3" + extension, ...: a table that is there already (another instance's, an earlier run's) is never
	replaced. With ownFile (a file this caller wrote before) that file is replaced.
	Throws ZUL::Exception naming the file and the system's reason when the directory or the file cannot be written.
*/
std::string writeResultFile(const std::string & dir, const std::string & stem, const std::string & extension,
							const std::string & text, const std::string & ownFile);

} // namespace FMI2

#endif // FMI2_ResultFileH
