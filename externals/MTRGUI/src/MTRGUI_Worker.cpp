/*
 * Walks a directory tree and turns each readable description file into a station record through
 * fromJSON() and complete(), signalling the count after each file and finished() at the end, also
 * after stop() has set the flag that the loop tests before each entry.
 */
#include "MTRGUI_Worker.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "MTRGUI_Countries.h"

namespace MTRGUI {

Worker::Worker(const QDir & dir, QObject * parent) :
	QObject(parent),
	m_dir(dir),
	m_stop(false)
{
}


Worker::~Worker() = default;


QString Worker::climateFilePath(const QString & descriptionFile) {
	// The dot is kept and only the suffix replaced, so the name needs one: "x" would give "xmvb".
	const QFileInfo info(descriptionFile);
	const QString suffix = info.suffix();
	return descriptionFile.left(descriptionFile.size() - suffix.size()) + QStringLiteral("mvb");
}


void Worker::run() {
	const Countries countries;
	QDirIterator it(m_dir, QDirIterator::Subdirectories);
	while (!m_stop && it.hasNext()) {
		const QString path = it.next();
		const QFileInfo info = it.fileInfo();
		// a directory named like a description file is none
		if (info.suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) != 0 || info.isDir())
			continue;
		m_files.append(path);
		QFile file(path);
		if (file.open(QIODevice::ReadOnly)) {
			const QString climateFile = climateFilePath(path);
			StationInformation station = StationInformation::fromJSON(QString::fromUtf8(file.readAll()),
																	  QStringLiteral("en"));
			station.complete(countries);
			station.setFilename(m_dir.relativeFilePath(climateFile));
			// Set again because fromJSON() returns CS_None for a refused text; such a file still
			// gets a record, named after its climate file.
			station.m_climateSource = CS_Remote;
			station.m_name = QFileInfo(climateFile).completeBaseName();
			m_stations.push_back(std::move(station));
		}
		emit fileCountChanged(m_files.size());
	}
	emit finished();
}


void Worker::stop() {
	m_stop = true;
}

} // namespace MTRGUI
