#include "RZ_Climate.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "RZ_Constants.h"

namespace RZ {

namespace {
	const char* const PLACEHOLDER_STANDARD = "${Climate Database}";
	const char* const PLACEHOLDER_USER = "${User Climate Database}";
}


Climate::Climate() :
	m_longitudeRad(0),
	m_latitudeRad(0),
	m_enableMoistureBalance(false),
	m_enableMoistureBalanceAux(false)
{
}


void Climate::scanDir(const QString& dir, std::map<QString, Entry>& entries) {
	entries.clear();
	if (dir.isEmpty() || !QFileInfo(dir).isDir())
		return;
	const QDir base(dir);
	QDirIterator it(dir, QStringList() << QStringLiteral("*.mvb"), QDir::Files, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString file = QDir::cleanPath(it.next());
		Entry e;
		e.m_absolutePath = file;
		entries[base.relativeFilePath(file)] = e;
	}
}


void Climate::parseClimateDataDir(const QString& standardDir, const QString& userDir) {
	m_standardDir = standardDir;
	m_userDir = userDir;
	scanDir(standardDir, m_standardEntries);
	scanDir(userDir, m_userEntries);
}


QStringList Climate::climateDataFilePaths() const {
	QStringList paths;
	for (const auto& it : m_standardEntries)
		paths.append(it.first);
	for (const auto& it : m_userEntries)
		if (m_standardEntries.find(it.first) == m_standardEntries.end())
			paths.append(it.first);
	return paths;
}


const Climate::Entry* Climate::findEntry(const QString& path) const {
	QString p = path.trimmed();
	// the user database takes precedence, as the climate selection resolves it
	std::map<QString, Entry>::const_iterator it;
	if (p.startsWith(QLatin1String(PLACEHOLDER_USER))) {
		p = p.mid(static_cast<int>(qstrlen(PLACEHOLDER_USER)));
		while (p.startsWith(QLatin1Char('/')))
			p.remove(0, 1);
		it = m_userEntries.find(p);
		return it == m_userEntries.end() ? nullptr : &it->second;
	}
	if (p.startsWith(QLatin1String(PLACEHOLDER_STANDARD))) {
		p = p.mid(static_cast<int>(qstrlen(PLACEHOLDER_STANDARD)));
		while (p.startsWith(QLatin1Char('/')))
			p.remove(0, 1);
		it = m_standardEntries.find(p);
		return it == m_standardEntries.end() ? nullptr : &it->second;
	}
	it = m_userEntries.find(p);
	if (it != m_userEntries.end())
		return &it->second;
	it = m_standardEntries.find(p);
	if (it != m_standardEntries.end())
		return &it->second;
	return nullptr;
}


QString Climate::absoluteFilePath(const QString& path) const {
	const Entry* e = findEntry(path);
	if (e != nullptr)
		return e->m_absolutePath;
	if (QFileInfo(path).isAbsolute() && QFileInfo(path).isFile())
		return QDir::cleanPath(path);
	return QString();
}


QString Climate::description(const QString& path, const QString& langId) const {
	Q_UNUSED(langId)
	const Entry* e = findEntry(path);
	if (e == nullptr)
		return QString();
	return QFileInfo(path).completeBaseName();
}


const ClimateLocationData* Climate::locationData(const QString& path) const {
	const Entry* e = findEntry(path);
	return e == nullptr ? nullptr : &e->m_location;
}


bool Climate::loadClimateData(const QString& path) {
	m_lastError = QStringLiteral("Climate data file '%1' cannot be read: no climate data reader available.").arg(path);
	return false;
}

} // namespace RZ
