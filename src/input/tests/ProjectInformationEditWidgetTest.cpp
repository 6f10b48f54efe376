/*
 * Drives the project information page through its real child widgets and checks what reaches the
 * record behind it. A test builds a Page, which keeps the record and the page widget side by side;
 * it then changes the record and calls updateUI() to show it, or types into a field and reads the
 * record back. The first updateUI() has to come before the edits, since the page follows no edits
 * until then. Finishing a line edit or changing the description writes the fields together.
 */
#include "GuiTest_Main.h"

#include <QLineEdit>
#include <QTextEdit>

#include "Ornex_RichTextEditWidget.h"

#include "RZ_ProjectInformation.h"

#include "InputTestSupport.h"
#include "ProjectInformationEditWidget.h"

namespace {

RZ::ProjectInformation filledInformation() {
	RZ::ProjectInformation info;
	info.m_projectName = "Office south";
	info.m_constructionId = "Variant 2";
	info.m_user = "A. Planner";
	info.m_company = "Planning office";
	info.m_description = "<p>Corner office with <b>south</b> window.</p>";
	info.m_location = "Potsdam";
	return info;
}

// The page works on a pointer to info, so info is declared before widget: it is built first and
// destroyed last.
struct Page {
	Page() : widget(nullptr, &info) { widget.resize(679, 583); }
	QLineEdit* edit(const char* name) { return widget.findChild<QLineEdit*>(name); }
	QTextEdit* description() { return widget.findChild<Ornex::RichTextEditWidget*>("textEditDescription")->textEdit(); }

	RZ::ProjectInformation info;
	ProjectInformationEditWidget widget;
};

} // namespace


class ProjectInformationEditWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void refreshFillsAndWritesNothing();
	void editsStoreAllSixFields();
	void oneWritePerEditAfterSeveralRefreshes();
	void layoutAndTabOrder();
};


void ProjectInformationEditWidgetTest::refreshFillsAndWritesNothing() {
	Page p;
	// before the first refresh the page follows no edits
	InputTest::type(p.edit("lineEditProjectName"), "early");
	QCOMPARE(p.info.m_projectName, QString());

	p.info = filledInformation();
	p.widget.updateUI();
	// A write-back would replace the short source paragraph by the editor's own HTML, so an equal
	// record shows that filling the fields stored nothing.
	QVERIFY(p.info == filledInformation());
	QCOMPARE(p.edit("lineEditProjectName")->text(), QString("Office south"));
	QCOMPARE(p.edit("lineEditConstructionID")->text(), QString("Variant 2"));
	QCOMPARE(p.edit("lineEditUser")->text(), QString("A. Planner"));
	QCOMPARE(p.edit("lineEditCompany")->text(), QString("Planning office"));
	QCOMPARE(p.edit("lineEditLocation")->text(), QString("Potsdam"));
	QCOMPARE(p.description()->toPlainText(), QString("Corner office with south window."));
	p.widget.updateUI();
	QVERIFY(p.info == filledInformation());
}


void ProjectInformationEditWidgetTest::editsStoreAllSixFields() {
	Page p;
	p.info = filledInformation();
	p.widget.updateUI();

	// typing in a line edit stores when the field is left
	QLineEdit* company = p.edit("lineEditCompany");
	company->selectAll();
	company->del();
	QTest::keyClicks(company, "New company");
	QCOMPARE(p.info.m_company, QString("Planning office"));
	QTest::keyClick(company, Qt::Key_Return);
	QCOMPARE(p.info.m_company, QString("New company"));
	// Finishing one line edit stores the description as well. It arrives as the editor's HTML, not
	// as the paragraph that was loaded, so it is compared with htmlText().
	QCOMPARE(p.info.m_description, p.widget.findChild<Ornex::RichTextEditWidget*>()->htmlText());
	QVERIFY(p.info.m_description.contains("Corner office with"));

	// every change of the description stores, together with the line edits as they stand
	p.edit("lineEditLocation")->setText("Berlin");
	// setText() emits no editingFinished, so "Berlin" can reach the record only with the write
	// that the typed characters cause. The cursor moves to the end first, so that they land right
	// behind "window.".
	p.description()->moveCursor(QTextCursor::End);
	QTest::keyClicks(p.description(), " X");
	QVERIFY(p.info.m_description.contains("window. X"));
	QCOMPARE(p.info.m_location, QString("Berlin"));

	// empty fields are stored empty
	InputTest::type(p.edit("lineEditUser"), QString());
	QCOMPARE(p.info.m_user, QString());
	p.description()->clear();
	QCOMPARE(p.description()->toPlainText(), QString());
	// The HTML of an empty text edit still holds a document frame, so the check looks for the
	// vanished word instead of an empty string.
	QVERIFY(!p.info.m_description.contains("Corner"));
	QCOMPARE(p.info.m_projectName, QString("Office south"));
	QCOMPARE(p.info.m_constructionId, QString("Variant 2"));
}


void ProjectInformationEditWidgetTest::oneWritePerEditAfterSeveralRefreshes() {
	Page p;
	p.info = filledInformation();
	p.widget.updateUI();
	// a stand-in for someone else changing the record right after the page's own write: a second
	// connection of the page (made by a later refresh) would overwrite it
	QObject marker;
	// Slots run in the order of their connection: the page's own write, then this marker, then
	// anything a later refresh connects. A third one would put "Planning office" back over "kept".
	connect(p.edit("lineEditProjectName"), &QLineEdit::editingFinished, &marker, [&]() { p.info.m_company = "kept"; });
	connect(p.description(), &QTextEdit::textChanged, &marker, [&]() { p.info.m_user = "kept"; });
	p.widget.updateUI();
	p.widget.updateUI();
	// The marker on textChanged is already connected, so this also shows that a refresh lets no
	// such signal out; m_user would read "kept" otherwise.
	QVERIFY(p.info == filledInformation());

	InputTest::type(p.edit("lineEditProjectName"), "Renamed");
	QCOMPARE(p.info.m_projectName, QString("Renamed"));
	QCOMPARE(p.info.m_company, QString("kept"));
	QTest::keyClicks(p.description(), "Y");
	QVERIFY(p.info.m_description.contains("Y"));
	QCOMPARE(p.info.m_user, QString("kept"));
}


void ProjectInformationEditWidgetTest::layoutAndTabOrder() {
	Page p;
	p.info = filledInformation();
	p.info.m_description = "<p><b>Corner office</b> with a <i>south</i> window:</p><ul><li>blinds</li><li>balcony slab</li></ul>";
	p.widget.updateUI();
	p.widget.show();
	QApplication::setActiveWindow(&p.widget);
	// Tab moves the focus only in an active window, and without one focusWidget() gives null.
	QVERIFY(QTest::qWaitForWindowActive(&p.widget));
	p.edit("lineEditProjectName")->setFocus();
	QList<QWidget*> order = { QApplication::focusWidget() };
	// Five Tabs from the first field give six entries. The description comes last, so no Tab is
	// sent into the text editor.
	for (int i = 0; i < 5; ++i) {
		QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
		order << QApplication::focusWidget();
	}
	QCOMPARE(order, (QList<QWidget*>{ p.edit("lineEditProjectName"), p.edit("lineEditLocation"),
		p.edit("lineEditConstructionID"), p.edit("lineEditUser"), p.edit("lineEditCompany"), p.description() }));
	GuiTest::saveScreenshot(&p.widget, "project_information");
}

GUITEST_MAIN(ProjectInformationEditWidgetTest)
#include "ProjectInformationEditWidgetTest.moc"
