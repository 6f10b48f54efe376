/*	File and directory dialogs of the program, through one replaceable function.  */
#ifndef Ornex_FileDialogH
#define Ornex_FileDialogH

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

namespace Ornex {

/*! Everything a file dialog is asked for. */
struct FileDialogRequest {
	enum Kind {
		OpenFile,			///< one existing file
		OpenFiles,			///< several existing files
		SaveFile,			///< a file to write (may exist)
		ExistingDirectory	///< an existing directory
	};
	Kind					m_kind = OpenFile;
	QWidget*				m_parent = nullptr;
	QString					m_caption;
	/*! Start directory or proposed file. */
	QString					m_directory;
	/*! Name filters, e.g. "Climate files (*.epw *.mvb);;All files (*)". */
	QString					m_filter;
	QFileDialog::Options	m_options;
};

/*! Shows a request and returns the chosen paths, empty when the user cancelled. */
using FileDialogFunction = std::function<QStringList(const FileDialogRequest&)>;

/*! File dialogs of the program. Product code calls these in place of the static QFileDialog
	functions, so that a test can install its own function with setFunction() and answer.
*/
class FileDialog {
public:
	static QStringList show(const FileDialogRequest& request);

	static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory = QString(),
		const QString& filter = QString(), QFileDialog::Options options = QFileDialog::Options());
	static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory = QString(),
		const QString& filter = QString(), QFileDialog::Options options = QFileDialog::Options());
	static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& directory = QString(),
		const QString& filter = QString(), QFileDialog::Options options = QFileDialog::Options());
	static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& directory = QString(),
		QFileDialog::Options options = QFileDialog::ShowDirsOnly);

	/*! Replaces the function that shows file dialogs; an empty function restores QFileDialog.
		Returns the function installed before.
	*/
	static FileDialogFunction setFunction(FileDialogFunction function);

	/*! The modal QFileDialog used when no other function is installed. */
	static QStringList execFileDialog(const FileDialogRequest& request);
};

} // namespace Ornex

#endif // Ornex_FileDialogH
