// The ventilation frames of the report: the rates of the DIN 4108-2 assessment and the charts of the air change
// rate over the year, a cold and a warm week.
#include "GuiTest_Main.h"

#include "LMC_LineSeriesContentModel.h"
#include "LMC_ReportFrameItemTimeLineDataChart.h"

#include "MessageCapture.h"
#include "ReportFixture.h"
#include "ReportFrameVentilation.h"
#include "ReportFrameVentilationPlot.h"

namespace {

/*! The chart item of the frame, or null. */
LMC::ReportFrameItemTimeLineDataChart* timeLineChart(const Ornex::ReportFrameBase& frame) {
	// Returns the first match. The item belongs to the frame's current layout, so it has to be
	// looked up again after another update.
	for (Ornex::ReportFrameItemBase* item : frame.items())
		if (auto* chart = dynamic_cast<LMC::ReportFrameItemTimeLineDataChart*>(item))
			return chart;
	return nullptr;
}

/*! A year of hourly points whose operative temperature peaks in the week of days 203 ... 210, the air change rate
	the time in days. */
void setWarmWeekRecord(ReportFixture& fixture) {
	// 8761 points are 365*24 + 1, both ends of the year included. Outside the peak the temperature
	// climbs from 22 to no more than 22.365, so the week at 30 stands out clearly. Day 203 is
	// 29*7, which puts the peak exactly on one week of the 7-day grid.
	fixture.setHourlyResults(8761, [](double t) { return t >= 203 && t < 210 ? 30.0 : 22.0 + t/1000; },
							 [](double t) { return t; });
}

} // namespace


// Covers two frames: the ventilation tables, checked cell by cell, and the plot frame, whose week
// selection is tested both through its static functions and through the points that arrive in the
// chart. Each test builds its own ReportFixture, so settings and results do not carry over between
// rows.
class ReportVentilationFramesTest : public QObject {
	Q_OBJECT
private slots:
	void ventilationTables_data();
	void ventilationTables();
	void normalMode();
	void rateText();
	void chartSelection_data();
	void chartSelection();
	void warmWeek_data();
	void warmWeek();
	void coldWeek_data();
	void coldWeek();
	void coldWeekWithoutClimate();
};


// Residential use has one basic rate and residence from 06:00 to 23:00, other use has two rates
// and 07:00 to 18:00; the night row shows the complementary hours. An explanation adds a row only
// if it is not empty, with markup characters escaped and line breaks turned into <br>. An entry
// without "|" stands for a row with a single text.
void ReportVentilationFramesTest::ventilationTables_data() {
	QTest::addColumn<bool>("residential");
	QTest::addColumn<bool>("day");
	QTest::addColumn<bool>("night");
	QTest::addColumn<int>("nightType");
	QTest::addColumn<QString>("dayExplanation");
	QTest::addColumn<QString>("nightExplanation");
	QTest::addColumn<QStringList>("basic");	// the rows, "|" between the cells
	QTest::addColumn<QStringList>("dayRows");
	QTest::addColumn<QStringList>("nightRows");
	// The leading space is part of the expected text: numbers are padded to five characters.
	const QString rate3 = " 3.00 h<sup>-1</sup>";
	const QString rate2 = " 2.00 h<sup>-1</sup>";
	QTest::newRow("non-residential, nothing enhanced") << false << false << false << 0 << "" << ""
		<< QStringList({"Usage time (07:00 - 18:00)| 1.33 h<sup>-1</sup>", "Outside usage time| 0.24 h<sup>-1</sup>"})
		<< QStringList({"No enhanced day ventilation set"}) << QStringList({"No enhanced night ventilation set"});
	QTest::newRow("residential, night across floors") << true << false << true << 1 << "" << "Tilted windows\nat night"
		<< QStringList({"Whole time| 0.50 h<sup>-1</sup>"})
		<< QStringList({"No enhanced day ventilation set"})
		<< QStringList({"Ventilation across floors", "Outside time of residence (23:00 - 06:00)|" + rate2,
						"Tilted windows<br>at night"});
	QTest::newRow("non-residential, day and mechanical night") << false << true << true << 2 << "Open <all> windows" << ""
		<< QStringList({"Usage time (07:00 - 18:00)| 1.33 h<sup>-1</sup>", "Outside usage time| 0.24 h<sup>-1</sup>"})
		<< QStringList({"During time of residence (07:00 - 18:00)|" + rate3, "Open &lt;all&gt; windows"})
		<< QStringList({"Mechanical ventilation system", "Outside time of residence (18:00 - 07:00)|" + rate2});
	QTest::newRow("residential, day, window night") << true << true << true << 0 << "" << ""
		<< QStringList({"Whole time| 0.50 h<sup>-1</sup>"})
		<< QStringList({"During time of residence (06:00 - 23:00)|" + rate3})
		<< QStringList({"Only window ventilation", "Outside time of residence (23:00 - 06:00)|" + rate2});
	// 5 is none of the types 0 to 2 used above. The row for the type stays in the table, but its
	// text is empty.
	QTest::newRow("unknown night type") << true << false << true << 5 << "" << ""
		<< QStringList({"Whole time| 0.50 h<sup>-1</sup>"})
		<< QStringList({"No enhanced day ventilation set"})
		<< QStringList({"", "Outside time of residence (23:00 - 06:00)|" + rate2});
}


void ReportVentilationFramesTest::ventilationTables() {
	QFETCH(bool, residential);
	QFETCH(bool, day);
	QFETCH(bool, night);
	QFETCH(int, nightType);
	ReportFixture fixture;
	RZ::Room& room = fixture.m_model.m_room;
	// The basic rate in the usage time depends on the height: 4/3 = 1.33 per hour is expected for
	// 3 m, so another height would break those rows.
	room.m_roomHeight = 3;
	RZ::DIN4108_2Assessment& din = room.m_din4108_2Assessment;
	din.m_active = true;
	din.m_residential = residential;
	din.m_enhancedDayVentilation = day;
	din.m_enhancedNightVentilation = night;
	din.setNightVentilationType(RZ::DIN4108_2Assessment::VentilationType(nightType));
	// Rates are held per second and shown per hour, so 3.0/3600 appears as 3.00.
	din.setEnhancedDayVentilationValue(3.0/3600);
	din.setEnhancedNightVentilationValue(2.0/3600);
	QFETCH(QString, dayExplanation);
	QFETCH(QString, nightExplanation);
	din.m_enhancedDayVentilationExplanation = dayExplanation;
	din.m_enhancedNightVentilationExplanation = nightExplanation;

	ReportFrameVentilation frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame);
	QCOMPARE(itemTexts(frame), QStringList({"<h2>Ventilation</h2>", "<h3>Basic ventilation</h3>",
											"<h3>Enhanced day ventilation</h3>", "<h3>Enhanced night ventilation</h3>"}));
	const std::vector<Ornex::Table*> tables = itemTables(frame);
	QCOMPARE(tables.size(), std::size_t(3));
	QFETCH(QStringList, basic);
	QFETCH(QStringList, dayRows);
	QFETCH(QStringList, nightRows);
	const QStringList expected[3] = {basic, dayRows, nightRows};
	for (int t = 0; t < 3; ++t) {
		const QStringList& rows = expected[t];
		Ornex::Table& table = *tables[std::size_t(t)];
		QCOMPARE(table.columnCount(), 2);
		QCOMPARE(table.rowCount(), rows.size());
		for (int row = 0; row < rows.size(); ++row) {
			const QStringList cells = rows[row].split('|');
			// The column comes first in cellText and cell, then the row.
			QCOMPARE(table.cellText(0, row), cells[0]);
			// a row of one text spans both columns
			QCOMPARE(table.cell(0, row).columnSpan(), cells.size() == 1 ? 2 : 1);
			if (cells.size() > 1)
				QCOMPARE(table.cellText(1, row), cells[1]);
		}
	}
	// the items stacked: title, then heading and table of each part
	QCOMPARE(frame.items().size(), std::size_t(7));
	// Index 0 is the title, 1, 3 and 5 are the part headings and 2, 4 and 6 their tables. Item 6
	// is thus the last table, set close below its heading, while item 1 keeps the distance of a
	// heading.
	QCOMPARE(frame.items()[6]->spaceBefore(), double(fixture.m_report.m_afterHeadingSpace));
	QCOMPARE(frame.items()[1]->spaceBefore(), double(fixture.m_report.m_headingSpace));
}


// The assessment is not switched on here, so the frame shows a table of one cell with a notice in
// place of the three parts.
void ReportVentilationFramesTest::normalMode() {
	ReportFixture fixture;
	ReportFrameVentilation frame(&fixture.m_report, fixture.m_report.m_textDocument);
	fixture.update(frame);
	QCOMPARE(itemTexts(frame), QStringList({"<h2>Ventilation</h2>"}));
	QCOMPARE(itemTables(frame).size(), std::size_t(1));
	const Ornex::Table& table = *itemTables(frame)[0];
	QCOMPARE(table.columnCount(), 1);
	QCOMPARE(table.rowCount(), 1);
	QCOMPARE(table.cellText(0, 0), QString("Reporting ventilation for normal mode not implemented yet"));
	QVERIFY(frame.m_wholeFrameRect.height() > 0);
}


void ReportVentilationFramesTest::rateText() {
	// 0.5 fills four characters and gets one space in front; 12.35 already fills five and gets
	// none.
	QCOMPARE(ReportFrameVentilation::rateText(0.5/3600), QString(" 0.50 h<sup>-1</sup>"));
	QCOMPARE(ReportFrameVentilation::rateText(12.345/3600), QString("12.35 h<sup>-1</sup>"));
	// A default-constructed QLocale takes the default of this moment, so it has to be created
	// before the switch to German. The default holds for the whole process and is put back for the
	// slots that follow.
	const QLocale english;
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	QCOMPARE(ReportFrameVentilation::rateText(0.5/3600), QString(" 0,50 h<sup>-1</sup>"));
	QLocale::setDefault(english);
}


// Type 0 is the year, 1 the cold week and 2 the warm week. In the "off" rows the other two charts
// are switched on, which shows that a frame looks at its own flag alone. The last row has all
// flags on but no valid results. An empty title means that the frame is expected to be hidden.
void ReportVentilationFramesTest::chartSelection_data() {
	QTest::addColumn<int>("type");
	QTest::addColumn<bool>("year");
	QTest::addColumn<bool>("cold");
	QTest::addColumn<bool>("hot");
	QTest::addColumn<bool>("valid");
	QTest::addColumn<QString>("title");
	QTest::newRow("year") << 0 << true << false << false << true << "<h2>Ventilation rate in the whole year</h2>";
	QTest::newRow("cold week") << 1 << false << true << false << true << "<h2>Ventilation rate in a cold week</h2>";
	QTest::newRow("warm week") << 2 << false << false << true << true << "<h2>Ventilation rate in a warm week</h2>";
	QTest::newRow("year off") << 0 << false << true << true << true << "";
	QTest::newRow("cold week off") << 1 << true << false << true << true << "";
	QTest::newRow("warm week off") << 2 << true << true << false << true << "";
	QTest::newRow("no results") << 0 << true << true << true << false << "";
}


void ReportVentilationFramesTest::chartSelection() {
	QFETCH(int, type);
	QFETCH(bool, valid);
	QFETCH(QString, title);
	ReportFixture fixture;
	setWarmWeekRecord(fixture);
	fixture.m_model.m_outputManager.m_valid = valid;
	// The same temperature all year is enough here, because the test checks how many points the
	// cold week has and not which week is chosen.
	fixture.setClimate([](std::size_t) { return 5.0; });
	QFETCH(bool, year);
	QFETCH(bool, cold);
	QFETCH(bool, hot);
	fixture.m_settings.VentilationChartYear = year;
	fixture.m_settings.VentilationChartColdWeek = cold;
	fixture.m_settings.VentilationChartHotWeek = hot;

	ReportFrameVentilationPlot frame(&fixture.m_report, fixture.m_report.m_textDocument, type);
	fixture.update(frame);
	QCOMPARE(frame.m_isHidden, title.isEmpty());
	if (title.isEmpty()) {
		// A hidden frame must also hold no items, not merely carry the flag.
		QVERIFY(frame.items().empty());
		return;
	}
	QCOMPARE(itemTexts(frame), QStringList({title}));
	QCOMPARE(frame.items()[0]->spaceAfter(), 3.0*fixture.m_report.m_headingSpace);
	LMC::ReportFrameItemTimeLineDataChart* chart = timeLineChart(frame);
	QVERIFY(chart != nullptr);
	QVERIFY(frame.items().back() == chart);
	QCOMPARE(chart->spaceBefore(), double(fixture.m_report.m_headingSpace));
	QCOMPARE(chart->model()->seriesCount(), 1);
	QCOMPARE(chart->model()->xValues(0).m_unit, ZUL::Unit("d"));
	QCOMPARE(chart->model()->yValues(0).m_unit, ZUL::Unit("1/h"));
	// the rates of the selected points: the air change rate equals the time here
	QCOMPARE(chart->model()->yValues(0).m_data, chart->model()->xValues(0).m_data);
	// The year keeps both end points, whereas a week leaves out the point at its end: 7*24 = 168,
	// not 169.
	QCOMPARE(chart->model()->xValues(0).m_data.size(), type == 0 ? std::size_t(8761) : std::size_t(168));
	// The frame's height must include the title above the chart.
	QVERIFY(frame.m_wholeFrameRect.height() > chart->rect().height());
}


// The expected range runs from first up to, but not including, last. In "second week" the points
// 2, 3 and 4 (days 7, 10 and 13.9) form the week, so the result is 2 and 5; day 14 already opens
// the next one, which is left out in spite of its 40 degrees.
void ReportVentilationFramesTest::warmWeek_data() {
	QTest::addColumn<std::vector<double> >("t");
	QTest::addColumn<std::vector<double> >("theta");
	QTest::addColumn<int>("first");
	QTest::addColumn<int>("last");
	// weeks of one point each: none has a duration, the first week is shown
	QTest::newRow("one point per week") << std::vector<double>({0, 7, 14, 21}) << std::vector<double>({20, 30, 40, 50})
										<< 0 << 1;
	// the week of days 7 ... 14 is warmer than the first temperature; the last week is not rated
	QTest::newRow("second week") << std::vector<double>({0, 3, 7, 10, 13.9, 14, 15})
								 << std::vector<double>({25, 25, 27, 27, 27, 40, 40}) << 2 << 5;
	// The search starts from the first temperature, 30, and no weekly mean exceeds it. The first
	// week remains, made of the points at days 0 and 3, hence 0 to 2.
	QTest::newRow("no week above the first temperature") << std::vector<double>({0, 3, 7, 10, 14, 15})
														 << std::vector<double>({30, 20, 20, 20, 20, 20}) << 0 << 2;
	// Both weeks have a mean of 20; a later week must be warmer, not equal, to replace the earlier
	// one.
	QTest::newRow("ties keep the earlier") << std::vector<double>({0, 1, 7, 8, 14})
										   << std::vector<double>({20, 20, 20, 20, 20}) << 0 << 2;
	// A record too short to rate any week still gives a range that stays within its points: 0 to 1
	// for one point, 0 to 0 for none.
	QTest::newRow("a single point") << std::vector<double>({3}) << std::vector<double>({20}) << 0 << 1;
	QTest::newRow("none") << std::vector<double>() << std::vector<double>() << 0 << 0;
}


void ReportVentilationFramesTest::warmWeek() {
	QFETCH(std::vector<double>, t);
	QFETCH(std::vector<double>, theta);
	const ReportFrameVentilationPlot::PointRange week = ReportFrameVentilationPlot::warmWeek(t, theta, t.size());
	QTEST(int(week.first), "first");
	QTEST(int(week.second), "last");
}


// Weeks count from 0, so week 51 starts on day 51*7 = 357. Its last point is 167 hours later, at
// 357 + 167/24, about 363.96.
void ReportVentilationFramesTest::coldWeek_data() {
	QTest::addColumn<int>("coldWeek");
	QTest::addColumn<double>("coldMean");
	QTest::addColumn<double>("firstDay");
	QTest::addColumn<double>("lastDay");
	QTest::newRow("week 51") << 51 << -5.0 << 357.0 << 357 + 167.0/24;
	QTest::newRow("week 10") << 10 << 3.0 << 70.0 << 70 + 167.0/24;
	// every weekly mean 20 C or warmer: the first 7 days
	QTest::newRow("warm climate") << 20 << 20.0 << 0.0 << 167.0/24;
}


void ReportVentilationFramesTest::coldWeek() {
	QFETCH(int, coldWeek);
	QFETCH(double, coldMean);
	ReportFixture fixture;
	// The climate decides which week is the coldest, and the times of this record decide which
	// points are shown. The two are set separately for that reason.
	fixture.setHourlyResults(8761, [](double) { return 22.0; }, [](double t) { return t; });
	fixture.setClimate([coldWeek, coldMean](std::size_t h) {
		// another week nearly as cold, and the 24 hours beyond week 51 that no week holds colder still
		const std::size_t week = h/168;
		// 52 whole weeks cover 52*168 = 8736 hours. The -30 degrees lie in the remaining 24 hours
		// of the 8760, so a search that rated this partial week would choose it and fail the test.
		return int(week) == coldWeek ? coldMean : week == 5 ? coldMean + 0.5 : h >= 8736 ? -30.0 : 25.0;
	});
	// A week has to be colder than 20 to be chosen. With a mean of exactly 20 in week 20 none
	// qualifies, and the result stays at week 0.
	QCOMPARE(ReportFrameVentilationPlot::coldestWeek(fixture.m_model.m_climate.m_airTemperature),
			 coldMean < 20 ? coldWeek : 0);

	fixture.m_settings.VentilationChartColdWeek = true;
	ReportFrameVentilationPlot frame(&fixture.m_report, fixture.m_report.m_textDocument, 1);
	fixture.update(frame);
	LMC::ReportFrameItemTimeLineDataChart* chart = timeLineChart(frame);
	QVERIFY(chart != nullptr);
	const std::vector<double>& x = chart->model()->xValues(0).m_data;
	QCOMPARE(x.size(), std::size_t(168));
	QTEST(x.front(), "firstDay");
	QFETCH(double, lastDay);
	// Compared with a tolerance, because hours divided by 24 are mostly not exact in binary.
	QVERIFY(std::fabs(x.back() - lastDay) < 1e-9);

	// a record that ends before the cold week: a chart without points
	fixture.setHourlyResults(24*30, [](double) { return 22.0; });
	// The second update lays the frame out anew, so the chart and x from above must not be used
	// after it; the next check looks the chart up again.
	fixture.update(frame);
	// The 720 points end shortly before day 30. Weeks 10 and 51 start on days 70 and 357 and find
	// none, while the warm climate falls back to days 0 to 7, which are complete.
	QCOMPARE(timeLineChart(frame)->model()->xValues(0).m_data.size(), coldMean < 20 && coldWeek > 4 ? std::size_t(0)
																								   : std::size_t(168));
}


void ReportVentilationFramesTest::coldWeekWithoutClimate() {
	ReportFixture fixture;
	fixture.setHourlyResults(8761, [](double) { return 22.0; });
	// One value short of the 8760 hours of a year, which is enough for the climate to count as
	// missing.
	fixture.m_model.m_climate.m_airTemperature.assign(8759, 0.0);
	fixture.m_settings.VentilationChartColdWeek = true;
	fixture.m_settings.VentilationChartHotWeek = true;
	ReportFrameVentilationPlot cold(&fixture.m_report, fixture.m_report.m_textDocument, 1);
	// Created before the update, so that the warning falls into its lifetime.
	MessageCapture messages;
	fixture.update(cold);
	const std::vector<MessageCapture::Message> warnings = messages.ofType(ZUL::Warning);
	QCOMPARE(warnings.size(), std::size_t(1));
	QCOMPARE(warnings[0].m_text, std::string("Missing temperature climate data."));
	QCOMPARE(warnings[0].m_functionID, std::string("[ReportFrameVentilationPlot::update]"));
	QCOMPARE(warnings[0].m_verbosity, 1);
	// the title alone, laid out
	QCOMPARE(cold.items().size(), std::size_t(1));
	QVERIFY(timeLineChart(cold) == nullptr);
	// Missing climate data does not hide the frame as a switched-off chart does: the title keeps
	// its place in the report.
	QVERIFY(!cold.m_isHidden);
	QVERIFY(cold.m_wholeFrameRect.height() > 0);

	// the warm week does not need the climate
	ReportFrameVentilationPlot warm(&fixture.m_report, fixture.m_report.m_textDocument, 2);
	setWarmWeekRecord(fixture);
	fixture.update(warm);
	const std::vector<double>& x = timeLineChart(warm)->model()->xValues(0).m_data;
	QCOMPARE(x.size(), std::size_t(168));
	// The week of the peak, 29*7 = 203. Its last point is 167 hours later, at 209 + 23/24.
	QCOMPARE(x.front(), 203.0);
	QVERIFY(std::fabs(x.back() - (209 + 23.0/24)) < 1e-9);
	// The capture is still the one from above, so a count of one means that the warm week added no
	// warning.
	QCOMPARE(messages.ofType(ZUL::Warning).size(), std::size_t(1));
}

GUITEST_MAIN(ReportVentilationFramesTest)
#include "ReportVentilationFramesTest.moc"
