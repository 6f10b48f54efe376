/*	File chooser with a file tree, for use as a table cell editor.  */
#ifndef Ornex_FileSelectionWidgetH
#define Ornex_FileSelectionWidgetH

#include <QDir>
#include <QFileInfo>
#include <QWidget>

class QFileSystemModel;
class QLineEdit;
class QModelIndex;
class QToolButton;
class QTreeView;

namespace Ornex {

/*! Chooses a file: a path field with a browse button above a tree of the files below a start
	folder (the project's folder, say). Clicking a file in the tree takes it; a double click or
	Enter in the field finishes the choice. Made to be opened as a tall cell editor (500 px high).
*/
class FileSelectionWidget : public QWidget {
	Q_OBJECT
public:
	explicit FileSelectionWidget(QWidget* parent = nullptr);

	/*! The folder the tree shows; relative paths are read from there. */
	void setCurrentDir(const QDir& dir);
	/*! Shows the file, as given, and selects it in the tree when it lies there. */
	void setFilename(const QFileInfo& file);
	/*! The chosen file as shown: a file picked in the tree with its absolute path, a typed path as typed. */
	QString filename() const;

	/*! The tree of files, e.g. to wait for it in tests. */
	QTreeView* treeView() const { return m_tree; }

signals:
	/*! The user finished the choice (double click on a file, Enter in the field, a browsed file). */
	void editingFinished();

private:
	void onTreeClicked(const QModelIndex& index);
	void onTreeDoubleClicked(const QModelIndex& index);
	void browse();
	void selectInTree(const QString& path);

	QLineEdit*			m_lineEdit;
	QToolButton*		m_browseButton;
	QTreeView*			m_tree;
	QFileSystemModel*	m_model;
	QDir				m_currentDir;
};

} // namespace Ornex

#endif // Ornex_FileSelectionWidgetH
