/*	The report's construction frames (layers of a construction type) and the component details.  */
#include <QtTest>

#include "GuiTest_Main.h"

#include "Ornex_LanguageHandler.h"
#include "Ornex_ReportFrameItemBase.h"

#include "ReportFrameComponentDetails.h"
#include "ReportFrameConstruction.h"
#include "ReportInputFixture.h"

using ReportTest::Fixture;
using RC = RZ::RoomConstruction;

// Constructions are addressed by their database id and need no component in the room, while the
// details frame collects windows and materials from the room's components. The tests for the
// latter therefore add components and lay the same frame out again.
class ConstructionFramesTest : public QObject {
	Q_OBJECT
private slots:
	// Runs once before the first test, so the language handler is set up before materialDetails()
	// switches the language through it.
	void initTestCase() {
		Ornex::LanguageHandler::instance().setup("WendoraTest", "ReportTest", "Wendora");
	}
	// Resets the language after each data row; the German row of materialDetails() would otherwise
	// affect the tests after it.
	void cleanup() { Ornex::LanguageHandler::setLangId("en"); }
	void layers_data();
	void layers();
	void firstFrameCarriesHeadingAndLegend();
	void windowDetails();
	void materialDetails_data();
	void materialDetails();
};


// The rows are the expected lines below the two header rows. An entry starting with "No layers"
// stands for the message row, whose other cells are empty because the message spans them.
void ConstructionFramesTest::layers_data() {
	QTest::addColumn<int>("id");
	QTest::addColumn<QString>("heading");
	QTest::addColumn<QList<QStringList> >("rows");
	QTest::newRow("outer wall") << int(ReportTest::OuterWall) << "<h3>Outer wall [5]</h3>" << QList<QStringList>{
		{"1", "Concrete", "175.00", "2.000", "2,400.0", "850"},
		{"2", "Mineral wool", "120.00", "0.040", "30.0", "1,030"}};
	QTest::newRow("no layers") << int(ReportTest::NoLayers) << "<h3>No layers [13]</h3>"
							   << QList<QStringList>{{"No layers", "", "", "", "", ""}};
	// The thickness belongs to the construction and is still shown; the name and the material
	// properties are dashes because no material 99 is found.
	QTest::newRow("unknown material") << int(ReportTest::LostMaterial) << "<h3>Lost material [14]</h3>"
									  << QList<QStringList>{{"99", "-", "100.00", "-", "-", "-"}};
	// The construction has two materials but a thickness for the first one alone. The second layer
	// stays in the table with its properties and a dash for d.
	QTest::newRow("thickness list too short") << int(ReportTest::ShortThicknesses) << "<h3>Short [15]</h3>"
		<< QList<QStringList>{{"1", "Concrete", "100.00", "2.000", "2,400.0", "850"},
							  {"3", "Plaster", "-", "0.700", "1,400.0", "1,000"}};
	// An unknown id and the id 0 of a component without construction give the same result: a dash
	// with the id in the heading and the message row.
	QTest::newRow("not in the database") << 4711 << "<h3>- [4711]</h3>"
										 << QList<QStringList>{{"No layers", "", "", "", "", ""}};
	QTest::newRow("component without construction") << 0 << "<h3>- [0]</h3>"
													<< QList<QStringList>{{"No layers", "", "", "", "", ""}};
}


void ConstructionFramesTest::layers() {
	QFETCH(int, id);
	QFETCH(QString, heading);
	QFETCH(QList<QStringList>, rows);
	Fixture f;
	// With false the frame has two items, the construction's heading and its table;
	// firstFrameCarriesHeadingAndLegend() covers true.
	ReportFrameConstruction frame(&f.m_report, f.m_report.m_textDocument, false, id);
	f.layout(frame);

	QCOMPARE(frame.items().size(), size_t(2));
	QCOMPARE(frame.m_constructionHeading.text(), heading);
	// Two header rows are added to the layers, or to the single message row.
	QCOMPARE(frame.m_table.rowCount(), rows.size() + 2);
	QCOMPARE(rowTexts(frame.m_table, 0), QStringList({"ID", "Material", "d", "&lambda;", "&rho;", "c"}));
	QCOMPARE(rowTexts(frame.m_table, 1), QStringList({"", "", "mm", "W/mK", "kg/m<sup>3</sup>", "J/kgK"}));
	QCOMPARE(frame.m_table.cell(0, 0).rowSpan(), 2);
	for (int r = 0; r < rows.size(); ++r)
		QCOMPARE(rowTexts(frame.m_table, r + 2), rows[r]);
	// The first text of the data tells which layout to expect, as the message row is centred
	// across six columns and layer rows are aligned by column.
	if (rows.first().first() == "No layers") {
		QCOMPARE(frame.m_table.cell(0, 2).columnSpan(), 6);
		QCOMPARE(frame.m_table.cell(0, 2).alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
	}
	else {
		QCOMPARE(frame.m_table.cell(0, 2).alignment(), Qt::AlignRight);
		QCOMPARE(frame.m_table.cell(1, 2).alignment(), Qt::AlignLeft);
		// Numbers are aligned right and dashes centred. In the first layer, dashes occur for the
		// unknown material, where d is still a number. The casts give QCOMPARE the same type on
		// both sides.
		for (int c = 2; c < 6; ++c)
			QCOMPARE(frame.m_table.cell(c, 2).alignment(), frame.m_table.cellText(c, 2) == "-"
					 ? Qt::Alignment(Qt::AlignHCenter) : Qt::Alignment(Qt::AlignRight));
	}
	// The frame ends with its last item, with no space added below it.
	QCOMPARE(frame.m_wholeFrameRect.height(), frame.items().back()->rect().bottom());
}


// The flag adds two items, the chapter heading and the legend, to the two of a plain frame.
void ConstructionFramesTest::firstFrameCarriesHeadingAndLegend() {
	Fixture f;
	ReportFrameConstruction first(&f.m_report, f.m_report.m_textDocument, true, ReportTest::OuterWall);
	ReportFrameConstruction second(&f.m_report, f.m_report.m_textDocument, false, ReportTest::InnerWall);
	f.layout(first);
	f.layout(second);
	QCOMPARE(first.items().size(), size_t(4));
	QCOMPARE(first.m_heading.text(), QString("<h2>Constructions</h2>"));
	QVERIFY(first.m_legend.text().startsWith("<small>Layers will shown from outside (top) to inside.<br>Symbols:<br>"));
	QVERIFY(first.m_legend.text().endsWith("c - specific heat capacity</small>"));
	// Both constructions have two layers, so the extra height comes from the heading and the
	// legend.
	QVERIFY(first.m_wholeFrameRect.height() > second.m_wholeFrameRect.height());
	QCOMPARE(second.m_constructionHeading.text(), QString("<h3>Inner wall [12]</h3>"));
}


// The first pass has a window on an inner component alone, which does not count, so the table
// shows its header row and the message.
void ConstructionFramesTest::windowDetails() {
	Fixture f;
	f.addComponent(RC::RCT_Inside, ReportTest::InnerWall, 10, ReportTest::TripleGlazing, 2);
	ReportFrameComponentDetails frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);
	QCOMPARE(frame.m_heading.text(), QString("<h2>Component details</h2>"));
	QCOMPARE(frame.m_windowsTable.rowCount(), 2);
	QCOMPARE(rowTexts(frame.m_windowsTable, 0), QStringList({"ID", "Name", "Producer", "ProductID", "Source",
		"UserKey"}));
	QCOMPARE(frame.m_windowsTable.cellText(0, 1), QString("No windows"));
	QCOMPARE(frame.m_windowsTable.cell(0, 1).columnSpan(), 6);

	// one row per wall, also for the same window type
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 10, ReportTest::DoubleGlazing, 2);
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 10, ReportTest::DoubleGlazing, 2);
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 10, 42, 2);
	// Lays the same frame out again with three more components. The message row has to give way to
	// the entries, which makes one header row plus three windows.
	f.layout(frame);
	QCOMPARE(frame.m_windowsTable.rowCount(), 4);
	QCOMPARE(rowTexts(frame.m_windowsTable, 1), QStringList({"3", "Double glazing", "Fenster AG", "F-3", "catalogue",
		"office"}));
	QCOMPARE(rowTexts(frame.m_windowsTable, 2), rowTexts(frame.m_windowsTable, 1));
	// A window missing from the database keeps its row, with the id and dashes.
	QCOMPARE(rowTexts(frame.m_windowsTable, 3), QStringList({"42", "-", "-", "-", "-", "-"}));
	QCOMPARE(frame.m_windowsTable.cell(0, 1).alignment(), Qt::AlignRight);
	QCOMPARE(frame.m_windowsTable.cell(0, 0).alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
	QCOMPARE(frame.items().size(), size_t(5));
}


// The name "Concrete" is expected in both languages; the producer has an English text alone and
// differs.
void ConstructionFramesTest::materialDetails_data() {
	QTest::addColumn<QString>("language");
	QTest::addColumn<QString>("producer");
	QTest::newRow("English") << "en" << "Betonwerk Nord";
	QTest::newRow("German: an English-only text stays empty") << "de" << "";
}


// Runs once per language, set before the fixture is created.
void ConstructionFramesTest::materialDetails() {
	QFETCH(QString, language);
	QFETCH(QString, producer);
	Ornex::LanguageHandler::setLangId(language);
	Fixture f;
	ReportFrameComponentDetails frame(&f.m_report, f.m_report.m_textDocument);
	f.layout(frame);
	QCOMPARE(frame.m_materialsTable.cellText(0, 1), QString("No materials"));

	// Unlike the windows, materials are collected from outer, inner and fixed temperature
	// components. The two walls give concrete, mineral wool and plaster, the third construction
	// the unknown material 99, and the component without construction nothing. With the header
	// this makes five rows, ascending by id.
	f.addComponent(RC::RCT_Outside, ReportTest::OuterWall, 10);
	f.addComponent(RC::RCT_Inside, ReportTest::InnerWall, 10);
	f.addComponent(RC::RCT_FixedTemperature, ReportTest::LostMaterial, 10);
	f.addComponent(RC::RCT_Outside, 0, 10);
	f.layout(frame);
	// concrete is used by two construction types and listed once
	QCOMPARE(frame.m_materialsTable.rowCount(), 5);
	QCOMPARE(rowTexts(frame.m_materialsTable, 0).last(), QString("Comment"));
	// A known material without a text has an empty cell; the unknown material 99 has dashes
	// instead.
	QCOMPARE(rowTexts(frame.m_materialsTable, 1), QStringList({"1", "Concrete", producer, "", "", ""}));
	QCOMPARE(frame.m_materialsTable.cellText(1, 2), QString("Mineral wool"));
	QCOMPARE(frame.m_materialsTable.cellText(1, 3), QString("Plaster"));
	QCOMPARE(rowTexts(frame.m_materialsTable, 4), QStringList({"99", "-", "-", "-", "-", "-"}));
	QCOMPARE(frame.m_materialsTable.cell(0, 1).alignment(), Qt::AlignRight);
	QCOMPARE(frame.m_materialsTable.cell(2, 0).alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}

GUITEST_MAIN(ConstructionFramesTest)
#include "ConstructionFramesTest.moc"
