// Simulation run in the main window: run directory, screen log and results of a saved and of an
// unsaved project, the progress of one and two years, a missing climate, closing during a run,
// cancelling a run (button and Escape),
// the report's "Skip simulation", and results that outlive New and database edits.
#include <QtTest>

#include "GuiTest_Main.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "ZUL_MessageHandler.h"

#include "Ornex_Directories.h"
#include "Ornex_ReportPreview.h"

#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_Room.h"
#include "RZ_WendoraModelInterface.h"

#include "ButtonBar.h"
#include "RoomModelDialog.h"
#include "RunDialog.h"
#include "ResultsWidget.h"

#include "ShellTestSupport.h"

namespace {

void setAutomaticSave(bool on) {
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	settings.setValue("OutputAutomaticSave", on);
}

/*! Accepts the next run dialog, with two years when asked. */
void acceptRunDialog(bool twoYears = false) {
	ShellTest::whenModal<RunDialog>([twoYears](RunDialog* dialog) {
		if (twoYears)
			dialog->findChild<QRadioButton*>("radioButton2Year")->setChecked(true);
		dialog->accept();
	});
}

/*! Presses "Skip simulation" in the next run dialog (report mode). */
void skipInRunDialog() {
	ShellTest::whenModal<RunDialog>([](RunDialog* dialog) {
		for (QPushButton* button : dialog->findChildren<QPushButton*>())
			if (button->text() == "Skip simulation")
				button->click();
	});
}

bool projectButtonsEnabled(ButtonBar* bar) {
	return bar->m_toolButtonNew->isEnabled() && bar->m_toolButtonLoad->isEnabled() && bar->m_toolButtonSave->isEnabled()
		&& bar->m_toolButtonUpdate->isEnabled() && bar->m_toolButtonExport->isEnabled() && bar->m_toolButtonReport->isEnabled();
}

} // namespace


class SimulationRunTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase();
	void init();
	void cleanup();
	void savedProjectRunsBesideItsFile();
	void unsavedProjectRunsInTheHomeDirectory();
	void twoYearRunFoldsTheProgressBack();
	void missingClimateIsReportedAndTheButtonsComeBack();
	void closingDuringTheRunAsksFirst();
	void acceptedCloseEndsTheRunThenTheWindow();
	void cancelEndsTheRunWithoutResultsOrErrorBox_data();
	void cancelEndsTheRunWithoutResultsOrErrorBox();
	void skipSimulationNeedsACompletedRun();
	void resultsOutliveNewAndDatabaseEdits();

private:
	/*! Loads a copy of the example project as dir/name and returns its path. */
	QString loadExample(const QString& name = QStringLiteral("house.rmxml"));

	QTemporaryDir					m_dir;
	RoomModelDialog*				m_window = nullptr;
	GuiTest::MessageBoxRecorder*	m_boxes = nullptr;
};


void SimulationRunTest::initTestCase() {
	ShellTest::createUserDataDir();
}


void SimulationRunTest::init() {
	setAutomaticSave(false);
	m_boxes = new GuiTest::MessageBoxRecorder;
	m_window = new RoomModelDialog;
	QVERIFY(ShellTest::waitForWindow(*m_window));
	m_window->resize(1280, 800);
}


void SimulationRunTest::cleanup() {
	delete m_window;
	m_window = nullptr;
	delete m_boxes;
	m_boxes = nullptr;
}


QString SimulationRunTest::loadExample(const QString& name) {
	const QString file = ShellTest::copyExample(m_dir.path(), name);
	if (!m_window->loadProject(file, false))
		return QString();
	return file;
}


void SimulationRunTest::savedProjectRunsBesideItsFile() {
	const QString file = loadExample();
	QVERIFY(!file.isEmpty());
	const QString globalLog = Ornex::Directories::globalLogFile();
	const int continuedBefore = ShellTest::readText(globalLog).count("----------- continued -------------");

	// the progress bar part-way and after the run
	bool pictured = false;
	bool jobsOffDuringRun = true;
	connect(m_window->runProgressBar(), &QProgressBar::valueChanged, this, [this, &pictured, &jobsOffDuringRun](int hour) {
		// no second modal job may start inside the run; the pages and the database buttons stay
		ButtonBar* bar = m_window->buttonBar();
		jobsOffDuringRun = jobsOffDuringRun && !m_window->exportModelAction()->isEnabled()
			&& !bar->m_toolButtonExport->isEnabled() && !bar->m_toolButtonUpdate->isEnabled()
			&& !bar->m_toolButtonReport->isEnabled() && !bar->m_toolButtonLoad->isEnabled()
			&& bar->m_toolButtonEditMaterials->isEnabled() && bar->m_toolButtonAbout->isEnabled();
		if (!pictured && hour > 2000 && hour < 7000) {
			pictured = true;
			GuiTest::saveScreenshot(m_window, "main_window_during_run");
		}
	});
	setAutomaticSave(true);
	acceptRunDialog();
	m_window->buttonBar()->m_toolButtonUpdate->click();
	GuiTest::saveScreenshot(m_window, "main_window_after_run");
	QVERIFY(pictured);
	QVERIFY(jobsOffDuringRun);

	QCOMPARE(m_boxes->count(), 0);
	const QString runDir = m_dir.path() + "/house";
	const QString screenLog = ShellTest::readText(runDir + "/log/screenlog.txt");
	QVERIFY(screenLog.startsWith("Wendor " + QString(RZ::VERSION) + ", started "));
	QVERIFY(screenLog.contains(QString(70, '-') + "\n\n"));
	QVERIFY(QFileInfo(runDir + "/log/summary.txt").isFile());
	QVERIFY(QFileInfo(runDir + "/results/states.tsv").isFile());

	const RZ::OutputManager& outputs = m_window->modelInterface()->m_outputManager;
	QVERIFY(outputs.m_valid);
	QCOMPARE(outputs.m_timePoints.size(), std::size_t(8761));
	QCOMPARE(m_window->runProgressBar()->maximum(), 8760);
	QCOMPARE(m_window->runProgressBar()->value(), 8760);
	QVERIFY(projectButtonsEnabled(m_window->buttonBar()));
	QVERIFY(m_window->exportModelAction()->isEnabled());
	// the message handler is back on the global log
	QCOMPARE(ShellTest::readText(globalLog).count("----------- continued -------------"), continuedBefore + 1);
	ZUL::sendMessage("after the run\n", ZUL::Progress, "[SimulationRunTest]", 1);
	QVERIFY(ShellTest::readText(globalLog).contains("after the run"));
	QVERIFY(!ShellTest::readText(runDir + "/log/screenlog.txt").contains("after the run"));
}


void SimulationRunTest::unsavedProjectRunsInTheHomeDirectory() {
	m_boxes->answer(QMessageBox::Discard);
	m_window->buttonBar()->m_toolButtonNew->click();
	QVERIFY(m_window->room()->m_projectFile.isEmpty());
	const QString defaultDir = QDir::home().filePath("WendoraDefaultProject");
	QDir(defaultDir).removeRecursively();

	// automatic saving needs a project file
	setAutomaticSave(true);
	m_boxes->clear();
	acceptRunDialog();
	m_window->buttonBar()->m_toolButtonUpdate->click();
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_title, QString("Project not yet saved"));
	QVERIFY(!QFileInfo::exists(defaultDir));

	setAutomaticSave(false);
	m_boxes->clear();
	acceptRunDialog();
	m_window->buttonBar()->m_toolButtonUpdate->click();
	QCOMPARE(m_boxes->count(), 0);
	QVERIFY(ShellTest::readText(defaultDir + "/log/screenlog.txt").startsWith("Wendor "));
	QVERIFY(!QFileInfo::exists(defaultDir + "/results"));
	QVERIFY(m_window->modelInterface()->m_outputManager.m_valid);
}


void SimulationRunTest::twoYearRunFoldsTheProgressBack() {
	QVERIFY(!loadExample().isEmpty());
	QList<int> hours;
	connect(m_window->runProgressBar(), &QProgressBar::valueChanged, this, [&hours](int hour) { hours << hour; });
	acceptRunDialog(true);
	m_window->buttonBar()->m_toolButtonUpdate->click();
	QCOMPARE(m_boxes->count(), 0);
	QVERIFY(m_window->room()->m_twoYearRun);

	// up to the end of the first year, back to the start, up to the end of the second
	int falls = 0;
	for (int i = 1; i < hours.size(); ++i) {
		QVERIFY(hours[i] >= 0 && hours[i] <= 8760);
		if (hours[i] < hours[i - 1])
			++falls;
	}
	QCOMPARE(falls, 1);
	QCOMPARE(hours.last(), 8760);
	QVERIFY(m_window->modelInterface()->m_outputManager.m_valid);
}


void SimulationRunTest::missingClimateIsReportedAndTheButtonsComeBack() {
	QVERIFY(!loadExample().isEmpty());
	m_window->room()->m_climateDataFilePath = "Nowhere/unknown.mvb";
	const QString screenLogFile = m_dir.path() + "/house/log/screenlog.txt";

	QVERIFY(!m_window->runSimulation());
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_title, QString("Solver error"));
	QCOMPARE(m_boxes->last().m_text, QString("Error during solver initialization, see error log file '%1'.").arg(screenLogFile));
	QVERIFY(ShellTest::readText(screenLogFile).contains("Missing climate data for location 'Nowhere/unknown.mvb'."));
	QVERIFY(projectButtonsEnabled(m_window->buttonBar()));
	QVERIFY(!m_window->isRunning());

	// the message handler returned to the global log
	ZUL::sendMessage("after the failed run\n", ZUL::Progress, "[SimulationRunTest]", 1);
	QVERIFY(ShellTest::readText(Ornex::Directories::globalLogFile()).contains("after the failed run"));
	QVERIFY(!ShellTest::readText(screenLogFile).contains("after the failed run"));
}


void SimulationRunTest::closingDuringTheRunAsksFirst() {
	const QString file = loadExample();
	const QByteArray saved = ShellTest::readText(file).toUtf8();
	bool asked = false;
	connect(m_window->runProgressBar(), &QProgressBar::valueChanged, this, [this, &asked](int hour) {
		if (!asked && hour > 0 && hour < 8000) {
			asked = true;
			QTimer::singleShot(0, m_window, &QWidget::close);
		}
	});
	m_boxes->answer(QMessageBox::Cancel);
	QVERIFY(m_window->runSimulation());
	QVERIFY(asked);
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_title, QString("Save Project File"));
	// Cancel: the run went on to its end and the window stays
	QVERIFY(m_window->modelInterface()->m_outputManager.m_valid);
	QVERIFY(!ShellTest::readText(m_dir.path() + "/house/log/screenlog.txt").contains("Simulation aborted."));
	QApplication::processEvents();
	QVERIFY(m_window->isVisible());
	QCOMPARE(ShellTest::readText(file).toUtf8(), saved);
}


void SimulationRunTest::acceptedCloseEndsTheRunThenTheWindow() {
	const QString file = loadExample();
	const QByteArray saved = ShellTest::readText(file).toUtf8();
	bool closed = false;
	bool visibleAfterClose = false;
	connect(m_window->runProgressBar(), &QProgressBar::valueChanged, this, [&](int hour) {
		if (!closed && hour > 0 && hour < 8000) {
			closed = true;
			m_window->close();
			// still there: the run unwinds first
			visibleAfterClose = m_window->isVisible();
		}
	});
	m_boxes->answer(QMessageBox::Discard);
	QVERIFY(!m_window->runSimulation());
	QVERIFY(closed);
	QVERIFY(visibleAfterClose);
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_title, QString("Save Project File"));
	QVERIFY(ShellTest::readText(m_dir.path() + "/house/log/screenlog.txt").contains("Simulation aborted."));
	QVERIFY(!m_window->modelInterface()->m_outputManager.m_valid);
	// the window closes once the run has unwound, without asking again; Discard wrote nothing
	QVERIFY(ShellTest::waitFor([this]() { return !m_window->isVisible(); }));
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(ShellTest::readText(file).toUtf8(), saved);
}


void SimulationRunTest::cancelEndsTheRunWithoutResultsOrErrorBox_data() {
	QTest::addColumn<bool>("byEscape");
	QTest::addColumn<bool>("fromReport");
	QTest::newRow("button") << false << false;
	QTest::newRow("Escape") << true << false;
	QTest::newRow("button in the report's run") << false << true;
}


void SimulationRunTest::cancelEndsTheRunWithoutResultsOrErrorBox() {
	QFETCH(bool, byEscape);
	QFETCH(bool, fromReport);
	const QString file = loadExample();
	const QByteArray saved = ShellTest::readText(file).toUtf8();
	QToolButton* cancel = m_window->cancelRunButton();
	QVERIFY(cancel != nullptr);
	QVERIFY(cancel->isHidden());
	QCOMPARE(cancel->toolTip(), QString("Cancel simulation"));

	// the button is pressed from inside the run, while the progress notification processes events
	bool pressed = false;
	bool shownDuringRun = false;
	bool pictured = false;
	const QMetaObject::Connection connection = connect(m_window->runProgressBar(), &QProgressBar::valueChanged, this,
		[&](int hour) {
			if (pressed || hour < 1000)
				return;
			pressed = true;
			shownDuringRun = cancel->isVisible() && cancel->isEnabled();
			if (!pictured) {
				pictured = true;
				GuiTest::saveScreenshot(m_window, "main_window_cancel_button_during_run");
			}
			QTimer::singleShot(0, m_window, [this, cancel, byEscape]() {
				if (byEscape)
					QTest::keyClick(m_window, Qt::Key_Escape);
				else
					cancel->click();
			});
		});
	if (fromReport) {
		acceptRunDialog();
		m_window->buttonBar()->m_toolButtonReport->click();
	}
	else {
		QVERIFY(!m_window->runSimulation());
	}
	disconnect(connection);
	QVERIFY(pressed);
	QVERIFY(shownDuringRun);

	// aborted as by a close, without any box (nor the report's error box); the window stays
	QCOMPARE(m_boxes->count(), 0);
	QVERIFY(ShellTest::readText(m_dir.path() + "/house/log/screenlog.txt").contains("Simulation aborted."));
	QVERIFY(!m_window->isRunning());
	QVERIFY(projectButtonsEnabled(m_window->buttonBar()));
	QVERIFY(m_window->exportModelAction()->isEnabled());
	QVERIFY(cancel->isHidden());
	QApplication::processEvents();
	QVERIFY(m_window->isVisible());
	QCOMPARE(ShellTest::readText(file).toUtf8(), saved);

	// no partial results: the report cannot skip to them
	QVERIFY(!m_window->modelInterface()->m_outputManager.m_valid);
	skipInRunDialog();
	m_window->buttonBar()->m_toolButtonReport->click();
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_text, QString("Valid simulation results are needed for the report."));

	// Escape outside a run changes nothing; the next run completes
	QTest::keyClick(m_window, Qt::Key_Escape);
	m_boxes->clear();
	QVERIFY(m_window->runSimulation());
	QCOMPARE(m_boxes->count(), 0);
	QVERIFY(m_window->modelInterface()->m_outputManager.m_valid);
	QCOMPARE(m_window->modelInterface()->m_outputManager.m_timePoints.size(), std::size_t(8761));
	QVERIFY(cancel->isHidden());
}


void SimulationRunTest::skipSimulationNeedsACompletedRun() {
	QVERIFY(!loadExample().isEmpty());
	// no run yet
	skipInRunDialog();
	m_window->buttonBar()->m_toolButtonReport->click();
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_title, QString("Report Error"));
	QCOMPARE(m_boxes->last().m_text, QString("Valid simulation results are needed for the report."));

	// a completed run: its results serve the report, with the project information of now
	QVERIFY(m_window->runSimulation());
	m_window->room()->m_projectInformation.m_projectName = "Renamed after the run";
	m_boxes->clear();
	skipInRunDialog();
	ShellTest::whenModal<Ornex::ReportPreview>([](Ornex::ReportPreview* preview) { preview->reject(); });
	m_window->buttonBar()->m_toolButtonReport->click();
	QVERIFY(m_boxes->count() == 0 || m_boxes->last().m_title != QString("Report Error"));
	QCOMPARE(m_window->modelInterface()->m_room.m_projectInformation.m_projectName, QString("Renamed after the run"));

	// a run that failed leaves no results to skip to
	m_window->room()->m_climateDataFilePath = "Nowhere/unknown.mvb";
	QVERIFY(!m_window->runSimulation());
	m_boxes->clear();
	skipInRunDialog();
	m_window->buttonBar()->m_toolButtonReport->click();
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_text, QString("Valid simulation results are needed for the report."));

	// running from the report dialog: a failing run is named
	m_boxes->clear();
	acceptRunDialog();
	m_window->buttonBar()->m_toolButtonReport->click();
	QCOMPARE(m_boxes->count(), 2);
	QCOMPARE(m_boxes->requests()[0].m_title, QString("Solver error"));
	QCOMPARE(m_boxes->requests()[1].m_text,
			 QString("There were errors during the simulation. Valid simulation results are needed for the report."));
}


void SimulationRunTest::resultsOutliveNewAndDatabaseEdits() {
	QVERIFY(!loadExample().isEmpty());
	QVERIFY(m_window->runSimulation());
	const RZ::WendoraModelInterface* model = m_window->modelInterface();
	QVERIFY(!model->m_modelConstructions.empty());

	// New replaces the window's room and project items; the window's database loses a construction type
	m_boxes->answer(QMessageBox::Discard);
	m_window->onToolButtonNewClicked();
	const unsigned int typeId = model->m_modelConstructions.front().m_constructionTypeId;
	m_window->database()->deleteConstructionType(typeId);
	QVERIFY(m_window->database()->constructionById(typeId) == nullptr);

	// the results still refer to the model's own copies of the items
	for (const RZ::RoomConstruction& c : model->m_modelConstructions) {
		if (c.m_constructionTypeItem == nullptr)
			continue;
		QCOMPARE(c.m_constructionTypeItem, &model->m_modelDatabase.m_constructionTypes.at(c.m_constructionTypeId));
		QVERIFY(!c.m_constructionTypeItem->name().isEmpty());
	}
	QVERIFY(model->m_outputManager.m_valid);
	// the results area is refreshed from them without harm
	m_window->onOutputUpdatedNeeded();
	QCOMPARE(m_boxes->count(), 1);
}

GUITEST_MAIN(SimulationRunTest)
#include "SimulationRunTest.moc"
