// Tests of the climate data table model through the shared library: display, edit values,
// colours, header tooltips, edits, removed rows and pasted blocks.
#include <QSignalSpy>

#include "GuiTest_Main.h"

#include "ZUL_Exception.h"

#include "MTRGUI_ClimateDataTableModel.h"

#include "MTRGUI_TestHelpers.h"

using namespace MTRGUITest;
using MTRGUI::ClimateDataTableModel;

namespace {

// These must equal the colours the model returns. Light grey serves both as text colour of missing
// values and as background of a time column that has no time points, dark grey as header colour of
// a series without data, and red marks bad values.
const QColor LIGHT_GREY(224, 224, 224);
const QColor DARK_GREY(80, 80, 80);
const QColor RED(Qt::red);

} // namespace


// Each test changes the loader directly or through the model and then checks the other side: what
// the model shows, or what arrived in the loader. Column 0 is the time column and column s + 1
// shows series s, so m_data[0] appears in column 1. Signal spies check which changes the model
// announces to its views.
class ClimateDataTableModelTest : public QObject {
	Q_OBJECT
private slots:
	// Qt Test calls this before each test function and also before each row of a data-driven one,
	// so no test sees the edits of another.
	void init();
	void withoutLoaderTheTableIsEmpty();
	void hourlyTimeColumn();
	void seriesCells_data();
	void seriesCells();
	void shortSeriesShowMissingValues();
	void timePointsOutOfOrderAreRed();
	void headersNameTheFirstBadRow();
	void timeEdits_data();
	void timeEdits();
	void seriesEdits();
	void unknownTimeUnitThrowsAndChangesNothing();
	void removeRowsInsideTheTableOnly();
	void copyFromMatrixIntoSeries();
	void copyFromMatrixIntoTheTimeColumn();

private:
	// The model gets a pointer to this member, so tests can write here behind the model's back and
	// find the model's edits here.
	CDL						m_loader;
	ClimateDataTableModel	*m_model = nullptr;
};


void ClimateDataTableModelTest::init() {
	m_loader = makeLoader(ALL_SERIES);
	// The model of the previous test goes first. The new one is a child of the test object, which
	// frees the last one.
	delete m_model;
	m_model = new ClimateDataTableModel(this);
	m_model->setClimateDataLoader(&m_loader);
}


void ClimateDataTableModelTest::withoutLoaderTheTableIsEmpty() {
	ClimateDataTableModel model;
	QCOMPARE(model.rowCount(), 0);
	// The columns are fixed, one for time and nine for series, even when there is no loader and
	// hence no row.
	QCOMPARE(model.columnCount(), 10);
	QVERIFY(!model.data(model.index(0, 1)).isValid());
	QVERIFY(!model.headerData(1, Qt::Horizontal).isValid());
	QVERIFY(!model.setData(model.index(0, 1), "1"));
	QVERIFY(!model.removeRows(0, 1));
	model.copyFromMatrix(0, 1, ZUL::matrix<double>(1, 1, 5));	// nothing to write into
	QVERIFY(model.climateDataLoader() == nullptr);
}


void ClimateDataTableModelTest::hourlyTimeColumn() {
	m_loader.m_startYear = 0;		// the reference year is then 2007
	m_model->update();
	QCOMPARE(m_model->rowCount(), 8760);
	QCOMPARE(m_model->columnCount(), 10);
	QCOMPARE(m_model->referenceYear(), 2007);
	const QModelIndex first = m_model->index(0, 0);
	// Without time points a row shows the end of its hour: row 0 is 1:00, and row 8759 is 8760 h =
	// 365 days after the start, which is midnight of the next year because 2007 is no leap year.
	const QModelIndex last = m_model->index(8759, 0);
	QCOMPARE(first.data().toString(), QString("01.01.2007  1:00:00"));
	QCOMPARE(last.data().toString(), QString("01.01.2008  0:00:00"));
	QCOMPARE(first.data(Qt::EditRole).toString(), QString("01.01.2007  1:00:00"));
	QCOMPARE(first.data(Qt::BackgroundRole).value<QColor>(), LIGHT_GREY);
	// 0x81 is Qt::AlignLeft | Qt::AlignVCenter. The numeric time column below expects 0x82, right
	// aligned instead.
	QCOMPARE(first.data(Qt::TextAlignmentRole).toInt(), 0x81);
	QCOMPARE(m_model->flags(first), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	QCOMPARE(m_model->flags(m_model->index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
	QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QString("Date/Time"));
	QCOMPARE(m_model->headerData(9, Qt::Horizontal).toString(), QString("Rain [l/m2h]"));
	QCOMPARE(m_model->headerData(5, Qt::Vertical).toString(), QString("5"));
	QVERIFY(!m_model->setData(first, "01.01.2007 02:00:00"));		// no time points to edit

	// The indexes taken above stay usable here because the change of format leaves rows and
	// columns as they are.
	m_model->setTimeColumnType(false, "h");
	QVERIFY(!m_model->isDateTimeFormat());
	QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QString("Time [h]"));
	QCOMPARE(first.data().toInt(), 1);
	QCOMPARE(last.data().toInt(), 8760);
	QCOMPARE(first.data(Qt::TextAlignmentRole).toInt(), 0x82);
}


void ClimateDataTableModelTest::seriesCells_data() {
	QTest::addColumn<int>("column");
	QTest::addColumn<double>("value");
	QTest::addColumn<QString>("display");
	QTest::addColumn<QString>("edit");
	QTest::addColumn<QColor>("foreground");	// invalid: none

	QTest::newRow("missing") << 1 << -9999.0 << "---" << "0" << LIGHT_GREY;
	// The missing mark is not compared exactly: -9999.4 counts as missing too. Such a cell offers
	// 0 for editing instead of the mark.
	QTest::newRow("missing with fraction") << 2 << -9999.4 << "---" << "0" << LIGHT_GREY;
	QTest::newRow("plain") << 1 << 12.5 << "12.50" << "12.5" << QColor();
	// Both limits belong to the valid range: -100 and 100 keep the default colour, while -100.01
	// is red.
	QTest::newRow("lower bound") << 1 << -100.0 << "-100.00" << "-100" << QColor();
	QTest::newRow("upper bound") << 1 << 100.0 << "100.00" << "100" << QColor();
	QTest::newRow("below the range") << 1 << -100.01 << "-100.01" << "-100.01" << RED;
	// Display text has two decimals and group separators. Edit text has the short general form
	// with six significant digits, so 1e6 turns into 1e+06 while 101325 still fits and only gains
	// its separator.
	QTest::newRow("far too warm") << 1 << 1e6 << "1,000,000.00" << "1e+06" << RED;
	QTest::newRow("humidity above 100") << 2 << 100.5 << "100.50" << "100.5" << RED;
	QTest::newRow("rain within the loader's range") << 9 << 99.0 << "99.00" << "99" << QColor();
	QTest::newRow("rain beyond the loader's range") << 9 << 150.0 << "150.00" << "150" << RED;
	QTest::newRow("air pressure") << 8 << 101325.0 << "101,325.00" << "101,325" << QColor();
}


void ClimateDataTableModelTest::seriesCells() {
	QFETCH(int, column);
	QFETCH(double, value);
	QFETCH(QString, display);
	QFETCH(QString, edit);
	QFETCH(QColor, foreground);
	// No update() is needed after this write, since the model reads cell values from the loader on
	// each request.
	m_loader.m_data[column - 1][3] = value;
	const QModelIndex idx = m_model->index(3, column);
	QCOMPARE(idx.data().toString(), display);
	QCOMPARE(idx.data(Qt::EditRole).toString(), edit);
	// For a cell without a colour of its own the variant is invalid, and value<QColor>() then
	// yields the same invalid QColor() that the data rows carry.
	QCOMPARE(idx.data(Qt::ForegroundRole).value<QColor>(), foreground);
	QCOMPARE(idx.data(Qt::TextAlignmentRole).toInt(), 0x86);
	QVERIFY(!idx.data(Qt::BackgroundRole).isValid());
	QVERIFY(!idx.data(Qt::ToolTipRole).isValid());
}


void ClimateDataTableModelTest::shortSeriesShowMissingValues() {
	// Series 4 (column 5) now ends before row 200, though the table still has that row. The cell
	// reads as missing, and an edit there is refused instead of lengthening the series.
	m_loader.m_data[4].resize(100);
	const QModelIndex beyond = m_model->index(200, 5);
	QCOMPARE(beyond.data().toString(), QString("---"));
	QCOMPARE(beyond.data(Qt::ForegroundRole).value<QColor>(), LIGHT_GREY);
	QVERIFY(!m_model->setData(beyond, "5"));
	QCOMPARE(m_loader.m_data[4].size(), std::size_t(100));
}


void ClimateDataTableModelTest::timePointsOutOfOrderAreRed() {
	setHourlyTimePoints(m_loader, 3);
	// The third time lies before the second, so row 2 is red and row 1 is not: a time is compared
	// with the one before it.
	m_loader.m_timePoints = { 0, 7200, 3600 };
	m_model->update();
	QCOMPARE(m_model->rowCount(), 3);
	QVERIFY(!m_model->index(1, 0).data(Qt::ForegroundRole).isValid());
	QCOMPARE(m_model->index(2, 0).data(Qt::ForegroundRole).value<QColor>(), RED);
	QCOMPARE(m_model->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), RED);
	QVERIFY(!m_model->index(0, 0).data(Qt::BackgroundRole).isValid());
	QCOMPARE(m_model->flags(m_model->index(0, 0)) & Qt::ItemIsEditable, Qt::ItemIsEditable);
	QCOMPARE(m_model->index(1, 0).data().toString(), QString("01.01.2007  2:00:00"));

	// Equal neighbours are accepted; only a step backwards counts as an error.
	m_loader.m_timePoints = { 3600, 3600 };
	m_model->update();
	QVERIFY(!m_model->index(1, 0).data(Qt::ForegroundRole).isValid());
	QVERIFY(!m_model->headerData(0, Qt::Horizontal, Qt::ForegroundRole).isValid());

	// numeric form: seconds in the display unit, "%L1"
	m_loader.m_timePoints = { 7200, 36000000 };
	// 7200 s / 3600 = 2 h and 36000000 s / 3600 = 10000 h. In seconds the second value has more
	// than six digits before the point, hence the exponent form further down.
	m_model->setTimeColumnType(false, "h");
	QCOMPARE(m_model->index(0, 0).data().toString(), QString("2"));
	QCOMPARE(m_model->index(1, 0).data().toString(), QString("10,000"));
	m_model->setTimeColumnType(false, "s");
	QCOMPARE(m_model->index(1, 0).data().toString(), QString("3.6e+07"));
}


void ClimateDataTableModelTest::headersNameTheFirstBadRow() {
	m_loader.m_data[CDL::Temperature][7] = -9999;		// missing first ...
	m_loader.m_data[CDL::Temperature][20] = 300;		// ... then implausible
	m_loader.m_data[CDL::RelativeHumidity][11] = -9999;
	m_loader.m_data[CDL::Rain].assign(8760, -9999);	// no data
	// Direct writes to m_data bypass the status flags, so they are recomputed before the headers
	// are checked.
	m_loader.updateDataStatus();
	m_model->update();
	// An implausible value takes precedence over a missing one, even though the gap at index 7
	// comes earlier. The tooltip counts rows from 1, so index 20 is reported as #21.
	QCOMPARE(m_model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("Invalid value found in row #21"));
	QCOMPARE(m_model->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), RED);
	QCOMPARE(m_model->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("A value is missing in row #12"));
	QCOMPARE(m_model->headerData(2, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), RED);
	// A series that is missing throughout counts as absent, not as faulty: no tooltip, and dark
	// grey instead of red.
	QVERIFY(!m_model->headerData(9, Qt::Horizontal, Qt::ToolTipRole).isValid());
	QCOMPARE(m_model->headerData(9, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), DARK_GREY);
	QVERIFY(!m_model->headerData(3, Qt::Horizontal, Qt::ToolTipRole).isValid());
	QVERIFY(!m_model->headerData(3, Qt::Horizontal, Qt::ForegroundRole).isValid());
	QVERIFY(!m_model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}


void ClimateDataTableModelTest::timeEdits_data() {
	QTest::addColumn<bool>("dateTime");
	QTest::addColumn<QString>("text");
	QTest::addColumn<bool>("stored");
	QTest::addColumn<double>("seconds");

	QTest::newRow("stamp") << true << "01.01.2007 02:00:00" << true << 7200.0;
	// 365 days * 86400 s = 31536000 s, counted from the start of the reference year 2007.
	QTest::newRow("stamp of the next year") << true << "01.01.2008 00:00:00" << true << 31536000.0;
	QTest::newRow("month 13") << true << "01.13.2007 00:00:00" << false << 0.0;
	QTest::newRow("day 0") << true << "00.01.2007 00:00:00" << false << 0.0;
	// Hour 24 is refused, not carried over into the next day.
	QTest::newRow("hour 24") << true << "01.01.2007 24:00:00" << false << 0.0;
	QTest::newRow("no stamp") << true << "tomorrow" << false << 0.0;
	QTest::newRow("hours") << false << "2" << true << 7200.0;
	// Numbers are read in the display unit and stored in seconds: 1.5 h * 3600 = 5400 s.
	QTest::newRow("hours with fraction") << false << "1.5" << true << 5400.0;
	QTest::newRow("no number") << false << "two" << false << 0.0;
}


void ClimateDataTableModelTest::timeEdits() {
	QFETCH(bool, dateTime);
	QFETCH(QString, text);
	QFETCH(bool, stored);
	QFETCH(double, seconds);
	// Start year 0 gives the reference year 2007, on which the expected seconds of the stamps
	// rest.
	m_loader.m_startYear = 0;
	setHourlyTimePoints(m_loader, 5);
	m_model->setTimeColumnType(dateTime, "h");
	const std::vector<double> before = m_loader.m_timePoints;
	// The spies are created after the format change so that they record only what setData() emits.
	QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
	QSignalSpy header(m_model, &QAbstractItemModel::headerDataChanged);

	QCOMPARE(m_model->setData(m_model->index(2, 0), text), stored);
	if (!stored) {
		QCOMPARE(m_loader.m_timePoints, before);
		QCOMPARE(changed.count(), 0);
		return;
	}
	QCOMPARE(m_loader.m_timePoints[2], seconds);
	// the cell and the next row (its colour depends on this time) change, and the header
	QCOMPARE(changed.count(), 1);
	QCOMPARE(changed.at(0).at(0).toModelIndex(), m_model->index(2, 0));
	QCOMPARE(changed.at(0).at(1).toModelIndex(), m_model->index(3, 0));
	QCOMPARE(header.count(), 1);
	QCOMPARE(header.at(0).at(1).toInt(), 0);
}


void ClimateDataTableModelTest::seriesEdits() {
	QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
	const QModelIndex idx = m_model->index(4, 1);
	QVERIFY(!m_model->setData(idx, "warm"));
	QVERIFY(!m_model->setData(idx, "12", Qt::DisplayRole));
	QCOMPARE(changed.count(), 0);
	// An implausible number is stored all the same; it only sets the status flag and turns the
	// cell red.
	QVERIFY(m_model->setData(idx, "1e6"));
	QCOMPARE(m_loader.m_data[0][4], 1e6);
	QCOMPARE(idx.data(Qt::ForegroundRole).value<QColor>(), RED);
	QCOMPARE(m_loader.m_dataStatus[0] & CDL::DS_Implausible, int(CDL::DS_Implausible));
	QCOMPARE(changed.count(), 1);
	QVERIFY(m_model->setData(idx, "1,234.5"));	// the user's locale
	QCOMPARE(m_loader.m_data[0][4], 1234.5);
	QVERIFY(m_model->setData(idx, 7.25));			// a number as it is
	QCOMPARE(m_loader.m_data[0][4], 7.25);
	// Each edit recomputes the status of the series, so a plausible value clears the flag and the
	// red header again.
	QCOMPARE(m_loader.m_dataStatus[0], 0);
	QCOMPARE(m_model->headerData(1, Qt::Horizontal, Qt::ForegroundRole), QVariant());
}


void ClimateDataTableModelTest::unknownTimeUnitThrowsAndChangesNothing() {
	QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
	// Without this flag the test would also pass if nothing were thrown.
	bool caught = false;
	try {
		m_model->setTimeColumnType(false, "xyz");
	}
	catch (ZUL::Exception & ex) {	// thrown inside the shared library
		caught = true;
		QCOMPARE(QString(ex.what()), QString("Unit 'xyz' not found."));
	}
	QVERIFY(caught);
	QVERIFY(m_model->isDateTimeFormat());
	QCOMPARE(m_model->displayUnit().id(), ZUL::Unit("h").id());
	QCOMPARE(m_model->headerData(0, Qt::Horizontal).toString(), QString("Date/Time"));
	// The unit has to be looked up before any member is changed or a reset begins; otherwise views
	// would be reset for a change that never happened.
	QCOMPARE(reset.count(), 0);
}


void ClimateDataTableModelTest::removeRowsInsideTheTableOnly() {
	setHourlyTimePoints(m_loader, 10);
	m_model->update();
	// Rows 8 to 10 would reach past the last row, 9. The whole request is refused, not cut down to
	// the rows that exist.
	QVERIFY(!m_model->removeRows(8, 3));
	QVERIFY(!m_model->removeRows(-1, 2));
	QVERIFY(!m_model->removeRows(2, 0));
	QCOMPARE(m_model->rowCount(), 10);
	QSignalSpy removed(m_model, &QAbstractItemModel::rowsRemoved);
	QVERIFY(m_model->removeRows(2, 3));
	QCOMPARE(removed.count(), 1);
	QCOMPARE(m_model->rowCount(), 7);
	// Row r held r + 1 hours. With rows 2 to 4 gone, the former row 5 and its 6 h move up to row
	// 2. The series must shrink along with the time points to stay aligned.
	QCOMPARE(m_loader.m_timePoints[2], 6 * 3600.0);
	for (const std::vector<double> & series : m_loader.m_data)
		QCOMPARE(series.size(), std::size_t(7));
}


void ClimateDataTableModelTest::copyFromMatrixIntoSeries() {
	setHourlyTimePoints(m_loader, 10);
	const CDL before = m_loader;
	ZUL::matrix<double> block(5, 3);
	for (unsigned int i = 0; i < 5; ++i)
		for (unsigned int j = 0; j < 3; ++j)
			block(i, j) = 100 * i + j;
	QSignalSpy reset(m_model, &QAbstractItemModel::modelReset);
	// Only two of the five matrix rows fit, into rows 8 and 9. Row 9 of series 2, for example,
	// gets 100 * 1 + 2 = 102.
	m_model->copyFromMatrix(8, 1, block);
	QCOMPARE(reset.count(), 1);
	for (unsigned int s = 0; s < 9; ++s) {
		QCOMPARE(m_loader.m_data[s].size(), std::size_t(10));	// never lengthened
		for (unsigned int r = 0; r < 10; ++r) {
			const double expected = (s < 3 && r >= 8) ? 100.0 * (r - 8) + s : before.m_data[s][r];
			QCOMPARE(m_loader.m_data[s][r], expected);
		}
	}
	QCOMPARE(m_loader.m_timePoints, before.m_timePoints);

	// 12 columns at column 3: series 2 to 8 from matrix columns 0 to 6, the rest dropped
	ZUL::matrix<double> wide(1, 12);
	for (unsigned int j = 0; j < 12; ++j)
		wide(0, j) = j;
	m_model->copyFromMatrix(0, 3, wide);
	for (unsigned int s = 2; s < 9; ++s)
		QCOMPARE(m_loader.m_data[s][0], double(s - 2));
	// The series left of the paste column keeps its value.
	QCOMPARE(m_loader.m_data[1][0], before.m_data[1][0]);
}


void ClimateDataTableModelTest::copyFromMatrixIntoTheTimeColumn() {
	// hourly data without time points: the time column takes nothing
	const CDL hourly = m_loader;
	m_model->copyFromMatrix(0, 0, ZUL::matrix<double>(2, 2, 1));
	QVERIFY(m_loader.m_timePoints.empty());
	// The second matrix column would belong to series 0, but it is dropped together with the time
	// column.
	QCOMPARE(m_loader.m_data[0], hourly.m_data[0]);

	setHourlyTimePoints(m_loader, 10);
	const CDL before = m_loader;
	ZUL::matrix<double> block(5, 3);
	for (unsigned int i = 0; i < 5; ++i) {
		block(i, 0) = 1e6 + i;
		block(i, 1) = 10 + i;
		block(i, 2) = 20 + i;
	}
	// A paste that includes the time column may lengthen the table, unlike one into series alone:
	// 8 + 5 = 13 rows.
	m_model->copyFromMatrix(8, 0, block);
	QCOMPARE(m_model->rowCount(), 13);
	QCOMPARE(m_loader.m_timePoints.size(), std::size_t(13));
	for (unsigned int r = 0; r < 13; ++r) {
		QCOMPARE(m_loader.m_timePoints[r], r < 8 ? before.m_timePoints[r] : 1e6 + (r - 8));
		QCOMPARE(m_loader.m_data[0][r], r < 8 ? before.m_data[0][r] : 10.0 + (r - 8));
		QCOMPARE(m_loader.m_data[1][r], r < 8 ? before.m_data[1][r] : 20.0 + (r - 8));
		// Series 2 is not covered by the block. It keeps its old values in rows 8 and 9 and is
		// filled with -9999 in the new rows 10 to 12, so that it stays as long as the time points.
		QCOMPARE(m_loader.m_data[2][r], r < 8 ? before.m_data[2][r] : (r < 10 ? before.m_data[2][r] : -9999.0));
	}
	QCOMPARE(m_loader.m_dataStatus[2] & CDL::DS_Missing, int(CDL::DS_Missing));
}

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included after
// it.
GUITEST_MAIN(ClimateDataTableModelTest)
#include "MTRGUI_ClimateDataTableModelTest.moc"
