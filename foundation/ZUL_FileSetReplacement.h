// Replacing files so that a reader never finds them half written, alone or as a set that belongs together.
#ifndef ZUL_FileSetReplacementH
#define ZUL_FileSetReplacementH

#include <string>
#include <vector>

namespace ZUL {

/*! Creates a new, empty file beside target (same directory), named "." + six random characters + "-" + the
	target's file name, so it keeps the target's extension; returns its path. Throws ZUL::Exception naming the
	directory and the system's reason. */
std::string createTemporaryBeside(const std::string & target);

/*! Writes content into file (truncating it), checking every write and the final sync to the disk: a full disk
	often shows only there, after every write seemed to succeed. Throws ZUL::Exception "Cannot write file '%1'
	(%2)." with the system's reason. */
void writeFileDurably(const std::string & file, const std::string & content);

/*! Syncs a file written otherwise (by a stream) to the disk; throws ZUL::Exception like writeFileDurably(). */
void syncFile(const std::string & file);

/*! Replaces a set of files as a whole: either every target gets its new content, or every target keeps what it
	held (or stays absent). The new contents are written to temporary files beside the targets first; commit()
	syncs them all to the disk and only then moves them over their targets, the old files kept as hard links
	until every move succeeded (a failed move puts the old files back). A set that is not committed removes its
	temporary files. No reader ever sees a cut-off file under a target's name.
*/
class FileSetReplacement {
public:
	FileSetReplacement() = default;
	/*! Removes the temporary files of a set that was not committed. */
	~FileSetReplacement();

	FileSetReplacement(const FileSetReplacement &) = delete;
	FileSetReplacement & operator=(const FileSetReplacement &) = delete;

	/*! Adds target to the set; returns the temporary file that the caller fills (a stream may write it).
		Throws ZUL::Exception when it cannot be created. */
	std::string add(const std::string & target);
	/*! Adds target with its new content, written at once (writeFileDurably()). */
	void add(const std::string & target, const std::string & content);

	/*! Replaces the targets (see above). Throws ZUL::Exception naming the file and the system's reason; the
		targets then hold their old contents. */
	void commit();

private:
	struct Entry {
		std::string	m_target;
		std::string	m_temporary;
		std::string	m_backup;
	};
	void removeTemporaries();

	std::vector<Entry>	m_entries;
};

} // namespace ZUL

#endif // ZUL_FileSetReplacementH
