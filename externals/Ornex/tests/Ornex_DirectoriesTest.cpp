/*
 * Checks how the per-user paths follow from the static names appname and devdir and from
 * XDG_DATA_HOME, which has to be read again after each change of the environment.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "Ornex_Directories.h"

TEST(DirectoriesTest, DerivedFromAppnameDevdirAndXdgDataHome) {
	// The environment belongs to the whole process, so the old value is kept for the end of the
	// test.
	const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
	Ornex::Directories::appname = QStringLiteral("Wendora");
	Ornex::Directories::devdir = QStringLiteral("WendoraApp");

	qputenv("XDG_DATA_HOME", "/tmp/xdg-test-data");
	EXPECT_EQ(Ornex::Directories::userDataDir(), QStringLiteral("/tmp/xdg-test-data/WendoraApp"));
	EXPECT_EQ(Ornex::Directories::globalLogFile(), QStringLiteral("/tmp/xdg-test-data/WendoraApp/Wendora.log"));
	EXPECT_EQ(Ornex::Directories::updateFilePath(), QStringLiteral("/tmp/xdg-test-data/WendoraApp/pending_update"));

	// unset or relative XDG_DATA_HOME falls back to ~/.local/share
	qputenv("XDG_DATA_HOME", "relative/dir");
	EXPECT_EQ(Ornex::Directories::userDataDir(), QDir::homePath() + QStringLiteral("/.local/share/WendoraApp"));
	qunsetenv("XDG_DATA_HOME");
	EXPECT_EQ(Ornex::Directories::userDataDir(), QDir::homePath() + QStringLiteral("/.local/share/WendoraApp"));

	// without a QCoreApplication the databases are looked for in "data" of the working directory
	EXPECT_EQ(Ornex::Directories::databasesDir(), QDir::cleanPath(QDir::currentPath() + QStringLiteral("/data")));

	// An unset variable was read as empty, and it is already unset at this point.
	if (!oldXdg.isEmpty())
		qputenv("XDG_DATA_HOME", oldXdg);
}
