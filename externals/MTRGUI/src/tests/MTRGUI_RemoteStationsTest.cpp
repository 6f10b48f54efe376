// Tests of the station list builder: completed stations with their container names, the suffix
// rule, unreadable and broken description files, stop, a second walk and destruction mid-walk.
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "GuiTest_Main.h"

#include "MTRGUI_RemoteStations.h"
#include "MTRGUI_Worker.h"

using MTRGUI::RemoteStations;

namespace {

// The name differs from the file names used below, which shows that the builder replaces it.
// Country and province are given as codes only, so their long names have to come from the
// countries table.
const char * const POTSDAM = R"({"name": "ignored", "city": "Potsdam", "country": "DEU", "province": "BB",
	"coord_latitude": 52.4, "coord_longitude": 13.1, "elevation": 81, "time_zone": 1,
	"average_temperature": 9.5, "annual_precipitation": 590, "contains_temperature": true})";

// Creates the folders on the way as well. A failing QVERIFY leaves only this helper: the test is
// marked as failed, but its function runs on. The file is closed, and so fully written, when the
// helper returns.
void writeText(const QString & path, const QByteArray & text) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	QVERIFY(f.open(QIODevice::WriteOnly));
	f.write(text);
}

/*! The station objects of the builder's list by "filename". */
QMap<QString, QJsonObject> byFilename(const RemoteStations & builder) {
	// QMap sorts by key, so the tests can compare keys() with a fixed list whatever order the walk
	// takes. Two stations with one filename would merge here, which is why the sizes are checked
	// on stations() too.
	QMap<QString, QJsonObject> map;
	for (const QJsonValue & v : builder.jsonDoc().array())
		map.insert(v.toObject().value("filename").toString(), v.toObject());
	return map;
}

} // namespace


class RemoteStationsTest : public QObject {
	Q_OBJECT
private slots:
	void completedStationsNamedByTheirContainers();
	void suffixRule_data();
	void suffixRule();
	void unreadableAndBrokenDescriptions();
	void stopEndsTheWalkEarly();
	void secondWalkIsIgnoredAndDestructionJoins();
};


void RemoteStationsTest::completedStationsNamedByTheirContainers() {
	QTemporaryDir dir;
	writeText(dir.filePath("a/x.json"), POTSDAM);
	writeText(dir.filePath("a/x.mvb"), "container");
	// There is no container beside this description; its name is derived from the description's
	// path alone.
	writeText(dir.filePath("b/c/Y.JSON"), R"({"name": "", "city": "Wien", "country": "AUT"})");
	writeText(dir.filePath("b/readme.txt"), "not a station");

	RemoteStations builder;
	// The spies have to be connected before the walk starts, or they could miss its first signals.
	QSignalSpy counts(&builder, &RemoteStations::fileCountChanged);
	QSignalSpy finished(&builder, &RemoteStations::finished);
	builder.addFromDirectory(QDir(dir.path()));
	QVERIFY(builder.isRunning());
	// wait() runs the event loop, through which the signals of the walk reach this thread, and
	// gives up after 10 seconds.
	QVERIFY(finished.wait(10000));
	QVERIFY(!builder.isRunning());
	// One signal for each description, carrying the count so far; readme.txt is not counted.
	QCOMPARE(counts.size(), 2);
	QCOMPARE(counts.last().at(0).toInt(), 2);

	const QMap<QString, QJsonObject> stations = byFilename(builder);
	// Paths are relative to the start folder, and the suffix becomes a lower-case .mvb even for
	// Y.JSON.
	QCOMPARE(stations.keys(), QStringList({ "a/x.mvb", "b/c/Y.mvb" }));
	const QJsonObject x = stations.value("a/x.mvb");
	// The base name of the file wins over the "ignored" in the description; further down it also
	// fills the empty name of Y.
	QCOMPARE(x.value("name").toString(), QString("x"));
	QCOMPARE(x.value("country_long").toString(), QString("Germany"));
	QCOMPARE(x.value("province_long").toString(), QString("Brandenburg"));
	QCOMPARE(x.value("continent").toInt(), int(MTRGUI::CT_Europe));
	QCOMPARE(x.value("average_temperature").toDouble(), 9.5);
	QCOMPARE(x.value("contains_temperature").toBool(), true);
	const QJsonObject y = stations.value("b/c/Y.mvb");
	QCOMPARE(y.value("name").toString(), QString("Y"));
	QCOMPARE(y.value("country_long").toString(), QString("Austria"));
	QCOMPARE(builder.stations().size(), std::size_t(2));
	QCOMPARE(builder.stations().front().m_climateSource, MTRGUI::CS_Remote);
}


void RemoteStationsTest::suffixRule_data() {
	QTest::addColumn<QString>("description");
	QTest::addColumn<QString>("container");
	QTest::newRow("lower case") << "x.json" << "x.mvb";
	QTest::newRow("upper case") << "Y.JSON" << "Y.mvb";
	QTest::newRow("mixed case") << "d/z.Json" << "d/z.mvb";
	// Replacing each ".json" would give a.mvb.d/x.mvb here and s.mvb.mvb in the next row; only the
	// suffix at the very end may change.
	QTest::newRow("json inside a directory name") << "a.json.d/x.json" << "a.json.d/x.mvb";
	QTest::newRow("json inside the base name") << "s.json.json" << "s.json.mvb";
}


void RemoteStationsTest::suffixRule() {
	QFETCH(QString, description);
	QFETCH(QString, container);
	// A static function, so the rule is tested without a worker object or a thread.
	QCOMPARE(MTRGUI::Worker::climateFilePath(description), container);
}


void RemoteStationsTest::unreadableAndBrokenDescriptions() {
	QTemporaryDir dir;
	writeText(dir.filePath("good.json"), POTSDAM);
	writeText(dir.filePath("broken.json"), "{ no json");
	// Well-formed JSON, but the station record refuses an elevation of -999.
	writeText(dir.filePath("refused.json"), R"({"city": "X", "elevation": -999})");
	writeText(dir.filePath("locked.json"), POTSDAM);
	QFile::setPermissions(dir.filePath("locked.json"), QFileDevice::Permissions());
	// Tells whether taking the permissions away had an effect. The expectations below depend on
	// it: three stations if the file is really locked, four if it can be read.
	const bool locked = !QFile(dir.filePath("locked.json")).open(QIODevice::ReadOnly);	// root reads anything
	QDir().mkpath(dir.filePath("folder.json"));		// a directory named like a description is none

	RemoteStations builder;
	QSignalSpy counts(&builder, &RemoteStations::fileCountChanged);
	QSignalSpy finished(&builder, &RemoteStations::finished);
	builder.addFromDirectory(QDir(dir.path()));
	QVERIFY(finished.wait(10000));
	// Counted are good, broken, refused and locked: a description counts even if it cannot be
	// opened, the folder does not.
	QCOMPARE(counts.size(), 4);
	const QMap<QString, QJsonObject> stations = byFilename(builder);
	QCOMPARE(stations.size(), locked ? 3 : 4);
	QVERIFY(stations.contains("good.mvb"));
	QCOMPARE(stations.contains("locked.mvb"), !locked);
	// a description that is no valid station still names its container
	for (const QString name : { "broken", "refused" }) {
		const QJsonObject o = stations.value(name + QString(".mvb"));
		QCOMPARE(o.value("name").toString(), name);
		// refused.json does contain a city, but nothing of a refused description may reach the
		// list except the name taken from its file.
		QCOMPARE(o.value("city").toString(), QString());
	}
	// Has to happen before the temporary folder is removed at the end of the function, since some
	// platforms do not delete a file without write permission.
	QFile::setPermissions(dir.filePath("locked.json"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}


void RemoteStationsTest::stopEndsTheWalkEarly() {
	QTemporaryDir dir;
	// Spread over 20 folders with 100 descriptions each, enough for the walk to be still under way
	// when stop() arrives.
	for (int i = 0; i < 2000; ++i)
		writeText(dir.filePath(QString("d%1/s%2.json").arg(i % 20).arg(i)), POTSDAM);
	{
		// stopped at the first file: the walk ends before the next entry and still finishes
		MTRGUI::Worker worker(QDir(dir.path(), "*.json", QDir::NoSort, QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot));
		QSignalSpy finished(&worker, &MTRGUI::Worker::finished);
		// With a direct connection stop() runs inside the emission for the first file, before the
		// walk takes its next entry. A queued call would wait for an event loop, and none runs
		// during run().
		connect(&worker, &MTRGUI::Worker::fileCountChanged, &worker, &MTRGUI::Worker::stop, Qt::DirectConnection);
		// Called directly, so the walk happens in this thread and is over when the call returns;
		// no waiting is needed.
		worker.run();
		QCOMPARE(finished.size(), 1);
		// The file at which the walk was stopped is still completed: it counts in both lists.
		QCOMPARE(worker.files().size(), 1);
		QCOMPARE(worker.stations().size(), std::size_t(1));
	}
	{
		// through the builder, from its own thread while the walk runs
		RemoteStations builder;
		QSignalSpy finished(&builder, &RemoteStations::finished);
		builder.addFromDirectory(QDir(dir.path()));
		builder.stop();
		QVERIFY(finished.wait(10000));
		// How many stations are ready depends on the timing of the two threads, possibly none;
		// only the full number would show that stop() had no effect.
		QVERIFY(builder.stations().size() < 2000);
		// After an early end, too, the JSON list and the records must describe the same stations.
		QCOMPARE(builder.jsonDoc().array().size(), int(builder.stations().size()));
	}
}


void RemoteStationsTest::secondWalkIsIgnoredAndDestructionJoins() {
	QTemporaryDir first;
	QTemporaryDir second;
	// Enough files that the first walk is still running when the second call follows directly
	// after it.
	for (int i = 0; i < 300; ++i)
		writeText(first.filePath(QString("s%1.json").arg(i)), POTSDAM);
	writeText(second.filePath("other.json"), POTSDAM);
	{
		RemoteStations builder;
		QSignalSpy finished(&builder, &RemoteStations::finished);
		builder.addFromDirectory(QDir(first.path()));
		builder.addFromDirectory(QDir(second.path()));		// ignored: a walk runs
		QVERIFY(finished.wait(10000));
		// The ignored call does not get a finished signal of its own.
		QCOMPARE(finished.size(), 1);
		QCOMPARE(builder.stations().size(), std::size_t(300));
		QVERIFY(!byFilename(builder).contains("other.mvb"));

		// after the walk a new one may start
		builder.addFromDirectory(QDir(second.path()));
		// Waits for a further emission; the one already recorded does not satisfy it.
		QVERIFY(finished.wait(10000));
		// A new walk replaces the list: the 300 stations of the first one are gone.
		QCOMPARE(byFilename(builder).keys(), QStringList("other.mvb"));
	}
	{
		// destroyed while walking: stops and waits for its thread, no signal afterwards
		auto * builder = new RemoteStations;
		// Declared outside the builder's lifetime, so the lambda's reference stays valid until the
		// builder is gone.
		int finishedCount = 0;
		connect(builder, &RemoteStations::finished, [&finishedCount]() { ++finishedCount; });
		builder->addFromDirectory(QDir(first.path()));
		// Deleted directly while the thread works, so the destructor itself has to stop the walk
		// and wait for it.
		delete builder;
		// Lets anything still queued run, so that a late signal would be counted.
		QCoreApplication::processEvents();
		QCOMPARE(finishedCount, 0);
	}
}

GUITEST_MAIN(RemoteStationsTest)
#include "MTRGUI_RemoteStationsTest.moc"
