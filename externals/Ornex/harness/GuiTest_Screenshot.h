/*	Pictures of widgets taken by GUI tests, for the developer to look at.  */
#ifndef GuiTest_ScreenshotH
#define GuiTest_ScreenshotH

#include <QString>

class QWidget;

namespace GuiTest {

/*! Name of the environment variable that names the screenshot folder. */
constexpr const char* SCREENSHOT_DIR_VARIABLE = "WENDORA_SCREENSHOT_DIR";

/*! Saves a picture of the widget (QWidget::grab) as "<name>.png" into the folder named by
	$WENDORA_SCREENSHOT_DIR, created when missing. Does nothing when the variable is unset or empty.
	A hidden widget is shown first (and hidden again) so that its layout is done.
	Returns true when a picture was written.
*/
bool saveScreenshot(QWidget* widget, const QString& name);

} // namespace GuiTest

#endif // GuiTest_ScreenshotH
