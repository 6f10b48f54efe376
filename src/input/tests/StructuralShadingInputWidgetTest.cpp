/*
 * Checks the page that lists a room's components with their windows and lets the user edit
 * structural shading, driving the real widget with simulated clicks and keys. Except for the
 * example project screenshot, the tests set up a database, a room and a page together, change the
 * room directly, and call updateUI() so that the page shows the change. Edits then travel the
 * other way, from table cell, dialog or text field into the room's shading records, which are
 * matched to the components by index. Several tests leave out the refresh on purpose, so that a
 * click meets a table older than the room.
 */
#include "GuiTest_Main.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>

#include <functional>

#include "Ornex_FileSelectionWidget.h"
#include "Ornex_ValidatingLineEdit.h"

#include "RZ_Room.h"

#include "ConstructionTableModel.h"
#include "DBTestFixture.h"
#include "InputTestSupport.h"
#include "StructuralShadingInputDialog.h"
#include "StructuralShadingInputWidget.h"
#include "StructuralShadingTableItemDelegate.h"

namespace {

using Page = StructuralShadingInputWidget;

// Builds one vertical component with 10 of opaque area. The defaults give a south window of area
// 4, so a test row names only what sets it apart.
RZ::RoomConstruction component(unsigned int constructionTypeId, int kind, unsigned int windowTypeId,
	double orientation = 180, double windowArea = 4)
{
	RZ::RoomConstruction c;
	c.m_constructionTypeId = constructionTypeId;
	c.m_kind = kind;
	c.m_windowTypeId = windowTypeId;
	// Without a window type the area is forced to 0, whatever was passed: component(1001,
	// RCT_Outside, 0, 90) ends up with 0, not with the default 4.
	c.m_windowArea = windowTypeId != 0 ? windowArea : 0;
	c.m_opaqueArea = 10;
	c.m_orientation = orientation;
	c.m_inclination = 90;
	return c;
}

/*! Rows of the test room: 0 without construction, 1 window south, 2 inside, 3 to a fixed-temperature
	zone, 4 outside without window, 5 window west, 6 without construction (no row).
*/
void fillRoom(RZ::Room& room) {
	using RC = RZ::RoomConstruction;
	room.m_constructions = { component(0, RC::RCT_Outside, 0), component(1001, RC::RCT_Outside, 1, 180, 3),
		component(1002, RC::RCT_Inside, 0), component(1001, RC::RCT_FixedTemperature, 0),
		component(1001, RC::RCT_Outside, 0, 90), component(1001, RC::RCT_Outside, 2, 270, 2.5), component(0, RC::RCT_Outside, 0) };
	// One record per component, at the same index. assign() also drops records left from an
	// earlier call, so a test can call fillRoom again to restore a room it has changed.
	room.m_shadingControlModel.m_structuralShading.assign(room.m_constructions.size(), RZ::StructuralShading());
	for (size_t i = 0; i < room.m_constructions.size(); ++i) {
		// The id is set before initShadingDevice gets the component, so the call sees the finished
		// component.
		room.m_constructions[i].m_id = unsigned(i);
		room.m_shadingControlModel.m_structuralShading[i].initShadingDevice(room.m_constructions[i]);
	}
	room.m_shadingControlModel.m_structuralShading[1].m_shadingFile = "south.txt";
}

// The page is handed the addresses of db and room, so both are declared before it: members are
// destroyed in reverse order, and the page goes first. The body runs after the page is built,
// which is why tests call updateUI() once the room is filled.
struct Fixture {
	Fixture() : page(nullptr, &db, nullptr, &room) {
		DBTest::fill(db);
		room.m_constructions.clear();
		room.m_shadingControlModel.m_structuralShading.clear();
		page.resize(1002, 466);
	}
	// The lookup goes by object name and gives null if the name in the form changes, which the
	// tests would then dereference.
	QTableWidget* table() { return page.findChild<QTableWidget*>("tableWidgetShadingFiles"); }
	QPlainTextEdit* description() { return page.findChild<QPlainTextEdit*>("plainTextEditDescription"); }
	std::vector<RZ::StructuralShading>& shadings() { return room.m_shadingControlModel.m_structuralShading; }
	/*! Clicks the table at the point of a cell (x from the cell's left edge, or from its right edge when
		negative) and reports the window area that an opened shading dialog showed ("" for no dialog).
		whileOpen runs with the open dialog before it is cancelled.
	*/
	QString clickCell(int row, int column, int x, const std::function<void(StructuralShadingInputDialog*)>& whileOpen = nullptr) {
		QString shown;
		bool done = false;
		// The timer is queued before the click because an opened modal dialog runs its own event
		// loop and holds up mouseClick until it closes. The lambda fires inside that loop, reads
		// the dialog and closes it.
		QTimer::singleShot(0, [&]() {
			done = true;
			StructuralShadingInputDialog* dialog = qobject_cast<StructuralShadingInputDialog*>(QApplication::activeModalWidget());
			if (dialog == nullptr)
				return;
			shown = dialog->findChild<Ornex::ValidatingLineEdit*>("lineEditWindowArea")->text();
			if (whileOpen)
				whileOpen(dialog);
			// whileOpen may have closed the dialog itself, for instance with accept(); a reject()
			// after that would come on top of the result already given.
			if (dialog->isVisible())
				dialog->reject();
		});
		const QRect cell = table()->visualItemRect(table()->item(row, column));
		// In a cell 160 wide, x = -20 gives left + 140 and x = 20 gives left + 20. The rectangle
		// is in viewport coordinates, so the click is sent to the viewport and not to the table.
		const QPoint pos(x >= 0 ? cell.left() + x : cell.left() + cell.width() + x, cell.center().y());
		QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
		// With no dialog the timer is still pending here. It has to fire before the return, since
		// its lambda holds references to the locals of this call.
		if (!done)
			QCoreApplication::processEvents();
		return shown;
	}

	RZ::Database	db;
	RZ::Room		room;
	Page			page;
};

} // namespace


// Qt Test runs the private slots as test functions, and rows() once for each data row that
// rows_data() adds.
class StructuralShadingInputWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void emptyRoom();
	void rows_data();
	void rows();
	void emptyShadingListIsSizedAtTheFirstWindow();
	void editButtonClickGeometry();
	void editAfterTheComponentListGrew();
	void editOnARowThatIsNoWindowAnyMore();
	void shadingFilePath();
	void descriptionRoundTrip();
	void columnWidths();
	void exampleProjectScreenshot();
};


void StructuralShadingInputWidgetTest::emptyRoom() {
	Fixture f;
	QCOMPARE(f.table()->columnCount(), 8);
	QCOMPARE(f.table()->horizontalHeaderItem(7)->text(), QString("Shading file path"));
	QCOMPARE(f.description()->toPlainText(), QString("No structural shading."));
	// Neither component has a construction type, so no row appears, although the first one has a
	// window type. The list is no longer empty, however, and that is enough to replace the
	// placeholder text with an editable, empty description.
	f.room.m_constructions = { component(0, 0, 1), component(0, 1, 0) };
	f.page.updateUI();
	QCOMPARE(f.table()->rowCount(), 0);
	QCOMPARE(f.description()->toPlainText(), QString());
	QVERIFY(!f.description()->isReadOnly());
	QTest::keyClicks(f.description(), "Trees");
	QCOMPARE(f.room.m_shadingControlModel.m_structuralShadingDescription, QString("Trees"));
}


void StructuralShadingInputWidgetTest::rows_data() {
	QTest::addColumn<int>("row");
	/*! Filled columns; the others are empty, flag-less cells. */
	QTest::addColumn<int>("filledColumns");
	QTest::addColumn<bool>("button");
	// An outside component fills 4 columns, or all 8 with a window; the other kinds fill 2. The
	// row without construction is an outside one and so also has 4.
	QTest::newRow("no construction") << 0 << 4 << false;
	QTest::newRow("window south") << 1 << 8 << true;
	QTest::newRow("inside") << 2 << 2 << false;
	QTest::newRow("fixed temperature") << 3 << 2 << false;
	QTest::newRow("outside without window") << 4 << 4 << false;
	QTest::newRow("window west") << 5 << 8 << true;
}


void StructuralShadingInputWidgetTest::rows() {
	QFETCH(int, row);
	QFETCH(int, filledColumns);
	QFETCH(bool, button);

	Fixture f;
	fillRoom(f.room);
	f.page.updateUI();
	QTableWidget* table = f.table();
	// components behind the last one with a construction get no row
	QCOMPARE(table->rowCount(), 6);

	// the component columns read as on the room data page
	const ConstructionTableModel model(nullptr, &f.room, &f.db);
	// Maps table columns 1 to 5 to the model's columns. Entry 0 is a filler that is not read,
	// because column 0 holds the row number and is compared separately.
	const int modelColumns[] = { -1, ConstructionTableModel::CONSTRUCTION_TYPE, ConstructionTableModel::ORIENTATION,
		ConstructionTableModel::INCLINATION, ConstructionTableModel::WINDOW_TYPE, ConstructionTableModel::WINDOW_AREA };
	QCOMPARE(table->item(row, 0)->text(), QString::number(row));
	for (int column = 0; column < 8; ++column) {
		const QTableWidgetItem* item = table->item(row, column);
		QVERIFY(item != nullptr);
		// Unfilled cells still have an item, but one without flags, text, button mark or
		// background. For row 2 this covers columns 2 to 7.
		if (column >= filledColumns) {
			QCOMPARE(item->flags(), Qt::NoItemFlags);
			QVERIFY(item->text().isEmpty());
			QCOMPARE(item->data(Qt::UserRole).toInt(), 0);
			QCOMPARE(item->background().style(), Qt::NoBrush);
			continue;
		}
		// The shade alternates with the row, and the path column has its own pair: row 5 is odd,
		// so it gets #b5d8ff in columns 0 to 6 and #ffe49d in column 7.
		const QColor colour = column == 7 ? QColor(row % 2 == 0 ? "#fff4b8" : "#ffe49d") : QColor(row % 2 == 0 ? "#d6e9ff" : "#b5d8ff");
		QCOMPARE(item->background().color(), colour);
		QCOMPARE(item->flags(), column == 7 ? Qt::ItemIsEditable | Qt::ItemIsEnabled : Qt::ItemFlags(Qt::ItemIsEnabled));
		if (column >= 1 && column <= 5)
			QCOMPARE(item->text(), model.index(row, modelColumns[column]).data(Qt::DisplayRole).toString());
	}
	const QTableWidgetItem* objectCell = table->item(row, 6);
	// A 1 under Qt::UserRole marks a cell with an edit button; the component index role next to it
	// tells which component the button belongs to.
	QCOMPARE(objectCell->data(Qt::UserRole).toInt(), button ? 1 : 0);
	if (button) {
		QCOMPARE(objectCell->data(StructuralShadingTableItemDelegate::COMPONENT_INDEX_ROLE).toInt(), row);
		QCOMPARE(table->item(row, 7)->text(), row == 1 ? QString("south.txt") : QString());
	}
	if (row == 0)
		QCOMPARE(table->item(0, 1)->text(), f.db.invalidConstructionText());
	if (row == 1) {
		QCOMPARE(table->item(1, 1)->text(), QString("Outer wall"));
		QCOMPARE(table->item(1, 4)->text(), QString("Double"));
	}
}


void StructuralShadingInputWidgetTest::emptyShadingListIsSizedAtTheFirstWindow() {
	Fixture f;
	fillRoom(f.room);
	f.shadings().clear();
	f.page.updateUI();
	// Refreshing a room with windows and no records creates all 7 at once, one per component. The
	// path "south.txt" went with the old records, so row 1 shows none.
	QCOMPARE(f.shadings().size(), f.room.m_constructions.size());
	QCOMPARE(f.table()->item(1, 7)->text(), QString());

	// a list that is short but not empty stays as it is; its rows beyond it show no path and open nothing
	f.shadings().resize(3);
	f.page.show();
	QVERIFY(QTest::qWaitForWindowExposed(&f.page));
	f.page.updateUI();
	QCOMPARE(f.shadings().size(), size_t(3));
	// The button mark follows from the component, not from its record, so row 5 keeps its button
	// although index 5 lies beyond the 3 records. The click finds no record to edit and must not
	// create one.
	QCOMPARE(f.table()->item(5, 6)->data(Qt::UserRole).toInt(), 1);
	QCOMPARE(f.clickCell(5, 6, -20), QString());
	QCOMPARE(f.shadings().size(), size_t(3));
}


void StructuralShadingInputWidgetTest::editButtonClickGeometry() {
	Fixture f;
	fillRoom(f.room);
	f.page.show();
	QVERIFY(QTest::qWaitForWindowExposed(&f.page));
	f.page.updateUI();
	QCOMPARE(f.table()->columnWidth(6), 160);

	// inside the button: the dialog on the row's record
	QCOMPARE(f.clickCell(1, 6, -20), QString("3"));
	QCOMPARE(f.clickCell(5, 6, 20), QString("2.5"));
	// no button in the row
	QCOMPARE(f.clickCell(4, 6, -20), QString());
	// a wider cell: its left part is no button
	f.table()->setColumnWidth(6, 300);
	// The button sits at the right of the cell and does not grow with it: in a cell 300 wide a
	// click 60 from the left misses it, while one at 150 hits.
	QCOMPARE(f.clickCell(1, 6, 60), QString());
	QCOMPARE(f.clickCell(1, 6, 300 - 150), QString("3"));
	// a press without release opens nothing
	bool opened = false;
	QTimer::singleShot(0, [&]() { opened = QApplication::activeModalWidget() != nullptr; });
	const QRect cell = f.table()->visualItemRect(f.table()->item(1, 6));
	// About 250 from the left in the 300 wide cell, so the press does land on the button.
	QTest::mousePress(f.table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center() + QPoint(100, 0));
	QCoreApplication::processEvents();
	QVERIFY(!opened);
	// The release goes to another cell, which ends the press without completing a click on the
	// button.
	QTest::mouseRelease(f.table()->viewport(), Qt::LeftButton, Qt::NoModifier, f.table()->visualItemRect(f.table()->item(1, 0)).center());
}


void StructuralShadingInputWidgetTest::editAfterTheComponentListGrew() {
	Fixture f;
	fillRoom(f.room);
	f.page.show();
	QVERIFY(QTest::qWaitForWindowExposed(&f.page));
	f.page.updateUI();
	// new components (the room data page appends them) move the shading records before the page
	// is refreshed
	const RZ::StructuralShading* before = f.shadings().data();
	// Both lists grow together so that the indexes still match. Adding 200 records to the 7 is
	// meant to make the vector reallocate, and the check after the loop confirms it; a record
	// pointer kept since the last refresh would now dangle.
	for (int i = 0; i < 200; ++i) {
		f.room.m_constructions.push_back(component(0, 0, 0));
		f.shadings().emplace_back();
	}
	QVERIFY(f.shadings().data() != before);
	// The new area differs from the 2.5 set by fillRoom, so the text in the dialog tells whether
	// it read the current record or an old one.
	f.shadings()[5].m_windowArea = 7.25;
	f.shadings()[5].m_windowHeight = 2.5;

	// the dialog edits the room's record as it is now; the row is refreshed afterwards
	const QString shown = f.clickCell(5, 6, -20, [&](StructuralShadingInputDialog* dialog) {
		QCOMPARE(dialog->findChild<Ornex::ValidatingLineEdit*>("lineEditWindowHeight")->text(), QString("2.5"));
		f.shadings()[5].m_shadingFile = "west.txt";
	});
	QCOMPARE(shown, QString("7.25"));
	// Cancel restored the record as opened; the row shows the record
	QCOMPARE(f.shadings()[5].m_shadingFile, QString());
	QCOMPARE(f.table()->item(5, 7)->text(), QString());

	// Shows that the lambda ran to its end; without a dialog clickCell would just return an empty
	// string and the accept step would be skipped unnoticed.
	bool checked = false;
	f.clickCell(5, 6, -20, [&](StructuralShadingInputDialog* dialog) {
		f.shadings()[5].m_shadingFile = "west.txt";
		dialog->accept();
		checked = true;
	});
	QVERIFY(checked);
	QCOMPARE(f.table()->item(5, 7)->text(), QString("west.txt"));
	QCOMPARE(f.table()->item(5, 7)->flags(), Qt::ItemIsEditable | Qt::ItemIsEnabled);
}


void StructuralShadingInputWidgetTest::editOnARowThatIsNoWindowAnyMore() {
	Fixture f;
	fillRoom(f.room);
	f.page.show();
	QVERIFY(QTest::qWaitForWindowExposed(&f.page));
	f.page.updateUI();
	// changed on the room data page, the table not yet refreshed
	f.room.m_constructions[5].m_kind = RZ::RoomConstruction::RCT_Inside;
	// Row 1 is changed too but not clicked: its button mark must disappear as well, which shows
	// that the click on row 5 refreshes the whole table.
	f.room.m_constructions[1].m_windowTypeId = 0;
	QCOMPARE(f.clickCell(5, 6, -20), QString());
	// the table shows the room as it is now
	QCOMPARE(f.table()->item(5, 6)->data(Qt::UserRole).toInt(), 0);
	QCOMPARE(f.table()->item(1, 6)->data(Qt::UserRole).toInt(), 0);

	// and a shorter component list
	fillRoom(f.room);
	f.page.updateUI();
	// The table still has 6 rows, so the clicked row points at component 5 of a room that now has
	// 2. The click has to check the index against the room before using it.
	f.room.m_constructions.resize(2);
	f.shadings().resize(2);
	QCOMPARE(f.clickCell(5, 6, -20), QString());
	QCOMPARE(f.table()->rowCount(), 2);
	QCOMPARE(f.clickCell(1, 6, -20), QString("3"));
}


void StructuralShadingInputWidgetTest::shadingFilePath() {
	Fixture f;
	QTemporaryDir projectDir;
	f.room.m_projectFile = projectDir.filePath("office.rmxml");
	// Creates an empty file for the chooser to select; the temporary QFile closes it at the end of
	// the statement. The project file is not created, as only its folder matters here.
	QFile(projectDir.filePath("west.txt")).open(QIODevice::WriteOnly);
	fillRoom(f.room);
	// the list one entry short of the last window row
	f.shadings().resize(5);
	f.page.show();
	QVERIFY(QTest::qWaitForWindowExposed(&f.page));
	f.page.updateUI();
	QTableWidget* table = f.table();
	QVERIFY(table->item(5, 7)->text().isEmpty());

	table->editItem(table->item(5, 7));
	Ornex::FileSelectionWidget* chooser = table->findChild<Ornex::FileSelectionWidget*>();
	QVERIFY(chooser != nullptr);
	// the chooser starts in the project's folder, right-aligned with the cell and 500 pixels high
	QTreeView* tree = chooser->treeView();
	QCOMPARE(static_cast<QFileSystemModel*>(tree->model())->filePath(tree->rootIndex()), QDir(projectDir.path()).absolutePath());
	const QRect cell = table->visualItemRect(table->item(5, 7));
	QCOMPARE(chooser->height(), 500);
	// A cell narrower than 500 gets a chooser wider than itself, which then extends to the left
	// because the right edges are aligned.
	QCOMPARE(chooser->width(), qMax(cell.width(), 500));
	QCOMPARE(chooser->geometry().right(), cell.right());
	QLineEdit* path = chooser->findChild<QLineEdit*>("lineEditFilename");
	QTest::keyClicks(path, "west.txt");
	QTest::keyClick(path, Qt::Key_Return);
	// Qt removes a closed editor through the event loop, so the check waits and accepts a chooser
	// that is either gone or hidden.
	QTRY_VERIFY(table->findChild<Ornex::FileSelectionWidget*>() == nullptr || !table->findChild<Ornex::FileSelectionWidget*>()->isVisible());
	// Storing the path for row 5 grows the list from 5 to 6 records, just far enough for index 5
	// and not to all 7 components.
	QCOMPARE(f.shadings().size(), size_t(6));
	QCOMPARE(f.shadings()[5].m_shadingFile, QString("west.txt"));
	QCOMPARE(table->item(5, 7)->text(), QString("west.txt"));

	// a pasted path of another row goes into that row's record only
	table->item(1, 7)->setText("/data/south.txt");
	QCOMPARE(f.shadings()[1].m_shadingFile, QString("/data/south.txt"));
	QCOMPARE(f.shadings()[5].m_shadingFile, QString("west.txt"));
	// a refresh writes nothing back
	const std::vector<RZ::StructuralShading> stored = f.shadings();
	f.page.updateUI();
	// The refresh sets the path cells again, which must not count as user edits. Whole records and
	// the list length are compared, so other unwanted writes show up too.
	QVERIFY(f.shadings() == stored);
}


void StructuralShadingInputWidgetTest::descriptionRoundTrip() {
	Fixture f;
	fillRoom(f.room);
	f.room.m_shadingControlModel.m_structuralShadingDescription = "Balcony slab above the south window.";
	f.page.updateUI();
	QCOMPARE(f.description()->toPlainText(), QString("Balcony slab above the south window."));
	// Filling the text field also raises its change signal, so this checks that the refresh left
	// the room's description intact.
	QCOMPARE(f.room.m_shadingControlModel.m_structuralShadingDescription, QString("Balcony slab above the south window."));
	// Setting the text leaves the cursor at the start; without this step the typed words would
	// land in front of the sentence.
	f.description()->moveCursor(QTextCursor::End);
	QTest::keyClicks(f.description(), " Trees.");
	QCOMPARE(f.room.m_shadingControlModel.m_structuralShadingDescription, QString("Balcony slab above the south window. Trees."));
	f.room.m_shadingControlModel.m_structuralShadingDescription.clear();
	f.page.updateUI();
	QVERIFY(f.description()->toPlainText().isEmpty());
}


void StructuralShadingInputWidgetTest::columnWidths() {
	Fixture f;
	fillRoom(f.room);
	f.page.show();
	QVERIFY(QTest::qWaitForWindowExposed(&f.page));
	f.page.updateUI();
	QTableWidget* table = f.table();
	f.page.resize(1600, 466);
	QCOMPARE(table->columnWidth(6), 160);
	int used = 0;
	// Each of the first seven columns counts with 2 extra pixels. If their widths add up to 700,
	// used is 714, and a table 1580 wide leaves 1580 - 714 - 1 = 865 for the last column.
	for (int column = 0; column < 7; ++column)
		used += table->columnWidth(column) + 2;
	QVERIFY(table->width() - used - 1 > 100);
	QCOMPARE(table->columnWidth(7), table->width() - used - 1);
	QCOMPARE(table->verticalHeader()->defaultSectionSize(), table->verticalHeader()->fontMetrics().lineSpacing() + 6);

	// too narrow for a rest of more than 100 pixels: the last column keeps its width
	const int last = table->columnWidth(7);
	f.page.resize(used + 50, 466);
	QCOMPARE(table->columnWidth(7), last);
	// The page is now 100 wider than at 1600. The other columns keep their widths, so the path
	// column takes the whole difference, and the narrow size in between leaves no trace.
	f.page.resize(1700, 466);
	QCOMPARE(table->columnWidth(7), last + 100);
}


void StructuralShadingInputWidgetTest::exampleProjectScreenshot() {
	QTemporaryDir userDir;
	RZ::Database db;
	RZ::Room room;
	InputTest::loadExampleProject(db, room, userDir.path());
	// The loaded project has to bring at least two shading records, since the index is not
	// checked. The path is set before the refresh so that it appears in the picture.
	room.m_shadingControlModel.m_structuralShading[1].m_shadingFile = "shading/west.txt";
	Page page(nullptr, &db, nullptr, &room);
	page.resize(1280, 466);
	page.show();
	QVERIFY(QTest::qWaitForWindowExposed(&page));
	page.updateUI();
	QTableWidget* table = page.findChild<QTableWidget*>("tableWidgetShadingFiles");
	QVERIFY(table->rowCount() >= 3);
	QCOMPARE(table->item(0, 6)->data(Qt::UserRole).toInt(), 1);
	GuiTest::saveScreenshot(&page, "structural_shading_page");
}

GUITEST_MAIN(StructuralShadingInputWidgetTest)
#include "StructuralShadingInputWidgetTest.moc"
