/*	Process environment of a GUI test: offscreen platform, private settings and data, fixed locale and time zone.  */
#ifndef GuiTest_EnvironmentH
#define GuiTest_EnvironmentH

#include <QString>
#include <QTemporaryDir>

namespace GuiTest {

/*! Prepares the process for a GUI test. Construct it before the QApplication (GUITEST_MAIN does):
	- QT_QPA_PLATFORM=offscreen, so no display is needed;
	- HOME, XDG_CONFIG_HOME (QSettings), XDG_DATA_HOME (user data directory), XDG_CACHE_HOME and
	  XDG_RUNTIME_DIR in a temporary folder that is removed at the end, so a test never reads or
	  changes the user's settings and files;
	- no proxy for network requests (tests talk to loopback servers);
	- time zone UTC, C.UTF-8 as the C locale and English (United States) as the default QLocale.
	applicationCreated() then sets the Fusion style and answers every message box and file dialog
	that no recorder expects with its escape answer (and a warning), so no test waits in a modal loop.
*/
class Environment {
public:
	Environment();
	Environment(const Environment&) = delete;
	Environment& operator=(const Environment&) = delete;

	/*! Call once the QApplication exists. */
	void applicationCreated();

	/*! The temporary home folder, with "config", "data", "cache" and "runtime" inside. */
	QString homeDir() const { return m_home.path(); }
	QString configHome() const { return m_home.path() + QStringLiteral("/config"); }
	QString dataHome() const { return m_home.path() + QStringLiteral("/data"); }

private:
	QTemporaryDir	m_home;
};

} // namespace GuiTest

#endif // GuiTest_EnvironmentH
