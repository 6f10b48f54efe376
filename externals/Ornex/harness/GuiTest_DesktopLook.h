/*	A test's widgets in the language and font of a user's desktop.  */
#ifndef GuiTest_DesktopLookH
#define GuiTest_DesktopLookH

#include <QFont>
#include <QString>

namespace GuiTest {

/*! While it lives, new widgets show their texts in the given language (its translator installed
	through Ornex::LanguageHandler, which must be set up) and in the 9 point DejaVu Sans of a desktop
	(the test platform's own font is larger), so that widths measured match what users see.
	Afterwards the application font is the previous one and the texts are English again.
*/
class DesktopLook {
public:
	explicit DesktopLook(const QString& language);
	~DesktopLook();

	DesktopLook(const DesktopLook&) = delete;
	DesktopLook& operator=(const DesktopLook&) = delete;

private:
	QFont	m_applicationFont;
};

} // namespace GuiTest

#endif // GuiTest_DesktopLookH
