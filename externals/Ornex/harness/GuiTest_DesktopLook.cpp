/*
 * Switches language and application font for the object's lifetime and puts the font back at the
 * end.
 */
#include "GuiTest_DesktopLook.h"

#include <QApplication>

#include "Ornex_LanguageHandler.h"

namespace GuiTest {

// The current font is saved in the initializer list, before setFont() replaces it.
DesktopLook::DesktopLook(const QString& language) :
	m_applicationFont(QApplication::font())
{
	Ornex::LanguageHandler::setLangIdOfThisRun(language);
	Ornex::LanguageHandler::instance().installTranslator(language);
	QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}


DesktopLook::~DesktopLook() {
	QApplication::setFont(m_applicationFont);
	Ornex::LanguageHandler::setLangIdOfThisRun(QString());
	Ornex::LanguageHandler::instance().installTranslator(QStringLiteral("en"));
}

} // namespace GuiTest
