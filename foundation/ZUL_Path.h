// ZUL::Path: a file-system path held as one UTF-8 text with '/' separators.
#ifndef ZUL_PathH
#define ZUL_PathH

#include <string>

namespace ZUL {

/*! A file-system path as a UTF-8 text with '/' as the only separator; POSIX semantics.

	Every text is normalised in one place, set(): blanks, tabs and carriage returns are trimmed
	from both ends, '\' becomes '/', one trailing '/' is removed (not from "/" itself), ".." levels
	of absolute paths are collapsed (".." above the root stays at the root) and a leading "./" is
	dropped when more follows.

	A path is absolute when it starts with '/'. Texts holding a placeholder ("{" and "}", or "$("
	and ")", as in "${Project Directory}/climate.epw") are never collapsed nor made absolute.
	The empty text is the invalid path. Drive letters do not exist here: "C:" is an ordinary
	relative name and isDrive() is always false.
*/
class Path {
public:
	/*! The empty (invalid) path. */
	Path() {}
	/*! Stores the text through set(). */
	Path(const std::string & path);
	Path(const char * path);

	/*! Stores and normalises a text, see class description. */
	void set(const std::string & path);
	Path & operator=(const std::string & path);
	Path & operator=(const char * path);

	/*! A copy of the UTF-8 text. */
	std::string str() const { return m_path; }
	/*! The text as wide string. */
	std::wstring wstr() const;

	/*! Appends the levels of another path: an empty right side, "." or "/" change nothing;
		otherwise a '/' is put in between unless one is there already, and a leading "./" of the
		result is dropped. Joining onto the empty path gives the right side alone, relative
		(without a leading '/'): a name is never moved into the file-system root.
	*/
	Path & operator/=(const Path & other);
	/*! An empty text does nothing; any other is made into a path first. */
	Path & operator/=(const std::string & other);
	Path & operator/=(const char * other);

	/*! This path's text directly followed by the text trimmed of " \t\r" (no separator),
		as in "f.rmxml" + ".bak".
	*/
	Path operator+(const std::string & suffix) const;
	Path operator+(const char * suffix) const;

	/*! Appends an extension (trimmed of " \t\r"; a '.' is put in front when missing).
		An empty extension or "." changes nothing.
	*/
	Path & addExtension(const std::string & extension);

	/*! The last level; "." and "/" give the empty path. Throws for the empty path. */
	Path filename() const;
	/*! The path without its last level: "a/b" gives "a", "/a" gives "/", "a" gives ".".
		Throws for the empty path and for "/" ("No parent possible.").
	*/
	Path parentPath() const;
	/*! The path without the extension of its file name ("x/f.tar.gz" gives "x/f.tar").
		Throws for the empty path.
	*/
	Path withoutExtension() const;
	/*! The absolute form: absolute paths and paths with placeholders as they are (collapsed),
		relative ones joined to the working directory. The empty path, or a working directory
		that cannot be determined, gives the empty path.
	*/
	Path absolutePath() const;
	/*! The current working directory; the empty path (and an error message) on failure. */
	static Path current();

	/*! The text is not empty. */
	bool isValid() const { return !m_path.empty(); }
	/*! The text starts with '/'. */
	bool isAbsolute() const { return !m_path.empty() && m_path[0] == '/'; }
	/*! 0 for an existing directory, 1 for an existing file (anything else that exists), 2 when
		nothing is there (or it cannot be queried).
	*/
	int fileType() const;
	/*! fileType() is 1. */
	bool isFile() const { return fileType() == 1; }
	/*! fileType() is 0. */
	bool isDirectory() const { return fileType() == 0; }
	/*! Always false: there are no drive letters on this platform. */
	bool isDrive() const { return false; }
	/*! Something exists at the path. */
	bool exists() const { return fileType() != 2; }

	/*! Moves or renames the file or directory to the target. A directory moved to a target that
		does not exist becomes that target (its contents move into the new directory); moved onto
		an existing directory it moves into it. Missing parents of the target are created.
		Moving a path onto itself or into itself returns false at once, without a message;
		other failures send an error message and return false. Works across file systems.
	*/
	bool move(const Path & target) const;

	/*! Collapses ".." levels of an absolute path without placeholder (see set()). */
	void removeRelativeParts();

	/*! True when the text contains "{" and "}", or "$(" and ")". */
	static bool containsPlaceholder(const std::string & text);

	friend bool operator==(const Path & lhs, const Path & rhs) { return lhs.m_path == rhs.m_path; }
	friend bool operator!=(const Path & lhs, const Path & rhs) { return lhs.m_path != rhs.m_path; }
	friend bool operator<(const Path & lhs, const Path & rhs) { return lhs.m_path < rhs.m_path; }

private:
	/*! The UTF-8 text, normalised by set(). */
	std::string		m_path;
};

/*! A copy of the left path with the right side appended by operator/=. */
Path operator/(const Path & lhs, const Path & rhs);
Path operator/(const Path & lhs, const std::string & rhs);
Path operator/(const Path & lhs, const char * rhs);

/*! The operating system's message text for an error number; 0 means the calling thread's last
	error (errno).
*/
std::string lastErrorMessage(int errorNumber = 0);

} // namespace ZUL

#endif // ZUL_PathH
