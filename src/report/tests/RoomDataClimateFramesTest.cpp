/*	The report's room data and climate frames: field widths, optional rows, region texts.  */
#include <QtTest>

#include "GuiTest_Main.h"

#include "Ornex_ReportFrameItemTable.h"

#include "ReportFrameClimate.h"
#include "ReportFrameRoomData.h"
#include "ReportInputFixture.h"

using ReportTest::Fixture;

// Lays out the report's room data frame and climate frame and checks their tables cell by cell:
// captions, formatted values, alignment and proportions. Each test has a companion method that
// fills its data table, and Qt Test runs the test once per row of it. A run builds its own
// fixture, writes the row's inputs into the fixture's room, and only then creates the frame and
// lays it out. The default locale outlives a single run, so it has to be reset between runs.
class RoomDataClimateFramesTest : public QObject {
	Q_OBJECT
private slots:
	// Qt Test calls this after each data row, so the German number format of one row does not
	// reach later tests. climate() sets no locale itself and expects "0.20" with a decimal point.
	void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
	void roomData_data();
	void roomData();
	void climate_data();
	void climate();
};


// The mass decides whether the two optional rows appear: with mass 0 the capacity of 1e9 is
// neither shown nor allowed to widen the fields. The first three values end in a space, the mass
// and its capacity do not.
void RoomDataClimateFramesTest::roomData_data() {
	QTest::addColumn<double>("area");
	QTest::addColumn<double>("height");
	QTest::addColumn<double>("mass");
	QTest::addColumn<double>("capacity");
	QTest::addColumn<bool>("residential");
	QTest::addColumn<QString>("locale");
	QTest::addColumn<QStringList>("values");
	QTest::addColumn<QString>("building");
	// e = max(1, log10 25, log10 2.5, log10 62.5) = 1.796: field width 4
	QTest::newRow("no mass") << 25.0 << 2.5 << 0.0 << 1e9 << true << "en_US"
							 << QStringList{"25.0 ", " 2.5 ", "62.5 "} << "<b>Residential&nbsp;building</b>";
	// the mass of 12,000 kg widens every field to 7
	QTest::newRow("mass") << 25.0 << 2.5 << 12000.0 << 1000.0 << false << "en_US"
						  << QStringList{"   25.0 ", "    2.5 ", "   62.5 ", "12,000.0", "1,000.0"}
						  << QString("<b>Non%1residential&nbsp;building</b>").arg(QChar(0x2011));
	// The volume 120.5 x 3 = 361.5 has the log10 2.56 and leads to fields of 5 characters, as
	// "120,5" needs. A capacity of 0 still gets its row, because the mass is positive.
	QTest::newRow("German") << 120.5 << 3.0 << 500.0 << 0.0 << true << "de_DE"
							<< QStringList{"120,5 ", "  3,0 ", "361,5 ", "500,0", "  0,0"}
							<< "<b>Residential&nbsp;building</b>";
	// Zero and negative sizes have no usable logarithm, so the lower bound of 1 applies and the
	// width stays 4. The volume is expected without a minus sign, although 0 x -1 is a negative
	// zero in floating point.
	QTest::newRow("nothing positive") << 0.0 << -1.0 << 0.0 << 0.0 << true << "en_US"
									  << QStringList{" 0.0 ", "-1.0 ", " 0.0 "} << "<b>Residential&nbsp;building</b>";
}


void RoomDataClimateFramesTest::roomData() {
	QFETCH(double, area);
	QFETCH(double, height);
	QFETCH(double, mass);
	QFETCH(double, capacity);
	QFETCH(bool, residential);
	QFETCH(QString, locale);
	QFETCH(QStringList, values);
	QFETCH(QString, building);
	// Set before the fixture and the frame exist, so that numbers formatted at any later step
	// follow the row's locale.
	QLocale::setDefault(QLocale(locale));
	Fixture f;
	f.room().m_floorArea = area;
	f.room().m_roomHeight = height;
	f.room().m_additionalMass = mass;
	f.room().m_additionalMassHeatCapacity = capacity;
	f.room().m_din4108_2Assessment.m_residential = residential;
	ReportFrameRoomData frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);

	// The kind of building always comes last, one row after the values. Without mass that makes 4
	// rows, with mass 6.
	const int rows = values.size() + 1;
	QCOMPARE(frame.m_table.rowCount(), rows);
	QCOMPARE(frame.m_table.columnCount(), 3);
	const QStringList captions{"Net Floor Space:", "Clear Room Height:", "Room Air Volume:", "Additional thermal mass:",
							   "Specific Heat Capacity of Thermal Mass:"};
	const QStringList units{"m<sup>2</sup>", "m", "m<sup>3</sup>", "kg", "J/kgK"};
	// The optional rows stand at the end of the captions and units, so the same index fits all
	// three lists even when only three values are expected.
	for (int row = 0; row < values.size(); ++row) {
		QCOMPARE(frame.m_table.cellText(0, row), captions[row]);
		QCOMPARE(frame.m_table.cellText(1, row), values[row]);
		QCOMPARE(frame.m_table.cellText(2, row), units[row]);
		QCOMPARE(frame.m_table.cell(1, row).alignment(), Qt::AlignRight);
		QCOMPARE(frame.m_table.cell(2, row).leftMargin(), 5.0);
	}
	QCOMPARE(frame.m_table.cellText(0, rows - 1), QString("<b>Kind of building:</b>"));
	QCOMPARE(frame.m_table.cellText(1, rows - 1), building);
	QCOMPARE(frame.m_table.cell(1, rows - 1).alignment(), Qt::AlignRight);
	// the kind of building on one line, also at its hyphen
	QVERIFY(frame.m_table.cellRect(1, rows - 1).height() < 1.5*frame.m_table.cellRect(1, 0).height());
	QCOMPARE(frame.m_headingRect.height() > 0, true);
	QCOMPARE(frame.m_wholeFrameRect.height(), frame.m_headingRect.height() + frame.m_headingSpacing
			 + frame.m_tableRect.height() + frame.m_topSpacing);
	QCOMPARE(frame.m_table.cellRect(0, 0).width(), 0.5*f.m_width);
}


void RoomDataClimateFramesTest::climate_data() {
	QTest::addColumn<int>("region");
	QTest::addColumn<QStringList>("captions");
	QTest::addColumn<QStringList>("values");
	const QString regionCaption("Summer Climate Region according DIN 4108-2 8.1:");
	// Regions 0 to 2 stand for A to C and name their zone in the text; the path of the climate
	// file is set in these runs too, but must not appear.
	QTest::newRow("A") << 0 << QStringList{"Location:", regionCaption, "Albedo:"}
					   << QStringList{"Potsdam", "A (TRY 2011 Zone 2)", "0.20"};
	QTest::newRow("B") << 1 << QStringList{"Location:", regionCaption, "Albedo:"}
					   << QStringList{"Potsdam", "B (TRY 2011 Zone 4)", "0.20"};
	QTest::newRow("C") << 2 << QStringList{"Location:", regionCaption, "Albedo:"}
					   << QStringList{"Potsdam", "C (TRY 2011 Zone 12)", "0.20"};
	// Only region 3 adds the row with the climate file. Its path is expected as stored, with the
	// placeholder left unreplaced.
	QTest::newRow("other, path with placeholder")
			<< 3 << QStringList{"Location:", regionCaption, "Climate Data:", "Albedo:"}
			<< QStringList{"Potsdam", "Other region", "${Climate Database}/DE/Potsdam.mvb", "0.20"};
	// A number outside 0 to 3 keeps the region's row with an empty text, and does not count as
	// "Other region".
	QTest::newRow("out of range") << 7 << QStringList{"Location:", regionCaption, "Albedo:"}
								  << QStringList{"Potsdam", "", "0.20"};
	QTest::newRow("unset") << -1 << QStringList{"Location:", regionCaption, "Albedo:"}
						   << QStringList{"Potsdam", "", "0.20"};
}


void RoomDataClimateFramesTest::climate() {
	QFETCH(int, region);
	QFETCH(QStringList, captions);
	QFETCH(QStringList, values);
	Fixture f;
	f.room().m_din4108_2Assessment.m_summerClimateRegion = region;
	f.room().m_climateDataFilePath = "${Climate Database}/DE/Potsdam.mvb";
	f.room().m_projectInformation.m_location = "Potsdam";
	f.room().m_albedo = 0.2;
	ReportFrameClimate frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);

	QCOMPARE(frame.items().size(), size_t(2));
	QCOMPARE(frame.m_heading.text(), QString("<h2>Climate</h2>"));
	// Checked before the loop, as a missing or additional row would shift the cells compared
	// below.
	QCOMPARE(frame.m_table.rowCount(), captions.size());
	for (int row = 0; row < captions.size(); ++row) {
		QCOMPARE(frame.m_table.cellText(0, row), captions[row]);
		QCOMPARE(frame.m_table.cellText(1, row), values[row]);
		QCOMPARE(frame.m_table.cell(1, row).alignment(), Qt::AlignRight);
	}
	// the columns take 20 and 40 per cent of the width
	QVERIFY(qAbs(frame.m_table.cellRect(1, 0).width() - 2*frame.m_table.cellRect(0, 0).width()) < 2);
	QVERIFY(frame.m_wholeFrameRect.height() > frame.items()[1]->rect().bottom());
}

GUITEST_MAIN(RoomDataClimateFramesTest)
#include "RoomDataClimateFramesTest.moc"
