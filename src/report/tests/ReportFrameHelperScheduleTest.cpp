// The schedule charts below a report frame: which charts a schedule gets, their curves and the height they need.
#include "GuiTest_Main.h"

#include <QPainter>

#include "ZUL_Unit.h"

#include "RZ_Schedule.h"

#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_Roles.h"

#include "ReportChartSettings.h"
#include "ReportFrameHelperSchedule.h"
#include "ReportFixture.h"

// The helper is driven as a frame would do it: setSchedule() binds a schedule, update() fills the
// chart models and returns the height needed, and draw() paints the charts. The tests look at the
// models and charts after update(), and at the drawing position after draw().
class ReportFrameHelperScheduleTest : public QObject {
	Q_OBJECT
private slots:
	void chartsOfSchedule_data();
	void chartsOfSchedule();
	void secondPassReplacesSeries();
	void annualScheduleOfOtherLength();
	void axesOfDayAndYearCharts();
	void drawAdvancesPastCharts();
};


// The type is a plain number, so that one outside the known kinds can be tested too. The cycles
// get different values, so a chart that took the wrong cycle would show a wrong value. Empty
// titles mark charts that are not expected.
void ReportFrameHelperScheduleTest::chartsOfSchedule_data() {
	QTest::addColumn<int>("type");
	QTest::addColumn<int>("height");
	QTest::addColumn<QString>("title1");
	QTest::addColumn<QString>("series1");
	QTest::addColumn<QString>("title2");
	QTest::addColumn<QString>("series2");
	QTest::addColumn<double>("value1");
	QTest::addColumn<double>("value2");
	// width 600, spacing 10: two day charts 2*10 + 2*300 + 10, the year chart 300 + 2*10
	QTest::newRow("winter and summer") << 1 << 630 << "Day schedule for winter time" << "Day schedule for wintertime"
									   << "Day schedule for summer time" << "Day schedule for summertime" << 0.2 << 0.8;
	QTest::newRow("week day and weekend") << 2 << 630 << "Day schedule for week day" << "Weekday schedule"
										  << "Day schedule for weekend day" << "Weekend schedule" << 0.3 << 0.6;
	QTest::newRow("annual") << 3 << 320 << "Year schedule with hourly values" << "Annual hourly data" << "" << ""
							<< 0.4 << 0.0;
	// A constant schedule has no course to draw: no chart and no height, and the same is expected
	// for an unknown type.
	QTest::newRow("constant") << 0 << 0 << "" << "" << "" << "" << 0.0 << 0.0;
	QTest::newRow("unknown type") << 4 << 0 << "" << "" << "" << "" << 0.0 << 0.0;
}


void ReportFrameHelperScheduleTest::chartsOfSchedule() {
	QFETCH(int, type);
	QFETCH(int, height);
	ReportFixture fixture;
	// A fixed spacing makes the heights in the data rows independent of the report's default.
	fixture.m_report.m_afterHeadingSpace = 10;
	RZ::Schedule schedule;
	// The cycles and annual values are filled whatever the type is, so the choice of charts can
	// depend on the type alone.
	schedule.m_type = type;
	schedule.m_winterCycle.assign(24, 0.2);
	schedule.m_summerCycle.assign(24, 0.8);
	schedule.m_weekdayCycle.assign(24, 0.3);
	schedule.m_weekendCycle.assign(24, 0.6);
	schedule.m_annualValues.assign(8760, 0.4);

	ReportFrameHelperSchedule helper(&fixture.m_report, fixture.m_report.m_textDocument);
	helper.setSchedule(&schedule, "Shading degree in [-]", ZUL::Unit("-").id(), -0.01, 1.0);
	QCOMPARE(helper.isValid(), height > 0);
	QCOMPARE(helper.update(&fixture.m_device, 600), height);
	// Without charts there is no title or series to compare.
	if (height == 0)
		return;

	QFETCH(QString, title1);
	QFETCH(QString, series1);
	QFETCH(double, value1);
	const bool year = type == 3;
	LMC::LineSeriesContentModel* first = year ? helper.modelYear() : helper.modelDay1();
	LMC::Chart* firstChart = year ? helper.chartYear() : helper.chartDay1();
	QCOMPARE(first->data(LMC::CR_Title).toString(), title1);
	QCOMPARE(first->seriesCount(), 1);
	QCOMPARE(first->seriesData(0, LMC::SR_Name).toString(), series1);
	QCOMPARE(first->axisData(LMC::AP_Y, LMC::AR_Title).toString(), QString("Shading degree in [-]"));
	QCOMPARE(first->axisData(LMC::AP_Y, LMC::AR_Minimum).toDouble(), -0.01);
	QCOMPARE(first->axisData(LMC::AP_Y, LMC::AR_Maximum).toDouble(), 1.0);
	QCOMPARE(first->axisData(LMC::AP_Y, LMC::AR_Unit).toUInt(), ZUL::Unit("-").id());
	// Charts are half as high as they are wide, which gives the 300 in the expected heights.
	QCOMPARE(firstChart->size(), QSize(600, 300));
	const std::vector<double>& x = first->xValues(0).m_data;
	const std::vector<double>& y = first->yValues(0).m_data;
	QCOMPARE(first->yValues(0).m_unit, ZUL::Unit("-"));
	if (year) {
		// The year curve has one point per hourly value, at the start of its hour in milliseconds;
		// the last one is at hour 8759, not 8760.
		QCOMPARE(x.size(), std::size_t(8760));
		QCOMPARE(x.back(), 8759*3600000.0);
		QVERIFY(std::all_of(y.begin(), y.end(), [](double v) { return v == 0.4; }));
		// the day charts are left as they are
		QCOMPARE(helper.modelDay1()->seriesCount(), 0);
		return;
	}
	// a step curve: two points per hour, from 0 to 24 h
	QCOMPARE(x.size(), std::size_t(48));
	// The value of an hour is held from its start to its end, so 24 hours give 48 points. The
	// first hour ends at 3600000 ms, where the second begins, hence the equal x[1] and x[2].
	QCOMPARE(x.front(), 0.0);
	QCOMPARE(x[1], 3600000.0);
	QCOMPARE(x[2], 3600000.0);
	QCOMPARE(x.back(), 86400000.0);
	QVERIFY(std::all_of(y.begin(), y.end(), [value1](double v) { return v == value1; }));

	QFETCH(QString, title2);
	QFETCH(QString, series2);
	QFETCH(double, value2);
	QCOMPARE(helper.modelDay2()->data(LMC::CR_Title).toString(), title2);
	QCOMPARE(helper.modelDay2()->seriesData(0, LMC::SR_Name).toString(), series2);
	// Comparing the whole vector checks the number of points and the value of the second cycle at
	// once.
	QCOMPARE(helper.modelDay2()->yValues(0).m_data, std::vector<double>(48, value2));
	QCOMPARE(helper.chartDay2()->size(), QSize(600, 300));
	QCOMPARE(helper.modelYear()->seriesCount(), 0);
}


void ReportFrameHelperScheduleTest::secondPassReplacesSeries() {
	ReportFixture fixture;
	RZ::Schedule schedule;
	schedule.m_type = RZ::Schedule::ST_DailyCycleWeekdayWeekend;
	schedule.setAllCycles(std::vector<double>(24, 1.0));
	ReportFrameHelperSchedule helper(&fixture.m_report, fixture.m_report.m_textDocument);
	helper.setSchedule(&schedule, "Value", ZUL::Unit("-").id(), 0, 2);
	helper.update(&fixture.m_device, 600);

	// The schedule is changed in place and bound again; the second pass must show 0.5 in place of
	// the 1.0 of the first.
	schedule.m_weekdayCycle.assign(24, 0.5);
	helper.setSchedule(&schedule, "Value", ZUL::Unit("-").id(), 0, 2);
	// a narrower page: the charts follow the width
	QCOMPARE(helper.update(&fixture.m_device, 400.7), int(std::trunc(3*fixture.m_report.m_afterHeadingSpace + 400.7)));
	// Still one series: the second pass must not append to the first.
	QCOMPARE(helper.modelDay1()->seriesCount(), 1);
	QCOMPARE(helper.modelDay2()->seriesCount(), 1);
	QCOMPARE(helper.modelDay1()->yValues(0).m_data, std::vector<double>(48, 0.5));
	QCOMPARE(helper.chartDay1()->size(), QSize(400, 200));

	// bound to a constant schedule afterwards: no charts any more
	RZ::Schedule constant(0.3);
	// The helper keeps no charts from its earlier schedule: validity and height follow the one
	// bound last.
	helper.setSchedule(&constant, "Value", ZUL::Unit("-").id(), 0, 2);
	QVERIFY(!helper.isValid());
	QCOMPARE(helper.update(&fixture.m_device, 600), 0);
}


void ReportFrameHelperScheduleTest::annualScheduleOfOtherLength() {
	ReportFixture fixture;
	ReportFrameHelperSchedule helper(&fixture.m_report, fixture.m_report.m_textDocument);
	// One length below the 8760 hours of the chart, one above and an empty schedule. Each pass
	// binds its own schedule before update(), as that of the pass before no longer exists.
	for (std::size_t length : {std::size_t(100), std::size_t(9000), std::size_t(0)}) {
		RZ::Schedule schedule;
		schedule.m_type = RZ::Schedule::ST_AnnualHourly;
		schedule.m_annualValues.assign(length, 2.0);
		helper.setSchedule(&schedule, "Value", ZUL::Unit("-").id(), 0, 3);
		helper.update(&fixture.m_device, 600);
		// x and y of the same, common length
		const std::size_t common = std::min(length, std::size_t(8760));
		// 100 values give 100 points, 9000 are cut to 8760 and none give an empty series, which
		// still exists at index 0. Unequal x and y lengths would leave points without a partner.
		QCOMPARE(helper.modelYear()->xValues(0).m_data.size(), common);
		QCOMPARE(helper.modelYear()->yValues(0).m_data.size(), common);
	}
}


void ReportFrameHelperScheduleTest::axesOfDayAndYearCharts() {
	ReportFixture fixture;
	// No schedule is bound in this test: the axes have to be set up by the constructor already.
	ReportFrameHelperSchedule helper(&fixture.m_report, fixture.m_report.m_textDocument);
	// Midnight of 1 January 2000 UTC in milliseconds since 1970. The axis limits include it, while
	// the x values of the curves start at 0.
	const double reference = 946684800000.0;
	LMC::LineSeriesContentModel* year = helper.modelYear();
	QCOMPARE(year->axisData(LMC::AP_X, LMC::AR_DateTime).toBool(), true);
	QCOMPARE(year->axisData(LMC::AP_X, LMC::AR_DateTimeReference).toDateTime(),
			 QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
	QCOMPARE(year->axisData(LMC::AP_X, LMC::AR_Minimum).toDouble(), reference - 86400000.0);
	// 31536000000 ms are 365 days, which fits the 8760 hourly values although 2000 is a leap year.
	// One day of margin is left at both ends.
	QCOMPARE(year->axisData(LMC::AP_X, LMC::AR_Maximum).toDouble(), reference + 31536000000.0 + 86400000.0);
	QCOMPARE(year->axisData(LMC::AP_X, LMC::AR_Title).toString(), QString());
	const QStringList yearFormats = year->axisData(LMC::AP_X, LMC::AR_DateTimeFormats).toStringList();
	QCOMPARE(yearFormats.size(), 8);
	QCOMPARE(yearFormats[6], QString("MMM"));
	QCOMPARE(yearFormats[7], QString("MMM"));
	QCOMPARE(year->axisData(LMC::AP_X, LMC::AR_GridPen).value<QPen>().widthF(), 0.0);

	for (LMC::LineSeriesContentModel* day : {helper.modelDay1(), helper.modelDay2()}) {
		// The day charts leave a margin of one second on both sides of the 24 hours.
		QCOMPARE(day->axisData(LMC::AP_X, LMC::AR_Minimum).toDouble(), reference - 1000);
		QCOMPARE(day->axisData(LMC::AP_X, LMC::AR_Maximum).toDouble(), reference + 86400000.0 + 1000);
		QCOMPARE(day->axisData(LMC::AP_X, LMC::AR_Title).toString(), QString("Time in [h]"));
		const QStringList dayFormats = day->axisData(LMC::AP_X, LMC::AR_DateTimeFormats).toStringList();
		// Positions 3 and 4 of the format list show hours; 6 and 7 show months, as in the year
		// chart.
		QCOMPARE(dayFormats.mid(3, 2), QStringList({"hh", "hh"}));
		QCOMPARE(dayFormats.mid(6, 2), QStringList({"MMM", "MMM"}));
		QCOMPARE(day->axisData(LMC::AP_X, LMC::AR_GridPen).value<QPen>(), ReportChartSettings::pen(Qt::gray, 1, Qt::DotLine));
		QCOMPARE(day->axisData(LMC::AP_Y, LMC::AR_MinorGridPen).value<QPen>(),
				 ReportChartSettings::pen(Qt::lightGray, 0, Qt::DotLine));
		QCOMPARE(day->data(LMC::CR_LegendVisible).toBool(), false);
		QCOMPARE(day->axisData(LMC::AP_X, LMC::AR_LabelFont).value<QFont>().pointSize(), 10);
	}
}


void ReportFrameHelperScheduleTest::drawAdvancesPastCharts() {
	ReportFixture fixture;
	fixture.m_report.m_afterHeadingSpace = 10;
	RZ::Schedule schedule;
	schedule.m_type = RZ::Schedule::ST_DailyCycleWinterSummer;
	schedule.setAllCycles(std::vector<double>(24, 0.5));
	ReportFrameHelperSchedule helper(&fixture.m_report, fixture.m_report.m_textDocument);

	QImage image(600, 700, QImage::Format_ARGB32);
	// A new QImage has undefined pixels, so it is filled before anything is drawn on it.
	image.fill(Qt::white);
	// a helper never bound draws nothing
	{
		// The inner block ends this painter before the next one starts, since an image can have
		// just one active painter at a time.
		QPainter painter(&image);
		QPointF point(20, 5);
		helper.draw(&painter, point);
		QCOMPARE(point, QPointF(20, 5));
	}
	helper.setSchedule(&schedule, "Value", ZUL::Unit("-").id(), 0, 1);
	const int height = helper.update(&image, 600);
	QPainter painter(&image);
	// draw() takes the position by reference and moves it on, so what follows in the frame can
	// continue from there.
	QPointF point(20, 5);
	helper.draw(&painter, point);
	painter.end();
	// at x 0, below the top spacing, past two charts and the spacing between them; one spacing is left below
	QCOMPARE(point, QPointF(0, 5 + 10 + 300 + 10 + 300));
	// 630 of height less the 620 the position has moved leaves 10, so update() counts a spacing
	// below the charts that draw() does not step over.
	QCOMPARE(height - (point.y() - 5), 10.0);
	// The picture is saved just when the environment variable names a folder; the comparisons
	// above do not depend on it.
	const QString folder = qEnvironmentVariable(GuiTest::SCREENSHOT_DIR_VARIABLE);
	if (!folder.isEmpty())
		image.save(folder + "/schedule_day_charts.png");
}

GUITEST_MAIN(ReportFrameHelperScheduleTest)
#include "ReportFrameHelperScheduleTest.moc"
