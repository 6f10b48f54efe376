// RoomModelDialog: the in-process simulation run with its progress, and the report action that
// runs the simulation first and shows the report's preview.
#include "RoomModelDialog.h"

#include <memory>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"
#include "ZUL_Path.h"

#include "MERIDO_SolverControlFramework.h"

#include "Ornex_Directories.h"
#include "Ornex_MessageDialog.h"
#include "Ornex_ReportPreview.h"

#include "RZ_Climate.h"
#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_Room.h"
#include "RZ_WendoraModelInterface.h"

#include "ButtonBar.h"
#include "LogStartLine.h"
#include "Report.h"
#include "ReportSettings.h"
#include "RunDialog.h"
#include "SavingOutputsWindow.h"
#include "SlotGuard.h"
#include "WendoraReportPageWidget.h"

namespace {

// Names the Update slot, but also tags the messages of a run started from the report action,
// because runSimulation() and its steps share it.
const char* const RUN_FUNC_ID = "[RoomModelDialog::onToolButtonUpdateClicked]";

/*! Degrees to radians, as the engine's model reads the location. */
const double DEG_TO_RAD = 0.01745329252;

} // namespace


void RoomModelDialog::onToolButtonUpdateClicked() {
	SlotGuard::run(this, RUN_FUNC_ID, [this]() {
		RunDialog dialog(this);
		if (dialog.exec() != QDialog::Accepted)
			return;
		// Stored before the check below, so the choice stays in the room even when the run is then
		// refused.
		m_room->m_twoYearRun = dialog.twoYearRun();
		// Automatic output goes below runDirectory(), which is derived from the project file, so
		// an unsaved project is turned away here. Without automatic output it may run and uses the
		// default directory.
		if (dialog.writeResultsAutomatically() && m_room->m_projectFile.isEmpty()) {
			Ornex::MessageDialog::critical(this, tr("Project not yet saved"),
				tr("Please save the project at least once before running the simulation (otherwise the output directory is undefined)!"));
			return;
		}
		runSimulation();
	});
}


void RoomModelDialog::onToolButtonReportClicked() {
	SlotGuard::run(this, "[RoomModelDialog::onToolButtonReportClicked]", [this]() {
		RunDialog dialog(this);
		dialog.setReportMode();
		if (dialog.exec() != QDialog::Accepted)
			return;
		if (dialog.m_skipSimulation) {
			// only the results of a run that completed describe the project
			if (!m_lastRunCompleted || m_modelInterface->m_outputManager.m_timePoints.empty()) {
				Ornex::MessageDialog::critical(this, tr("Report Error"), tr("Valid simulation results are needed for the report."));
				return;
			}
			// The report reads the model's own room copy, made when the run began. Only the
			// project information is refreshed, so texts edited since then appear while the
			// simulated inputs stay those that produced the results.
			m_modelInterface->m_room.m_projectInformation = m_room->m_projectInformation;
		}
		else {
			m_room->m_twoYearRun = dialog.twoYearRun();
			if (dialog.writeResultsAutomatically() && m_room->m_projectFile.isEmpty()) {
				Ornex::MessageDialog::critical(this, tr("Project not yet saved"),
					tr("Please save the project at least once before running the simulation (otherwise the output directory is undefined)!"));
				return;
			}
			if (!runSimulation()) {
				// a close accepted during the run ends the program instead; a cancel was the user's choice
				if (!m_closeAfterRun && !m_runCancelled)
					Ornex::MessageDialog::critical(this, tr("Report Error"),
						tr("There were errors during the simulation. Valid simulation results are needed for the report."));
				return;
			}
		}
		showReport();
	});
}


void RoomModelDialog::showReport() {
	// destroyed in reverse order: the preview, the data, the report
	std::unique_ptr<Report> report(new Report(m_reportSettings, m_reportSettings->m_reportValue));
	std::unique_ptr<WendoraReportData> data(new WendoraReportData(m_modelInterface, m_db));
	report->setReportData(data.get());
	std::unique_ptr<Ornex::ReportPreview> preview(new Ornex::ReportPreview(report.get(), data.get(), this));
	preview->set(QString(), QString("%1 %2").arg(QString::fromUtf8(RZ::PROGRAM_NAME), QString::fromUtf8(RZ::LONG_VERSION)),
				 m_modelInterface->m_room.m_projectInformation.m_projectName, tr("Assessment report"));
	// the report of a saved project is proposed beside its file
	if (!m_currentProjectFile.isEmpty())
		preview->setPdfDirectory(QFileInfo(m_currentProjectFile).absolutePath());
	preview->addPage(tr("Input options"), new WendoraReportPageWidget(preview.get(), m_modelInterface,
																	  WendoraReportPageWidget::PK_InputOptions));
	preview->addPage(tr("Output options"), new WendoraReportPageWidget(preview.get(), m_modelInterface,
																	   WendoraReportPageWidget::PK_OutputOptions));
	preview->exec();
}


// Wraps runSimulationSteps() with the state flags. m_lastRunCompleted is cleared first and set
// again only from the result, so a failed or aborted run can't serve a report that skips the
// simulation.
bool RoomModelDialog::runSimulation() {
	m_running = true;
	m_lastRunCompleted = false;
	m_runCancelled = false;
	bool completed = false;
	const bool noException = SlotGuard::run(this, RUN_FUNC_ID, [this, &completed]() { completed = runSimulationSteps(); });
	if (!noException) {
		// The steps restore controls and log on each of their own returns. Only an exception that
		// escapes them, such as a std::exception from model.init() that is no ZUL::Exception,
		// needs it done here.
		setRunControlsEnabled(true);
		reopenGlobalLog();
	}
	// The model outlives the run because it holds the results, so its link to this window is cut
	// here.
	m_modelInterface->m_notificationHandler = nullptr;
	m_running = false;
	m_lastRunCompleted = completed;
	// The close is queued, not called, so the slot that started the run can return first.
	// closeEvent() then finds m_running false and accepts without asking again.
	if (m_closeAfterRun)
		QTimer::singleShot(0, this, &QWidget::close);
	return completed;
}


// Returns false for an abort as well as for an error; the caller tells them apart by
// m_runCancelled and m_closeAfterRun. On each return the project buttons are enabled and the
// global log is open again.
bool RoomModelDialog::runSimulationSteps() {
	// a fresh model; the results area lets go of the old one before it is deleted
	RZ::WendoraModelInterface* previous = m_modelInterface;
	m_modelInterface = new RZ::WendoraModelInterface;
	updateResultsArea();
	delete previous;

	// Taking the focus makes a field still being edited store its value before the room is copied
	// below. It must come before the buttons are disabled, since a disabled button can't take the
	// focus.
	m_buttonBar->m_toolButtonUpdate->setFocus();
	setRunControlsEnabled(false);

	ZUL::MessageHandler* handler = ZUL::MessageRouter::instance().currentHandler();
	const QString runDir = runDirectory();
	// mkdir() creates a single level, so the run directory has to exist before its log
	// subdirectory is made.
	if (!QDir(runDir).exists())
		QDir().mkdir(runDir);
	if (!QDir(runDir + "/log").exists())
		QDir().mkdir(runDir + "/log");
	const QString screenLog = runDir + "/log/screenlog.txt";
	writeLogStartLine(screenLog);
	std::string errmsg;
	// From here on messages go to the run's own log, so every way out has to call
	// reopenGlobalLog().
	handler->openLogFile(screenLog.toStdString(), true, errmsg);
	m_solverFramework->logDirectory = ZUL::Path(runDir.toStdString() + "/log");

	RZ::WendoraModelInterface& model = *m_modelInterface;
	try {
		// The run works on copies: events are processed while it runs, and an edit in a page then
		// changes the window's room, not the one being simulated.
		model.m_room = *m_room;
		model.m_climate = *m_climate;
		// The moisture switches belong to the room and are set after the climate was copied, as
		// the copy would overwrite them.
		model.m_climate.m_enableMoistureBalance = m_room->m_enableMoistureBalance;
		model.m_climate.m_enableMoistureBalanceAux = m_room->m_enableMoistureBalanceAux;
		const QString climatePath = model.m_room.m_climateDataFilePath;
		if (!model.m_climate.climateDataFilePaths().contains(climatePath))
			throw ZUL::Exception(ZUL::ArgString("Missing climate data for location '%1'.").arg(climatePath.toStdString()), RUN_FUNC_ID);
		if (!model.m_climate.loadClimateData(climatePath))
			throw ZUL::Exception("Climata data initialization failed.", RUN_FUNC_ID);
		// Converts on the model's copy only; 180 degrees, for example, become 3.1415926536.
		model.m_climate.m_longitudeRad = model.m_climate.m_location.m_longitudeDeg*DEG_TO_RAD;
		model.m_climate.m_latitudeRad = model.m_climate.m_location.m_latitudeDeg*DEG_TO_RAD;
		model.init(*m_db);
	}
	catch (ZUL::Exception& ex) {
		ex.reportErrors();
		Ornex::MessageDialog::critical(this, tr("Solver error"),
			tr("Error during solver initialization, see error log file '%1'.").arg(screenLog));
		setRunControlsEnabled(true);
		reopenGlobalLog();
		return false;
	}

	// Stays false until the solver has returned normally; the outer error handler relies on it to
	// decide whether a last time point can be named.
	model.m_outputManager.m_valid = false;
	model.m_room.m_outputInterval = 3600;
	updateResultsArea();

	try {
		// The bar counts hours, matching the division by 3600 in notify().
		m_runProgressBar->setMaximum(RZ::HOURS_PER_YEAR);
		notify(0);
		model.m_notificationHandler = this;
		m_solverFramework->setModel(&model);
		m_solverFramework->setOutputScheduler(&model);
		try {
			// Blocks until the simulation ends; meanwhile the model reports back through notify(),
			// where a cancel or close can set m_abort.
			m_solverFramework->restart(0);
			m_solverFramework->writeStatistics();
		}
		catch (std::exception& ex) {
			// Both the cancel button and an accepted close set m_abort, so an exception after that
			// counts as the requested stop: it is logged without an error box.
			if (model.m_abort) {
				ZUL::sendMessage("Simulation aborted.\n", ZUL::Progress, RUN_FUNC_ID, -1);
			}
			else {
				if (ZUL::Exception* zex = dynamic_cast<ZUL::Exception*>(&ex))
					zex->reportErrors();
				else
					ZUL::sendMessage(ex.what(), ZUL::Error, RUN_FUNC_ID, -1);
				Ornex::MessageDialog::critical(this, tr("Solver error"),
					tr("Error while running solver, see error log file '%1'.").arg(screenLog));
			}
			setRunControlsEnabled(true);
			reopenGlobalLog();
			notify(RZ::SECONDS_PER_YEAR);
			return false;
		}

		model.m_outputManager.m_valid = true;
		model.m_outputManager.updateAggregatedOutputs();
		// Exactly one year is not folded back by notify(), so the bar ends full instead of at
		// zero.
		notify(RZ::SECONDS_PER_YEAR);

		if (RunDialog::automaticSave()) {
			const QString resultsDir = runDirectory() + "/results";
			QDir().mkpath(resultsDir);
			// Lives until the end of this block and so spans the writing of the files.
			SavingOutputsWindow notice(resultsDir);
			model.m_outputManager.writeOutputFiles(resultsDir);
		}
	}
	catch (std::exception& ex) {
		if (ZUL::Exception* zex = dynamic_cast<ZUL::Exception*>(&ex))
			zex->reportErrors();
		else
			ZUL::sendMessage(ex.what(), ZUL::Error, RUN_FUNC_ID, -1);
		// Gives a time only when the failure came after the solver had finished, for example while
		// writing files; otherwise the message says 0. Such a run still counts as not completed.
		const double lastTime = model.m_outputManager.m_valid && !model.m_outputManager.m_timePoints.empty()
			? model.m_outputManager.m_timePoints.back() : 0;
		Ornex::MessageDialog::critical(this, tr("Solver error"),
			tr("Calculation error at %L1 d, see logfile '%2' for details").arg(lastTime).arg(screenLog));
		reopenGlobalLog();
		updateResultsArea();
		setRunControlsEnabled(true);
		return false;
	}

	reopenGlobalLog();
	updateResultsArea();
	setRunControlsEnabled(true);
	return true;
}


void RoomModelDialog::onCancelRunClicked() {
	// A repeated click, or one after an accepted close, changes nothing, so m_runCancelled is not
	// set for a run that the close is already ending.
	if (!m_running || m_modelInterface->m_abort)
		return;
	// the engine stops at its next step; the run then unwinds as aborted
	m_runCancelled = true;
	m_modelInterface->m_abort = true;
	m_cancelRunButton->setEnabled(false);
}


void RoomModelDialog::notify(double t) {
	// Both years of a two-year run share one scale: one hour into the second year shows 1 again.
	// Within an hour the value is cut off, so 5400 s also gives 1.
	if (t > RZ::SECONDS_PER_YEAR)
		t -= RZ::SECONDS_PER_YEAR;
	m_runProgressBar->setValue(static_cast<int>(t/3600));
	// keeps the window alive during the run; a close accepted here aborts the run
	QCoreApplication::processEvents();
}


void RoomModelDialog::notify() {
	notify(0);
}


// For a project /projects/house.rmxml this gives /projects/house, which receives the log and
// results subdirectories.
QString RoomModelDialog::runDirectory() const {
	QString dir;
	if (!m_room->m_projectFile.isEmpty())
		dir = QString::fromStdString(ZUL::Path(m_room->m_projectFile.toStdString()).withoutExtension().str());
	if (dir.isEmpty())
		dir = QDir::home().filePath("WendoraDefaultProject");
	return dir;
}


void RoomModelDialog::setRunControlsEnabled(bool enabled) {
	// Since notify() processes events, an enabled button could start a second run that deletes the
	// model still being solved.
	m_buttonBar->setButtonsEnabled(enabled);
	// no second modal job may start inside a progress notification
	m_exportModelAction->setEnabled(enabled);
	m_cancelRunButton->setVisible(!enabled);
	m_cancelRunButton->setEnabled(!enabled);
}


void RoomModelDialog::reopenGlobalLog() {
	std::string errmsg;
	ZUL::MessageRouter::instance().currentHandler()->openLogFile(Ornex::Directories::globalLogFile().toStdString(), true, errmsg);
}
