#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include "GuiTest_Main.h"
#include "Ornex_BrowseFilenameWidget.h"
#include "Ornex_FileSelectionWidget.h"
#include "Ornex_FileTreeSelector.h"
#include "Ornex_RichTextEditWidget.h"

namespace {

void touch(const QString& path) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile file(path);
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.write("x");
}

/*! Names of the tree's items, depth first, indented by level ("Europe", "  Berlin.mvb"). */
QStringList treeTexts(const QTreeWidget* tree) {
	QStringList texts;
	std::function<void(QTreeWidgetItem*, int)> add = [&](QTreeWidgetItem* item, int depth) {
		texts << QString(2 * depth, ' ') + item->text(0) + (item->font(0).bold() ? " (new)" : "");
		for (int i = 0; i < item->childCount(); ++i)
			add(item->child(i), depth + 1);
	};
	for (int i = 0; i < tree->topLevelItemCount(); ++i)
		add(tree->topLevelItem(i), 0);
	return texts;
}

} // namespace


class FileWidgetsTest : public QObject {
	Q_OBJECT
private slots:
	void browseFilenameReportsTypedAndBrowsedChoices();
	void fileSelectionTakesTreeAndTypedFiles();
	void fileTreeShowsLevelsAndFilesToAdd();
	void richTextEditorFormatsAndExposesItsEditor();
};


void FileWidgetsTest::browseFilenameReportsTypedAndBrowsedChoices() {
	QTemporaryDir dir;
	const QString climate = dir.path() + "/Berlin.epw";
	touch(climate);

	Ornex::BrowseFilenameWidget widget;
	widget.setup("", true, true, "Climate files (*.epw *.mvb);;All files (*)", true);
	QSignalSpy finished(&widget, &Ornex::BrowseFilenameWidget::editingFinished);
	auto* lineEdit = widget.findChild<QLineEdit*>("lineEditFilename");
	auto* browse = widget.findChild<QToolButton*>("toolButtonBrowse");
	QVERIFY(lineEdit != nullptr && browse != nullptr);

	// typed: reported once after editing finished, not again while unchanged
	lineEdit->setText(climate);
	emit lineEdit->editingFinished();
	emit lineEdit->editingFinished();
	QCOMPARE(finished.count(), 1);
	QCOMPARE(widget.filename(), climate);
	QVERIFY(!widget.isMarked());

	// a missing file is marked, and reported (the caller says why it cannot be read)
	lineEdit->setText(dir.path() + "/missing.epw");
	QVERIFY(widget.isMarked());
	QVERIFY(!lineEdit->toolTip().isEmpty());
	emit lineEdit->editingFinished();
	QCOMPARE(finished.count(), 2);

	// browsed: the dialog starts at the folder and gets the filter and option
	GuiTest::FileDialogRecorder dialogs;
	dialogs.answer(climate);
	browse->click();
	QCOMPARE(dialogs.count(), 1);
	QCOMPARE(dialogs.last().m_kind, Ornex::FileDialogRequest::OpenFile);
	QCOMPARE(dialogs.last().m_directory, dir.path());
	QCOMPARE(dialogs.last().m_filter, QString("Climate files (*.epw *.mvb);;All files (*)"));
	QVERIFY(dialogs.last().m_options.testFlag(QFileDialog::DontUseNativeDialog));
	QCOMPARE(widget.filename(), climate);
	QCOMPARE(finished.count(), 3);
	QVERIFY(!widget.isMarked());

	// cancelled: nothing changes
	browse->click();
	QCOMPARE(widget.filename(), climate);
	QCOMPARE(finished.count(), 3);

	// set by the caller (also to clear): shown, not reported
	widget.setFilename(QString());
	QCOMPARE(widget.filename(), QString());
	QVERIFY(!widget.isMarked());
	QCOMPARE(finished.count(), 3);

	// other modes choose a name to write or a directory
	widget.setup("", true, false, "", false);
	browse->click();
	QCOMPARE(dialogs.last().m_kind, Ornex::FileDialogRequest::SaveFile);
	widget.setup(dir.path(), false, true, "", false);
	browse->click();
	QCOMPARE(dialogs.last().m_kind, Ornex::FileDialogRequest::ExistingDirectory);
	QVERIFY(!widget.isMarked());
}


void FileWidgetsTest::fileSelectionTakesTreeAndTypedFiles() {
	QTemporaryDir dir;
	touch(dir.path() + "/shading/window1.txt");
	touch(dir.path() + "/project.rmxml");

	Ornex::FileSelectionWidget widget;
	widget.resize(500, 500);
	widget.setCurrentDir(QDir(dir.path()));
	QSignalSpy finished(&widget, &Ornex::FileSelectionWidget::editingFinished);

	// the cell's text, relative to the project folder, is shown as it is
	widget.setFilename(QFileInfo("shading/window1.txt"));
	QCOMPARE(widget.filename(), QString("shading/window1.txt"));

	// a click on a file in the tree takes its absolute path, a double click finishes
	auto* model = qobject_cast<QFileSystemModel*>(widget.treeView()->model());
	QVERIFY(model != nullptr);
	QTRY_VERIFY(model->rowCount(widget.treeView()->rootIndex()) == 2);
	const QModelIndex file = model->index(dir.path() + "/project.rmxml");
	emit widget.treeView()->clicked(file);
	QCOMPARE(widget.filename(), dir.path() + "/project.rmxml");
	QCOMPARE(finished.count(), 0);
	emit widget.treeView()->doubleClicked(file);
	QCOMPARE(finished.count(), 1);
	// folders are no choice
	emit widget.treeView()->clicked(model->index(dir.path() + "/shading"));
	QCOMPARE(widget.filename(), dir.path() + "/project.rmxml");

	// browsed elsewhere
	GuiTest::FileDialogRecorder dialogs;
	dialogs.answer("/tmp/other.txt");
	widget.findChild<QToolButton*>("toolButtonBrowse")->click();
	QCOMPARE(widget.filename(), QString("/tmp/other.txt"));
	QCOMPARE(finished.count(), 2);
	GuiTest::saveScreenshot(&widget, "Ornex_FileSelectionWidget");
}


void FileWidgetsTest::fileTreeShowsLevelsAndFilesToAdd() {
	QTemporaryDir dir;
	touch(dir.path() + "/Europe/Germany/Berlin.mvb");
	touch(dir.path() + "/Europe/Germany/Potsdam.mvb");
	touch(dir.path() + "/Europe/Austria/Wien.mvb");
	touch(dir.path() + "/Own.mvb");
	touch(dir.path() + "/.hidden/Secret.mvb");
	QDir().mkpath(dir.path() + "/Empty");

	Ornex::FileTreeSelector selector;
	selector.resize(400, 300);
	selector.setRootPath(dir.path(), true);

	// every file with its levels below the root, outermost first; hidden ones left out
	QStringList found;
	for (const Ornex::FileWrapper& f : selector.files())
		found << (f.m_levels + QStringList(f.m_file.fileName())).join('/');
	QCOMPARE(found, (QStringList{"Own.mvb", "Europe/Austria/Wien.mvb", "Europe/Germany/Berlin.mvb",
								 "Europe/Germany/Potsdam.mvb"}));
	QCOMPARE(selector.files().at(2).m_levels, (QStringList{"Europe", "Germany"}));
	QCOMPARE(selector.files().at(2).m_file.absoluteFilePath(), dir.path() + "/Europe/Germany/Berlin.mvb");

	QCOMPARE(treeTexts(selector.treeWidget()),
			 (QStringList{"Empty", "Europe", "  Austria", "    Wien.mvb", "  Germany", "    Berlin.mvb",
						  "    Potsdam.mvb", "Own.mvb"}));

	// the caller's options: no detail columns, no empty folders
	for (int option : {0, 1, 2})
		selector.setOption(option, false);
	QVERIFY(selector.treeWidget()->isColumnHidden(1) && selector.treeWidget()->isColumnHidden(2));
	QVERIFY(!treeTexts(selector.treeWidget()).contains("Empty"));

	// a file about to be added, in an existing and a new folder level
	selector.addFileToAdd("Dresden.mvb", {"Europe", "Germany", "Saxony"});
	QCOMPARE(treeTexts(selector.treeWidget()),
			 (QStringList{"Europe", "  Austria", "    Wien.mvb", "  Germany", "    Berlin.mvb", "    Potsdam.mvb",
						  "    Saxony (new)", "      Dresden.mvb (new)", "Own.mvb"}));
	GuiTest::saveScreenshot(&selector, "Ornex_FileTreeSelector");
	selector.clearFilesToAdd();
	QVERIFY(!treeTexts(selector.treeWidget()).join(',').contains("(new)"));

	// a new file appears after a rescan, not before
	touch(dir.path() + "/Europe/Germany/Hamburg.mvb");
	selector.setRootPath(dir.path(), false);
	QCOMPARE(selector.files().size(), 4);
	selector.setRootPath(dir.path(), true);
	QCOMPARE(selector.files().size(), 5);

	// a missing root shows nothing
	selector.setRootPath(dir.path() + "/none", true);
	QVERIFY(selector.files().isEmpty());
	QCOMPARE(selector.treeWidget()->topLevelItemCount(), 0);
}


void FileWidgetsTest::richTextEditorFormatsAndExposesItsEditor() {
	Ornex::RichTextEditWidget editor;
	QSignalSpy changed(editor.textEdit(), &QTextEdit::textChanged);
	editor.textEdit()->setHtml("<p>Office in <b>Potsdam</b></p>");
	QVERIFY(changed.count() > 0);
	QVERIFY(editor.htmlText().contains("Potsdam"));
	QVERIFY(editor.htmlText().contains("font-weight:600") || editor.htmlText().contains("font-weight:700"));

	// the bold button makes the selection bold
	QTextCursor cursor = editor.textEdit()->textCursor();
	cursor.setPosition(0);
	cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
	editor.textEdit()->setTextCursor(cursor);
	QList<QToolButton*> buttons = editor.findChildren<QToolButton*>();
	QCOMPARE(buttons.size(), 4);
	buttons.first()->click();
	QVERIFY(editor.textEdit()->textCursor().charFormat().fontWeight() >= QFont::Bold);
	GuiTest::saveScreenshot(&editor, "Ornex_RichTextEditWidget");
}

GUITEST_MAIN(FileWidgetsTest)
#include "Ornex_FileWidgetsTest.moc"
