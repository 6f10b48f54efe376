/*
 * Grabs a widget into a PNG file in the folder named by the environment variable. A false result
 * is silent when there is no folder name or no widget, and comes with a warning when the folder or
 * the file cannot be written.
 */
#include "GuiTest_Screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace GuiTest {

bool saveScreenshot(QWidget* widget, const QString& name) {
	const QString dir = qEnvironmentVariable(SCREENSHOT_DIR_VARIABLE);
	if (dir.isEmpty() || widget == nullptr)
		return false;
	if (!QDir().mkpath(dir)) {
		qWarning("Cannot create the screenshot folder '%s'.", qUtf8Printable(dir));
		return false;
	}

	const bool wasHidden = !widget->isVisible();
	if (wasHidden)
		widget->show();
	// Lets the pending show and layout events run before the grab.
	QCoreApplication::processEvents();
	const QPixmap picture = widget->grab();
	if (wasHidden)
		widget->hide();

	// the name is a file name, never a path into other folders
	const QString file = dir + QLatin1Char('/') + QFileInfo(name).fileName() + QStringLiteral(".png");
	if (!picture.save(file, "PNG")) {
		qWarning("Cannot write the screenshot '%s'.", qUtf8Printable(file));
		return false;
	}
	return true;
}

} // namespace GuiTest
