// The over-temperature results frame: the verification table of the DIN 4108-2 and the user-defined modes,
// the hours over thresholds and their bar chart.
#include "GuiTest_Main.h"

#include "Ornex_TableCell.h"

#include "LMC_ReportFrameItemBarDataChart.h"

#include "ReportFixture.h"
#include "ReportFrameResultsOverTemperature.h"

namespace {

/*! A record of the temperatures at hourly points. */
void setTemperatures(ReportFixture& fixture, const std::vector<double>& theta) {
	// The time t comes in days, so t*24 is the index of the hourly point. It is rounded rather
	// than cut, because a multiple of 1/24 is not exact in binary and truncation could pick the
	// point before: t = 2/24 must give theta[2]. The vector is captured by reference, so the
	// function is good only while theta lives.
	fixture.setHourlyResults(theta.size(), [&theta](double t) { return theta[std::size_t(std::lround(t*24))]; });
}

/*! The bar chart item of the frame, or null. */
LMC::ReportFrameItemBarDataChart* barChart(const Ornex::ReportFrameBase& frame) {
	// A linear search by dynamic_cast. The tests use the null result as well, to show that the
	// frame has left the chart out.
	for (Ornex::ReportFrameItemBase* item : frame.items())
		if (auto* chart = dynamic_cast<LMC::ReportFrameItemBarDataChart*>(item))
			return chart;
	return nullptr;
}

// The table is taken non-const for the call of cell(). The tests below read a negative width as a
// side without a line of its own, and a positive one as a framed side.
double border(Ornex::Table& table, int column, int row, Ornex::TableCell::CellBorder side) {
	return table.cell(column, row).borderWidth(side);
}

} // namespace


// Most tests fill a record and the settings through the fixture, update the frame and then read
// its items by position: table 0 is the verification, table 1 the hours over thresholds. A change
// in the order of the frame's items therefore breaks the indexes used here. The static helpers for
// labels, counts and degree hours are called without a frame.
class ReportFrameResultsOverTemperatureTest : public QObject {
	Q_OBJECT
private slots:
	void dinVerification_data();
	void dinVerification();
	void userDefinedLimit_data();
	void userDefinedLimit();
	void hoursOverThresholds_data();
	void hoursOverThresholds();
	void thresholdLabels();
	void noResults_data();
	void noResults();
	void twoYearRun();
};


void ReportFrameResultsOverTemperatureTest::dinVerification_data() {
	QTest::addColumn<bool>("residential");
	QTest::addColumn<int>("region");
	QTest::addColumn<bool>("plus2");
	QTest::addColumn<bool>("plus4");
	QTest::addColumn<double>("degreeHours");
	QTest::addColumn<bool>("fulfilled");
	// The size of this list is also the row count expected of the table: four rows, plus one for
	// each of plus2 and plus4.
	QTest::addColumn<QStringList>("rows");	// column 0 of every row, then column 1 of the verification row
	QTest::addColumn<QString>("regionText");
	QTest::addColumn<QString>("using");
	QTest::addColumn<QString>("reference");
	QTest::addColumn<QString>("verification");
	const QString fulfilledText = "<b>Verification fullfilled.</b>";
	const QString failedText = "<b><font color=\"red\">Verification failed!</font></b>";
	const QString p2 = "Related to operative room temperature + 2K";
	const QString p4 = "Related to operative room temperature + 4K";
	// Values are rounded to whole numbers and padded to four characters, so 420.4 reads " 420"
	// after the tag. A residential room is held against 1,200 Kh/a, and region 1 is named B with a
	// reference of 26 °C.
	QTest::newRow("residential B") << true << 1 << false << false << 420.4 << true
		<< QStringList({"Related to using hours", "Related to operative room temperature", " ", fulfilledText})
		<< "(Region B)" << "8,760 h" << "  26 &deg;C" << "<b> 420 &le; 1,200 Kh/a</b>";
	// The non-residential limit is 500 Kh/a, and 612.7 rounds up to 613. The two blanks before 500
	// are the separator and the padding to four characters. Both additional rows appear, first +2
	// K, then +4 K.
	QTest::newRow("non-residential A, +2 K and +4 K") << false << 0 << true << true << 612.7 << false
		<< QStringList({"Related to using hours", "Related to operative room temperature", " ", failedText, p2, p4})
		<< "(Region A)" << "2,871 h" << "  25 &deg;C" << "<b> 613 &gt;  500 Kh/a</b>";
	// With +4 K alone its row moves up to index 4, directly below the verification. A value of
	// zero is still printed, with three blanks of padding.
	QTest::newRow("region C, +4 K only") << true << 2 << false << true << 0.0 << true
		<< QStringList({"Related to using hours", "Related to operative room temperature", " ", fulfilledText, p4})
		<< "(Region C)" << "8,760 h" << "  27 &deg;C" << "<b>   0 &le; 1,200 Kh/a</b>";
	// a custom climate has no region to name
	QTest::newRow("custom climate region 3") << true << 3 << true << false << 10.0 << true
		<< QStringList({"Related to using hours", "Related to operative room temperature", " ", fulfilledText, p2})
		<< "" << "8,760 h" << "  26 &deg;C" << "<b>  10 &le; 1,200 Kh/a</b>";
}


void ReportFrameResultsOverTemperatureTest::dinVerification() {
	QFETCH(bool, residential);
	QFETCH(int, region);
	QFETCH(bool, plus2);
	QFETCH(bool, plus4);
	QFETCH(double, degreeHours);
	QFETCH(bool, fulfilled);
	QFETCH(QStringList, rows);
	ReportFixture fixture;
	// Two points are enough here: the degree hours shown are the ones set by hand below, not sums
	// over these temperatures.
	setTemperatures(fixture, {24, 25});
	RZ::DIN4108_2Assessment& din = fixture.m_model.m_room.m_din4108_2Assessment;
	din.m_active = true;
	din.m_residential = residential;
	din.m_summerClimateRegion = region;
	RZ::OutputManager& om = fixture.m_model.m_outputManager;
	om.m_overtemperatureDegreeHours = degreeHours;
	// These two values differ from the main one and from each other, so a mix-up of the rows
	// shows. They are expected as " 123" and "   6", rounded to whole numbers and padded to four
	// characters.
	om.m_overtemperatureDegreeHours2K = 123.4;
	om.m_overtemperatureDegreeHours4K = 5.6;
	// The flag is set independently of the degree hours, so each data row has to keep the two in
	// step: 612.7 against a limit of 500 goes with false.
	om.m_verificationFulfilled = fulfilled;
	fixture.m_settings.OverTemperatureHoursP2 = plus2;
	fixture.m_settings.OverTemperatureHoursP4 = plus4;
	// A width of 2 differs from the 1.0 that the user-defined test finds with the setting left
	// alone, so a frame that ignored the setting would be noticed.
	fixture.m_settings.m_frameWidth = 2;

	ReportFrameResultsOverTemperature frame(&fixture.m_report, fixture.m_report.m_textDocument);
	// The items are read only after the update, which fills them from the model and settings as
	// they are at that moment.
	fixture.update(frame);
	const QString kind = residential ? "residential building" : "non residential building";
	QCOMPARE(itemTexts(frame), QStringList({"<h2>Results</h2>",
											"<h3>Verification according DIN 4108-2 2013 8.4.1 - " + kind + "</h3>"}));
	QCOMPARE(itemTables(frame).size(), std::size_t(1));
	Ornex::Table& table = *itemTables(frame)[0];
	const int n = rows.size();
	QCOMPARE(table.columnCount(), 3);
	QCOMPARE(table.rowCount(), n);
	for (int row = 0; row < n; ++row)
		QCOMPARE(table.cellText(0, row), rows[row]);
	// QTEST compares with the data column of the given name, which is why these four columns are
	// not fetched above.
	QTEST(table.cellText(1, 0), "using");
	QTEST(table.cellText(1, 1), "reference");
	QTEST(table.cellText(2, 1), "regionText");
	QTEST(table.cellText(1, 3), "verification");
	// Row 2 is the empty line above the verification; its second cell reaches over the third
	// column.
	QCOMPARE(table.cell(1, 2).columnSpan(), 2);
	// The +2 K row, when present, is at index 4. The +4 K row is the last one: index 5 if both are
	// chosen (n = 6), index 4 if it stands alone (n = 5).
	if (plus2)
		QCOMPARE(table.cellText(1, 4), QString(" 123 Kh/a"));
	if (plus4)
		QCOMPARE(table.cellText(1, n - 1), QString("   6 Kh/a"));

	// framed: the verification row and the degree-hour rows below it, the verification row set apart
	using Cell = Ornex::TableCell;
	// Rows 2 and 3 share an edge. Its line belongs to the top of row 3, and the bottom of row 2
	// stays unset.
	QVERIFY(border(table, 0, 2, Cell::Bottom) < 0);
	QCOMPARE(border(table, 0, 3, Cell::Top), 2.0);
	QCOMPARE(border(table, 2, 3, Cell::Top), 2.0);
	// The left and right lines run down from the verification row to the last row, and the texts
	// inside get a margin of 5 to keep off them.
	for (int row = 3; row < n; ++row) {
		QCOMPARE(border(table, 0, row, Cell::Left), 2.0);
		QCOMPARE(border(table, 2, row, Cell::Right), 2.0);
		QCOMPARE(table.cell(0, row).leftMargin(), 5.0);
	}
	QCOMPARE(border(table, 1, n - 1, Cell::Bottom), 2.0);
	// below the verification row: the frame's line, or the line that sets it apart from the rows below
	QCOMPARE(border(table, 1, 3, Cell::Bottom), 2.0);
	// With both additional rows there is no line between them: rows 4 and 5 form one block under
	// the verification.
	if (n == 6)
		QVERIFY(border(table, 1, 4, Cell::Bottom) < 0);
	if (n == 4)
		QVERIFY(border(table, 0, 1, Cell::Left) < 0);
	// The margin belongs to the framed rows only; the rows above keep their texts at the edge.
	QCOMPARE(table.cell(0, 2).leftMargin(), 0.0);
}


void ReportFrameResultsOverTemperatureTest::userDefinedLimit_data() {
	QTest::addColumn<std::vector<double> >("t");
	QTest::addColumn<std::vector<double> >("theta");
	QTest::addColumn<QString>("degreeHours");
	// One interval of an hour with a mean of 28 °C, 2 K above the limit of 26: 2 Kh. The times are
	// in days, hence the 1.0/24.
	QTest::newRow("two hours at 27 and 29") << std::vector<double>({0, 1.0/24}) << std::vector<double>({27, 29})
											<< "<b>   2 Kh/a</b>";
	// Temperatures under the limit do not count as negative degree hours; the sum stays at zero.
	QTest::newRow("below the limit") << std::vector<double>({0, 1.0/24, 2.0/24}) << std::vector<double>({20, 25, 26})
									 << "<b>   0 Kh/a</b>";
	// A single point spans no interval, so even 40 °C yields nothing.
	QTest::newRow("one point") << std::vector<double>({0}) << std::vector<double>({40}) << "<b>   0 Kh/a</b>";
	// more temperatures than time points: the common length
	QTest::newRow("longer temperatures") << std::vector<double>({0, 1.0/24})
										 << std::vector<double>({27, 29, 90, 90}) << "<b>   2 Kh/a</b>";
	// The length of the interval counts, not the number of points: (30 - 26) K over one day of 24
	// h makes 96 Kh.
	QTest::newRow("a day at 30") << std::vector<double>({0, 1}) << std::vector<double>({30, 30}) << "<b>  96 Kh/a</b>";
}


void ReportFrameResultsOverTemperatureTest::userDefinedLimit() {
	QFETCH(std::vector<double>, t);
	QFETCH(std::vector<double>, theta);
	ReportFixture fixture;
	RZ::OutputManager& om = fixture.m_model.m_outputManager;
	// The record is filled directly instead of through setTemperatures(), because the data rows
	// need intervals other than an hour and vectors of different lengths.
	om.m_valid = true;
	om.m_timePoints = t;
	om.m_operativeTemperature = theta;
	// The DIN 4108-2 assessment is not activated, which puts the frame in the user-defined mode;
	// the degree hours are then computed against this limit.
	fixture.m_model.m_room.m_overtemperatureLimit = 26;
	fixture.m_settings.OverTemperatureHoursP2 = true;	// no effect in the user-defined mode

	ReportFrameResultsOverTemperature frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame);
	QCOMPARE(itemTexts(frame), QStringList({"<h2>Results</h2>",
											"<h3>Verification according user defined limit temperature</h3>"}));
	Ornex::Table& table = *itemTables(frame)[0];
	QCOMPARE(table.rowCount(), 2);
	// The third column, which names the climate region in the DIN mode, is empty here.
	QCOMPARE(rowTexts(table, 0), QStringList({"Related to room temperature", "  26 &deg;C", ""}));
	QCOMPARE(table.cellText(0, 1), QString("Overtemperature Kelvin hours"));
	QTEST(table.cellText(1, 1), "degreeHours");
	// only the degree-hour row framed
	QVERIFY(table.cell(0, 0).borderWidth(Ornex::TableCell::Left) < 0);
	// Row 1 plays the part that the verification row has in the other mode: same margin, and a
	// line of the default width.
	QCOMPARE(table.cell(0, 1).borderWidth(Ornex::TableCell::Left), 1.0);
	QCOMPARE(table.cell(0, 1).leftMargin(), 5.0);
}


// An interval counts with its length for a threshold if its mean lies strictly above it. The
// labels are the thresholds in the order of the table; an empty list makes the test take its own
// branch for the long table.
void ReportFrameResultsOverTemperatureTest::hoursOverThresholds_data() {
	QTest::addColumn<std::vector<double> >("theta");
	QTest::addColumn<double>("first");
	QTest::addColumn<bool>("chart");
	QTest::addColumn<int>("columns");
	QTest::addColumn<int>("rows");
	QTest::addColumn<QStringList>("labels");
	QTest::addColumn<QStringList>("hours");
	// interval means 27, 28, 29 and 30.35: thresholds 26 ... 31 in two blocks of five
	QTest::newRow("26 up to 31.7") << std::vector<double>({27, 27, 29, 29, 31.7}) << 26.0 << true << 4 << 6
		<< QStringList({"26", "27", "28", "29", "30", "31"}) << QStringList({"4.0", "3.0", "2.0", "1.0", "1.0", "0.0"});
	QTest::newRow("26 up to 31.7, no chart") << std::vector<double>({27, 27, 29, 29, 31.7}) << 26.0 << false << 4 << 6
		<< QStringList({"26", "27", "28", "29", "30", "31"}) << QStringList({"4.0", "3.0", "2.0", "1.0", "1.0", "0.0"});
	// The list ends with the last threshold not above the whole degree of the maximum: 31.7 gives
	// 31, so 30.5 is in and 31.5 is out. The means 27, 28, 29 and 30.35 all exceed 26.5, three of
	// them exceed 27.5.
	QTest::newRow("25.5 up to 31.7") << std::vector<double>({27, 27, 29, 29, 31.7}) << 25.5 << true << 4 << 6
		<< QStringList({"25.5", "26.5", "27.5", "28.5", "29.5", "30.5"})
		<< QStringList({"4.0", "4.0", "3.0", "2.0", "1.0", "0.0"});
	// One interval with a mean of 29.45 °C, so the hour counts for 26 to 29 and not for 30. Five
	// thresholds fit one block of two columns, with the header as sixth row.
	QTest::newRow("five thresholds: one block") << std::vector<double>({28, 30.9}) << 26.0 << false << 2 << 6
		<< QStringList({"26", "27", "28", "29", "30"}) << QStringList({"1.0", "1.0", "1.0", "1.0", "0.0"});
	// 25 thresholds: blocks of ten, the last one holding five
	QTest::newRow("26 up to 50.2") << std::vector<double>({26, 50.2}) << 26.0 << true << 6 << 11
		<< QStringList() << QStringList();
	// A first threshold equal to the maximum still gets its row. The mean of the interval is 23
	// °C, hence 0.0 hours.
	QTest::newRow("at the maximum") << std::vector<double>({20, 26}) << 26.0 << true << 2 << 2
		<< QStringList({"26"}) << QStringList({"0.0"});
}


void ReportFrameResultsOverTemperatureTest::hoursOverThresholds() {
	QFETCH(std::vector<double>, theta);
	QFETCH(double, first);
	QFETCH(bool, chart);
	QFETCH(int, columns);
	QFETCH(int, rows);
	QFETCH(QStringList, labels);
	QFETCH(QStringList, hours);
	ReportFixture fixture;
	setTemperatures(fixture, theta);
	fixture.m_settings.OverTemperaturTable = true;
	fixture.m_settings.OverTemperaturChart = chart;
	fixture.m_settings.StartOverTemperatur = first;

	ReportFrameResultsOverTemperature frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame);
	QStringList texts = {"<h2>Results</h2>", "<h3>Verification according user defined limit temperature</h3>",
						 "<h3>Hours per year over certain temperatures</h3>", "<h4>Table of values</h4>"};
	// The heading of the chart comes and goes with the chart itself.
	if (chart)
		texts << "<h4>Values as bar chart</h4>";
	QCOMPARE(itemTexts(frame), texts);
	QCOMPARE(itemTables(frame).size(), std::size_t(2));
	Ornex::Table& table = *itemTables(frame)[1];
	QCOMPARE(table.columnCount(), columns);
	QCOMPARE(table.rowCount(), rows);
	QCOMPARE(table.headerRowCount(), 1);
	// the texts clear of the cell frames
	QCOMPARE(table.cell(columns - 1, rows - 1).leftMargin(), double(fixture.m_report.m_cellIndent));
	// Each block of thresholds takes two columns and repeats the pair of captions in the header
	// row.
	for (int column = 0; column < columns; column += 2)
		QCOMPARE(rowTexts(table, 0).mid(column, 2), QStringList({"T in °C", "Hours over in h/a"}));
	if (labels.isEmpty()) {
		// 26 ... 50: 26 + 10 b + r - 1 in block b, row r
		QCOMPARE(table.cellText(0, 1), QString("26"));
		// Block 1, row 10: 26 + 10 + 9 = 45, the last threshold of the second block.
		QCOMPARE(table.cellText(2, 10), QString("45"));
		// Block 2, row 5: 26 + 20 + 4 = 50, the last of the 25 thresholds. The only interval has a
		// mean of 38.1 °C, so its hour counts at 26 and not at 50.
		QCOMPARE(table.cellText(4, 5), QString("50"));
		QCOMPARE(table.cellText(5, 5), QString("0.0"));
		QCOMPARE(table.cellText(1, 1), QString("1.0"));
		// The last block holds five thresholds; its cells below them stay empty.
		QCOMPARE(table.cellText(4, 6), QString());
		// The labels are made up here so that the comparison with the chart below covers the long
		// table too.
		for (int k = 0; k < 25; ++k)
			labels << QString::number(26 + k);
	}
	else {
		// One row is the header. With six labels and five per block, k = 5 lands in column 2, row
		// 1.
		const int perBlock = rows - 1;
		for (int k = 0; k < labels.size(); ++k) {
			QCOMPARE(table.cellText(2*(k/perBlock), k%perBlock + 1), labels[k]);
			QCOMPARE(table.cellText(2*(k/perBlock) + 1, k%perBlock + 1), hours[k]);
		}
	}

	// the bar chart: the same labels and hours, in h
	LMC::ReportFrameItemBarDataChart* bars = barChart(frame);
	// Both directions are checked: a chart where it was chosen and none where it was not. The
	// condition below then only guards the access.
	QCOMPARE(bars != nullptr, chart);
	if (bars != nullptr) {
		QCOMPARE(bars->labels(), labels);
		// The chart closes the frame, after its heading.
		QVERIFY(frame.items().back() == bars);
	}
}


void ReportFrameResultsOverTemperatureTest::thresholdLabels() {
	// Whole degrees are written without a decimal; the label is the first threshold plus the
	// index.
	QCOMPARE(ReportFrameResultsOverTemperature::thresholdLabel(26, 0), QString("26"));
	QCOMPARE(ReportFrameResultsOverTemperature::thresholdLabel(26, 3), QString("29"));
	QCOMPARE(ReportFrameResultsOverTemperature::thresholdLabel(25.5, 0), QString("25.5"));
	QCOMPARE(ReportFrameResultsOverTemperature::thresholdLabel(-0.5, 1), QString("0.5"));
	// 25.5 to 30.5 make six thresholds, as in the table above. The second case starts above the
	// whole degree of its maximum, 31, and still yields one.
	QCOMPARE(ReportFrameResultsOverTemperature::thresholdCount(25.5, 31.7), 6);
	QCOMPARE(ReportFrameResultsOverTemperature::thresholdCount(31.9, 31.95), 1);
	// A default-constructed QLocale takes over the current default. The default holds for the
	// whole process, so it is kept here and set back at the end; otherwise the tests that follow
	// would get decimal commas.
	const QLocale english;
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	QCOMPARE(ReportFrameResultsOverTemperature::thresholdLabel(25.5, 2), QString("27,5"));
	QLocale::setDefault(english);
}


void ReportFrameResultsOverTemperatureTest::noResults_data() {
	QTest::addColumn<std::vector<double> >("t");
	QTest::addColumn<std::vector<double> >("theta");
	QTest::addColumn<double>("first");
	QTest::addColumn<QString>("message");
	// The threshold in the message has one decimal, so 26 reads 26.0, unlike the labels of the
	// table.
	QTest::newRow("above the maximum") << std::vector<double>({0, 1.0/24}) << std::vector<double>({24, 25.9}) << 26.0
									   << "Maximum temperature is below 26.0°C";
	QTest::newRow("no values") << std::vector<double>() << std::vector<double>() << 26.0
							   << "No operative temperatures in the results.";
	// Time points without temperatures share no common length, which leads to the same message as
	// an empty record.
	QTest::newRow("no temperatures") << std::vector<double>({0, 1.0/24}) << std::vector<double>() << 26.0
									 << "No operative temperatures in the results.";
	// the maximum of the common length only
	QTest::newRow("warm beyond the time points") << std::vector<double>({0}) << std::vector<double>({20, 40}) << 26.0
												 << "Maximum temperature is below 26.0°C";
}


void ReportFrameResultsOverTemperatureTest::noResults() {
	QFETCH(std::vector<double>, t);
	QFETCH(std::vector<double>, theta);
	QFETCH(double, first);
	ReportFixture fixture;
	RZ::OutputManager& om = fixture.m_model.m_outputManager;
	om.m_valid = true;
	om.m_timePoints = t;
	om.m_operativeTemperature = theta;
	fixture.m_settings.OverTemperaturTable = true;
	fixture.m_settings.OverTemperaturChart = true;
	fixture.m_settings.StartOverTemperatur = first;

	ReportFrameResultsOverTemperature frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame);
	// The section for the hours stays in place: its table shrinks to a single cell with the
	// message.
	QCOMPARE(itemTables(frame).size(), std::size_t(2));
	const Ornex::Table& table = *itemTables(frame)[1];
	QCOMPARE(table.columnCount(), 1);
	QCOMPARE(table.rowCount(), 1);
	QTEST(table.cellText(0, 0), "message");
	// The chart is missing although the settings ask for it, and its heading with it: four
	// headings remain instead of five.
	QVERIFY(barChart(frame) == nullptr);
	QCOMPARE(itemTexts(frame).size(), 4);
	QVERIFY(frame.m_wholeFrameRect.height() > 0);

	// the chart comes only with the table
	fixture.m_settings.OverTemperaturTable = false;
	// These temperatures would fill both table and chart, so their absence below is due to the
	// setting alone. The same frame is updated a second time, which also shows that an update
	// replaces the items of the one before.
	setTemperatures(fixture, {30, 35});
	fixture.update(frame);
	QCOMPARE(itemTables(frame).size(), std::size_t(1));
	QVERIFY(barChart(frame) == nullptr);
	QCOMPARE(itemTexts(frame).size(), 2);
}


void ReportFrameResultsOverTemperatureTest::twoYearRun() {
	// the record of a two-year run holds its second year alone: degree hours and hours are per year
	ReportFixture fixture;
	// The only test here that runs the simulation itself instead of filling the record by hand.
	fixture.m_example.run(false, [](RZ::Room& room) { room.m_twoYearRun = true; });
	const RZ::OutputManager& om = fixture.m_model.m_outputManager;
	// 8761 points enclose the 8760 hourly intervals of one year.
	QCOMPARE(om.m_timePoints.size(), std::size_t(8761));
	QCOMPARE(om.m_timePoints.back() - om.m_timePoints.front(), 365.0);
	// the frame in the DIN 4108-2 mode shows the engine's degree hours of the run
	RZ::DIN4108_2Assessment& din = fixture.m_model.m_room.m_din4108_2Assessment;
	din.m_active = true;
	const double lowest = *std::min_element(om.m_operativeTemperature.begin(), om.m_operativeTemperature.end());
	fixture.m_settings.OverTemperaturTable = true;
	// The first threshold is at least one degree below the lowest temperature, so that each
	// interval counts.
	fixture.m_settings.StartOverTemperatur = std::floor(lowest) - 1;

	ReportFrameResultsOverTemperature frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame);
	Ornex::Table& result = *itemTables(frame)[0];
	// The expected text is built with the formatting of the frame, width 4 and no decimals, from
	// the values of the run, since these are not fixed in advance. %L1 adds the group separators
	// of the locale.
	QCOMPARE(result.cellText(1, 3), QString("<b>%L1 %2 %L3 Kh/a</b>").arg(om.m_overtemperatureDegreeHours, 4, 'f', 0)
			 .arg(om.m_verificationFulfilled ? "&le;" : "&gt;").arg(double(din.overtemperatureHours()), 4, 'f', 0));
	// every hour of the year lies above the lowest threshold
	QCOMPARE(itemTables(frame)[1]->cellText(1, 1), QString("8760.0"));

	// the user-defined mode: the degree hours of one year as well
	din.m_active = false;
	// With the limit below all temperatures nothing is cut off at zero, so the degree hours must
	// equal 8760 h times the distance of the mean from the limit, which is mean - lowest + 1.
	fixture.m_model.m_room.m_overtemperatureLimit = lowest - 1;
	fixture.update(frame);
	const double mean = std::accumulate(om.m_operativeTemperature.begin(), om.m_operativeTemperature.end(), 0.0)
			/double(om.m_operativeTemperature.size());
	const double degreeHours = ReportFrameResultsOverTemperature::degreeHours(om.m_timePoints, om.m_operativeTemperature,
																			  lowest - 1);
	// The plain mean gives the first and last point full weight while a sum over intervals gives
	// them half, so the two agree closely but not exactly; one percent is allowed.
	QVERIFY(std::fabs(degreeHours - 8760*(mean - lowest + 1)) < 0.01*degreeHours);
	QCOMPARE(itemTables(frame)[0]->cellText(1, 1), QString("<b>%L1 Kh/a</b>").arg(degreeHours, 4, 'f', 0));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
GUITEST_MAIN(ReportFrameResultsOverTemperatureTest)
#include "ReportFrameResultsOverTemperatureTest.moc"
