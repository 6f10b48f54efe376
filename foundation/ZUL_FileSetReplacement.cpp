/*
 * Writes new file contents to temporary files in the targets' own directories and swaps them in by
 * rename. A set is filled through add(), which records each target with its temporary file, and
 * commit() then syncs, backs up, moves and cleans up in that order. Until a move happens the
 * targets are untouched, so an error before it only needs removeTemporaries(), which the
 * destructor also runs. System errors become exceptions through failure(), which takes the error
 * number as an argument.
 */
#include "ZUL_FileSetReplacement.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

namespace ZUL {

namespace {

const char * const FUNC_ID = "[ZUL::FileSetReplacement]";

ZUL::Exception failure(const std::string & file, int error) {
	return ZUL::Exception(ZUL::ArgString("Cannot write file '%1' (%2).").arg(file)
						  .arg(std::system_category().message(error)), FUNC_ID);
}

std::string directoryOf(const std::string & file) {
	const std::size_t slash = file.rfind('/');
	if (slash == std::string::npos)
		return ".";
	return slash == 0 ? "/" : file.substr(0, slash);
}

std::string nameOf(const std::string & file) {
	const std::size_t slash = file.rfind('/');
	return slash == std::string::npos ? file : file.substr(slash + 1);
}

/*! fsync of an open descriptor, then close; the error of the first that failed, 0 on success. */
int syncAndClose(int fd) {
	// errno is stored straight after each call, because close() may overwrite the error that
	// fsync() left. The descriptor is closed even when the sync failed.
	const int synced = ::fsync(fd) == 0 ? 0 : errno;
	const int closed = ::close(fd) == 0 ? 0 : errno;
	return synced != 0 ? synced : closed;
}

} // namespace


std::string createTemporaryBeside(const std::string & target) {
	// For "/data/a.txt" the suffix is "-a.txt" and the pattern "/data/.XXXXXX-a.txt". mkstemps()
	// needs the suffix length, here 6, to find the X characters it replaces. Staying in the
	// target's directory keeps both names on one file system, which rename() and link() require.
	const std::string suffix = "-" + nameOf(target);
	std::string pattern = directoryOf(target) + "/.XXXXXX" + suffix;
	const int fd = ::mkstemps(&pattern[0], (int)suffix.size());
	if (fd < 0)
		throw failure(target, errno);
	// the permissions of the file it replaces, else readable for everyone, as files the programs write otherwise
	std::error_code ec;
	const std::filesystem::file_status st = std::filesystem::status(target, ec);
	::fchmod(fd, !ec && std::filesystem::exists(st) ? (mode_t)st.permissions() & 07777 : 0644);
	::close(fd);
	return pattern;
}


void writeFileDurably(const std::string & file, const std::string & content) {
	// There is no O_CREAT, so the file must exist already, as it does after
	// createTemporaryBeside().
	const int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
	if (fd < 0)
		throw failure(file, errno);
	const char * p = content.data();
	std::size_t left = content.size();
	while (left > 0) {
		// write() may accept only part of the data, so the pointer and the remaining count advance
		// by what was taken. An interrupted call is repeated unchanged.
		const ssize_t written = ::write(fd, p, left);
		if (written < 0 && errno == EINTR)
			continue;
		if (written <= 0) {
			// A write of 0 bytes sets no errno; it is reported as a full disk instead of being
			// retried forever.
			const int error = written < 0 ? errno : ENOSPC;
			::close(fd);
			throw failure(file, error);
		}
		p += written;
		left -= (std::size_t)written;
	}
	if (const int error = syncAndClose(fd))
		throw failure(file, error);
}


void syncFile(const std::string & file) {
	const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		throw failure(file, errno);
	if (const int error = syncAndClose(fd))
		throw failure(file, error);
}


FileSetReplacement::~FileSetReplacement() {
	removeTemporaries();
}


std::string FileSetReplacement::add(const std::string & target) {
	Entry e;
	e.m_target = target;
	e.m_temporary = createTemporaryBeside(target);
	m_entries.push_back(e);
	return e.m_temporary;
}


void FileSetReplacement::add(const std::string & target, const std::string & content) {
	// The entry joins the set before the content is written, so if writing throws, the temporary
	// file is still removed with the set.
	writeFileDurably(add(target), content);
}


void FileSetReplacement::commit() {
	for (const Entry & e : m_entries)
		syncFile(e.m_temporary);
	// the old files stay reachable under backup names until every new one is in place
	for (Entry & e : m_entries) {
		std::error_code ec;
		// symlink_status() looks at the link itself, not at what it points to. A target that does
		// not exist keeps an empty m_backup, which tells the rollback below to delete the new file
		// instead of restoring an old one.
		const std::filesystem::file_status st = std::filesystem::symlink_status(e.m_target, ec);
		if (ec || !std::filesystem::exists(st))
			continue;
		if (std::filesystem::is_directory(st)) {
			removeTemporaries();
			throw failure(e.m_target, EISDIR);
		}
		// This call only finds an unused name: link() refuses an existing one, so the empty file
		// is unlinked before the hard link is made.
		e.m_backup = createTemporaryBeside(e.m_target + ".old");
		::unlink(e.m_backup.c_str());
		if (::link(e.m_target.c_str(), e.m_backup.c_str()) != 0) {
			const int error = errno;
			// The placeholder is gone and no link was made, so there is no backup left to remove.
			e.m_backup.clear();
			removeTemporaries();
			throw failure(e.m_target, error);
		}
	}
	for (std::size_t i = 0; i < m_entries.size(); ++i) {
		if (::rename(m_entries[i].m_temporary.c_str(), m_entries[i].m_target.c_str()) == 0)
			continue;
		// The error number is kept before the rollback, whose own system calls may change errno.
		const int error = errno;
		// the files moved so far get their old contents back: the set stays as it was
		for (std::size_t j = 0; j < i; ++j) {
			if (!m_entries[j].m_backup.empty())
				::rename(m_entries[j].m_backup.c_str(), m_entries[j].m_target.c_str());
			else
				::unlink(m_entries[j].m_target.c_str());
			// A restored backup has become the target again, so its name is dropped. The backups
			// of entry i and later ones are still extra links to untouched targets, and
			// removeTemporaries() unlinks them.
			m_entries[j].m_backup.clear();
		}
		removeTemporaries();
		throw failure(m_entries[i].m_target, error);
	}
	for (Entry & e : m_entries) {
		if (!e.m_backup.empty())
			::unlink(e.m_backup.c_str());
		e.m_temporary.clear();
		e.m_backup.clear();
	}
	// the directory entries of the moves reach the disk as well
	if (!m_entries.empty()) {
		const int fd = ::open(directoryOf(m_entries.front().m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		if (fd >= 0) {
			::fsync(fd);
			::close(fd);
		}
	}
	m_entries.clear();
}


void FileSetReplacement::removeTemporaries() {
	for (Entry & e : m_entries) {
		if (!e.m_temporary.empty())
			::unlink(e.m_temporary.c_str());
		if (!e.m_backup.empty())
			::unlink(e.m_backup.c_str());
		e.m_temporary.clear();
		e.m_backup.clear();
	}
}

} // namespace ZUL
