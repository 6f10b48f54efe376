/*	File or directory name field with a browse button.  */
#ifndef Ornex_BrowseFilenameWidgetH
#define Ornex_BrowseFilenameWidgetH

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace Ornex {

/*! A line edit for a file (or directory) path with a "..." button that opens the file dialog.
	A typed or browsed new choice is reported by editingFinished(). A path that has to exist and
	does not is marked on the field.
*/
class BrowseFilenameWidget : public QWidget {
	Q_OBJECT
public:
	explicit BrowseFilenameWidget(QWidget* parent = nullptr);

	/*! \param filename Path shown at first.
		\param filenameMode true: a file is chosen, false: a directory.
		\param fileMustExist true: an existing file (open dialog), false: any name (save dialog).
		\param filter Name filters of the dialog, e.g. "Climate files (*.epw);;All files (*)".
		\param dontUseNativeDialog Use Qt's own file dialog instead of the platform's.
	*/
	void setup(const QString& filename, bool filenameMode, bool fileMustExist, const QString& filter,
			   bool dontUseNativeDialog);

	/*! The chosen path (blanks around it removed). */
	QString filename() const;
	/*! Shows a path; not reported by editingFinished(). */
	void setFilename(const QString& filename);

	void setReadOnly(bool readOnly);

	/*! True when the path has to exist and does not (the field is marked then). */
	bool isMarked() const { return m_marked; }

signals:
	/*! A new path was typed (after editing finished) or chosen in the dialog. */
	void editingFinished();

private:
	void browse();
	void onEditingFinished();
	void updateMark();

	QLineEdit*		m_lineEdit;
	QToolButton*	m_browseButton;
	bool			m_filenameMode = true;
	bool			m_fileMustExist = true;
	QString			m_filter;
	bool			m_dontUseNativeDialog = false;
	/*! The path last reported or set, so an unchanged text is not reported again. */
	QString			m_reported;
	bool			m_marked = false;
};

} // namespace Ornex

#endif // Ornex_BrowseFilenameWidgetH
