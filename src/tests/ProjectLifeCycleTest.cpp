// Project life cycle of the main window: open, save, Save As (suffix, backup), New, close, the
// projects opened at start, failed reads and writes, and the project's embedded database items.
#include <QtTest>

#include "GuiTest_Main.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include "Ornex_Directories.h"

#include "RZ_ConstructionType.h"
#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_Room.h"

#include "DatabaseSettings.h"
#include "ProjectDatabaseImportDialog.h"
#include "RoomModelDialog.h"

#include "ShellTestSupport.h"

namespace {

// Returns the raw text between the first pair of tags, without parsing the XML, so entities stay
// as written. The 13 is the length of the opening tag: in "<ProjectName>first</ProjectName>" start
// is 0 and end is 18, so mid(13, 5) gives "first".
QString projectName(const QString& file) {
	const QString text = ShellTest::readText(file);
	const int start = text.indexOf("<ProjectName>");
	const int end = text.indexOf("</ProjectName>");
	// A file lacking either tag gives a null string, so a comparison with an expected name fails
	// instead of reading at a wrong offset.
	if (start < 0 || end < 0)
		return QString();
	return text.mid(start + 13, end - start - 13);
}

// Prepares the setting the main window reads while it starts, so it has to be called before
// newWindow() to have an effect on that window.
void setLastOpenedProject(const QString& file) {
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	settings.setValue("LastOpenedProject", file);
}

// WriteOnly truncates an existing file. The content is flushed when f goes out of scope, so the
// window can read the file as soon as this returns.
void writeFile(const QString& file, const QByteArray& content) {
	QFile f(file);
	QVERIFY(f.open(QIODevice::WriteOnly));
	f.write(content);
}

} // namespace


// Drives a real main window through its slots and compares the window, the files on disk and the
// settings afterwards. Each test function, and each data row, gets its own window and recorders
// from init() and loses them in cleanup(). Message boxes and file dialogs are answered by the
// recorders, so an answer must be queued before the call that opens the dialog. The temporary
// directory, the settings and the user database outlive a single test, which is why the tests use
// file names of their own and set the settings they depend on.
class ProjectLifeCycleTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase();
	void init();
	void cleanup();
	void openedProjectIsSavedBackToItsFile();
	void saveShortcutWritesTheValueBeingTyped();
	void saveAsAddsTheSuffixAndKeepsTheFirstBackup();
	void failedLoadKeepsTheShownProjectAndItsFile();
	void newProjectIsNeverSavedOverThePreviousOne();
	void failedWriteIsReportedAsFailure();
	void closeAsksAndSavesAsAnswered();
	void startOpensTheLastOrTheCommandLineProject();
	void embeddedDatabaseItemsAreStoredByPolicyOrAnswer_data();
	void embeddedDatabaseItemsAreStoredByPolicyOrAnswer();
	void cancelledImportKeepsTheWindowOpen();

private:
	/*! A project whose first component uses a construction type of that name that only the file holds. */
	static void writeEmbeddedProject(const QString& file, const QString& ownName);
	/*! True when the user database on disk has a construction type of that name. */
	static bool userDatabaseHolds(const QString& name);
	/*! A fresh window after its set-up; the previous one is deleted. */
	void newWindow(const QString& commandLineProject = QString());

	// Lives as long as the test object, so files written by one test or data row are still there
	// in the next.
	QTemporaryDir					m_dir;
	// Owned here and replaced by newWindow(); pointers taken from the old window, such as its
	// room, are invalid after that call.
	RoomModelDialog*				m_window = nullptr;
	// Both recorders are created before the window and deleted after it, so they also catch what
	// the window shows while starting.
	GuiTest::MessageBoxRecorder*	m_boxes = nullptr;
	GuiTest::FileDialogRecorder*	m_files = nullptr;
};


void ProjectLifeCycleTest::initTestCase() {
	ShellTest::createUserDataDir();
}


// Empties the last opened project first, as otherwise the new window would start with a project
// left by an earlier test.
void ProjectLifeCycleTest::init() {
	setLastOpenedProject(QString());
	m_boxes = new GuiTest::MessageBoxRecorder;
	m_files = new GuiTest::FileDialogRecorder;
	newWindow();
}


// Runs after a failed test too. The window must be reset to null because newWindow() deletes it
// again in the next init(); the recorder pointers are simply overwritten there.
void ProjectLifeCycleTest::cleanup() {
	delete m_window;
	m_window = nullptr;
	delete m_files;
	delete m_boxes;
}


// The command line project is set between construction and showing, since the window acts on it
// only once it is shown. A caller that passes a file still has to wait for it to be opened: this
// returns after the set-up, not after that load.
void ProjectLifeCycleTest::newWindow(const QString& commandLineProject) {
	delete m_window;
	m_window = new RoomModelDialog;
	m_window->m_commandLineProjectFile = commandLineProject;
	QVERIFY(ShellTest::waitForWindow(*m_window));
}


void ProjectLifeCycleTest::openedProjectIsSavedBackToItsFile() {
	const QString file = ShellTest::copyExample(m_dir.path(), "house.rmxml");
	m_files->answer(file);
	m_window->onToolButtonLoadClicked();
	QCOMPARE(m_files->last().m_caption, QString("Open Room-Model Project"));
	QCOMPARE(m_files->last().m_filter, QString("Room model projects (*.rmxml);;All files(*.*)"));
	QCOMPARE(m_window->currentProjectFile(), file);
	QCOMPARE(m_window->room()->m_projectFile, file);
	QVERIFY(m_window->windowTitle().endsWith(" - house.rmxml"));
	QCOMPARE(m_boxes->count(), 0);

	m_window->room()->m_projectInformation.m_projectName = "Saved back";
	m_window->save();
	QCOMPARE(projectName(file), QString("Saved back"));
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_title, QString("Room-Model"));
	QCOMPARE(m_boxes->last().m_text, QString("Wrote project file '%1'.").arg(file));
	// save() puts the full path in the title, while opening and Save As show the file name alone.
	QVERIFY(m_window->windowTitle().endsWith(" - " + file));
	// Saving a project back to its own file makes no backup; only Save As over an existing file
	// does, as the suffix test below shows.
	QVERIFY(!QFileInfo::exists(file + ".bak"));
	// Still the one dialog from opening: save() had a file and did not ask for another.
	QCOMPARE(m_files->count(), 1);
}


void ProjectLifeCycleTest::saveShortcutWritesTheValueBeingTyped() {
	const QString file = ShellTest::copyExample(m_dir.path(), "typed.rmxml");
	QVERIFY(m_window->loadProject(file, false));
	// Key events and focus depend on the window being active, so this has to come before
	// setFocus() below.
	QApplication::setActiveWindow(m_window);
	QVERIFY(QTest::qWaitForWindowActive(m_window));

	// a new floor area typed and, with the cursor still in the field, Ctrl+Shift+S
	QLineEdit* area = m_window->findChild<QLineEdit*>("lineEditArea");
	QVERIFY(area != nullptr);
	area->setFocus();
	// The digits replace the selected text; without the selection they would be inserted into the
	// area already shown.
	area->selectAll();
	QTest::keyClicks(area, "33");
	// The focus stays in the field, so no focus change commits the text. The check passes only if
	// the save itself takes over the pending 33, both into the room and into the file.
	QTest::keyClick(area, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_text, QString("Wrote project file '%1'.").arg(file));
	QVERIFY(ShellTest::readText(file).contains("<FloorArea>33</FloorArea>"));
	QCOMPARE(m_window->room()->m_floorArea, 33.0);
}


void ProjectLifeCycleTest::saveAsAddsTheSuffixAndKeepsTheFirstBackup() {
	const QString plain = m_dir.path() + "/plain";
	const QString upper = m_dir.path() + "/upper.RMXML";
	// The first save below must find neither the project nor a backup, otherwise the check for no
	// backup would depend on leftovers.
	QFile::remove(plain + ".rmxml");
	QFile::remove(plain + ".rmxml.bak");

	m_window->room()->m_projectInformation.m_projectName = "first";
	m_files->answer(plain);
	m_window->onToolButtonSaveClicked();
	QCOMPARE(m_files->last().m_caption, QString("Select Room-Model Project File"));
	QCOMPARE(projectName(plain + ".rmxml"), QString("first"));
	QCOMPARE(m_window->currentProjectFile(), plain + ".rmxml");
	QVERIFY(!QFileInfo::exists(plain + ".rmxml.bak"));
	QVERIFY(m_window->windowTitle().endsWith(" - plain.rmxml"));

	// only exactly "rmxml" counts as the suffix
	m_files->answer(upper);
	m_window->onToolButtonSaveClicked();
	QVERIFY(QFileInfo(upper + ".rmxml").isFile());
	QVERIFY(!QFileInfo::exists(upper));

	// over an existing file: its contents stay as backup, the first backup is kept
	m_window->room()->m_projectInformation.m_projectName = "second";
	m_files->answer(plain + ".rmxml");
	m_window->onToolButtonSaveClicked();
	// The second save moved "first" into the backup. Now the file holds "second" and a backup
	// exists already, so "second" is overwritten without a copy and the backup still reads
	// "first".
	m_window->room()->m_projectInformation.m_projectName = "third";
	m_files->answer(plain + ".rmxml");
	m_window->onToolButtonSaveClicked();
	QCOMPARE(projectName(plain + ".rmxml"), QString("third"));
	QCOMPARE(projectName(plain + ".rmxml.bak"), QString("first"));
	QCOMPARE(m_boxes->last().m_text, QString("Wrote project file '%1'.").arg(plain + ".rmxml"));
}


void ProjectLifeCycleTest::failedLoadKeepsTheShownProjectAndItsFile() {
	const QString file = ShellTest::copyExample(m_dir.path(), "kept.rmxml");
	QVERIFY(m_window->loadProject(file, false));
	const QString title = m_window->windowTitle();
	const QString name = m_window->room()->m_projectInformation.m_projectName;
	// Compared after the failed reads, together with the name, to notice a room that was partly
	// replaced before the error was found.
	const std::size_t components = m_window->room()->m_constructions.size();

	const QString broken = m_dir.path() + "/broken.rmxml";
	// Well-formed XML with a value that is not a number, so the read fails on the content, whereas
	// the next file already fails as XML.
	const QByteArray brokenContent = "<WendoraProject version=\"1.0\"><Room><FloorArea>many</FloorArea></Room></WendoraProject>";
	writeFile(broken, brokenContent);
	const QString notXml = m_dir.path() + "/notxml.rmxml";
	writeFile(notXml, "no project at all");
	const QString missing = m_dir.path() + "/missing.rmxml";

	QVERIFY(!m_window->loadProject(broken, false));
	QCOMPARE(m_boxes->last().m_title, QString("Read Error"));
	QVERIFY(m_boxes->last().m_text.startsWith("Error reading file, see logfile for details."));
	QVERIFY(!m_window->loadProject(notXml, false));
	QCOMPARE(m_boxes->last().m_title, QString("Read Error"));
	QVERIFY(!m_window->loadProject(missing, false));
	QCOMPARE(m_boxes->last().m_text, QString("Couldn't open file '%1' for reading.").arg(missing));
	// One box for each of the three loud failures; the silent load after this must leave the count
	// at 3.
	QCOMPARE(m_boxes->count(), 3);
	// silent: the log only
	QVERIFY(!m_window->loadProject(broken, true));
	QCOMPARE(m_boxes->count(), 3);

	QCOMPARE(m_window->room()->m_projectInformation.m_projectName, name);
	QCOMPARE(m_window->room()->m_constructions.size(), components);
	QCOMPARE(m_window->currentProjectFile(), file);
	QCOMPARE(m_window->room()->m_projectFile, file);
	QCOMPARE(m_window->windowTitle(), title);

	// save() writes the shown project to its own file, never over the unreadable one
	m_window->room()->m_projectInformation.m_projectName = "still the shown project";
	m_window->save();
	QCOMPARE(projectName(file), QString("still the shown project"));
	QCOMPARE(ShellTest::readText(broken).toUtf8(), brokenContent);
}


void ProjectLifeCycleTest::newProjectIsNeverSavedOverThePreviousOne() {
	const QString file = ShellTest::copyExample(m_dir.path(), "previous.rmxml");
	QVERIFY(m_window->loadProject(file, false));
	// Taken before anything is edited; the last check of this test compares against it to show
	// that no path through New or save() touched the file.
	const QByteArray previous = ShellTest::readText(file).toUtf8();
	const QString setupTitle = QString("%1 - The Zone Climate Studio - Version %2").arg(RZ::PROGRAM_NAME, RZ::VERSION);

	// Cancel: nothing happens
	m_boxes->answer(QMessageBox::Cancel);
	m_window->onToolButtonNewClicked();
	QCOMPARE(m_window->currentProjectFile(), file);
	QCOMPARE(m_boxes->last().m_title, QString("Save Project File"));
	QCOMPARE(m_boxes->last().m_text, QString("Would you like to save the project file?"));
	QCOMPARE(m_boxes->last().m_buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);

	// Save with a cancelled file dialog: nothing was saved, so the project stays
	const QString loadedTitle = m_window->windowTitle();
	m_window->room()->m_projectInformation.m_projectName = "edited, not yet saved";
	// No file answer is queued, so the recorder counts the dialog and returns as cancelled. Saving
	// on the way to a new project asks for a file even though the project has one, unlike saving
	// at closing.
	m_boxes->answer(QMessageBox::Save);
	m_window->onToolButtonNewClicked();
	QCOMPARE(m_files->count(), 1);
	QCOMPARE(m_window->currentProjectFile(), file);
	QCOMPARE(m_window->room()->m_projectInformation.m_projectName, QString("edited, not yet saved"));
	QCOMPARE(m_window->windowTitle(), loadedTitle);

	// Save into a new file: written, then the test-data project follows
	const QString savedAs = m_dir.path() + "/saved_before_new.rmxml";
	m_boxes->answer(QMessageBox::Save);
	m_files->answer(savedAs);
	m_window->onToolButtonNewClicked();
	QCOMPARE(m_files->count(), 2);
	QCOMPARE(projectName(savedAs), QString("edited, not yet saved"));
	// The room and the window each keep the path. Both must be empty, or a later save() could
	// write the new project over the old file.
	QVERIFY(m_window->room()->m_projectFile.isEmpty());
	QVERIFY(m_window->currentProjectFile().isEmpty());
	QVERIFY(!m_window->room()->m_constructions.empty());
	QCOMPARE(m_window->windowTitle(), setupTitle);
	{
		// The file saved on the way to the new project does not become the last opened one; the
		// setting still names the project loaded at the top.
		QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
		QCOMPARE(settings.value("LastOpenedProject").toString(), file);
	}

	// Discard, then save(): a file is asked for; cancelled, nothing is written anywhere
	m_boxes->answer(QMessageBox::Discard);
	m_window->onToolButtonNewClicked();
	m_window->room()->m_projectInformation.m_projectName = "the new project";
	m_window->save();
	// The third dialog: one cancelled and one answered during New, and this one from save(), which
	// has no file for the new project.
	QCOMPARE(m_files->count(), 3);
	QCOMPARE(m_files->last().m_caption, QString("Select Room-Model Project File"));
	QCOMPARE(ShellTest::readText(file).toUtf8(), previous);
}


void ProjectLifeCycleTest::failedWriteIsReportedAsFailure() {
	const QString file = ShellTest::copyExample(m_dir.path(), "writable.rmxml");
	QVERIFY(m_window->loadProject(file, false));
	const QString title = m_window->windowTitle();
	// a directory where the project file should go
	const QString blocked = m_dir.path() + "/blocked.rmxml";
	// A directory cannot be opened as a file for writing, whatever the user's rights. Its name
	// already ends in ".rmxml", so no suffix is added that would turn it into a writable path.
	QVERIFY(QDir().mkpath(blocked));

	m_boxes->clear();
	m_files->answer(blocked);
	m_window->onToolButtonSaveClicked();
	QCOMPARE(m_boxes->count(), 1);
	QCOMPARE(m_boxes->last().m_title, QString("Write Error"));
	QCOMPARE(m_boxes->last().m_text, QString("Couldn't open file for writing."));
	// The chosen path is taken over only after a successful write, so a later save() still goes to
	// the old file.
	QCOMPARE(m_window->currentProjectFile(), file);
	QCOMPARE(m_window->room()->m_projectFile, file);
	QCOMPARE(m_window->windowTitle(), title);
	QVERIFY(QFileInfo(blocked).isDir());

	// The same failure without the dialog: writeProject() returns false and shows its own box, the
	// second since clear().
	QVERIFY(!m_window->writeProject(blocked));
	QCOMPARE(m_window->currentProjectFile(), file);
	QCOMPARE(m_boxes->count(), 2);
}


void ProjectLifeCycleTest::closeAsksAndSavesAsAnswered() {
	const QString file = ShellTest::copyExample(m_dir.path(), "closing.rmxml");
	QVERIFY(m_window->loadProject(file, false));
	const QByteArray original = ShellTest::readText(file).toUtf8();
	m_window->room()->m_projectInformation.m_projectName = "changed before closing";

	m_boxes->answer(QMessageBox::Cancel);
	QVERIFY(!m_window->close());
	QVERIFY(m_window->isVisible());
	QCOMPARE(ShellTest::readText(file).toUtf8(), original);
	{
		QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
		QCOMPARE(settings.value("LastOpenedProject").toString(), file);
	}

	m_boxes->answer(QMessageBox::Discard);
	QVERIFY(m_window->close());
	QCOMPARE(ShellTest::readText(file).toUtf8(), original);

	newWindow();
	QVERIFY(m_window->loadProject(file, false));
	m_window->room()->m_projectInformation.m_projectName = "saved at closing";
	m_boxes->answer(QMessageBox::Save);
	QVERIFY(m_window->close());
	QCOMPARE(projectName(file), QString("saved at closing"));
	// With a file known, Save at closing writes straight to it and asks for no name.
	QCOMPARE(m_files->count(), 0);

	// a never-saved project: Save asks for a file; cancelled, the window stays
	setLastOpenedProject(QString());
	newWindow();
	m_boxes->answer(QMessageBox::Save);
	QVERIFY(!m_window->close());
	QCOMPARE(m_files->count(), 1);
	QVERIFY(m_window->isVisible());
	const QString named = m_dir.path() + "/named_at_closing";
	m_boxes->answer(QMessageBox::Save);
	m_files->answer(named);
	QVERIFY(m_window->close());
	QVERIFY(QFileInfo(named + ".rmxml").isFile());
	QVERIFY(!QFileInfo::exists(named + ".rmxml.bak"));
}


void ProjectLifeCycleTest::startOpensTheLastOrTheCommandLineProject() {
	const QString last = ShellTest::copyExample(m_dir.path(), "last.rmxml");
	const QString other = ShellTest::copyExample(m_dir.path(), "other.rmxml");
	const QString broken = m_dir.path() + "/broken_last.rmxml";
	writeFile(broken, "no project");

	setLastOpenedProject(last);
	newWindow();
	QCOMPARE(m_window->currentProjectFile(), last);

	// gone or unreadable: a default room, without a message
	for (const QString& file : {m_dir.path() + "/gone.rmxml", broken}) {
		setLastOpenedProject(file);
		m_boxes->clear();
		newWindow();
		QVERIFY(m_window->currentProjectFile().isEmpty());
		QVERIFY(m_window->room()->m_constructions.empty());
		QCOMPARE(m_boxes->count(), 0);
	}

	// a project on the command line wins and is opened after the initial resize, with messages
	setLastOpenedProject(last);
	newWindow(other);
	// The load happens after newWindow() has returned, so the path is polled. The two files differ
	// in name, which shows that the command line won over the setting.
	QVERIFY(ShellTest::waitFor([this, &other]() { return m_window->currentProjectFile() == other; }));
	m_boxes->clear();
	newWindow(broken);
	QVERIFY(ShellTest::waitFor([this]() { return m_boxes->count() > 0; }));
	QCOMPARE(m_boxes->last().m_title, QString("Read Error"));
	// An unreadable command line project does not fall back to the last opened one, although that
	// file could be read.
	QVERIFY(m_window->currentProjectFile().isEmpty());
}


// Copies the type used by the first component, renames it and adds it to a local database that is
// never saved itself. Writing the room with that database puts the new type into the project file,
// and the user database does not learn of it.
void ProjectLifeCycleTest::writeEmbeddedProject(const QString& file, const QString& ownName) {
	RZ::Database db;
	db.init();
	RZ::Room room;
	room.setTestData();
	RZ::ConstructionType own = *db.constructionById(room.m_constructions.front().m_constructionTypeId);
	// The prefix marks the language of the text; name() later returns the name without it, so
	// userDatabaseHolds() compares with the plain name.
	own.setNameString("en:" + ownName);
	// The component must take the id returned here; with the old id the room would still use the
	// original type and the file would have no item of its own.
	room.m_constructions.front().m_constructionTypeId = db.addConstructionType(own, 0);
	room.writeToFile(file, &db);
}


// Reads the database anew instead of asking the window's, so an item that was added in memory but
// not written does not count.
bool ProjectLifeCycleTest::userDatabaseHolds(const QString& name) {
	RZ::Database reread;
	reread.init();
	for (const auto& item : reread.m_constructionTypes) {
		if (item.second.name() == name)
			return true;
	}
	return false;
}


void ProjectLifeCycleTest::embeddedDatabaseItemsAreStoredByPolicyOrAnswer_data() {
	QTest::addColumn<int>("storedPolicy");
	QTest::addColumn<QString>("answer");	// what the user does in the import dialog; empty: no dialog
	QTest::addColumn<bool>("stored");
	QTest::addColumn<int>("policyAfter");
	// In the rows the policy is 1 for asking, 2 for storing without asking and 0 for storing
	// nothing; the last column is the policy expected after the save.
	QTest::newRow("asked, accepted as shown") << 1 << "ok" << true << 1;
	QTest::newRow("asked, nothing ticked") << 1 << "select none" << false << 1;
	QTest::newRow("asked, save automatically from now on") << 1 << "save automatically" << true << 2;
	QTest::newRow("asked, do nothing from now on") << 1 << "do nothing" << false << 0;
	QTest::newRow("asked, cancelled") << 1 << "cancel" << false << 1;
	// 7 matches none of the policies. The dialog still comes, but accepting it as shown stores
	// nothing and leaves 0 as the policy.
	QTest::newRow("unknown policy asks without a choice") << 7 << "ok" << false << 0;
	QTest::newRow("save automatically") << 2 << "" << true << 2;
	QTest::newRow("do nothing") << 0 << "" << false << 0;
}


void ProjectLifeCycleTest::embeddedDatabaseItemsAreStoredByPolicyOrAnswer() {
	QFETCH(int, storedPolicy);
	QFETCH(QString, answer);
	QFETCH(bool, stored);
	QFETCH(int, policyAfter);
	// The row's tag makes the name unique. Stored types stay in the user database, so with one
	// shared name a row that stores would make the later rows that must not store fail.
	const QString ownName = QString("Own wall (%1)").arg(QTest::currentDataTag());
	const QString file = m_dir.path() + "/embedded.rmxml";
	writeEmbeddedProject(file, ownName);
	DatabaseSettings::setProjectDatabaseImportPolicy(storedPolicy);
	QVERIFY(m_window->loadProject(file, false));
	QCOMPARE(m_window->database()->usedProjectItems(*m_window->room()).size(), 1);

	// the dialog's answer, or none when no dialog may come
	int dialogs = 0;
	// The save blocks in the dialog's own event loop, so the answer has to come from a timer that
	// keeps firing inside that loop.
	QTimer answering;
	answering.setInterval(5);
	connect(&answering, &QTimer::timeout, [&]() {
		ProjectDatabaseImportDialog* dialog = qobject_cast<ProjectDatabaseImportDialog*>(QApplication::activeModalWidget());
		if (dialog == nullptr)
			return;
		++dialogs;
		QComboBox* policies = dialog->findChild<QComboBox*>();
		if (answer == "select none")
			QMetaObject::invokeMethod(dialog, "selectNone");
		else if (answer == "save automatically")
			policies->setCurrentIndex(policies->findData(2));
		else if (answer == "do nothing")
			policies->setCurrentIndex(policies->findData(0));
		// With an empty answer no dialog is expected. One that appears anyway is rejected, so the
		// test fails on the dialog count below instead of hanging.
		if (answer == "cancel" || answer.isEmpty())
			dialog->reject();
		else
			dialog->accept();
	});
	answering.start();
	const QString target = m_dir.path() + "/embedded_copy.rmxml";
	// The rows share this path; removing the file makes sure that the one found at the end was
	// written by this row.
	QFile::remove(target);
	m_files->answer(target);
	m_window->onToolButtonSaveClicked();
	answering.stop();

	QCOMPARE(dialogs, answer.isEmpty() ? 0 : 1);
	QCOMPARE(DatabaseSettings::projectDatabaseImportPolicy(), policyAfter);
	QCOMPARE(userDatabaseHolds(ownName), stored);
	// An item stored in the user database no longer counts as a project item, so the list is empty
	// exactly when the row stores it.
	QCOMPARE(m_window->database()->usedProjectItems(*m_window->room()).isEmpty(), stored);
	QVERIFY(!m_window->database()->isModified());
	// the project is saved in every case; an item not stored stays embedded in its file
	QVERIFY(QFileInfo(target).isFile());
	QVERIFY(ShellTest::readText(target).contains(ownName));
}


// Cancel in the import dialog does not prevent a Save As, but it must stop a close, as the
// embedded item would otherwise be left behind without a decision.
void ProjectLifeCycleTest::cancelledImportKeepsTheWindowOpen() {
	const QString file = m_dir.path() + "/embedded_close.rmxml";
	writeEmbeddedProject(file, "Own wall of the closed project");
	DatabaseSettings::setProjectDatabaseImportPolicy(1);
	QVERIFY(m_window->loadProject(file, false));
	const QByteArray before = ShellTest::readText(file).toUtf8();
	m_window->room()->m_projectInformation.m_projectName = "Changed before closing";

	// closing without saving the project, and closing with saving it: Cancel stops both
	for (QMessageBox::StandardButton saveAnswer : {QMessageBox::Discard, QMessageBox::Save}) {
		// Set up before close(), which does not return while the dialog is open. It is set up anew
		// in each round, as each close brings its own dialog.
		ShellTest::whenModal<ProjectDatabaseImportDialog>([](ProjectDatabaseImportDialog* dialog) { dialog->reject(); });
		m_boxes->answer(saveAnswer);
		QVERIFY(!m_window->close());
		QVERIFY(m_window->isVisible());
	}
	// Unchanged even after the round answered with Save, so the import question is settled before
	// the project file is written.
	QCOMPARE(ShellTest::readText(file).toUtf8(), before);
	QVERIFY(!userDatabaseHolds("Own wall of the closed project"));
	QCOMPARE(DatabaseSettings::projectDatabaseImportPolicy(), 1);
	QCOMPARE(m_window->database()->usedProjectItems(*m_window->room()).size(), 1);
}

GUITEST_MAIN(ProjectLifeCycleTest)
#include "ProjectLifeCycleTest.moc"
