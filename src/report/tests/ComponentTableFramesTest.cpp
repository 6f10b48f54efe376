/*	The report's component, window and shading system tables: rows, cell texts and alignments, empty
	tables, legends and the bands a long table is broken between.  */
#include <memory>

#include <QtTest>

#include "GuiTest_Main.h"

#include "ReportFrameExteriorComponents.h"
#include "ReportFrameFixedTemperatureComponents.h"
#include "ReportFrameInteriorComponents.h"
#include "ReportFrameShadingSystem.h"
#include "ReportFrameWindows.h"
#include "ReportInputFixture.h"

using ReportTest::Fixture;
using RC = RZ::RoomConstruction;

namespace {

/*! Creates one of the five frames by its class name. */
std::unique_ptr<ReportFrameComponentTable> createFrame(Fixture& f, const QString& name) {
	// Cells and texts are created on the report's own text document, so the fixture must outlive
	// the frame that is returned. The caller owns the frame.
	QTextDocument* document = f.m_report.m_textDocument;
	if (name == "exterior")
		return std::unique_ptr<ReportFrameComponentTable>(new ReportFrameExteriorComponents(&f.m_report, document));
	if (name == "fixed")
		return std::unique_ptr<ReportFrameComponentTable>(new ReportFrameFixedTemperatureComponents(&f.m_report, document));
	if (name == "interior")
		return std::unique_ptr<ReportFrameComponentTable>(new ReportFrameInteriorComponents(&f.m_report, document));
	if (name == "windows")
		return std::unique_ptr<ReportFrameComponentTable>(new ReportFrameWindows(&f.m_report, document));
	// Any name not matched above ends here, so a misspelt frame name in a data row tests the
	// shading table instead of failing at once.
	return std::unique_ptr<ReportFrameComponentTable>(new ReportFrameShadingSystem(&f.m_report, document));
}

// Masks out the vertical flags, so that a cell with AlignHCenter | AlignVCenter compares equal to
// plain AlignHCenter. The arguments keep the column before row order of Ornex::Table.
Qt::Alignment horizontal(Ornex::Table& table, int column, int row) {
	return table.cell(column, row).alignment() & Qt::AlignHorizontal_Mask;
}

} // namespace


// Each test fills the room of a fresh Fixture, lays a frame out and compares the resulting table.
// Component ids in the expected texts are the zero-based positions in which the test added the
// components, counted over all kinds. Rows 0 and 1 are the header, so the first entry is in row 2.
class ComponentTableFramesTest : public QObject {
	Q_OBJECT
private slots:
	// Qt Test calls this after every test function and data row, also when a comparison has failed
	// and left the function early. Without it the German default locale of germanNumbers() would
	// stay for whatever runs next, where texts such as "10,001" are expected.
	void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

	void emptyTables_data();
	void emptyTables();
	void outerComponents();
	void fixedTemperatureAndInnerComponents();
	void missingItemsShowDash();
	void windows();
	void shadingSystems();
	void germanNumbers();
	void longTableBreaksBetweenRows();
};


// The first column is the key for createFrame(). The legend is given by its beginning, enough to
// tell the five frames apart; emptyTables() checks its end separately.
void ComponentTableFramesTest::emptyTables_data() {
	QTest::addColumn<QString>("frame");
	QTest::addColumn<int>("columns");
	QTest::addColumn<QString>("message");
	QTest::addColumn<QString>("heading");
	QTest::addColumn<QString>("legendStart");
	QTest::newRow("outer") << "exterior" << 8 << "No outer walls" << "<h3>Outer Components</h3>"
						   << "<small>A - total wall area (including windows)<br>";
	QTest::newRow("fixed temperature") << "fixed" << 6 << "No components"
									   << "<h3>Components to areas with fixed temperature</h3>"
									   << "<small>A - total wall area<br>T<sub>other</sub>";
	QTest::newRow("inner") << "interior" << 6 << "No inner components" << "<h3>Inner Components</h3>"
						   << "<small>A - total wall area<br>R<sub>si</sub>";
	QTest::newRow("windows") << "windows" << 9 << "No windows" << "<h3>Windows</h3>"
							 << "<small>Wall-ID - ID of ther outer wall there the window is located<br>A - window area<br>";
	QTest::newRow("shading") << "shading" << 4 << "No shading systems" << "<h3>Shading systems</h3>"
							 << "<small>z - shading value";
}


// Runs once per frame kind with a room that has nothing to list, and checks what the five tables
// have in common: the message row, the header, the legend and the height of the frame.
void ComponentTableFramesTest::emptyTables() {
	QFETCH(QString, frame);
	QFETCH(int, columns);
	QFETCH(QString, message);
	QFETCH(QString, heading);
	QFETCH(QString, legendStart);
	Fixture f;
	// an inner component with a shading type is no outer component: no shading system
	f.addComponent(RC::RCT_Inside, ReportTest::InnerWall, 10, 0, 0, ReportTest::Blind);
	// The component added above is an inner one and would give this table a row, so here the room
	// has to be emptied.
	if (frame == "interior")
		f.room().m_constructions.clear();
	std::unique_ptr<ReportFrameComponentTable> table = createFrame(f, frame);
	f.layout(*table);

	QCOMPARE(table->m_table.columnCount(), columns);
	// Two header rows and the row with the message.
	QCOMPARE(table->m_table.rowCount(), 3);
	QCOMPARE(table->m_table.cellText(0, 2), message);
	// The message is in column 0 and has to span the full table, whose width differs from 4 to 9
	// columns.
	QCOMPARE(table->m_table.cell(0, 2).columnSpan(), columns);
	QCOMPARE(horizontal(table->m_table, 0, 2), Qt::AlignHCenter);
	// Takes the last heading because a frame can have more than one: the exterior frame puts the
	// chapter heading "Components" before its own.
	QCOMPARE(table->m_headings.back()->text(), heading);
	QVERIFY2(table->m_legend.text().startsWith(legendStart), qPrintable(table->m_legend.text()));
	// The line break separates legend entries, so none may follow the last one.
	QVERIFY(!table->m_legend.text().endsWith("<br></small>"));
	// the id and name captions span both header rows, the header closes with a line
	QCOMPARE(table->m_table.cell(0, 0).rowSpan(), 2);
	QCOMPARE(table->m_table.cell(1, 0).rowSpan(), 2);
	QCOMPARE(table->m_table.cellText(0, 0), QString("ID"));
	// Checked per column, since the line under the header is made of the bottom borders of the
	// single cells in row 1.
	for (int c = 0; c < columns; ++c) {
		QCOMPARE(table->m_table.cell(c, 1).borderWidth(Ornex::TableCell::Bottom), f.m_settings.m_frameWidth);
		QCOMPARE(table->m_table.cell(c, 0).alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
	}
	// the legend starts below the second column
	QVERIFY(table->m_legendRect.left() > 0);
	QCOMPARE(table->m_legendRect.left(), table->m_table.cellRect(0, 0).width());
	// the frame is as tall as its parts
	double height = table->m_topSpacing + table->m_tableRect.height() + table->m_legendSpacing
			+ table->m_legendRect.height();
	// Each heading brings its own spacing, so a frame with two headings adds it twice. The table
	// and the legend are separated by m_legendSpacing once.
	for (const QRectF& r : table->m_headingRects)
		height += r.height() + table->m_headingSpacing;
	QCOMPARE(table->m_wholeFrameRect.height(), height);
	QVERIFY(table->m_legendRect.height() > 0 && table->m_tableRect.height() > 0);
	// a second pass gives the same frame
	const QRectF first = table->m_wholeFrameRect;
	// The rectangle was copied before, since this call computes it anew. A layout that added rows
	// or heights to those of the first pass would give a taller frame here.
	f.layout(*table);
	QCOMPARE(table->m_wholeFrameRect, first);
}


// The inner wall comes first and is skipped, but it still uses up id 0. The three outer components
// therefore show the ids from 1 on.
void ComponentTableFramesTest::outerComponents() {
	Fixture f;
	f.addComponent(RC::RCT_Inside, ReportTest::InnerWall, 10);
	// The area column includes the window: 12 + 3 gives "15.00". The orientation keeps its decimal
	// as "22.5", while the whole number 180 below is shown without one.
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 12, ReportTest::DoubleGlazing, 3).m_orientation = 22.5;
	RC& roof = f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 20);
	// A component with inclination 0 lies flat and has no orientation to show, so its cell expects
	// a dash, while the inclination itself reads "0".
	roof.m_inclination = 0;
	// Resistances are rounded to three decimals, 0.0401 to "0.040"; the absorption coefficient
	// 0.456 below is rounded to two, "0.46".
	roof.m_rse = 0.0401;
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 8).m_absorptionCoefficient = 0.456;
	ReportFrameExteriorComponents frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);

	QCOMPARE(frame.m_headings.size(), size_t(2));
	QCOMPARE(frame.m_headings[0]->text(), QString("<h2>Components</h2>"));
	QCOMPARE(frame.m_topSpacing, double(f.m_report.m_tableSpace));
	// Two header rows and three outer components; the inner wall is not counted.
	QCOMPARE(frame.m_table.rowCount(), 5);
	QCOMPARE(rowTexts(frame.m_table, 1), QStringList({"", "", "m<sup>2</sup>", "Deg", "Deg", "-",
		"m<sup>2</sup>K/W", "m<sup>2</sup>K/W"}));
	// The symbol is compared by its code point, which keeps the check independent of the encoding
	// of the source file.
	QCOMPARE(frame.m_table.cellText(3, 0), QString(QChar(0x03D5)));
	QCOMPARE(rowTexts(frame.m_table, 2), QStringList({"1", "Outer wall [ID&nbsp;5]", "15.00", "22.5", "90",
		"0.60", "0.130", "0.040"}));
	QCOMPARE(rowTexts(frame.m_table, 3), QStringList({"2", "Outer wall [ID&nbsp;5]", "20.00", "-", "0",
		"0.60", "0.130", "0.040"}));
	// Compares columns 2 to 5: area, orientation, inclination and absorption. The orientation 180
	// and the inclination 90 are the values a component has when the test sets none.
	QCOMPARE(rowTexts(frame.m_table, 4).mid(2, 4), QStringList({"8.00", "180", "90", "0.46"}));
	// alignments set before the texts stay
	QCOMPARE(horizontal(frame.m_table, 0, 2), Qt::AlignHCenter);
	QCOMPARE(horizontal(frame.m_table, 1, 2), Qt::AlignLeft);
	QCOMPARE(horizontal(frame.m_table, 3, 2), Qt::AlignRight);
	// The dash of the flat roof is centred, while the orientation one row above is a number and
	// aligned right. The alignment thus depends on the cell's content and not on the column alone.
	QCOMPARE(horizontal(frame.m_table, 3, 3), Qt::AlignHCenter);
	for (int c = 4; c < 8; ++c)
		QCOMPARE(horizontal(frame.m_table, c, 2), Qt::AlignRight);
	// the column widths are the table's shares of the width
	QCOMPARE(frame.m_table.cellRect(1, 2).width(), frame.m_table.cellRect(0, 2).width()*7);
}


// Uses one room for both tables. Each has to pick its own kind of component, yet the ids go on
// through the room: 1 and 2 in the fixed temperature table, 3 in the inner one.
void ComponentTableFramesTest::fixedTemperatureAndInnerComponents() {
	Fixture f;
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 12);
	// Temperatures are stored in Kelvin and shown in Celsius with one decimal: 293.15 gives "20.0"
	// and 258.15 gives "-15.0".
	f.addComponent(RC::RCT_FixedTemperature, ReportTest::InnerWall, 9.5).m_oppositeTemperature = 293.15;
	// A construction without layers has no U-value, so the last cell expects a dash. The area,
	// temperature and surface resistance come from the component and are still shown.
	RC& noU = f.addComponent(RC::RCT_FixedTemperature, ReportTest::NoLayers, 4);
	noU.m_oppositeTemperature = 258.15;
	noU.m_rsi = 0.17;
	f.addComponent(RC::RCT_Inside, ReportTest::InnerWall, 10).m_rsi = 0.25;

	ReportFrameFixedTemperatureComponents fixed(&f.m_report, f.m_report.m_textDocument);
	f.layout(fixed);
	QCOMPARE(fixed.m_table.rowCount(), 4);
	QCOMPARE(rowTexts(fixed.m_table, 0), QStringList({"ID", "Construction", "A", "T<sub>other</sub>",
		"R<sub>si</sub>", "U-Value"}));
	QCOMPARE(fixed.m_table.cellText(3, 1), QString("%1C").arg(QChar(0x00B0)));
	// U = 1/(0.13 + 0.175/2 + 0.02/0.7 + 0.13) with the inside resistance on both sides
	const double u = 1/(0.13 + 0.175/2.0 + 0.02/0.7 + 0.13);
	QCOMPARE(rowTexts(fixed.m_table, 2), QStringList({"1", "Inner wall [ID&nbsp;12]", "9.50", "20.0", "0.130",
		QString::number(u, 'f', 3)}));
	QCOMPARE(rowTexts(fixed.m_table, 3), QStringList({"2", "No layers [ID&nbsp;13]", "4.00", "-15.0", "0.170", "-"}));
	QCOMPARE(horizontal(fixed.m_table, 5, 2), Qt::AlignRight);
	// The dash for the missing U-value is centred, the number in the row above it aligned right.
	QCOMPARE(horizontal(fixed.m_table, 5, 3), Qt::AlignHCenter);

	ReportFrameInteriorComponents inner(&f.m_report, f.m_report.m_textDocument);
	f.layout(inner);
	QCOMPARE(inner.m_table.rowCount(), 3);
	// The same layers with the component's own resistance of 0.25 on both sides: the sum 0.6161
	// gives "1.623".
	const double uInner = 1/(0.25 + 0.175/2.0 + 0.02/0.7 + 0.25);
	QCOMPARE(rowTexts(inner.m_table, 2), QStringList({"3", "Inner wall [ID&nbsp;12]", "10.00", "", "0.250",
		QString::number(uInner, 'f', 3)}));
	// The table keeps six columns like the fixed temperature table, but column 3 carries no value.
	// Its caption is a single space, not an empty text.
	QCOMPARE(rowTexts(inner.m_table, 0).mid(2, 2), QStringList({"A", " "}));
	// the area caption spans the empty column
	QCOMPARE(inner.m_table.cell(2, 0).borderWidth(Ornex::TableCell::Right), 0.0);
	QCOMPARE(inner.m_table.cell(3, 0).borderWidth(Ornex::TableCell::Left), 0.0);
	// The joined look is limited to row 0: there the border between the two columns is 0, while in
	// the unit row the width is negative and so differs from a removed border.
	QVERIFY(inner.m_table.cell(2, 1).borderWidth(Ornex::TableCell::Right) < 0);
}


// Ids that are 0 or cannot be found must give dashes in the cells that depend on them, while the
// component keeps its row and its other values.
void ComponentTableFramesTest::missingItemsShowDash() {
	Fixture f;
	f.addComponent(RC::RCT_Outside, 0, 5, ReportTest::DoubleGlazing, 2, ReportTest::Blind);	// no construction
	f.addComponent(RC::RCT_FixedTemperature, 4711, 3);		// an id the database does not hold
	// This construction exists, but the material of its layer does not, so no U-value can be
	// computed.
	f.addComponent(RC::RCT_Inside, ReportTest::LostMaterial, 3);
	RC& lost = f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 5, 99, 1.5, 77);	// unknown window, shading
	Q_UNUSED(lost);

	ReportFrameExteriorComponents outer(&f.m_report, f.m_report.m_textDocument);
	f.layout(outer);
	QCOMPARE(outer.m_table.cellText(1, 2), QString("-"));

	ReportFrameFixedTemperatureComponents fixed(&f.m_report, f.m_report.m_textDocument);
	f.layout(fixed);
	// Temperature and resistance are properties of the component, so they appear even though the
	// construction is unknown. Only its name and U-value turn into dashes.
	QCOMPARE(rowTexts(fixed.m_table, 2), QStringList({"1", "-", "3.00", "20.0", "0.130", "-"}));

	ReportFrameInteriorComponents inner(&f.m_report, f.m_report.m_textDocument);
	f.layout(inner);
	QCOMPARE(inner.m_table.cellText(5, 2), QString("-"));

	ReportFrameWindows windows(&f.m_report, f.m_report.m_textDocument);
	f.layout(windows);
	// Two header rows and the windows of the components 0 and 3; the second one has an id the
	// database does not know and is listed all the same.
	QCOMPARE(windows.m_table.rowCount(), 4);
	// The window id and area come from the component and stay. The unknown shading 77 reads "-"
	// here, which differs from the "No" of a window without shading.
	QCOMPARE(rowTexts(windows.m_table, 3), QStringList({"99", "-", "3", "1.50", "-", "-", "-", "-", "No"}));

	ReportFrameShadingSystem shading(&f.m_report, f.m_report.m_textDocument);
	f.layout(shading);
	// The shading table lists the unknown id 77 too, with dashes for name and value, and still
	// names the window 99 it belongs to.
	QCOMPARE(rowTexts(shading.m_table, 3), QStringList({"77", "-", "-", "99"}));
}


// One row per outer component with a window, in the order of the room. The components 0 (inner)
// and 2 (no window) drop out, which leaves the walls 1, 3 and 4.
void ComponentTableFramesTest::windows() {
	Fixture f;
	f.addComponent(RC::RCT_Inside, ReportTest::InnerWall, 10, ReportTest::TripleGlazing, 2);	// not listed
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 12, ReportTest::DoubleGlazing, 3);
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 12);								// no window
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 8, ReportTest::TripleGlazing, 2.25, ReportTest::Awning);
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 8, ReportTest::DoubleGlazing, 1, ReportTest::Blind);
	// the structural shading at the window's own position counts; a list too short reads "No"
	f.room().m_shadingControlModel.m_structuralShading[1].m_hasOverhang = true;
	f.room().m_shadingControlModel.m_structuralShading[0].m_hasFinA = true;
	// An overhang on wall 1 and a shading file on wall 3 each suffice for "Yes".
	f.room().m_shadingControlModel.m_structuralShading[3].m_shadingFile = "shading.txt";
	// Leaves the entries 0 to 3, so that wall 4 has a window but no entry of structural shading.
	f.room().m_shadingControlModel.m_structuralShading.resize(4);

	ReportFrameWindows frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);
	QCOMPARE(frame.m_table.rowCount(), 5);
	QCOMPARE(rowTexts(frame.m_table, 0), QStringList({"ID", "Name", "Wall ID", "A", "g", "f<sub>R</sub>",
		"U-Value", "Shading ID", "Struct. Shading"}));
	QCOMPARE(rowTexts(frame.m_table, 1), QStringList({"", "", "", "m<sup>2</sup>", "-", "-", "W/m<sup>2</sup>K",
		"", ""}));
	QCOMPARE(rowTexts(frame.m_table, 2), QStringList({"3", "Double glazing", "1", "3.00", "0.60", "0.70", "1.300",
		"No", "Yes"}));
	// The shading id is formatted as a number of the locale and gets a grouping sign here,
	// "10,001"; the shading table writes the same id as "10001".
	QCOMPARE(rowTexts(frame.m_table, 3), QStringList({"7", "Triple glazing", "3", "2.25", "0.50", "0.80", "0.800",
		"10,001", "Yes"}));
	QCOMPARE(rowTexts(frame.m_table, 4).mid(7), QStringList({"5", "No"}));
	// The word "No" is aligned left, a shading id right, in the same column.
	QCOMPARE(horizontal(frame.m_table, 7, 2), Qt::AlignLeft);
	QCOMPARE(horizontal(frame.m_table, 7, 3), Qt::AlignRight);
	QCOMPARE(horizontal(frame.m_table, 2, 2), Qt::AlignHCenter);
	QCOMPARE(horizontal(frame.m_table, 8, 2), Qt::AlignHCenter);
	QVERIFY(frame.m_legend.text().contains("(glazing and frame)<br>Shading ID"));
}


// Rows are grouped by shading id, not by wall. The blind is used by the components 0, 2 and 3 with
// the windows 7, 3 and 0, which become one row with the ascending list "0, 3, 7".
void ComponentTableFramesTest::shadingSystems() {
	Fixture f;
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 12, ReportTest::TripleGlazing, 3, ReportTest::Blind);
	// An inner component does not count, so its awning adds nothing to the awning row of the outer
	// wall below.
	f.addComponent(RC::RCT_Inside, ReportTest::InnerWall, 12, ReportTest::DoubleGlazing, 3, ReportTest::Awning);
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 12, ReportTest::DoubleGlazing, 3, ReportTest::Blind);
	// A shaded wall without a window still counts and contributes the window id 0.
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 12, 0, 0, ReportTest::Blind);
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 12, ReportTest::DoubleGlazing, 3, ReportTest::Awning);
	// Has a window but no shading, so it must not lead to a row of its own.
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 12, ReportTest::DoubleGlazing, 3);

	ReportFrameShadingSystem frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);
	QCOMPARE(frame.m_table.rowCount(), 4);
	QCOMPARE(rowTexts(frame.m_table, 0), QStringList({"ID", "Name", "z", "Window ID"}));
	QCOMPARE(rowTexts(frame.m_table, 2), QStringList({"5", "Blind", "0.25", "0, 3, 7"}));
	QCOMPARE(rowTexts(frame.m_table, 3), QStringList({"10001", "Awning", "0.40", "3"}));
	QCOMPARE(horizontal(frame.m_table, 2, 2), Qt::AlignHCenter);
	QCOMPARE(horizontal(frame.m_table, 3, 2), Qt::AlignHCenter);
}


// The default locale is switched before the fixture exists, so that what is built and formatted
// afterwards already sees it; cleanup() switches it back.
void ComponentTableFramesTest::germanNumbers() {
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	Fixture f;
	// 1234.5 plus the window area 3 is 1237.5, large enough to show both the grouping point and
	// the decimal comma: "1.237,50".
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 1234.5, ReportTest::DoubleGlazing, 3, ReportTest::Awning);
	f.room().m_constructions[0].m_orientation = 22.5;
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 12, ReportTest::DoubleGlazing, 3, ReportTest::Blind);
	// Shares the awning with the first wall, but its window is unknown. The id must still appear
	// in the awning's window list, without grouping: "3, 4711".
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 12, 4711, 3, ReportTest::Awning);

	ReportFrameExteriorComponents outer(&f.m_report, f.m_report.m_textDocument);
	f.layout(outer);
	QCOMPARE(rowTexts(outer.m_table, 2).mid(2, 2), QStringList({"1.237,50", "22,5"}));

	ReportFrameWindows windows(&f.m_report, f.m_report.m_textDocument);
	f.layout(windows);
	QCOMPARE(rowTexts(windows.m_table, 2).mid(4, 4), QStringList({"0,60", "0,70", "1,300", "10.001"}));

	// the shading value keeps its decimal point, the ids have no digit grouping in the shading table
	ReportFrameShadingSystem shading(&f.m_report, f.m_report.m_textDocument);
	f.layout(shading);
	QCOMPARE(rowTexts(shading.m_table, 2).mid(0, 3), QStringList({"5", "Blind", "0.25"}));
	QCOMPARE(rowTexts(shading.m_table, 3), QStringList({"10001", "Awning", "0.40", "3, 4711"}));
}


// Sixty outer components make a table that needs breaking. The bands have to cover the frame from
// top to bottom, each starting where the one before ends, or a part would be lost or drawn twice.
void ComponentTableFramesTest::longTableBreaksBetweenRows() {
	Fixture f;
	for (int i = 0; i < 60; ++i)
		f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 10 + i);
	ReportFrameExteriorComponents frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);
	const QVector<QRectF> bands = frame.subFrames();
	// the headings with the header rows and the first component, one band per further component
	QCOMPARE(bands.size(), 60);
	QCOMPARE(bands.first().top(), 0.0);
	QCOMPARE(bands.last().bottom(), frame.m_wholeFrameRect.height());
	for (int i = 1; i < bands.size(); ++i)
		QCOMPARE(bands[i].top(), bands[i - 1].bottom());
	// The cell rectangles are relative to the table, so the height of everything above the table
	// is added to compare them with positions in the frame.
	double headings = frame.m_topSpacing;
	for (const QRectF& r : frame.m_headingRects)
		headings += r.height() + frame.m_headingSpacing;
	QCOMPARE(bands.first().bottom(), headings + frame.m_table.cellRect(0, 2).bottom());
	// the last band ends with the legend
	QVERIFY(bands.last().height() > frame.m_legendRect.height());
	QVERIFY(frame.m_wholeFrameRect.height() > 1123);
	// a page that continues the table repeats both header rows above its entries
	const QVector<Ornex::ReportRepeatedHeader> headers = frame.repeatedHeaders();
	QCOMPARE(headers.size(), 1);
	// The repeated part starts at the table and not at the frame's top, so the headings are not
	// repeated.
	QCOMPARE(headers[0].m_top, headings);
	// Measured at column 2, where row 1 has a cell of its own; in columns 0 and 1 the captions
	// span both header rows.
	QCOMPARE(headers[0].m_bottom, headings + frame.m_table.cellRect(2, 1).bottom());
	// The rows end with the table, before the legend.
	QCOMPARE(headers[0].m_rowsBottom, headings + frame.m_tableRect.height());
}

GUITEST_MAIN(ComponentTableFramesTest)
#include "ComponentTableFramesTest.moc"
