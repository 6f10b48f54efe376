// Main window: tabs in their order with their titles, tab enabling by calculation mode, DIN shading
// type and moisture balance, the page buttons beside the stacked pages, keys and window actions.
#include <QtTest>

#include "GuiTest_Main.h"
#include "GuiTest_DesktopLook.h"

#include <QAction>
#include <QSettings>
#include <QProgressBar>
#include <QScrollArea>
#include <QScreen>
#include <QLabel>
#include <QGroupBox>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableView>
#include <QLineEdit>
#include <QToolButton>

#include "RZ_Database.h"
#include "RZ_Room.h"

#include "GuiTest_LoopbackHttpServer.h"

#include "Ornex_LanguageHandler.h"

#include "RZ_Constants.h"

#include "ButtonBar.h"
#include "ConstructionDBWidget.h"
#include "ElidingComboBox.h"
#include "MechanicalVentilationInputWidget.h"
#include "RoomModelDialog.h"
#include "ScheduleInputWidget.h"
#include "ShadingDBWidget.h"
#include "WindowDBWidget.h"
#include "WrappingLabel.h"

#include "ShellTestSupport.h"

namespace {

QStringList tabTitles(const QTabWidget* tabs) {
	QStringList titles;
	for (int i = 0; i < tabs->count(); ++i)
		titles << tabs->tabText(i);
	return titles;
}

bool tabEnabled(const QTabWidget* tabs, const QString& title) {
	return tabs->isTabEnabled(tabTitles(tabs).indexOf(title));
}

bool insideScheduleEditor(const QWidget* w) {
	for (; w != nullptr; w = w->parentWidget())
		if (qobject_cast<const ScheduleInputWidget*>(w) != nullptr)
			return true;
	return false;
}

const QStringList LOAD_TABS = {"Heating", "Cooling", "Mechanical Ventilation", "Infiltration",
							   "Internal gains (equipment)", "Internal gains (occupancy)", "Moisture Loads"};

} // namespace


class MainWindowTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase();
	void init();
	void cleanup();
	void tabsInOrderWithTheirTitles();
	void pagesShowTheExampleProject();
	void databasePagesShowTheDatabase();
	void tabsFollowTheCalculationMode();
	void shadingControlTabFollowsTheDinShadingType();
	void moistureTabRemovedAndInsertedBeforeTheLast();
	void pageButtonsSwitchTheStackedPages();
	void escapeNeitherClosesNorChanges();
	void windowActionsWorkOnEveryPage();
	void newerVersionIsOfferedUnlessRejected();
	void pagesFitAWindowOfTwoThirdsOfTheScreen_data();
	void pagesFitAWindowOfTwoThirdsOfTheScreen();

private:
	/*! Switches the room's moisture balance on and refills the pages, as after loading such a project. */
	void enableMoistureBalance() {
		m_window->room()->m_enableMoistureBalance = true;
		m_window->updateUI();
	}

	RoomModelDialog*	m_window = nullptr;
	GuiTest::MessageBoxRecorder*	m_boxes = nullptr;
};


void MainWindowTest::initTestCase() {
	ShellTest::createUserDataDir();
	// the program's settings names, as main() sets them (the update address is read with them)
	Ornex::LanguageHandler::instance().setup(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME, "Wendora");
}


void MainWindowTest::init() {
	m_boxes = new GuiTest::MessageBoxRecorder;
	m_window = new RoomModelDialog;
	QVERIFY(ShellTest::waitForWindow(*m_window));
	// the default room of a first start: no message
	QCOMPARE(m_boxes->count(), 0);
}


void MainWindowTest::cleanup() {
	// no close: the save question is not part of these tests
	delete m_window;
	m_window = nullptr;
	delete m_boxes;
	m_boxes = nullptr;
}


void MainWindowTest::tabsInOrderWithTheirTitles() {
	QStringList titles = {"Geometry and Climate", "Project Information", "Heating",
		"Cooling", "Mechanical Ventilation", "Infiltration", "Internal gains (equipment)", "Internal gains (occupancy)",
		"Shading Control", "Structural Shading", "DIN 4108-2", "Advanced Settings"};
	// the default room has no moisture balance
	QCOMPARE(tabTitles(m_window->tabWidget()), titles);
	enableMoistureBalance();
	titles.insert(11, "Moisture Loads");
	QCOMPARE(tabTitles(m_window->tabWidget()), titles);
	QVERIFY(m_window->windowTitle().contains(" - The Zone Climate Studio - Version "));
	// results above the progress bar, which stops at 100 until a run sets the hours of the year
	QCOMPARE(m_window->runProgressBar()->maximum(), 100);
	QVERIFY(m_window->runProgressBar()->maximumHeight() <= 10);
	QVERIFY(!m_window->buttonBar()->m_toolButtonExport->isEnabled());
}


void MainWindowTest::pagesShowTheExampleProject() {
	QVERIFY(m_window->loadProject(ShellTest::exampleProject(), false));
	m_window->resize(1280, 800);
	QTabWidget* tabs = m_window->tabWidget();
	for (const char* title : {"Project Information", "Shading Control", "Structural Shading"}) {
		tabs->setCurrentIndex(tabTitles(tabs).indexOf(title));
		QApplication::processEvents();
		GuiTest::saveScreenshot(m_window, "main_window_" + QString(title).replace(' ', '_').toLower());
	}
	QCOMPARE(m_boxes->count(), 0);
}


void MainWindowTest::databasePagesShowTheDatabase() {
	QVERIFY(m_window->loadProject(ShellTest::exampleProject(), false));
	m_window->resize(1280, 800);
	ButtonBar* bar = m_window->buttonBar();
	bar->m_toolButtonEditMaterials->click();
	QApplication::processEvents();
	GuiTest::saveScreenshot(m_window, "main_window_materials");
	bar->m_toolButtonEditConstructions->click();
	QTableView* constructions = m_window->findChild<QTableView*>("tableViewConstructions");
	QVERIFY(constructions->model()->rowCount() > 0);
	constructions->setCurrentIndex(constructions->model()->index(0, 0));
	QVERIFY(!m_window->findChild<ConstructionDBWidget*>()->findChild<QLineEdit*>("lineEditNameEn")->text().isEmpty());
	QApplication::processEvents();
	GuiTest::saveScreenshot(m_window, "main_window_constructions");

	// the window page: its removal question names the project's components that use the type
	bar->m_toolButtonEditWindows->click();
	WindowDBWidget* windows = m_window->findChild<WindowDBWidget*>();
	QTableView* windowTable = windows->findChild<QTableView*>("tableView");
	QVERIFY(windowTable->model()->rowCount() > 0);
	windowTable->setCurrentIndex(windowTable->model()->index(0, 0));
	QApplication::processEvents();
	GuiTest::saveScreenshot(m_window, "main_window_windows");
	windows->findChildren<QToolButton*>()[0]->click();
	const unsigned int added = windowTable->currentIndex().data(Qt::UserRole).toUInt();
	m_window->room()->m_constructions.front().m_windowTypeId = added;
	m_boxes->answer(QMessageBox::No);
	windows->findChildren<QToolButton*>()[1]->click();
	QCOMPARE(m_boxes->count(), 1);
	QVERIFY(m_boxes->last().m_text.contains("- Component 0"));
	QVERIFY(m_window->database()->windowById(added) != nullptr);

	bar->m_toolButtonEditShadingTypes->click();
	ShadingDBWidget* shadings = m_window->findChild<ShadingDBWidget*>();
	QTableView* shadingTable = shadings->findChild<QTableView*>("tableView");
	QVERIFY(shadingTable->model()->rowCount() > 0);
	shadingTable->setCurrentIndex(shadingTable->model()->index(0, 0));
	QApplication::processEvents();
	GuiTest::saveScreenshot(m_window, "main_window_shadings");
	bar->m_toolButtonEditRoom->click();
	QCOMPARE(m_boxes->count(), 1);
}


void MainWindowTest::tabsFollowTheCalculationMode() {
	enableMoistureBalance();
	QTabWidget* tabs = m_window->tabWidget();
	QVERIFY(!tabEnabled(tabs, "DIN 4108-2"));

	m_window->onCalculationModeChanged(true);
	QVERIFY(m_window->room()->m_din4108_2Assessment.m_active);
	for (const QString& title : LOAD_TABS)
		QVERIFY2(!tabEnabled(tabs, title), qPrintable(title));
	QVERIFY(tabEnabled(tabs, "DIN 4108-2"));
	QVERIFY(tabEnabled(tabs, "Advanced Settings"));
	QVERIFY(tabEnabled(tabs, "Geometry and Climate"));

	m_window->onCalculationModeChanged(false);
	QVERIFY(!m_window->room()->m_din4108_2Assessment.m_active);
	for (const QString& title : LOAD_TABS)
		QVERIFY2(tabEnabled(tabs, title), qPrintable(title));
	QVERIFY(!tabEnabled(tabs, "DIN 4108-2"));
}


void MainWindowTest::shadingControlTabFollowsTheDinShadingType() {
	QTabWidget* tabs = m_window->tabWidget();
	RZ::DIN4108_2Assessment& din = m_window->room()->m_din4108_2Assessment;

	// outside the DIN modes always enabled
	m_window->onCalculationModeChanged(false);
	for (int type : {0, 1, 2, 3}) {
		m_window->updateShadingControl(type);
		QVERIFY(tabEnabled(tabs, "Shading Control"));
	}
	// in a DIN mode only with "User defined shading control" (3)
	din.m_dinShadingControlType = RZ::DIN4108_2Assessment::DSCT_Automated;
	m_window->onCalculationModeChanged(true);
	QVERIFY(!tabEnabled(tabs, "Shading Control"));
	m_window->updateShadingControl(3);
	QVERIFY(tabEnabled(tabs, "Shading Control"));
	m_window->updateShadingControl(0);
	QVERIFY(!tabEnabled(tabs, "Shading Control"));
	din.m_dinShadingControlType = RZ::DIN4108_2Assessment::DSCT_UserDefined;
	m_window->onCalculationModeChanged(true);
	QVERIFY(tabEnabled(tabs, "Shading Control"));
}


void MainWindowTest::moistureTabRemovedAndInsertedBeforeTheLast() {
	enableMoistureBalance();
	QTabWidget* tabs = m_window->tabWidget();
	const int count = tabs->count();

	// in a DIN mode: removing the moisture tab leaves "Advanced Settings" enabled
	m_window->onCalculationModeChanged(true);
	m_window->onEnableMoistureBalanceInputs(false);
	QCOMPARE(tabs->count(), count - 1);
	QVERIFY(!tabTitles(tabs).contains("Moisture Loads"));
	QVERIFY(tabEnabled(tabs, "Advanced Settings"));
	m_window->onEnableMoistureBalanceInputs(false);
	QCOMPARE(tabs->count(), count - 1);

	m_window->onEnableMoistureBalanceInputs(true);
	QCOMPARE(tabs->count(), count);
	QCOMPARE(tabs->tabText(count - 2), QString("Moisture Loads"));
	QCOMPARE(tabs->tabText(count - 1), QString("Advanced Settings"));
	// a load page: not edited in a DIN mode
	QVERIFY(!tabEnabled(tabs, "Moisture Loads"));
	QVERIFY(tabEnabled(tabs, "Advanced Settings"));
	m_window->onEnableMoistureBalanceInputs(true);
	QCOMPARE(tabs->count(), count);

	// back in the user-defined mode the tab is there and enabled
	m_window->onCalculationModeChanged(false);
	m_window->onEnableMoistureBalanceInputs(false);
	m_window->onEnableMoistureBalanceInputs(true);
	QVERIFY(tabEnabled(tabs, "Moisture Loads"));
}


void MainWindowTest::pageButtonsSwitchTheStackedPages() {
	ButtonBar* bar = m_window->buttonBar();
	QStackedLayout* pages = m_window->stackedLayout();
	const QList<QToolButton*> databaseButtons = {bar->m_toolButtonEditMaterials, bar->m_toolButtonEditConstructions,
												 bar->m_toolButtonEditWindows, bar->m_toolButtonEditShadingTypes};
	auto downButtons = [&]() {
		QList<bool> down = {bar->m_toolButtonEditRoom->isDown()};
		for (QToolButton* b : databaseButtons)
			down << b->isDown();
		return down;
	};
	QCOMPARE(pages->currentIndex(), 0);
	QCOMPARE(downButtons(), QList<bool>({true, false, false, false, false}));

	for (int k = 1; k <= 4; ++k) {
		databaseButtons[k - 1]->click();
		QCOMPARE(pages->currentIndex(), k);
		QList<bool> expected = {false, false, false, false, false};
		expected[k] = true;
		QCOMPARE(downButtons(), expected);
	}
	// a second click on the shown database page returns to the room editor
	bar->m_toolButtonEditShadingTypes->click();
	QCOMPARE(pages->currentIndex(), 0);
	QCOMPARE(downButtons(), QList<bool>({true, false, false, false, false}));

	bar->m_toolButtonEditWindows->click();
	bar->m_toolButtonEditRoom->click();
	QCOMPARE(pages->currentIndex(), 0);
	bar->m_toolButtonEditRoom->click();
	QCOMPARE(pages->currentIndex(), 0);
	QCOMPARE(downButtons(), QList<bool>({true, false, false, false, false}));
}


void MainWindowTest::escapeNeitherClosesNorChanges() {
	m_window->buttonBar()->m_toolButtonEditMaterials->click();
	QTest::keyClick(m_window, Qt::Key_Escape);
	QVERIFY(m_window->isVisible());
	QCOMPARE(m_window->stackedLayout()->currentIndex(), 1);
	QCOMPARE(m_boxes->count(), 0);
}


void MainWindowTest::windowActionsWorkOnEveryPage() {
	GuiTest::FileDialogRecorder files;
	QApplication::setActiveWindow(m_window);
	QVERIFY(QTest::qWaitForWindowActive(m_window));
	QCOMPARE(m_window->exportModelAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));

	// on a database page: "Save project" of a never-saved project asks for a file
	m_window->buttonBar()->m_toolButtonEditConstructions->click();
	QTest::keyClick(m_window->stackedLayout()->currentWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
	QCOMPARE(files.count(), 1);
	QCOMPARE(files.last().m_caption, QString("Select Room-Model Project File"));

	// on the room editor: "Export model..." of a never-saved project first saves it
	m_window->buttonBar()->m_toolButtonEditRoom->click();
	QTest::keyClick(m_window->tabWidget()->currentWidget(), Qt::Key_E, Qt::ControlModifier);
	QCOMPARE(files.count(), 2);
	QCOMPARE(files.last().m_caption, QString("Select Room-Model Project File"));
	// cancelled: no export dialog, nothing saved
	QVERIFY(m_window->currentProjectFile().isEmpty());
}

void MainWindowTest::newerVersionIsOfferedUnlessRejected() {
	delete m_window;
	GuiTest::LoopbackHttpServer server;
	server.setResponse("/update.json", QByteArray("{\"version\": \"99.0.0\", \"installer\": \"setup.bin\", \"sha256\": \"")
		+ QByteArray(64, 'a') + "\", \"notes\": \"Faster runs.\"}");
	{
		QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
		settings.setValue("UpdateInfoAddress", server.url("/update.json").toString());
	}
	// the silent check at start finds the newer version; the window asks again with interaction
	m_boxes->clear();
	m_window = new RoomModelDialog;
	QVERIFY(ShellTest::waitFor([this]() { return m_boxes->count() > 0; }));
	QCOMPARE(m_boxes->last().m_title, QString("Program update"));
	QVERIFY(m_boxes->last().m_text.contains("99.0.0"));
	QCOMPARE(server.requestedPaths().count(), 2);

	// the version the user skipped is not offered again
	{
		QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
		settings.setValue("NewestRejectedVersion", "99.0.0");
	}
	delete m_window;
	m_boxes->clear();
	m_window = new RoomModelDialog;
	QVERIFY(ShellTest::waitForWindow(*m_window));
	QVERIFY(ShellTest::waitFor([&server]() { return server.requestedPaths().count() == 3; }));
	QTest::qWait(200);
	QCOMPARE(m_boxes->count(), 0);
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	settings.remove("UpdateInfoAddress");
	settings.remove("NewestRejectedVersion");
}

GUITEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"


void MainWindowTest::pagesFitAWindowOfTwoThirdsOfTheScreen_data() {
	QTest::addColumn<QString>("language");
	QTest::newRow("en") << "en";
	QTest::newRow("de") << "de";
}


void MainWindowTest::pagesFitAWindowOfTwoThirdsOfTheScreen() {
	// the window of a first start on a 1600 x 1000 screen, in the desktop's 9 point font (the test
	// platform's own font is larger): no input page scrolls sideways, in either language
	QFETCH(QString, language);
	delete m_window;
	const GuiTest::DesktopLook look(language);
	m_window = new RoomModelDialog;
	QVERIFY(ShellTest::waitForWindow(*m_window));
	// its schedules are daily cycles: their editors are the widest pages of the load tabs
	QVERIFY(m_window->loadProject(ShellTest::exampleProject(), false));
	m_window->onEnableMoistureBalanceInputs(true);
	m_window->resize(1066, 666);
	QTabWidget* tabs = m_window->tabWidget();
	QStringList wide;
	for (int i = 0; i < tabs->count(); ++i) {
		tabs->setCurrentIndex(i);
		QApplication::processEvents();
		const QScrollArea* frame = qobject_cast<const QScrollArea*>(tabs->widget(i));
		if (frame->horizontalScrollBar()->maximum() > 0)
			wide << QString("%1 (%2 > %3)").arg(tabs->tabText(i)).arg(frame->widget()->minimumSizeHint().width())
				.arg(frame->viewport()->width());
		GuiTest::saveScreenshot(m_window, QString("main_window_1066_%1_%2").arg(language).arg(i));
	}
	// the long ventilation type shortened with an ellipsis, not cut off
	ElidingComboBox* ventilationType = m_window->findChild<MechanicalVentilationInputWidget*>()
		->findChild<ElidingComboBox*>("comboBoxType");
	ventilationType->setCurrentIndex(1);
	tabs->setCurrentIndex(4);
	QApplication::processEvents();
	const QString narrowText = ventilationType->shownText();
	GuiTest::saveScreenshot(m_window, QString("main_window_1066_%1_ventilation").arg(language));

	// in a window of the whole screen the labels of the pages stand in one line (those of the schedule
	// editors wrap to the width of their day lists) and the type shows whole
	m_window->resize(1600, 1000);
	QStringList wrapped;
	for (int i = 0; i < tabs->count(); ++i) {
		tabs->setCurrentIndex(i);
		QApplication::processEvents();
		for (const WrappingLabel* label : tabs->widget(i)->findChildren<WrappingLabel*>())
			if (label->isVisible() && !insideScheduleEditor(label) && label->height() >= 2*label->fontMetrics().lineSpacing())
				wrapped << label->text();
	}
	tabs->setCurrentIndex(4);
	QApplication::processEvents();
	const QString wideText = ventilationType->shownText();
	QVERIFY2(wide.isEmpty(), qPrintable(wide.join(", ")));
	QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(", ")));
	QCOMPARE(wideText, ventilationType->currentText());
	QVERIFY2(narrowText == wideText || (narrowText.endsWith(QChar(0x2026)) && wideText.startsWith(narrowText.chopped(1))),
			 qPrintable(narrowText));
}
