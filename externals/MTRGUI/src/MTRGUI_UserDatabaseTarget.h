// MTRGUI::UserDatabaseTarget: the place of a new climate file below the user climate database,
// made from texts that come from outside (a downloaded station list, typed categories and names).
#ifndef MTRGUI_UserDatabaseTargetH
#define MTRGUI_UserDatabaseTargetH

#include <QString>
#include <QStringList>

#include "MTRGUI_Export.h"

namespace MTRGUI {

/*! A file path below the user climate database made from level texts and a name, and the
	directories created for it, so that a failed import can take back what it created.

	Each text is split at "/" and "\" into path components; blanks at both ends of a text are
	dropped and an empty text adds no level. A component is refused when it is empty or blank (as in
	"a//b" or "/etc"), ".", "..", holds a control character or is longer than 255 bytes in UTF-8. The
	directory of the file, with every symbolic link of its existing part resolved, has to lie in
	the resolved user database directory, compared component by component.
*/
class MTRGUI_EXPORT UserDatabaseTarget {
public:
	/*! How the file name ends. */
	enum SuffixRule {
		AlwaysAppendSuffix,			///< the suffix follows the name ("x.mvb" -> "x.mvb.mvb")
		AppendMissingSuffix			///< only a name not ending with the suffix (case-sensitive) gets it
	};

	/*! The path components of the texts, in order; false when a component is refused. */
	static bool pathComponents(const QStringList & texts, QStringList & components);

	/*! True when path, resolved as far as it exists (symbolic links followed), is root or lies
		below root, resolved the same way. */
	static bool liesInside(const QString & root, const QString & path);

	/*! Sets the target root/levels/name+suffix. The name's last component is the file name, any
		components before it are further levels. False (and no target) when root is empty, a text
		is refused or the file would lie outside root. */
	bool setTarget(const QString & root, const QStringList & levels, const QString & name,
				   const QString & suffix, SuffixRule rule);

	/*! The absolute path of the target file; empty without a target. */
	const QString & filePath() const { return m_filePath; }

	/*! True when something is at the target path (also a symbolic link to nothing). */
	bool targetExists() const;

	/*! Creates the missing directories of the target and records them; false when they cannot be
		created or the created directory no longer lies inside the root. */
	bool createDirectories();

	/*! Records that the target file was written by this import. */
	void setFileWritten() { m_fileWritten = true; }

	/*! Removes the target file if this import wrote it, then the directories it created, deepest
		first, as far as they are empty. */
	void rollback();

private:
	QString		m_root;
	QString		m_directory;
	QString		m_filePath;
	/*! Directories created by createDirectories(), outermost first. */
	QStringList	m_createdDirectories;
	bool		m_fileWritten = false;
};

} // namespace MTRGUI

#endif // MTRGUI_UserDatabaseTargetH
