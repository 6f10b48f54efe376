/*
 * Checks the table models for construction and window types, the proxy that filters and sorts
 * window types, and the delegate that paints their rows, against a small database built in memory.
 * init() refills that database before a test runs, and the models work on it through a pointer, so
 * a test can change an item through the model and look it up in the database, or the other way
 * round. Cells are read through roles: the user role holds the id, the next one the built-in flag
 * and the one after it the address of the database item. Model testers attached to the models turn
 * a breach of Qt's model rules into a test failure.
 */
#include <limits>

#include <QAbstractItemModelTester>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>

#include "GuiTest_Main.h"

#include "ConstructionDBModel.h"
#include "DBModelDelegate.h"
#include "DBTestFixture.h"
#include "WindowDBModel.h"
#include "WindowDBProxyModel.h"

namespace {

// A cell without a display value gives an empty string here, so tests that need the difference ask
// for isValid() on the variant instead.
QString text(const QAbstractItemModel& model, int row, int column) {
	return model.index(row, column).data(Qt::DisplayRole).toString();
}

// Ids come in the row order of the model passed in. On the proxy the list therefore shows
// filtering and sorting in one comparison.
QList<unsigned int> idsOf(const QAbstractItemModel& model) {
	QList<unsigned int> ids;
	for (int row = 0; row < model.rowCount(); ++row)
		ids << model.index(row, 0).data(Qt::UserRole).toUInt();
	return ids;
}

/*! The colour the delegate paints in the middle of a cell. */
QColor paintedColour(const QModelIndex& index, bool alternate) {
	QImage image(40, 20, QImage::Format_RGB32);
	image.fill(Qt::white);
	QPainter painter(&image);
	QStyleOptionViewItem option;
	// The cell fills the whole image, so the delegate's background has to cover the sampled pixel
	// as well.
	option.rect = image.rect();
	// A fixed palette keeps the sampled colour independent of the desktop's colour scheme. The
	// state below lacks State_Selected, so no selection highlight hides the background.
	option.palette = QPalette(Qt::white);
	option.state = QStyle::State_Enabled;
	if (alternate)
		option.features |= QStyleOptionViewItem::Alternate;
	DBModelDelegate(nullptr).paint(&painter, option, index);
	painter.end();
	// Samples near the right edge (x 38 of 0 to 39) at half height, where text starting at the
	// left is least likely to reach.
	return image.pixelColor(38, 10);
}

// With this id in use no higher one is left, which forces the database to look for a free id below
// it.
const unsigned int LARGEST_ID = std::numeric_limits<unsigned int>::max();

} // namespace


// Qt Test runs the private slots as tests, apart from init(), which it calls before each test and
// each data row, and windowFilter_data(), which supplies the rows for windowFilter().
class DBModelsTest : public QObject {
	Q_OBJECT
private slots:
	void init();

	void constructionModelColumnsAndRoles();
	void constructionModelAddCopyRemove();
	void newItemRowFollowsIdOrder();
	void windowModelColumns();
	void windowFilter_data();
	void windowFilter();
	void windowFilterOrderByName();
	void delegatePaintsBuiltInRows();

private:
	// Shared by the tests. Models keep its address, so it has to outlive them; init() assigns new
	// content to the same object.
	RZ::Database m_db;
};


// Assigning a fresh database drops what the previous test added, renamed or removed. Without it
// the expected ids would depend on the order of the tests: the next free id is 10001 only while
// 10000 is the highest one.
void DBModelsTest::init() {
	m_db = RZ::Database();
	DBTest::fill(m_db);
}


// Reads the model through its roles: first an empty database, which still has to offer its columns
// and headers, then the filled one with a valid, a second built-in and an invalid construction
// type in rows 0, 1 and 2.
void DBModelsTest::constructionModelColumnsAndRoles() {
	RZ::Database empty;
	ConstructionDBModel emptyModel(nullptr, &empty);
	QCOMPARE(emptyModel.rowCount(), 0);
	QCOMPARE(emptyModel.columnCount(), 8);
	const QStringList headers = {"Id", "", "Name", "Insulation", "Material", "Construction", "Layers", "U [W/m2K]"};
	for (int column = 0; column < 8; ++column)
		QCOMPARE(emptyModel.headerData(column, Qt::Horizontal).toString(), headers[column]);
	// Headers exist for the horizontal direction and the display role; other requests have to give
	// an invalid variant, not an empty text.
	QVERIFY(!emptyModel.headerData(0, Qt::Vertical).isValid());
	QVERIFY(!emptyModel.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

	ConstructionDBModel model(nullptr, &m_db);
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
	// Rows follow ascending ids. "Lost layer" was added with id 0, which asks the database for a
	// free one, and got 10000.
	QCOMPARE(idsOf(model), (QList<unsigned int>{1001, 1002, 10000}));
	QCOMPARE(text(model, 0, 0), QStringLiteral("1001"));
	QCOMPARE(text(model, 0, 2), QStringLiteral("Outer wall"));
	// The expected kind names come from the same library functions the application has at hand, so
	// a changed wording doesn't break the test.
	QCOMPARE(text(model, 0, 3), RZ::ConstructionType::insulationKindString(RZ::ConstructionType::IK_Exterior));
	QCOMPARE(text(model, 1, 4), RZ::ConstructionType::materialKindString(RZ::ConstructionType::MK_Masonry));
	QCOMPARE(text(model, 1, 5), RZ::ConstructionType::constructionKindString(RZ::ConstructionType::CK_InnerWall));
	// The layer with the missing material 99 still counts: three widths, three layers.
	QCOMPARE(text(model, 2, 6), QStringLiteral("3"));
	// The layers alone give 0.175 / 2.0 + 0.1053 / 0.04 = 0.0875 + 2.6325 = 2.72 m2K/W. A U-value
	// of 0.346 means about 2.89 in total, so roughly 0.17 comes on top of the layers.
	QCOMPARE(text(model, 0, 7), QStringLiteral("0.346"));
	// Material 99 isn't in the database, so no U-value can be calculated and the cell shows dashes
	// instead of a number.
	QCOMPARE(text(model, 2, 7), QStringLiteral("---"));
	// 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128), used for the number columns.
	QCOMPARE(model.index(0, 6).data(Qt::TextAlignmentRole).toInt(), 130);
	QCOMPARE(model.index(0, 7).data(Qt::TextAlignmentRole).toInt(), 130);
	QVERIFY(!model.index(0, 2).data(Qt::TextAlignmentRole).isValid());
	{
		// The model has to format with the default locale at the time of the request, so the same
		// cell changes to a decimal comma without a reset. The default locale is process-wide and
		// has to go back to English, because other tests compare texts with a decimal point.
		QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
		QCOMPARE(text(model, 0, 7), QStringLiteral("0,346"));
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	}

	// validity icon only in column 1, no text there
	QVERIFY(!model.index(0, 1).data(Qt::DisplayRole).isValid());
	// QIcon has no comparison operator, so the icons are rendered at 16 pixels and compared as
	// images. Row 0 is valid, row 2 is the construction type with the missing material.
	const QImage ok = model.index(0, 1).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
	const QImage error = model.index(2, 1).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
	QCOMPARE(ok, QIcon(":/gfx/ok_16x16.png").pixmap(16).toImage());
	QCOMPARE(error, QIcon(":/gfx/error_16x16.png").pixmap(16).toImage());
	QVERIFY(!model.index(0, 2).data(Qt::DecorationRole).isValid());

	// id, built-in flag and item address in every column
	for (int column = 0; column < 8; ++column) {
		QCOMPARE(model.index(1, column).data(Qt::UserRole).toUInt(), 1002u);
		QCOMPARE(model.index(1, column).data(Qt::UserRole + 1).toBool(), true);
		QCOMPARE(model.index(2, column).data(Qt::UserRole + 1).toBool(), false);
		// The role hands out the address of the database's own item, not of a copy. Both sides are
		// cast to void pointers because QCOMPARE needs equal types.
		QCOMPARE(model.index(1, column).data(Qt::UserRole + 2).value<void*>(),
				 static_cast<void*>(m_db.constructionById(1002)));
	}
	// Row 3 is one past the last row. Neither it nor an invalid index may yield an id.
	QVERIFY(!model.index(3, 0).data(Qt::UserRole).isValid());
	QVERIFY(!model.data(QModelIndex(), Qt::UserRole).isValid());

	QCOMPARE(model.indexById(1002), model.index(1, 0));
	QVERIFY(!model.indexById(4711).isValid());

	// A change is reported once for the whole row, columns 0 to 7, since an edit can affect the
	// name, the kinds, the validity icon and the U-value together. The arguments of the signal are
	// the first and the last changed index.
	QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
	model.setItemModified(10000);
	QCOMPARE(changed.count(), 1);
	QCOMPARE(changed[0][0].toModelIndex(), model.index(2, 0));
	QCOMPARE(changed[0][1].toModelIndex(), model.index(2, 7));
}


// Follows ids and rows through two additions, a copy and a removal: 10000 is the highest id at the
// start, so the new items get 10001, 10002 and 10003 and are appended.
void DBModelsTest::constructionModelAddCopyRemove() {
	ConstructionDBModel model(nullptr, &m_db);
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

	const QModelIndex first = model.addNewItem();
	const QModelIndex second = model.addNewItem();
	QCOMPARE(first.data(Qt::UserRole).toUInt(), 10001u);
	QCOMPARE(second.data(Qt::UserRole).toUInt(), 10002u);
	QCOMPARE(second.row(), 4);
	// Both new items carry the same default name; names needn't be unique, the id tells the items
	// apart.
	QCOMPARE(m_db.constructionById(10001)->name(QStringLiteral("en")), QStringLiteral("<new construction type>"));
	QCOMPARE(m_db.constructionById(10002)->name(QStringLiteral("en")), QStringLiteral("<new construction type>"));

	const QModelIndex copy = model.copyItem(*m_db.constructionById(1001));
	const unsigned int copyId = copy.data(Qt::UserRole).toUInt();
	QCOMPARE(copyId, 10003u);
	// The copy of a built-in item belongs to the user and can be edited, while the original keeps
	// its flag.
	QCOMPARE(copy.data(Qt::UserRole + 1).toBool(), false);
	QCOMPARE(m_db.constructionById(copyId)->m_d, m_db.constructionById(1001)->m_d);
	QCOMPARE(m_db.constructionById(1001)->m_builtIn, true);

	// An invalid index is refused and changes nothing: 3 rows from the fixture, 2 new ones and 1
	// copy remain.
	QVERIFY(!model.removeItem(QModelIndex()));
	QCOMPARE(model.rowCount(), 6);
	// Removal goes by the row, so an index in column 4 works as well as one in column 0. Row 3
	// holds id 10001.
	QVERIFY(model.removeItem(model.index(3, 4)));
	QCOMPARE(m_db.constructionById(10001), static_cast<RZ::ConstructionType*>(nullptr));
	QCOMPARE(idsOf(model), (QList<unsigned int>{1001, 1002, 10000, 10002, 10003}));

	QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
	model.resetModel();
	QCOMPARE(reset.count(), 1);
}


void DBModelsTest::newItemRowFollowsIdOrder() {
	// with the largest id taken the database fills the first gap: the new row lies inside the table
	m_db.addConstructionType(DBTest::construction("Last", {0.1}, {1}, 0, 0, 0), LARGEST_ID);
	m_db.addWindowType(DBTest::window("Last", 1, 0.5, 0, ""), LARGEST_ID);
	ConstructionDBModel constructions(nullptr, &m_db);
	WindowDBModel windows(nullptr, &m_db);
	QAbstractItemModelTester constructionTester(&constructions, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QAbstractItemModelTester windowTester(&windows, QAbstractItemModelTester::FailureReportingMode::QtTest);

	// The start value -1 can't be a row count, so it would show that the signal wasn't emitted.
	int rowsWhileAnnounced = -1;
	// Qt requires rowsAboutToBeInserted to come before the data changes. The model therefore has
	// to know the row beforehand and still report the old count of 4 here; views rely on this to
	// keep their indexes right.
	connect(&constructions, &QAbstractItemModel::rowsAboutToBeInserted, this, [&]() {
		rowsWhileAnnounced = constructions.rowCount();
	});
	QSignalSpy inserted(&constructions, &QAbstractItemModel::rowsInserted);
	const QModelIndex added = constructions.addNewItem();
	QCOMPARE(added.data(Qt::UserRole).toUInt(), 10001u);
	QCOMPARE(added.row(), 3);
	QCOMPARE(inserted.count(), 1);
	// Arguments 1 and 2 are the first and last new row. Id 10001 belongs after 10000 in row 2 and
	// before the largest id, hence row 3.
	QCOMPARE(inserted[0][1].toInt(), 3);
	QCOMPARE(inserted[0][2].toInt(), 3);
	QCOMPARE(rowsWhileAnnounced, 4);
	QCOMPARE(idsOf(constructions), (QList<unsigned int>{1001, 1002, 10000, 10001, LARGEST_ID}));

	QSignalSpy windowInserted(&windows, &QAbstractItemModel::rowsInserted);
	const QModelIndex newWindow = windows.addNewItem();
	QCOMPARE(newWindow.data(Qt::UserRole).toUInt(), 10001u);
	// Four windows have smaller ids (1, 2, 7 and 10000 in rows 0 to 3), so the new one lands in
	// row 4.
	QCOMPARE(windowInserted[0][1].toInt(), 4);
	QCOMPARE(idsOf(windows), (QList<unsigned int>{1, 2, 7, 10000, 10001, LARGEST_ID}));
}


void DBModelsTest::windowModelColumns() {
	RZ::Database empty;
	WindowDBModel emptyModel(nullptr, &empty);
	QCOMPARE(emptyModel.rowCount(), 0);
	QCOMPARE(emptyModel.columnCount(), 9);
	// Columns 1 and 2 have no caption; the icon and the name stand there.
	const QStringList headers = {"Id", "", "", "Uw [W/m²K]", "g [-]", "f [-]", "Data source", "Producer", "Product ID"};
	for (int column = 0; column < 9; ++column)
		QCOMPARE(emptyModel.headerData(column, Qt::Horizontal).toString(), headers[column]);

	WindowDBModel model(nullptr, &m_db);
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QCOMPARE(idsOf(model), (QList<unsigned int>{1, 2, 7, 10000}));
	QCOMPARE(text(model, 0, 2), QStringLiteral("Double"));
	QCOMPARE(text(model, 0, 3), QStringLiteral("1.30"));
	QCOMPARE(text(model, 0, 4), QStringLiteral("0.60")); // 0.605 is stored as 0.6049...
	QCOMPARE(text(model, 0, 5), QStringLiteral("0.70"));
	QCOMPARE(text(model, 0, 6), QStringLiteral("catalogue"));
	QCOMPARE(text(model, 0, 7), QStringLiteral("abc"));
	QCOMPARE(text(model, 0, 8), QStringLiteral("X-1"));
	for (int column = 3; column <= 5; ++column)
		QCOMPARE(model.index(0, column).data(Qt::TextAlignmentRole).toInt(), 130);
	QVERIFY(!model.index(0, 6).data(Qt::TextAlignmentRole).isValid());
	// "Broken" has a g-value of 1.5, which makes it invalid.
	QCOMPARE(model.index(3, 1).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
			 QIcon(":/gfx/error_16x16.png").pixmap(16).toImage());
	QCOMPARE(model.index(2, 8).data(Qt::UserRole + 2).value<void*>(), static_cast<void*>(m_db.windowById(7)));

	// a new window type carries the engine's defaults
	const QModelIndex added = model.addNewItem();
	// The expected values come from a default-constructed window type, so the test follows when
	// the defaults change.
	const RZ::WindowType defaults;
	QCOMPARE(added.data(Qt::UserRole).toUInt(), 10001u);
	QCOMPARE(text(model, added.row(), 2), defaults.name());
	QCOMPARE(text(model, added.row(), 3), QStringLiteral("%1").arg(defaults.m_uValue, 0, 'f', 2));

	QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
	model.setItemModified(7);
	QCOMPARE(changed[0][1].toModelIndex(), model.index(2, 8));
	QVERIFY(model.removeItem(model.index(2, 0)));
	QCOMPARE(idsOf(model), (QList<unsigned int>{1, 2, 10000, 10001}));
}


// The values of a row have to follow the order of the columns. Each row gives the glazing filter,
// four text filters and the ids that should pass.
void DBModelsTest::windowFilter_data() {
	QTest::addColumn<int>("glazing");
	QTest::addColumn<QString>("producer");
	QTest::addColumn<QString>("productId");
	QTest::addColumn<QString>("source");
	QTest::addColumn<QString>("userKey");
	QTest::addColumn<QList<unsigned int>>("ids");
	// producers: 1 "abc", 2 "a/b", 7 "xyz", 10000 "abc"
	const QList<unsigned int> all = {1, 2, 7, 10000};
	// 5 lets all kinds pass, and so do the other numbers outside the known kinds below.
	QTest::newRow("no filter") << 5 << "" << "" << "" << "" << all;
	QTest::newRow("glazing 7 passes all") << 7 << "" << "" << "" << "" << all;
	QTest::newRow("glazing -1 passes all") << -1 << "" << "" << "" << "" << all;
	QTest::newRow("glazing 2") << int(RZ::WindowType::GK_Triple) << "" << "" << "" << "" << QList<unsigned int>{2};
	// 0 is a real glazing kind, not a missing filter: it leaves just the single glazed "Broken".
	QTest::newRow("glazing 0") << 0 << "" << "" << "" << "" << QList<unsigned int>{10000};
	// A pattern has to match the whole field, so "ab" without a star misses "abc".
	QTest::newRow("word without wildcard") << 5 << "ab" << "" << "" << "" << QList<unsigned int>{};
	QTest::newRow("whole field") << 5 << "ABC" << "" << "" << "" << QList<unsigned int>{1, 10000};
	QTest::newRow("star") << 5 << "ab*" << "" << "" << "" << QList<unsigned int>{1, 10000};
	QTest::newRow("star ignores case") << 5 << "AB*" << "" << "" << "" << QList<unsigned int>{1, 10000};
	// Blanks separate alternative patterns and one match is enough: "xy" fails on every producer,
	// "ab*" fits "abc".
	QTest::newRow("one word of two") << 5 << "xy ab*" << "" << "" << "" << QList<unsigned int>{1, 10000};
	QTest::newRow("second word matches") << 5 << "xy* qq" << "" << "" << "" << QList<unsigned int>{7};
	// The star doesn't run across a slash, so "a/b" needs the slash in the pattern, as in the next
	// row.
	QTest::newRow("star stops at slash") << 5 << "a*" << "" << "" << "" << QList<unsigned int>{1, 10000};
	QTest::newRow("slash star") << 5 << "a/*" << "" << "" << "" << QList<unsigned int>{2};
	QTest::newRow("question mark") << 5 << "x?z" << "" << "" << "" << QList<unsigned int>{7};
	// The set allows a or x as the first character. "a/b" still fails because the star would have
	// to cross the slash.
	QTest::newRow("character set") << 5 << "[ax]*" << "" << "" << "" << QList<unsigned int>{1, 7, 10000};
	// Blanks make the filter non-empty but leave no pattern that could match, so nothing passes,
	// unlike with an empty filter.
	QTest::newRow("blanks only") << 5 << "  " << "" << "" << "" << QList<unsigned int>{};
	// The tab stays part of one pattern, which fits no producer.
	QTest::newRow("tab is no separator") << 5 << "xyz\tabc" << "" << "" << "" << QList<unsigned int>{};
	// Different filters have to match together: 1 and 10000 share the producer "abc", but only 1
	// has double glazing.
	QTest::newRow("producer and glazing") << int(RZ::WindowType::GK_Double) << "ab*" << "" << "" << "" << QList<unsigned int>{1};
	QTest::newRow("product id") << 5 << "" << "?-*" << "" << "" << QList<unsigned int>{1, 2};
	QTest::newRow("data source") << 5 << "" << "" << "cat*" << "" << QList<unsigned int>{1, 7};
	QTest::newRow("user key") << 5 << "" << "" << "" << "OFFICE" << QList<unsigned int>{1};
	QTest::newRow("all text filters") << 5 << "*" << "*" << "catalogue" << "home" << QList<unsigned int>{7};
}


void DBModelsTest::windowFilter() {
	QFETCH(int, glazing);
	QFETCH(QString, producer);
	QFETCH(QString, productId);
	QFETCH(QString, source);
	QFETCH(QString, userKey);
	QFETCH(QList<unsigned int>, ids);
	WindowDBModel model(nullptr, &m_db);
	WindowDBProxyModel proxy(nullptr);
	proxy.setSourceModel(&model);
	// The tester watches the proxy while the filters change one by one, so the row signals of the
	// intermediate states are checked too.
	QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
	proxy.setGlazingKindFilter(glazing);
	proxy.setProducerFilter(producer);
	proxy.setProductIDFilter(productId);
	proxy.setSourceFilter(source);
	proxy.setUserKeyFilter(userKey);
	QCOMPARE(idsOf(proxy), ids);

	// the filters start by passing every row, and clearing them shows every row again
	proxy.setGlazingKindFilter(5);
	proxy.setProducerFilter(QString());
	proxy.setProductIDFilter(QString());
	proxy.setSourceFilter(QString());
	proxy.setUserKeyFilter(QString());
	QCOMPARE(idsOf(proxy), (QList<unsigned int>{1, 2, 7, 10000}));
}


void DBModelsTest::windowFilterOrderByName() {
	WindowDBModel model(nullptr, &m_db);
	WindowDBProxyModel proxy(nullptr);
	proxy.setSourceModel(&model);
	QCOMPARE(idsOf(proxy), (QList<unsigned int>{1, 2, 7, 10000}));
	// Before sort() the proxy keeps the source order. Sorting by column 0 then goes by name
	// although that column shows the id.
	proxy.sort(0);
	// "Broken" < "Double" < "Low-e" < "Triple", capitals before small letters
	QCOMPARE(idsOf(proxy), (QList<unsigned int>{10000, 1, 7, 2}));
	// The name changes without a signal from the model, so invalidate() has to make the proxy sort
	// again. Capitals come before small letters, so "a triple" stays last; ignoring case would
	// move it to the front.
	m_db.windowById(2)->setName(QStringLiteral("en"), QStringLiteral("a triple"));
	proxy.invalidate();
	QCOMPARE(idsOf(proxy), (QList<unsigned int>{10000, 1, 7, 2}));

	// a row without window type is always shown
	QStandardItemModel plain(1, 1);
	WindowDBProxyModel plainProxy(nullptr);
	plainProxy.setSourceModel(&plain);
	// The filter matches nothing, but the plain model has no window type behind its row, so the
	// row stays.
	plainProxy.setProducerFilter(QStringLiteral("nothing"));
	QCOMPARE(plainProxy.rowCount(), 1);
}


void DBModelsTest::delegatePaintsBuiltInRows() {
	ConstructionDBModel model(nullptr, &m_db);
	// Row 0 is built in and gets its own colour, with a second shade for alternate rows. Row 2
	// belongs to the user and stays white, as does an invalid index.
	QCOMPARE(paintedColour(model.index(0, 2), false), QColor("#fff4b8"));
	QCOMPARE(paintedColour(model.index(0, 2), true), QColor("#ffe49d"));
	QCOMPARE(paintedColour(model.index(2, 2), true), QColor(Qt::white));
	QCOMPARE(paintedColour(QModelIndex(), false), QColor(Qt::white));

	// the text of built-in rows is dark red
	QImage image(200, 20, QImage::Format_RGB32);
	image.fill(Qt::white);
	QPainter painter(&image);
	QStyleOptionViewItem option;
	option.rect = image.rect();
	option.state = QStyle::State_Enabled;
	DBModelDelegate(nullptr).paint(&painter, option, model.index(0, 2));
	painter.end();
	// Smoothed glyph edges blend with the background, so the search wants one pixel in the pure
	// text colour and stops there.
	bool darkRed = false;
	for (int x = 0; x < image.width() && !darkRed; ++x)
		for (int y = 0; y < image.height() && !darkRed; ++y)
			darkRed = image.pixelColor(x, y) == QColor("#760000");
	QVERIFY(darkRed);
}

// The moc output is included at the end because the class with Q_OBJECT is defined in a source
// file, and moc's code needs the full class.
GUITEST_MAIN(DBModelsTest)
#include "DBModelsTest.moc"
