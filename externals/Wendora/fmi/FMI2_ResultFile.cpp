/*
 * Puts a text into a directory as a file, in one of two ways that ownFile selects. A known file is
 * replaced through ZUL::FileSetReplacement; otherwise the text goes into a temporary file, which
 * then gets the first free name by a hard link. The directory is created before either way is
 * taken, and a ZUL exception raised while writing is rethrown with the first name as context.
 */
#include "FMI2_ResultFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileSetReplacement.h"

namespace FMI2 {

std::string writeResultFile(const std::string & dir, const std::string & stem, const std::string & extension,
							const std::string & text, const std::string & ownFile)
{
	const char * const FUNC_ID = "[FMI2::writeResultFile]";
	std::error_code ec;
	std::filesystem::create_directories(dir, ec);
	if (ec)
		throw ZUL::Exception(ZUL::ArgString("Cannot write the FMU outputs to '%1' (%2).").arg(dir).arg(ec.message()),
							 FUNC_ID);
	const std::string first = dir + "/" + stem + extension;
	try {
		if (!ownFile.empty()) {
			ZUL::FileSetReplacement own;
			own.add(ownFile, text);
			own.commit();
			return ownFile;
		}
		// complete on the disk first, then given a name where none is: link() is atomic, also against other processes
		const std::string tmp = ZUL::createTemporaryBeside(first);
		// Runs on return and on throw alike. After a successful link() the contents have two
		// names, so removing the temporary one leaves the target in place.
		struct Removal {
			const std::string & m_file;
			~Removal() { ::unlink(m_file.c_str()); }
		} removal{ tmp };
		ZUL::writeFileDurably(tmp, text);
		for (int k = 1; k <= 10000; ++k) {
			const std::string target = dir + "/" + stem + (k == 1 ? std::string() : "_" + std::to_string(k)) + extension;
			if (::link(tmp.c_str(), target.c_str()) == 0)
				return target;
			if (errno != EEXIST)
				throw ZUL::Exception(ZUL::ArgString("Cannot write file '%1' (%2).").arg(target)
									 .arg(std::system_category().message(errno)), FUNC_ID);
		}
		throw ZUL::Exception(ZUL::ArgString("Cannot write file '%1' (%2).").arg(first)
							 .arg(std::system_category().message(EEXIST)), FUNC_ID);
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, ZUL::ArgString("Cannot write the FMU outputs to '%1'.").arg(first).str(), FUNC_ID);
	}
}

} // namespace FMI2
