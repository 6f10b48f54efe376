/*
 * Puts the application's paths together at each call, so a changed appname or devdir counts from
 * the next call on; no directory is created.
 */
#include "Ornex_Directories.h"

#include <QCoreApplication>
#include <QDir>
#include <QtGlobal>

namespace Ornex {

QString Directories::appname = QStringLiteral("Wendora");
QString Directories::devdir = QStringLiteral("WendoraApp");


QString Directories::userDataDir() {
	// XDG base directory rule: $XDG_DATA_HOME if set and absolute, else $HOME/.local/share
	QString base = qEnvironmentVariable("XDG_DATA_HOME");
	// A relative value is passed over, as its meaning would change with the working directory.
	if (base.isEmpty() || QDir::isRelativePath(base))
		base = QDir::homePath() + QStringLiteral("/.local/share");
	return QDir::cleanPath(base + QLatin1Char('/') + devdir);
}


// applicationDirPath() needs an existing application object, hence the test.
QString Directories::databasesDir() {
	const QString appDir = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
																   : QDir::currentPath();
	return QDir::cleanPath(appDir + QStringLiteral("/data"));
}


QString Directories::globalLogFile() {
	return userDataDir() + QLatin1Char('/') + appname + QStringLiteral(".log");
}


QString Directories::updateFilePath() {
	return userDataDir() + QStringLiteral("/pending_update");
}

} // namespace Ornex
