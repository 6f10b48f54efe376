/*
 * Builds the main view and ties its input pages, database views and results area to one set of
 * engine objects. The constructor only creates the engine objects and schedules setup(), which
 * opens the databases, builds the pages, loads a project and shows the window; initialResize()
 * follows from the event loop. The pages work directly on parts of the one room object, so its
 * contents may be replaced but never the object, and updateUI() has to follow. Most slots run
 * inside SlotGuard.
 */
#include "RoomModelDialog.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStackedLayout>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_Version.h"

#include "MERIDO_SolverControlFramework.h"

#include "Ornex_AutoUpdater.h"
#include "Ornex_Directories.h"
#include "Ornex_FileDialog.h"
#include "Ornex_MessageDialog.h"

#include "RZ_Climate.h"
#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_OutputManager.h"
#include "RZ_Room.h"
#include "RZ_WendoraModelInterface.h"

#include "AdvancedSettingsInputWidget.h"
#include "CalculationInputWidget.h"
#include "ConstructionTableModel.h"
#include "CoolingModelInputWidget.h"
#include "DIN4108_2InputWidget2.h"
#include "EquipmentLoadModelInputWidget.h"
#include "HeatingModelInputWidget.h"
#include "MechanicalVentilationInputWidget.h"
#include "MoistureLoadInputWidget.h"
#include "NaturalVentilationModelInputWidget.h"
#include "OccupancyLoadModelInputWidget.h"
#include "ProjectInformationEditWidget.h"
#include "ShadingControlModelInputWidget.h"
#include "StructuralShadingInputWidget.h"
#include "SummerClimateRegion.h"

#include "ConstructionDBWidget.h"
#include "MaterialDBWidget.h"
#include "ShadingDBWidget.h"
#include "WindowDBWidget.h"

#include "ResultsWidget.h"

#include "ReportSettings.h"

#include "AboutDialog.h"
#include "ButtonBar.h"
#include "CustomSplitter.h"
#include "ExportModelDialog.h"
#include "SavingOutputsWindow.h"
#include "SlotGuard.h"

namespace {

/*! Stacked pages beside the button bar. */
enum StackedPage {
	// The values are the indexes in the stacked layout, so they have to match the insertions in
	// createLayout().
	SP_RoomEditor = 0,
	SP_Materials = 1,
	SP_Constructions = 2,
	SP_WindowTypes = 3,
	SP_ShadingTypes = 4
};

const char* const LAST_OPENED_PROJECT_KEY = "LastOpenedProject";
const char* const NEWEST_REJECTED_VERSION_KEY = "NewestRejectedVersion";

} // namespace


// The widget pointers start as null because setup() creates the widgets later; a null
// m_calculationInputWidget is also its sign that nothing has been built yet.
RoomModelDialog::RoomModelDialog(QWidget* parent) :
	QWidget(parent),
	m_buttonBar(nullptr),
	m_calculationInputWidget(nullptr),
	m_heatingModelInputWidget(nullptr),
	m_coolingModelInputWidget(nullptr),
	m_mechanicalVentilationInputWidget(nullptr),
	m_naturalVentilationInputWidget(nullptr),
	m_equipmentLoadInputWidget(nullptr),
	m_occupancyLoadInputWidget(nullptr),
	m_moistureLoadInputWidget(nullptr),
	m_shadingControlInputWidget(nullptr),
	m_structuralShadingInputWidget(nullptr),
	m_projectInformationEditWidget(nullptr),
	m_din4108_2InputWidget(nullptr),
	m_advancedSettingsInputWidget(nullptr),
	m_runProgressBar(nullptr),
	m_cancelRunButton(nullptr),
	m_resultsWidget(nullptr),
	m_db(new RZ::Database),
	m_climate(new RZ::Climate),
	m_room(new RZ::Room),
	m_solverFramework(new MERIDO::SolverControlFramework),
	m_modelInterface(new RZ::WendoraModelInterface),
	m_reportSettings(new ReportSettings),
	m_stackedLayout(nullptr),
	m_splitter(nullptr),
	m_tabWidget(nullptr),
	m_aboutDialog(nullptr),
	m_materialDBWidget(nullptr),
	m_constructionDBWidget(nullptr),
	m_windowDBWidget(nullptr),
	m_shadingDBWidget(nullptr),
	m_exportModelAction(nullptr),
	m_saveAction(nullptr),
	m_fileDialogPath(QDir::homePath()),
	m_autoUpdater(nullptr),
	m_running(false),
	m_lastRunCompleted(false),
	m_closeAfterRun(false),
	m_runCancelled(false)
{
	setObjectName("RoomModelDialog");
	resize(505, 391);
	setWindowTitle("Form");
	// Being started from the event loop, setup() can end the program with
	// QCoreApplication::exit(), which has no effect before the loop runs.
	QTimer::singleShot(25, this, &RoomModelDialog::setup);
}


// QWidget would delete its children only after this body, when the engine objects are already
// gone. The two actions are not widgets and are left to the base class.
RoomModelDialog::~RoomModelDialog() {
	// the pages and views read the engine objects until they are gone: they go first
	qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
	delete m_solverFramework;
	delete m_modelInterface;
	delete m_climate;
	delete m_room;
	delete m_db;
	delete m_reportSettings;
}


// The first call builds everything; a later one, with the pages in place, only shows the window.
// Both error exits return before show(), so a half-built window does not appear.
void RoomModelDialog::setup() {
	const char* const FUNC_ID = "[RoomModelDialog::setup]";
	if (m_calculationInputWidget == nullptr) {
		setProjectTitle(QString());
		try {
			try {
				// The databases are filled before any page is built on them. The inner handler
				// only adds context to the exception; the outer one reports it.
				m_db->init();
			}
			catch (ZUL::Exception& ex) {
				throw ZUL::Exception(ex, "Error during initialization of databases.", "[RoomModelDialog::RoomModelDialog]");
			}
		}
		catch (ZUL::Exception& ex) {
			// the program cannot work without its databases: it ends with exit code 1
			ex.reportErrors();
			ZUL::sendMessage("Error in user interface.", ZUL::Error, "Wendora main()", -1);
			Ornex::MessageDialog::critical(this, tr("Error"),
				tr("Error during initialization of databases, see logfile '%1' for details:\n%2")
				.arg(Ornex::Directories::globalLogFile(), QString::fromStdString(ex.messageStack())));
			// exit() merely asks the event loop to end and then returns, so the return below is
			// needed to keep the rest from running.
			QCoreApplication::exit(1);
			return;
		}

		const bool built = SlotGuard::run(this, FUNC_ID, [this]() {
			// The order is binding: createLayout() places the tabs, the button bar, the results
			// widget, the progress bar and the cancel button, and connects the advanced settings
			// page, so all of these have to exist by then.
			createInputPages();
			createButtonBar();
			m_resultsWidget = new ResultsWidget(this);
			m_runProgressBar = new QProgressBar(this);
			m_runProgressBar->setMaximum(100);
			m_runProgressBar->setTextVisible(false);
			m_runProgressBar->setMaximumHeight(10);
			m_cancelRunButton = new QToolButton(this);
			m_cancelRunButton->setObjectName("toolButtonCancelRun");
			m_cancelRunButton->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
			m_cancelRunButton->setIconSize(QSize(12, 12));
			m_cancelRunButton->setAutoRaise(true);
			m_cancelRunButton->setText(tr("Cancel simulation"));
			m_cancelRunButton->setToolTip(tr("Cancel simulation"));
			// the bar keeps its place when the button hides after the run
			QSizePolicy policy = m_cancelRunButton->sizePolicy();
			policy.setRetainSizeWhenHidden(true);
			m_cancelRunButton->setSizePolicy(policy);
			m_cancelRunButton->hide();
			connect(m_cancelRunButton, &QToolButton::clicked, this, &RoomModelDialog::onCancelRunClicked);
			createLayout();

			QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
			m_reportSettings->readSettings(settings);
			const QString lastProject = settings.value(LAST_OPENED_PROJECT_KEY, QString()).toString();
			m_newestRejectedVersion = settings.value(NEWEST_REJECTED_VERSION_KEY, QString()).toString();

			// With a project on the command line the last one is skipped: the pages first show an
			// empty room, and initialResize() loads the named project.
			bool loaded = false;
			if (m_commandLineProjectFile.isEmpty() && !lastProject.isEmpty() && QFileInfo(lastProject).exists())
				loaded = loadProject(lastProject, true);
			if (!loaded) {
				*m_room = RZ::Room();
				// The new room was assigned into the existing object, so the pointers to its
				// members given to the pages stay valid. The pages still show old values until
				// this call.
				updateUI();
			}
			// Queued rather than called, so that it runs after show() at the end of setup(), when
			// the window can be measured.
			QTimer::singleShot(0, this, &RoomModelDialog::initialResize);

			// The climate object decides here: the room takes over its current path, and the
			// region rule then works from that same path.
			m_resultsWidget->updateLoads(m_climate);
			m_room->m_climateDataFilePath = m_climate->currentClimateDataPath();
			applyClimateRegionRule();
			updateResultsArea();

			m_autoUpdater = new Ornex::AutoUpdater(this);
			// Connected before the check starts, so that its answer cannot be missed.
			connect(m_autoUpdater, &Ornex::AutoUpdater::updateInfoRetrieved, this, &RoomModelDialog::onUpdateInfoRetrieved);
			connect(m_autoUpdater, &Ornex::AutoUpdater::updateRejected, this, &RoomModelDialog::onUpdateSkipped);
			m_autoUpdater->checkForUpdateInfo(Ornex::AutoUpdater::updateInfoAddress(), RZ::LONG_VERSION, false,
											  m_newestRejectedVersion);
		});
		if (!built) {
			ZUL::sendMessage("Error in user interface.", ZUL::Error, "Wendora main()", -1);
			QCoreApplication::exit(1);
			return;
		}
	}
	show();
}


// Hands each page a pointer to the room or to the part it edits; the equipment and occupancy pages
// share m_innerLoadsModel. A room at a new address would leave all these pointers dangling.
void RoomModelDialog::createInputPages() {
	m_calculationInputWidget = new CalculationInputWidget(this, m_db, m_climate, m_room);
	m_calculationInputWidget->setMinimumHeight(350);
	connect(m_calculationInputWidget, &CalculationInputWidget::loadsChanged, this, &RoomModelDialog::onLoadsChanged);
	connect(m_calculationInputWidget, &CalculationInputWidget::calculationMode4108Standard,
			this, &RoomModelDialog::onCalculationModeChanged);
	m_heatingModelInputWidget = new HeatingModelInputWidget(this, &m_room->m_heatingModel);
	m_coolingModelInputWidget = new CoolingModelInputWidget(this, &m_room->m_coolingModel);
	m_mechanicalVentilationInputWidget = new MechanicalVentilationInputWidget(this, &m_room->m_mechanicalVentilationModel);
	m_naturalVentilationInputWidget = new NaturalVentilationModelInputWidget(this, &m_room->m_naturalVentilationModel, m_room);
	m_equipmentLoadInputWidget = new EquipmentLoadModelInputWidget(this, &m_room->m_innerLoadsModel);
	m_occupancyLoadInputWidget = new OccupancyLoadModelInputWidget(this, &m_room->m_innerLoadsModel);
	m_moistureLoadInputWidget = new MoistureLoadInputWidget(this, &m_room->m_moistureLoadModel);
	m_advancedSettingsInputWidget = new AdvancedSettingsInputWidget(this, m_room);
	connect(m_advancedSettingsInputWidget, &AdvancedSettingsInputWidget::outputUpdateNeeded,
			this, &RoomModelDialog::onOutputUpdatedNeeded);
	connect(m_advancedSettingsInputWidget, &AdvancedSettingsInputWidget::enableMoistureBalanceInputs,
			this, &RoomModelDialog::onEnableMoistureBalanceInputs);
	m_shadingControlInputWidget = new ShadingControlModelInputWidget(this, &m_room->m_shadingControlModel,
																	 &m_room->m_din4108_2Assessment);
	m_structuralShadingInputWidget = new StructuralShadingInputWidget(this, m_db, m_climate, m_room);
	m_projectInformationEditWidget = new ProjectInformationEditWidget(this, &m_room->m_projectInformation);
	m_din4108_2InputWidget = new DIN4108_2InputWidget2(m_room, this);
	connect(m_din4108_2InputWidget, &DIN4108_2InputWidget2::shadingTypeChanged, this, &RoomModelDialog::updateShadingControl);

	m_tabWidget = new QTabWidget(this);
	addPage(m_calculationInputWidget, tr("Geometry and Climate"));
	addPage(m_projectInformationEditWidget, tr("Project Information"));
	addPage(m_heatingModelInputWidget, tr("Heating"));
	addPage(m_coolingModelInputWidget, tr("Cooling"));
	addPage(m_mechanicalVentilationInputWidget, tr("Mechanical Ventilation"));
	addPage(m_naturalVentilationInputWidget, tr("Infiltration"));
	addPage(m_equipmentLoadInputWidget, tr("Internal gains (equipment)"));
	addPage(m_occupancyLoadInputWidget, tr("Internal gains (occupancy)"));
	addPage(m_shadingControlInputWidget, tr("Shading Control"));
	addPage(m_structuralShadingInputWidget, tr("Structural Shading"));
	addPage(m_din4108_2InputWidget, tr("DIN 4108-2"));
	// Open only in the DIN 4108-2 mode; onCalculationModeChanged() enables it and closes the
	// ordinary load pages in exchange.
	m_tabWidget->setTabEnabled(tabIndex(m_din4108_2InputWidget), false);
	addPage(m_moistureLoadInputWidget, tr("Moisture Loads"));
	// This page has to stay last, because onEnableMoistureBalanceInputs() inserts the moisture
	// page just before the last tab.
	addPage(m_advancedSettingsInputWidget, tr("Advanced Settings"));
	connect(m_calculationInputWidget->constructionTableModel(), &QAbstractItemModel::dataChanged,
			m_structuralShadingInputWidget, &StructuralShadingInputWidget::onConstructionDataChanged);
}


// setWidget() hands the page over to the scroll area, whose viewport becomes its parent. The page
// is from then on two parent steps below its frame.
QScrollArea* RoomModelDialog::pageFrame(QWidget* page) {
	// pages taller or wider than the window scroll, so the results area keeps its share
	QScrollArea* frame = new QScrollArea(this);
	frame->setFrameShape(QFrame::NoFrame);
	frame->setWidgetResizable(true);
	frame->setWidget(page);
	return frame;
}


void RoomModelDialog::addPage(QWidget* page, const QString& title) {
	m_tabWidget->addTab(pageFrame(page), title);
}


// The tabs hold scroll areas, so asking the tab widget for the page itself would find nothing;
// each frame is unwrapped and compared instead. The result is -1 for a page whose tab has been
// removed.
int RoomModelDialog::tabIndex(const QWidget* page) const {
	for (int i = 0; i < m_tabWidget->count(); ++i) {
		const QScrollArea* frame = qobject_cast<const QScrollArea*>(m_tabWidget->widget(i));
		if (frame != nullptr && frame->widget() == page)
			return i;
	}
	return -1;
}


void RoomModelDialog::createButtonBar() {
	m_buttonBar = new ButtonBar(this);
	connect(m_buttonBar->m_toolButtonAbout, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonAboutClicked);
	connect(m_buttonBar->m_toolButtonNew, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonNewClicked);
	connect(m_buttonBar->m_toolButtonSave, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonSaveClicked);
	connect(m_buttonBar->m_toolButtonLoad, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonLoadClicked);
	connect(m_buttonBar->m_toolButtonUpdate, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonUpdateClicked);
	connect(m_buttonBar->m_toolButtonExport, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonExportClicked);
	connect(m_buttonBar->m_toolButtonReport, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonReportClicked);
	connect(m_buttonBar->m_toolButtonEditRoom, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonEditRoomClicked);
	connect(m_buttonBar->m_toolButtonEditMaterials, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonEditMaterialsClicked);
	connect(m_buttonBar->m_toolButtonEditConstructions, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonEditConstructionsClicked);
	connect(m_buttonBar->m_toolButtonEditWindows, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonEditWindowsClicked);
	connect(m_buttonBar->m_toolButtonEditShadingTypes, &QToolButton::clicked, this, &RoomModelDialog::onToolButtonEditShadingTypesClicked);
	connect(m_buttonBar->m_toolButtonExit, &QToolButton::clicked, this, &QWidget::close);

	// window actions: their shortcuts work on every page
	m_exportModelAction = new QAction(tr("Export model..."), this);
	m_exportModelAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
	connect(m_exportModelAction, &QAction::triggered, this, &RoomModelDialog::onToolButtonExportModelClicked);
	// A shortcut works only once its action belongs to a widget; being a child object of the
	// window is not enough.
	addAction(m_exportModelAction);
	m_saveAction = new QAction(tr("Save project"), this);
	m_saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
	connect(m_saveAction, &QAction::triggered, this, &RoomModelDialog::save);
	addAction(m_saveAction);
	m_buttonBar->m_toolButtonEditRoom->setDown(true);
}


// Creates the database views, then nests the parts: tabs and results in the splitter, the splitter
// and the views in the stack, and the stack beside the button bar.
void RoomModelDialog::createLayout() {
	m_materialDBWidget = new MaterialDBWidget(this, m_db);
	m_materialDBWidget->setMinimumHeight(350);
	m_constructionDBWidget = new ConstructionDBWidget(this, m_db);
	m_constructionDBWidget->setMinimumHeight(350);
	// the removal question names the project's components that use a construction type
	m_constructionDBWidget->setRoom(m_room);
	connect(m_advancedSettingsInputWidget, &AdvancedSettingsInputWidget::constructionDisplaySettingsChanged,
			m_constructionDBWidget, &ConstructionDBWidget::setRoomSideAtTop);
	m_windowDBWidget = new WindowDBWidget(this, m_db);
	m_windowDBWidget->setMinimumHeight(350);
	m_windowDBWidget->setRoom(m_room);
	m_shadingDBWidget = new ShadingDBWidget(this, m_db);
	m_shadingDBWidget->setMinimumHeight(350);
	m_shadingDBWidget->setRoom(m_room);

	QWidget* left = new QWidget(this);
	QVBoxLayout* leftLayout = new QVBoxLayout(left);
	leftLayout->setContentsMargins(0, 0, 0, 0);
	leftLayout->addWidget(m_tabWidget);
	QWidget* right = new QWidget(this);
	QVBoxLayout* rightLayout = new QVBoxLayout(right);
	rightLayout->setContentsMargins(0, 0, 0, 0);
	rightLayout->addWidget(m_resultsWidget);
	QHBoxLayout* progressLayout = new QHBoxLayout;
	progressLayout->setContentsMargins(0, 0, 0, 0);
	progressLayout->setSpacing(2);
	// The stretch of 1 gives the bar all the spare width, while the button with 0 keeps its own
	// size.
	progressLayout->addWidget(m_runProgressBar, 1);
	progressLayout->addWidget(m_cancelRunButton, 0);
	rightLayout->addLayout(progressLayout);

	m_splitter = new CustomSplitter(this);
	m_splitter->addWidget(left);
	m_splitter->addWidget(right);

	m_stackedLayout = new QStackedLayout;
	// Insert in rising order: an index beyond the current count is simply appended, so another
	// order would give the pages indexes that differ from the enum.
	m_stackedLayout->insertWidget(SP_RoomEditor, m_splitter);
	m_stackedLayout->insertWidget(SP_Materials, m_materialDBWidget);
	m_stackedLayout->insertWidget(SP_Constructions, m_constructionDBWidget);
	m_stackedLayout->insertWidget(SP_WindowTypes, m_windowDBWidget);
	m_stackedLayout->insertWidget(SP_ShadingTypes, m_shadingDBWidget);

	QHBoxLayout* layout = new QHBoxLayout;
	layout->setContentsMargins(2, 2, 2, 2);
	layout->addLayout(m_stackedLayout, 1);
	layout->addWidget(m_buttonBar, 0);
	setLayout(layout);
	// Needs both the filled stack and the button bar, since it switches the page and presses the
	// matching button.
	showPage(SP_RoomEditor);
}


void RoomModelDialog::initialResize() {
	SlotGuard::run(this, "[RoomModelDialog::initialResize]", [this]() {
		// Handles the pending show and layout events first, so that the sizes set below are not
		// overridden by them.
		QCoreApplication::processEvents();
		QScreen* screen = QGuiApplication::screenAt(QPoint(0, 0));
		// No screen may cover the point (0, 0), for instance when the screens are arranged with an
		// offset; the primary screen is used then. Without any screen the window keeps its size.
		if (screen == nullptr)
			screen = QGuiApplication::primaryScreen();
		if (screen != nullptr) {
			const QRect geometry = screen->geometry();
			// Two thirds of each side in integer arithmetic, then centred: 1920 x 1080 gives 1280
			// x 720 with its top left corner at (320, 180).
			resize((geometry.width()/3)*2, (geometry.height()/3)*2);
			QRect frame = rect();
			frame.moveCenter(geometry.center());
			move(frame.topLeft());
		}
		// The splitter gets its new height only when the resize has been processed; halving it
		// earlier would use the old one.
		QCoreApplication::processEvents();
		// input pages and results share the height
		const int half = m_splitter->height()/2;
		m_splitter->setSizes({half, half});
		m_calculationInputWidget->initialResize();
		m_structuralShadingInputWidget->updateColumnWidths();
		if (!m_commandLineProjectFile.isEmpty())
			loadProject(m_commandLineProjectFile, false);
	});
}


// Has to follow every replacement of the room's contents, as the pages do not notice it
// themselves. The results widget takes a copy of the albedo through its setter and needs it passed
// on here.
void RoomModelDialog::updateUI() {
	m_calculationInputWidget->updateUI();
	m_projectInformationEditWidget->updateUI();
	m_din4108_2InputWidget->updateUI();
	m_heatingModelInputWidget->updateUI();
	m_coolingModelInputWidget->updateUI();
	m_mechanicalVentilationInputWidget->updateUI();
	m_naturalVentilationInputWidget->updateUI();
	m_equipmentLoadInputWidget->updateUI();
	m_occupancyLoadInputWidget->updateUI();
	m_shadingControlInputWidget->updateUI();
	m_structuralShadingInputWidget->updateUI();
	m_moistureLoadInputWidget->updateUI();
	m_advancedSettingsInputWidget->updateUI();
	m_resultsWidget->setAlbedo(m_room->m_albedo);
}


void RoomModelDialog::onOutputUpdatedNeeded() {
	SlotGuard::run(this, "[RoomModelDialog::onOutputUpdatedNeeded]", [this]() { updateResultsArea(); });
}


void RoomModelDialog::updateShadingControl(int type) {
	updateShadingControlTab(type);
}


// Repeats the climate steps of setup() after a change on the first page, so that the results, the
// room's climate path and the summer climate region stay in step.
void RoomModelDialog::onLoadsChanged() {
	SlotGuard::run(this, "[RoomModelDialog::onLoadsChanged]", [this]() {
		m_resultsWidget->updateLoads(m_climate);
		m_room->m_climateDataFilePath = m_climate->currentClimateDataPath();
		applyClimateRegionRule();
	});
}


// Swaps the ordinary load pages for the DIN 4108-2 page or back. Pages are only disabled, so this
// slot does not alter what was entered on them.
void RoomModelDialog::onCalculationModeChanged(bool isDIN) {
	for (QWidget* page : std::initializer_list<QWidget*>{m_heatingModelInputWidget, m_coolingModelInputWidget,
			m_mechanicalVentilationInputWidget, m_naturalVentilationInputWidget, m_equipmentLoadInputWidget,
			m_occupancyLoadInputWidget, m_moistureLoadInputWidget}) {
		const int index = tabIndex(page);
		// The moisture page may have no tab at the moment, which gives -1.
		if (index >= 0)
			m_tabWidget->setTabEnabled(index, !isDIN);
	}
	// Set before the shading tab is updated, because updateShadingControlTab() reads this flag.
	m_room->m_din4108_2Assessment.m_active = isDIN;
	m_advancedSettingsInputWidget->setCalculationMode4108Standard(isDIN);
	m_tabWidget->setTabEnabled(tabIndex(m_din4108_2InputWidget), isDIN);
	updateShadingControlTab(m_room->m_din4108_2Assessment.m_dinShadingControlType);
}


// Outside the DIN mode the tab is open whatever the type; in that mode only DSCT_UserDefined opens
// it.
void RoomModelDialog::updateShadingControlTab(int dinShadingType) {
	const bool enabled = !m_room->m_din4108_2Assessment.m_active
		|| dinShadingType == RZ::DIN4108_2Assessment::DSCT_UserDefined;
	m_tabWidget->setTabEnabled(tabIndex(m_shadingControlInputWidget), enabled);
}


// Adds or removes the moisture tab. Both directions look up the tab first, so a repeated call with
// the same value neither removes another page nor adds a second tab.
void RoomModelDialog::onEnableMoistureBalanceInputs(bool on) {
	int index = tabIndex(m_moistureLoadInputWidget);
	if (!on) {
		// removeTab() does not delete the page, so its inputs and its scroll area are still there
		// when the tab comes back.
		if (index >= 0)
			m_tabWidget->removeTab(index);
		return;
	}
	if (index < 0) {
		// just before the last tab, "Advanced Settings"; the page keeps its scroll area
		QWidget* frame = m_moistureLoadInputWidget->parentWidget()->parentWidget();
		// With the 12 other tabs present the page goes in at index 11 and "Advanced Settings"
		// moves from 11 to 12.
		index = m_tabWidget->insertTab(m_tabWidget->count() - 1, frame, tr("Moisture Loads"));
	}
	// like the other load pages, the moisture loads are not edited in a DIN 4108-2 mode
	m_tabWidget->setTabEnabled(index, !m_room->m_din4108_2Assessment.m_active);
}


void RoomModelDialog::applyClimateRegionRule() {
	applySummerClimateRegionByPath(m_room->m_din4108_2Assessment, m_climate->currentClimateDataPath());
}


// A click releases a button again, so the pressed look is set anew for all five buttons each time,
// even when the page stays the same.
void RoomModelDialog::showPage(int page) {
	m_stackedLayout->setCurrentIndex(page);
	m_buttonBar->m_toolButtonEditRoom->setDown(page == SP_RoomEditor);
	m_buttonBar->m_toolButtonEditMaterials->setDown(page == SP_Materials);
	m_buttonBar->m_toolButtonEditConstructions->setDown(page == SP_Constructions);
	m_buttonBar->m_toolButtonEditWindows->setDown(page == SP_WindowTypes);
	m_buttonBar->m_toolButtonEditShadingTypes->setDown(page == SP_ShadingTypes);
}


// A second click on the same button leads back: with the materials shown, SP_Materials gives the
// room editor; from any other page it gives the materials.
void RoomModelDialog::togglePage(int page) {
	showPage(m_stackedLayout->currentIndex() == page ? SP_RoomEditor : page);
}


void RoomModelDialog::onToolButtonEditRoomClicked() {
	showPage(SP_RoomEditor);
}


void RoomModelDialog::onToolButtonEditMaterialsClicked() {
	togglePage(SP_Materials);
}


void RoomModelDialog::onToolButtonEditConstructionsClicked() {
	togglePage(SP_Constructions);
}


void RoomModelDialog::onToolButtonEditWindowsClicked() {
	togglePage(SP_WindowTypes);
}


void RoomModelDialog::onToolButtonEditShadingTypesClicked() {
	togglePage(SP_ShadingTypes);
}


// Escape asks a running simulation to stop and does nothing else, so without a run it has no
// effect.
void RoomModelDialog::keyPressEvent(QKeyEvent* event) {
	if (event->key() != Qt::Key_Escape)
		return;
	event->accept();
	if (m_running)
		onCancelRunClicked();
}


// Created on the first click and reused afterwards; as a child widget it is deleted with the pages
// in the destructor.
void RoomModelDialog::onToolButtonAboutClicked() {
	if (m_aboutDialog == nullptr)
		m_aboutDialog = new AboutDialog(this);
	m_aboutDialog->exec();
}


void RoomModelDialog::onToolButtonExportClicked() {
	SlotGuard::run(this, "[RoomModelDialog::onToolButtonExportClicked]", [this]() {
		const QString dir = Ornex::FileDialog::getExistingDirectory(this, tr("Select target directory"), m_fileDialogPath,
																	QFileDialog::Options());
		if (dir.isEmpty())
			return;
		// Remembered before the results are checked, so the next dialog starts here even if there
		// was nothing to export.
		m_fileDialogPath = dir;
		if (!m_modelInterface->m_outputManager.m_valid) {
			Ornex::MessageDialog::information(this, tr("Export results"),
				tr("There are no results of a completed simulation to export."));
			return;
		}
		// Lives until the end of the lambda and so spans the whole writing; it also goes away when
		// the writing throws.
		SavingOutputsWindow notice(dir);
		m_modelInterface->m_outputManager.writeOutputFiles(dir);
	});
}


void RoomModelDialog::onToolButtonExportModelClicked() {
	SlotGuard::run(this, "[RoomModelDialog::onToolButtonExportModelClicked]", [this]() {
		// The solver reads the project from its file, so an unsaved project is saved first. If the
		// path is still empty afterwards, no file was chosen and the export is dropped.
		if (m_room->m_projectFile.isEmpty()) {
			onToolButtonSaveClicked();
			if (m_room->m_projectFile.isEmpty())
				return;
		}
		ExportModelDialog dialog(this);
		// Must come before exec(), since the dialog works on the room and database bound here.
		dialog.set(m_room, m_db, m_climate->locationData(m_room->m_climateDataFilePath));
		dialog.exec();
	});
}


// Follows up the check from setup(): if it succeeded with status 0 and the reported version is
// newer than the running one, the check is repeated with the third argument set to true.
void RoomModelDialog::onUpdateInfoRetrieved(int status, QString version) {
	if (status == 0 && ZUL::Version::lesserVersionNumber(RZ::LONG_VERSION, version.toStdString()))
		m_autoUpdater->checkForUpdateInfo(Ornex::AutoUpdater::updateInfoAddress(), RZ::LONG_VERSION, true,
										  m_newestRejectedVersion);
}


// Kept in the member that the version checks pass on, so a later check already knows of the
// rejection.
void RoomModelDialog::onUpdateSkipped(QString version) {
	m_newestRejectedVersion = version;
}


// All values go into one arg() call, which replaces the markers in a single pass; a file name
// containing "%1" is therefore shown unchanged.
void RoomModelDialog::setProjectTitle(const QString& fileName) {
	if (fileName.isEmpty())
		setWindowTitle(tr("%1 - The Zone Climate Studio - Version %2").arg(RZ::PROGRAM_NAME, RZ::VERSION));
	else
		setWindowTitle(tr("%1 - The Zone Climate Studio - Version %2 - %3").arg(RZ::PROGRAM_NAME, RZ::VERSION, fileName));
}


// The output manager is part of the model interface, so both arguments describe the same run.
void RoomModelDialog::updateResultsArea() {
	m_resultsWidget->updateResults(*m_modelInterface, m_modelInterface->m_outputManager);
}
