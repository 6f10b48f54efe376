// Tests of the add-climate dialog: the remote tab with downloads from a loopback station service
// (levels, failures, repeated and interleaved downloads, hostile station texts) and the file tab
// (targets, replacing, refused names, damaged files), with screenshots of both tabs.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include "GuiTest_Main.h"

#include "ZUL_Path.h"

#include "MTRGUI_AddClimateDataDialog.h"
#include "MTRGUI_AddClimateFileWidget.h"

#include "MTRGUI_StationServer.h"

using namespace MTRGUITest;
using MTRGUI::AddClimateDataDialog;
using MTRGUI::StationInformation;

// Lets a QVariant hold the pointer, which the signal spy needs to hand it back through value().
// The macro specialises a Qt template and so has to stand outside every namespace.
Q_DECLARE_METATYPE(const MTRGUI::StationInformation *)

namespace {

// Page indices of the dialog's tabWidget; they have to follow the order of the pages in the form.
const int REMOTE = 0;
const int FILE_TAB = 1;

/*! The index of the path of names (categories in column 0, the station in column 1). */
QModelIndex findPath(const QAbstractItemModel * model, const QStringList & names) {
	QModelIndex parent;
	for (const QString & name : names) {
		QModelIndex found;
		for (int r = 0; r < model->rowCount(parent) && !found.isValid(); ++r)
			for (int c = 0; c < 2 && !found.isValid(); ++c) {
				const QModelIndex i = model->index(r, c, parent);
				if (i.isValid() && i.data().toString() == name)
					found = i;
			}
		if (!found.isValid())
			return QModelIndex();
		parent = found;
	}
	return parent;
}

} // namespace


// Drives the dialog as a user would, through child widgets looked up by object name, and judges it
// by message boxes, signals and the files on disk. QtTest calls init() and cleanup() around every
// test function and every data row, so no test sees the files or server replies of another. Object
// names are part of the contract: findChild() returns null for a renamed widget and the tests use
// the result unchecked.
class AddClimateDataDialogTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void cleanup();
	void formAndRemoteSelection();
	void levelsWithAndWithoutProvince();
	void sameStationTwice();
	void anotherStationSelectedDuringTheDownload();
	void remoteFailures_data();
	void remoteFailures();
	void hostileStationTexts_data();
	void hostileStationTexts();
	void writeFailureLeavesNothing();
	void germanContinentLevel();
	void fileTabTarget();
	void fileTabReplacesOnlyAfterAsking();
	void fileTabRefusesHostileNames();
	void fileTabDamagedAndEmptyFiles();
	void screenshots();

private:
	/*! A dialog on the station list, with the remote tab current. */
	std::unique_ptr<AddClimateDataDialog> dialog(const QJsonArray & stations);
	/*! Selects the station of the path in the remote tree. */
	void selectRemote(AddClimateDataDialog & d, const QStringList & path);
	/*! Chooses a file on the file tab through the browse button. */
	void chooseFile(AddClimateDataDialog & d, const QString & path);
	QPushButton * addButton(AddClimateDataDialog & d) { return d.findChild<QPushButton *>("pushButtonAdd"); }
	MTRGUI::AddClimateFileWidget * fileWidget(AddClimateDataDialog & d) {
		return d.findChild<MTRGUI::AddClimateFileWidget *>("widgetAddFromFile");
	}
	// Absolute path of an entry below the user database, which lies inside the temporary
	// directory.
	QString user(const QString & relative) const { return m_settings.userClimateDBDir + "/" + relative; }

	std::unique_ptr<QTemporaryDir>	m_tmp;
	std::unique_ptr<StationServer>	m_server;
	MTRGUI::Settings				m_settings;
	// Directory content at the end of init(), compared by remoteFailures() to show that nothing
	// was left behind.
	QStringList						m_entriesBefore;
};


void AddClimateDataDialogTest::init() {
	// Registered under the type names used in the signals, so that QSignalSpy can record the
	// arguments.
	qRegisterMetaType<StationInformation>("MTRGUI::StationInformation");
	qRegisterMetaType<const StationInformation *>("const MTRGUI::StationInformation*");
	m_tmp.reset(new QTemporaryDir);
	m_server.reset(new StationServer);
	// Reset to defaults, as a test may have changed the settings; remoteFailures() replaces the
	// URL.
	m_settings = MTRGUI::Settings();
	m_settings.remoteURL = m_server->baseUrl();
	// Only the paths are set here. Tests that need the user database to exist create it
	// themselves.
	m_settings.userClimateDBDir = m_tmp->filePath("user");
	m_settings.climateDBDir = m_tmp->filePath("std");
	writeClimateFile(m_tmp->filePath("files/Berlin.mvb"), makeLoader(ALL_SERIES, "Berlin"));
	// Taken after Berlin.mvb is written, so the source file of the file tab belongs to the
	// expected content.
	m_entriesBefore = allEntries(m_tmp->path());
}


void AddClimateDataDialogTest::cleanup() {
	m_server.reset();
	m_tmp.reset();
}


std::unique_ptr<AddClimateDataDialog> AddClimateDataDialogTest::dialog(const QJsonArray & stations) {
	std::unique_ptr<AddClimateDataDialog> d(new AddClimateDataDialog(m_settings));
	d->setJsonConfig(QString::fromUtf8(QJsonDocument(stations).toJson()), nullptr);
	// The dialog opens on the file tab, see formAndRemoteSelection().
	d->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(REMOTE);
	// Shown because remoteFailures() checks that the dialog is still visible after an error.
	d->show();
	return d;
}


void AddClimateDataDialogTest::selectRemote(AddClimateDataDialog & d, const QStringList & path) {
	QTreeView * tree = d.findChild<QTreeView *>("treeViewRemote");
	const QModelIndex station = findPath(tree->model(), path);
	// A failure here leaves just this helper, not the calling test, but it still marks the test as
	// failed.
	QVERIFY2(station.isValid(), qPrintable(path.join(" / ")));
	// Replaces the former selection and covers the whole row, since a station's name may stand in
	// column 1.
	tree->selectionModel()->select(station, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}


void AddClimateDataDialogTest::chooseFile(AddClimateDataDialog & d, const QString & path) {
	// Has to exist before the click: it supplies the answer that the file dialog would otherwise
	// wait for.
	LibraryFileDialogs files;
	files.answer(path);
	fileWidget(d)->findChild<QToolButton *>("toolButtonBrowse")->click();
	// The browse button must ask exactly once.
	QCOMPARE(files.count(), 1);
}


void AddClimateDataDialogTest::formAndRemoteSelection() {
	const QJsonArray stations{ stationObject("Potsdam", "Potsdam", "DEU", "BB") };
	AddClimateDataDialog d(m_settings);
	QCOMPARE(d.objectName(), QString("MTRGUI__AddClimateDataDialog"));
	QCOMPARE(d.windowTitle(), QString("Add climate data"));
	QTabWidget * tabs = d.findChild<QTabWidget *>("tabWidget");
	QCOMPARE(tabs->currentIndex(), FILE_TAB);
	// The dialog is not shown in this test, so isVisible() would be false for every child;
	// isHidden() tells what the dialog itself has set.
	QVERIFY(d.findChild<QGroupBox *>("groupBoxData")->isHidden());
	QVERIFY(!addButton(d)->isEnabled());
	d.setJsonConfig(QString::fromUtf8(QJsonDocument(stations).toJson()), nullptr);
	tabs->setCurrentIndex(REMOTE);
	QVERIFY(!d.findChild<QGroupBox *>("groupBoxData")->isHidden());
	QVERIFY(!addButton(d)->isEnabled());

	QSignalSpy selectedSpy(&d, &AddClimateDataDialog::stationSelected);
	QTreeView * tree = d.findChild<QTreeView *>("treeViewRemote");
	// category rows cannot be selected
	const QModelIndex city = findPath(tree->model(), { "Europe", "Germany", "Brandenburg", "Potsdam" });
	// Not selectable means that a click on a level can never offer a category for download.
	QVERIFY(!(city.flags() & Qt::ItemIsSelectable));
	selectRemote(d, { "Europe", "Germany", "Brandenburg", "Potsdam", "Potsdam" });
	QCOMPARE(selectedSpy.size(), 1);
	// The pointer arrives intact only because its type is declared and registered as a metatype.
	QVERIFY(selectedSpy.last().at(0).value<const StationInformation *>() != nullptr);
	QCOMPARE(d.findChild<QLabel *>("labelMeanTemperature")->text(), QString("9.46 C"));
	QCOMPARE(d.findChild<QLabel *>("labelRainSum")->text(), QString("590.50 L"));
	QCOMPARE(d.findChild<QLineEdit *>("lineEditSelectedFile")->text(), QString("Potsdam"));
	QVERIFY(addButton(d)->isEnabled());
	// Without a selection the dialog must fall back to "None" and withdraw the add button.
	tree->selectionModel()->clearSelection();
	QCOMPARE(d.findChild<QLineEdit *>("lineEditSelectedFile")->text(), QString("None"));
	QVERIFY(!addButton(d)->isEnabled());
	// the tab rule: the file tab without a file, back to the remote tab with a station
	selectRemote(d, { "Europe", "Germany", "Brandenburg", "Potsdam", "Potsdam" });
	tabs->setCurrentIndex(FILE_TAB);
	QVERIFY(!addButton(d)->isEnabled());
	tabs->setCurrentIndex(REMOTE);
	QVERIFY(addButton(d)->isEnabled());
}


void AddClimateDataDialogTest::levelsWithAndWithoutProvince() {
	// Three shapes of station: all levels given, no province with a file in a server subdirectory,
	// and neither country nor city.
	const QJsonArray stations{ stationObject("Potsdam", "Potsdam", "DEU", "BB"),
							   stationObject("Tegel", "Berlin", "DEU", "", "DEU/Tegel.mvb"),
							   stationObject("Lonely", "", "", "") };
	// The container carries a city that differs from the station's, so the check at the end can
	// tell which of the two was stored.
	m_server->setContainer("Potsdam.mvb", makeLoader(ALL_SERIES, "container city"));
	m_server->setContainer("DEU/Tegel.mvb", makeLoader(ALL_SERIES));
	m_server->setContainer("Lonely.mvb", makeLoader(TEMPERATURE));
	LibraryMessageBoxes boxes;
	auto d = dialog(stations);
	QSignalSpy added(d.get(), &AddClimateDataDialog::addStation);
	// An empty level stays in the category list but gets no directory: { Europe, Germany, "",
	// Berlin } is stored under Europe/Germany/Berlin. For Tegel the server directory DEU does not
	// appear in the target either.
	const struct { QStringList path; QString file; QStringList categories; } cases[] = {
		{ { "Europe", "Germany", "Brandenburg", "Potsdam", "Potsdam" }, "Europe/Germany/Brandenburg/Potsdam/Potsdam.mvb",
		  { "Europe", "Germany", "Brandenburg", "Potsdam" } },
		{ { "Europe", "Germany", "", "Berlin", "Tegel" }, "Europe/Germany/Berlin/Tegel.mvb", { "Europe", "Germany", "", "Berlin" } },
		{ { "Somewhere", "", "", "", "Lonely" }, "Somewhere/Lonely.mvb", { "Somewhere", "", "", "" } }
	};
	for (const auto & c : cases) {
		selectRemote(*d, c.path);
		addButton(*d)->click();
		// Can be checked without a race, because the reply is handled no earlier than the next run
		// of the event loop.
		QVERIFY(!addButton(*d)->isEnabled());		// while the download runs
		// The distance of c from the start of the array is the index of the case, so 1, 2 and 3
		// signals are expected in turn. This needs c to be a reference, not a copy.
		QTRY_COMPARE(added.size(), int(&c - cases) + 1);
		QVERIFY(addButton(*d)->isEnabled());
		QCOMPARE(boxes.last().m_title, QString("Climate data import"));
		QCOMPARE(boxes.last().m_text, QString("Climate added to user database."));
		const StationInformation s = added.last().at(0).value<StationInformation>();
		QCOMPARE(s.m_file.absoluteFilePath(), user(c.file));
		QCOMPARE(s.m_categories, c.categories);
		QCOMPARE(s.m_climateSource, MTRGUI::CS_UserClimateDB);
		QVERIFY(s.hasData());
		QVERIFY(QFileInfo(user(c.file)).isFile());
	}
	// the stored container names the station's city and country, not the downloaded ones
	const StationInformation potsdam = added.first().at(0).value<StationInformation>();
	QCOMPARE(QString::fromStdString(potsdam.loader().m_city), QString("Potsdam"));
	QCOMPARE(QString::fromStdString(potsdam.loader().m_country), QString("Germany"));
	// One request per station, in the order of the clicks.
	QCOMPARE(m_server->m_http.requestedPaths(), QStringList({ "/climate/Potsdam.mvb", "/climate/DEU/Tegel.mvb",
															 "/climate/Lonely.mvb" }));
	// No temporary file may remain beside the stored ones.
	QVERIFY(!allEntries(m_settings.userClimateDBDir).join(" ").contains(".tmp"));
}


void AddClimateDataDialogTest::sameStationTwice() {
	m_server->setContainer("Potsdam.mvb", makeLoader(ALL_SERIES));
	LibraryMessageBoxes boxes;
	auto d = dialog({ stationObject("Potsdam", "Potsdam", "DEU", "BB") });
	QSignalSpy added(d.get(), &AddClimateDataDialog::addStation);
	selectRemote(*d, { "Europe", "Germany", "Brandenburg", "Potsdam", "Potsdam" });
	addButton(*d)->click();
	QTRY_COMPARE(added.size(), 1);
	const QString file = user("Europe/Germany/Brandenburg/Potsdam/Potsdam.mvb");
	// Kept to show that the second attempt does not write the file again.
	const QDateTime written = QFileInfo(file).lastModified();
	addButton(*d)->click();
	// The first box is the success message, the second the refusal. The signal count cannot be
	// waited for, as it has to stay at 1.
	QTRY_COMPARE(boxes.count(), 2);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Information);
	QCOMPARE(boxes.last().m_text, QString("Climate file already exist. Climate not added."));
	QCOMPARE(added.size(), 1);
	QCOMPARE(QFileInfo(file).lastModified(), written);
	QVERIFY(addButton(*d)->isEnabled());
}


void AddClimateDataDialogTest::anotherStationSelectedDuringTheDownload() {
	m_server->setContainer("slow.mvb", makeLoader(ALL_SERIES, "slow data"));
	// The delay of 300 ms makes the second download overtake the first.
	m_server->m_http.setDelay("/climate/slow.mvb", 300);
	// The two containers hold different series, so swapped data would be noticed further down.
	m_server->setContainer("fast.mvb", makeLoader(TEMPERATURE, "fast data"));
	LibraryMessageBoxes boxes;
	auto d = dialog({ stationObject("slow", "Potsdam", "DEU", "BB"), stationObject("fast", "Wien", "AUT", "9") });
	QSignalSpy added(d.get(), &AddClimateDataDialog::addStation);
	selectRemote(*d, { "Europe", "Germany", "Brandenburg", "Potsdam", "slow" });
	addButton(*d)->click();
	// another station is chosen and requested while the first download runs
	selectRemote(*d, { "Europe", "Austria", "Wien", "Wien", "fast" });
	// Selecting another station enables the button again although a download is still running.
	QVERIFY(addButton(*d)->isEnabled());
	addButton(*d)->click();
	QTRY_COMPARE(added.size(), 2);
	// The fast station is reported first, which proves that the downloads really overlapped.
	QCOMPARE(added.at(0).at(0).value<StationInformation>().m_name, QString("fast"));
	const StationInformation slow = added.at(1).at(0).value<StationInformation>();
	QCOMPARE(slow.m_name, QString("slow"));
	// The target follows the station that was requested, not the one selected when the reply
	// arrives.
	QCOMPARE(slow.m_file.absoluteFilePath(), user("Europe/Germany/Brandenburg/Potsdam/slow.mvb"));
	QVERIFY(slow.m_containsShortwaveRadiation);		// the data of the station requested
	QCOMPARE(boxes.count(), 2);
}


// The first column names a failure that remoteFailures() sets up; a value it does not know is used
// as the station's file name, as in the last two rows. An empty text column means that the wording
// of the error is left open.
void AddClimateDataDialogTest::remoteFailures_data() {
	QTest::addColumn<QString>("failure");
	QTest::addColumn<QString>("title");
	QTest::addColumn<QString>("text");
	const QString import = "Climate data import";
	const QString unreadable = "Cannot read climate data.";
	QTest::newRow("no reply as sender") << "no reply" << import << "No response from remote server. Cannot read climate data.";
	QTest::newRow("not found") << "404" << "Remote access error" << "";
	QTest::newRow("refused") << "refused" << "Remote access error" << "";
	QTest::newRow("HTML with status 200") << "html" << import << unreadable;
	QTest::newRow("body short of its length") << "short" << "Remote access error" << "";
	QTest::newRow("larger than 64 MB") << "oversized" << import << unreadable;
	QTest::newRow("parent level in the file name") << "../x.mvb" << import << unreadable;
	QTest::newRow("empty file name") << "" << import << unreadable;
}


void AddClimateDataDialogTest::remoteFailures() {
	QFETCH(QString, failure);
	QFETCH(QString, title);
	QFETCH(QString, text);
	QString filename = "Potsdam.mvb";
	// The URL has to be changed before dialog() runs, since the dialog is constructed from the
	// settings.
	if (failure == "refused")
		m_settings.remoteURL = GuiTest::LoopbackHttpServer::refusedUrl(QString()).toString();
	else if (failure == "html")
		m_server->m_http.setResponse("/climate/Potsdam.mvb", "<html><body>Not here</body></html>", 200, "text/html");
	else if (failure == "short") {
		m_server->setContainer("Potsdam.mvb", makeLoader(ALL_SERIES));
		// Announces 10000000 bytes for a body that is shorter, so the transfer ends before it is
		// complete.
		m_server->m_http.setDeclaredLength("/climate/Potsdam.mvb", 10000000);
	}
	else if (failure == "oversized")
		m_server->m_http.setEndlessBody("/climate/Potsdam.mvb", qint64(200) << 20);
	else if (failure != "404" && failure != "no reply")
		filename = failure;

	// The "404" case needs no preparation: no container has been set for the requested path.
	LibraryMessageBoxes boxes;
	auto d = dialog({ stationObject("Potsdam", "Potsdam", "DEU", "BB", filename) });
	QSignalSpy added(d.get(), &AddClimateDataDialog::addStation);
	selectRemote(*d, { "Europe", "Germany", "Brandenburg", "Potsdam", "Potsdam" });
	// Calls the slot directly instead of through a reply's signal, so it finds no reply as its
	// sender.
	if (failure == "no reply")
		QMetaObject::invokeMethod(d.get(), "requestFinished");
	else
		addButton(*d)->click();
	// Waits up to 20 s instead of the default 5 s, as the oversized case may have to transfer a
	// lot: 200 << 20 is 209715200 bytes, well beyond the 64 MB of the row name.
	QTRY_COMPARE_WITH_TIMEOUT(boxes.count(), 1, 20000);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Critical);
	QCOMPARE(boxes.last().m_title, title);
	if (!text.isEmpty())
		QCOMPARE(boxes.last().m_text, text);
	else
		QVERIFY(!boxes.last().m_text.isEmpty());
	// After each failure the user must be able to try again in the same dialog.
	QVERIFY(addButton(*d)->isEnabled());
	QVERIFY(d->isVisible());
	QCOMPARE(added.size(), 0);
	// An unacceptable file name has to be refused before a request is sent.
	if (filename != "Potsdam.mvb")
		QVERIFY(m_server->m_http.requestedPaths().isEmpty());
	// a failed download leaves nothing behind
	QCOMPARE(allEntries(m_tmp->path()), m_entriesBefore);
}


void AddClimateDataDialogTest::hostileStationTexts_data() {
	QTest::addColumn<QString>("text");
	// Uses the same list of names as fileTabRefusesHostileNames(), so both ways into the database
	// are held to the same rules.
	for (const auto & name : hostileNames())
		QTest::newRow(qPrintable(name.first)) << name.second;
}


void AddClimateDataDialogTest::hostileStationTexts() {
	QFETCH(QString, text);
	m_server->setContainer("station.mvb", makeLoader(ALL_SERIES));
	// Created up front, because the database directory itself would otherwise count as a new
	// entry. For the same reason the comparison uses a snapshot taken here and not
	// m_entriesBefore.
	QDir().mkpath(m_settings.userClimateDBDir);
	const QStringList before = allEntries(m_tmp->path());
	LibraryMessageBoxes boxes;
	// the text as station name, and as city (a level); the empty city is a valid station
	QJsonArray stations{ stationObject(text, "Potsdam", "DEU", "BB", "station.mvb") };
	const bool cityCase = !text.isEmpty();
	// The second station sits in another province and has a harmless name, so its refusal can come
	// only from the city text.
	if (cityCase)
		stations.append(stationObject("ok", text, "DEU", "BE", "station.mvb"));
	auto d = dialog(stations);
	QSignalSpy added(d.get(), &AddClimateDataDialog::addStation);
	// The remote tree must still show the text unchanged, otherwise selectRemote() would not find
	// the path.
	QList<QStringList> paths{ { "Europe", "Germany", "Brandenburg", "Potsdam", text } };
	if (cityCase)
		paths << QStringList{ "Europe", "Germany", "Berlin", text, "ok" };
	for (const QStringList & path : paths) {
		// Counted relative to the boxes so far, since the loop runs once or twice depending on the
		// text.
		const int count = boxes.count();
		selectRemote(*d, path);
		addButton(*d)->click();
		// Waits rather than compares at once, so it holds whether the refusal comes directly or
		// after a download.
		QTRY_COMPARE(boxes.count(), count + 1);
		QCOMPARE(boxes.last().m_title, QString("Climate data import"));
		QCOMPARE(boxes.last().m_text, QString("Cannot read climate data."));
		QVERIFY(addButton(*d)->isEnabled());
	}
	QCOMPARE(added.size(), 0);
	// nothing new anywhere: no file outside or inside the database, no temporary file, no directory
	QCOMPARE(allEntries(m_tmp->path()), before);
}


void AddClimateDataDialogTest::writeFailureLeavesNothing() {
	// a file named like the continent level: its directory cannot be made (as root too)
	QDir().mkpath(m_settings.userClimateDBDir);
	QFile blocker(user("Europe"));
	// Opening for writing is enough to create the empty file.
	QVERIFY(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	m_server->setContainer("Potsdam.mvb", makeLoader(ALL_SERIES));
	LibraryMessageBoxes boxes;
	// Collects logged messages from here on and so has to exist before the download starts.
	LibraryMessages messages;
	auto d = dialog({ stationObject("Potsdam", "Potsdam", "DEU", "BB") });
	QSignalSpy added(d.get(), &AddClimateDataDialog::addStation);
	selectRemote(*d, { "Europe", "Germany", "Brandenburg", "Potsdam", "Potsdam" });
	addButton(*d)->click();
	QTRY_COMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_text, QString("Cannot read climate data."));
	QCOMPARE(added.size(), 0);
	// The blocking file is the single entry: no directory and no partial file was added.
	QCOMPARE(allEntries(m_settings.userClimateDBDir), QStringList("Europe"));
	QVERIFY(!messages.texts(3).isEmpty());		// the cause is in the log
}


void AddClimateDataDialogTest::germanContinentLevel() {
	// Declared outside the inner block so that it outlives the dialog, which is destroyed at the
	// end of that block.
	QTranslator translator;
	QVERIFY(translator.load("Wendora_de", MTRGUI_TRANSLATIONS_DIR));
	// Installed before the dialog is built, so that the form and the station tree get their texts
	// in German.
	QCoreApplication::installTranslator(&translator);
	m_server->setContainer("Potsdam.mvb", makeLoader(ALL_SERIES));
	{
		LibraryMessageBoxes boxes;
		auto d = dialog({ stationObject("Potsdam", "Potsdam", "DEU", "BB") });
		QSignalSpy added(d.get(), &AddClimateDataDialog::addStation);
		// Of the levels in this path only the continent is translated, while the country remains
		// "Germany". The translated name also becomes the directory, as the file check below
		// shows.
		selectRemote(*d, { "Europa", "Germany", "Brandenburg", "Potsdam", "Potsdam" });
		addButton(*d)->click();
		QTRY_COMPARE(added.size(), 1);
		QCOMPARE(boxes.last().m_text, QString("Klima wurde zur Benutzerdatenbank hinzugefügt."));
		QVERIFY(QFileInfo(user("Europa/Germany/Brandenburg/Potsdam/Potsdam.mvb")).isFile());
		QCOMPARE(d->windowTitle(), QString("Klimadaten hinzufügen"));
	}
	// Without this the following tests would meet German texts.
	QCoreApplication::removeTranslator(&translator);
}


void AddClimateDataDialogTest::fileTabTarget() {
	// existing directories of the user database are suggested as categories
	writeClimateFile(user("Asia/Japan/Tokyo.mvb"), TEMPERATURE);
	LibraryMessageBoxes boxes;
	AddClimateDataDialog d(m_settings);
	d.show();
	MTRGUI::AddClimateFileWidget * widget = fileWidget(d);
	QComboBox * category1 = widget->findChild<QComboBox *>("comboBoxCategory1");
	QComboBox * category3 = widget->findChild<QComboBox *>("comboBoxCategory3");
	// The first box offers top-level directories only; Japan lies one level deeper and is not
	// listed.
	QCOMPARE(category1->count(), 1);
	QCOMPARE(category1->itemText(0), QString("Asia"));
	// An existing directory is suggested but not chosen in advance.
	QCOMPARE(category1->currentText(), QString());
	QVERIFY(!widget->findChild<QGroupBox *>("groupBoxNameCategory")->isEnabled());

	QSignalSpy selected(widget, &MTRGUI::AddClimateFileWidget::fileSelected);
	chooseFile(d, m_tmp->filePath("files/Berlin.mvb"));
	QCOMPARE(selected.size(), 1);
	// The signal carries the bare file name, without its directory.
	QCOMPARE(selected.last().at(0).toString(), QString("Berlin.mvb"));
	QVERIFY(widget->findChild<QGroupBox *>("groupBoxNameCategory")->isEnabled());
	QCOMPARE(widget->findChild<QLineEdit *>("lineEditCity")->text(), QString("Berlin"));
	QCOMPARE(widget->findChild<QLineEdit *>("lineEditCountry")->text(), QString("Germany"));
	QCOMPARE(d.findChild<QLineEdit *>("lineEditSelectedFile")->text(), QString("Berlin.mvb"));
	QVERIFY(addButton(d)->isEnabled());

	QLineEdit * name = widget->findChild<QLineEdit *>("lineEditFileName");
	QCOMPARE(name->text(), QString("Berlin.mvb"));
	name->setText("Berlin.epw");
	category1->setEditText("Europe");
	category3->setEditText("Saxony");
	// The suffix .epw is kept and .mvb appended. The second category is still empty and is left
	// out of the path, so the third follows the first directly.
	QCOMPARE(QString::fromStdString(widget->userClimateFile().str()), user("Europe/Saxony/Berlin.epw.mvb"));
	name->setText("Berlin.MVB");
	// The suffix is compared with regard to case: .MVB does not count as .mvb and gets a second
	// suffix.
	QCOMPARE(QString::fromStdString(widget->userClimateFile().str()), user("Europe/Saxony/Berlin.MVB.mvb"));
	name->setText("Berlin.epw");
	QVERIFY(widget->hasValidStation());
	const StationInformation station = widget->currentStation();
	QCOMPARE(station.m_categories, QStringList({ "Europe", "Saxony" }));
	// Before adding, the station refers to the chosen source file; the stored station further down
	// refers to the target in the user database.
	QCOMPARE(station.m_file.absoluteFilePath(), m_tmp->filePath("files/Berlin.mvb"));

	QSignalSpy added(&d, &AddClimateDataDialog::addStation);
	addButton(d)->click();
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_title, QString("Write success"));
	QCOMPARE(boxes.last().m_text, QString("Climate data written to user database"));
	QCOMPARE(added.size(), 1);
	const StationInformation stored = added.last().at(0).value<StationInformation>();
	QCOMPARE(stored.m_file.absoluteFilePath(), user("Europe/Saxony/Berlin.epw.mvb"));
	QCOMPARE(stored.m_categories, QStringList({ "Europe", "Saxony" }));
	QCOMPARE(stored.m_climateSource, MTRGUI::CS_UserClimateDB);
	// The station name is the target's file name without the appended .mvb.
	QCOMPARE(stored.m_name, QString("Berlin.epw"));

	// without a name there is no target and no station
	name->clear();
	QVERIFY(!widget->userClimateFile().isValid());
	QVERIFY(!widget->hasValidStation());
	QCOMPARE(widget->currentStation().m_climateSource, MTRGUI::CS_None);
	addButton(d)->click();
	// The click has no effect without a name: the count stays at the one success message from
	// before.
	QCOMPARE(boxes.count(), 1);
}


void AddClimateDataDialogTest::fileTabReplacesOnlyAfterAsking() {
	const QString target = user("Berlin.mvb");
	// The city "old" marks the existing file, so its content tells whether it has been replaced.
	writeClimateFile(target, makeLoader(TEMPERATURE, "old"));
	LibraryMessageBoxes boxes;
	AddClimateDataDialog d(m_settings);
	QSignalSpy added(&d, &AddClimateDataDialog::addStation);
	chooseFile(d, m_tmp->filePath("files/Berlin.mvb"));
	// Reads the target from disk on every call instead of relying on what the dialog holds.
	auto storedCity = [&target]() {
		StationInformation s;
		s.readInfo(QFileInfo(target), MTRGUI::CS_UserClimateDB, true, false);
		return QString::fromStdString(s.loader().m_city);
	};

	// The answer has to be set before the click, because the question is asked and answered within
	// it.
	boxes.answer(QMessageBox::No);
	addButton(d)->click();
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Question);
	QVERIFY(boxes.last().m_text.contains(target));
	QCOMPARE(added.size(), 0);
	QCOMPARE(storedCity(), QString("old"));

	boxes.answer(QMessageBox::Yes);
	addButton(d)->click();
	// Three boxes in all: the question answered with No, the question answered with Yes, and the
	// success message.
	QCOMPARE(boxes.count(), 3);
	QCOMPARE(boxes.last().m_title, QString("Write success"));
	QCOMPARE(added.size(), 1);
	QCOMPARE(storedCity(), QString("Berlin"));
}


void AddClimateDataDialogTest::fileTabRefusesHostileNames() {
	LibraryMessageBoxes boxes;
	AddClimateDataDialog d(m_settings);
	QSignalSpy added(&d, &AddClimateDataDialog::addStation);
	chooseFile(d, m_tmp->filePath("files/Berlin.mvb"));
	MTRGUI::AddClimateFileWidget * widget = fileWidget(d);
	QLineEdit * name = widget->findChild<QLineEdit *>("lineEditFileName");
	QComboBox * category2 = widget->findChild<QComboBox *>("comboBoxCategory2");
	const QStringList before = allEntries(m_tmp->path());
	for (const auto & hostile : hostileNames()) {
		const QString text = hostile.second;
		if (text.isEmpty())
			continue;		// an empty category is left out, without a name nothing is added (fileTabTarget)
		// Each text is tried once as the file name and once as a category, with a harmless value
		// in the other field, so that a refusal can be put down to one of them.
		for (bool asName : { true, false }) {
			name->setText(asName ? text : "Berlin");
			category2->setEditText(asName ? "Europe" : text);
			const int count = boxes.count();
			addButton(d)->click();
			// No waiting is needed, since the file tab writes and reports within the click.
			QCOMPARE(boxes.count(), count + 1);
			QCOMPARE(boxes.last().m_title, QString("Write error"));
			QCOMPARE(boxes.last().m_text, QString("Cannot write climate data to user database"));
		}
	}
	QCOMPARE(added.size(), 0);
	// A refused name must not leave even a directory of its category path.
	QCOMPARE(allEntries(m_tmp->path()), before);
}


void AddClimateDataDialogTest::fileTabDamagedAndEmptyFiles() {
	QFile damaged(m_tmp->filePath("files/damaged.epw"));
	QVERIFY(damaged.open(QIODevice::WriteOnly));
	damaged.write("LOCATION,nowhere\nthis is no weather file\n");
	damaged.close();
	// Holds rain alone: the file can be read, yet it does not count as a valid station below.
	writeClimateFile(m_tmp->filePath("files/rain.mvb"), RAIN);

	LibraryMessageBoxes boxes;
	AddClimateDataDialog d(m_settings);
	MTRGUI::AddClimateFileWidget * widget = fileWidget(d);
	QSignalSpy selected(widget, &MTRGUI::AddClimateFileWidget::fileSelected);
	// A good file is chosen first, so the empty fields checked below prove that the damaged one
	// clears the earlier choice.
	chooseFile(d, m_tmp->filePath("files/Berlin.mvb"));
	chooseFile(d, m_tmp->filePath("files/damaged.epw"));
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_title, QString("Error while loading climate file"));
	QCOMPARE(boxes.last().m_icon, QMessageBox::Critical);
	QVERIFY(!boxes.last().m_detailedText.isEmpty());
	QCOMPARE(selected.last().at(0).toString(), QString());
	// Two different widgets whose names differ in one capital letter: lineEditFilename and, on the
	// next line, lineEditFileName, which holds the editable target name.
	QCOMPARE(widget->findChild<QLineEdit *>("lineEditFilename")->text(), QString());
	QCOMPARE(widget->findChild<QLineEdit *>("lineEditFileName")->text(), QString());
	QCOMPARE(d.findChild<QLineEdit *>("lineEditSelectedFile")->text(), QString("None"));
	QVERIFY(!addButton(d)->isEnabled());

	// a readable file without data: announced, but not stored, and the tab rule disables adding
	chooseFile(d, m_tmp->filePath("files/rain.mvb"));
	QVERIFY(addButton(d)->isEnabled());
	QVERIFY(!widget->hasValidStation());
	addButton(d)->click();
	QCOMPARE(boxes.last().m_title, QString("Write error"));
	// Not even the user database directory has been created.
	QCOMPARE(allEntries(m_tmp->path()).filter("user").size(), 0);
	QTabWidget * tabs = d.findChild<QTabWidget *>("tabWidget");
	// Leaving the tab and returning makes the dialog evaluate its button again, this time by the
	// validity of the station.
	tabs->setCurrentIndex(REMOTE);
	tabs->setCurrentIndex(FILE_TAB);
	QVERIFY(!addButton(d)->isEnabled());

	// the file that vanished after it was chosen: no station, no exception
	chooseFile(d, m_tmp->filePath("files/Berlin.mvb"));
	QVERIFY(widget->hasValidStation());
	QFile::rename(m_tmp->filePath("files/Berlin.mvb"), m_tmp->filePath("files/moved.mvb"));
	// Validity is judged by the file as it is now, not as it was when chosen.
	QVERIFY(!widget->hasValidStation());
	QCOMPARE(widget->currentStation().m_climateSource, MTRGUI::CS_None);
}


void AddClimateDataDialogTest::screenshots() {
	// These files supply the directories offered as categories; "Europe" has to exist for the
	// findText() call below.
	writeClimateFile(user("Europe/Germany/Brandenburg/Potsdam/Potsdam.mvb"), TEMPERATURE);
	writeClimateFile(user("Measurements/Roof 2023.mvb"), TEMPERATURE);
	const QJsonArray stations{ stationObject("Potsdam", "Potsdam", "DEU", "BB"), stationObject("Tegel", "Berlin", "DEU", "BE"),
							   stationObject("Wien Hohe Warte", "Wien", "AUT", "9"),
							   stationObject("Denver Intl AP", "Denver", "USA", "CO") };
	auto d = dialog(stations);
	// A fixed size keeps the pictures comparable from run to run.
	d->resize(831, 544);
	d->findChild<QTreeView *>("treeViewRemote")->expandAll();
	selectRemote(*d, { "Europe", "Germany", "Brandenburg", "Potsdam", "Potsdam" });
	// Lets the event loop finish layout and painting before the picture is taken.
	QTest::qWait(20);
	GuiTest::saveScreenshot(d.get(), "MTRGUI_AddClimateDataDialog_remote");

	d->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(FILE_TAB);
	chooseFile(*d, m_tmp->filePath("files/Berlin.mvb"));
	MTRGUI::AddClimateFileWidget * widget = fileWidget(*d);
	widget->findChild<QComboBox *>("comboBoxCategory1")->setCurrentIndex(
		widget->findChild<QComboBox *>("comboBoxCategory1")->findText("Europe"));
	// Typed as free text, since no such directory exists below Europe.
	widget->findChild<QComboBox *>("comboBoxCategory2")->setEditText("Saxony");
	widget->findChild<QPushButton *>("pushButtonUpdate")->click();
	QTest::qWait(20);		// the layout follows the hidden data box
	GuiTest::saveScreenshot(d.get(), "MTRGUI_AddClimateDataDialog_file");
}

// Provides the program entry. The .moc file is included after it because the class with Q_OBJECT
// is declared in this source file and not in a header.
GUITEST_MAIN(AddClimateDataDialogTest)
#include "MTRGUI_AddClimateDataDialogTest.moc"
