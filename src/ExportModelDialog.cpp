/*
 * Lets the user choose one of three export kinds and runs the matching export. set() must come
 * before the dialog is shown: it binds the room and database that the later steps dereference and
 * restores the last kind from the settings. A click on Export leads to exportKelvira(), which
 * works in this process, or to exportWithSolver(), which starts the console solver on the saved
 * project file. Both take the last directory by reference and return true when the dialog may
 * close; only then is the directory stored.
 */
#include "ExportModelDialog.h"
#include "ui_ExportModelDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_Path.h"

#include "Ornex_FileDialog.h"
#include "Ornex_MessageDialog.h"

#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_PorvanaExport.h"
#include "RZ_Room.h"

#include "ProjectFileWriter.h"
#include "SolverProcess.h"

namespace {

const char* const EXPORT_OPTION_KEY = "ModelExportOption";
const char* const LAST_EXPORT_DIRECTORY_KEY = "LastExportDirectory";

/*! Values of "ModelExportOption". */
enum ExportOption {
	EO_Modelica = 0,
	EO_FMU = 1,
	EO_Kelvira = 2
};

/*! Bits of the room's FMU connector flags set by the two check boxes. */
const int HYGROTHERMAL_INTERFACE_FLAG = 1 << 4;
const int LIQUID_SOURCE_FLAG = 1 << 5;

// Adds the quotes without escaping any inside the text, which is enough for a command line that is
// only logged and shown.
QString quoted(const QString& text) {
	return QLatin1Char('"') + text + QLatin1Char('"');
}

QString utf8(const ZUL::Path& path) {
	return QString::fromStdString(path.str());
}

ZUL::Path path(const QString& text) {
	return ZUL::Path(text.toStdString());
}

// Runs on each change of the radio buttons, so the kind is remembered even when the dialog is
// cancelled afterwards.
void storeExportOption(int option) {
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	settings.setValue(EXPORT_OPTION_KEY, option);
}

} // namespace


// FMU is checked before the signals are connected, so this first selection does not reach
// onRadioButton_toggled() and cannot overwrite the stored kind before set() has read it.
ExportModelDialog::ExportModelDialog(QWidget* parent) :
	QDialog(parent),
	m_ui(new Ui::ExportModelDialog),
	m_room(nullptr),
	m_climateLocation(nullptr),
	m_db(nullptr),
	m_solverPath(QCoreApplication::applicationDirPath() + "/WendoraSolver")
{
	m_ui->setupUi(this);
	setWindowTitle(tr("Model export"));
	m_ui->radioButtonFMU->setChecked(true);
	connect(m_ui->radioButtonModelica, &QRadioButton::toggled, this, &ExportModelDialog::onRadioButton_toggled);
	connect(m_ui->radioButtonFMU, &QRadioButton::toggled, this, &ExportModelDialog::onRadioButton_toggled);
	connect(m_ui->radioButtonKelvira, &QRadioButton::toggled, this, &ExportModelDialog::onRadioButton_toggled);
}


ExportModelDialog::~ExportModelDialog() {
	delete m_ui;
}


// The room must not be null, since its project file path is read at once. That path is copied, so
// a room saved under another name needs a new call.
void ExportModelDialog::set(RZ::Room* room, const RZ::Database* db, const RZ::ClimateLocationData* climateLocation) {
	m_db = db;
	m_room = room;
	m_climateLocation = climateLocation;
	m_projectFile = room->m_projectFile;

	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	// A missing entry counts as EO_Modelica, while a number outside 0 to 2 leaves the selection as
	// it is.
	switch (settings.value(EXPORT_OPTION_KEY, EO_Modelica).toInt()) {
		case EO_Modelica:	m_ui->radioButtonModelica->setChecked(true); break;
		case EO_FMU:		m_ui->radioButtonFMU->setChecked(true); break;
		case EO_Kelvira:	m_ui->radioButtonKelvira->setChecked(true); break;
		default:			break; // FMU stays selected
	}
	// Checking a button that is already checked emits no signal, as happens when FMU is the stored
	// kind. The direct call makes sure the name and the connector group fit the project in that
	// case too.
	onRadioButton_toggled(true);

	// the moisture connectors exist only with the moisture balance
	const bool moisture = room->m_enableMoistureBalance;
	m_ui->checkBoxVaporSource->setEnabled(moisture);
	m_ui->checkBoxLiquid->setEnabled(moisture);
	const QString hint = moisture ? QString() : tr("Available with the moisture balance (page \"Advanced Settings\").");
	m_ui->checkBoxVaporSource->setToolTip(hint);
	m_ui->checkBoxLiquid->setToolTip(hint);
	// The flags are read into the check boxes only with the moisture balance on; otherwise the
	// boxes keep their state and are merely disabled.
	if (moisture) {
		m_ui->checkBoxVaporSource->setChecked((room->m_fmuConnectorFlags & HYGROTHERMAL_INTERFACE_FLAG) != 0);
		m_ui->checkBoxLiquid->setChecked((room->m_fmuConnectorFlags & LIQUID_SOURCE_FLAG) != 0);
	}
}


// Moving from one button to another emits toggled twice, once for each button. The slot therefore
// ignores its argument and reads the buttons themselves, so both runs end in the same state. A
// name typed by the user is replaced each time.
void ExportModelDialog::onRadioButton_toggled(bool /*checked*/) {
	m_ui->groupBoxConnectorConfigs->setEnabled(false);
	m_ui->lineEditModelName->setEnabled(true);
	// baseName() stops at the first dot: a project file "house.v2.xyz" gives "house", and so
	// "modelica_house" or "WendoraFMUv2_house".
	const QString baseName = QFileInfo(m_projectFile).baseName();
	if (m_ui->radioButtonModelica->isChecked()) {
		storeExportOption(EO_Modelica);
		m_ui->lineEditModelName->setText("modelica_" + baseName);
	}
	if (m_ui->radioButtonFMU->isChecked()) {
		m_ui->groupBoxConnectorConfigs->setEnabled(true);
		storeExportOption(EO_FMU);
		m_ui->lineEditModelName->setText("WendoraFMUv2_" + baseName);
	}
	if (m_ui->radioButtonKelvira->isChecked()) {
		storeExportOption(EO_Kelvira);
		m_ui->lineEditModelName->clear();
		m_ui->lineEditModelName->setEnabled(false);
	}
}


void ExportModelDialog::on_pushButtonExport_clicked() {
	if (m_ui->radioButtonModelica->isChecked() && m_ui->lineEditModelName->text().isEmpty()) {
		Ornex::MessageDialog::critical(this, tr("Export error"), tr("Please select a name for the exported model!"));
		return;
	}
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	QString lastDir = settings.value(LAST_EXPORT_DIRECTORY_KEY, QString()).toString();

	// The export functions change this local copy of the directory; a false result, be it an error
	// or a cancelled file dialog, leaves the dialog open and the stored directory untouched.
	const bool done = m_ui->radioButtonKelvira->isChecked() ? exportKelvira(lastDir) : exportWithSolver(lastDir);
	if (!done)
		return;
	settings.setValue(LAST_EXPORT_DIRECTORY_KEY, lastDir);
	close();
}


void ExportModelDialog::on_pushButtonCancel_clicked() {
	close();
}


// Asks for the file, prepares the directories beside it and has the engine write the project
// there. Every failure is reported here, so the caller only needs the bool.
bool ExportModelDialog::exportKelvira(QString& lastDir) {
	QString proposal = QFileInfo(m_projectFile).baseName() + ".kelvira";
	if (!lastDir.isEmpty())
		proposal = lastDir + "/" + proposal;
	QString fileName = Ornex::FileDialog::getSaveFileName(this, tr("Select KELVIRA project file"), proposal, QString());
	if (fileName.isEmpty())
		return false;
	// The comparison is case-sensitive and looks at the last suffix only: "room" becomes
	// "room.kelvira" and "room.txt" becomes "room.txt.kelvira".
	if (QFileInfo(fileName).suffix() != QLatin1String("kelvira"))
		fileName += ".kelvira";

	const QFileInfo target(fileName);
	const QDir targetDir = target.absoluteDir();
	// Existing subdirectories are reused. mkdir() creates a single level, so the target directory
	// itself has to exist.
	for (const char* subdir : {"materials", "constructions", "climate"}) {
		if (!targetDir.exists(subdir) && !targetDir.mkdir(subdir)) {
			Ornex::MessageDialog::critical(this, tr("Export error"), tr("Could not create subdirectories for export."));
			return false;
		}
	}

	try {
		RZ::PorvanaExport exporter(*m_db);
		// The exporter gets the directory and the bare file name as separate arguments.
		exporter.exportKelviraModel(*m_room, path(targetDir.absolutePath()), path(target.fileName()), m_climateLocation);
	}
	catch (ZUL::Exception& ex) {
		ex.reportErrors();
		Ornex::MessageDialog::critical(this, tr("Export error"), tr("Error during export, see logfile for details."));
		return false;
	}
	catch (std::exception& ex) {
		ZUL::sendMessage(ex.what(), ZUL::Error, "[ExportModelDialog::on_pushButtonExport_clicked]", -1);
		Ornex::MessageDialog::critical(this, tr("Export error"), tr("Error during export, see logfile for details."));
		return false;
	}
	Ornex::MessageDialog::information(this, tr("Export complete"), tr("KELVIRA project was exported successfully."));
	lastDir = targetDir.absolutePath();
	return true;
}


// Prepares the target, runs the solver as a separate process and judges the outcome. The steps
// before the start return false on failure; once the solver has ended by itself, the user gets a
// message and the result is true, whatever the exit code.
bool ExportModelDialog::exportWithSolver(QString& lastDir) {
	const char* const FUNC_ID = "[ExportModelDialog::on_pushButtonExport_clicked]";
	const bool modelica = m_ui->radioButtonModelica->isChecked();
	const QString modelName = m_ui->lineEditModelName->text();

	QString proposal = modelName;
	if (!lastDir.isEmpty())
		proposal = lastDir + "/" + modelName;
	const QString chosen = Ornex::FileDialog::getSaveFileName(this, tr("Select export file name"), proposal, QString());
	if (chosen.isEmpty())
		return false;
	const QFileInfo chosenInfo(chosen);
	const QString fmuFile = QFileInfo(utf8(path(chosen).withoutExtension().addExtension("fmu"))).absoluteFilePath();

	// the solver gets each value on its own; the quoted forms are for the logged command line
	QStringList arguments;
	QStringList shownArguments;
	if (modelica) {
		// For a chosen "/out/room.mo" this is "/out/room". mkpath() also creates missing parents
		// and succeeds when the directory is already there.
		const QString packageDir = chosenInfo.absolutePath() + "/" + chosenInfo.baseName();
		if (!QDir().mkpath(packageDir)) {
			Ornex::MessageDialog::critical(this, tr("Export error"), tr("Could not create export directory '%1'.").arg(packageDir));
			return false;
		}
		arguments << "--modelica-export=" + chosen;
		shownArguments << "--modelica-export=" + quoted(chosen);
		// the solver reads the project as last saved
	}
	else {
		// An old FMU has to go first, because the check after the run takes an existing file as a
		// sign of success.
		if (QFileInfo(fmuFile).isFile() && !QFile::remove(fmuFile)) {
			Ornex::MessageDialog::critical(this, tr("Export error"), tr("Could not remove existing fmu file '%1'.").arg(fmuFile));
			return false;
		}
		const QString resultRoot = chosenInfo.absolutePath() + "/" + chosenInfo.baseName() + "_FMU";
		arguments << "--fmu-export=" + fmuFile << "--fmu-result-root=" + resultRoot;
		shownArguments << "--fmu-export=" + quoted(fmuFile) << "--fmu-result-root=" + quoted(resultRoot);

		// The flags are built anew from the two boxes: both checked gives 16 + 32 = 48, none gives
		// 0. They must be set before the project is written, or the solver would read the previous
		// choice.
		m_room->m_fmuConnectorFlags = 0;
		if (m_ui->checkBoxVaporSource->isChecked())
			m_room->m_fmuConnectorFlags |= HYGROTHERMAL_INTERFACE_FLAG;
		if (m_ui->checkBoxLiquid->isChecked())
			m_room->m_fmuConnectorFlags |= LIQUID_SOURCE_FLAG;
		// the solver reads the connector choice from the project file
		if (!ProjectFileWriter::write(this, *m_room, m_db, m_projectFile, tr("Export error")))
			return false;
	}
	lastDir = chosenInfo.absolutePath();

	const QString commandLine = quoted(m_solverPath) + " " + quoted(m_projectFile) + " " + shownArguments.join(' ');
	ZUL::sendMessage(ZUL::ArgString("Exporting model '%1'.\n").arg(modelName.toStdString()), ZUL::Progress, FUNC_ID, 1);
	ZUL::sendMessage(commandLine.toStdString() + "\n", ZUL::Progress, FUNC_ID, 1);

	// The project file comes first, followed by the options. Passing a list keeps paths with
	// spaces whole without any quoting.
	SolverProcess solver(m_solverPath, QStringList(m_projectFile) + arguments);
	const SolverProcess::Outcome outcome = solver.run(this, windowTitle(), tr("Exporting model '%1' ...").arg(modelName));
	if (outcome == SolverProcess::FailedToStart) {
		Ornex::MessageDialog::critical(this, tr("Export error"), tr("Could not start solver executable '%1'.").arg(m_solverPath));
		return false;
	}
	if (outcome == SolverProcess::Cancelled) {
		// whatever the ended solver left behind is no complete FMU
		if (!modelica)
			QFile::remove(fmuFile);
		ZUL::sendMessage("Export cancelled.\n", ZUL::Progress, FUNC_ID, 1);
		return false;
	}

	// The log lies in a directory named like the project file without its extension:
	// "/p/house.xyz" leads to "/p/house/log/screenlog.txt".
	const QString logFile = QFileInfo(utf8(path(m_projectFile).withoutExtension())).absoluteFilePath() + "/log/screenlog.txt";
	const bool succeeded = solver.exitCode() == 0;
	if (modelica) {
		if (succeeded)
			Ornex::MessageDialog::information(this, tr("Export completed"), tr("Export of model '%1' completed.").arg(modelName));
		else
			Ornex::MessageDialog::information(this, tr("Export failure"),
				tr("Export of model '%1' could not be completed.\nSee log file at\n %2\n for more information.\n\n"
				   "Command line was:\n%3").arg(modelName, logFile, commandLine));
	}
	else if (succeeded && QFileInfo(fmuFile).isFile()) {
		// An exit code of 0 is not enough for an FMU: the file must exist as well, otherwise the
		// failure message below is shown.
		Ornex::MessageDialog::information(this, tr("Export completed"), tr("Export of FMU '%1' completed.").arg(fmuFile));
	}
	else {
		Ornex::MessageDialog::information(this, tr("Export failure"),
			tr("Export of FMU '%1' cannot completed.\nSee log file at\n %2\n for more information.\n\n"
			   "Command line was:\n%3").arg(fmuFile, logFile, commandLine));
	}
	return true;
}
