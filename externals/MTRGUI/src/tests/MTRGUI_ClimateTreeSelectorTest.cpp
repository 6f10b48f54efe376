// Tests of the climate tree selector: form and filters, preselection by path and placeholder,
// selection signals, the station list request with its failures, adding a station through the
// add dialog, the table button, and a screenshot.
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include "GuiTest_Main.h"

#include "ZUL_Path.h"

#include "MTRGUI_ClimateTreeSelector.h"

#include "MTRGUI_StationServer.h"

using namespace MTRGUITest;
using MTRGUI::ClimateTreeSelector;
using MTRGUI::StationInformation;

// Drives the selector widget as a user would: each test sets it up with two temporary databases,
// clicks its buttons or calls its selection methods, and checks tree, signals and message boxes.
// Tests of the remote list run a local station server and have to let the event loop work until
// the answer is in. Dialogs block the click that opens them, so whenModal() must be armed first.
// The declaration here lets a climate source travel through a QVariant, which the column of that
// type in the data table needs.
Q_DECLARE_METATYPE(MTRGUI::ClimateSource)

namespace {

/*! The first model index of that name below parent (column 0 for categories, 1 for stations). */
QModelIndex find(const QAbstractItemModel * model, const QString & name, const QModelIndex & parent = QModelIndex()) {
	// Looks at direct children only. An invalid parent means the root, so in nested calls a level
	// that is not found makes the next search start at the top again.
	for (int r = 0; r < model->rowCount(parent); ++r)
		for (int c = 0; c < 2; ++c) {
			const QModelIndex i = model->index(r, c, parent);
			// Where the children are categories only, column 1 may not exist and its index is
			// invalid.
			if (i.isValid() && i.data().toString() == name)
				return i;
		}
	return QModelIndex();
}

/*! Calls whileModal once a modal dialog of that object name runs its event loop (polled, as the
	dialog is created by the code under test). */
void whenModal(const QString & objectName, std::function<void(QWidget *)> whileModal) {
	// The timer has no parent and removes itself after the first match. The lambda holds copies,
	// as this function returns long before the dialog appears.
	auto * timer = new QTimer;
	timer->setInterval(10);
	QObject::connect(timer, &QTimer::timeout, [timer, objectName, whileModal]() {
		QWidget * modal = QApplication::activeModalWidget();
		if (modal != nullptr && modal->objectName() == objectName) {
			// Stopped before the callback runs: the callback may spin the event loop itself, and a
			// running timer would then call it a second time. The timer is deleted later because
			// this code is called from its own signal.
			timer->stop();
			timer->deleteLater();
			whileModal(modal);
		}
	});
	timer->start();
}

} // namespace


// Each test creates its selector on the stack, so the widget and any request it still has end with
// the test. The paths of one standard and one user file are kept, as the selector refers to
// stations by file.
class ClimateTreeSelectorTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void cleanup();
	void formAndFilters();
	void selectClimateFileByPathAndPlaceholder_data();
	void selectClimateFileByPathAndPlaceholder();
	void selectionSignals();
	void stationListRequest();
	void stationListFailures_data();
	void stationListFailures();
	void newSetupCancelsThePendingRequest();
	void addedStationJoinsTheTree();
	void replacedStationIsNotShownTwice();
	void tableButton();
	void screenshot();

private:
	QTreeView * tree(ClimateTreeSelector & s) const { return s.findChild<QTreeView *>("treeView"); }
	QToolButton * addButton(ClimateTreeSelector & s) const { return s.findChild<QToolButton *>("toolButtonAddClimateFile"); }

	std::unique_ptr<QTemporaryDir>	m_tmp;
	MTRGUI::Settings				m_settings;
	QString							m_xFile;
	QString							m_userFile;
};


// Starting from new settings keeps a server address set by one test out of the next. Two stations
// go into the standard database, one of them without long-wave radiation for the filter test, and
// one into the user database.
void ClimateTreeSelectorTest::init() {
	m_tmp.reset(new QTemporaryDir);
	m_settings = MTRGUI::Settings();
	m_settings.langId = "de";
	m_settings.climateDBDir = m_tmp->filePath("std");
	m_settings.userClimateDBDir = m_tmp->filePath("user");
	m_xFile = writeClimateFile(m_tmp->filePath("std/DE/x.mvb"), ALL_SERIES);
	writeClimateFile(m_tmp->filePath("std/DE/nolong.mvb"), ALL_SERIES & ~LONGWAVE);
	m_userFile = writeClimateFile(m_tmp->filePath("user/Own/u.mvb"), ALL_SERIES);
}


void ClimateTreeSelectorTest::cleanup() {
	m_tmp.reset();
}


void ClimateTreeSelectorTest::formAndFilters() {
	ClimateTreeSelector selector;
	QCOMPARE(selector.objectName(), QString("MTRGUI__ClimateTreeSelector"));
	for (const char * name : { "toolButtonExpandAll", "toolButtonCollapsAll", "toolButtonTableView", "toolButtonAddClimateFile" })
		QVERIFY(!selector.findChild<QToolButton *>(name)->icon().isNull());
	// Adding needs the remote station list, so the button is off until a list has arrived.
	QVERIFY(!addButton(selector)->isEnabled());
	QCheckBox * longwave = selector.findChild<QCheckBox *>("checkBoxLongwaveRadiation");
	QVERIFY(selector.findChild<QCheckBox *>("checkBoxShortwaveRadiation")->isChecked());
	QVERIFY(!longwave->isChecked());
	QVERIFY(!selector.findChild<QCheckBox *>("checkBoxRain")->isChecked());

	selector.setupUI(m_settings);
	const QAbstractItemModel * model = tree(selector)->model();
	const QModelIndex noLong = find(model, "nolong", find(model, "DE"));
	QVERIFY(noLong.flags() & Qt::ItemIsEnabled);
	// The index taken before the click stays usable, since changing a filter alters the flags and
	// not the structure of the tree.
	longwave->click();
	QVERIFY(!(noLong.flags() & Qt::ItemIsEnabled));
	QVERIFY(tree(selector)->isExpanded(find(model, "DE")));
	// The object name is spelled this way in the form; the lookup by name depends on it.
	selector.findChild<QToolButton *>("toolButtonCollapsAll")->click();
	QVERIFY(!tree(selector)->isExpanded(find(model, "DE")));
	selector.findChild<QToolButton *>("toolButtonExpandAll")->click();
	QVERIFY(tree(selector)->isExpanded(find(model, "DE")));
}


// A placeholder resolves only if it is written in the exact case and fits the database passed
// along; with no source it is not resolved. STD stands for the standard folder, as Qt Test fills
// this table before init() has created one.
void ClimateTreeSelectorTest::selectClimateFileByPathAndPlaceholder_data() {
	QTest::addColumn<QString>("reference");
	QTest::addColumn<MTRGUI::ClimateSource>("source");
	QTest::addColumn<QString>("selected");
	QTest::newRow("standard placeholder") << "${Climate Database}/DE/x.mvb" << MTRGUI::CS_ClimateDB << "x";
	QTest::newRow("backslashes after the placeholder") << "${Climate Database}\\DE\\x.mvb" << MTRGUI::CS_ClimateDB << "x";
	QTest::newRow("user placeholder") << "${User Climate Database}/Own/u.mvb" << MTRGUI::CS_UserClimateDB << "u";
	QTest::newRow("placeholder in other case") << "${climate database}/DE/x.mvb" << MTRGUI::CS_ClimateDB << "";
	QTest::newRow("placeholder of the other database") << "${User Climate Database}/DE/x.mvb" << MTRGUI::CS_ClimateDB << "";
	QTest::newRow("placeholder without source") << "${Climate Database}/DE/x.mvb" << MTRGUI::CS_None << "";
	QTest::newRow("absolute path") << "STD/DE/x.mvb" << MTRGUI::CS_None << "x";
	QTest::newRow("not in the tree") << "STD/DE/y.mvb" << MTRGUI::CS_None << "";
}


void ClimateTreeSelectorTest::selectClimateFileByPathAndPlaceholder() {
	QFETCH(QString, reference);
	QFETCH(MTRGUI::ClimateSource, source);
	QFETCH(QString, selected);
	reference.replace("STD", m_settings.climateDBDir);
	ClimateTreeSelector selector;
	selector.setupUI(m_settings);
	QSignalSpy spy(&selector, &ClimateTreeSelector::climateSelected);
	// The return value has to agree with the selection: true if a station is expected, false if
	// the expected name is empty.
	QCOMPARE(selector.selectClimateFile(ZUL::Path(reference.toStdString()), source, false), !selected.isEmpty());
	QCOMPARE(selector.selectedClimate().m_name, selected);
	// With the last argument false the selection changes silently. The signals of the selection
	// model must be open again afterwards, or later clicks by the user would go unnoticed.
	QCOMPARE(spy.size(), 0);
	QVERIFY(!tree(selector)->selectionModel()->signalsBlocked());
	// with signals a new selection is announced
	const QString other = selected == "u" ? m_xFile : m_userFile;
	QVERIFY(selector.selectClimateFile(ZUL::Path(other.toStdString()), MTRGUI::CS_None, true));
	QCOMPARE(spy.size(), 1);
	QCOMPARE(spy.last().at(0).value<StationInformation>().m_file.absoluteFilePath(), other);
}


void ClimateTreeSelectorTest::selectionSignals() {
	// The spy stores signal arguments by their type name, so the record must be registered under
	// its full name.
	qRegisterMetaType<StationInformation>("MTRGUI::StationInformation");
	ClimateTreeSelector selector;
	selector.setupUI(m_settings);
	QSignalSpy spy(&selector, &ClimateTreeSelector::climateSelected);
	QVERIFY(selector.selectByName("x"));
	QCOMPARE(spy.size(), 1);
	const StationInformation x = spy.last().at(0).value<StationInformation>();
	QCOMPARE(x.m_file.absoluteFilePath(), m_xFile);
	QVERIFY(x.hasData());
	QVERIFY(selector.hasClimateFile(ZUL::Path(m_xFile.toStdString())));
	QVERIFY(!selector.hasClimateFile(ZUL::Path("/nowhere/x.mvb")));

	// a category: an empty record in the language of the settings
	QVERIFY(selector.selectByName("DE"));
	// Choosing a category is announced too, with an empty record, so that receivers can drop the
	// station shown before.
	QCOMPARE(spy.size(), 2);
	const StationInformation none = spy.last().at(0).value<StationInformation>();
	QCOMPARE(none.m_climateSource, MTRGUI::CS_None);
	QCOMPARE(none.langId(), QString("de"));
	QCOMPARE(selector.selectedClimate().m_name, QString());
	// An unknown name leaves the selection alone and sends no signal.
	QVERIFY(!selector.selectByName("nothing of that name"));
	QCOMPARE(spy.size(), 2);
}


void ClimateTreeSelectorTest::stationListRequest() {
	StationServer server;
	server.setStationList(QJsonArray{ stationObject("Potsdam", "Potsdam", "DEU", "BB") });
	LibraryMessageBoxes boxes;
	m_settings.remoteURL = server.baseUrl();
	ClimateTreeSelector selector;
	selector.setupUI(m_settings);
	// setupUI() only starts the request. The answer needs the event loop, which first runs in the
	// next line.
	QVERIFY(!addButton(selector)->isEnabled());
	QTRY_VERIFY(addButton(selector)->isEnabled());
	QVERIFY(selector.stationListText().contains("Potsdam"));
	// One setup makes exactly one request.
	QCOMPARE(server.m_http.requestedPaths(), QStringList("/complete_climate.json"));
	QCOMPARE(boxes.count(), 0);
}


void ClimateTreeSelectorTest::stationListFailures_data() {
	QTest::addColumn<QString>("failure");
	QTest::newRow("not found") << "404";
	QTest::newRow("refused") << "refused";
	QTest::newRow("body short of its length") << "short";
	QTest::newRow("larger than 64 MB") << "oversized";
}


// The row 404 needs no preparation, because the server is given no list here. The short case
// announces 100000 bytes and sends far fewer; the oversized one offers 200 << 20 bytes, that is
// 200 MB, against the limit of 64 MB.
void ClimateTreeSelectorTest::stationListFailures() {
	QFETCH(QString, failure);
	StationServer server;
	m_settings.remoteURL = server.baseUrl();
	if (failure == "refused")
		m_settings.remoteURL = GuiTest::LoopbackHttpServer::refusedUrl(QString()).toString();
	else if (failure == "short") {
		server.setStationList(QJsonArray{ stationObject("Potsdam", "Potsdam", "DEU", "BB") });
		server.m_http.setDeclaredLength("/complete_climate.json", 100000);
	}
	else if (failure == "oversized")
		server.m_http.setEndlessBody("/complete_climate.json", qint64(200) << 20);

	LibraryMessageBoxes boxes;
	ClimateTreeSelector selector;
	selector.setupUI(m_settings);
	// Leaves up to 20 seconds, as the failure is reported only once the transfer has ended or
	// broken off.
	QTRY_COMPARE_WITH_TIMEOUT(boxes.count(), 1, 20000);
	QCOMPARE(boxes.last().m_title, QString("Remote access error"));
	QCOMPARE(boxes.last().m_icon, QMessageBox::Critical);
	QVERIFY(!boxes.last().m_text.isEmpty());
	if (failure == "oversized")
		QCOMPARE(boxes.last().m_text, QString("The station list is larger than 64 MB."));
	QVERIFY(!addButton(selector)->isEnabled());
	QVERIFY(selector.stationListText().isEmpty());
	// the add button does nothing without a list
	QMetaObject::invokeMethod(&selector, "on_toolButtonAddClimateFile_clicked");
	// The slot was called by its name because click() on a disabled button does nothing.
	QVERIFY(QApplication::activeModalWidget() == nullptr);
	// Gives a late second message the chance to show up before the count is checked.
	QTest::qWait(50);
	QCOMPARE(boxes.count(), 1);
}


void ClimateTreeSelectorTest::newSetupCancelsThePendingRequest() {
	StationServer server;
	server.setStationList(QJsonArray{ stationObject("Potsdam", "Potsdam", "DEU", "BB") });
	// Keeps the request open long enough to cancel it.
	server.m_http.setDelay("/complete_climate.json", 300);
	LibraryMessageBoxes boxes;
	m_settings.remoteURL = server.baseUrl();
	ClimateTreeSelector selector;
	selector.setupUI(m_settings);
	// Waits until the request has reached the server; without this the second setup might come
	// before there is anything to cancel.
	QTRY_COMPARE(server.m_http.requestedPaths().size(), 1);

	// no address: no request, no box, and the pending one is cancelled silently
	MTRGUI::Settings noRemote = m_settings;
	noRemote.remoteURL.clear();
	selector.setupUI(noRemote);
	// Twice the delay of 300 ms, so an answer or error of the cancelled request would have shown
	// by now.
	QTest::qWait(600);
	QCOMPARE(boxes.count(), 0);
	QCOMPARE(server.m_http.requestedPaths().size(), 1);
	QVERIFY(!addButton(selector)->isEnabled());
	QVERIFY(selector.stationListText().isEmpty());

	// a pending request of a selector that goes away ends without a box
	{
		// The selector is destroyed at the end of this block, while its answer is still held back
		// by the delay.
		ClimateTreeSelector gone;
		gone.setupUI(m_settings);
		QTRY_COMPARE(server.m_http.requestedPaths().size(), 2);
	}
	// Longer than the delay, so the server has tried to answer the selector that is gone.
	QTest::qWait(400);
	QCOMPARE(boxes.count(), 0);
}


void ClimateTreeSelectorTest::addedStationJoinsTheTree() {
	StationServer server;
	server.setStationList(QJsonArray{ stationObject("Potsdam", "Potsdam", "DEU", "BB") });
	server.setContainer("Potsdam.mvb", makeLoader(ALL_SERIES));
	LibraryMessageBoxes boxes;
	m_settings.remoteURL = server.baseUrl();
	m_settings.langId = "en";
	ClimateTreeSelector selector;
	selector.setupUI(m_settings);
	QTRY_VERIFY(addButton(selector)->isEnabled());

	// Set inside the callback by reference. That works because the click below returns only after
	// the dialog has closed.
	bool added = false;
	whenModal("MTRGUI__AddClimateDataDialog", [&](QWidget * dialog) {
		dialog->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(0);
		QTreeView * remote = dialog->findChild<QTreeView *>("treeViewRemote");
		const QAbstractItemModel * m = remote->model();
		// Read from the inside out: continent, country, province, city, then the station of the
		// same name as its city.
		const QModelIndex station = find(m, "Potsdam", find(m, "Potsdam", find(m, "Brandenburg", find(m, "Germany",
																								  find(m, "Europe")))));
		QVERIFY(station.isValid());
		remote->selectionModel()->select(station, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
		dialog->findChild<QPushButton *>("pushButtonAdd")->click();
		// The download runs while the dialog is open; this macro keeps the event loop going until
		// the message appears.
		QTRY_COMPARE(boxes.count(), 1);
		added = boxes.last().m_text == "Climate added to user database.";
		// Ends the modal loop, which lets the click on the add button return.
		dialog->close();
	});
	addButton(selector)->click();
	QVERIFY(added);

	// the tree holds the new station in blue, fully expanded as before
	const QAbstractItemModel * model = tree(selector)->model();
	// Looked up only now, as the branch did not exist before the station was added.
	const QModelIndex europe = find(model, "Europe");
	QVERIFY(europe.isValid());
	const QModelIndex station = find(model, "Potsdam", find(model, "Potsdam", find(model, "Brandenburg",
																				   find(model, "Germany", europe))));
	QVERIFY(station.isValid());
	QCOMPARE(station.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
	QVERIFY(tree(selector)->isExpanded(find(model, "Germany", europe)));
	// The file is stored below the user database in folders named after the categories of the
	// station.
	QVERIFY(selector.hasClimateFile(ZUL::Path((m_settings.userClimateDBDir
											   + "/Europe/Germany/Brandenburg/Potsdam/Potsdam.mvb").toStdString())));
}


// Handing over a station whose file is already in the tree must refresh it, not add a second row;
// a station with a new file adds one. The first part therefore expects one child of Own and the
// second part two.
void ClimateTreeSelectorTest::replacedStationIsNotShownTwice() {
	ClimateTreeSelector selector;
	selector.setupUI(m_settings);
	QVERIFY(selector.selectByName("u"));
	const StationInformation replaced = selector.selectedClimate();
	// The slot is called by name, and the type in Q_ARG must match its parameter as written, with
	// the namespace.
	QVERIFY(QMetaObject::invokeMethod(&selector, "onAddStationToUserDatabase", Q_ARG(MTRGUI::StationInformation, replaced)));
	const QAbstractItemModel * model = tree(selector)->model();
	QCOMPARE(model->rowCount(find(model, "Own")), 1);
	// The tree is opened again after the change, so the user does not lose the view of the branch.
	QVERIFY(tree(selector)->isExpanded(find(model, "Own")));

	StationInformation added("en");
	added.readInfo(QFileInfo(writeClimateFile(m_tmp->filePath("user/Own/v.mvb"), ALL_SERIES)), MTRGUI::CS_UserClimateDB,
				   true, false);
	added.m_name = "v";
	// Puts v beside u, as the tree places a station by its categories.
	added.m_categories = QStringList("Own");
	QVERIFY(QMetaObject::invokeMethod(&selector, "onAddStationToUserDatabase", Q_ARG(MTRGUI::StationInformation, added)));
	QCOMPARE(model->rowCount(find(model, "Own")), 2);
}


void ClimateTreeSelectorTest::tableButton() {
	ClimateTreeSelector selector;
	selector.setupUI(m_settings);
	QToolButton * table = selector.findChild<QToolButton *>("toolButtonTableView");
	// nothing selected: nothing happens (a modal dialog would block here)
	table->click();
	QVERIFY(QApplication::activeModalWidget() == nullptr);

	QVERIFY(selector.selectByName("x"));
	// Copied out in the callback, because the dialog may be gone once the click returns.
	QString title;
	whenModal("MTRGUI__ClimateTableViewDialog", [&title](QWidget * dialog) {
		title = dialog->windowTitle();
		dialog->close();
	});
	table->click();
	// The title shows Testort, not the name x under which the station stands in the tree.
	QCOMPARE(title, QString("Climate table view Testort"));
}


// Uses its own settings with the database from the data folder, plus two user files with different
// series, so that the picture shows both colours and bars of different lengths.
void ClimateTreeSelectorTest::screenshot() {
	QTemporaryDir dir;
	MTRGUI::Settings settings;
	// The macro must be a string literal, as it is joined with the folder name at compile time.
	settings.climateDBDir = MTRGUI_DATA_DIR "/DB_climate";
	settings.userClimateDBDir = dir.filePath("user");
	writeClimateFile(dir.filePath("user/Measurements/Roof 2023.mvb"), TEMPERATURE | RELHUM | SHORTWAVE | WIND | RAIN);
	writeClimateFile(dir.filePath("user/Measurements/Courtyard.mvb"), TEMPERATURE | RELHUM);
	ClimateTreeSelector selector;
	selector.setupUI(settings);
	selector.resize(600, 309);
	// Needs this station in the data folder; renaming or removing it there makes the test fail.
	QVERIFY(selector.selectByName("Region_B_Potsdam"));
	GuiTest::saveScreenshot(&selector, "MTRGUI_ClimateTreeSelector");
}

GUITEST_MAIN(ClimateTreeSelectorTest)
#include "MTRGUI_ClimateTreeSelectorTest.moc"
