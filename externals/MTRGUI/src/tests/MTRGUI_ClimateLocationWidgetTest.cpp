// Tests of the climate location page: the project's state loaded without signals, the references
// of database stations and own files, "No climate data", location fields and time zones, albedo,
// database directories, the description, the buttons, and screenshots of both tabs.
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeView>
#include "GuiTest_Main.h"

#include "ZUL_Path.h"

#include "MTRGUI_ClimateLocationWidget.h"

#include "MTRGUI_TestHelpers.h"

using namespace MTRGUITest;
using MTRGUI::ClimateLocationWidget;
using MTRGUI::StationInformation;

namespace {

// Base name of the station that the page selects by itself when climate is switched on again.
// init() writes a file of this name, and noClimateAndBack() expects its reference.
const char * const DEFAULT_STATION = "DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m";

ZUL::Path path(const QString & text) {
	return ZUL::Path(text.toStdString());
}

/*! Receives the web pages that the page opens. */
class UrlCatcher : public QObject {
	Q_OBJECT
public:
	// URL handlers are registered for the whole process and call the slot by its name, so open()
	// has to stay a slot taking a QUrl. While an object of this class lives, https pages land in
	// m_urls and no browser starts.
	UrlCatcher() { QDesktopServices::setUrlHandler("https", this, "open"); }
	// Without this, Qt would keep a handler whose receiver is gone.
	~UrlCatcher() override { QDesktopServices::unsetUrlHandler("https"); }
	QList<QUrl>	m_urls;
public slots:
	void open(const QUrl & url) { m_urls << url; }
};

} // namespace


// Every test builds its own page on fresh files from init() and works on the child widgets by
// their object names. The signal spies are created after the setup, and often after the project is
// loaded, so that they count only what the tested step announces.
class ClimateLocationWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void cleanup();
	void formListsAndValidators();
	void projectWithoutClimate();
	void projectWithDatabaseStation();
	void projectWithRelativeFile();
	void chosenStationsAreReferenced();
	void noClimateAndBack();
	void timeZonesAndUnreadableFiles();
	void albedo();
	void databasePathsReachTheTree();
	void descriptionEscapesStationTexts();
	void buttons();
	void screenshots();

private:
	std::unique_ptr<ClimateLocationWidget> widget();
	// Returns null if no child has this name and type. The tests use the result without a check,
	// so renaming a widget in the form has to be followed here.
	template <class T> T * child(ClimateLocationWidget & w, const char * name) { return w.findChild<T *>(name); }
	/*! Selects the station of that file in the embedded tree, as a user would. */
	void selectInTree(ClimateLocationWidget & w, const QString & file);

	// Holds all files of the current test; the paths below point into it and are valid until
	// cleanup().
	std::unique_ptr<QTemporaryDir>	m_tmp;
	MTRGUI::Settings				m_settings;
	// Path of a project file that is not created. Only its directory matters, as the base of
	// relative references.
	QString							m_project;
	QString							m_localFile;
	QString							m_defaultFile;
	QString							m_otherFile;
	QString							m_userFile;
};


// Runs before each test function, so no test sees files or settings changed by another one.
void ClimateLocationWidgetTest::init() {
	// QSignalSpy can record the station argument of copyClimateToLocation only if its type is
	// known to the meta-object system under this name.
	qRegisterMetaType<StationInformation>("MTRGUI::StationInformation");
	m_tmp.reset(new QTemporaryDir);
	m_settings = MTRGUI::Settings();
	m_settings.climateDBDir = m_tmp->filePath("std");
	m_settings.userClimateDBDir = m_tmp->filePath("user");
	m_defaultFile = writeClimateFile(m_tmp->filePath(QString("std/DE/%1.mvb").arg(DEFAULT_STATION)), ALL_SERIES);
	// The city differs from that of the default station, so the description shows which file was
	// loaded.
	m_otherFile = writeClimateFile(m_tmp->filePath("std/DE/other.mvb"), makeLoader(ALL_SERIES, "Otherton"));
	m_userFile = writeClimateFile(m_tmp->filePath("user/Own/u.mvb"), ALL_SERIES);
	m_project = m_tmp->filePath("project/house.rmxml");
	CDL local = makeLoader(ALL_SERIES, "Localtown");
	// Differs from the UTC +1 of the other station, so a time zone left over from an earlier
	// station would be noticed.
	local.m_timeZone = -5;
	m_localFile = writeClimateFile(m_tmp->filePath("project/local.mvb"), local);
}


void ClimateLocationWidgetTest::cleanup() {
	// Deleting the QTemporaryDir also removes the directory with all files written by the test.
	m_tmp.reset();
}


// Returns a page that is set up with the directories of init() but not shown, and that has no
// project yet. The caller owns it.
std::unique_ptr<ClimateLocationWidget> ClimateLocationWidgetTest::widget() {
	std::unique_ptr<ClimateLocationWidget> w(new ClimateLocationWidget);
	w->setupUI(m_settings);
	return w;
}


void ClimateLocationWidgetTest::selectInTree(ClimateLocationWidget & w, const QString & file) {
	QTreeView * tree = child<QTreeView>(w, "treeView");
	const QAbstractItemModel * model = tree->model();
	// The model keeps the file path of a station in Qt::UserRole. The search starts at the first
	// top-level row and has to be recursive, since the stations lie below their category rows.
	QModelIndexList found = model->match(model->index(0, 0), Qt::UserRole, file, 1,
										 Qt::MatchExactly | Qt::MatchRecursive);
	// A failure leaves only this helper: the test is marked as failed, but the calling function
	// goes on.
	QVERIFY2(!found.isEmpty(), qPrintable(file));
	// Goes through the selection model, so the page receives the same selection change as after a
	// mouse click.
	tree->selectionModel()->select(found.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}


void ClimateLocationWidgetTest::formListsAndValidators() {
	auto w = widget();
	QCOMPARE(w->objectName(), QString("MTRGUI__ClimateLocationWidget"));
	QCOMPARE(child<QTabWidget>(*w, "tabWidget")->currentIndex(), 1);
	QVERIFY(child<QRadioButton>(*w, "radioButtonSelectClimate")->isChecked());
	QComboBox * zones = child<QComboBox>(*w, "comboBoxTimeZone");
	// One entry for each whole hour from -12 to +12, so index = zone + 12. Index 7 is therefore
	// UTC -5, and zero is written with a plus sign.
	QCOMPARE(zones->count(), 25);
	QCOMPARE(zones->itemText(0), QString("UTC -12"));
	QCOMPARE(zones->itemText(11), QString("UTC -1"));
	QCOMPARE(zones->itemText(12), QString("UTC +0"));
	QCOMPARE(zones->itemText(24), QString("UTC +12"));
	QCOMPARE(zones->itemData(7).toInt(), -5);
	QComboBox * albedo = child<QComboBox>(*w, "comboBoxAlbedo");
	QCOMPARE(albedo->count(), 9);
	QCOMPARE(albedo->itemText(8), QString("Dry new fallen snow - 0.82"));
	// The item text joins name and number, while the item data holds the bare number.
	QCOMPARE(albedo->itemData(2).toDouble(), 0.37);
	// An editable combo box gets a completer by default, which would complete typed numbers to
	// entries of the list.
	QVERIFY(albedo->completer() == nullptr);
	QLineEdit * latitude = child<QLineEdit>(*w, "lineEditLatitude");
	latitude->setReadOnly(false);
	// 95 lies outside the range of a latitude; the tool tip has to be the text that names the
	// permitted range.
	latitude->setText("95");
	QCOMPARE(latitude->toolTip(), QString("Latitude in degrees, -90 (south pole) to +90 (north pole)."));
	QVERIFY(!child<QPushButton>(*w, "pushButtonCopyToLocation")->icon().isNull());
	QVERIFY(!child<QPushButton>(*w, "pushButtonClimateInformation")->icon().isNull());
}


void ClimateLocationWidgetTest::projectWithoutClimate() {
	auto w = widget();
	QSignalSpy references(w.get(), &ClimateLocationWidget::climateDataPathChanged);
	// The form with three arguments takes the file itself; the one with four takes a reference
	// with a placeholder and the file it stands for.
	w->updateFromProject(path(m_project), ZUL::Path(), MTRGUI::CS_None);
	QCOMPARE(references.size(), 0);
	QVERIFY(child<QRadioButton>(*w, "radioButtonNoClimateData")->isChecked());
	QVERIFY(!child<QRadioButton>(*w, "radioButtonSelectClimate")->isChecked());
	// isHidden() tells whether a widget was hidden explicitly. isVisible() would be false for all
	// of them, because the page itself is never shown in this test.
	for (const char * name : { "tabWidget", "groupBoxLocation", "groupBoxPreview", "groupBoxDescription" })
		QVERIFY2(child<QWidget>(*w, name)->isHidden(), name);
	QVERIFY(!child<QPushButton>(*w, "pushButtonCopyToLocation")->isEnabled());
	QVERIFY(!child<QPushButton>(*w, "pushButtonReport")->isEnabled());

	// a database station afterwards: shown and located again, still without signal
	w->updateFromProject(path(m_project), path("${Climate Database}/DE/other.mvb"), path(m_otherFile), MTRGUI::CS_ClimateDB);
	// Loading a project only displays its state. A signal here would make the host believe that
	// the user had changed the climate.
	QCOMPARE(references.size(), 0);
	QVERIFY(!child<QWidget>(*w, "tabWidget")->isHidden());
	QVERIFY(child<QPushButton>(*w, "pushButtonReport")->isEnabled());
}


void ClimateLocationWidgetTest::projectWithDatabaseStation() {
	auto w = widget();
	QSignalSpy references(w.get(), &ClimateLocationWidget::climateDataPathChanged);
	w->updateFromProject(path(m_project), path("${Climate Database}/DE/other.mvb"), path(m_otherFile), MTRGUI::CS_ClimateDB);
	QCOMPARE(references.size(), 0);
	// Tab 0 holds the database tree and tab 1 the file name. A new page starts on tab 1, so the
	// change shows that the station was found in the tree.
	QCOMPARE(child<QTabWidget>(*w, "tabWidget")->currentIndex(), 0);
	const QString description = child<QTextBrowser>(*w, "textBrowserDescription")->toPlainText();
	QVERIFY2(description.contains("Climate data from standard database."), qPrintable(description));
	QVERIFY(description.contains("Otherton"));
	QVERIFY(description.contains("Elevation: 81 m"));
	QCOMPARE(child<QLineEdit>(*w, "lineEditLatitude")->text(), QString("52.4"));
	QCOMPARE(child<QLineEdit>(*w, "lineEditLongitude")->text(), QString("13.1"));
	// Coordinates and time zone belong to the climate file and are only displayed here.
	QVERIFY(child<QLineEdit>(*w, "lineEditLatitude")->isReadOnly());
	QCOMPARE(child<QComboBox>(*w, "comboBoxTimeZone")->currentText(), QString("UTC +1"));
	QVERIFY(!child<QComboBox>(*w, "comboBoxTimeZone")->isEnabled());

	// a reference the tree does not know falls back to the file tab with the project's file
	w->updateFromProject(path(m_project), path("${Climate Database}/gone.mvb"), path(m_otherFile), MTRGUI::CS_ClimateDB);
	QCOMPARE(references.size(), 0);
	QCOMPARE(child<QTabWidget>(*w, "tabWidget")->currentIndex(), 1);
	QCOMPARE(child<QLineEdit>(*w, "lineEditFilename")->text(), m_otherFile);
}


void ClimateLocationWidgetTest::projectWithRelativeFile() {
	auto w = widget();
	QSignalSpy references(w.get(), &ClimateLocationWidget::climateDataPathChanged);
	// The file is passed with its full path; CS_UserFileRelative alone makes the page show it
	// relative to the project.
	w->updateFromProject(path(m_project), path(m_localFile), MTRGUI::CS_UserFileRelative);
	QCOMPARE(references.size(), 0);
	QCOMPARE(child<QTabWidget>(*w, "tabWidget")->currentIndex(), 1);
	QVERIFY(child<QRadioButton>(*w, "radioButtonRelativeFilePathProjectDir")->isChecked());
	// The file lies in the same directory as house.rmxml, so nothing but its name remains after
	// the placeholder.
	QCOMPARE(child<QLabel>(*w, "labelFileNameReference")->text(), QString("${Project Directory}/local.mvb"));
	QCOMPARE(child<QComboBox>(*w, "comboBoxTimeZone")->currentIndex(), 7);		// UTC -5
	QVERIFY(child<QTextBrowser>(*w, "textBrowserDescription")->toPlainText().contains("User climate data file."));

	// Switching the kind of path is a user action and announces the new reference at once, with
	// the file unchanged.
	child<QRadioButton>(*w, "radioButtonAbsoluteFilePath")->click();
	QCOMPARE(references.last().at(0).toString(), m_localFile);
	child<QRadioButton>(*w, "radioButtonRelativeFilePathProjectDir")->click();
	QCOMPARE(references.last().at(0).toString(), QString("${Project Directory}/local.mvb"));

	// without a project path the name is referenced as entered
	w->setProjectPath(ZUL::Path());
	// The relative button is still checked from the step before. Switching away first makes the
	// next click a real change, which has to announce the reference again.
	child<QRadioButton>(*w, "radioButtonAbsoluteFilePath")->click();
	child<QRadioButton>(*w, "radioButtonRelativeFilePathProjectDir")->click();
	QCOMPARE(references.last().at(0).toString(), m_localFile);
}


void ClimateLocationWidgetTest::chosenStationsAreReferenced() {
	auto w = widget();
	// Starts with an own file on tab 1, so the selection in the tree also has to bring the
	// database tab to the front.
	w->updateFromProject(path(m_project), path(m_localFile), MTRGUI::CS_UserFileAbsolute);
	QSignalSpy references(w.get(), &ClimateLocationWidget::climateDataPathChanged);
	selectInTree(*w, m_userFile);
	// The path below the user directory is kept and the directory itself becomes the placeholder:
	// user/Own/u.mvb turns into Own/u.mvb behind it.
	QCOMPARE(references.last().at(0).toString(), QString("${User Climate Database}/Own/u.mvb"));
	QCOMPARE(child<QTabWidget>(*w, "tabWidget")->currentIndex(), 0);
	QVERIFY(child<QTextBrowser>(*w, "textBrowserDescription")->toPlainText().contains("Climate data from user database."));
	selectInTree(*w, m_otherFile);
	QCOMPARE(references.last().at(0).toString(), QString("${Climate Database}/DE/other.mvb"));
	// Compares with the count so far and not with a fixed number, as only the effect of the tab
	// change matters here.
	const int count = references.size();
	child<QTabWidget>(*w, "tabWidget")->setCurrentIndex(1);		// a tab change references nothing
	QCOMPARE(references.size(), count);
}


void ClimateLocationWidgetTest::noClimateAndBack() {
	auto w = widget();
	// Begins with a station other than the default one, so the way back has to change the
	// selection.
	w->updateFromProject(path(m_project), path("${Climate Database}/DE/other.mvb"), path(m_otherFile), MTRGUI::CS_ClimateDB);
	QSignalSpy references(w.get(), &ClimateLocationWidget::climateDataPathChanged);
	child<QRadioButton>(*w, "radioButtonNoClimateData")->click();
	QCOMPARE(references.size(), 1);
	// The empty reference is how the page tells its host that the project has no climate.
	QCOMPARE(references.last().at(0).toString(), QString());
	QVERIFY(child<QWidget>(*w, "groupBoxPreview")->isHidden());

	// back: the default station is chosen and referenced
	child<QRadioButton>(*w, "radioButtonSelectClimate")->click();
	// Two signals so far: the empty reference and the default station. The page does not return to
	// other.mvb, which was selected before.
	QCOMPARE(references.size(), 2);
	QCOMPARE(references.last().at(0).toString(), QString("${Climate Database}/DE/%1.mvb").arg(DEFAULT_STATION));
	QCOMPARE(child<QTabWidget>(*w, "tabWidget")->currentIndex(), 0);

	// with the default station selected already, nothing changes and nothing is referenced
	child<QRadioButton>(*w, "radioButtonNoClimateData")->click();
	child<QRadioButton>(*w, "radioButtonSelectClimate")->click();
	// The third signal is the empty reference from the second switch to no climate; switching back
	// adds none.
	QCOMPARE(references.size(), 3);
	QCOMPARE(references.last().at(0).toString(), QString());

	// "Copy to..." does nothing without climate
	QSignalSpy copies(w.get(), &ClimateLocationWidget::copyClimateToLocation);
	child<QRadioButton>(*w, "radioButtonNoClimateData")->click();
	// The button is disabled without climate and click() would have no effect, so the slot is
	// called by its name to test its own check.
	QMetaObject::invokeMethod(w.get(), "on_pushButtonCopyToLocation_clicked");
	QCOMPARE(copies.size(), 0);
}


void ClimateLocationWidgetTest::timeZonesAndUnreadableFiles() {
	CDL far = makeLoader(ALL_SERIES);
	// The list ends at +12. Zone 13 would give index 13 + 12 = 25, one past the last index 24, and
	// the page falls back to index 12.
	far.m_timeZone = 13;
	const QString farFile = writeClimateFile(m_tmp->filePath("project/far.mvb"), far);
	auto w = widget();
	w->updateFromProject(path(m_project), path(farFile), MTRGUI::CS_UserFileAbsolute);
	QCOMPARE(child<QComboBox>(*w, "comboBoxTimeZone")->currentIndex(), 12);		// outside the list: UTC +0

	// an unreadable file: no message, no location, but its reference
	QFile broken(m_tmp->filePath("project/broken.mvb"));
	QVERIFY(broken.open(QIODevice::WriteOnly));
	broken.write("no container");
	broken.close();
	// Has to exist before the file is read, since it counts the message boxes of the library from
	// here on.
	LibraryMessageBoxes boxes;
	QSignalSpy references(w.get(), &ClimateLocationWidget::climateDataPathChanged);
	// With absolute paths the expected reference is simply the file name.
	child<QRadioButton>(*w, "radioButtonAbsoluteFilePath")->setChecked(true);
	QLineEdit * file = child<QLineEdit>(*w, "lineEditFilename");
	file->setText(broken.fileName());
	// setText() does not emit editingFinished(), so the end of the user's input is signalled by
	// hand.
	emit file->editingFinished();
	QCOMPARE(boxes.count(), 0);
	QCOMPARE(references.last().at(0).toString(), broken.fileName());
	// The dashes replace the coordinates of the file shown before, which must not stay next to a
	// climate that could not be read.
	QCOMPARE(child<QLineEdit>(*w, "lineEditLatitude")->text(), QString("---"));
	QCOMPARE(child<QLineEdit>(*w, "lineEditLongitude")->text(), QString("---"));
	QCOMPARE(child<QComboBox>(*w, "comboBoxTimeZone")->currentIndex(), 12);
	QVERIFY(child<QTextBrowser>(*w, "textBrowserDescription")->toPlainText().contains("No valid climate selected."));
}


void ClimateLocationWidgetTest::albedo() {
	auto w = widget();
	QSignalSpy albedos(w.get(), &ClimateLocationWidget::albedoChanged);
	// On a new page the value 0.2 announces nothing; only a real change of the albedo emits the
	// signal.
	w->setAlbedo(0.2);
	QCOMPARE(albedos.size(), 0);
	w->setAlbedo(0.2 * (1 + 1e-14));		// within the relative tolerance
	QCOMPARE(albedos.size(), 0);
	w->setAlbedo(0.3);
	QCOMPARE(albedos.size(), 1);
	QCOMPARE(albedos.last().at(0).toDouble(), 0.3);
	QComboBox * combo = child<QComboBox>(*w, "comboBoxAlbedo");
	// setAlbedo() stores and announces the value but leaves the text of the combo box alone until
	// the next refresh, here the one by updateFromProject().
	QVERIFY(combo->currentText() != "0.3");
	w->updateFromProject(path(m_project), path(m_localFile), MTRGUI::CS_UserFileAbsolute);
	QCOMPARE(combo->currentText(), QString("0.3"));

	// entered: announced, and written back by the next refresh unless the host takes it
	combo->lineEdit()->setText("0.45");
	// Needed because setText() alone does not count as a finished input.
	emit combo->lineEdit()->editingFinished();
	QCOMPARE(albedos.size(), 2);
	QCOMPARE(albedos.last().at(0).toDouble(), 0.45);
	// An albedo is the reflected share of the radiation and cannot exceed 1, so 5 is not
	// announced.
	combo->lineEdit()->setText("5");
	emit combo->lineEdit()->editingFinished();
	QCOMPARE(albedos.size(), 2);		// no albedo
	// The tab change refreshes the page. Nobody has passed 0.45 to setAlbedo(), so the stored 0.3
	// returns to the field.
	child<QTabWidget>(*w, "tabWidget")->setCurrentIndex(0);
	QCOMPARE(combo->currentText(), QString("0.3"));
}


void ClimateLocationWidgetTest::databasePathsReachTheTree() {
	auto w = widget();
	QTemporaryDir other;
	// Written before the paths are set, so that the file exists when the tree reads the new
	// directory.
	const QString moved = writeClimateFile(other.filePath("user/Moved/m.mvb"), ALL_SERIES);
	w->setDatabasePaths(m_settings.climateDBDir, other.filePath("user"));
	QCOMPARE(w->settings().userClimateDBDir, other.filePath("user"));
	QSignalSpy references(w.get(), &ClimateLocationWidget::climateDataPathChanged);
	// Finds the station only if the tree has really read the new user directory; the old one has
	// no such file.
	selectInTree(*w, moved);
	QCOMPARE(references.last().at(0).toString(), QString("${User Climate Database}/Moved/m.mvb"));
}


void ClimateLocationWidgetTest::descriptionEscapesStationTexts() {
	// The texts come from the climate file and are shown in a rich text browser. Markup in them
	// has to appear literally and must not be interpreted.
	CDL loader = makeLoader(ALL_SERIES, "<b>Bold</b> & <i>x</i>");
	loader.m_comment = "line one\n<img src=\"x.png\"> <script>two</script>";
	const QString file = writeClimateFile(m_tmp->filePath("project/odd.mvb"), loader);
	auto w = widget();
	w->updateFromProject(path(m_project), path(file), MTRGUI::CS_UserFileAbsolute);
	const QString html = child<QTextBrowser>(*w, "textBrowserDescription")->toHtml();
	const QString text = child<QTextBrowser>(*w, "textBrowserDescription")->toPlainText();
	QVERIFY2(text.contains("<b>Bold</b> & <i>x</i>"), qPrintable(text));
	// The line break of the comment has to survive as well, although a plain newline in HTML
	// counts as a space.
	QVERIFY(text.contains("line one\n<img src=\"x.png\"> <script>two</script>"));
	// An interpreted tag would be written as <img by toHtml(), while an escaped one appears as
	// &lt;img.
	QVERIFY(!html.contains("<img"));
}


void ClimateLocationWidgetTest::buttons() {
	auto w = widget();
	w->updateFromProject(path(m_project), path(m_localFile), MTRGUI::CS_UserFileAbsolute);
	QSignalSpy copies(w.get(), &ClimateLocationWidget::copyClimateToLocation);
	QSignalSpy reports(w.get(), &ClimateLocationWidget::showClimateReport);
	child<QPushButton>(*w, "pushButtonCopyToLocation")->click();
	QCOMPARE(copies.size(), 1);
	// The name is the file name without its suffix; the city in this file is Localtown.
	QCOMPARE(copies.last().at(0).value<StationInformation>().m_name, QString("local"));
	selectInTree(*w, m_otherFile);
	child<QPushButton>(*w, "pushButtonCopyToLocation")->click();
	QCOMPARE(copies.last().at(0).value<StationInformation>().m_name, QString("other"));
	child<QPushButton>(*w, "pushButtonReport")->click();
	QCOMPARE(reports.size(), 1);

	// Catches the pages from here on; without it the clicks below would start the web browser.
	UrlCatcher urls;
	child<QPushButton>(*w, "pushButtonHelp")->click();
	child<QPushButton>(*w, "pushButtonClimateInformation")->click();
	MTRGUI::Settings german = m_settings;
	german.langId = "de";
	// The language of the help page is taken from the settings at the time of the click, so the
	// existing page needs no rebuild. The expected list has the two English addresses first and
	// the German one last.
	w->setSettings(german);
	child<QPushButton>(*w, "pushButtonHelp")->click();
	QCOMPARE(urls.m_urls, QList<QUrl>({ QUrl(MTRGUI::HELP_URL_CLIMATE_DATA_EN), QUrl(MTRGUI::HELP_URL_CLIMATE_INFO_EN),
										QUrl(MTRGUI::HELP_URL_CLIMATE_DATA_DE) }));
}


void ClimateLocationWidgetTest::screenshots() {
	MTRGUI::Settings settings;
	// The pictures show real data from the program's database; only the user directory is the
	// temporary one.
	settings.climateDBDir = MTRGUI_DATA_DIR "/DB_climate";
	settings.userClimateDBDir = m_tmp->filePath("user");
	// a page at its initial size showing the Potsdam station of the program's database
	auto showPotsdam = [this, &settings](ClimateLocationWidget & w) {
		w.setupUI(settings);
		w.resize(1087, 846);
		w.show();
		w.updateFromProject(path(m_project), path("${Climate Database}/DIN4108_2/Region_B_Potsdam.mvb"),
							path(settings.climateDBDir + "/DIN4108_2/Region_B_Potsdam.mvb"), MTRGUI::CS_ClimateDB);
		// Lets the event loop run, so layout and painting are done before the picture is taken.
		QTest::qWait(20);
	};
	ClimateLocationWidget w;
	showPotsdam(w);
	GuiTest::saveScreenshot(&w, "MTRGUI_ClimateLocationWidget_database");
	w.updateFromProject(path(m_project), path(m_localFile), MTRGUI::CS_UserFileRelative);
	QTest::qWait(20);
	GuiTest::saveScreenshot(&w, "MTRGUI_ClimateLocationWidget_file");

	// the German page, whose texts are longer
	QTranslator translator;
	QVERIFY(translator.load("Wendora_de", MTRGUI_TRANSLATIONS_DIR));
	// Has to come before the German page is built, because its texts are translated during setup.
	QCoreApplication::installTranslator(&translator);
	{
		// The lambda captured the settings by reference, so the next page is set up with the new
		// language.
		settings.langId = "de";
		ClimateLocationWidget german;
		showPotsdam(german);
		QCOMPARE(child<QPushButton>(german, "pushButtonHelp")->text(), QString("Hilfe"));
		QCOMPARE(child<QComboBox>(german, "comboBoxAlbedo")->itemText(0), QString("Trockener, ebener Boden - 0.2"));
		GuiTest::saveScreenshot(&german, "MTRGUI_ClimateLocationWidget_de");
	}
	// The German page is gone by now, so it does not have to react to the change of language.
	QCoreApplication::removeTranslator(&translator);
}

GUITEST_MAIN(ClimateLocationWidgetTest)
#include "MTRGUI_ClimateLocationWidgetTest.moc"
