/*	The report's shading control frame (with the charts of a control schedule) and its structural shading
	frames (the year chart of the shading and the devices of a window).  */
#include <QtTest>

#include "GuiTest_Main.h"

#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_Roles.h"
#include "ZUL_UnitVector.h"

#include "ReportFrameShading.h"
#include "ReportFrameStructuralShading.h"
#include "ReportInputFixture.h"

using ReportTest::Fixture;
using RC = RZ::RoomConstruction;
using DIN = RZ::DIN4108_2Assessment;
using SCM = RZ::ShadingControlModel;

// Checks what the two shading frames of the report show for given room settings: table rows,
// headings, chart data, frame heights and the bands between which a page may break. The
// data-driven tests write their row into a fresh fixture, while the others set up one scene in
// code. Each then creates a frame, calls the fixture's layout() and reads the frame's members.
// Some lay out the same frame again after changing the room, because a frame takes its content
// from the room in each pass and must drop what the previous pass left.
Q_DECLARE_METATYPE(QList<QStringList>)

class ShadingFramesTest : public QObject {
	Q_OBJECT
private slots:
	void shadingControl_data();
	void shadingControl();
	void scheduleCharts_data();
	void scheduleCharts();
	void noStructuralShading();
	void structuralShadingPerWindow();
	void devicesAndFile_data();
	void devicesAndFile();
};


// The first two columns and dinControl choose between the DIN texts and the user's own control. In
// the DIN rows with dinControl 0 to 2, controlType holds a value that would give other texts, so
// these rows also show that it is ignored there.
void ShadingFramesTest::shadingControl_data() {
	QTest::addColumn<bool>("active");
	QTest::addColumn<bool>("residential");
	QTest::addColumn<int>("dinControl");
	QTest::addColumn<int>("controlType");
	QTest::addColumn<double>("constant");
	// A list of string lists is no type that Qt Test knows by itself; the metatype declaration
	// above lets it travel through the data table to QFETCH.
	QTest::addColumn<QList<QStringList> >("rows");	// one text: a merged row
	// The plain text set in shadingControl() after conversion to rich text: the ampersand is
	// escaped and the line break becomes a tag. It closes the table in every row, even where the
	// control is unknown.
	const QString explanation = "awning &amp; blinds<br>closed at noon";
	QTest::newRow("DIN, always shaded, non-residential") << true << false << 0 << 2 << 0.0
		<< QList<QStringList>{{"Full shading:", "weekdays (Mo. - Fr.)"}, {explanation}};
	QTest::newRow("DIN, always shaded, residential") << true << true << 0 << 2 << 0.0
		<< QList<QStringList>{{"Full shading:", "always"}, {explanation}};
	QTest::newRow("DIN, no shading") << true << true << 1 << 2 << 0.0
		<< QList<QStringList>{{"No shading system"}, {explanation}};
	// The radiation limits depend on the use of the building: 200 and 300 for residential, 150 and
	// 200 otherwise. The lower one applies to the northern orientations.
	QTest::newRow("DIN, automated, residential") << true << true << 2 << 0 << 0.0
		<< QList<QStringList>{{"Automated shading system"},
							  {"Global radiation > 200 W/m<sup>2</sup>", "For orientation N. NO and NW"},
							  {"Global radiation > 300 W/m<sup>2</sup>", "For all other orientations"}, {explanation}};
	QTest::newRow("DIN, automated, non-residential") << true << false << 2 << 0 << 0.0
		<< QList<QStringList>{{"Automated shading system"},
							  {"Global radiation > 150 W/m<sup>2</sup>", "For orientation N. NO and NW"},
							  {"Global radiation > 200 W/m<sup>2</sup>", "For all other orientations"}, {explanation}};
	// With the DIN assessment inactive, dinControl 0 has no effect; otherwise this row would
	// expect full shading.
	QTest::newRow("user defined, constant") << false << true << 0 << 0 << 0.0
		<< QList<QStringList>{{"User defined shading system"}, {"Shading system always active"}, {explanation}};
	// dinControl 3 hands over to the user's control although the assessment is active, so the
	// schedule's factor 0.75 appears as 75 %.
	QTest::newRow("DIN with the user's control, constant schedule 0.75") << true << true << 3 << 1 << 0.75
		<< QList<QStringList>{{"User defined shading system"}, {"Constant shading factor", "Shading with 75 %"},
							  {explanation}};
	// 0.29 x 100 lies just below 29
	QTest::newRow("user defined, constant schedule 0.29") << false << true << 0 << 1 << 0.29
		<< QList<QStringList>{{"User defined shading system"}, {"Constant shading factor", "Shading with 29 %"},
							  {explanation}};
	// The rows keep the order West, North, South, East, horizontal. The limits all differ, so a
	// mixed-up orientation shows; 120.5 keeps its decimal and 1000 gets a group separator.
	QTest::newRow("user defined, by intensity") << false << true << 0 << 2 << 0.0
		<< QList<QStringList>{{"User defined shading system"},
							  {"Global radiation > 310 W/m<sup>2</sup>", "For orientation West"},
							  {"Global radiation > 120.5 W/m<sup>2</sup>", "For orientation North"},
							  {"Global radiation > 330 W/m<sup>2</sup>", "For orientation South"},
							  {"Global radiation > 340 W/m<sup>2</sup>", "For orientation East"},
							  {"Global radiation > 1,000 W/m<sup>2</sup>", "For horizontal window"}, {explanation}};
	// A control type without a known meaning leaves the title and the explanation, with no row
	// between them.
	QTest::newRow("user defined, unknown control") << false << true << 0 << 7 << 0.0
		<< QList<QStringList>{{"User defined shading system"}, {explanation}};
}


void ShadingFramesTest::shadingControl() {
	QFETCH(bool, active);
	QFETCH(bool, residential);
	QFETCH(int, dinControl);
	QFETCH(int, controlType);
	QFETCH(double, constant);
	QFETCH(QList<QStringList>, rows);
	Fixture f;
	DIN& din = f.room().m_din4108_2Assessment;
	din.m_active = active;
	din.m_residential = residential;
	din.m_dinShadingControlType = dinControl;
	din.m_shadingExplanation = "awning & blinds\nclosed at noon";
	SCM& control = f.room().m_shadingControlModel;
	control.m_type = controlType;
	// Set in all runs, but only the rows with control type 1 show the factor.
	control.m_shadingSchedule = RZ::Schedule(constant);
	control.m_maxIntensityWest = 310;
	control.m_maxIntensityNorth = 120.5;
	control.m_maxIntensitySouth = 330;
	control.m_maxIntensityEast = 340;
	control.m_maxIntensityHorizontal = 1000;
	ReportFrameShading frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);

	QCOMPARE(frame.m_heading.text(), QString("<h2>Shading control</h2>"));
	QCOMPARE(frame.m_table.rowCount(), rows.size());
	for (int r = 0; r < rows.size(); ++r) {
		// A single expected text stands for a cell that spans both columns; the other rows are
		// compared as a whole, caption and value together.
		if (rows[r].size() == 1) {
			QCOMPARE(frame.m_table.cell(0, r).columnSpan(), 2);
			QCOMPARE(frame.m_table.cellText(0, r), rows[r].first());
		}
		else
			QCOMPARE(rowTexts(frame.m_table, r), rows[r]);
	}
	// This also holds for the constant schedules: their one number is given in the table, so no
	// chart is drawn and the frame ends after the table.
	QVERIFY(!frame.m_scheduleCharts.isValid());
	QCOMPARE(frame.m_wholeFrameRect.height(), frame.m_headingRect.height() + frame.m_headingSpacing
			 + frame.m_tableRect.height() + frame.m_afterHeadingSpacing);
	QCOMPARE(frame.m_table.cellRect(0, 0).width() > 0, true);
}


// A schedule of daily cycles gives two day charts, one with hourly values a single year chart. The
// number of charts also tells the test which model to look at.
void ShadingFramesTest::scheduleCharts_data() {
	QTest::addColumn<int>("scheduleType");
	QTest::addColumn<int>("charts");
	QTest::newRow("winter and summer day") << int(RZ::Schedule::ST_DailyCycleWinterSummer) << 2;
	QTest::newRow("week day and weekend") << int(RZ::Schedule::ST_DailyCycleWeekdayWeekend) << 2;
	QTest::newRow("hourly values") << int(RZ::Schedule::ST_AnnualHourly) << 1;
}


void ShadingFramesTest::scheduleCharts() {
	QFETCH(int, scheduleType);
	QFETCH(int, charts);
	Fixture f;
	f.room().m_din4108_2Assessment.m_active = false;
	SCM& control = f.room().m_shadingControlModel;
	control.m_type = SCM::SCT_Scheduled;
	control.m_shadingSchedule.m_type = scheduleType;
	// Both the day cycles and the year are filled, so each schedule type finds its values
	// whichever of them it reads: 24 hours for a day, 365 x 24 = 8760 for a year.
	control.m_shadingSchedule.setAllCycles(std::vector<double>(24, 0.5));
	control.m_shadingSchedule.m_annualValues.assign(8760, 0.25);
	ReportFrameShading frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);

	QCOMPARE(frame.m_table.rowCount(), 3);
	QCOMPARE(frame.m_table.cellText(0, 1), QString("Shading system controlled by schedule (see below)"));
	QVERIFY(frame.m_scheduleCharts.isValid());
	LMC::LineSeriesContentModel* model = charts == 2 ? frame.m_scheduleCharts.modelDay1()
													 : frame.m_scheduleCharts.modelYear();
	QCOMPARE(model->axisData(LMC::AP_Y, LMC::AR_Title).toString(), QString("Shading degree in [-]"));
	// The axis starts slightly below 0, so a curve at 0 does not run along the edge of the chart.
	QCOMPARE(model->axisData(LMC::AP_Y, LMC::AR_Minimum).toDouble(), -0.01);
	QCOMPARE(model->axisData(LMC::AP_Y, LMC::AR_Maximum).toDouble(), 1.0);
	// the frame holds the charts (half as high as wide) below its table
	const double tableBottom = frame.m_afterHeadingSpacing + frame.m_headingRect.height() + frame.m_headingSpacing
			+ frame.m_tableRect.height();
	// Cut to whole pixels: a width of 601 would give a chart height of 300, not 300.5.
	const double chartHeight = int(f.m_width/2);
	// The two bounds leave the exact gaps around the charts open: they may take up some height,
	// but less than five heading spaces in total.
	QVERIFY(frame.m_wholeFrameRect.height() >= tableBottom + charts*chartHeight);
	QVERIFY(frame.m_wholeFrameRect.height() < tableBottom + charts*chartHeight + 5*f.m_report.m_afterHeadingSpace);
	// a page may end below the table and between the day charts
	const QVector<QRectF> bands = frame.subFrames();
	// The first band holds heading and table, and each chart adds one. Two day charts therefore
	// give three bands, the last ending with the frame.
	QCOMPARE(bands.size(), charts + 1);
	QCOMPARE(bands.first().bottom(), tableBottom);
	QCOMPARE(bands.last().bottom(), frame.m_wholeFrameRect.height());

	// a control without schedule in the next pass draws no charts
	control.m_type = SCM::SCT_IntensityControlled;
	// The same frame is laid out again, so charts and bands of the first pass have to go, and one
	// band is left.
	f.layout(frame);
	QVERIFY(!frame.m_scheduleCharts.isValid());
	QCOMPARE(frame.subFrames().size(), 1);
}


// No window has shading devices or values here, so the user's description is replaced by the fixed
// sentence, and the parts belonging to a window stay empty although the frame was created for
// window 0.
void ShadingFramesTest::noStructuralShading() {
	Fixture f;
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 10, ReportTest::DoubleGlazing, 2);
	f.room().m_shadingControlModel.m_structuralShadingDescription = "not shown";
	ReportFrameStructuralShading frame(&f.m_report, f.m_report.m_textDocument, true, 0);
	f.layout(frame);
	QCOMPARE(frame.m_heading.text(), QString("<h2>Structural shading</h2>"));
	QCOMPARE(frame.m_description.text(), QString("<normal>Structural shading is not considered</normal>"));
	QVERIFY(frame.m_windowHeading.text().isEmpty());
	QVERIFY(frame.m_chartRect.isEmpty());
	QVERIFY(frame.m_parameters.text().isEmpty());
	QCOMPARE(frame.m_model->seriesCount(), 0);
	QCOMPARE(frame.m_wholeFrameRect.height(), frame.m_headingRect.height() + frame.m_descriptionRect.height()
			 + 2*frame.m_blockSpacing);
}


void ShadingFramesTest::structuralShadingPerWindow() {
	Fixture f;
	for (int i = 0; i < 4; ++i)
		f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 10, ReportTest::DoubleGlazing, 2);
	// The list has an entry per component added above. Entries 1 and 3 get values from different
	// sources, calculated hourly factors and a shading file; 0 and 2 stay without.
	std::vector<RZ::StructuralShading>& shadings = f.room().m_shadingControlModel.m_structuralShading;
	shadings[1].m_hasOverhang = true;
	shadings[1].m_hourlyFactors.resize(8760);
	// Half of each day is shaded to 0.25 and the other half not at all, so neighbouring hours of
	// the chart can be told apart.
	for (int h = 0; h < 8760; ++h)
		shadings[1].m_hourlyFactors[size_t(h)] = h % 24 < 12 ? 0.25 : 1.0;
	shadings[3].m_shadingFile = "shading.txt";
	shadings[3].m_shadingValues.assign(8760, 0.5);

	// The flag adds the general heading and the description, which the report needs once; the
	// number picks the window. The second frame therefore starts directly with the heading of its
	// window.
	ReportFrameStructuralShading first(&f.m_report, f.m_report.m_textDocument, true, 1);
	ReportFrameStructuralShading second(&f.m_report, f.m_report.m_textDocument, false, 3);
	f.layout(first);
	f.layout(second);
	QCOMPARE(first.m_description.text(), QString("<normal>Structural shading is considered by using external calculated "
		"shading factors and/or simple shading devices.</normal>"));
	QCOMPARE(first.m_windowHeading.text(), QString("<h3>Shading factors for window 1</h3>"));
	QVERIFY(second.m_heading.text().isEmpty() && second.m_description.text().isEmpty());
	QCOMPARE(second.m_windowHeading.text(), QString("<h3>Shading factors for window 3</h3>"));

	// the year chart of 1 - zF, hour by hour
	QCOMPARE(first.m_model->seriesCount(), 1);
	const ZUL::UnitVector& x = first.m_model->xValues(0);
	const ZUL::UnitVector& y = first.m_model->yValues(0);
	QCOMPARE(int(x.m_data.size()), 8760);
	QCOMPARE(int(y.m_data.size()), 8760);
	// The x values are milliseconds from the start of the year: hour 1 lies at 3,600,000, and the
	// last of the 8760 values at hour 8759.
	QCOMPARE(x.m_data[1], 3600000.0);
	QCOMPARE(x.m_data.back(), 8759*3600000.0);
	// The chart shows the shaded part, not the factor: 1 - 0.25 = 0.75 at hour 0, and 1 - 1 = 0 at
	// hour 12, where the sun is not blocked.
	QCOMPARE(y.m_data[0], 0.75);
	QCOMPARE(y.m_data[12], 0.0);
	QCOMPARE(second.m_model->yValues(0).m_data[100], 0.5);
	// The maximum lies just above 1, so a fully shaded hour stays visible below the upper edge.
	QCOMPARE(first.m_model->axisData(LMC::AP_Y, LMC::AR_Maximum).toDouble(), 1.01);
	QCOMPARE(first.m_model->axisData(LMC::AP_Y, LMC::AR_Title).toString(), QString("shading factor [-]"));
	QCOMPARE(first.m_chartRect, QRectF(0, 0, f.m_width, f.m_width/2));
	QCOMPARE(first.m_chart->width(), int(f.m_width));

	// heights: headings, description and window heading each with the spacing below, chart, parameters
	const double D = first.m_stackingSpacing;
	QCOMPARE(D, double(f.m_report.m_subHeadingSpace));
	QCOMPARE(first.m_wholeFrameRect.height(), first.m_headingRect.height() + first.m_descriptionRect.height()
			 + first.m_windowHeadingRect.height() + 3*D + first.m_chartRect.height()
			 + first.m_parametersRect.height() + 2*first.m_blockSpacing);
	// Without heading and description, only one of the three spacings D remains, the one below the
	// window heading.
	QCOMPARE(second.m_wholeFrameRect.height(), second.m_windowHeadingRect.height() + D + second.m_chartRect.height()
			 + second.m_parametersRect.height() + 2*second.m_blockSpacing);

	// a later pass replaces the series; the description typed by the user is shown
	f.room().m_shadingControlModel.m_structuralShadingDescription = "Balcony <above>";
	shadings[1].m_hourlyFactors.assign(8760, 1.0);
	f.layout(first);
	// Still one series, not two: the new layout replaces the old curve, and factors of 1.0 now
	// give 0 where the first pass had 0.75.
	QCOMPARE(first.m_model->seriesCount(), 1);
	QCOMPARE(first.m_model->yValues(0).m_data[0], 0.0);
	QCOMPARE(first.m_description.text(), QString("<normal>Balcony &lt;above&gt;</normal>"));

	// a window without values of its own gets an empty frame
	ReportFrameStructuralShading without(&f.m_report, f.m_report.m_textDocument, false, 2);
	// Window 2 has neither devices nor a file. Its frame can still be created and laid out; it
	// shows nothing and keeps only the two block spacings as its height.
	f.layout(without);
	QVERIFY(without.m_windowHeading.text().isEmpty() && without.m_chartRect.isEmpty());
	QCOMPARE(without.m_wholeFrameRect.height(), 2*without.m_blockSpacing);
}


// The blocks follow a fixed order: file, overhang, left fin, right fin. Each ends with two line
// breaks, so a block left out leaves no gap.
void ShadingFramesTest::devicesAndFile_data() {
	QTest::addColumn<QString>("file");
	QTest::addColumn<bool>("overhang");
	QTest::addColumn<bool>("left");
	QTest::addColumn<bool>("right");
	QTest::addColumn<QString>("text");
	// Numbers are rounded to three significant digits without trailing zeros: 1/3 becomes 0.333,
	// 1.2345 becomes 1.23, and 0 stays 0. Two decimals would give 0.33, three would leave more of
	// 1.2345.
	const QString leftFin = "<normal>Sidefin on left side with the following parameter exist:<br>&nbsp;&nbsp;Height:&nbsp;"
							"1.5 m<br>&nbsp;&nbsp;Width&nbsp;0.333 m<br>&nbsp;&nbsp;Distance:&nbsp;0.1 m<br>&nbsp;&nbsp;"
							"Offset:&nbsp;0 m</normal><br><br>";
	QTest::newRow("left side fin") << "" << false << true << false << leftFin;
	// The angle brackets in the file name have to be escaped, or the rich text would take them for
	// a tag and swallow part of the name.
	QTest::newRow("file and every device") << "values <1>.txt" << true << true << true
		<< "<normal>Shading values from file:<br><i>values &lt;1&gt;.txt</i></normal><br><br>"
		   "<normal>Overhang with the following parameter exist:<br>&nbsp;&nbsp;Length:&nbsp;2 m<br>&nbsp;&nbsp;"
		   "Width&nbsp;0.8 m<br>&nbsp;&nbsp;Distance:&nbsp;0.25 m<br>&nbsp;&nbsp;Offset:&nbsp;-0.5 m</normal><br><br>"
		+ leftFin +
		   "<normal>Sidefin on right side with the following parameter exist:<br>&nbsp;&nbsp;Height:&nbsp;1.23 m<br>"
		   "&nbsp;&nbsp;Width&nbsp;0.4 m<br>&nbsp;&nbsp;Distance:&nbsp;0.2 m<br>&nbsp;&nbsp;Offset:&nbsp;0.1 m"
		   "</normal><br><br>";
	QTest::newRow("file only") << "values.txt" << false << false << false
		<< "<normal>Shading values from file:<br><i>values.txt</i></normal><br><br>";
}


void ShadingFramesTest::devicesAndFile() {
	QFETCH(QString, file);
	QFETCH(bool, overhang);
	QFETCH(bool, left);
	QFETCH(bool, right);
	QFETCH(QString, text);
	Fixture f;
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 10, ReportTest::DoubleGlazing, 2);
	RZ::StructuralShading& s = f.room().m_shadingControlModel.m_structuralShading[0];
	s.m_shadingFile = file;
	// The sizes of all devices are set in every run, while the flags vary. The row with only the
	// left fin thus proves that the flag, not a size above 0, makes a device appear.
	s.m_hasOverhang = overhang;
	s.m_overhangLength = 2;
	s.m_overhangWidth = 0.8;
	s.m_overhangDistance = 0.25;
	s.m_overhangOffset = -0.5;
	s.m_hasFinA = left;
	s.m_finAHeight = 1.5;
	s.m_finAWidth = 1.0/3;
	s.m_finADistance = 0.1;
	s.m_finAOffset = 0;
	s.m_hasFinB = right;
	s.m_finBHeight = 1.2345;
	s.m_finBWidth = 0.4;
	s.m_finBDistance = 0.2;
	s.m_finBOffset = 0.1;
	ReportFrameStructuralShading frame(&f.m_report, f.m_report.m_textDocument, true, 0);
	f.layout(frame);
	QCOMPARE(frame.m_parameters.text(), text);
	// The text must also take up room in the layout; a correct text with an empty rectangle would
	// not be visible.
	QVERIFY(frame.m_parametersRect.height() > 0);
}

GUITEST_MAIN(ShadingFramesTest)
#include "ShadingFramesTest.moc"
