/*	Message boxes of the program, through one replaceable function.  */
#ifndef Ornex_MessageDialogH
#define Ornex_MessageDialogH

#include <QMap>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

namespace Ornex {

/*! Everything a message box shows. */
struct MessageBoxRequest {
	QWidget*							m_parent = nullptr;
	QMessageBox::Icon					m_icon = QMessageBox::NoIcon;
	QString								m_title;
	QString								m_text;
	/*! Shown behind a "Show Details..." button when not empty. */
	QString								m_detailedText;
	QMessageBox::StandardButtons		m_buttons = QMessageBox::Ok;
	QMessageBox::StandardButton			m_defaultButton = QMessageBox::NoButton;
	/*! Own captions of standard buttons ("Download" for Yes). */
	QMap<QMessageBox::StandardButton, QString>	m_buttonTexts;
};

/*! Shows a request and returns the button pressed. */
using MessageBoxFunction = std::function<QMessageBox::StandardButton(const MessageBoxRequest&)>;

/*! Message boxes of the program. Product code calls these in place of the static QMessageBox
	functions, so that a test can install its own function with setFunction(), record the
	requests and answer them without a modal event loop.
*/
class MessageDialog {
public:
	static QMessageBox::StandardButton show(const MessageBoxRequest& request);

	static QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
		QMessageBox::StandardButtons buttons = QMessageBox::Ok,
		QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
	static QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
		QMessageBox::StandardButtons buttons = QMessageBox::Ok,
		QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
	static QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
		QMessageBox::StandardButtons buttons = QMessageBox::Ok,
		QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
	static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
		QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
		QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

	/*! Replaces the function that shows message boxes; an empty function restores the modal
		QMessageBox. Returns the function installed before.
	*/
	static MessageBoxFunction setFunction(MessageBoxFunction function);

	/*! The modal QMessageBox used when no other function is installed. */
	static QMessageBox::StandardButton execMessageBox(const MessageBoxRequest& request);
	/*! The QMessageBox that execMessageBox() runs, not yet shown (for pictures of it in tests). */
	static std::unique_ptr<QMessageBox> createMessageBox(const MessageBoxRequest& request);
};

} // namespace Ornex

#endif // Ornex_MessageDialogH
