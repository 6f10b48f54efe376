/*	Report preview: check boxes switch frame kinds and lay the report out again, option pages hear of changed
	settings, PDF files are saved whole or not at all, and a picture of the preview.  */
#include <QtTest>

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "GuiTest_Main.h"

#include "Ornex_ReportPreview.h"
#include "Ornex_ReportPreviewPageWidget.h"
#include "Ornex_TestReport.h"

namespace {

/*! An option page with a check box per kind and an option of its own. */
class OptionPage : public Ornex::ReportPreviewPageWidget {
public:
	OptionPage(Ornex::ReportPreview* preview, const QList<QPair<int, QString> >& kinds) :
		Ornex::ReportPreviewPageWidget(preview)
	{
		QVBoxLayout* layout = new QVBoxLayout(this);
		for (const QPair<int, QString>& kind : kinds) {
			QCheckBox* box = new QCheckBox(kind.second, this);
			layout->addWidget(box);
			preview->registerCheckBox(box, kind.first);
			m_boxes.append(box);
		}
		m_option = new QCheckBox("Own option of the page", this);
		layout->addWidget(m_option);
		layout->addStretch(1);
		connect(m_option, &QCheckBox::toggled, this, &ReportPreviewPageWidget::reportSettingsChanged);
		connect(this, &ReportPreviewPageWidget::settingsChanged, this, [this]() { ++m_settingsChanged; });
	}
	QList<QCheckBox*>	m_boxes;
	QCheckBox*			m_option;
	int					m_settingsChanged = 0;
};

/*! A test report with its data, shown in a preview with two option pages. */
struct Fixture {
	Fixture() :
		m_loaded(smallContent()),
		m_settings(m_loaded.m_settings),
		m_report(m_loaded.m_report),
		m_preview(new Ornex::ReportPreview(&m_report, &m_loaded.m_data, nullptr))
	{
		m_preview->set("", "Wendora 1.0", "Test project", "Assessment report");
		m_input = new OptionPage(m_preview.get(), {{TestReport::TitleKind, "Title"}, {TestReport::TableKind, "Table"},
												   {TestReport::MemberKind, "Blocks"}, {TestReport::ClosingKind, "Closing"}});
		m_output = new OptionPage(m_preview.get(), {{TestReport::TableKind, "Table as well"}});
		m_preview->addPage("Input options", m_input);
		m_preview->addPage("Output options", m_output);
	}
	static TestReport::Content smallContent() {
		TestReport::Content content;
		content.m_tableRows = 30;
		content.m_memberBlocks = 8;
		return content;
	}
	bool isShown(int kind) const {
		const std::vector<Ornex::ReportFrameBase*>& shown = m_report.shownFrames();
		Ornex::ReportFrameBase* frame = m_report.frameByKind(kind).front();
		return std::find(shown.begin(), shown.end(), frame) != shown.end();
	}

	TestReport::Loaded							m_loaded;
	TestReport::Settings&						m_settings;
	TestReport::Report&							m_report;
	std::unique_ptr<Ornex::ReportPreview>		m_preview;
	OptionPage*									m_input;
	OptionPage*									m_output;
};

} // namespace


class ReportPreviewTest : public QObject {
	Q_OBJECT
private slots:
	void checkBoxesSwitchKinds();
	void pagesHearOfChangedSettings();
	void failedSaves_data();
	void failedSaves();
	void saveAsPdfButton();
	void screenshot();
};


void ReportPreviewTest::checkBoxesSwitchKinds() {
	Fixture f;
	QCheckBox* table = f.m_input->m_boxes[1];
	QCheckBox* tableToo = f.m_output->m_boxes[0];
	QCheckBox* closing = f.m_input->m_boxes[3];
	QVERIFY(table->isChecked());
	QVERIFY(closing->isChecked());
	QVERIFY(!closing->isEnabled());	// the fixed kind is always in the report
	f.m_preview->show();
	QTRY_VERIFY(f.m_report.m_passes > 0);
	QVERIFY(f.isShown(TestReport::TableKind));

	const int passes = f.m_report.m_passes;
	table->setChecked(false);
	QCOMPARE(f.m_settings.m_enabledFrames.count(TestReport::TableKind), std::size_t(0));
	QVERIFY(!tableToo->isChecked());	// the other box of the kind follows
	QTRY_VERIFY(f.m_report.m_passes > passes);
	QVERIFY(!f.isShown(TestReport::TableKind));
	QVERIFY(f.isShown(TestReport::TitleKind));

	tableToo->setChecked(true);
	QVERIFY(table->isChecked());
	QTRY_VERIFY(f.isShown(TestReport::TableKind));

	// a box registered later shows the current state
	f.m_settings.m_enabledFrames.erase(TestReport::MemberKind);
	QCheckBox late("late");
	f.m_preview->registerCheckBox(&late, TestReport::MemberKind);
	QVERIFY(!late.isChecked());
}


void ReportPreviewTest::pagesHearOfChangedSettings() {
	Fixture f;
	QCOMPARE(f.m_input->m_settingsChanged, 0);
	f.m_preview->show();
	QCOMPARE(f.m_input->m_settingsChanged, 1);
	QCOMPARE(f.m_output->m_settingsChanged, 1);
	QCOMPARE(f.m_input->settings(), static_cast<Ornex::ReportSettingsBase*>(&f.m_settings));
	QCOMPARE(f.m_input->preview(), f.m_preview.get());

	f.m_input->m_boxes[0]->setChecked(false);	// the preview changes the settings: every page hears of it
	QCOMPARE(f.m_input->m_settingsChanged, 2);
	QCOMPARE(f.m_output->m_settingsChanged, 2);

	OptionPage* late = new OptionPage(f.m_preview.get(), {});
	f.m_preview->addPage("Late", late);
	QCOMPARE(late->m_settingsChanged, 1);

	// a page's own option lays the report out again, without telling the pages
	QTRY_VERIFY(f.m_report.m_passes > 0);
	const int passes = f.m_report.m_passes;
	f.m_output->m_option->setChecked(true);
	QTRY_VERIFY(f.m_report.m_passes > passes);
	QCOMPARE(f.m_output->m_settingsChanged, 2);
}


void ReportPreviewTest::failedSaves_data() {
	QTest::addColumn<QString>("target");
	QTest::newRow("folder missing") << "missing/report.pdf";
	QTest::newRow("folder is a file") << "plain.txt/report.pdf";
	QTest::newRow("target is a folder") << "folder";
}


// A PDF that cannot be written gives the message, no file and no temporary file, and is not counted as done.
void ReportPreviewTest::failedSaves() {
	QFETCH(QString, target);
	Fixture f;
	QTemporaryDir dir;
	QFile plain(dir.filePath("plain.txt"));
	QVERIFY(plain.open(QIODevice::WriteOnly));
	plain.close();
	QVERIFY(QDir(dir.path()).mkdir("folder"));
	const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
	GuiTest::MessageBoxRecorder boxes;
	const QString file = dir.filePath(target);
	QVERIFY(!f.m_preview->printToPdf(file));
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_text, QString("Cannot write the PDF file '%1'.").arg(QDir::toNativeSeparators(file)));
	QCOMPARE(boxes.last().m_icon, QMessageBox::Critical);
	QVERIFY(QFileInfo(file).isDir() || !QFileInfo::exists(file));
	QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
	QVERIFY(QDir(dir.filePath("folder")).isEmpty());
}


// The button asks for a file, adds the extension and replaces an old file.
void ReportPreviewTest::saveAsPdfButton() {
	Fixture f;
	QTemporaryDir dir;
	QFile old(dir.filePath("result.pdf"));
	QVERIFY(old.open(QIODevice::WriteOnly));
	old.write("an older file");
	old.close();
	GuiTest::FileDialogRecorder files;
	GuiTest::MessageBoxRecorder boxes;
	files.answer(dir.filePath("result"));
	f.m_preview->findChild<QPushButton*>("pushButtonSavePdf")->click();
	QCOMPARE(files.count(), 1);
	QCOMPARE(files.last().m_kind, Ornex::FileDialogRequest::SaveFile);
	QCOMPARE(boxes.count(), 0);
	QFile saved(dir.filePath("result.pdf"));
	QVERIFY(saved.open(QIODevice::ReadOnly));
	QVERIFY(saved.read(5) == "%PDF-");
	QVERIFY(saved.size() > 1000);
	QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList("result.pdf"));
	QVERIFY(f.m_report.pageCount() > 1);

	// cancelled: nothing happens
	f.m_preview->findChild<QPushButton*>("pushButtonSavePdf")->click();
	QCOMPARE(files.count(), 2);
	QCOMPARE(boxes.count(), 0);
}


void ReportPreviewTest::screenshot() {
	Fixture f;
	f.m_preview->resize(1100, 800);
	f.m_preview->show();
	QTRY_VERIFY(f.m_report.m_passes > 0);
	QTest::qWait(50);
	QVERIFY(f.m_report.pageCount() > 1);
	GuiTest::saveScreenshot(f.m_preview.get(), "report-preview");
	f.m_preview->findChild<QPushButton*>("pushButtonZoomIn")->click();
	f.m_preview->findChild<QPushButton*>("pushButtonZoomIn")->click();
	QTest::qWait(50);
	GuiTest::saveScreenshot(f.m_preview.get(), "report-preview-zoomed");
}

GUITEST_MAIN(ReportPreviewTest)
#include "Ornex_ReportPreviewTest.moc"
