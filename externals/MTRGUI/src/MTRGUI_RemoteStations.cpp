#include "MTRGUI_RemoteStations.h"

#include <QJsonArray>
#include <QThread>

#include "MTRGUI_Countries.h"
#include "MTRGUI_Worker.h"

namespace MTRGUI {

RemoteStations::RemoteStations() :
	m_worker(nullptr),
	m_thread(nullptr)
{
}


RemoteStations::~RemoteStations() {
	stop();
	joinWorker();
}


void RemoteStations::addFromDirectory(QDir dir) {
	if (m_thread != nullptr)
		return;
	dir.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
	dir.setNameFilters(QStringList(QStringLiteral("*.json")));

	m_worker = new Worker(dir);
	m_thread = new QThread;
	m_worker->moveToThread(m_thread);
	connect(m_worker, &Worker::fileCountChanged, this, &RemoteStations::fileCountChanged);
	connect(m_thread, &QThread::started, m_worker, &Worker::run);
	// queued: the finish step runs on this object's thread, after run() has returned
	connect(m_worker, &Worker::finished, this, &RemoteStations::onWorkerFinished, Qt::QueuedConnection);
	m_thread->start(QThread::InheritPriority);
}


void RemoteStations::stop() {
	// directly, not through the worker's event loop, which only runs after the walk
	if (m_worker != nullptr)
		m_worker->stop();
}


void RemoteStations::onWorkerFinished() {
	if (m_worker == nullptr)
		return;
	// the worker's list is complete and no longer touched by its thread
	m_stations = m_worker->stations();
	joinWorker();

	const Countries countries;
	QJsonArray array;
	for (StationInformation & station : m_stations) {
		station.complete(countries);
		array.append(station.toJSON());
	}
	m_jsonDoc = QJsonDocument(array);
	emit finished();
}


void RemoteStations::joinWorker() {
	if (m_thread == nullptr)
		return;
	m_thread->quit();		// also when the thread has not reached its event loop yet
	m_thread->wait();
	delete m_worker;
	delete m_thread;
	m_worker = nullptr;
	m_thread = nullptr;
}

} // namespace MTRGUI
