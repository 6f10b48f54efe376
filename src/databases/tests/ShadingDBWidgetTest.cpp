/*
 * Tests the shading type page together with its table model, on a database that init() refills and
 * that holds one user-defined type beside the built-in ones. Tests select a row, edit fields or
 * press the add and remove buttons, and then check three places: the database, the model's signals
 * and the state of the editor fields. init() builds the page after the database is filled, and
 * cleanup() deletes it after each test. The last test loads the shipped data and saves screenshots
 * in two languages.
 */
#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "GuiTest_Main.h"

#include "Ornex_LanguageHandler.h"

#include "RZ_Database.h"
#include "RZ_Room.h"

#include "DBTestFixture.h"
#include "FieldInput.h"
#include "Ornex_ValidatingLineEdit.h"
#include "ShadingDBModel.h"
#include "ShadingDBWidget.h"

namespace {

using DBTest::enter;

// Background colour expected on the fields while a built-in type is selected. User types must show
// a different one.
const QColor BUILT_IN_BASE(0xd6, 0xe9, 0xff);
// Id under which init() stores the user-defined type. It lands in row 2, the last of three, and
// several tests address it by that row.
const unsigned int USER_ID = 10001;

} // namespace


class ShadingDBWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void cleanup();

	void modelColumnsAndRoles();
	void addSelectsTheNewRow();
	void builtInTypeIsReadOnly();
	void factorLimits_data();
	void factorLimits();
	void nameEditRefreshesItsRow();
	void removeAndReload();
	void removingATypeInUseAsksFirst();
	void emptyDatabase();
	void screenshotWithTheBuiltInDatabase();

private:
	// The accessors search the page on each call instead of keeping pointers, since init() creates
	// a new page for each test.
	QTableView* view() const { return m_page->findChild<QTableView*>(QStringLiteral("tableView")); }
	ShadingDBModel* model() const { return m_page->findChild<ShadingDBModel*>(); }
	// Goes by the order in which findChildren() returns the tool buttons: 0 adds and 1 removes.
	// Reordering the buttons on the page changes what the tests click.
	QToolButton* button(int i) const { return m_page->findChildren<QToolButton*>()[i]; }
	QLineEdit* field(const char* name) const { return m_page->findChild<QLineEdit*>(QLatin1String(name)); }
	void selectId(unsigned int id);

	RZ::Database		m_db;
	// Owned by the fixture and deleted in cleanup(). It works on m_db through a pointer, so m_db
	// may be refilled but must outlive it.
	ShadingDBWidget*	m_page = nullptr;
};


void ShadingDBWidgetTest::init() {
	m_db = RZ::Database();
	DBTest::fill(m_db);
	m_db.addShadingType(RZ::ShadingType(QStringLiteral("en:Awning|de:Markise"), 0.25), USER_ID);
	// Filling counts as a change. Clearing the flag lets later isModified() checks speak only
	// about what the test did.
	m_db.setModified(false);
	m_page = new ShadingDBWidget(nullptr, &m_db);
	m_page->resize(900, 400);
}


void ShadingDBWidgetTest::cleanup() {
	delete m_page;
	m_page = nullptr;
}


// Makes the row current and selects all its columns, as a click by the user would. Fails when the
// model has no row for the id.
void ShadingDBWidgetTest::selectId(unsigned int id) {
	const QModelIndex index = model()->indexById(id);
	QVERIFY(index.isValid());
	view()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}


void ShadingDBWidgetTest::modelColumnsAndRoles() {
	// A separate model, which hides the accessor of the same name inside this function. The tester
	// watches it and reports breaches of the item model rules as test failures.
	ShadingDBModel model(nullptr, &m_db);
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
	QCOMPARE(model.columnCount(), 4);
	QCOMPARE(model.rowCount(), 3);
	const QStringList headers = {"Id", "", "Name", "Shading factor [-]"};
	for (int column = 0; column < 4; ++column)
		QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
	QVERIFY(model.headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith("Percentage of solar radiation"));
	QVERIFY(!model.headerData(2, Qt::Horizontal, Qt::ToolTipRole).isValid());
	QVERIFY(!model.headerData(0, Qt::Vertical).isValid());

	QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("Blind"));
	QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("0.30"));
	// 130 is Qt::AlignRight (2) plus Qt::AlignVCenter (128). The name column below returns no
	// alignment at all.
	QCOMPARE(model.index(0, 3).data(Qt::TextAlignmentRole).toInt(), 130);
	QVERIFY(!model.index(0, 2).data(Qt::TextAlignmentRole).isValid());
	for (int column = 0; column < 4; ++column) {
		QCOMPARE(model.index(2, column).data(Qt::UserRole).toUInt(), USER_ID);
		// The role after the id tells built-in types from user types: true for row 0, false for
		// the user type in row 2, and the same in each column.
		QCOMPARE(model.index(0, column).data(Qt::UserRole + 1).toBool(), true);
		QCOMPARE(model.index(2, column).data(Qt::UserRole + 1).toBool(), false);
		// no item address in this table
		QVERIFY(!model.index(0, column).data(Qt::UserRole + 2).isValid());
	}
	// QIcon has no comparison operator, so both sides are rendered at 16 pixels and compared as
	// images. Row 0 shows the ok icon, row 1 the error icon.
	const QImage ok = model.index(0, 1).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
	const QImage error = model.index(1, 1).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
	QCOMPARE(ok, QIcon(":/gfx/ok_16x16.png").pixmap(16).toImage());
	QCOMPARE(error, QIcon(":/gfx/error_16x16.png").pixmap(16).toImage());
	// The model was created before this switch, so "0,25" shows that the number is formatted with
	// the locale in force when the text is requested.
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	QCOMPARE(model.index(2, 3).data().toString(), QStringLiteral("0,25"));
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}


void ShadingDBWidgetTest::addSelectsTheNewRow() {
	QVERIFY(!button(1)->isEnabled());
	button(0)->click();
	QCOMPARE(m_db.m_shadingTypes.size(), size_t(4));
	QVERIFY(m_db.isModified());
	const QModelIndex current = view()->currentIndex();
	// Three types existed before, so the new one must be in row 3. Its id is read back from the
	// row because the database assigned it.
	QCOMPARE(current.row(), 3);
	QCOMPARE(current.sibling(3, 2).data().toString(), QStringLiteral("<new shading type>"));
	QCOMPARE(current.sibling(3, 3).data().toString(), QStringLiteral("0.10"));
	const unsigned int id = current.data(Qt::UserRole).toUInt();
	QCOMPARE(m_db.shadingTypeById(id)->name("en"), QStringLiteral("<new shading type>"));
	// Four indexes are one full row of four columns.
	QCOMPARE(view()->selectionModel()->selectedIndexes().size(), 4);
	QVERIFY(button(1)->isEnabled());
	QCOMPARE(field("lineEditNameEn")->text(), QStringLiteral("<new shading type>"));
	// The field shows the plain number "0.1", while the table pads it to two decimals, "0.10".
	QCOMPARE(field("lineEditZconstant")->text(), QStringLiteral("0.1"));
	for (const char* name : {"lineEditNameEn", "lineEditNameDe", "lineEditZconstant"})
		QVERIFY2(!field(name)->isReadOnly(), name);
}


// Selects a built-in type first and a user type second, so that a lock or colour left over from
// the first selection would show up.
void ShadingDBWidgetTest::builtInTypeIsReadOnly() {
	selectId(1);
	QVERIFY(!button(1)->isEnabled());
	for (const char* name : {"lineEditNameEn", "lineEditNameDe", "lineEditZconstant"}) {
		QVERIFY2(field(name)->isReadOnly(), name);
		QCOMPARE(field(name)->palette().color(QPalette::Base), BUILT_IN_BASE);
	}
	QCOMPARE(field("lineEditZconstant")->text(), QStringLiteral("0.3"));

	// a user type after it: every field on the default colours again
	selectId(USER_ID);
	QVERIFY(button(1)->isEnabled());
	for (const char* name : {"lineEditNameEn", "lineEditNameDe", "lineEditZconstant"}) {
		QVERIFY2(!field(name)->isReadOnly(), name);
		QVERIFY(field(name)->palette().color(QPalette::Base) != BUILT_IN_BASE);
	}
	QCOMPARE(field("lineEditNameDe")->text(), QStringLiteral("Markise"));
}


// "taken" says whether the text ends up in the database. Both limits 0 and 1 are valid. The stored
// 0.25 is not taken either, because entering it again changes nothing.
void ShadingDBWidgetTest::factorLimits_data() {
	QTest::addColumn<QString>("text");
	QTest::addColumn<bool>("taken");
	QTest::newRow("1") << "1" << true;
	QTest::newRow("0") << "0" << true;
	QTest::newRow("1.01") << "1.01" << false;
	QTest::newRow("-0.01") << "-0.01" << false;
	QTest::newRow("no number") << "x" << false;
	QTest::newRow("the stored factor") << "0.25" << false;
}


void ShadingDBWidgetTest::factorLimits() {
	QFETCH(QString, text);
	QFETCH(bool, taken);
	selectId(USER_ID);
	// Created after the selection, so the spy counts only signals caused by the entry.
	QSignalSpy rowChanged(model(), &QAbstractItemModel::dataChanged);
	Ornex::ValidatingLineEdit* factor = m_page->findChild<Ornex::ValidatingLineEdit*>(QStringLiteral("lineEditZconstant"));
	enter(factor, text);
	QCOMPARE(m_db.isModified(), taken);
	QCOMPARE(rowChanged.count(), taken ? 1 : 0);
	QCOMPARE(m_db.shadingTypeById(USER_ID)->m_shadingFactor, taken ? text.toDouble() : 0.25);
	// Kept apart from "taken" because of 0.25: it is not stored anew, yet it is valid and must not
	// be marked as an error.
	const bool inRange = text != "1.01" && text != "-0.01" && text != "x";
	QCOMPARE(factor->isMarked(), !inRange);
	if (!inRange)
		QCOMPARE(factor->toolTip(), QStringLiteral("Shading factor must be a percentage, a value between 0 and 1."));
}


void ShadingDBWidgetTest::nameEditRefreshesItsRow() {
	selectId(USER_ID);
	QSignalSpy rowChanged(model(), &QAbstractItemModel::dataChanged);
	// Entering the name it already has must not announce a change, so the counter stays at 0 until
	// the real edit.
	enter(field("lineEditNameEn"), QStringLiteral("Awning"));
	QCOMPARE(rowChanged.count(), 0);
	enter(field("lineEditNameEn"), QStringLiteral("Outer blind"));
	QCOMPARE(rowChanged.count(), 1);
	// The signal covers the whole row, columns 0 to 3 of row 2, and not just the name cell.
	QCOMPARE(rowChanged[0][0].toModelIndex(), model()->index(2, 0));
	QCOMPARE(rowChanged[0][1].toModelIndex(), model()->index(2, 3));
	QCOMPARE(model()->index(2, 2).data().toString(), QStringLiteral("Outer blind"));
	enter(field("lineEditNameDe"), QStringLiteral("Außenjalousie"));
	QCOMPARE(m_db.shadingTypeById(USER_ID)->name("de"), QStringLiteral("Außenjalousie"));
	QVERIFY(m_db.isModified());
}


void ShadingDBWidgetTest::removeAndReload() {
	selectId(USER_ID);
	button(1)->click();
	QVERIFY(m_db.shadingTypeById(USER_ID) == nullptr);
	QVERIFY(m_db.isModified());
	QCOMPARE(model()->rowCount(), 2);

	selectId(2);
	// Replaces the content while the page still shows id 2. The address of m_db stays the same, so
	// the page needs only reload() to pick up the new data.
	m_db = RZ::Database();
	m_db.addShadingType(RZ::ShadingType(QStringLiteral("en:Shutter"), 0.1), 30000);
	m_page->reload();
	QVERIFY(!view()->currentIndex().isValid());
	QVERIFY(!button(1)->isEnabled());
	QCOMPARE(model()->rowCount(), 1);
	// With nothing selected there is no type to write to, so the fields must be empty and locked.
	for (const char* name : {"lineEditNameEn", "lineEditNameDe", "lineEditZconstant"}) {
		QVERIFY2(field(name)->text().isEmpty(), name);
		QVERIFY2(field(name)->isReadOnly(), name);
	}
}


void ShadingDBWidgetTest::removingATypeInUseAsksFirst() {
	RZ::Room room;
	room.m_constructions.resize(2);
	room.m_constructions[1].m_id = 1;
	// The second of the two constructions uses the type, which is why the message lists exactly
	// one component.
	room.m_constructions[1].m_shadingTypeId = USER_ID;
	m_page->setRoom(&room);
	GuiTest::MessageBoxRecorder boxes;
	selectId(USER_ID);
	// The answer has to be set before the click, because the message box appears during click().
	// With No, the type stays and the database remains unmodified.
	boxes.answer(QMessageBox::No);
	button(1)->click();
	QCOMPARE(boxes.count(), 1);
	QVERIFY(boxes.last().m_text.contains("'Awning' is used by:\n- Component 1\n"));
	QVERIFY(m_db.shadingTypeById(USER_ID) != nullptr);
	QVERIFY(!m_db.isModified());
	boxes.answer(QMessageBox::Yes);
	button(1)->click();
	QVERIFY(m_db.shadingTypeById(USER_ID) == nullptr);
	QVERIFY(m_db.isModified());
	// The room is a local variable and ends before cleanup() deletes the page, so the page must
	// let go of the pointer here.
	m_page->setRoom(nullptr);
}


void ShadingDBWidgetTest::emptyDatabase() {
	RZ::Database empty;
	ShadingDBWidget page(nullptr, &empty);
	QTableView* table = page.findChild<QTableView*>(QStringLiteral("tableView"));
	QCOMPARE(table->model()->rowCount(), 0);
	QToolButton* remove = page.findChildren<QToolButton*>()[1];
	QVERIFY(!remove->isEnabled());
	// click() on a disabled button does nothing, so this only confirms that an empty table
	// survives it. Adding the first type then enables the button.
	remove->click();
	page.findChildren<QToolButton*>()[0]->click();
	QCOMPARE(empty.m_shadingTypes.size(), size_t(1));
	QVERIFY(remove->isEnabled());
}


void ShadingDBWidgetTest::screenshotWithTheBuiltInDatabase() {
	// User data goes to a temporary directory, so the test neither reads nor changes the database
	// of the person running it.
	QTemporaryDir userDir;
	RZ::Database builtIn;
	builtIn.setDirectories(QStringLiteral(WENDORA_SOURCE_DIR "/data"), userDir.path());
	builtIn.init();
	QVERIFY(!builtIn.m_shadingTypes.empty());
	// Copied into m_db because the page holds a pointer to that object and sees the data after
	// reload().
	m_db = builtIn;
	m_page->reload();
	m_page->resize(1100, 400);
	selectId(m_db.m_shadingTypes.begin()->first);
	GuiTest::saveScreenshot(m_page, QStringLiteral("shading_page_built_in"));
	// The added type becomes the selected one, so the second picture shows the editable fields.
	button(0)->click();
	GuiTest::saveScreenshot(m_page, QStringLiteral("shading_page_user"));

	// the German texts fit as well
	Ornex::LanguageHandler::instance().setup("WendoraTest", "ShadingDBWidgetTest", "Wendora");
	Ornex::LanguageHandler::instance().installTranslator("de");
	RZ::AbstractDatabaseItem::setLanguage("de");
	{
		// Built after the language switch so that its texts are created in German, and confined to
		// this block so that it is gone before English is restored.
		ShadingDBWidget german(nullptr, &m_db);
		german.resize(1100, 400);
		QTableView* table = german.findChild<QTableView*>(QStringLiteral("tableView"));
		table->setCurrentIndex(table->model()->index(0, 0));
		GuiTest::saveScreenshot(&german, QStringLiteral("shading_page_de"));
	}
	// Both language settings are global to the process and are put back for whatever runs
	// afterwards.
	RZ::AbstractDatabaseItem::setLanguage("en");
	Ornex::LanguageHandler::instance().installTranslator("en");
}

GUITEST_MAIN(ShadingDBWidgetTest)
#include "ShadingDBWidgetTest.moc"
