/*
 * Tests the climate management dialog by itself and together with the page that opens it. Dialogs
 * opened by the page run modally, so the work on them is queued before the click and carried out
 * inside the dialog's own event loop. Message boxes of the program and of the climate library go
 * to one recorder per test, so a single count covers both. init() leaves a page that has already
 * loaded REGION_B, and the spies of the tests count from there.
 */
#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "GuiTest_Main.h"
#include "ClimateTestDatabases.h"

#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"

#include "Ornex_Directories.h"

#include "RZ_Climate.h"
#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_Room.h"

#include "MTRGUI_ClimateTreeSelector.h"
#include "MTRGUI_MessageBoxHook.h"

#include "CalculationInputWidget.h"
#include "ClimateDataDialog.h"
#include "ClimateDatabases.h"

using InputTest::REGION_B;
using InputTest::REGION_C;
using InputTest::writeClimateVariant;

namespace {

/*! Collects what reaches the program's message handler while it is the current one. */
class RecordingMessageHandler : public ZUL::MessageHandler {
public:
	// Registers itself, so the object must exist before the code whose messages are wanted. The
	// destructor goes back to the default handler, not to one that may have been set before, so
	// these objects should not be nested.
	RecordingMessageHandler() { ZUL::MessageRouter::instance().setCurrentHandler(this); }
	~RecordingMessageHandler() override { ZUL::MessageRouter::instance().resetToDefault(); }

	void msg(const std::string& text, ZUL::MessageType t, const char* functionID, int verboseLevel) override {
		if (t == ZUL::Error)
			m_errors.push_back(text);
		// Passed on to the base class whatever the type is, so that recording does not swallow the
		// normal output.
		ZUL::MessageHandler::msg(text, t, functionID, verboseLevel);
	}

	std::vector<std::string>	m_errors;
};

/*! Runs the work on the dialog that opens modally next, then lets the dialog end. */
void onNextDialog(const std::function<void(ClimateDataDialog*)>& work) {
	// Call this before the click that opens the dialog. The click does not return until the dialog
	// ends, and the timer fires in the dialog's event loop. The function object is copied because
	// this call returns earlier, while whatever it captures by reference must live until the
	// dialog has closed.
	QTimer::singleShot(0, [work]() {
		ClimateDataDialog* dialog = qobject_cast<ClimateDataDialog*>(QApplication::activeModalWidget());
		// A failed check leaves just the lambda, not the test function that queued it.
		QVERIFY(dialog != nullptr);
		work(dialog);
		if (dialog->isVisible()) // the work failed before it ended the dialog
			dialog->reject();
	});
}

} // namespace


/*! The climate management dialog on temporary climate databases: the three region files in the
	standard database, a user database (in a folder with a non-ASCII name) with its own copy of one
	region file and a custom station.
*/
class ClimateDataDialogTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase();
	void init();
	void cleanup();

	void formAndSettings();
	void preselectsShownFile();
	void libraryMessagesReachTheProgramLog();
	void pageTakesChosenStation();
	void pageIgnoresCancelAndEmptyChoice();
	void assessmentModeOpensNothing();
	void screenshot();

private:
	// The tree belongs to the library's selector, so it is found by its object name within the
	// dialog.
	QTreeView* tree(ClimateDataDialog* dialog) const { return dialog->findChild<QTreeView*>(QStringLiteral("treeView")); }
	QComboBox* locations() const { return m_page->findChild<QComboBox*>(QStringLiteral("comboBoxLocation")); }
	/*! The absolute file of the selected station, empty without one. */
	static QString selectedFile(const ClimateDataDialog& dialog) { return dialog.selectedClimate().m_file.absoluteFilePath(); }

	InputTest::ClimateTestDatabases	m_databases;
	const QString&		m_standardDir = m_databases.m_standardDir;
	const QString&		m_userDir = m_databases.m_userDir;
	RZ::Database&		m_db = m_databases.m_db;
	RZ::Climate			m_climate;
	RZ::Room			m_room;
	CalculationInputWidget*	m_page = nullptr;
	/*! Answers the boxes of the program and of the climate library. */
	GuiTest::MessageBoxRecorder*	m_boxes = nullptr;
	// What was installed before init(); cleanup() puts it back.
	Ornex::MessageBoxFunction		m_previousLibraryHook;
};


// Region C exists in both databases under the same relative path, so the tests can tell which one
// is preferred. Graz exists in the user database alone.
void ClimateDataDialogTest::initTestCase() {
	QVERIFY(m_databases.setUp(QStringLiteral("Klimadaten Österreich")));
	writeClimateVariant(m_userDir + "/" + REGION_C, "Mannheim (own)");
	writeClimateVariant(m_userDir + QStringLiteral("/Custom/Graz.mvb"), "Graz", "Austria");
}


void ClimateDataDialogTest::init() {
	m_boxes = new GuiTest::MessageBoxRecorder;
	// The library opens its boxes through a hook of its own. Sending them to the same recorder
	// means that a count of 0 speaks for the library too.
	m_previousLibraryHook = MTRGUI::setMessageBoxHook(m_boxes->function());
	m_room = RZ::Room();
	m_room.m_climateDataFilePath = REGION_B;
	m_climate = RZ::Climate();
	m_page = new CalculationInputWidget(nullptr, &m_db, &m_climate, &m_room);
	m_page->updateUI();
}


void ClimateDataDialogTest::cleanup() {
	delete m_page;
	// The hook is taken out before the recorder is deleted, so the library is not left with a
	// function of a deleted object.
	MTRGUI::setMessageBoxHook(m_previousLibraryHook);
	delete m_boxes;
}


void ClimateDataDialogTest::formAndSettings() {
	// The blanks around the address are on purpose: the settings have to come out trimmed. The
	// entry is removed right after reading, before the first comparison can end the test and leave
	// it behind.
	QSettings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME).setValue("ClimateStationServiceAddress", " http://127.0.0.1:1 ");
	const MTRGUI::Settings settings = ClimateDataDialog::programSettings();
	QSettings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME).remove("ClimateStationServiceAddress");
	QCOMPARE(settings.langId, QStringLiteral("en"));
	QVERIFY(settings.browseOption);
	const char* const colors[] = {"#e00000", "#5e8deb", "#ffee00", "#8c0098", "#3bd700"};
	for (int i = 0; i < MTRGUI::Settings::NUM_TYPE_COLORS; ++i)
		QCOMPARE(settings.typeColors[i], QColor(colors[i]));
	QCOMPARE(settings.climateDBDir, m_standardDir);
	QCOMPARE(settings.userClimateDBDir, m_userDir);
	QCOMPARE(settings.remoteURL, QStringLiteral("http://127.0.0.1:1"));
	QVERIFY(ClimateDataDialog::programSettings().remoteURL.isEmpty());

	// the installed databases by default
	ClimateDatabases::setDirectories(QString(), QString());
	QCOMPARE(ClimateDatabases::standardDir(), Ornex::Directories::databasesDir() + QStringLiteral("/DB_climate"));
	QCOMPARE(ClimateDatabases::userDir(), Ornex::Directories::userDataDir() + QStringLiteral("/DB_climate"));
	// Back to the temporary folders before a dialog is built, since the dialog gets its folders
	// from programSettings().
	ClimateDatabases::setDirectories(m_standardDir, m_userDir);

	ClimateDataDialog dialog(ClimateDataDialog::programSettings(), m_page);
	QCOMPARE(dialog.windowTitle(), QStringLiteral("Climate data management"));
	QCOMPARE(dialog.size(), QSize(900, 600));
	QLabel* label = dialog.findChild<QLabel*>();
	QCOMPARE(label->text(), QStringLiteral("Select an existing climate data set or add climate data to the user database."));
	QVERIFY(label->wordWrap());
	QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
	QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
	QWidget* selector = dialog.findChild<QWidget*>(QStringLiteral("MTRGUI__ClimateTreeSelector"));
	QVERIFY(selector != nullptr);
	QCOMPARE(selector->parentWidget(), static_cast<QWidget*>(&dialog));
	// the tree holds the stations of both databases, nothing selected
	QVERIFY(tree(&dialog)->model()->rowCount() > 0);
	// A new dialog has no selection until selectClimateFile() is called.
	QVERIFY(selectedFile(dialog).isEmpty());
	QCOMPARE(m_boxes->count(), 0);
}


// The dialog is given the short path used in the room and has to find the tree entry with the
// matching absolute file. It looks in the user database first and then in the standard one.
void ClimateDataDialogTest::preselectsShownFile() {
	const MTRGUI::Settings settings = ClimateDataDialog::programSettings();
	ClimateDataDialog dialog(settings, m_page);
	// an entry of both databases is the user's file; the path crosses into the library and back
	dialog.selectClimateFile(REGION_C, settings);
	QCOMPARE(selectedFile(dialog), m_userDir + "/" + REGION_C);
	// an entry of the standard database only
	dialog.selectClimateFile(REGION_B, settings);
	QCOMPARE(selectedFile(dialog), m_standardDir + "/" + REGION_B);
	dialog.selectClimateFile(QStringLiteral("Custom/Graz.mvb"), settings);
	QCOMPARE(dialog.selectedClimate().m_city, QStringLiteral("Graz"));
	// an empty path and a file outside the tree change nothing
	dialog.selectClimateFile(QString(), settings);
	dialog.selectClimateFile(QStringLiteral("Custom/Unknown.mvb"), settings);
	// Graz is still selected after both calls, so a path that finds nothing does not clear an
	// earlier selection.
	QCOMPARE(dialog.selectedClimate().m_city, QStringLiteral("Graz"));

	ClimateDataDialog fresh(settings, m_page);
	fresh.selectClimateFile(QStringLiteral("Custom/Unknown.mvb"), settings);
	QVERIFY(selectedFile(fresh).isEmpty());
}


// Puts a file without valid content into the user database and expects the library's complaint
// among the errors of the program's handler.
void ClimateDataDialogTest::libraryMessagesReachTheProgramLog() {
	const QString broken = m_userDir + QStringLiteral("/Custom/Broken.mvb");
	{
		// The block closes the file, so its content is on disk before the dialog reads the folder.
		QFile file(broken);
		QVERIFY(file.open(QIODevice::WriteOnly));
		file.write("not a climate file");
	}
	RecordingMessageHandler handler;
	{
		// Building the dialog is enough, as it reads the databases on construction. The handler
		// was created before it and outlives it.
		ClimateDataDialog dialog(ClimateDataDialog::programSettings(), m_page);
	}
	// Removed before the verdict, so a failure does not leave the broken file to the other tests.
	QFile::remove(broken);
	bool reported = false;
	for (const std::string& text : handler.m_errors)
		reported = reported || text == "Could not read climate file";
	QVERIFY2(reported, "the library's error on a broken database file is in the program's log");
}


void ClimateDataDialogTest::pageTakesChosenStation() {
	QSignalSpy loadSpy(m_page, &CalculationInputWidget::loadsChanged);
	QToolButton* manage = m_page->findChild<QToolButton*>(QStringLiteral("toolButtonManageClimate"));

	// the user picks a station in the tree: the page selects and loads it
	QString preselected;
	// The selection is noted before anything is changed, to check afterwards that the dialog
	// opened on the climate shown by the page.
	onNextDialog([&preselected, this](ClimateDataDialog* dialog) {
		preselected = selectedFile(*dialog);
		QTreeView* view = tree(dialog);
		// The tree keeps the absolute file path under Qt::UserRole. The search has to be
		// recursive, because the stations lie below other entries.
		const QModelIndexList matches = view->model()->match(view->model()->index(0, 0), Qt::UserRole,
			m_userDir + QStringLiteral("/Custom/Graz.mvb"), 1, Qt::MatchRecursive | Qt::MatchExactly);
		QVERIFY(!matches.isEmpty());
		// ClearAndSelect replaces the preselected station instead of adding a second one.
		view->selectionModel()->select(matches.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
		dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
	});
	// Returns after the dialog has been closed, so the results can be compared right away.
	manage->click();
	QCOMPARE(preselected, m_standardDir + "/" + REGION_B);
	QCOMPARE(m_boxes->count(), 0);
	QCOMPARE(locations()->currentData().toString(), QStringLiteral("Custom/Graz.mvb"));
	QCOMPARE(m_climate.currentClimateDataPath(), QStringLiteral("Custom/Graz.mvb"));
	QCOMPARE(loadSpy.count(), 1);

	// accepting the station shown loads it once more
	onNextDialog([](ClimateDataDialog* dialog) { dialog->accept(); });
	manage->click();
	QCOMPARE(m_climate.currentClimateDataPath(), QStringLiteral("Custom/Graz.mvb"));
	// The entry is the same as before, yet it is loaded again, since the file behind it may have
	// been changed in the dialog.
	QCOMPARE(loadSpy.count(), 2);
}


// Two ways to leave without a result: cancelling although another station is selected, and
// accepting without a selection. Neither may load anything or show a message.
void ClimateDataDialogTest::pageIgnoresCancelAndEmptyChoice() {
	QSignalSpy loadSpy(m_page, &CalculationInputWidget::loadsChanged);
	QToolButton* manage = m_page->findChild<QToolButton*>(QStringLiteral("toolButtonManageClimate"));
	onNextDialog([](ClimateDataDialog* dialog) {
		dialog->selectClimateFile(QStringLiteral("Custom/Graz.mvb"), ClimateDataDialog::programSettings());
		dialog->reject();
	});
	manage->click();
	onNextDialog([this](ClimateDataDialog* dialog) {
		tree(dialog)->selectionModel()->clearSelection();
		dialog->accept();
	});
	manage->click();
	QCOMPARE(loadSpy.count(), 0);
	QCOMPARE(m_boxes->count(), 0);
	QCOMPARE(m_climate.currentClimateDataPath(), REGION_B);
	QCOMPARE(locations()->currentData().toString(), REGION_B);
}


// Checks the button and the slot behind it separately. Even if the slot is reached without the
// button, no dialog may open in the assessment mode.
void ClimateDataDialogTest::assessmentModeOpensNothing() {
	QComboBox* modes = m_page->findChild<QComboBox*>(QStringLiteral("comboBoxCalculationMode"));
	modes->setCurrentIndex(modes->findData(RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment));
	QToolButton* manage = m_page->findChild<QToolButton*>(QStringLiteral("toolButtonManageClimate"));
	QVERIFY(!manage->isEnabled());
	bool opened = false;
	// Closes a dialog that opens against expectation; otherwise the call below would wait for a
	// user.
	QTimer::singleShot(0, [&opened]() {
		if (QWidget* modal = QApplication::activeModalWidget()) {
			opened = true;
			modal->close();
		}
	});
	// Called by name, because a click on a disabled button does nothing and would prove nothing
	// about the slot.
	QMetaObject::invokeMethod(m_page, "on_toolButtonManageClimate_clicked");
	// Without a dialog there was no event loop to run the timer. It has to fire here, while the
	// local variable it writes to still exists.
	QCoreApplication::processEvents();
	QVERIFY(!opened);
}


void ClimateDataDialogTest::screenshot() {
	const MTRGUI::Settings settings = ClimateDataDialog::programSettings();
	ClimateDataDialog dialog(settings, nullptr);
	dialog.selectClimateFile(REGION_B, settings);
	// Uses show() and not exec(), so the function goes on and can take the picture.
	dialog.show();
	QVERIFY(QTest::qWaitForWindowExposed(&dialog));
	GuiTest::saveScreenshot(&dialog, QStringLiteral("climate_data_dialog"));
}


GUITEST_MAIN(ClimateDataDialogTest)
#include "ClimateDataDialogTest.moc"
