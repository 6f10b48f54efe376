// A remote climate station service for the tests of the climate selection library: the station
// list and the station containers served by a loopback HTTP server.
#ifndef MTRGUI_StationServerH
#define MTRGUI_StationServerH

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include "GuiTest_LoopbackHttpServer.h"

#include "MTRGUI_TestHelpers.h"

namespace MTRGUITest {

/*! One station object of the station list; filename defaults to name + ".mvb". */
inline QJsonObject stationObject(const QString & name, const QString & city, const QString & country,
								 const QString & province, QString filename = QString())
{
	if (filename.isNull())
		filename = name + ".mvb";
	return QJsonObject{ { "name", name }, { "city", city }, { "country", country }, { "province", province },
						{ "filename", filename }, { "coord_latitude", 52.4 }, { "coord_longitude", 13.1 },
						{ "elevation", 81 }, { "time_zone", 1 }, { "average_temperature", 9.46 },
						{ "annual_precipitation", 590.5 }, { "contains_temperature", true }, { "contains_relhum", true },
						{ "contains_shortwave_radiation", true } };
}

/*! The station service on 127.0.0.1: "/complete_climate.json" and "/climate/<file>". */
class StationServer {
public:
	StationServer() {
		// no proxy of the environment between the tests and their server
		QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
	}

	/*! The base address of the service (remoteURL of the settings). */
	QString baseUrl() const { return m_http.url(QString()).toString(); }

	void setStationList(const QJsonArray & stations) {
		m_http.setResponse("/complete_climate.json", QJsonDocument(stations).toJson(), 200, "application/json");
	}

	/*! Serves the container of the loader as "/climate/<file>" (file percent-encoded as requested). */
	void setContainer(const QString & file, const CDL & loader) {
		const QString path = m_files.filePath(QString("c%1.mvb").arg(m_count++));
		writeClimateFile(path, loader);
		QFile f(path);
		f.open(QIODevice::ReadOnly);
		m_http.setResponse("/climate/" + file, f.readAll());
	}

	GuiTest::LoopbackHttpServer	m_http;

private:
	QTemporaryDir	m_files;
	int				m_count = 0;
};

/*! Every entry below dir (relative paths, sorted), hidden ones too. */
inline QStringList allEntries(const QString & dir) {
	QStringList list;
	QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
					QDirIterator::Subdirectories);
	while (it.hasNext())
		list << QDir(dir).relativeFilePath(it.next());
	list.sort();
	return list;
}

} // namespace MTRGUITest

#endif // MTRGUI_StationServerH
