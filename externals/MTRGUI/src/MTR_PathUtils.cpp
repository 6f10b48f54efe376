/*
 * Examines, creates and rearranges paths, partly on their text and partly on the file system. The
 * relative path and branch functions split the text into levels, pick or compare levels and join
 * them again, with the root "/" counting as a level of its own. Failures are reported in different
 * ways: as a return value with a message or a reason text, or as an exception from subBranch.
 */
#include "MTR_PathUtils.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"

namespace MTR {

namespace {

/*! The levels of a path text: the parts between '/' separators (empty parts are no levels);
	a text starting with '/' has "/" as its first level. */
std::vector<std::string> levels(const std::string & str) {
	// "/a//b/" gives the levels "/", "a" and "b", so doubled and trailing separators vanish.
	std::vector<std::string> res;
	if (!str.empty() && str[0] == '/')
		res.push_back("/");
	std::string part;
	for (char c : str) {
		if (c == '/') {
			if (!part.empty())
				res.push_back(part);
			part.clear();
		}
		else
			part += c;
	}
	if (!part.empty())
		res.push_back(part);
	return res;
}

/*! Joins levels with '/' (the root level "/" needs no further separator). */
std::string joinLevels(const std::vector<std::string> & lvls, size_t first, size_t count) {
	std::string res;
	for (size_t i = first; i < first + count; ++i) {
		// Testing the last character keeps the root from being doubled: "/", "a" and "b" become
		// "/a/b".
		if (!res.empty() && res.back() != '/')
			res += '/';
		res += lvls[i];
	}
	return res;
}

} // namespace


std::string drive(const ZUL::Path & p) {
	const std::string & str = p.str();
	if (str.size() >= 2 && str[1] == ':')
		return str.substr(0, 2);
	return std::string();
}


std::string extension(const ZUL::Path & p) {
	std::string fname = p.filename().str();
	// Only the last dot counts: "data.tar.gz" gives "gz", and a name ending in a dot gives the
	// empty text.
	size_t pos = fname.rfind('.');
	if (pos == std::string::npos)
		return std::string();
	return fname.substr(pos + 1);
}


// Calls itself for the parent first, so directories are created from the outermost missing one
// inwards; the first failure ends the chain. Directories already created stay in place.
bool makePath(const ZUL::Path & p) {
	const char * const FUNC_ID = "[ZUL_Path::makePath]";
	if (!p.isValid() || p.isFile())
		return false;
	if (p.fileType() == 0 || p.isDrive())
		return true;
	ZUL::Path parent = p.parentPath();
	if (parent.isValid() && !parent.isDrive() && parent.fileType() != 0) {
		if (!makePath(parent))
			return false;
	}
	std::error_code ec;
	// create_directory also returns false, but without an error code, when the directory already
	// exists. Only a set error code is therefore a failure, and the final test decides the result.
	if (!std::filesystem::create_directory(std::filesystem::u8path(p.str()), ec) && ec) {
		ZUL::sendMessage(ZUL::ArgString("%1\nError in CreateDirectoryW().").arg(ec.message()).str(),
						 ZUL::Error, FUNC_ID, -1);
		return false;
	}
	return p.fileType() == 0 || p.isDrive();
}


bool canCreateRelativePath(const ZUL::Path & p, const ZUL::Path & other, std::string & reason) {
	if (!p.isValid()) {
		reason = "Empty/invalid path.";
		return false;
	}
	if (!other.isValid()) {
		reason = "Other path argument is an empty/invalid path.";
		return false;
	}
	ZUL::Path a = p.absolutePath();
	ZUL::Path b = other.absolutePath();
	if (!a.isValid() || !b.isValid()) {
		reason = "Cannot create absolute path.";
		return false;
	}
	if (a.str() == b.str())
		return true;
	// Paths without a drive both yield the empty text here and count as being on the same drive.
	if (drive(a) != drive(b)) {
		reason = "Different drives.";
		return false;
	}
	return true;
}


ZUL::Path relativePath(const ZUL::Path & p, const ZUL::Path & dir) {
	const char * const FUNC_ID = "[Path::relativePath]";
	std::string reason;
	if (!canCreateRelativePath(p, dir, reason)) {
		ZUL::sendMessage(ZUL::ArgString("Cannot create relative paths: %1").arg(reason).str(), ZUL::Debug, FUNC_ID, 1);
		return p;
	}
	ZUL::Path a = p.absolutePath();
	ZUL::Path b = dir.absolutePath();
	if (a.str() == b.str())
		return p;
	std::vector<std::string> la = levels(a.str());
	std::vector<std::string> lb = levels(b.str());
	if (la.empty()) {
		ZUL::sendMessage(ZUL::ArgString("Cannot create relative paths, invalid original path: '%1'").arg(p.str()).str(),
						 ZUL::Debug, FUNC_ID, 1);
		return p;
	}
	if (lb.empty()) {
		ZUL::sendMessage(ZUL::ArgString("Cannot create relative paths, invalid to path: '%1'").arg(b.str()).str(),
						 ZUL::Debug, FUNC_ID, 1);
		return p;
	}
	// With p "/data/climate" and dir "/data/site/x" the first two levels agree. The two remaining
	// levels of dir become ".." each, and the rest of p follows: "../../climate".
	size_t i = 0;
	while (i < la.size() && i < lb.size() && la[i] == lb[i])
		++i;
	std::vector<std::string> res;
	for (size_t j = i; j < lb.size(); ++j)
		res.push_back("..");
	for (size_t j = i; j < la.size(); ++j)
		res.push_back(la[j]);
	std::string text = joinLevels(res, 0, res.size());
	if (!text.empty() && text[0] == '/')
		text.erase(0, 1);
	return ZUL::Path(text);
}


ZUL::Path subBranch(const ZUL::Path & p, int start, unsigned int count) {
	const char * const FUNC_ID = "[Path::subBranch]";
	if (start == 0 && count == 0)
		return p;
	if (!p.isValid())
		throw ZUL::Exception(ZUL::ArgString("Invalid path: '%1'").arg(p.str()), FUNC_ID);
	std::vector<std::string> lvls = levels(p.str());
	// A signed count makes n - 1 equal to -1 for a path without levels, so any start is refused;
	// an unsigned one would wrap round to a huge number.
	const long long n = static_cast<long long>(lvls.size());
	if (count > n)
		throw ZUL::Exception("Insufficient branches for given count.", FUNC_ID);
	if (start < 0 || start > n - 1)
		throw ZUL::Exception("Illegal index for branch start.", FUNC_ID);
	if (count == 0)
		count = static_cast<unsigned int>(n - start);
	// The sum is formed in long long so that it cannot wrap. For "/a/b/c" with its four levels,
	// start 1 and count 2 give "a/b", and start 2 with count 0 gives "b/c".
	if (start + static_cast<long long>(count) > n)
		throw ZUL::Exception("Start index or count too large.", FUNC_ID);
	return ZUL::Path(joinLevels(lvls, static_cast<size_t>(start), count));
}

} // namespace MTR
