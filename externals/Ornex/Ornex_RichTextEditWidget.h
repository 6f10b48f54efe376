/*	Small rich text editor: a text edit with buttons for bold, italic, underline and lists.  */
#ifndef Ornex_RichTextEditWidgetH
#define Ornex_RichTextEditWidgetH

#include <QWidget>

class QTextCharFormat;
class QTextEdit;
class QToolButton;

namespace Ornex {

/*! Edits a formatted text. The text edit itself is exposed: callers set and observe its text
	there (setHtml, textChanged); the buttons follow the format at the cursor.
*/
class RichTextEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit RichTextEditWidget(QWidget* parent = nullptr);

	/*! The document as HTML. */
	QString htmlText() const;
	/*! The editor of the text. */
	QTextEdit* textEdit() const { return m_textEdit; }

private:
	QToolButton* addFormatButton(const QString& text, const QString& toolTip, const QKeySequence& shortcut);
	void mergeFormat(const QTextCharFormat& format);
	void toggleList();
	void updateButtons();

	QTextEdit*		m_textEdit;
	QToolButton*	m_bold;
	QToolButton*	m_italic;
	QToolButton*	m_underline;
	QToolButton*	m_list;
};

} // namespace Ornex

#endif // Ornex_RichTextEditWidgetH
