// Start of the program: the language chosen at start, the German main window, and the program
// itself (help page, global log file, the language message) run as a separate process.
#include <QtTest>

#include "GuiTest_Main.h"

#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"

#include "Ornex_Directories.h"
#include "Ornex_LanguageHandler.h"

#include "RZ_ConstructionType.h"
#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_Room.h"

#include "RoomModelDialog.h"
#include "StartupLanguage.h"

#include "ShellTestSupport.h"

namespace {

/*! The program's environment: its own home, settings and data folders, offscreen. */
QProcessEnvironment programEnvironment(const QString& home) {
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	// The inherited environment stays as the base, so what the process needs to start is still
	// there. insert() replaces a variable that is already set, so the child cannot reach the
	// user's real settings or data.
	env.insert("HOME", home);
	env.insert("XDG_CONFIG_HOME", home + "/config");
	env.insert("XDG_DATA_HOME", home + "/data");
	env.insert("XDG_RUNTIME_DIR", home + "/runtime");
	env.insert("QT_QPA_PLATFORM", "offscreen");
	return env;
}

// The program is looked up beside the test executable, so both have to be built into the same
// directory.
QString programPath() {
	return QCoreApplication::applicationDirPath() + "/WendoraApp";
}

} // namespace


// Qt Test runs the slots in the order of their declaration, after initTestCase(). The language
// handler is one object shared by the tests in this process, so a test that switches to German
// sets English again at its end.
class StartUpTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase();
	void languageAtStart_data();
	void languageAtStart();
	void germanMainWindow();
	void languageGivenForThisStartRulesItsNames();
	void helpEndsBeforeAnythingIsWritten();
	void startWritesTheGlobalLogAndNamesTheLanguage();
	// last: it ends the application's event loop
	void brokenUserDatabaseEndsTheProgram();
};


void StartUpTest::initTestCase() {
	Ornex::LanguageHandler::instance().setup(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME, "Wendora");
	ShellTest::createUserDataDir();
}


// The given id wins whenever one was given, otherwise the stored one is installed. The change is
// announced only when the two differ, compared letter by letter: stored "de" with given "DE"
// installs "DE" and announces it.
void StartUpTest::languageAtStart_data() {
	QTest::addColumn<QString>("stored");
	QTest::addColumn<bool>("given");
	QTest::addColumn<QString>("givenId");
	QTest::addColumn<QString>("installed");
	QTest::addColumn<bool>("announced");
	QTest::newRow("stored only") << "de" << false << "" << "de" << false;
	QTest::newRow("given as stored") << "de" << true << "de" << "de" << false;
	QTest::newRow("given other") << "de" << true << "en" << "en" << true;
	QTest::newRow("letter case differs") << "de" << true << "DE" << "DE" << true;
}


void StartUpTest::languageAtStart() {
	QFETCH(QString, stored);
	QFETCH(bool, given);
	QFETCH(QString, givenId);
	QFETCH(QString, installed);
	QFETCH(bool, announced);
	// Starts as the opposite of the expected value, so the comparison below fails if
	// startupLanguage() leaves its output argument untouched.
	bool announce = !announced;
	QCOMPARE(startupLanguage(stored, given, givenId, announce), installed);
	QCOMPARE(announce, announced);
}


void StartUpTest::germanMainWindow() {
	// "--lang de" with German stored: the German translation is installed and the window speaks it
	Ornex::LanguageHandler::setLangId("de");
	bool announce = false;
	// The translator has to be in place before the window is constructed, because texts translated
	// during construction keep the language of that moment.
	Ornex::LanguageHandler::instance().installTranslator(startupLanguage("de", true, "de", announce));
	{
		// Declared before the window and so destroyed after it: message boxes are recorded for the
		// window's whole life. The enclosing block ends that life before English is installed
		// again.
		GuiTest::MessageBoxRecorder boxes;
		RoomModelDialog window;
		window.m_commandLineProjectFile = ShellTest::exampleProject();
		QVERIFY(ShellTest::waitForWindow(window));
		// A visible window need not have its project yet. Without this wait the room could still
		// lack constructions, and the access to element 0 below would be out of range.
		QVERIFY(ShellTest::waitFor([&window]() { return !window.currentProjectFile().isEmpty(); }));
		QTabWidget* tabs = window.tabWidget();
		QCOMPARE(tabs->tabText(0), QString("Geometrie und Klima"));
		QCOMPARE(tabs->tabText(2), QString("Heizung"));
		// the database items follow the stored language too
		const RZ::ConstructionType* wall = window.database()->constructionById(window.room()->m_constructions[0].m_constructionTypeId);
		QVERIFY(wall != nullptr);
		QVERIFY2(wall->name().startsWith(QString::fromUtf8("Außenwand")), qPrintable(wall->name()));
		window.resize(1280, 800);
		GuiTest::saveScreenshot(&window, "main_window_german");
		QCOMPARE(boxes.count(), 0);
	}
	Ornex::LanguageHandler::instance().installTranslator("en");
	Ornex::LanguageHandler::setLangId("en");
}


void StartUpTest::languageGivenForThisStartRulesItsNames() {
	// "--lang de" with English stored: the database items and the climate names speak German as
	// well, not only the translated texts
	Ornex::LanguageHandler::setLangId("en");
	// Sets the language for this process beside the stored one, which stays "en". Names from the
	// database and the climate list have to follow this value, not the stored setting.
	Ornex::LanguageHandler::setLangIdOfThisRun("de");
	Ornex::LanguageHandler::instance().installTranslator("de");
	{
		GuiTest::MessageBoxRecorder boxes;
		RoomModelDialog window;
		window.m_commandLineProjectFile = ShellTest::exampleProject();
		QVERIFY(ShellTest::waitForWindow(window));
		QVERIFY(ShellTest::waitFor([&window]() { return !window.currentProjectFile().isEmpty(); }));
		QCOMPARE(window.tabWidget()->tabText(0), QString("Geometrie und Klima"));
		const RZ::ConstructionType* wall = window.database()->constructionById(window.room()->m_constructions[0].m_constructionTypeId);
		QVERIFY(wall != nullptr);
		QVERIFY2(wall->name().startsWith(QString::fromUtf8("Außenwand")), qPrintable(wall->name()));
		const QComboBox* climates = window.findChild<QComboBox*>("comboBoxLocation");
		QVERIFY(climates != nullptr);
		QVERIFY2(climates->currentText().contains("Deutschland"), qPrintable(climates->currentText()));
		QCOMPARE(boxes.count(), 0);
	}
	// An empty id lifts the override. That langId() then gives "en" shows that "de" had not
	// replaced the stored language.
	Ornex::LanguageHandler::setLangIdOfThisRun(QString());
	Ornex::LanguageHandler::instance().installTranslator("en");
	QCOMPARE(Ornex::LanguageHandler::langId(), QString("en"));
}


void StartUpTest::helpEndsBeforeAnythingIsWritten() {
	QTemporaryDir home;
	QProcess program;
	program.setProcessEnvironment(programEnvironment(home.path()));
	program.start(programPath(), {"--help"});
	QVERIFY(program.waitForFinished(20000));
	// The exit code means something only after a normal exit, so a crash is ruled out first.
	QCOMPARE(program.exitStatus(), QProcess::NormalExit);
	QCOMPARE(program.exitCode(), 0);
	QVERIFY(QString::fromLocal8Bit(program.readAllStandardOutput()).contains("--lang"));
	// The data folder lies below XDG_DATA_HOME of the temporary home, which starts empty. If it is
	// still missing, the help page ended the program before the folder of the log file was
	// created.
	QVERIFY(!QFileInfo::exists(home.path() + "/data/WendoraApp"));
}


void StartUpTest::startWritesTheGlobalLogAndNamesTheLanguage() {
	QTemporaryDir home;
	{
		// The path is the one where QSettings looks on Linux: XDG_CONFIG_HOME, organisation,
		// application name plus ".conf". The block destroys the object before the program starts,
		// which writes the value to disk in time for the child to read it.
		QSettings stored(home.path() + "/config/" + RZ::INSTITUTION + "/" + RZ::PROGRAM_VERSION_NAME + ".conf",
						 QSettings::IniFormat);
		stored.setValue("LanguageID", "de");
	}
	QProcess program;
	program.setProcessEnvironment(programEnvironment(home.path()));
	program.start(programPath(), {"--lang=en"});
	QVERIFY(program.waitForStarted(10000));
	const QString logFile = home.path() + "/data/WendoraApp/Wendora.log";
	// The program keeps running with its window, so its log is polled instead of waiting for its
	// end. The result is only kept here: a failing QVERIFY returns at once and would skip the
	// kill() below.
	const bool announced = ShellTest::waitFor([&logFile]() {
		return ShellTest::readText(logFile).contains("Installing translator for language: 'en'.");
	}, 20000);
	program.kill();
	program.waitForFinished(10000);
	QVERIFY(announced);
	const QString log = ShellTest::readText(logFile);
	QVERIFY(log.startsWith("Wendor " + QString(RZ::VERSION) + ", started "));
	QVERIFY(log.contains(QString(70, '-') + "\n\n"));
	QVERIFY(log.contains("----------- continued -------------"));
	// The header with its line of 70 dashes comes before the marker of the reopened log. The
	// marker has far fewer dashes in a row and cannot match. indexOf() gives -1 for a missing
	// text, so the contains() checks above have to come first.
	QVERIFY(log.indexOf(QString(70, '-')) < log.indexOf("----------- continued -------------"));
}

void StartUpTest::brokenUserDatabaseEndsTheProgram() {
	const QString dbDir = Ornex::Directories::userDataDir() + "/DB";
	QVERIFY(QDir().mkpath(dbDir));
	QFile broken(dbDir + "/materials.xml");
	QVERIFY(broken.open(QIODevice::WriteOnly));
	// The text stops inside an attribute, so no XML parser can accept it.
	broken.write("<Materials><Material id=");
	broken.close();
	QTemporaryDir logDir;
	std::string errmsg;
	ZUL::MessageHandler* handler = ZUL::MessageRouter::instance().currentHandler();
	// Sends the messages to a log file of this test, so the order of the two error lines can be
	// checked without entries of earlier tests.
	QVERIFY(handler->openLogFile((logDir.path() + "/log.txt").toStdString(), false, errmsg));

	GuiTest::MessageBoxRecorder boxes;
	RoomModelDialog window;
	QVERIFY(ShellTest::waitFor([&boxes]() { return boxes.count() > 0; }));
	// Lets the events after the first box run, so that a second box would be counted and the later
	// log line is written before the file is closed.
	QTest::qWait(100);
	handler->closeLogFile();
	// Removed before the checks, since a failing check returns at once and would leave the broken
	// database for later starts.
	QFile::remove(dbDir + "/materials.xml");

	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Critical);
	QVERIFY(boxes.last().m_text.startsWith("Error during initialization of databases"));
	QVERIFY(!window.isVisible());
	const QString log = ShellTest::readText(logDir.path() + "/log.txt");
	QVERIFY(log.contains("Error during initialization of databases."));
	QVERIFY(log.contains("Error in user interface."));
	QVERIFY(log.indexOf("Error during initialization of databases.") < log.indexOf("Error in user interface."));
}

GUITEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
