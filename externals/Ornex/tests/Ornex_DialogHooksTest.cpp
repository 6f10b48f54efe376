/*
 * Calls the dialog functions as a program would and checks what the recorders store and answer. No
 * dialog opens: a call goes to the recorder while one lives, and otherwise to the harness's own
 * function, which warns and answers at once. Because of that, a test that forgets its recorder
 * gets a warning instead of hanging. The last test checks the screenshot helper and changes its
 * environment variable for that time.
 */
#include "GuiTest_Main.h"
#include "Ornex_FileDialog.h"
#include "Ornex_MessageDialog.h"

/*! The dialog hooks as product code uses them, answered by the harness's recorders. */
class DialogHooksTest : public QObject {
	Q_OBJECT
private slots:
	void messageBoxesAreRecordedAndAnswered();
	void fileDialogsAreRecordedAndAnswered();
	void unexpectedDialogsAreAnsweredWithoutWaiting();
	void screenshotOnlyWithFolder();
};


void DialogHooksTest::messageBoxesAreRecordedAndAnswered() {
	QWidget parent;
	GuiTest::MessageBoxRecorder boxes;
	boxes.answer(QMessageBox::Yes);

	// The escape answer of this box would be Cancel, so Yes can only come from the queue.
	QCOMPARE(Ornex::MessageDialog::question(&parent, "Save", "Save the project?",
											QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
			 QMessageBox::Yes);
	// without a queued answer: the escape answer of the box
	QCOMPARE(Ornex::MessageDialog::question(&parent, "Save", "Save again?"), QMessageBox::No);
	// Called without buttons, the box offers none of Cancel, No and Close, so the escape rule
	// arrives at Ok.
	QCOMPARE(Ornex::MessageDialog::critical(nullptr, "Error", "Cannot read file."), QMessageBox::Ok);

	QCOMPARE(boxes.count(), 3);
	// Recording another box may move the list's items, so this reference is used only before the
	// next request is shown.
	const Ornex::MessageBoxRequest& first = boxes.requests().first();
	QCOMPARE(first.m_parent, &parent);
	QCOMPARE(first.m_icon, QMessageBox::Question);
	QCOMPARE(first.m_title, QString("Save"));
	QCOMPARE(first.m_text, QString("Save the project?"));
	QCOMPARE(first.m_buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Critical);

	// a request with own button texts passes them on
	Ornex::MessageBoxRequest request;
	// Yes is not in the escape order but Ignore is, so Ignore is the answer.
	request.m_buttons = QMessageBox::Yes | QMessageBox::Ignore;
	request.m_buttonTexts[QMessageBox::Yes] = "Download";
	QCOMPARE(Ornex::MessageDialog::show(request), QMessageBox::Ignore);
	QCOMPARE(boxes.last().m_buttonTexts.value(QMessageBox::Yes), QString("Download"));

	// the escape answer of boxes that offer neither Cancel nor No
	request.m_buttons = QMessageBox::Save | QMessageBox::Discard;
	// None of the six preferred buttons is offered, so the default button decides.
	request.m_defaultButton = QMessageBox::Discard;
	QCOMPARE(GuiTest::MessageBoxRecorder::escapeAnswer(request), QMessageBox::Discard);
	// Without a default the lowest button bit wins, and Save lies below Discard.
	request.m_defaultButton = QMessageBox::NoButton;
	QCOMPARE(GuiTest::MessageBoxRecorder::escapeAnswer(request), QMessageBox::Save);
}


void DialogHooksTest::fileDialogsAreRecordedAndAnswered() {
	GuiTest::FileDialogRecorder dialogs;
	// The queue takes a single path or a list of paths, and the dialogs use them up in this order.
	dialogs.answer("/tmp/climate.epw");
	dialogs.answer(QStringList{"/tmp/a.mvb", "/tmp/b.mvb"});

	QCOMPARE(Ornex::FileDialog::getOpenFileName(nullptr, "Open climate", "/tmp", "Climate files (*.epw)",
												QFileDialog::DontUseNativeDialog),
			 QString("/tmp/climate.epw"));
	QCOMPARE(Ornex::FileDialog::getOpenFileNames(nullptr, "Add files"), (QStringList{"/tmp/a.mvb", "/tmp/b.mvb"}));
	// nothing queued: cancelled
	QCOMPARE(Ornex::FileDialog::getSaveFileName(nullptr, "Save as", "/tmp/project.rmxml"), QString());
	QCOMPARE(Ornex::FileDialog::getExistingDirectory(nullptr, "Target"), QString());

	// Cancelled dialogs are recorded too: two answered and two cancelled make four.
	QCOMPARE(dialogs.count(), 4);
	const Ornex::FileDialogRequest& first = dialogs.requests().first();
	QCOMPARE(first.m_kind, Ornex::FileDialogRequest::OpenFile);
	QCOMPARE(first.m_caption, QString("Open climate"));
	QCOMPARE(first.m_directory, QString("/tmp"));
	QCOMPARE(first.m_filter, QString("Climate files (*.epw)"));
	QVERIFY(first.m_options.testFlag(QFileDialog::DontUseNativeDialog));
	QCOMPARE(dialogs.requests().at(2).m_kind, Ornex::FileDialogRequest::SaveFile);
	QCOMPARE(dialogs.last().m_kind, Ornex::FileDialogRequest::ExistingDirectory);
	// The call passed no options, so ShowDirsOnly is the default here, as in QFileDialog.
	QVERIFY(dialogs.last().m_options.testFlag(QFileDialog::ShowDirsOnly));
}


void DialogHooksTest::unexpectedDialogsAreAnsweredWithoutWaiting() {
	// no recorder: the harness answers with a warning instead of a modal loop
	QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unexpected message box 'Oops'"));
	// The harness's function prefers Cancel to Ok, like the recorder's escape rule.
	QCOMPARE(Ornex::MessageDialog::warning(nullptr, "Oops", "Something went wrong.",
										   QMessageBox::Ok | QMessageBox::Cancel),
			 QMessageBox::Cancel);
	QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unexpected file dialog 'Open'"));
	QCOMPARE(Ornex::FileDialog::getOpenFileName(nullptr, "Open"), QString());

	// a recorder restores the function it replaced
	{
		// The inner block ends the recorder's life, so its destructor runs before the next message
		// box.
		GuiTest::MessageBoxRecorder boxes;
		Ornex::MessageDialog::information(nullptr, "Info", "Recorded.");
		QCOMPARE(boxes.count(), 1);
	}
	// The test fails if this warning does not come, which makes it the proof that the harness's
	// function is back.
	QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unexpected message box 'Again'"));
	Ornex::MessageDialog::information(nullptr, "Again", "Not recorded.");
}


void DialogHooksTest::screenshotOnlyWithFolder() {
	QWidget widget;
	widget.resize(40, 30);
	// The variable may be set for the whole run, so its value is kept and put back at the end.
	const QByteArray old = qgetenv(GuiTest::SCREENSHOT_DIR_VARIABLE);
	qunsetenv(GuiTest::SCREENSHOT_DIR_VARIABLE);
	QVERIFY(!GuiTest::saveScreenshot(&widget, "nothing"));

	QTemporaryDir dir;
	// The folder "shots" does not exist yet; saveScreenshot() has to create it.
	qputenv(GuiTest::SCREENSHOT_DIR_VARIABLE, QFile::encodeName(dir.path() + "/shots"));
	// Only the last part of the name counts, so the picture is "shots/widget.png" and nothing is
	// written to "escaped".
	QVERIFY(GuiTest::saveScreenshot(&widget, "../escaped/widget"));
	const QImage picture(dir.path() + "/shots/widget.png");
	// The picture has the widget's own size as long as the device pixel ratio is 1.
	QCOMPARE(picture.size(), QSize(40, 30));
	QVERIFY(!widget.isVisible());

	// An empty value counts as unset, just as saveScreenshot() treats both alike.
	if (old.isEmpty())
		qunsetenv(GuiTest::SCREENSHOT_DIR_VARIABLE);
	else
		qputenv(GuiTest::SCREENSHOT_DIR_VARIABLE, old);
}

GUITEST_MAIN(DialogHooksTest)
#include "Ornex_DialogHooksTest.moc"
