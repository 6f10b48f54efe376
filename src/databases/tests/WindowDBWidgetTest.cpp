/*
 * Drives the window type page through its child widgets and checks that the database, the list
 * model, the editor fields, the angle table and the plotted curve agree after each step. init()
 * builds a new database and page for every test, selectId() picks a type as a click would, and
 * typed input goes through enter() or typeIntoCell(). The page works on the address of m_db, so a
 * test that adds types or assigns another database directly has to call reload() before it selects
 * anything. The modified flag is cleared in init() and then tells whether an edit was stored.
 */
#include <vector>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "GuiTest_Main.h"

#include "Ornex_LanguageHandler.h"

#include "RZ_Database.h"
#include "RZ_Room.h"

#include "DBTestFixture.h"
#include "FieldInput.h"
#include "WindowDBModel.h"
#include "WindowDBWidget.h"
#include "WindowEditWidget_2.h"

namespace {

using DBTest::enter;

using Points = std::vector<double>;

const QColor BUILT_IN_BASE(0xd6, 0xe9, 0xff);
// The fixture's types have the ids 1, 2, 7 and 10000. This one follows them, and a type added by
// the page has to get a greater id.
const unsigned int USER_ID = 10001;

/*! A user window type with the angle table 0, 30, 60, 90 deg. */
RZ::WindowType userWindow() {
	RZ::WindowType w = DBTest::window("Custom", 1.4, 0.6, RZ::WindowType::GK_Triple, "maker", "P-7", "sheet", "lab");
	// The values are factors on the g-value 0.6: the curve starts at 1 * 0.6 and ends at 0.2 *
	// 0.6.
	w.m_shgc.setValues({0, 30, 60, 90}, {1, 0.9, 0.6, 0.2});
	return w;
}

// Reads the texts of one column from top to bottom. A cell without an item counts as empty text,
// so a comparison with "" accepts both a missing item and a blank one.
QStringList columnTexts(const QTableWidget* table, int column) {
	QStringList texts;
	for (int row = 0; row < table->rowCount(); ++row)
		texts << (table->item(row, column) == nullptr ? QString() : table->item(row, column)->text());
	return texts;
}

// Collects the ids in the order the view shows them, so the result depends on the current sorting.
// The id is kept under Qt::UserRole of column 0.
QList<unsigned int> viewIds(const QTableView* view) {
	QList<unsigned int> ids;
	for (int row = 0; row < view->model()->rowCount(); ++row)
		ids << view->model()->index(row, 0).data(Qt::UserRole).toUInt();
	return ids;
}

} // namespace


class WindowDBWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void cleanup();

	void emptyEditor();
	void builtInTypeIsReadOnly();
	void numberFields_data();
	void numberFields();
	void descriptiveFields();
	void userKeys();
	void pointCount();
	void pointCountSweepShowsTheStoredCount();
	void tablesThatTheRulesRefuse();
	void angleCells_data();
	void angleCells();
	void valueCells();
	void gValueRedrawsTheCurve();

	void pageStartsWithoutCurrentRow();
	void addUnderAnotherSort();
	void removeUnderUValueSort();
	void reloadAndRemoveTheLastRow();
	void removingATypeInUseAsksFirst();
	void screenshotsWithTheBuiltInDatabase();

private:
	WindowEditWidget_2* editor() const { return m_page->findChild<WindowEditWidget_2*>(); }
	QTableView* view() const { return m_page->findChild<QTableView*>(QStringLiteral("tableView")); }
	WindowDBModel* model() const { return m_page->findChild<WindowDBModel*>(); }
	// Finds a tool button by its position among the page's tool buttons: 0 adds a window type, 1
	// removes the current one. Another tool button created in front of them would shift these
	// numbers.
	QToolButton* button(int i) const { return m_page->findChildren<QToolButton*>()[i]; }
	// Looks a widget up by type and object name. findChild() returns null when either does not
	// match, and the callers use the result without a check, so renaming a widget in the form
	// means changing the names here too.
	template <class T> T* field(const char* name) const { return m_page->findChild<T*>(QLatin1String(name)); }
	QTableWidget* shgcTable() const { return field<QTableWidget>("tableWidget"); }
	QSpinBox* spinBox() const { return field<QSpinBox>("spinBox"); }
	QwtPlotCurve* curve() const;
	/*! Makes the view row of the id current, as a click on it does. */
	void selectId(unsigned int id);
	/*! Types text into a cell of the angle table, as the cell editor stores it. */
	void typeIntoCell(int row, int column, const QString& text);

	// The page holds the address of this database, so cleanup() deletes the page while the
	// database still exists.
	RZ::Database		m_db;
	WindowDBWidget*		m_page = nullptr;
};


// Runs before each test function and each data row. The user type has to be in the database before
// the page is built, because the page lists what it finds then. The modified flag is cleared after
// filling, so that a set flag later comes from the test's own steps.
void WindowDBWidgetTest::init() {
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	m_db = RZ::Database();
	DBTest::fill(m_db);
	m_db.addWindowType(userWindow(), USER_ID);
	m_db.setModified(false);
	m_page = new WindowDBWidget(nullptr, &m_db);
	m_page->resize(1200, 700);
}


// QtTest calls this after a failed test as well, so a page does not outlive its test.
void WindowDBWidgetTest::cleanup() {
	delete m_page;
	m_page = nullptr;
}


// Returns the plot's curve, or null unless there is exactly one. A second curve item in the plot
// would therefore stop the tests instead of being read by mistake.
QwtPlotCurve* WindowDBWidgetTest::curve() const {
	const QwtPlotItemList curves = field<QwtPlot>("shgcPlot")->itemList(QwtPlotItem::Rtti_PlotCurve);
	return curves.size() == 1 ? static_cast<QwtPlotCurve*>(curves.first()) : nullptr;
}


// Looks the id up in the source model and maps that index through the sort proxy, so it works
// under any sorting. A failed QVERIFY leaves just this helper: the test is marked as failed, but
// the calling function goes on.
void WindowDBWidgetTest::selectId(unsigned int id) {
	const QSortFilterProxyModel* proxy = static_cast<QSortFilterProxyModel*>(view()->model());
	const QModelIndex index = proxy->mapFromSource(model()->indexById(id));
	QVERIFY(index.isValid());
	// A click selects the whole row as well as making it current, hence the Rows flag.
	view()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}


// setText() makes the table report a changed item, as a committed cell edit does. It ignores the
// item flags, so the editable flag is checked first. An accepted edit can remove a row, so callers
// ask the table for the item again afterwards instead of keeping a pointer.
void WindowDBWidgetTest::typeIntoCell(int row, int column, const QString& text) {
	QTableWidgetItem* item = shgcTable()->item(row, column);
	QVERIFY(item != nullptr);
	QVERIFY(item->flags() & Qt::ItemIsEditable);
	item->setText(text);
}


void WindowDBWidgetTest::emptyEditor() {
	QCOMPARE(curve()->dataSize(), size_t(0));
	QVERIFY(!curve()->isVisible());
	// a user window type first, then nothing
	selectId(USER_ID);
	QVERIFY(curve()->isVisible());
	// An invalid index takes the current row away, which is the step from a shown type to none.
	view()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);

	for (const char* name : {"lineEditNameEn", "lineEditNameDe", "lineEditU", "lineEditg", "lineEditf"}) {
		QVERIFY2(field<QLineEdit>(name)->text().isEmpty(), name);
		QVERIFY2(field<QLineEdit>(name)->isReadOnly(), name);
	}
	QVERIFY(spinBox()->isReadOnly());
	QVERIFY(spinBox()->text().isEmpty());
	// The table keeps its four rows and loses the texts.
	QCOMPARE(columnTexts(shgcTable(), 0), (QStringList{"", "", "", ""}));
	QCOMPARE(shgcTable()->editTriggers(), QAbstractItemView::NoEditTriggers);
	QCOMPARE(curve()->dataSize(), size_t(0));
	// the descriptive fields keep what they showed, locked: nothing can be changed through them
	QCOMPARE(field<QLineEdit>("lineEditProducer")->text(), QStringLiteral("maker"));
	QVERIFY(field<QLineEdit>("lineEditProducer")->isReadOnly());
	QVERIFY(!field<QComboBox>("comboBoxGlazingType")->isEnabled());
	QVERIFY(!field<QComboBox>("comboBoxUserKey")->isEnabled());
	// The field is locked, yet the helper still delivers a text to it; the editor has to ignore it
	// when no type is current.
	enter(field<QLineEdit>("lineEditProducer"), QStringLiteral("other"));
	QCOMPARE(m_db.windowById(USER_ID)->m_producer, QStringLiteral("maker"));
	QVERIFY(!m_db.isModified());

	// the same count as before shows again
	selectId(USER_ID);
	// The text is compared and not value(): a spin box can keep the value 4 while its text is
	// blank, so value() would not reveal a box that stayed empty.
	QCOMPARE(spinBox()->text(), QStringLiteral("4"));
}


void WindowDBWidgetTest::builtInTypeIsReadOnly() {
	selectId(1);
	QCOMPARE(spinBox()->text(), QString::number(shgcTable()->rowCount()));
	// The same list is checked twice: with the built-in colour now, and without it after the user
	// type has been selected.
	const QList<QWidget*> locked = {field<QLineEdit>("lineEditNameEn"), field<QLineEdit>("lineEditNameDe"),
		field<QLineEdit>("lineEditU"), field<QLineEdit>("lineEditg"), field<QLineEdit>("lineEditf"),
		field<QLineEdit>("lineEditProducer"), field<QLineEdit>("lineEditProductID"),
		field<QLineEdit>("lineEditDataSource"), spinBox(), shgcTable()};
	for (QWidget* w : locked)
		QCOMPARE(w->palette().color(QPalette::Base), BUILT_IN_BASE);
	for (const char* name : {"lineEditNameEn", "lineEditNameDe", "lineEditU", "lineEditg", "lineEditf",
							 "lineEditProducer", "lineEditProductID", "lineEditDataSource"})
		QVERIFY2(field<QLineEdit>(name)->isReadOnly(), name);
	QVERIFY(spinBox()->isReadOnly());
	QVERIFY(!field<QComboBox>("comboBoxGlazingType")->isEnabled());
	QVERIFY(!field<QComboBox>("comboBoxUserKey")->isEnabled());
	QCOMPARE(field<QLineEdit>("lineEditNameEn")->text(), QStringLiteral("Double"));
	QCOMPARE(field<QLineEdit>("lineEditU")->text(), QStringLiteral("1.3"));
	QCOMPARE(field<QLineEdit>("lineEditProducer")->text(), QStringLiteral("abc"));
	QCOMPARE(field<QComboBox>("comboBoxGlazingType")->currentData().toInt(), int(RZ::WindowType::GK_Double));
	QCOMPARE(field<QComboBox>("comboBoxUserKey")->currentText(), QStringLiteral("office"));
	// the default angle table of an empty one, values with two decimals, no cell editable
	QCOMPARE(spinBox()->value(), shgcTable()->rowCount());
	QVERIFY(shgcTable()->rowCount() >= 2);
	QVERIFY(!(shgcTable()->item(0, 1)->flags() & Qt::ItemIsEditable));
	// A built-in type shows its values with two decimals, a user type the plain number: 1.00 here,
	// 1 further down.
	QCOMPARE(shgcTable()->item(0, 1)->text(), QStringLiteral("1.00"));
	QCOMPARE(shgcTable()->item(0, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));

	// a user window type after it: every field editable on the default colours again
	selectId(USER_ID);
	for (QWidget* w : locked)
		QVERIFY2(w->palette().color(QPalette::Base) != BUILT_IN_BASE, qPrintable(w->objectName()));
	for (const char* name : {"lineEditU", "lineEditProducer"})
		QVERIFY2(!field<QLineEdit>(name)->isReadOnly(), name);
	QVERIFY(!spinBox()->isReadOnly());
	QVERIFY(field<QComboBox>("comboBoxGlazingType")->isEnabled());
	QVERIFY(shgcTable()->item(1, 1)->flags() & Qt::ItemIsEditable);
	QCOMPARE(columnTexts(shgcTable(), 1), (QStringList{"1", "0.9", "0.6", "0.2"}));
	// Showing a type fills fields, boxes and table cells, and none of these changes may be taken
	// for an edit.
	QVERIFY(!m_db.isModified());
}


void WindowDBWidgetTest::numberFields_data() {
	QTest::addColumn<QString>("name");
	QTest::addColumn<QString>("text");
	QTest::addColumn<bool>("taken");
	QTest::addColumn<double>("stored");
	QTest::newRow("U 0") << "lineEditU" << "0" << false << 1.4;
	// The upper limit of the U-value is itself refused, and so is 0, while 0.0001 passes. The
	// limits 0 and 1 of the g-value are both accepted.
	QTest::newRow("U 10000000") << "lineEditU" << "10000000" << false << 1.4;
	QTest::newRow("U 0.0001") << "lineEditU" << "0.0001" << true << 0.0001;
	// The number is within the tolerance of the stored 1.4: nothing is stored and the model stays
	// silent, but it does not count as refused either.
	QTest::newRow("U within 1e-10") << "lineEditU" << "1.40000000001" << false << 1.4;
	QTest::newRow("U no number") << "lineEditU" << "x" << false << 1.4;
	QTest::newRow("g 0") << "lineEditg" << "0" << true << 0.0;
	QTest::newRow("g 1") << "lineEditg" << "1" << true << 1.0;
	QTest::newRow("g 1.01") << "lineEditg" << "1.01" << false << 0.6;
	QTest::newRow("f 1") << "lineEditf" << "1" << true << 1.0;
	QTest::newRow("f -0.1") << "lineEditf" << "-0.1" << false << 0.0;
}


void WindowDBWidgetTest::numberFields() {
	QFETCH(QString, name);
	QFETCH(QString, text);
	QFETCH(bool, taken);
	QFETCH(double, stored);
	selectId(USER_ID);
	// The spy is created after the selection, so it counts just the signals of the edit.
	QSignalSpy rowChanged(model(), &QAbstractItemModel::dataChanged);
	QLineEdit* edit = field<QLineEdit>(name.toLatin1().constData());
	enter(edit, text);
	const RZ::WindowType* w = m_db.windowById(USER_ID);
	const double value = name == "lineEditU" ? w->m_uValue : name == "lineEditg" ? w->m_gValue : w->m_glassFraction;
	// The refused row for lineEditf is left out because userWindow() sets no glass fraction to
	// compare with; the modified flag and the signal count below cover that case.
	if (name != "lineEditf" || taken)
		QCOMPARE(value, stored);
	QCOMPARE(m_db.isModified(), taken);
	QCOMPARE(rowChanged.count(), taken ? 1 : 0);
	if (taken) {
		// A stored number has to refresh the whole row, from column 0 to column 8, with a single
		// signal. Other columns may depend on the same type, and the view has nine of them.
		QCOMPARE(rowChanged[0][0].toModelIndex(), model()->indexById(USER_ID));
		QCOMPARE(rowChanged[0][1].toModelIndex().column(), 8);
	}
	else if (text != "1.40000000001") {
		// a refused number shows the field's text as its tool tip
		QVERIFY(!edit->toolTip().isEmpty());
	}
}


void WindowDBWidgetTest::descriptiveFields() {
	RZ::WindowType odd = userWindow();
	// The combo box has no entry for the kind 9 and shows index 5. Showing it must not write 5
	// back, which the modified flag tells.
	odd.m_glazingKind = 9;
	m_db.addWindowType(odd, USER_ID + 1);
	m_page->reload();
	selectId(USER_ID + 1);
	QCOMPARE(field<QComboBox>("comboBoxGlazingType")->currentIndex(), 5);
	QVERIFY(!m_db.isModified());

	selectId(USER_ID);
	QLineEdit* producer = field<QLineEdit>("lineEditProducer");
	// Leaving a field with its old text stores nothing; the next entry differs just in its first
	// letter and does count as a change.
	enter(producer, QStringLiteral("maker"));
	QVERIFY(!m_db.isModified());
	enter(producer, QStringLiteral("Maker"));
	QVERIFY(m_db.isModified());
	QCOMPARE(m_db.windowById(USER_ID)->m_producer, QStringLiteral("Maker"));
	QCOMPARE(model()->index(model()->indexById(USER_ID).row(), 7).data().toString(), QStringLiteral("Maker"));

	enter(field<QLineEdit>("lineEditProductID"), QStringLiteral("P-8"));
	enter(field<QLineEdit>("lineEditDataSource"), QStringLiteral("measured"));
	// The combo box index is the glazing kind itself, so the enum value can be passed as index. A
	// reordered list would break this.
	field<QComboBox>("comboBoxGlazingType")->setCurrentIndex(RZ::WindowType::GK_TripleLowE);
	enter(field<QLineEdit>("lineEditNameDe"), QStringLiteral("Eigenes"));
	const RZ::WindowType* w = m_db.windowById(USER_ID);
	QCOMPARE(w->m_productId, QStringLiteral("P-8"));
	QCOMPARE(w->m_dataSource, QStringLiteral("measured"));
	QCOMPARE(w->m_glazingKind, int(RZ::WindowType::GK_TripleLowE));
	QCOMPARE(w->name("de"), QStringLiteral("Eigenes"));
	// The German name is stored beside the English one, which stays as it was.
	QCOMPARE(w->name("en"), QStringLiteral("Custom"));
}


void WindowDBWidgetTest::userKeys() {
	QComboBox* keys = field<QComboBox>("comboBoxUserKey");
	selectId(USER_ID);
	// The first selection brings "lab" into the list, this one "home", which makes the two entries
	// expected below.
	selectId(7);
	// each shown key that the list lacks is appended once
	QCOMPARE(keys->count(), 2);
	QCOMPARE(keys->currentText(), QStringLiteral("home"));
	selectId(USER_ID);
	// "lab" is in the list already, so returning to the first type adds no second entry.
	QCOMPARE(keys->count(), 2);
	QCOMPARE(keys->currentText(), QStringLiteral("lab"));

	// a typed key, left with the focus, reaches the database's keys
	keys->lineEdit()->setText(QStringLiteral("south"));
	// setText() alone does not emit editingFinished(), so the signal is emitted here in place of a
	// real loss of focus.
	emit keys->lineEdit()->editingFinished();
	QCOMPARE(m_db.windowById(USER_ID)->m_userKey, QStringLiteral("south"));
	QVERIFY(m_db.m_windowUserkeys.contains(QStringLiteral("south")));
	QVERIFY(m_db.isModified());

	// and so does one confirmed with Enter, which the combo box takes into its list first
	keys->lineEdit()->setText(QStringLiteral("north"));
	QTest::keyClick(keys->lineEdit(), Qt::Key_Return);
	QCOMPARE(m_db.windowById(USER_ID)->m_userKey, QStringLiteral("north"));
	// The combo box already has "north" in its own list when the editor stores the key, so finding
	// it there says nothing about the database; its key set is checked instead.
	QVERIFY(m_db.m_windowUserkeys.contains(QStringLiteral("north")));
}


void WindowDBWidgetTest::pointCount() {
	selectId(USER_ID);
	QSignalSpy rowChanged(model(), &QAbstractItemModel::dataChanged);
	spinBox()->setValue(6);
	QCOMPARE(m_db.windowById(USER_ID)->m_shgc.m_x, (Points{0, 30, 60, 75, 82.5, 90}));
	QCOMPARE(m_db.windowById(USER_ID)->m_shgc.m_y, (Points{1, 0.9, 0.6, 0.2, 0.2, 0.2}));
	QCOMPARE(columnTexts(shgcTable(), 0), (QStringList{"0", "30", "60", "75", "82.5", "90"}));
	QVERIFY(m_db.isModified());
	// The change of the count refills the spin box and the table, yet the model reports one change
	// and not one per cell.
	QCOMPARE(rowChanged.count(), 1);
	spinBox()->setValue(3);
	QCOMPARE(m_db.windowById(USER_ID)->m_shgc.m_x, (Points{0, 30, 90}));
	QCOMPARE(curve()->dataSize(), size_t(3));
	// The curve shows the table value times the g-value, here 0.2 * 0.6 = 0.12 at 90 degrees.
	QCOMPARE(curve()->sample(2), QPointF(90, 0.2 * 0.6));
}


// Raises the count one step at a time and compares box, table rows and database after each. If a
// count were refused on the way, the box would show more points than are stored.
void WindowDBWidgetTest::pointCountSweepShowsTheStoredCount() {
	selectId(USER_ID);
	// The sweep starts below the type's four points, so that 3 is already a change of the spin
	// box.
	spinBox()->setValue(2);
	for (int count = 3; count <= 99; ++count) {
		spinBox()->setValue(count);
		const int stored = int(m_db.windowById(USER_ID)->m_shgc.size());
		QCOMPARE(stored, count);
		QCOMPARE(spinBox()->value(), stored);
		QCOMPARE(shgcTable()->rowCount(), stored);
	}
}


void WindowDBWidgetTest::tablesThatTheRulesRefuse() {
	// a table of one point: more points start from 0 and 90 deg with its value
	RZ::WindowType single = userWindow();
	single.m_shgc.setValues({45}, {0.8});
	m_db.addWindowType(single, USER_ID + 1);
	m_page->reload();
	selectId(USER_ID + 1);
	QCOMPARE(shgcTable()->rowCount(), 1);
	spinBox()->setValue(3);
	// The 45 is the midpoint of 0 and 90 and not the old single angle, which is dropped.
	QCOMPARE(m_db.windowById(USER_ID + 1)->m_shgc.m_x, (Points{0, 45, 90}));
	QCOMPARE(m_db.windowById(USER_ID + 1)->m_shgc.m_y, (Points{0.8, 0.8, 0.8}));

	// a stored table out of order gives no valid new table: it stays, the editor shows it
	RZ::WindowType unordered = userWindow();
	// The angles are assigned directly and not through setValues(), which leaves the four values
	// in place and puts 60 in front of 30.
	unordered.m_shgc.m_x = {0, 60, 30, 90};
	m_db.addWindowType(unordered, USER_ID + 2);
	m_page->reload();
	// The resize of the single point set the modified flag, so it is cleared before the refusals
	// are checked.
	m_db.setModified(false);
	selectId(USER_ID + 2);
	spinBox()->setValue(5);
	QCOMPARE(m_db.windowById(USER_ID + 2)->m_shgc.m_x, (Points{0, 60, 30, 90}));
	// The box was set to 5 and has to return to the four points that are still stored.
	QCOMPARE(spinBox()->value(), 4);
	// The number 0.5 would be fine in an ordered table; here it is marked red and the stored 0.9
	// remains.
	typeIntoCell(1, 1, QStringLiteral("0.5"));
	QCOMPARE(shgcTable()->item(1, 1)->background().color(), QColor(Qt::red));
	QCOMPARE(m_db.windowById(USER_ID + 2)->m_shgc.m_y[1], 0.9);
	QVERIFY(!m_db.isModified());
}


void WindowDBWidgetTest::angleCells_data() {
	QTest::addColumn<int>("row");
	QTest::addColumn<QString>("text");
	QTest::addColumn<QString>("locale");
	QTest::addColumn<Points>("stored");
	const Points unchanged = {0, 30, 60, 90};
	QTest::newRow("first row 5") << 0 << "5" << "en_US" << unchanged;
	QTest::newRow("last row 80") << 3 << "80" << "en_US" << unchanged;
	QTest::newRow("inner row 95") << 1 << "95" << "en_US" << unchanged;
	QTest::newRow("beyond the next row") << 1 << "65" << "en_US" << unchanged;
	// Angles are read with a decimal point whatever the locale is, so 22,5 is refused even under
	// German, where a value cell would take the comma.
	QTest::newRow("decimal comma in German") << 1 << "22,5" << "de_DE" << unchanged;
	QTest::newRow("decimal point in German") << 1 << "22.5" << "de_DE" << Points{0, 22.5, 60, 90};
	// An angle equal to its neighbour merges the two points: the table shrinks from four rows to
	// three.
	QTest::newRow("equal to the next row") << 1 << "60" << "en_US" << Points{0, 60, 90};
}


void WindowDBWidgetTest::angleCells() {
	QFETCH(int, row);
	QFETCH(QString, text);
	QFETCH(QString, locale);
	QFETCH(Points, stored);
	// The locale is set before the selection, so the cells are filled under it too.
	QLocale::setDefault(QLocale(locale));
	selectId(USER_ID);
	typeIntoCell(row, 0, text);
	// No row expects a stored table equal to the start table after an accepted edit, so the
	// difference alone tells whether the edit counts.
	const bool taken = stored != Points{0, 30, 60, 90};
	QCOMPARE(m_db.windowById(USER_ID)->m_shgc.m_x, stored);
	QCOMPARE(m_db.isModified(), taken);
	QCOMPARE(shgcTable()->rowCount(), int(stored.size()));
	if (taken) {
		QCOMPARE(shgcTable()->item(row, 0)->background().style(), Qt::NoBrush);
	}
	else {
		QCOMPARE(shgcTable()->item(row, 0)->background().color(), QColor(Qt::red));
		// A refused text stays in the cell with a red background, so that the user can correct it,
		// while the database keeps the old angle.
		QCOMPARE(shgcTable()->item(row, 0)->text(), text);
	}
}


void WindowDBWidgetTest::valueCells() {
	selectId(USER_ID);
	typeIntoCell(1, 1, QStringLiteral("1.2"));
	QCOMPARE(shgcTable()->item(1, 1)->background().color(), QColor(Qt::red));
	QCOMPARE(shgcTable()->item(1, 1)->text(), QStringLiteral("1.2"));
	QVERIFY(!m_db.isModified());

	typeIntoCell(1, 1, QStringLiteral("0.5"));
	QCOMPARE(shgcTable()->item(1, 1)->background().style(), Qt::NoBrush);
	QCOMPARE(m_db.windowById(USER_ID)->m_shgc.m_y[1], 0.5);
	// The third sample of the type is untouched; the second moves to 0.5 * 0.6 = 0.3 without a new
	// selection.
	QCOMPARE(curve()->sample(1), QPointF(30, 0.5 * 0.6));
	QVERIFY(m_db.isModified());

	// the stored value again, typed differently: nothing to store, no mark
	m_db.setModified(false);
	typeIntoCell(1, 1, QStringLiteral("0.50"));
	QCOMPARE(shgcTable()->item(1, 1)->background().style(), Qt::NoBrush);
	// The cell is written again in its normal form, so the typed 0.50 turns into 0.5.
	QCOMPARE(shgcTable()->item(1, 1)->text(), QStringLiteral("0.5"));
	QVERIFY(!m_db.isModified());

	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	selectId(USER_ID);
	typeIntoCell(2, 1, QStringLiteral("0,25"));
	QCOMPARE(m_db.windowById(USER_ID)->m_shgc.m_y[2], 0.25);
	typeIntoCell(2, 1, QStringLiteral("0.75"));
	QCOMPARE(m_db.windowById(USER_ID)->m_shgc.m_y[2], 0.75);
	// Under German the cell accepted a point but shows the stored number with a comma.
	QCOMPARE(shgcTable()->item(2, 1)->text(), QStringLiteral("0,75"));
}


void WindowDBWidgetTest::gValueRedrawsTheCurve() {
	selectId(USER_ID);
	QCOMPARE(curve()->sample(0), QPointF(0, 0.6));
	enter(field<QLineEdit>("lineEditg"), QStringLiteral("0.5"));
	QCOMPARE(curve()->sample(0), QPointF(0, 0.5));
	// The third sample is the table value 0.6 times the new g-value 0.5. The points of the table
	// stay, just the curve is scaled.
	QCOMPARE(curve()->sample(2), QPointF(60, 0.3));
	QVERIFY(m_db.isModified());
}


void WindowDBWidgetTest::pageStartsWithoutCurrentRow() {
	QVERIFY(!view()->currentIndex().isValid());
	QVERIFY(!button(1)->isEnabled());
	QCOMPARE(viewIds(view()), (QList<unsigned int>{1, 2, 7, 10000, USER_ID}));
	QCOMPARE(view()->horizontalHeader()->sortIndicatorSection(), 0);
	QVERIFY(field<QLineEdit>("lineEditNameEn")->text().isEmpty());

	selectId(2);
	// A current row is not enough to enable removal: the type with id 2 is built in, the one with
	// id 10000 is not.
	QVERIFY(!button(1)->isEnabled());
	selectId(10000);
	QVERIFY(button(1)->isEnabled());
	QCOMPARE(field<QLineEdit>("lineEditNameEn")->text(), QStringLiteral("Broken"));
}


void WindowDBWidgetTest::addUnderAnotherSort() {
	view()->sortByColumn(7, Qt::DescendingOrder);	// producer: xyz, maker, abc, abc, a/b
	button(0)->click();
	QCOMPARE(m_db.m_windowTypes.size(), size_t(6));
	QVERIFY(m_db.isModified());
	const QModelIndex current = view()->currentIndex();
	QVERIFY(current.isValid());
	// The id is read at once and kept, because a plain QModelIndex should not be used across
	// changes of the model, while the id keeps naming the type.
	const unsigned int newId = current.data(Qt::UserRole).toUInt();
	QVERIFY(newId > USER_ID);
	// a new window type has no producer: last in descending order
	QCOMPARE(current.row(), 5);
	// One whole row of nine columns is selected, and it is the new row at its sorted place, not
	// the row last added to the source model.
	QCOMPARE(view()->selectionModel()->selectedIndexes().size(), 9);
	for (const QModelIndex& index : view()->selectionModel()->selectedIndexes())
		QCOMPARE(index.row(), 5);
	QVERIFY(button(1)->isEnabled());
	QCOMPARE(field<QLineEdit>("lineEditU")->text(), QStringLiteral("1.3"));
	QVERIFY(!field<QLineEdit>("lineEditU")->isReadOnly());
	// The editor has to write to the new type straight after adding, without another selection.
	enter(field<QLineEdit>("lineEditU"), QStringLiteral("0.9"));
	QCOMPARE(m_db.windowById(newId)->m_uValue, 0.9);
}


void WindowDBWidgetTest::removeUnderUValueSort() {
	// U: Triple 0.8, Broken 1.0, Low-e 1.1, Double 1.3, Custom 1.4; model rows 1, 2, 7, 10000, 10001
	view()->sortByColumn(3, Qt::AscendingOrder);
	QCOMPARE(viewIds(view()), (QList<unsigned int>{2, 10000, 7, 1, USER_ID}));
	// view row 1 is a user type, model row 1 a built-in one
	view()->selectionModel()->setCurrentIndex(view()->model()->index(1, 0),
		QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	QVERIFY(button(1)->isEnabled());
	QCOMPARE(field<QLineEdit>("lineEditNameEn")->text(), QStringLiteral("Broken"));
	// View row 1 is id 10000, source row 1 is id 2. A removal that used the view row without
	// mapping it through the proxy would hit the built-in type.
	button(1)->click();
	QVERIFY(m_db.windowById(10000) == nullptr);
	QCOMPARE(m_db.m_windowTypes.size(), size_t(4));
	QVERIFY(m_db.isModified());
	QCOMPARE(viewIds(view()), (QList<unsigned int>{2, 7, 1, USER_ID}));

	// view row 2 is built-in (Double), model row 2 the user type
	view()->selectionModel()->setCurrentIndex(view()->model()->index(2, 0),
		QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	QVERIFY(!button(1)->isEnabled());
	QCOMPARE(field<QLineEdit>("lineEditNameEn")->text(), QStringLiteral("Double"));
}


void WindowDBWidgetTest::reloadAndRemoveTheLastRow() {
	selectId(USER_ID);
	RZ::Database other;
	other.addWindowType(userWindow(), 20000);
	// The contents change under the same address, so the page keeps its pointer but has to rebuild
	// its rows and drop the current one.
	m_db = other;
	m_page->reload();
	QVERIFY(!view()->currentIndex().isValid());
	QVERIFY(!button(1)->isEnabled());
	QVERIFY(field<QLineEdit>("lineEditNameEn")->text().isEmpty());
	QCOMPARE(viewIds(view()), (QList<unsigned int>{20000}));

	selectId(20000);
	QVERIFY(button(1)->isEnabled());
	button(1)->click();
	// Removing the only row leaves no neighbour to select, so the editor, the curve and the remove
	// button have to return to the empty state.
	QCOMPARE(view()->model()->rowCount(), 0);
	QVERIFY(!view()->currentIndex().isValid());
	QVERIFY(!button(1)->isEnabled());
	QVERIFY(field<QLineEdit>("lineEditNameEn")->text().isEmpty());
	QCOMPARE(curve()->dataSize(), size_t(0));
}


void WindowDBWidgetTest::removingATypeInUseAsksFirst() {
	// Components 0 and 2 use the type and component 1 does not, so the question has to list
	// exactly those two in order.
	RZ::Room room;
	room.m_constructions.resize(3);
	for (unsigned int i = 0; i < 3; ++i)
		room.m_constructions[i].m_id = i;
	room.m_constructions[0].m_windowTypeId = USER_ID;
	room.m_constructions[2].m_windowTypeId = USER_ID;
	m_page->setRoom(&room);
	GuiTest::MessageBoxRecorder boxes;

	selectId(USER_ID);
	// The answer has to be set before the click, because a modal message box would otherwise block
	// the test inside click().
	boxes.answer(QMessageBox::No);
	button(1)->click();
	QCOMPARE(boxes.count(), 1);
	QVERIFY(boxes.last().m_text.contains("'Custom' is used by:\n- Component 0\n- Component 2\n"));
	QVERIFY(m_db.windowById(USER_ID) != nullptr);
	QVERIFY(!m_db.isModified());

	boxes.answer(QMessageBox::Yes);
	button(1)->click();
	QVERIFY(m_db.windowById(USER_ID) == nullptr);
	QVERIFY(m_db.isModified());

	// a window type that no component uses goes without a question
	selectId(10000);
	button(1)->click();
	// The count still stands at 2 from the two questions above.
	QCOMPARE(boxes.count(), 2);
	QVERIFY(m_db.windowById(10000) == nullptr);
	// The room is local to this test, while the page lives until cleanup(), so the page has to let
	// go of the pointer here.
	m_page->setRoom(nullptr);
}


void WindowDBWidgetTest::screenshotsWithTheBuiltInDatabase() {
	QTemporaryDir userDir;
	RZ::Database builtIn;
	// The user directory is a temporary one, which keeps the tester's own database out of the
	// test.
	builtIn.setDirectories(QStringLiteral(WENDORA_SOURCE_DIR "/data"), userDir.path());
	builtIn.init();
	QVERIFY(!builtIn.m_windowTypes.empty());
	m_db = builtIn;
	m_page->reload();
	m_page->resize(1250, 1000);
	GuiTest::saveScreenshot(m_page, QStringLiteral("window_page_empty"));
	selectId(m_db.m_windowTypes.begin()->first);
	QVERIFY(curve()->dataSize() >= 2);
	GuiTest::saveScreenshot(m_page, QStringLiteral("window_page_built_in"));

	button(0)->click();
	spinBox()->setValue(5);
	// A value above 1 is refused, so the saved picture includes a cell with the red mark.
	typeIntoCell(2, 1, QStringLiteral("1.5"));
	GuiTest::saveScreenshot(m_page, QStringLiteral("window_page_user"));

	// the German texts fit as well
	Ornex::LanguageHandler::instance().setup("WendoraTest", "WindowDBWidgetTest", "Wendora");
	// Translator, locale and item language are set before the second page is built, since its
	// texts are translated during construction.
	Ornex::LanguageHandler::instance().installTranslator("de");
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	RZ::AbstractDatabaseItem::setLanguage("de");
	{
		// The extra page lives in its own block, so it is gone before the language is switched
		// back.
		WindowDBWidget german(nullptr, &m_db);
		german.resize(1250, 1000);
		QTableView* table = german.findChild<QTableView*>(QStringLiteral("tableView"));
		table->setCurrentIndex(table->model()->index(2, 0));
		QCOMPARE(german.findChild<QLineEdit*>(QStringLiteral("lineEditg"))->text(), QStringLiteral("0,6"));
		GuiTest::saveScreenshot(&german, QStringLiteral("window_page_de"));
	}
	// The item language and the translator hold for the whole process, and init() resets just the
	// locale, so both are put back here for later tests.
	RZ::AbstractDatabaseItem::setLanguage("en");
	Ornex::LanguageHandler::instance().installTranslator("en");
}

GUITEST_MAIN(WindowDBWidgetTest)
#include "WindowDBWidgetTest.moc"
