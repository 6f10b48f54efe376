// The report action of the main window: the report of the last run in its preview, with the four header
// texts and the two option pages; preview, data and report gone after closing; the report options kept
// by the window from one preview to the next.
#include <QtTest>

#include "GuiTest_Main.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "Ornex_ReportPreview.h"

#include "RZ_Constants.h"
#include "RZ_WendoraModelInterface.h"

#include "ButtonBar.h"
#include "Report.h"
#include "ReportFrameKind.h"
#include "ReportSettings.h"
#include "RoomModelDialog.h"
#include "RunDialog.h"
#include "WendoraReportPageWidget.h"

#include "ShellTestSupport.h"

namespace {

/*! What the test saw of a preview while it was open. */
struct SeenPreview {
	bool							m_shown = false;
	QPointer<Ornex::ReportPreview>	m_preview;
	QPointer<Ornex::Report>			m_report;
	QStringList						m_headers;
	QStringList						m_tabs;
	QList<int>						m_pageKinds;
	bool							m_reportOfTheWindow = false;
	bool							m_climateChecked = false;
};

/*! Looks at the next preview, lets act change it, and closes it. */
void whenPreview(RoomModelDialog* window, SeenPreview& seen,
				 const std::function<void(Ornex::ReportPreview*)>& act = nullptr) {
	ShellTest::whenModal<Ornex::ReportPreview>([window, &seen, act](Ornex::ReportPreview* preview) {
		seen.m_shown = true;
		seen.m_preview = preview;
		seen.m_report = preview->report();
		seen.m_headers = preview->report()->headerTexts();
		QTabWidget* tabs = preview->findChild<QTabWidget*>();
		for (int i = 0; tabs != nullptr && i < tabs->count(); ++i) {
			seen.m_tabs << tabs->tabText(i);
			if (WendoraReportPageWidget* page = qobject_cast<WendoraReportPageWidget*>(tabs->widget(i)))
				seen.m_pageKinds << page->pageKind();
		}
		const Report* report = dynamic_cast<const Report*>(preview->report());
		seen.m_reportOfTheWindow = report != nullptr && report->m_model == window->modelInterface()
			&& report->m_database == window->database() && dynamic_cast<ReportSettings*>(report->m_settings) != nullptr
			&& report->frameByKind(RFK_ProgramDescription).size() == 1;
		for (QCheckBox* box : preview->findChildren<QCheckBox*>())
			if (box->text() == "Climate")
				seen.m_climateChecked = box->isChecked();
		if (act)
			act(preview);
		preview->reject();
	});
}

} // namespace


class ReportActionTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase();
	void reportOfTheRunInItsPreview();

private:
	QTemporaryDir	m_dir;
};


void ReportActionTest::initTestCase() {
	ShellTest::createUserDataDir();
	QSettings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME).setValue("OutputAutomaticSave", false);
}


void ReportActionTest::reportOfTheRunInItsPreview() {
	GuiTest::MessageBoxRecorder boxes;
	RoomModelDialog window;
	QVERIFY(ShellTest::waitForWindow(window));
	window.resize(1280, 800);
	QVERIFY(window.loadProject(ShellTest::copyExample(m_dir.path()), false));

	// run from the report's run dialog, then the preview
	ShellTest::whenModal<RunDialog>([](RunDialog* dialog) { dialog->accept(); });
	SeenPreview first;
	QString proposedPdf;
	whenPreview(&window, first, [&proposedPdf](Ornex::ReportPreview* preview) {
		GuiTest::saveScreenshot(preview, "main-window-report-preview");
		GuiTest::FileDialogRecorder files;
		for (QPushButton* button : preview->findChildren<QPushButton*>())
			if (button->text() == "Save as PDF...")
				button->click();
		if (files.count() == 1)
			proposedPdf = files.last().m_directory;
		for (QCheckBox* box : preview->findChildren<QCheckBox*>())
			if (box->text() == "Climate")
				box->setChecked(false);
	});
	window.buttonBar()->m_toolButtonReport->click();
	QCOMPARE(boxes.count(), 0);
	QVERIFY(first.m_shown);
	QCOMPARE(first.m_headers, QStringList({"", QString("Wendora 1.0.0"), "Example office with south and west windows",
										   "Assessment report"}));
	QCOMPARE(first.m_tabs, QStringList({"Input options", "Output options"}));
	QCOMPARE(first.m_pageKinds, QList<int>({0, 1}));
	QVERIFY(first.m_reportOfTheWindow);
	QVERIFY(first.m_climateChecked);
	// the PDF is proposed beside the project file
	QCOMPARE(proposedPdf, QDir(m_dir.path()).filePath("Report.pdf"));
	// closed: preview, data and report are gone, and so are the pages
	QVERIFY(first.m_preview.isNull() && first.m_report.isNull());
	for (QWidget* widget : QApplication::allWidgets())
		QVERIFY(qobject_cast<WendoraReportPageWidget*>(widget) == nullptr);

	// skipping the run: the same results, with the project information of now, and the options of before
	window.room()->m_projectInformation.m_projectName = "Renamed";
	ShellTest::whenModal<RunDialog>([](RunDialog* dialog) {
		for (QPushButton* button : dialog->findChildren<QPushButton*>())
			if (button->text() == "Skip simulation")
				button->click();
	});
	SeenPreview second;
	whenPreview(&window, second);
	window.buttonBar()->m_toolButtonReport->click();
	QCOMPARE(boxes.count(), 0);
	QVERIFY(second.m_shown && second.m_reportOfTheWindow);
	QCOMPARE(second.m_headers[2], QString("Renamed"));
	QVERIFY(!second.m_climateChecked);
	QVERIFY(second.m_preview.isNull() && second.m_report.isNull());
}

GUITEST_MAIN(ReportActionTest)
#include "ReportActionTest.moc"
