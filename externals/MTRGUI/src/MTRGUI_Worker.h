// MTRGUI::Worker: the directory walk of the station list builder, run on its own thread.
#ifndef MTRGUI_WorkerH
#define MTRGUI_WorkerH

#include <atomic>
#include <vector>

#include <QDir>
#include <QObject>
#include <QStringList>

#include "MTRGUI_Export.h"
#include "MTRGUI_StationInformation.h"

namespace MTRGUI {

/*! Walks a directory tree (with the directory's own filters) for station description files
	("*.json", any letter case) and reads each into a station record whose climate file is the
	container of the same base name beside it ("x.json" -> "x.mvb"), named by that base name and
	relative to the walked directory.
	run() executes on the worker's thread; stop() may be called from any thread.
*/
class MTRGUI_EXPORT Worker : public QObject {
	Q_OBJECT
public:
	Worker(const QDir & dir, QObject * parent = nullptr);
	~Worker() override;

	/*! Every description file met, in walk order (also those that could not be opened). */
	QStringList files() const { return m_files; }
	/*! One record per description file that could be opened. Read only after finished(). */
	const std::vector<StationInformation> & stations() const { return m_stations; }

	/*! The climate file of a description file: its suffix, in any letter case, replaced by
		"mvb" ("a.json.d/Y.JSON" -> "a.json.d/Y.mvb"). */
	static QString climateFilePath(const QString & descriptionFile);

public slots:
	/*! The walk. */
	void run();
	/*! Ends the walk before its next entry; finished() still comes. */
	void stop();

signals:
	/*! Number of description files met so far. */
	void fileCountChanged(int count);
	void finished();

private:
	QDir							m_dir;
	QStringList						m_files;
	std::vector<StationInformation>	m_stations;
	std::atomic<bool>				m_stop;
};

} // namespace MTRGUI

#endif // MTRGUI_WorkerH
