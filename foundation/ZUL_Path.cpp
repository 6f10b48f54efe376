/*
 * Keeps a path as one normalised text and derives other paths from it. Construction and assignment
 * go through set(), while operator/= and addExtension() edit the text directly and do not
 * normalise the result again. Names, parents and joins are worked out on the text alone;
 * current(), fileType() and move() ask the system. Impossible names throw, whereas failing system
 * calls show in the return value.
 */
#include "ZUL_Path.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_StringUtils.h"

namespace fs = std::filesystem;

namespace ZUL {

namespace {

/*! Collapses "." and ".." levels of an absolute path text; ".." above the root stays at the root
	(as the file system resolves it). Doubled separators vanish.
*/
std::string collapsedAbsolute(const std::string & text) {
	std::vector<std::string> parts;
	explode(text, parts, '/', false);
	std::vector<std::string> kept;
	// Works as a stack: "/a/./b/../../../c" pushes a and b, pops both, ignores the third "..",
	// pushes c and gives "/c".
	for (const std::string & p : parts) {
		if (p.empty() || p == ".")
			continue;
		if (p == "..") {
			if (!kept.empty())
				kept.pop_back();
			continue;
		}
		kept.push_back(p);
	}
	std::string result;
	for (const std::string & p : kept)
		result += "/" + p;
	return result.empty() ? std::string("/") : result;
}

/*! The text without leading separators. */
std::string withoutLeadingSlashes(const std::string & text) {
	std::string::size_type pos = text.find_first_not_of('/');
	return pos == std::string::npos ? std::string() : text.substr(pos);
}

} // namespace


Path::Path(const std::string & path) {
	set(path);
}


Path::Path(const char * path) {
	set(path == nullptr ? std::string() : std::string(path));
}


void Path::set(const std::string & path) {
	m_path = trimmed(path, " \t\r");
	// Runs before the trailing separator is cut, so a closing '\' goes as well.
	std::replace(m_path.begin(), m_path.end(), '\\', '/');
	// one trailing separator goes, the root itself stays
	if (m_path.size() >= 2 && m_path.back() == '/')
		m_path.pop_back();
	removeRelativeParts();
	// "./a" is "a"; also "././a" and ".//a", which must not turn into the absolute "/a"
	while (m_path.size() >= 3 && m_path.compare(0, 2, "./") == 0) {
		m_path = withoutLeadingSlashes(m_path.substr(2));
		if (m_path.empty())
			m_path = ".";
	}
}


Path & Path::operator=(const std::string & path) {
	set(path);
	return *this;
}


Path & Path::operator=(const char * path) {
	set(path == nullptr ? std::string() : std::string(path));
	return *this;
}


std::wstring Path::wstr() const {
	return UTF8ToWstring(m_path);
}


// The joined text does not pass through set(), so "/a" joined with "../b" stays "/a/../b" until
// absolutePath() collapses it. An absolute right side is appended and does not replace the left
// one as in std::filesystem: "/a" with "/b" gives "/a/b".
Path & Path::operator/=(const Path & other) {
	const std::string & rhs = other.m_path;
	if (rhs.empty() || rhs == "." || rhs == "/")
		return *this;
	if (m_path.empty()) {
		// nothing to join onto: the name alone, relative, never a name in the file-system root
		m_path = withoutLeadingSlashes(rhs);
	}
	else if (m_path.back() == '/') {
		m_path += withoutLeadingSlashes(rhs);
	}
	else {
		if (rhs[0] != '/')
			m_path += '/';
		m_path += rhs;
	}
	// Comes from a left side of ".": joined with "b" it is first "./b", then "b".
	if (m_path.size() >= 2 && m_path.compare(0, 2, "./") == 0)
		m_path.erase(0, 2);
	return *this;
}


Path & Path::operator/=(const std::string & other) {
	if (other.empty())
		return *this;
	return operator/=(Path(other));
}


Path & Path::operator/=(const char * other) {
	return operator/=(std::string(other == nullptr ? "" : other));
}


Path Path::operator+(const std::string & suffix) const {
	return Path(m_path + trimmed(suffix, " \t\r"));
}


Path Path::operator+(const char * suffix) const {
	return operator+(std::string(suffix == nullptr ? "" : suffix));
}


Path & Path::addExtension(const std::string & extension) {
	std::string ext = trimmed(extension, " \t\r");
	if (ext.empty() || ext == ".")
		return *this;
	if (ext[0] != '.')
		ext = "." + ext;
	m_path += ext;
	return *this;
}


Path Path::filename() const {
	const char * const FUNC_ID = "[Path::filename]";
	if (m_path.empty())
		throw Exception(ArgString("Invalid path: '%1'").arg(m_path), FUNC_ID);
	if (m_path == "." || m_path == "/" || m_path == "./")
		return Path();
	std::string::size_type pos = m_path.rfind('/');
	if (pos == std::string::npos)
		return *this;
	return Path(m_path.substr(pos + 1));
}


Path Path::parentPath() const {
	const char * const FUNC_ID = "[Path::parentPath]";
	if (m_path.empty())
		throw Exception(ArgString("Invalid path: '%1'").arg(m_path), FUNC_ID);
	if (m_path == "/")
		throw Exception("No parent possible.", FUNC_ID);
	std::string::size_type pos = m_path.rfind('/');
	if (pos == std::string::npos)
		return Path(".");
	// A cut at position 0 would leave the empty, invalid path, hence the root for "/a".
	if (pos == 0)
		return Path("/");
	return Path(m_path.substr(0, pos));
}


Path Path::withoutExtension() const {
	std::string fname = filename().m_path;
	// Looks at the file name alone, so the dot in "a.b/c" does not count. Once the name has a dot,
	// the last dot of the whole text lies in it.
	if (fname.find('.') == std::string::npos || fname == "." || fname == "..")
		return *this;
	return Path(m_path.substr(0, m_path.rfind('.')));
}


Path Path::absolutePath() const {
	if (m_path.empty())
		return Path();
	Path p(m_path);
	// Tested first, because "${Dir}/x" looks relative and would otherwise be joined to the working
	// directory.
	if (containsPlaceholder(p.m_path))
		return p;
	if (p.isAbsolute()) {
		p.m_path = collapsedAbsolute(p.m_path);
		return p;
	}
	Path cwd = current();
	if (!cwd.isValid())
		return Path(); // no absolute form can be made
	cwd /= p;
	// The join leaves ".." in place: "/home/u" with "../x" is "/home/u/../x" before this step and
	// "/home/x" after it.
	cwd.m_path = collapsedAbsolute(cwd.m_path);
	return cwd;
}


Path Path::current() {
	const char * const FUNC_ID = "[current()]";
	const int BUFFER_SIZE = 4096;
	std::vector<char> buffer(BUFFER_SIZE);
	// A working directory that does not fit into the buffer with its terminating NUL gives a null
	// pointer and ERANGE.
	if (getcwd(buffer.data(), buffer.size()) != nullptr)
		return Path(std::string(buffer.data()));
	switch (errno) {
		case ENOMEM :
			sendMessage(ArgString("Out of memory! Can not reserve %1 bytes").arg(BUFFER_SIZE), Error, FUNC_ID, -1);
			break;
		case ERANGE :
			sendMessage(ArgString("Path longer than %1 characters").arg(BUFFER_SIZE), Error, FUNC_ID, -1);
			break;
		default :
			sendMessage("Couldn't deduce user directory. ", Error, FUNC_ID, -1);
	}
	return Path();
}


int Path::fileType() const {
	if (m_path.empty())
		return 2;
	std::error_code ec;
	// The error_code form reports failure without throwing. Symbolic links are followed, so a link
	// to a directory counts as a directory and a dangling link as nothing.
	fs::file_status st = fs::status(fs::path(m_path), ec);
	if (ec || !fs::exists(st))
		return 2;
	return fs::is_directory(st) ? 0 : 1;
}


bool Path::move(const Path & target) const {
	const char * const FUNC_ID = "[Path::move]";

	// A path cannot be moved onto itself or into itself.
	Path srcAbs = absolutePath();
	Path dstAbs = target.absolutePath();
	std::vector<std::string> srcParts, dstParts;
	explode(srcAbs.isValid() ? srcAbs.m_path : m_path, srcParts, '/', false);
	explode(dstAbs.isValid() ? dstAbs.m_path : target.m_path, dstParts, '/', false);
	// Levels are compared instead of characters, so "/a/bc" does not count as lying inside "/a/b".
	std::size_t common = std::min(srcParts.size(), dstParts.size());
	if (std::equal(srcParts.begin(), srcParts.begin() + static_cast<long>(common), dstParts.begin()))
		return false;

	std::error_code ec;
	fs::path src(srcAbs.m_path);
	fs::path dst(dstAbs.m_path);
	// Tested ahead of the rest, so that a missing source leaves no new parent directories behind
	// at the target.
	if (!exists()) {
		ec = std::make_error_code(std::errc::no_such_file_or_directory);
	}
	else {
		// onto an existing directory: move into it
		if (target.fileType() == 0)
			dst /= src.filename();
		if (dst.has_parent_path() && !fs::exists(dst.parent_path()))
			fs::create_directories(dst.parent_path(), ec);
		if (!ec) {
			fs::rename(src, dst, ec);
			if (ec == std::errc::cross_device_link) {
				// another file system: copy, then remove the original
				ec.clear();
				fs::copy(src, dst, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
				// The original goes only after a copy without error. If removing it fails, the
				// copy stays and the result is false.
				if (!ec)
					fs::remove_all(src, ec);
			}
		}
	}
	if (ec) {
		sendMessage(ArgString("Error while move directory '%1' !").arg(lastErrorMessage(ec.value())), Error, FUNC_ID, -1);
		return false;
	}
	return true;
}


void Path::removeRelativeParts() {
	// Four characters are the length of "/../" itself. Relative texts are left alone, since the
	// levels above "../a" are unknown here.
	if (m_path.size() < 4 || m_path.find("/../") == std::string::npos || !isAbsolute()
		|| containsPlaceholder(m_path))
	{
		return;
	}
	m_path = collapsedAbsolute(m_path);
}


bool Path::containsPlaceholder(const std::string & text) {
	if (text.find('{') != std::string::npos && text.find('}') != std::string::npos)
		return true;
	if (text.find("$(") != std::string::npos && text.find(')') != std::string::npos)
		return true;
	return false;
}


Path operator/(const Path & lhs, const Path & rhs) {
	Path p(lhs);
	p /= rhs;
	return p;
}


Path operator/(const Path & lhs, const std::string & rhs) {
	Path p(lhs);
	p /= rhs;
	return p;
}


Path operator/(const Path & lhs, const char * rhs) {
	Path p(lhs);
	p /= rhs;
	return p;
}


std::string lastErrorMessage(int errorNumber) {
	// errno is read before any other call can change it.
	if (errorNumber == 0)
		errorNumber = errno;
	std::string text = std::system_category().message(errorNumber);
	// For a number without a text of its own, glibc answers in the form "Unknown error 9999"; such
	// answers get a uniform wording here.
	if (text.empty() || text.compare(0, 13, "Unknown error") == 0)
		return "Cannot retrieve error message with id " + std::to_string(errorNumber);
	return text;
}

} // namespace ZUL
