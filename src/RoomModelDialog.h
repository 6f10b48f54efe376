/*	The program's main window: input pages, results, database pages, project life cycle and simulation run.  */
#ifndef RoomModelDialogH
#define RoomModelDialogH

#include <QWidget>

#include "ZUL_NotificationHandler.h"

class QAction;
class QProgressBar;
class QScrollArea;
class QStackedLayout;
class QTabWidget;
class QToolButton;

namespace Ornex {
	class AutoUpdater;
}

namespace MERIDO {
	class SolverControlFramework;
}

namespace RZ {
	class Climate;
	class Database;
	class Room;
	class WendoraModelInterface;
}

class AboutDialog;
class AdvancedSettingsInputWidget;
class ButtonBar;
class CalculationInputWidget;
class ConstructionDBWidget;
class CustomSplitter;
class CoolingModelInputWidget;
class DIN4108_2InputWidget2;
class EquipmentLoadModelInputWidget;
class HeatingModelInputWidget;
class MaterialDBWidget;
class MechanicalVentilationInputWidget;
class MoistureLoadInputWidget;
class NaturalVentilationModelInputWidget;
class OccupancyLoadModelInputWidget;
class ProjectInformationEditWidget;
class ReportSettings;
class ResultsWidget;
class ShadingControlModelInputWidget;
class ShadingDBWidget;
class StructuralShadingInputWidget;
class WindowDBWidget;

/*! The single top-level window. It owns the engine objects of the open project (component
	database, climate, room), the solver framework with the engine model of the last run, and the
	report settings; the pages keep pointers into them. Beside the button bar a stacked layout shows
	either the room editor (thirteen input pages above the results area) or one database page.

	The simulation runs in-process on the GUI thread: the window is the model's notification
	handler, and every progress notification moves the progress bar and processes pending events,
	so the window stays responsive. Closing the window during a run asks first; an accepted close
	ends the run at its next step and closes the window once the run has unwound. The stop button
	beside the progress bar (or Escape) cancels the run at its next step and keeps the window.

	The construction only creates the engine objects; setup() builds the window 25 ms after the
	event loop started and shows it, so main() can name a project to open in between.
*/
class RoomModelDialog : public QWidget, public ZUL::NotificationHandler {
	Q_OBJECT
public:
	explicit RoomModelDialog(QWidget* parent = nullptr);
	~RoomModelDialog() override;

	/*! Refills every page from the room. */
	void updateUI();
	/*! Reads a project; silent suppresses the message boxes (the log is written all the same).
		A failed load keeps the shown project, its file and the database unchanged.
	*/
	bool loadProject(const QString& fileName, bool silent);
	/*! Writes the project into the file (through a temporary file: a failed write keeps the old file). */
	bool writeProject(const QString& fileName);
	/*! Copies the project's embedded database items into the user database by the stored policy,
		or as the user chose in the import dialog ("Ask User"). False when the user cancelled the
		dialog: nothing is copied and the policy is kept; a save goes on (the project file carries
		its embedded items), a close stops. The caller saves the user database.
	*/
	bool persistProjectDatabaseItems();
	/*! Writes the user database when it was modified. */
	bool saveUserDatabase();
	/*! One simulation run; true when it completed, false after an error or an abort. */
	bool runSimulation();

	// ZUL::NotificationHandler
	/*! Progress at simulation time t [s]: moves the progress bar (a second year folds back) and
		processes pending events.
	*/
	void notify(double t) override;
	void notify() override;

	/*! Project named on the command line; opened after the initial resize. */
	QString			m_commandLineProjectFile;

	// read by tests and by the report
	ButtonBar* buttonBar() const { return m_buttonBar; }
	QTabWidget* tabWidget() const { return m_tabWidget; }
	QProgressBar* runProgressBar() const { return m_runProgressBar; }
	QToolButton* cancelRunButton() const { return m_cancelRunButton; }
	ResultsWidget* resultsWidget() const { return m_resultsWidget; }
	QStackedLayout* stackedLayout() const { return m_stackedLayout; }
	RZ::Room* room() const { return m_room; }
	RZ::Database* database() const { return m_db; }
	RZ::Climate* climate() const { return m_climate; }
	RZ::WendoraModelInterface* modelInterface() const { return m_modelInterface; }
	const QString& currentProjectFile() const { return m_currentProjectFile; }
	QAction* exportModelAction() const { return m_exportModelAction; }
	/*! True while a simulation runs. */
	bool isRunning() const { return m_running; }

public slots:
	void setup();
	void initialResize();
	void onOutputUpdatedNeeded();
	void updateShadingControl(int type);
	void onLoadsChanged();
	void onCalculationModeChanged(bool isDIN);
	void onToolButtonAboutClicked();
	void onToolButtonNewClicked();
	void onToolButtonSaveClicked();
	void onToolButtonLoadClicked();
	void onToolButtonUpdateClicked();
	void onToolButtonExportClicked();
	void onToolButtonEditRoomClicked();
	void onToolButtonEditMaterialsClicked();
	void onToolButtonEditConstructionsClicked();
	void onToolButtonEditWindowsClicked();
	void onToolButtonEditShadingTypesClicked();
	void onToolButtonExportModelClicked();
	void onToolButtonReportClicked();
	/*! Cancels the running simulation at its next step; the run ends as aborted, without an error box. */
	void onCancelRunClicked();
	void onEnableMoistureBalanceInputs(bool on);
	void onUpdateInfoRetrieved(int status, QString version);
	void onUpdateSkipped(QString version);
	/*! Saves to the current project file (Save As when there is none). */
	void save();

protected:
	/*! Escape is swallowed: it neither closes nor changes anything, except that it cancels a running simulation. */
	void keyPressEvent(QKeyEvent* event) override;
	/*! Asks whether to save; during a run an accepted close ends the run first. */
	void closeEvent(QCloseEvent* event) override;

private:
	/*! Creates the pages, the tabs and their connections (set-up steps 3 and 4). */
	void createInputPages();
	/*! The scroll area a page is shown in. */
	QScrollArea* pageFrame(QWidget* page);
	/*! Adds a page (in its scroll area) as the next tab. */
	void addPage(QWidget* page, const QString& title);
	/*! Index of a page's tab; -1 while the page is not in the tab widget. */
	int tabIndex(const QWidget* page) const;
	/*! Creates the button bar and connects its buttons and the window's actions. */
	void createButtonBar();
	/*! Lays out pages, results and database pages beside the button bar. */
	void createLayout();
	/*! Shows stacked page 0 (room editor) or a database page and sets the page buttons. */
	void showPage(int page);
	/*! Room button: page 0; database button k: toggles between page k and page 0. */
	void togglePage(int page);
	/*! Sets the DIN 4108-2 summer climate region from the loaded climate's path. */
	void applyClimateRegionRule();
	/*! Enables the "Shading Control" tab unless a DIN mode with a DIN shading type other than 3 is set. */
	void updateShadingControlTab(int dinShadingType);
	/*! Window title, with the file name when given. */
	void setProjectTitle(const QString& fileName);
	/*! The project shown after a load or New: page 0, reloaded database pages, title and page contents. */
	void showNewProjectContents(const QString& titleFileName);
	/*! "LastOpenedProject" and the report settings, written at close and at New. */
	void writeSessionSettings();
	/*! Save, Discard or Cancel for the open project. */
	int askToSaveProject();
	/*! Save As: the chosen file with the "rmxml" suffix, or empty when cancelled. */
	QString chooseSaveFileName();
	/*! Asks for a file and writes the project into it; false when cancelled or not written. */
	bool saveAs();
	/*! The run directory: the project file without extension, or "WendoraDefaultProject" in the home directory. */
	QString runDirectory() const;
	/*! The steps of runSimulation() after the fresh model was created. */
	bool runSimulationSteps();
	/*! Re-enables the project buttons and the model export after a run; the cancel button shows only during a run. */
	void setRunControlsEnabled(bool enabled);
	/*! Points the message handler at the global log file again. */
	void reopenGlobalLog();
	/*! Hands the model of the last run to the results area. */
	void updateResultsArea();
	/*! The report of the last run in its preview with the input and output option pages, modal; afterwards
		preview, data and report are destroyed, in this order. */
	void showReport();

	ButtonBar*							m_buttonBar;
	CalculationInputWidget*				m_calculationInputWidget;
	HeatingModelInputWidget*			m_heatingModelInputWidget;
	CoolingModelInputWidget*			m_coolingModelInputWidget;
	MechanicalVentilationInputWidget*	m_mechanicalVentilationInputWidget;
	NaturalVentilationModelInputWidget*	m_naturalVentilationInputWidget;
	EquipmentLoadModelInputWidget*		m_equipmentLoadInputWidget;
	OccupancyLoadModelInputWidget*		m_occupancyLoadInputWidget;
	MoistureLoadInputWidget*			m_moistureLoadInputWidget;
	ShadingControlModelInputWidget*		m_shadingControlInputWidget;
	StructuralShadingInputWidget*		m_structuralShadingInputWidget;
	ProjectInformationEditWidget*		m_projectInformationEditWidget;
	DIN4108_2InputWidget2*				m_din4108_2InputWidget;
	AdvancedSettingsInputWidget*		m_advancedSettingsInputWidget;
	QProgressBar*						m_runProgressBar;
	QToolButton*						m_cancelRunButton;
	ResultsWidget*						m_resultsWidget;

	RZ::Database*						m_db;
	RZ::Climate*						m_climate;
	RZ::Room*							m_room;
	MERIDO::SolverControlFramework*		m_solverFramework;
	RZ::WendoraModelInterface*			m_modelInterface;
	ReportSettings*						m_reportSettings;

	QStackedLayout*						m_stackedLayout;
	/*! Input pages above the results area. */
	CustomSplitter*						m_splitter;
	QTabWidget*							m_tabWidget;
	AboutDialog*						m_aboutDialog;
	MaterialDBWidget*					m_materialDBWidget;
	ConstructionDBWidget*				m_constructionDBWidget;
	WindowDBWidget*						m_windowDBWidget;
	ShadingDBWidget*					m_shadingDBWidget;
	QAction*							m_exportModelAction;
	QAction*							m_saveAction;

	/*! Start location of the file dialogs: the last chosen or loaded project file. */
	QString								m_fileDialogPath;
	/*! The file that save() writes to; empty while the project was never saved or loaded. */
	QString								m_currentProjectFile;
	Ornex::AutoUpdater*					m_autoUpdater;
	/*! Version whose update the user declined. */
	QString								m_newestRejectedVersion;

	/*! A simulation runs (the progress notifications process events meanwhile). */
	bool								m_running;
	/*! The last run completed: only then may the report skip the simulation. */
	bool								m_lastRunCompleted;
	/*! The user accepted a close during a run: the window closes once the run has unwound. */
	bool								m_closeAfterRun;
	/*! The user cancelled the current or last run. */
	bool								m_runCancelled;
};

#endif // RoomModelDialogH
