/*	Tree of the files below a folder, with a preview of files about to be added.  */
#ifndef Ornex_FileTreeSelectorH
#define Ornex_FileTreeSelectorH

#include <QList>
#include <QWidget>

#include "Ornex_FileWrapper.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace Ornex {

/*! Shows the folders and files below a root folder (hidden ones left out, folders first, names
	sorted) and, highlighted, files that are about to be added at given folder levels, so the user
	sees where a new file will go.
*/
class FileTreeSelector : public QWidget {
	Q_OBJECT
public:
	/*! Display options, all on at first. */
	enum Option {
		ShowFileSizes = 0,			///< a column with the size of each file
		ShowModificationTimes = 1,	///< a column with the last change of each file
		ShowEmptyFolders = 2		///< folders without files below them
	};

	explicit FileTreeSelector(QWidget* parent = nullptr);

	void setOption(int option, bool on);
	bool option(int option) const;

	/*! Shows the files below root. The folder is read again when rescan is true or the root changed. */
	void setRootPath(const QString& root, bool rescan);
	QString rootPath() const { return m_root; }

	/*! Every file below the root as read by the last scan. */
	QList<FileWrapper> files() const { return m_files; }

	/*! Shows the file name as about to be added in the folder levels below the root (outermost
		first); folders that do not exist yet are shown as new as well.
	*/
	void addFileToAdd(const QString& name, const QStringList& levels);
	/*! Removes every file to add from the tree. */
	void clearFilesToAdd();

	/*! The tree, e.g. to look at it in tests. */
	QTreeWidget* treeWidget() const { return m_tree; }

private:
	struct FileToAdd {
		QString		m_name;
		QStringList	m_levels;
	};

	void scan();
	void rebuildTree();
	QTreeWidgetItem* folderItem(const QStringList& levels, bool createAsNew);
	void updateColumns();

	QTreeWidget*		m_tree;
	QString				m_root;
	QList<FileWrapper>	m_files;
	/*! Folders below the root (levels of each), also empty ones. */
	QList<QStringList>	m_folders;
	QList<FileToAdd>	m_filesToAdd;
	bool				m_options[3] = {true, true, true};
};

} // namespace Ornex

#endif // Ornex_FileTreeSelectorH
