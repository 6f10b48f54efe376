/*	The whole assessment report of the simulated example project, printed to PDF in English and in German and
	read back with pdftotext; the preview with its two option pages.

	The example is simulated once, in the DIN 4108-2 assessment mode, as the console solver runs it (ExampleRun of
	the result tests). Sections
	that later frames add belong into SECTION_HEADINGS (English, German), in the order of the report.  */
#include <QtTest>

#include <QTabWidget>
#include <QTemporaryDir>

#include "ExampleRun.h"
#include "GuiTest_Main.h"
#include "GuiTest_PdfTools.h"

#include "Ornex_LanguageHandler.h"
#include "Ornex_ReportPreview.h"

#include "RZ_Constants.h"
#include "RZ_DIN4108_2Assessment.h"

#include "ResultEvaluation.h"

#include "Report.h"
#include "ReportFrameKind.h"
#include "ReportSettings.h"
#include "WendoraReportPageWidget.h"

namespace {

/*! The headings of the report's sections in their order, English and German. */
const QList<QPair<QString, QString> > SECTION_HEADINGS = {
	{"Room Data", "Raumdaten"},
	{"Climate", "Klima"},
	{"Components", "Bauteile"},
	{"Outer Components", "Außenbauteile"},
	{"Components to areas with fixed temperature", "Bauteile zu Bereichen mit fester Temperatur"},
	{"Inner Components", "Innenbauteile"},
	{"Windows", "Fenster"},
	{"Shading systems", "Verschattungssysteme"},
	{"Constructions", "Konstruktionen"},
	{"Ventilation", "Lüftung"},
	{"Basic ventilation", "Grundlüftung"},
	{"Ventilation rate in the whole year", "Luftwechsel im ganzen Jahr"},
	{"Ventilation rate in a cold week", "Luftwechsel in einer kalten Woche"},
	{"Ventilation rate in a warm week", "Luftwechsel in einer warmen Woche"},
	{"Inner loads", "Innere Lasten"},
	{"Heating", "Heizung"},
	{"Shading control", "Sonnenschutzsteuerung"},
	{"Passive cooling", "Passive Kühlung"},
	{"Structural shading", "Bauliche Verschattung"},
	{"Component details", "Bauteildetails"},
	{"Results", "Ergebnisse"},
	{"Verification according DIN 4108-2 2013 8.4.1", "Nachweis nach DIN 4108-2:2013 8.4.1"},
	{"Hours per year over certain temperatures", "Stunden pro Jahr über bestimmten Temperaturen"},
	{"Values as bar chart", "Werte als Balkendiagramm"},
	{"Annual heating and cooling loads", "Jährlicher Heiz- und Kühlbedarf"},
	{"Component heat flows", "Wärmeströme der Bauteile"},
	{"Other room heat loads", "Weitere Wärmelasten des Raums"},
	{"Temperatures", "Temperaturen"},
	{"Project remarks", "Projektbemerkungen"},
	{"Program description", "Programmbeschreibung"}
};

const char* const PROJECT_NAME = "Example office with south and west windows";
/*! Paragraphs of the project remarks: about three pages. */
const int REMARK_PARAGRAPHS = 45;

/*! The remarks: numbered paragraphs, one of them with markup. */
QString longRemarks() {
	QString html = "<p>These remarks were written by the <b>planner</b> &amp; checked by the owner.</p>";
	for (int i = 1; i <= REMARK_PARAGRAPHS; ++i)
		html += QString("<p>Remark %1: the south window is shaded by the balcony slab in summer, while the low winter "
						"sun reaches the room; the external venetian blinds close above the radiation limit and the "
						"night ventilation removes the heat stored in the concrete ceiling.</p>").arg(i, 2, 10, QChar('0'));
	return html;
}

/*! The report of the example as the main window shows it. */
struct PreviewedReport {
	explicit PreviewedReport(RZ::WendoraModelInterface& model, RZ::Database& database) :
		m_data(&model, &database)
	{
		// every chart and table of the results
		m_settings.VentilationChartYear = m_settings.VentilationChartColdWeek = m_settings.VentilationChartHotWeek = true;
		m_settings.OverTemperatureHoursP2 = m_settings.OverTemperatureHoursP4 = true;
		m_settings.OverTemperaturTable = m_settings.OverTemperaturChart = true;
		m_report.setReportData(&m_data);
		m_preview.reset(new Ornex::ReportPreview(&m_report, &m_data, nullptr));
		m_preview->set("", QString("%1 %2").arg(QString::fromUtf8(RZ::PROGRAM_NAME), QString::fromUtf8(RZ::LONG_VERSION)),
					   model.m_room.m_projectInformation.m_projectName, "Assessment report");
		m_preview->addPage("Input options", new WendoraReportPageWidget(m_preview.get(), &model, 0));
		m_preview->addPage("Output options", new WendoraReportPageWidget(m_preview.get(), &model, 1));
	}

	/*! Prints the report to a PDF file and returns the text of each page, whitespace simplified and ligatures
		("ffi" of "office") written out. */
	QStringList printedPages(const QString& pdf) {
		if (!m_preview->printToPdf(pdf))
			return QStringList();
		QStringList pages;
		for (const QString& page : GuiTest::pdfPageTexts(pdf))
			pages << page.normalized(QString::NormalizationForm_KC).simplified();
		return pages;
	}

	ReportSettings							m_settings;
	WendoraReportData						m_data;
	Report									m_report{&m_settings, m_settings.m_reportValue};
	std::unique_ptr<Ornex::ReportPreview>	m_preview;
};

} // namespace


class ReportPdfTest : public QObject {
	Q_OBJECT
private slots:
	void initTestCase();
	void cleanupTestCase();
	void englishReport();
	void germanReport();
	void previewWithOptionPages();
	void largeRoomBreaksComponentTable();

private:
	/*! Prints the report and checks what every language shows; returns the page texts. */
	QStringList checkedReport(const QString& name, const QString& title, const QString& pageText, bool german);

	ExampleRun			m_example;
	QTemporaryDir		m_dir;
};


void ReportPdfTest::initTestCase() {
	QVERIFY2(GuiTest::pdfToolsFound(), "pdftotext and pdftoppm (poppler-utils, scripts/setup.sh) are missing");
	// in the DIN 4108-2 assessment mode of the example's climate region
	m_example.run(false, [](RZ::Room& room) {
		room.m_din4108_2Assessment.m_calculationMode = RZ::DIN4108_2Assessment::CM_DIN4108_2Assessment;
		room.m_din4108_2Assessment.m_active = true;
	});
	QVERIFY(!m_example.m_model.m_outputManager.m_timePoints.empty());
	QCOMPARE(m_example.m_model.m_room.m_projectInformation.m_projectName, QString(PROJECT_NAME));
	m_example.m_model.m_room.m_projectInformation.m_description = longRemarks();
}


void ReportPdfTest::cleanupTestCase() {
	Ornex::LanguageHandler::instance().installTranslator("en");
}


QStringList ReportPdfTest::checkedReport(const QString& name, const QString& title, const QString& pageText,
										 bool german)
{
	PreviewedReport previewed(m_example.m_model, *m_example.m_database);
	const QString pdf = m_dir.filePath(name + ".pdf");
	const QStringList pages = previewed.printedPages(pdf);
	GuiTest::savePdfScreenshots(pdf, name, 60);
	[&]() {
		QVERIFY2(pages.size() >= 3, qPrintable(QString("%1 pages").arg(pages.size())));
		QCOMPARE(pages.size(), previewed.m_report.pageCount());
		for (int p = 0; p < pages.size(); ++p) {
			for (const QString& header : {QString("Wendora 1.0.0"), QString(PROJECT_NAME), QString("Assessment report"),
										  pageText.arg(p + 1).arg(pages.size())})
				QVERIFY2(pages[p].contains(header), qPrintable(QString("'%1' on page %2").arg(header).arg(p + 1)));
		}
		QVERIFY2(pages.first().contains(title), qPrintable(pages.first()));
		QVERIFY(pages.first().contains(QString("%1 %2").arg(QString(german ? "Projekt:" : "Project:"), QString(PROJECT_NAME))));

		// the sections in their order, the program description last
		const QString all = pages.join(' ');
		int previous = -1;
		for (const QPair<QString, QString>& heading : SECTION_HEADINGS) {
			const QString text = german ? heading.second : heading.first;
			const int at = all.indexOf(text, previous + 1);
			QVERIFY2(at > previous, qPrintable(text + " missing or out of order"));
			previous = at;
		}
		QVERIFY(pages.last().contains(german ? "Programmbeschreibung" : "Program description"));

		// the results: the engine's degree hours against the limit, the verdict, the loads of the result helpers
		const RZ::WendoraModelInterface& model = m_example.m_model;
		const RZ::OutputManager& outputs = model.m_outputManager;
		const QLocale locale;
		const bool fulfilled = outputs.m_verificationFulfilled;
		const QString verification = QString("%1 %2 %3 Kh/a").arg(locale.toString(outputs.m_overtemperatureDegreeHours, 'f', 0),
				fulfilled ? QString(QChar(0x2264)) : QString(">"),
				locale.toString(double(model.m_room.m_din4108_2Assessment.overtemperatureHours()), 'f', 0));
		QVERIFY2(all.contains(verification), qPrintable(verification));
		const QString verdict = fulfilled ? (german ? "Nachweis erfüllt." : "Verification fullfilled.")
										  : (german ? "Nachweis nicht erfüllt!" : "Verification failed!");
		QVERIFY2(all.contains(verdict), qPrintable(verdict));
		QVERIFY(!all.contains(fulfilled ? (german ? "Nachweis nicht erfüllt!" : "Verification failed!")
										: (german ? "Nachweis erfüllt." : "Verification fullfilled.")));
		for (double degreeHours : {outputs.m_overtemperatureDegreeHours2K, outputs.m_overtemperatureDegreeHours4K}) {
			const QString text = locale.toString(degreeHours, 'f', 0) + " Kh/a";
			QVERIFY2(all.contains(text), qPrintable(text));
		}
		const AnnualEnergyDemand demand = calculateAnnualEnergyDemand(model, outputs);
		QVERIFY(demand.m_valid);
		for (double kWh : {demand.m_heating, demand.m_cooling}) {
			const QString text = locale.toString(kWh, 'f', 1) + " kWh/a";
			QVERIFY2(all.contains(text), qPrintable(text));
		}
		QVERIFY(pages.last().contains("WENDORA"));

		// the remarks as written, every paragraph once, over several pages
		QVERIFY(all.contains("These remarks were written by the planner & checked by the owner."));
		QSet<int> remarkPages;
		for (int i = 1; i <= REMARK_PARAGRAPHS; ++i) {
			const QString remark = QString("Remark %1:").arg(i, 2, 10, QChar('0'));
			QCOMPARE(all.count(remark), 1);
			for (int p = 0; p < pages.size(); ++p)
				if (pages[p].contains(remark))
					remarkPages.insert(p);
		}
		QVERIFY(remarkPages.size() >= 2);
	}();
	return pages;
}


void ReportPdfTest::englishReport() {
	checkedReport("report-en", "Thermal simulation for heat protection in summertime according DIN 4108-2 8.4",
				  "Page %1 of %2", false);
}


void ReportPdfTest::germanReport() {
	Ornex::LanguageHandler::instance().setup(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME, "Wendora");
	Ornex::LanguageHandler::instance().installTranslator("de");
	QCOMPARE(QCoreApplication::translate("ReportFrameProjectRemarks", "Project remarks"), QString("Projektbemerkungen"));
	checkedReport("report-de", "Thermische Simulation zum sommerlichen Wärmeschutz nach DIN 4108-2 8.4",
				  "Seite %1 von %2", true);
	Ornex::LanguageHandler::instance().installTranslator("en");
}


void ReportPdfTest::previewWithOptionPages() {
	PreviewedReport previewed(m_example.m_model, *m_example.m_database);
	Ornex::ReportPreview& preview = *previewed.m_preview;
	preview.show();
	QTabWidget* tabs = preview.findChild<QTabWidget*>();
	QVERIFY(tabs != nullptr);
	QCOMPARE(tabs->count(), 2);
	QCOMPARE(tabs->tabText(0), QString("Input options"));
	QCOMPARE(tabs->tabText(1), QString("Output options"));
	for (int i = 0; i < tabs->count(); ++i) {
		tabs->setCurrentIndex(i);
		QTest::qWait(50);
		// every option of the page fits beside the report
		QWidget* page = tabs->widget(i);
		QVERIFY2(page->sizeHint().height() <= page->height() + 1 || page->minimumSizeHint().height() <= page->height(),
				 qPrintable(QString("page %1 is clipped").arg(i)));
		GuiTest::saveScreenshot(&preview, QString("report-preview-%1").arg(i == 0 ? "input" : "output"));
	}
	preview.close();
}

void ReportPdfTest::largeRoomBreaksComponentTable() {
	// 25 more outer walls, each known by its area; the example's room comes back afterwards
	RZ::Room& room = m_example.m_model.m_room;
	struct Restore {
		RZ::Room&	m_room;
		RZ::Room	m_saved;
		~Restore() { m_room = m_saved; }
	} restore{room, room};
	RZ::RoomConstruction wall = room.m_constructions.front();
	wall.m_kind = RZ::RoomConstruction::RCT_Outside;
	wall.m_windowTypeId = wall.m_shadingTypeId = 0;
	wall.m_windowArea = 0;
	wall.m_windowTypeItem = nullptr;
	wall.m_shadingTypeItem = nullptr;
	const int first = int(room.m_constructions.size());
	for (int i = 0; i < 25; ++i) {
		wall.m_opaqueArea = 101 + i;
		wall.m_id = unsigned(room.m_constructions.size());
		room.m_constructions.push_back(wall);
		room.m_shadingControlModel.m_structuralShading.push_back(RZ::StructuralShading());
	}
	PreviewedReport previewed(m_example.m_model, *m_example.m_database);
	previewed.m_settings.m_enabledFrames = {RFK_RoomData, RFK_Components};
	const QString pdf = m_dir.filePath("report-large-room.pdf");
	const QStringList pages = previewed.printedPages(pdf);
	GuiTest::savePdfScreenshots(pdf, "report-large-room", 60);

	// every component once, each row whole on one page, the table on more than one page
	QSet<int> tablePages;
	for (int i = 0; i < 25; ++i) {
		const QString row = QString("%1 External wall").arg(first + i);
		const QString area = QString("%1.00").arg(101 + i);
		int page = -1;
		for (int p = 0; p < pages.size(); ++p)
			if (pages[p].contains(area)) {
				QVERIFY2(page < 0, qPrintable(area + " on two pages"));
				page = p;
			}
		QVERIFY2(page >= 0, qPrintable(area + " missing"));
		QCOMPARE(pages.join(' ').count(area), 1);
		QVERIFY2(pages[page].contains(row), qPrintable(row + " not beside its area"));
		tablePages.insert(page);
	}
	QVERIFY(tablePages.size() >= 2);
}

GUITEST_MAIN(ReportPdfTest)
#include "ReportPdfTest.moc"
