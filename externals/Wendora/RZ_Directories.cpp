#include "RZ_Directories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace RZ {

QString Directories::translationsDir(const QString& langId) {
	const QString appDir = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
																   : QDir::currentPath();
	const QString file = QStringLiteral("Wendora_") + langId + QStringLiteral(".qm");
	const QStringList candidates = QStringList()
			<< appDir + QStringLiteral("/translations")
			<< appDir + QStringLiteral("/resources/translations")
			<< appDir + QStringLiteral("/../share/Wendora/translations");
	for (const QString& dir : candidates)
		if (QFileInfo(dir + QLatin1Char('/') + file).isFile())
			return QDir::cleanPath(dir);
	return QDir::cleanPath(appDir);
}

} // namespace RZ
