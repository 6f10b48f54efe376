/*	The report's inner loads and heating frame and its passive cooling frame.  */
#include <QtTest>

#include "GuiTest_Main.h"

#include "ReportFrameInnerLoadsHeating.h"
#include "ReportFramePassiveCooling.h"
#include "ReportInputFixture.h"

using ReportTest::Fixture;

namespace {

/*! Results of a run: output times 0 .. hours h, the cooling energy falling evenly to finalEnergy (J). */
void setCoolingEnergy(RZ::WendoraModelInterface& model, int hours, double finalEnergy) {
	// The record gets hours + 1 points: time in days, so hour 8760 stands at 365.0, and a running
	// energy that starts at 0 and reaches finalEnergy at the last point. hours has to be above 0,
	// since the first point would otherwise compute 0.0/0.
	RZ::OutputManager& out = model.m_outputManager;
	// Both vectors are emptied before the loop, so that they end up with the same length whatever
	// the record held before.
	out.m_timePoints.clear();
	std::vector<double>& energy = out.m_roomEnergies[RZ::OutputManager::Cooling];
	energy.clear();
	for (int h = 0; h <= hours; ++h) {
		out.m_timePoints.push_back(h/24.0);
		// The product with the double comes first, so the integers h and hours are never divided
		// by each other, which would give 0 for the points before the last.
		energy.push_back(finalEnergy*h/hours);
	}
}

} // namespace


class LoadsCoolingFramesTest : public QObject {
	Q_OBJECT
private slots:
	// Qt Test pairs the slots by name: innerLoads() runs once per row that innerLoads_data() adds,
	// and passiveCooling() likewise.
	void innerLoads_data();
	void innerLoads();
	void passiveCooling_data();
	void passiveCooling();
};


void LoadsCoolingFramesTest::innerLoads_data() {
	QTest::addColumn<bool>("active");
	QTest::addColumn<bool>("residential");
	QTest::addColumn<QList<QStringList> >("loads");
	QTest::addColumn<QStringList>("heating");
	QTest::newRow("residential") << true << true
		<< QList<QStringList>{{"Load:", "100 Wh/(m<sup>2</sup>d)"}, {"Usage time:", "daily 0:00 - 24:00 h"}}
		<< QStringList{"Room temperature setpoint for heating:", QString("20.0 %1C").arg(QChar(0x00B0))};
	// Differs from the row above in the residential flag alone, which has to change the load, the
	// usage time and the heating setpoint together.
	QTest::newRow("non-residential") << true << false
		<< QList<QStringList>{{"Load:", "144 Wh/(m<sup>2</sup>d)"}, {"Usage time:", "Mo. - Fr.  7:00 - 18:00 h"}}
		<< QStringList{"Room temperature setpoint for heating:", QString("21.0 %1C").arg(QChar(0x00B0))};
	// With the assessment inactive, both tables shrink to one row with a single text, although
	// residential is still set.
	QTest::newRow("user defined") << false << true
		<< QList<QStringList>{{"Reporting inner loads for normal mode not implemented yet"}}
		<< QStringList{"Reporting heating for normal mode not implemented yet"};
}


void LoadsCoolingFramesTest::innerLoads() {
	QFETCH(bool, active);
	QFETCH(bool, residential);
	QFETCH(QList<QStringList>, loads);
	QFETCH(QStringList, heating);
	Fixture f;
	f.room().m_din4108_2Assessment.m_active = active;
	f.room().m_din4108_2Assessment.m_residential = residential;
	ReportFrameInnerLoadsHeating frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);

	// QCOMPARE needs the same type on both sides, hence the size_t around the literal.
	QCOMPARE(frame.items().size(), size_t(4));
	QCOMPARE(frame.m_loadsHeading.text(), QString("<h2>Inner loads</h2>"));
	QCOMPARE(frame.m_heatingHeading.text(), QString("<h2>Heating</h2>"));
	// The row count is compared before the loop, so a missing row fails here and is not read as a
	// cell.
	QCOMPARE(frame.m_loadsTable.rowCount(), loads.size());
	for (int r = 0; r < loads.size(); ++r)
		QCOMPARE(rowTexts(frame.m_loadsTable, r), loads[r]);
	QCOMPARE(rowTexts(frame.m_heatingTable, 0), heating);
	// The column width of half the page is expected just for the two-column table of the active
	// assessment.
	if (active)
		QCOMPARE(frame.m_loadsTable.cellRect(0, 0).width(), f.m_width/2);
	QVERIFY(frame.m_wholeFrameRect.height() > 0);
}


void LoadsCoolingFramesTest::passiveCooling_data() {
	QTest::addColumn<bool>("active");
	QTest::addColumn<bool>("passive");
	QTest::addColumn<double>("area");
	QTest::addColumn<int>("hours");
	QTest::addColumn<QString>("explanation");
	QTest::addColumn<QString>("heading");
	QTest::addColumn<QList<QStringList> >("rows");
	const QString degree = QString("%1C").arg(QChar(0x00B0));
	// 400 W on 20 m2; 72,000,000 J = 20 kWh removed over the year: 1.0 kWh/m2a
	QTest::newRow("passive cooling") << true << true << 20.0 << 8760 << "ceiling fans" << "<h2>Passive cooling</h2>"
		<< QList<QStringList>{{"Setpoint temperature:", "26.0", degree}, {"Maximum cooling load:", "20.0", "W/m<sup>2</sup>"},
							  {"Total cooling load:", "1.0", "kWh/m<sup>2</sup>a"}, {"ceiling fans", "", ""}};
	// a two-year run's record of more points uses the value at the end of the year
	QTest::newRow("longer record") << true << true << 20.0 << 17520 << "" << "<h2>Passive cooling</h2>"
		<< QList<QStringList>{{"Setpoint temperature:", "26.0", degree}, {"Maximum cooling load:", "20.0", "W/m<sup>2</sup>"},
							  {"Total cooling load:", "1.0", "kWh/m<sup>2</sup>a"}, {"", "", ""}};
	// a run of fewer output times uses its last one
	QTest::newRow("shorter run") << true << true << 20.0 << 4380 << "" << "<h2>Passive cooling</h2>"
		<< QList<QStringList>{{"Setpoint temperature:", "26.0", degree}, {"Maximum cooling load:", "20.0", "W/m<sup>2</sup>"},
							  {"Total cooling load:", "0.5", "kWh/m<sup>2</sup>a"}, {"", "", ""}};
	// An area of 0 leaves no divisor for the 400 W and the 20 kWh: a dash takes the place of both
	// numbers, while labels and units stay.
	QTest::newRow("no floor area") << true << true << 0.0 << 8760 << "" << "<h2>Passive cooling</h2>"
		<< QList<QStringList>{{"Setpoint temperature:", "26.0", degree}, {"Maximum cooling load:", "-", "W/m<sup>2</sup>"},
							  {"Total cooling load:", "-", "kWh/m<sup>2</sup>a"}, {"", "", ""}};
	// The run and the maximum load are filled in here as well, so this row shows that the cleared
	// passive flag alone removes the three value rows.
	QTest::newRow("no passive cooling") << true << false << 20.0 << 8760 << "" << "<h2>Passive cooling</h2>"
		<< QList<QStringList>{{"No passive cooling.", "", ""}, {"", "", ""}};
	// The inactive assessment outranks the passive flag and changes the heading too. The
	// explanation is plain text put into rich text: its angle brackets are escaped and its line
	// break becomes a br tag.
	QTest::newRow("user defined") << false << true << 20.0 << 8760 << "night <fans>\nsecond line" << "<h2>Cooling</h2>"
		<< QList<QStringList>{{"Documentation cooling system not implemented yet.", "", ""},
							  {"night &lt;fans&gt;<br>second line", "", ""}};
}


void LoadsCoolingFramesTest::passiveCooling() {
	QFETCH(bool, active);
	QFETCH(bool, passive);
	QFETCH(double, area);
	QFETCH(int, hours);
	QFETCH(QString, explanation);
	QFETCH(QString, heading);
	QFETCH(QList<QStringList>, rows);
	Fixture f;
	RZ::DIN4108_2Assessment& din = f.room().m_din4108_2Assessment;
	din.m_active = active;
	din.m_passiveCooling = passive;
	din.m_passiveCoolingMaxLoad = 400;
	din.m_passiveCoolingExplanation = explanation;
	din.m_summerClimateRegion = RZ::DIN4108_2Assessment::SCR_B;
	f.room().m_floorArea = area;
	// The slope is the same for every run length, so the value at hour 8760 is comparable: 17520
	// hours end at -144e6 J but pass -72e6 J (20 kWh) at the end of the first year, and 4380 hours
	// stop at -36e6 J, 10 kWh or 0.5 kWh per m2. Heat removed is negative here, and the table
	// shows it without the sign.
	setCoolingEnergy(f.m_model, hours, -72e6*hours/8760.0);
	ReportFramePassiveCooling frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);

	QCOMPARE(frame.m_heading.text(), heading);
	QCOMPARE(frame.m_table.rowCount(), rows.size());
	for (int r = 0; r < rows.size(); ++r)
		QCOMPARE(rowTexts(frame.m_table, r), rows[r]);
	// Cells are addressed by column, then row: the explanation in the last row spans the three
	// columns.
	QCOMPARE(frame.m_table.cell(0, rows.size() - 1).columnSpan(), 3);
	// Four rows mean the table with values; the other cases have two rows, whose first is a notice
	// across the full width.
	if (rows.size() == 4) {
		QCOMPARE(frame.m_table.cell(1, 1).alignment(), Qt::AlignRight);
		QCOMPARE(frame.m_table.cell(2, 1).alignment(), Qt::AlignLeft);
		QCOMPARE(frame.m_table.cell(2, 1).leftMargin(), 5.0);
	}
	else
		QCOMPARE(frame.m_table.cell(0, 0).columnSpan(), 3);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; otherwise the meta-object code is not compiled in.
GUITEST_MAIN(LoadsCoolingFramesTest)
#include "LoadsCoolingFramesTest.moc"
