// The summary table: rows with and without the DIN 4108-2 assessment, with and without results, the red mark
// of failed degree hours, German and English numbers; screenshots of a real run of the example project.
#include <QtTest>

#include "GuiTest_Main.h"

#include "RZ_OutputManager.h"
#include "RZ_WendoraModel.h"

#include "Ornex_LanguageHandler.h"

#include "ExampleRun.h"
#include "ResultsSummaryTabWidget.h"
#include "ResultsTabWidgetDIN4108.h"

namespace {

// A valid record of one year with 1000 kWh heating and 250 kWh cooling (cumulative energies).
RZ::OutputManager record() {
	RZ::OutputManager om;
	om.m_valid = true;
	// The limit is inclusive: 8761 points for the 8760 intervals of the year.
	for (int i = 0; i <= 8760; ++i)
		om.m_timePoints.push_back(i/24.0);
	om.m_roomEnergies[RZ::OutputManager::Heating].assign(8761, 0);
	om.m_roomEnergies[RZ::OutputManager::Cooling].assign(8761, 0);
	// All values but the last stay 0. That is enough, because the demand is the difference between
	// the end and the start of the year.
	om.m_roomEnergies[RZ::OutputManager::Heating].back() = 1000*3.6e6;
	om.m_roomEnergies[RZ::OutputManager::Cooling].back() = -250*3.6e6;
	// The decimals of these results are chosen to tell rounding from truncation: 31.26 is shown as
	// 31.3, whereas 1234.9, 12.7 and 420.8 appear as 1234, 12 and 420.
	om.m_maxOperativeTemperature = 31.26;
	om.m_overtemperatureDegreeHours = 1234.9;
	om.m_overtemperatureDegreeHours2K = 300.2;
	om.m_overtemperatureDegreeHours4K = 12.7;
	om.m_overtemperatureHours = 420.8;
	return om;
}

// Only the active flag varies between the tests. A floor area of 12.5 m2 and a height of 2.8 m
// give the 35.0 m3 of room air volume.
void setAssessment(RZ::WendoraModel & model, bool active) {
	RZ::Room & room = model.m_room;
	room.m_floorArea = 12.5;
	room.m_roomHeight = 2.8;
	RZ::DIN4108_2Assessment & a = room.m_din4108_2Assessment;
	a.m_active = active;
	a.m_residential = false;
	a.m_enhancedNightVentilation = true;
	// The setters take air changes per second, so 2/3600.0 is displayed as 2.00 per hour.
	a.setEnhancedNightVentilationValue(2/3600.0);
	a.m_enhancedDayVentilation = false;
	// A rate is stored although day ventilation is switched off. The row must follow the flag and
	// say "Not set", not show 3.00.
	a.setEnhancedDayVentilationValue(3/3600.0);
}

typedef QVector<ResultsSummaryTabWidget::Row> Rows;

// Reduces the rows to one column, so that a single comparison covers the number, the order and the
// texts of all rows.
QStringList labels(const Rows & rows) {
	QStringList l;
	for (const ResultsSummaryTabWidget::Row & r : rows)
		l << r.m_label;
	return l;
}

QStringList values(const Rows & rows) {
	QStringList l;
	for (const ResultsSummaryTabWidget::Row & r : rows)
		l << r.m_value;
	return l;
}

} // namespace

class ResultsSummaryTest : public QObject {
	Q_OBJECT
private slots:
	// QTest calls init before each test function. Without it the German default locale of
	// germanNumbers would stay in force and change the separators expected by the tests after it.
	void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
	void assessmentRows();
	void assessmentWithoutResults();
	void degreeHoursAgainstThePermittedValue();
	void rowsWithoutAssessment();
	void germanNumbers();
	void floorAreaZero();
	void tableFollowsTheRows();
	void exampleRunScreenshots();
};


void ResultsSummaryTest::assessmentRows() {
	RZ::WendoraModel model;
	setAssessment(model, true);
	RZ::OutputManager om = record();
	ResultsSummaryTabWidget w;
	w.updateResults(model, om);
	Rows rows = w.summaryRows();
	QCOMPARE(labels(rows), QStringList({"Building type", "Floor area", "Room air volume",
		"Maximum operative temperature", "Enhanced night ventilation", "Enhanced day ventilation",
		"Overtemperature degree hours", "Overtemperature degree hours +2K", "Overtemperature degree hours +4K",
		"Annual heating demand", "Annual cooling demand"}));
	// 1000 kWh on 12.5 m2 are 80.0 per m2 and 250 kWh are 20.0. Only the first degree-hour row
	// turns red, as 1234 exceeds the permitted value; the +2K and +4K rows carry no mark.
	QCOMPARE(values(rows), QStringList({"Non-residential building", "12.5 m<sup>2</sup>", "35.0 m<sup>3</sup>",
		QString::fromUtf8("31.3 \u00B0C"), "2.00 h<sup>-1</sup>", "Not set",
		"<font color=\"#FF0000\">1234 Kh</font>", "300 Kh", "12 Kh",
		"1,000.0 kWh/a  (80.0 kWh/(m<sup>2</sup>a))", "250.0 kWh/a  (20.0 kWh/(m<sup>2</sup>a))"}));
	// The widget has to pick up a changed model on the next updateResults, replacing the rows of
	// the first call.
	model.m_room.m_din4108_2Assessment.m_residential = true;
	w.updateResults(model, om);
	QCOMPARE(w.summaryRows()[0].m_value, QString("Residential building"));
}


void ResultsSummaryTest::assessmentWithoutResults() {
	RZ::WendoraModel model;
	setAssessment(model, true);
	RZ::OutputManager om = record();
	om.m_valid = false;
	ResultsSummaryTabWidget w;
	w.updateResults(model, om);
	Rows rows = w.summaryRows();
	// The rows stay the same 11 without results; only their values change. The fixed indices below
	// rely on that.
	QCOMPARE(rows.size(), 11);
	QCOMPARE(rows[3].m_value, QString("No results"));
	QCOMPARE(rows[4].m_value, QString("2.00 h<sup>-1</sup>")); // from the input
	// The record still holds 1234.9 Kh, but an invalid record must show as 0 and without the red
	// mark.
	QCOMPARE(rows[6].m_value, QString("0 Kh"));
	QCOMPARE(rows[7].m_value, QString("0 Kh"));
	QCOMPARE(rows[8].m_value, QString("0 Kh"));
	QCOMPARE(rows[9].m_value, QString("No results"));
	QCOMPARE(rows[10].m_value, QString("No results"));
	// valid but too short for a demand
	om.m_valid = true;
	// 100 cooling values for 8761 time points make the whole demand invalid, heating included. The
	// degree hours do not depend on the energy series and keep their value.
	om.m_roomEnergies[RZ::OutputManager::Cooling].resize(100);
	w.updateResults(model, om);
	QCOMPARE(w.summaryRows()[9].m_value, QString("No results"));
	QCOMPARE(w.summaryRows()[6].m_value, QString("<font color=\"#FF0000\">1234 Kh</font>"));
}


void ResultsSummaryTest::degreeHoursAgainstThePermittedValue() {
	RZ::WendoraModel model;
	setAssessment(model, true);
	// The limit is read from the assessment, and the comparison below pins it for the
	// non-residential case that setAssessment selects.
	const int permitted = int(model.m_room.m_din4108_2Assessment.overtemperatureHours());
	QCOMPARE(permitted, 500); // non-residential: 500.9 Kh pass, 501 Kh fail
	RZ::OutputManager om = record();
	ResultsSummaryTabWidget w;
	// The value is cut to whole hours before it is compared: 500.9 becomes 500 and passes, 501.0
	// is the first to fail. The mark therefore always agrees with the number on display.
	om.m_overtemperatureDegreeHours = permitted + 0.9;
	w.updateResults(model, om);
	QCOMPARE(w.summaryRows()[6].m_value, QString("%1 Kh").arg(permitted));
	om.m_overtemperatureDegreeHours = permitted + 1.0;
	w.updateResults(model, om);
	QCOMPARE(w.summaryRows()[6].m_value, QString("<font color=\"#FF0000\">%1 Kh</font>").arg(permitted + 1));
	// Converting NaN to an integer has no defined result in C++, so it has to be caught beforehand
	// and shown as 0 Kh.
	om.m_overtemperatureDegreeHours = qQNaN();
	w.updateResults(model, om);
	QCOMPARE(w.summaryRows()[6].m_value, QString("0 Kh"));
}


void ResultsSummaryTest::rowsWithoutAssessment() {
	RZ::WendoraModel model;
	setAssessment(model, false);
	RZ::OutputManager om = record();
	ResultsSummaryTabWidget w;
	w.updateResults(model, om);
	Rows rows = w.summaryRows();
	// Without the assessment 7 rows are left: one row of overtemperature hours replaces the two
	// ventilation and three degree-hour rows.
	QCOMPARE(labels(rows), QStringList({"Building type", "Floor area", "Room air volume",
		"Maximum operative temperature", QString::fromUtf8("Overtemperature hours (over 26\u00B0C)"),
		"Annual heating demand", "Annual cooling demand"}));
	// m_residential is set to false here as well, but it has no meaning while the assessment is
	// inactive.
	QCOMPARE(rows[0].m_value, QString("Not defined"));
	QCOMPARE(rows[4].m_value, QString("420 h"));
	om.m_valid = false;
	w.updateResults(model, om);
	QCOMPARE(w.summaryRows()[4].m_value, QString("No results"));
	QCOMPARE(w.summaryRows()[5].m_value, QString("No results"));
}


void ResultsSummaryTest::germanNumbers() {
	// The default locale must be set before the update, because the rows are formatted as text at
	// that point.
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	RZ::WendoraModel model;
	setAssessment(model, true);
	RZ::OutputManager om = record();
	ResultsSummaryTabWidget w;
	w.updateResults(model, om);
	Rows rows = w.summaryRows();
	QCOMPARE(rows[1].m_value, QString("12,5 m<sup>2</sup>"));
	QCOMPARE(rows[3].m_value, QString::fromUtf8("31,3 \u00B0C"));
	QCOMPARE(rows[4].m_value, QString("2,00 h<sup>-1</sup>"));
	// Degree hours are written without a thousands separator in both languages, whereas the demand
	// changes from 1,000.0 to 1.000,0.
	QCOMPARE(rows[6].m_value, QString("<font color=\"#FF0000\">1234 Kh</font>"));
	QCOMPARE(rows[9].m_value, QString("1.000,0 kWh/a  (80,0 kWh/(m<sup>2</sup>a))"));
}


void ResultsSummaryTest::floorAreaZero() {
	RZ::WendoraModel model;
	setAssessment(model, false);
	model.m_room.m_floorArea = 0;
	RZ::OutputManager om = record();
	ResultsSummaryTabWidget w;
	w.updateResults(model, om);
	Rows rows = w.summaryRows();
	QCOMPARE(rows[1].m_value, QString("0.0 m<sup>2</sup>"));
	// The demand itself stays visible; only the share per area falls back to 0.0 where a division
	// would give infinity.
	QCOMPARE(rows[5].m_value, QString("1,000.0 kWh/a  (0.0 kWh/(m<sup>2</sup>a))"));
	QCOMPARE(rows[6].m_value, QString("250.0 kWh/a  (0.0 kWh/(m<sup>2</sup>a))"));
}


// The table holds the rows, left-aligned; laid out at a width it spans it, and its height fits every row.
void ResultsSummaryTest::tableFollowsTheRows() {
	RZ::WendoraModel model;
	setAssessment(model, true);
	RZ::OutputManager om = record();
	ResultsTabWidgetDIN4108 tab;
	QCOMPARE(tab.objectName(), QString("ResultsTabWidgetDIN4108"));
	QCOMPARE(tab.windowTitle(), QString("Form"));
	tab.updateResults(model, om);
	ResultsSummaryTabWidget * w = tab.summaryWidget();
	QCOMPARE(w->objectName(), QString("widgetResultsSummary"));
	// The cast reaches the widget's own table, not a copy, so the calls below lay out and query
	// the object that is painted.
	Ornex::Table & table = const_cast<Ornex::Table &>(w->table());
	QCOMPARE(table.columnCount(), 2);
	QCOMPARE(table.rowCount(), 11);
	Rows rows = w->summaryRows();
	for (int r = 0; r < rows.size(); ++r) {
		// The column comes first and the row second in the table's calls: column 0 holds the
		// labels, column 1 the values.
		QCOMPARE(table.cellText(0, r), rows[r].m_label);
		QCOMPARE(table.cellText(1, r), rows[r].m_value);
		QCOMPARE(table.cell(1, r).alignment(), Qt::Alignment(Qt::AlignLeft));
	}
	// The cell rectangles queried below belong to this layout at width 600, so it has to be
	// computed first.
	QRectF rect = table.tableRect(w, 600);
	QCOMPARE(rect.width(), 600.0);
	QRectF last = table.cellRect(1, 10);
	QVERIFY(last.bottom() < rect.bottom());
	QVERIFY(table.cellRect(0, 1).top() > table.cellRect(0, 0).bottom());
	QVERIFY(table.cellRect(1, 0).left() > table.cellRect(0, 0).right());
	// the layout depends on the device and the width only
	QCOMPARE(table.tableRect(w, 600), rect);

	tab.resize(600, 400);
	tab.show();
	QVERIFY(QTest::qWaitForWindowExposed(&tab));
	// Grabbing forces a paint, after which the table's rectangle has to match the widget's real
	// width.
	tab.grab();
	QVERIFY(!w->tableRect().isEmpty());
	QCOMPARE(w->tableRect().width(), double(w->width()));
	// the layout asks for the height the table needs at the widget's width
	QCOMPARE(w->heightForWidth(w->width()), int(std::ceil(w->tableRect().height())));
	// At 300 pixels the texts need more lines than at 900, so the height must grow as the width
	// shrinks.
	QVERIFY(w->heightForWidth(300) > w->heightForWidth(900));
}


// A real annual run of the example project, shown in English and German, with and without the assessment.
void ResultsSummaryTest::exampleRunScreenshots() {
	ExampleRun example;
	example.run();
	RZ::WendoraModelInterface & model = example.m_model;
	struct Shot { const char * m_name; const char * m_language; bool m_assessment; };
	const Shot shots[] = {
		{"summary_en_din", "en", true},
		{"summary_de_din", "de", true},
		{"summary_en_user", "en", false},
		{"summary_de_user", "de", false}
	};
	const bool assessment = model.m_room.m_din4108_2Assessment.m_active;
	Ornex::LanguageHandler::instance().setup("WendoraTest", "ResultsSummaryTest", "Wendora");
	for (const Shot & s : shots) {
		const bool german = QString(s.m_language) == "de";
		// The locale governs the number format and the translator the texts. Both are set before
		// the tab is created, so that it is built in the right language from the start.
		QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates));
		Ornex::LanguageHandler::instance().installTranslator(s.m_language);
		model.m_room.m_din4108_2Assessment.m_active = s.m_assessment;
		ResultsTabWidgetDIN4108 tab;
		tab.resize(700, 420);
		tab.updateResults(model, model.m_outputManager);
		Rows rows = tab.summaryWidget()->summaryRows();
		QCOMPARE(rows.size(), s.m_assessment ? 11 : 7);
		QCOMPARE(rows[0].m_label, QString(german ? "Gebäudetyp" : "Building type"));
		// Row 3 is the maximum operative temperature, so this makes sure that the pictures show a
		// run with results.
		QVERIFY(!rows[3].m_value.contains(german ? "Keine Ergebnisse" : "No results"));
		QVERIFY(rows[1].m_value.startsWith(german ? "20,0" : "20.0"));
		tab.show();
		QVERIFY(QTest::qWaitForWindowExposed(&tab));
		GuiTest::saveScreenshot(&tab, s.m_name);
	}
	// The translator belongs to a process-wide singleton and would otherwise stay German after
	// this test.
	Ornex::LanguageHandler::instance().installTranslator("en");
	model.m_room.m_din4108_2Assessment.m_active = assessment;
}

GUITEST_MAIN(ResultsSummaryTest)
#include "ResultsSummaryTest.moc"
