/*
 * Resolves the two database directories at each call: a directory given to setDirectories() wins,
 * and an empty one falls back to the installed location below Ornex's own directories.
 */
#include "ClimateDatabases.h"

#include "Ornex_Directories.h"

QString ClimateDatabases::m_standardDir;
QString ClimateDatabases::m_userDir;


QString ClimateDatabases::standardDir() {
	return m_standardDir.isEmpty() ? Ornex::Directories::databasesDir() + QStringLiteral("/DB_climate") : m_standardDir;
}


QString ClimateDatabases::userDir() {
	return m_userDir.isEmpty() ? Ornex::Directories::userDataDir() + QStringLiteral("/DB_climate") : m_userDir;
}


void ClimateDatabases::setDirectories(const QString& standardDir, const QString& userDir) {
	m_standardDir = standardDir;
	m_userDir = userDir;
}
