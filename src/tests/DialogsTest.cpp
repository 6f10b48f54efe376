// The shell's small widgets: run dialog, button bar with its language menu, about dialog, splitter,
// confirmation box and description editor.
#include <QtTest>

#include "GuiTest_Main.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTextBrowser>
#include <QToolButton>

#include "Ornex_LanguageHandler.h"

#include "RZ_Constants.h"

#include "AboutDialog.h"
#include "ButtonBar.h"
#include "ConfirmationMessageBox.h"
#include "CustomSplitter.h"
#include "CustomSplitterHandle.h"
#include "DescriptionEditDialog.h"
#include "RunDialog.h"

namespace {

// Opens the settings afresh under the program's names, so it reads what a dialog has written and
// not what the dialog holds. A missing key counts as false, the same as a stored false.
bool automaticSaveStored() {
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	return settings.value("OutputAutomaticSave", false).toBool();
}

// Compares the whole text, so a wording change or an added "&" mnemonic makes the lookup fail.
// Returns the first match or nullptr. The tests use nullptr to show that a button is absent, and a
// caller that clicks at once needs the button to exist.
QPushButton* buttonWithText(QWidget* parent, const QString& text) {
	for (QPushButton* button : parent->findChildren<QPushButton*>())
		if (button->text() == text)
			return button;
	return nullptr;
}

} // namespace


// The slots run one after the other in declared order within one process, and they share the
// stored settings and the single LanguageHandler instance. What one test stores is the starting
// point of the next, so reordering them changes what the checks on stored values mean.
class DialogsTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase();
	void runDialogStoresItsChoiceOnlyWhenAccepted();
	void runDialogInReportModeOffersToSkip();
	void buttonBarOrderTipsAndEnabledButtons();
	void languageChoiceIsStoredAndAnnouncedInTheNewLanguage();
	void aboutDialogByLanguage();
	void splitterPaintsItsOwnHandle();
	void smallDialogs();
};


// Gives the language handler the same two names with which automaticSaveStored() opens the
// settings. QtTest runs this slot once, before the other tests.
void DialogsTest::initTestCase() {
	Ornex::LanguageHandler::instance().setup(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME, "Wendora");
}


// Three dialogs follow each other, linked only by the settings: one is rejected, one accepted, and
// the last shows what was kept. The inner scopes destroy each dialog before the next one is built.
// The first block expects that no automatic saving has been stored yet.
void DialogsTest::runDialogStoresItsChoiceOnlyWhenAccepted() {
	{
		RunDialog dialog(nullptr);
		QCOMPARE(dialog.windowTitle(), QString("Start Simulation"));
		QVERIFY(dialog.findChild<QRadioButton*>("radioButton1Year")->isChecked());
		QVERIFY(!dialog.twoYearRun());
		QVERIFY(!dialog.writeResultsAutomatically());
		QVERIFY(buttonWithText(&dialog, "Run simulation") != nullptr);
		QVERIFY(buttonWithText(&dialog, "Skip simulation") == nullptr);
		// Without report mode the dialog has no label at all. The report mode test relies on this
		// when it looks up its label without an object name.
		QVERIFY(dialog.findChildren<QLabel*>().isEmpty());
		// The box is ticked before the dialog is rejected. Otherwise the false read back below
		// would not show that rejecting leaves the settings alone.
		dialog.findChild<QCheckBox*>("checkBox")->setChecked(true);
		dialog.reject();
		QVERIFY(!automaticSaveStored());
		QVERIFY(!dialog.m_skipSimulation);
	}
	{
		RunDialog dialog(nullptr);
		dialog.findChild<QRadioButton*>("radioButton2Year")->setChecked(true);
		dialog.findChild<QCheckBox*>("checkBox")->setChecked(true);
		dialog.show();
		GuiTest::saveScreenshot(&dialog, "run_dialog");
		// click() runs the connected slots before it returns, so the result and the settings can
		// be checked on the next lines without an event loop.
		buttonWithText(&dialog, "Run simulation")->click();
		// result() is an int, and QCOMPARE wants both sides of the same type, hence the cast of
		// the enumerator.
		QCOMPARE(dialog.result(), int(QDialog::Accepted));
		QVERIFY(dialog.twoYearRun());
		QVERIFY(automaticSaveStored());
		QVERIFY(RunDialog::automaticSave());
	}
	// the stored choice is the next dialog's start; one year again
	RunDialog dialog(nullptr);
	QVERIFY(dialog.writeResultsAutomatically());
	QVERIFY(!dialog.twoYearRun());
}


void DialogsTest::runDialogInReportModeOffersToSkip() {
	RunDialog dialog(nullptr);
	dialog.setReportMode();
	// The test before this one left true in the settings. Unticking the box makes the last check
	// meaningful: if skipping stored nothing, the old true would still be there.
	dialog.findChild<QCheckBox*>("checkBox")->setChecked(false);
	dialog.show();
	GuiTest::saveScreenshot(&dialog, "run_dialog_report_mode");
	QLabel* label = dialog.findChild<QLabel*>();
	QVERIFY(label != nullptr);
	QVERIFY(label->text().startsWith("Simulation results need to be updated before generating report"));
	QPushButton* skip = buttonWithText(&dialog, "Skip simulation");
	QVERIFY(skip != nullptr);
	// Checked before the click as well, so the true afterwards can only come from the skip button.
	QVERIFY(!dialog.m_skipSimulation);
	skip->click();
	QVERIFY(dialog.m_skipSimulation);
	// Skipping ends with Accepted just as running does. Code that opens the dialog has to look at
	// m_skipSimulation to tell the two apart.
	QCOMPARE(dialog.result(), int(QDialog::Accepted));
	// skipping stores the check box too
	QVERIFY(!automaticSaveStored());
}


void DialogsTest::buttonBarOrderTipsAndEnabledButtons() {
	ButtonBar bar(nullptr);
	// The expected order from top to bottom. A button that is added or moved in the bar has to be
	// added or moved here too, since the loop compares neighbours in this list.
	const QList<QToolButton*> order = {bar.m_toolButtonAbout, bar.m_toolButtonNew, bar.m_toolButtonLoad, bar.m_toolButtonSave,
		bar.m_toolButtonUpdate, bar.m_toolButtonExport, bar.m_toolButtonReport, bar.m_toolButtonEditRoom,
		bar.m_toolButtonEditMaterials, bar.m_toolButtonEditConstructions, bar.m_toolButtonEditWindows,
		bar.m_toolButtonEditShadingTypes, bar.m_toolButtonSwitchLanguage, bar.m_toolButtonExit};
	bar.resize(bar.sizeHint());
	// The positions compared below come from the layout, which is applied when the bar is shown.
	bar.show();
	GuiTest::saveScreenshot(&bar, "button_bar");
	for (int i = 0; i < order.size(); ++i) {
		QToolButton* button = order[i];
		QVERIFY(!button->icon().isNull());
		QCOMPARE(button->iconSize(), QSize(32, 32));
		QVERIFY(button->autoRaise());
		QVERIFY(!button->toolTip().isEmpty());
		// Strictly greater, so two buttons side by side fail as well. The first button has no
		// predecessor to compare with.
		if (i > 0)
			QVERIFY(button->y() > order[i - 1]->y());
	}
	QCOMPARE(bar.m_toolButtonUpdate->toolTip(), QString("Triggers a recalculation (Ctrl + R)."));
	QCOMPARE(bar.m_toolButtonUpdate->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
	QCOMPARE(bar.m_toolButtonReport->shortcut(), QKeySequence(Qt::ALT | Qt::Key_R));

	// the result export waits for the first simulation
	QVERIFY(!bar.m_toolButtonExport->isEnabled());
	// The six buttons that setButtonsEnabled() has to switch together, in both directions.
	const QList<QToolButton*> project = {bar.m_toolButtonNew, bar.m_toolButtonLoad, bar.m_toolButtonSave,
		bar.m_toolButtonUpdate, bar.m_toolButtonExport, bar.m_toolButtonReport};
	bar.setButtonsEnabled(false);
	for (QToolButton* button : project)
		QVERIFY(!button->isEnabled());
	// Four buttons from outside the project group stand for those that must stay usable while the
	// group is off.
	for (QToolButton* button : {bar.m_toolButtonAbout, bar.m_toolButtonEditRoom, bar.m_toolButtonSwitchLanguage, bar.m_toolButtonExit})
		QVERIFY(button->isEnabled());
	// Switching the group on also enables the export button, although it started out disabled.
	bar.setButtonsEnabled(true);
	for (QToolButton* button : project)
		QVERIFY(button->isEnabled());
}


void DialogsTest::languageChoiceIsStoredAndAnnouncedInTheNewLanguage() {
	// The recorder is set up before the bar, so that it is in place when a language action opens
	// its message box.
	GuiTest::MessageBoxRecorder boxes;
	ButtonBar bar(nullptr);
	const QList<QAction*> actions = bar.m_languageMenu->actions();
	QCOMPARE(actions.size(), 2);
	QCOMPARE(actions[0]->text(), QString("English"));
	// The text is the language's own name, while the data holds the id that langId() returns after
	// the choice.
	QCOMPARE(actions[0]->data().toString(), QString("en"));
	QCOMPARE(actions[1]->text(), QString("Deutsch"));
	QCOMPARE(actions[1]->data().toString(), QString("de"));
	QVERIFY(!actions[0]->icon().isNull() && !actions[1]->icon().isNull());

	actions[1]->trigger();
	QCOMPARE(Ornex::LanguageHandler::langId(), QString("de"));
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Information);
	// QString reads a char literal as UTF-8, so this file has to be saved in that encoding for the
	// umlauts to match.
	QCOMPARE(boxes.last().m_title, QString("Sprache geändert"));
	QCOMPARE(boxes.last().m_text, QString("Bitte starten Sie das Programm neu, um die gewählte Sprache zu aktivieren!"));

	// the active language again: stored and asked for all the same; English has no translation file
	actions[0]->trigger();
	actions[0]->trigger();
	QCOMPARE(Ornex::LanguageHandler::langId(), QString("en"));
	// One box from the German choice and one from each of the two English triggers make 3.
	QCOMPARE(boxes.count(), 3);
	QCOMPARE(boxes.last().m_title, QString("Language Changed"));
	QCOMPARE(boxes.last().m_text, QString("Please restart the program to activate the selected language!"));
}


void DialogsTest::aboutDialogByLanguage() {
	for (const QString& langId : {QString("en"), QString("de")}) {
		// Set before the dialog is constructed, because the page checked below has to be in this
		// language. The window title is expected to be the same in both.
		Ornex::LanguageHandler::setLangId(langId);
		AboutDialog dialog(nullptr);
		QCOMPARE(dialog.windowTitle(), QString("About %1 - The Zone Climate Studio - Version %2").arg(RZ::PROGRAM_NAME, RZ::LONG_VERSION));
		QLabel* picture = dialog.findChild<QLabel*>();
		QVERIFY(picture != nullptr && !picture->pixmap(Qt::ReturnByValue).isNull());
		QTextBrowser* page = dialog.findChild<QTextBrowser*>();
		// With both switches off the browser follows no link by itself and only emits
		// anchorClicked().
		QVERIFY(!page->openLinks() && !page->openExternalLinks());
		QVERIFY(page->minimumHeight() >= 150);
		QVERIFY(page->toPlainText().contains("SUNDIALS"));
		QVERIFY(page->toPlainText().contains(langId == "de" ? "Verwendete Bibliotheken" : "Libraries used"));
		dialog.resize(dialog.sizeHint().width(), 560);
		dialog.show();
		// Lets the events posted by show() be handled before the sizes are compared.
		QApplication::processEvents();
		// the user cannot resize it
		QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
		GuiTest::saveScreenshot(&dialog, "about_dialog_" + langId);
	}
	// The loop ends in German and the handler outlives this test, so English is set again for what
	// follows.
	Ornex::LanguageHandler::setLangId("en");
}


void DialogsTest::splitterPaintsItsOwnHandle() {
	CustomSplitter splitter(nullptr);
	QCOMPARE(splitter.orientation(), Qt::Vertical);
	// The splitter becomes the parent of both labels and deletes them.
	splitter.addWidget(new QLabel("top"));
	splitter.addWidget(new QLabel("bottom"));
	// Handle 1 is the one between the two widgets. Handle 0 belongs to the first widget and
	// QSplitter keeps it hidden.
	QVERIFY(qobject_cast<CustomSplitterHandle*>(splitter.handle(1)) != nullptr);
	splitter.resize(300, 200);
	splitter.show();
	const QImage handle = splitter.handle(1)->grab().toImage();
	QVERIFY(!handle.isNull());
	// the grip in the middle of the handle is outlined black
	bool black = false;
	// Stops at the first pixel that is exactly opaque black. A dark grey from smoothing would not
	// count.
	for (int x = 0; x < handle.width() && !black; ++x)
		for (int y = 0; y < handle.height() && !black; ++y)
			black = handle.pixelColor(x, y) == Qt::black;
	QVERIFY(black);
}


void DialogsTest::smallDialogs() {
	ConfirmationMessageBox box(nullptr);
	QCOMPARE(box.objectName(), QString("ConfirmationMessageBox"));
	QVERIFY(box.findChild<QCheckBox*>("checkBoxDontShowAgain") != nullptr);
	QDialogButtonBox* buttons = box.findChild<QDialogButtonBox*>("buttonBox");
	// Ok is clicked before Cancel on the same box. A new dialog's result is already Rejected, so
	// the Cancel check only means something after an Accepted. The box need not be shown for
	// click() to work.
	buttons->button(QDialogButtonBox::Ok)->click();
	QCOMPARE(box.result(), int(QDialog::Accepted));
	buttons->button(QDialogButtonBox::Cancel)->click();
	QCOMPARE(box.result(), int(QDialog::Rejected));

	DescriptionEditDialog editor(nullptr);
	QCOMPARE(editor.windowTitle(), QString("Dialog"));
	QVERIFY(editor.findChild<QPlainTextEdit*>("plainTextEditDescription") != nullptr);
	editor.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
	QCOMPARE(editor.result(), int(QDialog::Accepted));
}

GUITEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
