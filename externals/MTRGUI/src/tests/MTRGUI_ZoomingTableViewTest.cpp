// Tests of the zooming table view: font zoom limits, jumps with Ctrl and the arrow keys, copy,
// and every paste message (each leaving the data unchanged) next to the pastes that succeed.
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QTimer>

#include "GuiTest_Main.h"

#include "MTRGUI_ClimateDataTableModel.h"
#include "MTRGUI_ClimatePasteParser.h"
#include "MTRGUI_ZoomingTableView.h"

#include "MTRGUI_TestHelpers.h"

using namespace MTRGUITest;
using MTRGUI::ZoomingTableView;

namespace {

// Drives the zooming table view through simulated key, wheel and mouse events and checks the
// outcome in the loader, the clipboard, the font or the recorded message boxes. Each test gets a
// new view and model on a loader filled with a generated year of hourly data. The model works on
// the loader of the test object itself, so tests prepare data there directly and find pasted
// values there. The paste tests copy the loader beforehand and compare series and time points
// exactly, value by value, to show that a refused paste left nothing behind.
bool sameData(const CDL & a, const CDL & b) {
	for (unsigned int s = 0; s < CDL::NUM_CLIMATE_COMPONENTS; ++s)
		if (a.m_data[s] != b.m_data[s])
			return false;
	return a.m_timePoints == b.m_timePoints;
}

} // namespace


class ZoomingTableViewTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void wheelZoomsWithinLimits();
	void columnsFitTheFont();
	void ctrlArrowsJumpToTheEdges();
	void copyWritesTabSeparatedLines();
	void pasteErrorsChangeNothing_data();
	void pasteErrorsChangeNothing();
	void pastesThatSucceed();
	void copyThenPasteGivesTheSameData();
	void parserGivesTheBlock();
	void timeHeaderOffersTheTimeUnits();

private:
	void select(int top, int left, int bottom, int right);
	void paste(const QString & text, int row, int column);
	void wheel(int dx, int dy, Qt::KeyboardModifiers modifiers);

	// The model holds the address of this member. Table column 0 is the time, column c shows
	// series c - 1, so column 1 is m_data[0].
	CDL								m_loader;
	MTRGUI::ClimateDataTableModel	*m_model = nullptr;
	ZoomingTableView				*m_view = nullptr;
};


void ZoomingTableViewTest::init() {
	m_loader = makeLoader(ALL_SERIES);
	// The view goes before the model it refers to; in the first run both are null and delete does
	// nothing.
	delete m_view;
	delete m_model;
	m_model = new MTRGUI::ClimateDataTableModel;
	m_model->setClimateDataLoader(&m_loader);
	m_view = new ZoomingTableView;
	m_view->setModel(m_model);
	m_view->resize(800, 400);
	// Keeps text copied by an earlier test from being taken for a result of the next one.
	QGuiApplication::clipboard()->clear();
}


void ZoomingTableViewTest::select(int top, int left, int bottom, int right) {
	// Replaces the selection but leaves the current index where it is; ctrlArrowsJumpToTheEdges
	// depends on that.
	m_view->selectionModel()->select(QItemSelection(m_model->index(top, left), m_model->index(bottom, right)),
									 QItemSelectionModel::ClearAndSelect);
}


void ZoomingTableViewTest::paste(const QString & text, int row, int column) {
	QGuiApplication::clipboard()->setText(text);
	// The one selected cell is the upper left corner of the block to be pasted; the size of the
	// block comes from the text.
	select(row, column, row, column);
	QTest::keyClick(m_view, Qt::Key_V, Qt::ControlModifier);
}


void ZoomingTableViewTest::wheel(int dx, int dy, Qt::KeyboardModifiers modifiers) {
	const QPointF pos(10, 10);
	// The angle is given in eighths of a degree, so 120 is one 15 degree notch of a usual wheel.
	// The pixel delta stays empty.
	QWheelEvent event(pos, m_view->mapToGlobal(pos.toPoint()), QPoint(), QPoint(dx, dy), Qt::NoButton, modifiers,
					  Qt::NoScrollPhase, false);
	// A scroll area gets its wheel events through the viewport. sendEvent delivers at once, so the
	// font has its new size on return.
	QCoreApplication::sendEvent(m_view->viewport(), &event);
	// A failing QVERIFY leaves only this helper: the failure is recorded, but the calling test
	// runs on.
	QVERIFY(modifiers == Qt::NoModifier || event.isAccepted());
}


void ZoomingTableViewTest::wheelZoomsWithinLimits() {
	QCOMPARE(m_view->font().pointSize(), 9);
	wheel(0, 120, Qt::ControlModifier);
	QCOMPARE(m_view->font().pointSize(), 10);
	wheel(0, -120, Qt::ControlModifier);
	wheel(0, -120, Qt::ControlModifier);
	QCOMPARE(m_view->font().pointSize(), 8);
	// From 8 points four steps reach the lower limit of 4, the other six must change nothing.
	for (int i = 0; i < 10; ++i)
		wheel(0, -120, Qt::ControlModifier);
	QCOMPARE(m_view->font().pointSize(), 4);		// and the event is still accepted at the limit
	wheel(120, 0, Qt::ControlModifier);			// a horizontal turn enlarges
	QCOMPARE(m_view->font().pointSize(), 5);
	QFont f = m_view->font();
	// Puts the font straight at the upper limit, where one more step up must have no effect.
	f.setPointSize(100);
	m_view->setFont(f);
	wheel(0, 120, Qt::ControlModifier);
	QCOMPARE(m_view->font().pointSize(), 100);
	wheel(0, -120, Qt::NoModifier);				// plain turns scroll
	QCOMPARE(m_view->font().pointSize(), 100);
}


void ZoomingTableViewTest::columnsFitTheFont() {
	m_view->onFontChanged();
	QFont bold = m_view->font();
	// The expected widths are measured in bold, as the columns have to hold their header texts in
	// that face.
	bold.setBold(true);
	const QFontMetrics fm(bold);
	// The time column is sized by a sample date/time stamp with two spare letters, plus 4 pixels.
	QCOMPARE(m_view->horizontalHeader()->sectionSize(0), fm.boundingRect("15.01.2007 15:00:00xx").width() + 4);
	// Column 4 is series 3; its width comes from the title with the unit, without the spare
	// letters.
	QCOMPARE(m_view->horizontalHeader()->sectionSize(4), fm.boundingRect("DiffuseRadiationHorizontal [W/m2]").width() + 4);
	const int before = m_view->horizontalHeader()->sectionSize(4);
	// Two notches, from 9 to 11 points: zooming has to refit the columns without a further call of
	// onFontChanged.
	wheel(0, 120, Qt::ControlModifier);
	wheel(0, 120, Qt::ControlModifier);
	QVERIFY(m_view->horizontalHeader()->sectionSize(4) > before);
}


void ZoomingTableViewTest::ctrlArrowsJumpToTheEdges() {
	m_view->setCurrentIndex(m_model->index(5, 2));
	QTest::keyClick(m_view, Qt::Key_Down, Qt::ControlModifier);
	// A year has 8760 hourly rows, so the last is 8759; the column stays the same.
	QCOMPARE(m_view->currentIndex(), m_model->index(8759, 2));
	QTest::keyClick(m_view, Qt::Key_Left, Qt::ControlModifier);
	QCOMPARE(m_view->currentIndex(), m_model->index(8759, 0));
	QTest::keyClick(m_view, Qt::Key_Up, Qt::ControlModifier);
	QCOMPARE(m_view->currentIndex(), m_model->index(0, 0));

	// with Shift: the selection grows to the edge, the target becomes current
	m_view->setCurrentIndex(m_model->index(5, 2));
	// Selects rows 5 to 7 of columns 2 and 3 while cell (5, 2) remains current, the cell the jump
	// starts from.
	select(5, 2, 7, 3);
	QTest::keyClick(m_view, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
	QCOMPARE(m_view->currentIndex(), m_model->index(5, 9));
	const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
	// Three rows times columns 2 to 9, which makes 24 cells: the jump widens the selection but
	// keeps its rows.
	QCOMPARE(selected.size(), 3 * 8);
	for (const QModelIndex & idx : selected) {
		QVERIFY(idx.row() >= 5 && idx.row() <= 7);
		QVERIFY(idx.column() >= 2 && idx.column() <= 9);
	}
}


void ZoomingTableViewTest::copyWritesTabSeparatedLines() {
	m_loader.m_data[0][0] = 1.5;
	// The value for missing data, which is shown and copied as "---".
	m_loader.m_data[1][0] = -9999;
	m_loader.m_data[0][1] = 1234.567;
	m_loader.m_data[1][1] = 80;
	select(0, 1, 1, 2);
	QTest::keyClick(m_view, Qt::Key_C, Qt::ControlModifier);
	// Values are copied as displayed, with two decimals and thousands separators: 1234.567 becomes
	// 1,234.57. The last line ends with a line break too.
	QCOMPARE(QGuiApplication::clipboard()->text(), QString("1.50\t---\n1,234.57\t80.00\n"));

	m_view->copyToClipBoard(ZoomingTableView::CM_Header);
	QCOMPARE(QGuiApplication::clipboard()->text(),
			 QString("Temperature [C]\tRelativeHumidity [%]\n1.50\t---\n1,234.57\t80.00\n"));
	// the table has its own time column: no date/time column is added
	m_view->copyToClipBoard(ZoomingTableView::CM_HeaderAndDateTime);
	QVERIFY(QGuiApplication::clipboard()->text().startsWith("Temperature [C]"));

	// A marker text: copying without a selection must leave the clipboard alone rather than empty
	// it.
	QGuiApplication::clipboard()->setText("unchanged");
	m_view->selectionModel()->clearSelection();
	m_view->copyToClipBoard(ZoomingTableView::CM_Values);
	QCOMPARE(QGuiApplication::clipboard()->text(), QString("unchanged"));
}


void ZoomingTableViewTest::pasteErrorsChangeNothing_data() {
	// True gives the loader its own time points, which makes column 0 editable; with false the
	// data stay hourly and that column is disabled.
	QTest::addColumn<bool>("timePoints");
	QTest::addColumn<int>("column");
	QTest::addColumn<QString>("text");
	QTest::addColumn<QString>("message");

	QTest::newRow("time column of hourly data") << false << 0 << "1\t2\n"
		<< "Cannot paste into disabled column. Please select editable column, first!";
	QTest::newRow("cell count") << true << 1 << "1\t2\n3\n"
		<< "Row #2 contains 1 colums, but previous row(s) contained 2.";
	// The empty line is not skipped; it counts as a row with one empty cell.
	QTest::newRow("empty line in the middle") << true << 1 << "1\t2\n\n3\t4\n"
		<< "Row #2 contains 1 colums, but previous row(s) contained 2.";
	QTest::newRow("first cell") << true << 1 << "1\t2\nx\t2\n"
		<< "Value x in column 1 of row #2 is not a valid number.";
	// The tab at the end opens a second, empty cell. Its text is quoted as it is, hence the two
	// blanks in the message.
	QTest::newRow("another cell") << true << 1 << "1\t\n"
		<< "Value  in column 2 of row #1 is not a valid number.";
	// Cells are numbered from 1 with the time included, so z is in column 2.
	QTest::newRow("cell after a time") << true << 0 << "2\tz\n"
		<< "Value z in column 2 of row #1 is not a valid number.";
	QTest::newRow("time neither number nor stamp") << true << 0 << "01-01-2007\t5\n"
		<< "Time value 01-01-2007 in row #1 is neither a number nor a value date/time stamp (expected format is 'dd.MM.yyyy hh:mm:ss').";
	// The stamp has the expected form, but there is no month 13.
	QTest::newRow("stamp outside the calendar") << true << 0 << "01.13.2007 00:00:00\t5\n"
		<< "Time value 01.13.2007 00:00:00 in row #1 is neither a number nor a value date/time stamp (expected format is 'dd.MM.yyyy hh:mm:ss').";
	// The first row decides whether the times of the block are numbers or stamps; later rows must
	// follow it.
	QTest::newRow("stamp after a number") << true << 0 << "2\t5\n01.01.2007 01:00:00\t6\n"
		<< "Time value 01.01.2007 01:00:00 in row #2 is a date/time stamp, but previous rows had a number value.";
	QTest::newRow("number after a stamp") << true << 0 << "01.01.2007 01:00:00\t5\n2\t6\n"
		<< "Time value 2 in row #2 is a value, but previous rows had a date/time stamp.";
}


void ZoomingTableViewTest::pasteErrorsChangeNothing() {
	QFETCH(bool, timePoints);
	QFETCH(int, column);
	QFETCH(QString, text);
	QFETCH(QString, message);
	if (timePoints)
		setHourlyTimePoints(m_loader, 10);
	// Even with the column in date/time form, a number is accepted as time: "2\tz" fails only at
	// its second cell.
	m_model->setTimeColumnType(true, QString());
	const CDL before = m_loader;
	// Must exist before the paste, since it answers the box; a real one would wait for a user.
	LibraryMessageBoxes boxes;
	paste(text, 3, column);
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_text, message);
	QCOMPARE(boxes.last().m_icon, QMessageBox::Critical);
	QVERIFY(boxes.last().m_title.isEmpty());
	// Holds also where good rows come before the faulty one, so the whole text must be checked
	// before the first value is written.
	QVERIFY(sameData(m_loader, before));
}


void ZoomingTableViewTest::pastesThatSucceed() {
	LibraryMessageBoxes boxes;
	// series: the other decimal separator is read by the locale-independent fallback
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	// With the German default the comma in "2,25" is the decimal separator and "1.5" needs the
	// fallback. The "---" is read back as missing.
	paste("1.5\t2,25\n---\t7\n", 10, 1);
	// The default locale applies to the whole program, so it is changed back before the first
	// check that could leave the function.
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	QCOMPARE(m_loader.m_data[0][10], 1.5);
	QCOMPARE(m_loader.m_data[1][10], 2.25);
	QCOMPARE(m_loader.m_data[0][11], -9999.0);
	QCOMPARE(m_loader.m_data[1][11], 7.0);
	QCOMPARE(m_loader.m_data[0].size(), std::size_t(8760));

	// time column: a two-digit year counts from 2000
	setHourlyTimePoints(m_loader, 10);
	// The time points were changed in the loader behind the model's back, so it has to be told.
	m_model->update();
	// One hour after the start of 2007 is stored as 3600 s.
	paste("01.01.07 01:00:00\t3\n", 0, 0);
	QCOMPARE(m_loader.m_timePoints[0], 3600.0);
	QCOMPARE(m_loader.m_data[0][0], 3.0);

	// numbers in the display unit
	m_model->setTimeColumnType(false, "h");
	// Time points are stored in seconds whatever the display unit: 2 h and 3 h become 7200 and
	// 10800.
	paste("2\t4\n3\t5\n", 1, 0);
	QCOMPARE(m_loader.m_timePoints[1], 7200.0);
	QCOMPARE(m_loader.m_timePoints[2], 10800.0);
	QCOMPARE(m_model->rowCount(), 10);				// a last "\n" gives no extra line

	// an empty clipboard changes nothing
	const CDL before = m_loader;
	paste(QString(), 2, 1);
	QVERIFY(sameData(m_loader, before));
	QCOMPARE(boxes.count(), 0);
}


void ZoomingTableViewTest::copyThenPasteGivesTheSameData() {
	// Missing values in column 3 take the way through "---" and back as well.
	for (int r = 0; r < 4; ++r)
		m_loader.m_data[2][r] = -9999;
	m_loader.m_data[0][1] = 12.25;
	select(0, 1, 3, 9);
	QTest::keyClick(m_view, Qt::Key_C, Qt::ControlModifier);
	const QString copied = QGuiApplication::clipboard()->text();
	const CDL original = m_loader;
	// Overwrites the copied cells, so that equal values at the end can only come from the paste.
	for (std::vector<double> & series : m_loader.m_data)
		std::fill(series.begin(), series.begin() + 4, 0.0);

	LibraryMessageBoxes boxes;
	paste(copied, 0, 1);
	QCOMPARE(boxes.count(), 0);
	// The copy carries displayed values, so the original is rounded likewise: the relative
	// humidity of row 1 is 70 + 20 * sin(15 degrees) = 75.176 and returns as 75.18.
	for (unsigned int s = 0; s < CDL::NUM_CLIMATE_COMPONENTS; ++s)
		for (int r = 0; r < 4; ++r)
			QCOMPARE(m_loader.m_data[s][r], std::round(original.m_data[s][r] * 100) / 100);	// two decimals
}


void ZoomingTableViewTest::parserGivesTheBlock() {
	// Starts with a size of 1 x 1, so the checks below show that parse resizes the matrix to the
	// block.
	ZUL::matrix<double> values(1, 1, 42);
	QString error;
	// The second argument is the table column where the block begins. From column 2 on there is no
	// time cell, and the 6 comes out unconverted.
	QVERIFY(MTRGUI::ClimatePasteParser::parse("1\t2\t3\n4\t5\t6\n", 2, ZUL::Unit("h"), 2007, values, error));
	QCOMPARE(values.rows(), std::size_t(2));
	QCOMPARE(values.cols(), std::size_t(3));
	QCOMPARE(values(1, 2), 6.0);

	QVERIFY(MTRGUI::ClimatePasteParser::parse("0.5\t1\n02.01.2008 00:00:00\t2\n", 0, ZUL::Unit("d"), 2007, values, error)
			== false);
	QCOMPARE(values.rows(), std::size_t(2));	// left alone after an error
	// A block from column 0 begins with times, converted from the unit to seconds: 0.5 d is 43200
	// and 1 d is 86400.
	QVERIFY(MTRGUI::ClimatePasteParser::parse("0.5\t1\n1\t2\n", 0, ZUL::Unit("d"), 2007, values, error));
	QCOMPARE(values(0, 0), 43200.0);
	QCOMPARE(values(1, 0), 86400.0);
	QVERIFY(MTRGUI::ClimatePasteParser::parse("02.01.2008 00:00:00\t1\n", 0, ZUL::Unit("d"), 2007, values, error));
	// 2007 has 365 days, or 31536000 s, and 2 January adds one more day: 31622400 in all.
	QCOMPARE(values(0, 0), 31536000.0 + 86400.0);	// seconds from the reference year
	// Empty text is no error but gives a block without rows, so pasting it changes nothing and
	// shows no message.
	QVERIFY(MTRGUI::ClimatePasteParser::parse("", 1, ZUL::Unit("h"), 2007, values, error));
	QCOMPARE(values.rows(), std::size_t(0));
}


void ZoomingTableViewTest::timeHeaderOffersTheTimeUnits() {
	QMenu menu;
	ZoomingTableView::populateTimeUnitMenu(menu);
	QStringList units;
	for (const QAction * a : menu.actions())
		units << a->text();
	QVERIFY(units.contains("s") && units.contains("min") && units.contains("h") && units.contains("d"));
	// Units of other quantities, such as temperature, do not belong in this menu.
	QVERIFY(!units.contains("K"));

	// in numeric form a click on the time header lets the user choose the unit
	setHourlyTimePoints(m_loader, 3);
	m_model->setTimeColumnType(false, "h");
	m_view->show();
	bool offered = false;
	// Must be queued before the click: the menu runs its own event loop, so mouseClick returns
	// only after the menu has closed, and this function acts from within that loop.
	QTimer::singleShot(0, [&offered]() {
		QMenu * popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
		// Without an open menu the flag stays false and the check after the click fails.
		if (popup == nullptr)
			return;
		for (QAction * a : popup->actions())
			if (a->text() == "min") {
				offered = true;
				// Return triggers the active entry and closes the menu, which lets the waiting
				// click return.
				popup->setActiveAction(a);
				QTest::keyClick(popup, Qt::Key_Return);
			}
	});
	QTest::mouseClick(m_view->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
					  QPoint(m_view->horizontalHeader()->sectionPosition(0) + 5, 5));
	QVERIFY(offered);
	QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QString("Time [min]"));
	// The first time point is 3600 s, shown as 60 after the change to minutes.
	QCOMPARE(m_model->index(0, 0).data().toString(), QString("60"));

	// in date/time form the click does nothing
	m_model->setTimeColumnType(true, QString());
	QTest::mouseClick(m_view->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
	QVERIFY(QApplication::activePopupWidget() == nullptr);
}

GUITEST_MAIN(ZoomingTableViewTest)
#include "MTRGUI_ZoomingTableViewTest.moc"
