#include "MTRGUI_UserDatabaseTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "ZUL_Path.h"

#include "MTR_PathUtils.h"

namespace MTRGUI {

namespace {

/*! Longest file or directory name of the file systems we write to, bytes. */
const int MAX_NAME_BYTES = 255;

bool acceptableComponent(const QString & c) {
	if (c.trimmed().isEmpty() || c == QLatin1String(".") || c == QLatin1String(".."))
		return false;
	if (c.toUtf8().size() > MAX_NAME_BYTES)
		return false;
	for (const QChar ch : c)
		if (ch.category() == QChar::Other_Control)
			return false;
	return true;
}

/*! The components of an absolute path (no empty ones). */
QStringList componentsOf(const QString & absolutePath) {
	return absolutePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

/*! The absolute path with every symbolic link of its existing part resolved: the deepest
	existing ancestor in canonical form, followed by the levels that do not exist (yet). */
QString resolved(const QString & path) {
	QString existing = QDir::cleanPath(QDir(path).absolutePath());
	QStringList missing;
	for (;;) {
		const QFileInfo info(existing);
		if (info.exists()) {
			QString canonical = info.canonicalFilePath();
			for (const QString & level : missing)
				canonical += QLatin1Char('/') + level;
			return canonical;
		}
		// a symbolic link to nothing: its target would be created through it
		if (info.isSymLink())
			return QString();
		const int slash = existing.lastIndexOf(QLatin1Char('/'));
		if (slash < 0 || existing == QLatin1String("/"))
			return QString();
		missing.prepend(existing.mid(slash + 1));
		existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
	}
}

} // namespace


bool UserDatabaseTarget::pathComponents(const QStringList & texts, QStringList & components) {
	static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
	QStringList result;
	for (const QString & text : texts) {
		const QString trimmed = text.trimmed();
		if (trimmed.isEmpty())
			continue;
		for (const QString & c : trimmed.split(separators)) {
			if (!acceptableComponent(c))
				return false;
			result.append(c);
		}
	}
	components = result;
	return true;
}


bool UserDatabaseTarget::liesInside(const QString & root, const QString & path) {
	const QString r = resolved(root);
	const QString p = resolved(path);
	if (r.isEmpty() || p.isEmpty())
		return false;
	const QStringList rootLevels = componentsOf(r);
	const QStringList pathLevels = componentsOf(p);
	if (pathLevels.size() < rootLevels.size())
		return false;
	for (int i = 0; i < rootLevels.size(); ++i)
		if (pathLevels[i] != rootLevels[i])
			return false;
	return true;
}


bool UserDatabaseTarget::setTarget(const QString & root, const QStringList & levels, const QString & name,
								   const QString & suffix, SuffixRule rule)
{
	m_root.clear();
	m_directory.clear();
	m_filePath.clear();
	m_createdDirectories.clear();
	m_fileWritten = false;
	if (root.trimmed().isEmpty())
		return false;

	QStringList components;
	QStringList nameComponents;
	if (!pathComponents(levels, components) || !pathComponents(QStringList(name), nameComponents)
		|| nameComponents.isEmpty())
		return false;
	QString fileName = nameComponents.takeLast();
	if (rule == AlwaysAppendSuffix || !fileName.endsWith(suffix))
		fileName += suffix;
	if (!acceptableComponent(fileName))
		return false;
	components += nameComponents;

	const QString rootDir = QDir::cleanPath(QDir(root).absolutePath());
	QString directory = rootDir;
	for (const QString & c : components)
		directory += QLatin1Char('/') + c;
	if (!liesInside(rootDir, directory))
		return false;
	m_root = rootDir;
	m_directory = directory;
	m_filePath = directory + QLatin1Char('/') + fileName;
	return true;
}


bool UserDatabaseTarget::targetExists() const {
	const QFileInfo info(m_filePath);
	return !m_filePath.isEmpty() && (info.exists() || info.isSymLink());
}


bool UserDatabaseTarget::createDirectories() {
	if (m_directory.isEmpty())
		return false;
	// the levels that are missing now are the ones this import creates
	QStringList missing;
	for (QString dir = m_directory; dir.size() > 1 && !QFileInfo(dir).exists() && !QFileInfo(dir).isSymLink();
		 dir = QFileInfo(dir).path())
		missing.prepend(dir);
	m_createdDirectories = missing;
	if (!missing.isEmpty() && !MTR::makePath(ZUL::Path(m_directory.toStdString())))
		return false;
	// the directories exist now: check again where they lead
	return QFileInfo(m_directory).isDir() && liesInside(m_root, m_directory);
}


void UserDatabaseTarget::rollback() {
	if (m_fileWritten)
		QFile::remove(m_filePath);
	m_fileWritten = false;
	for (int i = m_createdDirectories.size() - 1; i >= 0; --i)
		QDir().rmdir(m_createdDirectories[i]);
	m_createdDirectories.clear();
}

} // namespace MTRGUI
