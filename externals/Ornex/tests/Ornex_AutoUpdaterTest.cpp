/*
 * Drives the updater against an HTTP server on the loopback interface and checks the signals,
 * message boxes and files that result. One test follows the whole path from the update information
 * through consent and download to the pending file, which installUpdateWhenAvailable() then
 * starts. Another writes pending files by hand to reach states that a good download does not
 * leave. The tests share one update file path, set in initTestCase() and cleared by cleanup(), so
 * none sees the installer of another.
 */
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include "GuiTest_LoopbackHttpServer.h"
#include "GuiTest_Main.h"
#include "Ornex_AutoUpdater.h"
#include "Ornex_Directories.h"
#include "Ornex_LanguageHandler.h"

namespace {

/*! An installer that leaves a file behind when it runs. */
QByteArray installerScript(const QString& marker) {
	// The marker path stands in single quotes for the shell, so it may contain spaces but no
	// single quote. That the marker exists is the proof that the script ran.
	return "#!/bin/sh\necho installed > '" + QFile::encodeName(marker) + "'\n";
}

QByteArray sha256Hex(const QByteArray& data) {
	return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray updateInfo(const QString& version, const QString& installer, const QByteArray& sha256) {
	QJsonObject info;
	info.insert("version", version);
	info.insert("installer", installer);
	// An empty hash still writes the key, with an empty string as its value; the row "no checksum"
	// relies on this.
	info.insert("sha256", QString::fromLatin1(sha256));
	info.insert("notes", "Faster runs.");
	return QJsonDocument(info).toJson();
}

/*! Writes a pending installer with its manifest as the updater leaves them. */
void writePendingUpdate(const QString& updateFile, const QByteArray& installer, const QByteArray& manifestSha256,
						bool consent)
{
	QDir().mkpath(QFileInfo(updateFile).absolutePath());
	QFile file(updateFile);
	// A failing QVERIFY returns from this helper only: the test is marked as failed, but its
	// function goes on after the call.
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write(installer);
	file.close();
	QJsonObject manifest;
	manifest.insert("sha256", QString::fromLatin1(manifestSha256));
	manifest.insert("consent", consent);
	// The updater itself derives the manifest's path from the installer's, so the test and the
	// updater look in the same place.
	QFile manifestFile(Ornex::AutoUpdater::updateManifestPath(updateFile));
	QVERIFY(manifestFile.open(QIODevice::WriteOnly));
	manifestFile.write(QJsonDocument(manifest).toJson());
}

/*! Runs an interactive check of the server's "/update.json" for version 1.0.0 and agrees to
	the download.
*/
void downloadInteractively(const GuiTest::LoopbackHttpServer& server, GuiTest::MessageBoxRecorder& boxes) {
	// Queued before the check starts, because the offer is the first box. The later box about the
	// result finds the queue empty and gets its escape answer.
	boxes.answer(QMessageBox::Yes);
	Ornex::AutoUpdater updater;
	QSignalSpy finished(&updater, &Ornex::AutoUpdater::finished);
	// true makes the check interactive; the empty last argument stands for no rejected version.
	updater.checkForUpdateInfo(server.url("/update.json").toString(), "1.0.0", true, "");
	// The answers of the server arrive through the event loop, which QTRY_COMPARE keeps running
	// while it waits.
	QTRY_COMPARE(finished.count(), 1);
}

} // namespace


/*! The update check against a loopback HTTP server, and the start of pending installers. */
class AutoUpdaterTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase();
	void cleanup();
	void checkWithoutInteraction_data();
	void checkWithoutInteraction();
	void interactiveCheckAnswersWithDialogs_data();
	void interactiveCheckAnswersWithDialogs();
	void downloadedInstallerRunsAtTheNextStart();
	void downloadWithWrongChecksumIsDeleted();
	void onlyVerifiedInstallersAreStarted_data();
	void onlyVerifiedInstallersAreStarted();
	void addressComesFromTheSettings();

private:
	QString m_updateFile;
};


void AutoUpdaterTest::initTestCase() {
	// addressComesFromTheSettings() opens its QSettings with the same first two names; change them
	// together.
	Ornex::LanguageHandler::instance().setup("WendoraTest", "AutoUpdaterTest", "Wendora");
	// When the check below fails, Qt Test runs none of the test functions, so nothing is written
	// or deleted at a wrong path.
	m_updateFile = Ornex::Directories::updateFilePath();
	// the harness's private data folder
	QVERIFY(m_updateFile.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
}


void AutoUpdaterTest::cleanup() {
	// Removing a missing file only returns false, so tests that leave nothing pending need no
	// special case. Qt Test calls this after each data row, also after a failed one.
	QFile::remove(m_updateFile);
	QFile::remove(Ornex::AutoUpdater::updateManifestPath(m_updateFile));
}


void AutoUpdaterTest::checkWithoutInteraction_data() {
	QTest::addColumn<QString>("path");		// where the test points the updater; "" = empty address
	QTest::addColumn<QByteArray>("body");	// what the server answers there
	QTest::addColumn<QString>("rejected");
	QTest::addColumn<int>("status");		// -1: no result reported
	QTest::addColumn<QString>("version");
	const QByteArray hash = sha256Hex("installer");
	// Status 0 says that usable information arrived, not that it is newer: the row "same" gets 0
	// as well, together with the version that is already installed.
	QTest::newRow("newer") << "/update.json" << updateInfo("1.2.0", "setup.run", hash) << "" << 0 << "1.2.0";
	QTest::newRow("same") << "/update.json" << updateInfo("1.0.0", "setup.run", hash) << "1.1.0" << 0 << "1.0.0";
	// The rejected version equals the offered one, so no result is reported. In the row above,
	// 1.1.0 was rejected but 1.0.0 is offered, and the result is reported.
	QTest::newRow("rejected") << "/update.json" << updateInfo("1.2.0", "setup.run", hash) << "1.2.0" << -1 << "";
	// Status 2 covers answers that arrive but cannot be used: no JSON, an empty checksum, a
	// version such as "1.2.0-beta" or a body of 1000000 bytes.
	QTest::newRow("malformed") << "/update.json" << QByteArray("<html>not found</html>") << "" << 2 << "";
	QTest::newRow("no checksum") << "/update.json" << updateInfo("1.2.0", "setup.run", "") << "" << 2 << "";
	QTest::newRow("no version") << "/update.json" << updateInfo("1.2.0-beta", "setup.run", hash) << "" << 2 << "";
	QTest::newRow("too large") << "/update.json" << QByteArray(1000000, ' ') << "" << 2 << "";
	// Status 1 is expected when no information can be fetched: a path without a response, a closed
	// server or a redirect to another host.
	QTest::newRow("missing on server") << "/other.json" << QByteArray() << "" << 1 << "";
	QTest::newRow("server down") << "down" << QByteArray() << "" << 1 << "";
	// A plain http address of another host gives status 3, while the loopback server's own address
	// is accepted in the rows above.
	QTest::newRow("not secure") << "http://update.example.org/update.json" << QByteArray() << "" << 3 << "";
	QTest::newRow("redirect elsewhere") << "redirect" << QByteArray() << "" << 1 << "";
	QTest::newRow("no address") << "" << QByteArray() << "" << -1 << "";
}


void AutoUpdaterTest::checkWithoutInteraction() {
	QFETCH(QString, path);
	QFETCH(QByteArray, body);
	QFETCH(QString, rejected);
	QFETCH(int, status);
	QFETCH(QString, version);

	GuiTest::LoopbackHttpServer server;
	server.setResponse("/update.json", body, 200, "application/json");
	server.setRedirect("/redirect", QUrl("http://update.example.org/update.json"));
	// Anything without a leading slash is passed on as it stands, which serves the empty address
	// and the http address of the other host. The branches below then replace the words "redirect"
	// and "down" and the path "/other.json" by addresses of the server.
	QString address = path.startsWith('/') ? server.url("/update.json").toString() : path;
	if (path == "/other.json")
		address = server.url(path).toString();
	else if (path == "redirect")
		address = server.url("/redirect").toString();
	else if (path == "down") {
		// The address is taken while the server still runs; after close() the request goes to a
		// port where it no longer listens.
		address = server.url("/update.json").toString();
		server.close();
	}

	GuiTest::MessageBoxRecorder boxes;
	Ornex::AutoUpdater updater;
	// The spies are connected before the check starts, so that a signal emitted during the call
	// itself is counted too.
	QSignalSpy retrieved(&updater, &Ornex::AutoUpdater::updateInfoRetrieved);
	QSignalSpy finished(&updater, &Ornex::AutoUpdater::finished);
	updater.checkForUpdateInfo(address, "1.0.0", false, rejected);
	QTRY_COMPARE(finished.count(), 1);

	// finished() comes even when there is nothing to report, so by now a missing
	// updateInfoRetrieved() is a result and not just a late signal.
	if (status < 0) {
		QCOMPARE(retrieved.count(), 0);
	}
	else {
		QCOMPARE(retrieved.count(), 1);
		QCOMPARE(retrieved.first().at(0).toInt(), status);
		QCOMPARE(retrieved.first().at(1).toString(), version);
	}
	// nothing shown, nothing downloaded
	QCOMPARE(boxes.count(), 0);
	QVERIFY(!server.requestedPaths().contains("/setup.run"));
	QVERIFY(!QFile::exists(m_updateFile));
}


void AutoUpdaterTest::interactiveCheckAnswersWithDialogs_data() {
	QTest::addColumn<QString>("version");
	QTest::addColumn<int>("answer");
	QTest::addColumn<int>("icon");
	QTest::addColumn<QString>("rejected");		// version reported by updateRejected, "" = none
	// Ignore is the button labelled "Skip this version". It alone makes the updater emit
	// updateRejected(); No leaves the version open for the next check.
	QTest::newRow("skip this version") << "1.2.0" << int(QMessageBox::Ignore) << int(QMessageBox::Question) << "1.2.0";
	QTest::newRow("later") << "1.2.0" << int(QMessageBox::No) << int(QMessageBox::Question) << "";
	QTest::newRow("newest installed") << "1.0.0" << int(QMessageBox::Ok) << int(QMessageBox::Information) << "";
	QTest::newRow("damaged information") << "x" << int(QMessageBox::Ok) << int(QMessageBox::Warning) << "";
}


void AutoUpdaterTest::interactiveCheckAnswersWithDialogs() {
	QFETCH(QString, version);
	QFETCH(int, answer);
	QFETCH(int, icon);
	QFETCH(QString, rejected);

	GuiTest::LoopbackHttpServer server;
	server.setResponse("/update.json", updateInfo(version, "setup.run", sha256Hex("installer")));
	GuiTest::MessageBoxRecorder boxes;
	boxes.answer(static_cast<QMessageBox::StandardButton>(answer));
	Ornex::AutoUpdater updater;
	QSignalSpy retrieved(&updater, &Ornex::AutoUpdater::updateInfoRetrieved);
	QSignalSpy skipped(&updater, &Ornex::AutoUpdater::updateRejected);
	QSignalSpy finished(&updater, &Ornex::AutoUpdater::finished);
	// the rejected version is offered again when the user asks
	updater.checkForUpdateInfo(server.url("/update.json").toString(), "1.0.0", true, "1.2.0");
	QTRY_COMPARE(finished.count(), 1);

	// the interactive check never reports through updateInfoRetrieved (the main window would ask again)
	QCOMPARE(retrieved.count(), 0);
	// One box is all: the offer is not accepted, so no message about a download follows.
	QCOMPARE(boxes.count(), 1);
	// Prints the text of the box on failure, which shows what was reported instead.
	QVERIFY2(int(boxes.last().m_icon) == icon, qPrintable(boxes.last().m_text));
	if (icon == QMessageBox::Question) {
		QVERIFY(boxes.last().m_text.contains("1.2.0"));
		QCOMPARE(boxes.last().m_detailedText, QString("Faster runs."));
		QCOMPARE(boxes.last().m_buttonTexts.value(QMessageBox::Ignore), QString("Skip this version"));
		// The recorded box was never on screen, so it is built again from its request for the
		// picture. The temporary owner keeps it alive until the statement ends.
		GuiTest::saveScreenshot(Ornex::MessageDialog::createMessageBox(boxes.last()).get(), "Ornex_AutoUpdater_offer");
	}
	QCOMPARE(skipped.count(), rejected.isEmpty() ? 0 : 1);
	if (!rejected.isEmpty())
		QCOMPARE(skipped.first().at(0).toString(), rejected);
	QVERIFY(!server.requestedPaths().contains("/setup.run"));
}


void AutoUpdaterTest::downloadedInstallerRunsAtTheNextStart() {
	QTemporaryDir dir;
	const QString marker = dir.path() + "/installed";
	const QByteArray installer = installerScript(marker);
	GuiTest::LoopbackHttpServer server;
	// The installer is named relative to the address of the update information: "files/setup.run"
	// beside "/update.json" is fetched as "/files/setup.run".
	server.setResponse("/update.json", updateInfo("1.2.0", "files/setup.run", sha256Hex(installer)));
	server.setResponse("/files/setup.run", installer);

	GuiTest::MessageBoxRecorder boxes;
	downloadInteractively(server, boxes);

	QCOMPARE(server.requestedPaths(), (QStringList{"/update.json", "/files/setup.run"}));
	// The offer and the message about the finished download.
	QCOMPARE(boxes.count(), 2);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Information);
	QFile pending(m_updateFile);
	QVERIFY(pending.open(QIODevice::ReadOnly));
	QCOMPARE(pending.readAll(), installer);
	pending.close();

	// next program start: the verified installer is started, the pending files are gone
	QVERIFY(Ornex::AutoUpdater::installUpdateWhenAvailable(m_updateFile, QString()));
	// The script runs in a process of its own and may write the marker after the call has
	// returned, so the test polls for it.
	QTRY_VERIFY(QFile::exists(marker));
	QVERIFY(!QFile::exists(m_updateFile));
	QVERIFY(!QFile::exists(Ornex::AutoUpdater::updateManifestPath(m_updateFile)));
	// A further start finds nothing pending and returns false, so the installer is not run twice.
	QVERIFY(!Ornex::AutoUpdater::installUpdateWhenAvailable(m_updateFile, QString()));
}


void AutoUpdaterTest::downloadWithWrongChecksumIsDeleted() {
	GuiTest::LoopbackHttpServer server;
	// This hash belongs to other bytes than the ones served below, so the comparison after the
	// download must fail.
	server.setResponse("/update.json", updateInfo("1.2.0", "setup.run", sha256Hex("the real installer")));
	server.setResponse("/setup.run", "#!/bin/sh\necho tampered\n");

	GuiTest::MessageBoxRecorder boxes;
	downloadInteractively(server, boxes);

	QCOMPARE(boxes.count(), 2);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Warning);
	QVERIFY(boxes.last().m_text.contains("checksum"));
	QVERIFY(!QFile::exists(m_updateFile));
	QVERIFY(!QFile::exists(Ornex::AutoUpdater::updateManifestPath(m_updateFile)));
}


void AutoUpdaterTest::onlyVerifiedInstallersAreStarted_data() {
	QTest::addColumn<bool>("withManifest");
	QTest::addColumn<bool>("matchingChecksum");
	QTest::addColumn<bool>("consent");
	QTest::addColumn<bool>("started");
	// Each row after this one takes away exactly one condition, so the name of a failing row tells
	// which check is broken.
	QTest::newRow("verified") << true << true << true << true;
	QTest::newRow("not downloaded by the updater") << false << true << true << false;
	QTest::newRow("changed after the download") << true << false << true << false;
	QTest::newRow("without consent") << true << true << false << false;
}


void AutoUpdaterTest::onlyVerifiedInstallersAreStarted() {
	QFETCH(bool, withManifest);
	QFETCH(bool, matchingChecksum);
	QFETCH(bool, consent);
	QFETCH(bool, started);

	QTemporaryDir dir;
	const QString marker = dir.path() + "/installed";
	const QByteArray installer = installerScript(marker);
	// The hash of "other" gives a manifest that does not fit the file, as if the installer had
	// been changed after the download.
	writePendingUpdate(m_updateFile, installer, matchingChecksum ? sha256Hex(installer) : sha256Hex("other"), consent);
	if (!withManifest)
		QFile::remove(Ornex::AutoUpdater::updateManifestPath(m_updateFile));

	// The expected warning must be announced before the call, and the test fails if it does not
	// come. The brackets only form a group in the expression: the text to match is "deleted"
	// without them.
	if (!started)
		QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Pending update .* (deleted)"));
	QCOMPARE(Ornex::AutoUpdater::installUpdateWhenAvailable(m_updateFile, QString()), started);
	if (started)
		QTRY_VERIFY(QFile::exists(marker));
	else {
		// A script started by mistake needs a moment to write its marker; without the wait the
		// next check could pass too early.
		QTest::qWait(200);
		QVERIFY(!QFile::exists(marker));
	}
	// either started or deleted: never offered again
	QVERIFY(!QFile::exists(m_updateFile));
	QVERIFY(!QFile::exists(Ornex::AutoUpdater::updateManifestPath(m_updateFile)));
}


void AutoUpdaterTest::addressComesFromTheSettings() {
	QCOMPARE(Ornex::AutoUpdater::updateInfoAddress(), QString());
	QSettings settings("WendoraTest", "AutoUpdaterTest");
	settings.setValue("UpdateInfoAddress", "https://updates.example.org/wendora.json");
	// Writes the value out, so that another QSettings object for the same names can read it.
	settings.sync();
	QCOMPARE(Ornex::AutoUpdater::updateInfoAddress(), QString("https://updates.example.org/wendora.json"));
}

GUITEST_MAIN(AutoUpdaterTest)
#include "Ornex_AutoUpdaterTest.moc"
