// MTRGUI::RemoteStations: builds the station list of the remote climate station service from a
// directory tree of station descriptions, on a worker thread.
#ifndef MTRGUI_RemoteStationsH
#define MTRGUI_RemoteStationsH

#include <vector>

#include <QDir>
#include <QJsonDocument>
#include <QObject>

#include "MTRGUI_Export.h"
#include "MTRGUI_StationInformation.h"

class QThread;

namespace MTRGUI {

class Worker;

/*! Walks a directory tree that holds, for each station, a description file "x.json" beside its
	climate container "x.mvb", and makes the station list "complete_climate.json" of it: a JSON
	array of the completed station objects (long country and province names and continent from
	the countries table), each naming its container relative to the walked directory.
	The walk runs on its own thread, so the caller's event loop goes on; finished() tells when
	jsonDoc() holds the list. One walk at a time: a call of addFromDirectory() during a walk is
	ignored. Destroying the builder during a walk stops the walk and waits for its thread.
*/
class MTRGUI_EXPORT RemoteStations : public QObject {
	Q_OBJECT
public:
	RemoteStations();
	~RemoteStations() override;

	/*! Starts the walk of dir ("*.json" files in dir and all its subdirectories) and returns at
		once; ignored while a walk runs. */
	void addFromDirectory(QDir dir);
	/*! True from addFromDirectory() until finished(). */
	bool isRunning() const { return m_thread != nullptr; }
	/*! Ends a running walk before its next file; finished() still comes, with the stations met so far. */
	void stop();

	/*! The station list of the last finished walk (empty before). */
	QJsonDocument jsonDoc() const { return m_jsonDoc; }
	/*! The stations of the last finished walk. */
	const std::vector<StationInformation> & stations() const { return m_stations; }

signals:
	/*! Number of description files met so far in the running walk. */
	void fileCountChanged(int count);
	/*! The walk is over and jsonDoc() holds its station list. */
	void finished();

private slots:
	void onWorkerFinished();

private:
	/*! Waits for the end of the walk's thread and releases worker and thread. */
	void joinWorker();

	std::vector<StationInformation>	m_stations;
	Worker							*m_worker;
	QThread							*m_thread;
	QJsonDocument					m_jsonDoc;
};

} // namespace MTRGUI

#endif // MTRGUI_RemoteStationsH
