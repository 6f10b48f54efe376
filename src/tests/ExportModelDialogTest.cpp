// Model export dialog: kind and names from the settings, connector choices, the FMU and Modelica
// export through the real console solver and through stand-ins that fail, cannot start or take too
// long (Cancel), and the Kelvira export.
#include <QtTest>

#include "GuiTest_Main.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include "RZ_Climate.h"
#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_Room.h"

#include "ExportModelDialog.h"

#include "ShellTestSupport.h"

namespace {

// An invalid QVariant removes the key. This keeps "never stored" apart from a stored 0: QVariant()
// deletes the entry, QVariant(0) writes one.
void setSetting(const QString& key, const QVariant& value) {
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	if (value.isValid())
		settings.setValue(key, value);
	else
		settings.remove(key);
}

// Returns an invalid QVariant for a missing key, which is how the tests see that no export
// directory was stored.
QVariant setting(const QString& key) {
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	return settings.value(key);
}

} // namespace


// QtTest calls init() and cleanup() around each test and each data row, so every run starts with a
// new project copy, new recorders and the FMU option. The database and the climate data are loaded
// once and shared. A typical test changes the room or the settings, opens the dialog, queues an
// answer for the file dialog, clicks Export and then reads the recorders.
class ExportModelDialogTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase();
	void init();
	void cleanup();
	void kindAndNameFollowTheStoredOption_data();
	void kindAndNameFollowTheStoredOption();
	void connectorChoicesNeedTheMoistureBalance();
	void fmuExportWithTheConsoleSolver();
	void solverArgumentsAndFileNames();
	void failingSolverIsReportedWithItsLog();
	void solverThatCannotStart();
	void cancelEndsTheSolver();
	void modelicaExport();
	void kelviraExport();

private:
	/*! A stand-in solver script: writes its arguments, one a line, into args.txt beside it, then runs body. */
	QString standIn(const QString& name, const QString& body);
	/*! A dialog over the loaded project, shown. */
	ExportModelDialog* openDialog();
	// Returns only when the export is over, since click() waits for the connected slot. The tests
	// can therefore check files, boxes and settings directly after it.
	void clickExport(ExportModelDialog* dialog) {
		dialog->findChild<QPushButton*>("pushButtonExport")->click();
	}
	QStringList standInArguments() {
		return ShellTest::readText(m_dir.path() + "/args.txt").split('\n', Qt::SkipEmptyParts);
	}

	// Lives as long as the test object, so files made by one test are still there for the next.
	QTemporaryDir					m_dir;
	QString							m_projectFile;
	RZ::Database					m_db;
	RZ::Room						m_room;
	RZ::Climate						m_climate;
	GuiTest::MessageBoxRecorder*	m_boxes = nullptr;
	GuiTest::FileDialogRecorder*	m_files = nullptr;
	// The dialog opened last, owned by this class. openDialog() overwrites the pointer without
	// deleting, so a test that opens a second dialog has to delete the first one itself.
	ExportModelDialog*				m_dialog = nullptr;
};


void ExportModelDialogTest::initTestCase() {
	ShellTest::createUserDataDir();
	m_db.init();
	// WENDORA_SOURCE_DIR has to be defined as a string literal, because QStringLiteral accepts
	// nothing else.
	m_climate.parseClimateDataDir(QStringLiteral(WENDORA_SOURCE_DIR) + "/data/DB_climate", QString());
}


void ExportModelDialogTest::init() {
	// A new copy for each test, because an FMU export writes the connector flags into the project
	// file. The base name "proj" comes back in the expected model names and log paths.
	m_projectFile = ShellTest::copyExample(m_dir.path(), "proj.rmxml");
	m_room.readFromFile(m_projectFile, m_db);
	setSetting("ModelExportOption", 1);
	// Without a stored directory the file dialog is offered a bare name such as
	// "WendoraFMUv2_proj", which the tests compare.
	setSetting("LastExportDirectory", QVariant());
	QFile::remove(m_dir.path() + "/args.txt");
	m_boxes = new GuiTest::MessageBoxRecorder;
	m_files = new GuiTest::FileDialogRecorder;
}


void ExportModelDialogTest::cleanup() {
	// The dialog goes first, while the recorders are still in place.
	delete m_dialog;
	// If the next test ends before it opens a dialog, cleanup() must not delete the old one a
	// second time.
	m_dialog = nullptr;
	delete m_files;
	delete m_boxes;
}


// Returns the script's full path for setSolverPath(), or an empty string if the file cannot be
// written. The body decides how the solver behaves, for instance "exit 1" for a failure.
QString ExportModelDialogTest::standIn(const QString& name, const QString& body) {
	const QString file = m_dir.path() + "/" + name;
	QFile script(file);
	if (!script.open(QIODevice::WriteOnly))
		return QString();
	// The shell's printf repeats its format for each argument, which gives one line each.
	// QString::arg() leaves "%s" alone, as only % with a number is a placeholder, and fills %1 and
	// %2 in one pass, so a percent sign in the path does no harm.
	script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/args.txt'\n%2\n").arg(m_dir.path(), body).toUtf8());
	// Closed before it is used: the text has to be written out, and the system may refuse to run a
	// file that is still open for writing.
	script.close();
	script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	return file;
}


// The dialog gets pointers to m_room and m_db, not copies made here, so changes to the room belong
// before this call. Export results such as the connector flags can be read from m_room afterwards.
ExportModelDialog* ExportModelDialogTest::openDialog() {
	m_dialog = new ExportModelDialog(nullptr);
	m_dialog->set(&m_room, &m_db, m_climate.locationData(m_room.m_climateDataFilePath));
	m_dialog->show();
	return m_dialog;
}


// Each row gives the stored option and what the dialog should make of it. A missing option acts
// like 0 (Modelica), while a number outside 0 to 2, here 7, falls back to FMU and is stored as 1.
// Only the FMU kind has connectors, and Kelvira has no model name.
void ExportModelDialogTest::kindAndNameFollowTheStoredOption_data() {
	QTest::addColumn<QVariant>("stored");
	QTest::addColumn<QString>("checked");
	QTest::addColumn<QString>("modelName");
	QTest::addColumn<bool>("connectors");
	QTest::addColumn<int>("storedAfter");
	QTest::newRow("missing") << QVariant() << "radioButtonModelica" << "modelica_proj" << false << 0;
	QTest::newRow("Modelica") << QVariant(0) << "radioButtonModelica" << "modelica_proj" << false << 0;
	QTest::newRow("FMU") << QVariant(1) << "radioButtonFMU" << "WendoraFMUv2_proj" << true << 1;
	QTest::newRow("Kelvira") << QVariant(2) << "radioButtonKelvira" << "" << false << 2;
	QTest::newRow("out of range") << QVariant(7) << "radioButtonFMU" << "WendoraFMUv2_proj" << true << 1;
}


void ExportModelDialogTest::kindAndNameFollowTheStoredOption() {
	QFETCH(QVariant, stored);
	QFETCH(QString, checked);
	QFETCH(QString, modelName);
	QFETCH(bool, connectors);
	QFETCH(int, storedAfter);
	// Replaces the 1 set by init(). It has to happen before the dialog opens, which takes its kind
	// from this setting.
	setSetting("ModelExportOption", stored);
	ExportModelDialog* dialog = openDialog();
	QCOMPARE(dialog->windowTitle(), QString("Model export"));
	QVERIFY(dialog->findChild<QRadioButton*>(checked)->isChecked());
	QLineEdit* name = dialog->findChild<QLineEdit*>("lineEditModelName");
	QCOMPARE(name->text(), modelName);
	QCOMPARE(name->isEnabled(), checked != "radioButtonKelvira");
	QCOMPARE(dialog->findChild<QGroupBox*>("groupBoxConnectorConfigs")->isEnabled(), connectors);
	// toInt() turns a missing key into 0 as well, so the "missing" row passes whether or not the
	// dialog writes the option.
	QCOMPARE(setting("ModelExportOption").toInt(), storedAfter);
	// Spaces in the row's name become underscores: "out of range" gives
	// export_model_dialog_out_of_range.
	GuiTest::saveScreenshot(dialog, QString("export_model_dialog_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
}


void ExportModelDialogTest::connectorChoicesNeedTheMoistureBalance() {
	// Bit 4 is the vapour source and bit 5 the liquid connector. Both are set here, yet both boxes
	// must be off and locked as long as the room has no moisture balance.
	m_room.m_fmuConnectorFlags = (1 << 4) | (1 << 5);
	m_room.m_enableMoistureBalance = false;
	ExportModelDialog* dialog = openDialog();
	QCheckBox* vapour = dialog->findChild<QCheckBox*>("checkBoxVaporSource");
	QCheckBox* liquid = dialog->findChild<QCheckBox*>("checkBoxLiquid");
	QCheckBox* heat = dialog->findChild<QCheckBox*>("checkBoxHeatFlowInterfaces");
	QVERIFY(!vapour->isEnabled() && !vapour->isChecked());
	QVERIFY(!liquid->isEnabled() && !liquid->isChecked());
	// The heat flow box is ticked and cannot be changed, although its choice has no bit set here.
	QVERIFY(heat->isChecked() && !heat->isEnabled());

	delete m_dialog;
	m_room.m_enableMoistureBalance = true;
	// Only the liquid bit this time, to show that each box follows its own bit.
	m_room.m_fmuConnectorFlags = 1 << 5;
	dialog = openDialog();
	// The earlier pointers died with the first dialog, so the boxes are looked up again.
	vapour = dialog->findChild<QCheckBox*>("checkBoxVaporSource");
	liquid = dialog->findChild<QCheckBox*>("checkBoxLiquid");
	QVERIFY(vapour->isEnabled() && !vapour->isChecked());
	QVERIFY(liquid->isEnabled() && liquid->isChecked());
}


void ExportModelDialogTest::fmuExportWithTheConsoleSolver() {
	const QString outDir = m_dir.path() + "/out";
	QVERIFY(QDir().mkpath(outDir));
	// an older FMU of the same name is replaced
	QFile old(outDir + "/model.fmu");
	QVERIFY(old.open(QIODevice::WriteOnly));
	old.write("old");
	old.close();
	m_room.m_enableMoistureBalance = true;
	// Starts with the eight lowest bits set, so the single bit left at the end proves that the
	// export clears the others.
	m_room.m_fmuConnectorFlags = 0xff;
	ExportModelDialog* dialog = openDialog();
	QVERIFY(QFileInfo(dialog->solverPath()).isExecutable());
	dialog->findChild<QCheckBox*>("checkBoxVaporSource")->setChecked(true);
	dialog->findChild<QCheckBox*>("checkBoxLiquid")->setChecked(false);

	// The chosen ".txt" ending has to be replaced: the export below goes to model.fmu.
	m_files->answer(outDir + "/model.txt");
	clickExport(dialog);
	QCOMPARE(m_files->last().m_caption, QString("Select export file name"));
	QCOMPARE(m_files->last().m_directory, QString("WendoraFMUv2_proj"));
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_title, QString("Export completed"));
	QCOMPARE(m_boxes->last().m_text, QString("Export of FMU '%1' completed.").arg(outDir + "/model.fmu"));
	// The old file held 3 bytes, so a size above 1000 can only come from the new export.
	QVERIFY(QFileInfo(outDir + "/model.fmu").size() > 1000);
	QVERIFY(!dialog->isVisible());
	QCOMPARE(setting("LastExportDirectory").toString(), outDir);
	// the connector choice went into the project for the solver; only the chosen bit is left
	QCOMPARE(m_room.m_fmuConnectorFlags, 1 << 4);
	// 16 is 1 << 4 in decimal. Checking the file as well as the room shows that the choice was
	// saved, not just kept in memory.
	QVERIFY(ShellTest::readText(m_projectFile).contains("<FmuConnectorFlags>16</FmuConnectorFlags>"));

	// the next export starts in the last directory
	delete m_dialog;
	dialog = openDialog();
	// No answer is queued, so nothing is exported. Only the suggested path matters here.
	clickExport(dialog);
	QCOMPARE(m_files->last().m_directory, outDir + "/WendoraFMUv2_proj");
}


void ExportModelDialogTest::solverArgumentsAndFileNames() {
	ExportModelDialog* dialog = openDialog();
	dialog->setSolverPath(standIn("solver_args", "exit 0"));
	// A name with two dots: the FMU keeps "a.b.fmu", while the result directory takes only the
	// part before the first dot, giving "a_FMU".
	m_files->answer(m_dir.path() + "/a.b.fmu");
	clickExport(dialog);
	const QStringList arguments = standInArguments();
	QCOMPARE(arguments, QStringList({m_projectFile, "--fmu-export=" + m_dir.path() + "/a.b.fmu",
									 "--fmu-result-root=" + m_dir.path() + "/a_FMU"}));
	// exit code 0 but no FMU file: not done
	QCOMPARE(m_boxes->last().m_title, QString("Export failure"));

	delete m_dialog;
	dialog = openDialog();
	dialog->setSolverPath(standIn("solver_args", "exit 0"));
	// Without an ending, ".fmu" is added for the export and "_FMU" for the result directory.
	m_files->answer(m_dir.path() + "/model");
	clickExport(dialog);
	QCOMPARE(standInArguments().at(1), "--fmu-export=" + m_dir.path() + "/model.fmu");
	QCOMPARE(standInArguments().at(2), "--fmu-result-root=" + m_dir.path() + "/model_FMU");

	// a cancelled file dialog does nothing
	delete m_dialog;
	// The two runs above wrote this file. It has to go first, or its absence after the click would
	// prove nothing.
	QFile::remove(m_dir.path() + "/args.txt");
	dialog = openDialog();
	m_boxes->clear();
	clickExport(dialog);
	QVERIFY(!QFileInfo::exists(m_dir.path() + "/args.txt"));
	QCOMPARE(m_boxes->count(), 0);
	QVERIFY(dialog->isVisible());
}


void ExportModelDialogTest::failingSolverIsReportedWithItsLog() {
	ExportModelDialog* dialog = openDialog();
	const QString solver = standIn("failing_solver", "touch '" + m_dir.path() + "/model.fmu'\nexit 1");
	dialog->setSolverPath(solver);
	m_files->answer(m_dir.path() + "/model.fmu");
	clickExport(dialog);
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_title, QString("Export failure"));
	// The message shows the command with quotes around each path. The solver itself gets its
	// arguments without them, as solverArgumentsAndFileNames() checks.
	const QString commandLine = QString("\"%1\" \"%2\" --fmu-export=\"%3\" --fmu-result-root=\"%4\"")
		.arg(solver, m_projectFile, m_dir.path() + "/model.fmu", m_dir.path() + "/model_FMU");
	QCOMPARE(m_boxes->last().m_text, QString("Export of FMU '%1' cannot completed.\nSee log file at\n %2\n for more information.\n\n"
		"Command line was:\n%3").arg(m_dir.path() + "/model.fmu", m_dir.path() + "/proj/log/screenlog.txt", commandLine));
	// the solver ran: the directory is kept and the dialog closes
	QCOMPARE(setting("LastExportDirectory").toString(), m_dir.path());
	QVERIFY(!dialog->isVisible());
}


void ExportModelDialogTest::solverThatCannotStart() {
	ExportModelDialog* dialog = openDialog();
	const QString missing = m_dir.path() + "/no_such_solver";
	dialog->setSolverPath(missing);
	m_files->answer(m_dir.path() + "/model.fmu");
	clickExport(dialog);
	QCOMPARE(m_boxes->count(), 1);
	// A solver that never started has its own title, "Export error", and not the "Export failure"
	// of one that ran and failed.
	QCOMPARE(m_boxes->last().m_title, QString("Export error"));
	QCOMPARE(m_boxes->last().m_text, QString("Could not start solver executable '%1'.").arg(missing));
	// Unlike after a failed run, the directory is not stored and the dialog stays open for another
	// try.
	QVERIFY(!setting("LastExportDirectory").isValid());
	QVERIFY(dialog->isVisible());
}


void ExportModelDialogTest::cancelEndsTheSolver() {
	ExportModelDialog* dialog = openDialog();
	// exec puts sleep in the place of the shell, so ending the started process ends the sleep too.
	// The file is created first, to give Cancel something to remove.
	dialog->setSolverPath(standIn("slow_solver", "touch '" + m_dir.path() + "/slow.fmu'\nexec sleep 30"));
	bool pictured = false;
	// clickExport() does not return while the solver runs, so Cancel has to be pressed from a
	// timer. This works because events are still handled during the export.
	QTimer poll;
	poll.setInterval(20);
	connect(&poll, &QTimer::timeout, this, [dialog, &pictured]() {
		QProgressDialog* progress = dialog->findChild<QProgressDialog*>();
		// The progress dialog may not exist or be visible yet. The next tick, 20 ms later, tries
		// again.
		if (progress == nullptr || !progress->isVisible())
			return;
		// One picture is enough, even if another tick comes before the dialog closes.
		if (!pictured) {
			pictured = true;
			GuiTest::saveScreenshot(progress, "export_progress");
		}
		// as the user does: the dialog's Cancel button
		progress->findChild<QPushButton*>()->click();
	});
	poll.start();
	m_files->answer(m_dir.path() + "/slow.fmu");
	QElapsedTimer clock;
	clock.start();
	clickExport(dialog);
	poll.stop();
	// True only if the progress dialog was seen, so the test cannot pass without a Cancel click.
	QVERIFY(pictured);
	QVERIFY(clock.elapsed() < 15000);
	// nothing reported as done, no half-written FMU left, the dialog stays open
	QCOMPARE(m_boxes->count(), 0);
	QVERIFY(!QFileInfo::exists(m_dir.path() + "/slow.fmu"));
	QVERIFY(dialog->isVisible());
	QVERIFY(!setting("LastExportDirectory").isValid());
}


void ExportModelDialogTest::modelicaExport() {
	setSetting("ModelExportOption", 0);
	ExportModelDialog* dialog = openDialog();
	dialog->findChild<QLineEdit*>("lineEditModelName")->clear();
	clickExport(dialog);
	QCOMPARE(m_boxes->last().m_text, QString("Please select a name for the exported model!"));
	// The empty name is refused before any file is asked for, and the same dialog is used again
	// below.
	QCOMPARE(m_files->count(), 0);

	// the real solver: the package directory is made and the export completes
	dialog->findChild<QLineEdit*>("lineEditModelName")->setText("pkg");
	m_files->answer(m_dir.path() + "/pkg.mo");
	clickExport(dialog);
	QVERIFY(QFileInfo(m_dir.path() + "/pkg").isDir());
	QCOMPARE(m_boxes->last().m_title, QString("Export completed"));
	QCOMPARE(m_boxes->last().m_text, QString("Export of model 'pkg' completed."));

	// a solver that fails: no completion
	delete m_dialog;
	dialog = openDialog();
	const QString solver = standIn("failing_modelica", "exit 1");
	dialog->setSolverPath(solver);
	m_files->answer(m_dir.path() + "/other.mo");
	clickExport(dialog);
	// A Modelica export passes just two arguments. There is no result directory as with the FMU.
	QCOMPARE(standInArguments(), QStringList({m_projectFile, "--modelica-export=" + m_dir.path() + "/other.mo"}));
	QCOMPARE(m_boxes->last().m_title, QString("Export failure"));
	QVERIFY(m_boxes->last().m_text.contains(m_dir.path() + "/proj/log/screenlog.txt"));
	QVERIFY(m_boxes->last().m_text.contains("--modelica-export=\"" + m_dir.path() + "/other.mo\""));
}


void ExportModelDialogTest::kelviraExport() {
	setSetting("ModelExportOption", 2);
	ExportModelDialog* dialog = openDialog();
	// The ending is compared with its case: ".KELVIRA" does not count as ".kelvira", so the file
	// becomes x.KELVIRA.kelvira.
	m_files->answer(m_dir.path() + "/kel/x.KELVIRA");
	QVERIFY(QDir().mkpath(m_dir.path() + "/kel"));
	clickExport(dialog);
	QCOMPARE(m_files->last().m_caption, QString("Select KELVIRA project file"));
	QCOMPARE(m_files->last().m_directory, QString("proj.kelvira"));
	QCOMPARE(m_boxes->last().m_title, QString("Export complete"));
	QCOMPARE(m_boxes->last().m_text, QString("KELVIRA project was exported successfully."));
	QVERIFY(QFileInfo(m_dir.path() + "/kel/x.KELVIRA.kelvira").isFile());
	// The export puts these directories beside the project file, in the chosen directory.
	for (const char* subdir : {"materials", "constructions", "climate"})
		QVERIFY(QFileInfo(m_dir.path() + "/kel/" + subdir).isDir());
	QCOMPARE(setting("LastExportDirectory").toString(), m_dir.path() + "/kel");
}

GUITEST_MAIN(ExportModelDialogTest)
#include "ExportModelDialogTest.moc"
