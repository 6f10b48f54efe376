#include "FMI2_ResultFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

namespace FMI2 {

namespace {

const char * const FUNC_ID = "[FMI2::writeResultFile]";

/*! Removes the temporary file unless it was given its name. */
struct TemporaryFile {
	std::string	m_path;
	~TemporaryFile() {
		if (!m_path.empty())
			::unlink(m_path.c_str());
	}
};

ZUL::Exception failure(const std::string & file, int error) {
	return ZUL::Exception(ZUL::ArgString("Cannot write the FMU outputs to '%1' (%2).").arg(file)
						  .arg(std::system_category().message(error)), FUNC_ID);
}

} // namespace


std::string writeResultFile(const std::string & dir, const std::string & stem, const std::string & extension,
							const std::string & text, const std::string & ownFile)
{
	std::error_code ec;
	std::filesystem::create_directories(dir, ec);
	if (ec)
		throw failure(dir, ec.value());

	TemporaryFile tmp;
	const std::string pattern = dir + "/." + stem + extension + ".XXXXXX";
	std::vector<char> name(pattern.begin(), pattern.end());
	name.push_back('\0');
	const int fd = ::mkstemp(name.data());
	if (fd < 0)
		throw failure(dir + "/" + stem + extension, errno);
	tmp.m_path = name.data();
	::fchmod(fd, 0644); // a table for everyone to read, as files the program writes otherwise
	const char * p = text.data();
	std::size_t left = text.size();
	while (left > 0) {
		const ssize_t written = ::write(fd, p, left);
		if (written < 0 && errno == EINTR)
			continue;
		if (written <= 0) {
			const int error = written < 0 ? errno : ENOSPC;
			::close(fd);
			throw failure(dir + "/" + stem + extension, error);
		}
		p += written;
		left -= (std::size_t)written;
	}
	// a full disk may show only here
	const int synced = ::fsync(fd) == 0 ? 0 : errno;
	if (::close(fd) != 0 || synced != 0)
		throw failure(dir + "/" + stem + extension, synced != 0 ? synced : errno);

	if (!ownFile.empty()) {
		if (::rename(tmp.m_path.c_str(), ownFile.c_str()) != 0)
			throw failure(ownFile, errno);
		tmp.m_path.clear();
		return ownFile;
	}
	// link() gives the file a name only where none is: atomic, also against other processes
	for (int k = 1; k <= 10000; ++k) {
		const std::string target = dir + "/" + stem + (k == 1 ? std::string() : "_" + std::to_string(k)) + extension;
		if (::link(tmp.m_path.c_str(), target.c_str()) == 0)
			return target;
		if (errno != EEXIST)
			throw failure(target, errno);
	}
	throw failure(dir + "/" + stem + extension, EEXIST);
}

} // namespace FMI2
