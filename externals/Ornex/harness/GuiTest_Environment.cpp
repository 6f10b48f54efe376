/*
 * Isolates a test process in two steps. The constructor redirects the home and XDG folders into a
 * temporary directory and fixes platform, time zone and locale, partly through environment
 * variables that Qt reads when the application is created, so it has to run first.
 * applicationCreated() then sets the style and installs fallback answers for dialogs.
 */
#include "GuiTest_Environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStyleFactory>

#include <ctime>

#include "Ornex_FileDialog.h"
#include "Ornex_MessageDialog.h"
#include "GuiTest_FileDialogRecorder.h"
#include "GuiTest_MessageBoxRecorder.h"

namespace GuiTest {

// QTemporaryDir replaces the XXXXXX with random characters, so parallel runs get separate folders.
Environment::Environment() :
	m_home(QDir::tempPath() + QStringLiteral("/wendora-guitest-XXXXXX"))
{
	qputenv("QT_QPA_PLATFORM", "offscreen");

	const QString home = m_home.path();
	const char* const folders[][2] = {
		{"XDG_CONFIG_HOME", "/config"}, {"XDG_DATA_HOME", "/data"},
		{"XDG_CACHE_HOME", "/cache"}, {"XDG_RUNTIME_DIR", "/runtime"}
	};
	for (const auto& folder : folders) {
		const QString path = home + QLatin1String(folder[1]);
		QDir().mkpath(path);
		qputenv(folder[0], QFile::encodeName(path));
	}
	// Qt wants a runtime directory only its user can enter
	QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	qputenv("HOME", QFile::encodeName(home));

	// loopback servers of the tests are reached directly
	for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
		qunsetenv(proxy);

	qputenv("TZ", "UTC");
	// Makes the C library take up the new TZ value.
	tzset();
	qputenv("LC_ALL", "C.UTF-8");
	qunsetenv("LANGUAGE");
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}


void Environment::applicationCreated() {
	QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

	Ornex::MessageDialog::setFunction([](const Ornex::MessageBoxRequest& request) {
		const QMessageBox::StandardButton answer = MessageBoxRecorder::escapeAnswer(request);
		qWarning("Unexpected message box '%s': '%s', answered with button 0x%x.",
				 qUtf8Printable(request.m_title), qUtf8Printable(request.m_text), unsigned(answer));
		return answer;
	});
	// FileDialogRecorder puts its own function over this one and restores it on destruction. The
	// empty list stands for a cancelled dialog.
	Ornex::FileDialog::setFunction([](const Ornex::FileDialogRequest& request) {
		qWarning("Unexpected file dialog '%s', cancelled.", qUtf8Printable(request.m_caption));
		return QStringList();
	});
}

} // namespace GuiTest
