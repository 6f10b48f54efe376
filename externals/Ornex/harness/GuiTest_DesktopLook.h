/*	A test's widgets in the language and font of a user's desktop.  */
#ifndef GuiTest_DesktopLookH
#define GuiTest_DesktopLookH

#include <QFont>
#include <QString>

namespace GuiTest {

/*! While it lives, new widgets show their texts in the given language (the language of this run and
	its translator, through Ornex::LanguageHandler, which must be set up: database item names follow
	it too) and in the 9 point DejaVu Sans of a desktop (the test platform's own font is larger), so
	that widths measured match what users see. Afterwards the application font is the previous one,
	the texts are English and the run's language is the stored one again.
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
