/*
 * Drives the construction type page through its own widgets and checks the table, the editor and
 * the database behind them. init() gives each test a new database, filled by the shared fixture
 * plus two timber types, and a page on top of it; cleanup() takes both away. The ids, row numbers
 * and names expected below depend on that content: 1001, 1002 and 10000 to 10002, in this order.
 * The last test works on a database of its own from the real data directory and saves pictures of
 * the page in English and German.
 */
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "GuiTest_Main.h"

#include "Ornex_LanguageHandler.h"

#include "RZ_Database.h"
#include "RZ_Room.h"

#include "ConstructionDBWidget.h"
#include "DBTestFixture.h"

namespace {

using CT = RZ::ConstructionType;

// Goes by the untranslated tool tip, so it depends on the page being in English. A changed tool
// tip gives null, which the tests use without checking.
QToolButton* toolButton(QWidget* page, const char* toolTip) {
	for (QToolButton* b : page->findChildren<QToolButton*>()) {
		if (b->toolTip() == QLatin1String(toolTip))
			return b;
	}
	return nullptr;
}

} // namespace


// Qt Test runs the private slots in the order of their declaration, with init() and cleanup()
// around each test and around each data row of kindFilters(). Additions and removals therefore
// don't carry over from one test to the next.
class ConstructionDBWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void cleanup();

	void startState();
	void nameFilterWaitsForTheLastKeystroke();
	void kindFilters_data();
	void kindFilters();
	void addCopyAndMarkTheDatabase();
	void addedRowHiddenByTheFilter();
	void removeMovesTheCurrentRow();
	void removeAsksWhenTheProjectUsesTheType();
	void sortingKeepsTheCurrentType();
	void reloadAndRoomSide();
	void screenshots();

private:
	QTableView* table() { return m_page->findChild<QTableView*>("tableViewConstructions"); }
	QLineEdit* editorName() { return m_page->findChild<QLineEdit*>("lineEditNameEn"); }
	/*! The insulation, material and construction kind filters. */
	QList<QComboBox*> filters() {
		return { m_page->findChild<QComboBox*>("comboBoxInsulationKindFilter"),
				 m_page->findChild<QComboBox*>("comboBoxMaterialKindFilter"),
				 m_page->findChild<QComboBox*>("comboBoxConstructionKindFilter") };
	}
	/*! Ids of the rows the table shows, in view order. */
	QList<unsigned int> shownIds() {
		QList<unsigned int> ids;
		for (int row = 0; row < table()->model()->rowCount(); ++row)
			ids << table()->model()->index(row, 0).data(Qt::UserRole).toUInt();
		return ids;
	}
	// The row counts in the view as it is filtered and sorted at that moment. Current index and
	// selection are set together, the way a click on the row does it.
	void makeCurrent(int row) {
		table()->selectionModel()->setCurrentIndex(table()->model()->index(row, 0),
			QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	}

	RZ::Database*			m_db = nullptr;
	ConstructionDBWidget*	m_page = nullptr;
};


void ConstructionDBWidgetTest::init() {
	m_db = new RZ::Database;
	DBTest::fill(*m_db);
	// Id 0 leaves the numbering to the database: the fixture ends with 10000, so these two become
	// 10001 and 10002.
	m_db->addConstructionType(DBTest::construction("WALL of timber", {0.1}, {1}, CT::IK_Core, CT::MK_Timber, CT::CK_OuterWall), 0);
	m_db->addConstructionType(DBTest::construction("Roof", {0.2}, {2}, CT::IK_Exterior, CT::MK_Timber, CT::CK_Roof), 0);
	// Resets the flag after filling, so that a test finding it set knows the page did it.
	m_db->setModified(false);
	m_page = new ConstructionDBWidget(nullptr, m_db);
	m_page->resize(1000, 700);
}


void ConstructionDBWidgetTest::cleanup() {
	// The page works on the database, so it has to go first.
	delete m_page;
	delete m_db;
}


void ConstructionDBWidgetTest::startState() {
	QCOMPARE(shownIds(), QList<unsigned int>({ 1001, 1002, 10000, 10001, 10002 }));
	// No row is current at the start, so there is nothing to copy or remove; adding needs no row.
	QVERIFY(!toolButton(m_page, "Copy the currently selected construction type.")->isEnabled());
	QVERIFY(!toolButton(m_page, "Removes the currently selected construction type.")->isEnabled());
	QVERIFY(toolButton(m_page, "Adds a new construction type.")->isEnabled());
	QVERIFY(editorName()->text().isEmpty());
	// the filters offer the kinds below the last value, which is the data of "All ..."
	QStringList firstTexts;
	QList<int> counts;
	for (QComboBox* c : filters()) {
		firstTexts << c->itemText(0);
		counts << c->count();
	}
	QCOMPARE(firstTexts, QStringList({ "All insulation types", "All material types", "All construction types" }));
	// One "All" entry plus 4, 6 and 8 kinds.
	QCOMPARE(counts, QList<int>({ 5, 7, 9 }));
	// 19 pixels, unless the font needs more
	QCOMPARE(table()->verticalHeader()->defaultSectionSize(), qMax(19, table()->verticalHeader()->minimumSectionSize()));
	QVERIFY(table()->columnWidth(0) >= 60);
}


void ConstructionDBWidgetTest::nameFilterWaitsForTheLastKeystroke() {
	QLineEdit* filter = m_page->findChild<QLineEdit*>("lineEditNameFilter");
	QCOMPARE(filter->placeholderText(), QString("Construction name"));
	// Counts the filter runs, as the model reports each of them with a changed layout.
	QSignalSpy filtered(table()->model(), &QAbstractItemModel::layoutChanged);
	QElapsedTimer clock;
	clock.start();
	QTest::keyClicks(filter, "wa");
	QCOMPARE(shownIds().size(), 5);
	QTest::qWait(100);
	QTest::keyClicks(filter, "ll");
	// on a machine too busy to type within 250 ms the first keystrokes filter on their own
	const bool typedQuickly = clock.elapsed() < 240;
	if (typedQuickly)
		QCOMPARE(shownIds().size(), 5);
	// Case doesn't matter: "wall" finds "Outer wall", "Inner wall" and "WALL of timber".
	QTRY_COMPARE_WITH_TIMEOUT(shownIds(), QList<unsigned int>({ 1001, 1002, 10001 }), 2000);
	// 250 ms after the last keystroke, not the first: the table was filtered once
	if (typedQuickly)
		QCOMPARE(filtered.count(), 1);

	// a filter that hides the current type takes it out of the editor
	makeCurrent(2);
	QCOMPARE(editorName()->text(), QString("WALL of timber"));
	// The name filter is still in force, and the two work together: of the three walls only 1002
	// is an inner wall, so the current 10001 disappears.
	filters()[2]->setCurrentIndex(filters()[2]->findData(int(CT::CK_InnerWall)));
	QCOMPARE(shownIds(), QList<unsigned int>({ 1002 }));
	QVERIFY(editorName()->text().isEmpty());
	QVERIFY(!toolButton(m_page, "Copy the currently selected construction type.")->isEnabled());
	QVERIFY(!toolButton(m_page, "Removes the currently selected construction type.")->isEnabled());
}


void ConstructionDBWidgetTest::kindFilters_data() {
	QTest::addColumn<int>("insulation");
	QTest::addColumn<int>("material");
	QTest::addColumn<int>("construction");
	QTest::addColumn<QList<unsigned int>>("shown");
	using L = QList<unsigned int>;
	// The NUM_ values are the data of the "All" entries and switch a filter off. The filters
	// combine by "and": timber alone leaves 10001 and 10002, and asking for roofs too leaves
	// 10002.
	QTest::newRow("all") << int(CT::NUM_IK) << int(CT::NUM_MK) << int(CT::NUM_CK) << L({ 1001, 1002, 10000, 10001, 10002 });
	QTest::newRow("timber") << int(CT::NUM_IK) << int(CT::MK_Timber) << int(CT::NUM_CK) << L({ 10001, 10002 });
	QTest::newRow("timber roofs") << int(CT::NUM_IK) << int(CT::MK_Timber) << int(CT::CK_Roof) << L({ 10002 });
	QTest::newRow("timber, core insulation") << int(CT::IK_Core) << int(CT::MK_Timber) << int(CT::NUM_CK) << L({ 10001 });
	QTest::newRow("no insulation") << int(CT::IK_None) << int(CT::NUM_MK) << int(CT::NUM_CK) << L({ 1002, 10000 });
	// No type of the fixture has interior insulation, so the table must come out empty.
	QTest::newRow("nothing") << int(CT::IK_Interior) << int(CT::NUM_MK) << int(CT::NUM_CK) << L();
}


void ConstructionDBWidgetTest::kindFilters() {
	QFETCH(int, insulation);
	QFETCH(int, material);
	QFETCH(int, construction);
	QFETCH(QList<unsigned int>, shown);
	// The local list hides the method of the same name, hence the this-> in the call. Only the
	// state after all three changes is compared.
	const QList<QComboBox*> filters = this->filters();
	filters[0]->setCurrentIndex(filters[0]->findData(insulation));
	filters[1]->setCurrentIndex(filters[1]->findData(material));
	filters[2]->setCurrentIndex(filters[2]->findData(construction));
	QCOMPARE(shownIds(), shown);
}


void ConstructionDBWidgetTest::addCopyAndMarkTheDatabase() {
	toolButton(m_page, "Adds a new construction type.")->click();
	QVERIFY(m_db->isModified());
	// The next free id after 10002. The new row also has to become current and be the only one
	// selected, which brings it into the editor.
	QVERIFY(m_db->constructionById(10003) != nullptr);
	QCOMPARE(table()->currentIndex().data(Qt::UserRole).toUInt(), 10003u);
	QCOMPARE(table()->selectionModel()->selectedRows().size(), 1);
	QCOMPARE(editorName()->text(), QString("<new construction type>"));
	// the editor gave the new type its first layer
	QCOMPARE(m_db->constructionById(10003)->m_materialIds.size(), size_t(1));
	QVERIFY(toolButton(m_page, "Removes the currently selected construction type.")->isEnabled());

	// Cleared again so that the later check proves that copying marks the database by itself.
	m_db->setModified(false);
	makeCurrent(0);	// built-in 1001
	QVERIFY(!toolButton(m_page, "Removes the currently selected construction type.")->isEnabled());
	toolButton(m_page, "Copy the currently selected construction type.")->click();
	QVERIFY(m_db->isModified());
	const CT* copy = m_db->constructionById(10004);
	// The copy of a built-in type must not be built-in, or it could be neither edited nor removed.
	// It keeps the name "Outer wall", so only the id and the unlocked field tell it from the
	// original.
	QVERIFY(copy != nullptr && !copy->m_builtIn);
	QCOMPARE(copy->m_d, m_db->constructionById(1001)->m_d);
	QCOMPARE(table()->currentIndex().data(Qt::UserRole).toUInt(), 10004u);
	QCOMPARE(editorName()->text(), QString("Outer wall"));
	QVERIFY(!editorName()->isReadOnly());
	QVERIFY(toolButton(m_page, "Removes the currently selected construction type.")->isEnabled());
}


void ConstructionDBWidgetTest::addedRowHiddenByTheFilter() {
	QComboBox* material = filters()[1];
	// The added type is not a timber one, so it lands in the database but not in the filtered
	// table. The page must then show no current row instead of some other type.
	material->setCurrentIndex(material->findData(int(CT::MK_Timber)));
	toolButton(m_page, "Adds a new construction type.")->click();
	QVERIFY(m_db->constructionById(10003) != nullptr);
	QVERIFY(!table()->currentIndex().isValid());
	QVERIFY(editorName()->text().isEmpty());
	QCOMPARE(shownIds(), QList<unsigned int>({ 10001, 10002 }));
}


void ConstructionDBWidgetTest::removeMovesTheCurrentRow() {
	QToolButton* remove = toolButton(m_page, "Removes the currently selected construction type.");
	// With no row below to move to, the current row has to become the one above, 10001.
	makeCurrent(4);	// the last row, 10002
	remove->click();
	QVERIFY(m_db->isModified());
	QCOMPARE(m_db->constructionById(10002), nullptr);
	QCOMPARE(table()->currentIndex().data(Qt::UserRole).toUInt(), 10001u);
	QCOMPARE(editorName()->text(), QString("WALL of timber"));

	// removing the only row leaves an empty editor and no copy or remove
	m_db->m_constructionTypes.clear();
	m_db->addConstructionType(DBTest::construction("Only", {0.1}, {1}, 0, 0, 0), 0);
	m_page->reload();
	makeCurrent(0);
	QCOMPARE(editorName()->text(), QString("Only"));
	remove->click();
	QCOMPARE(table()->model()->rowCount(), 0);
	QVERIFY(editorName()->text().isEmpty());
	QVERIFY(!remove->isEnabled());
	QVERIFY(!toolButton(m_page, "Copy the currently selected construction type.")->isEnabled());
}


void ConstructionDBWidgetTest::removeAsksWhenTheProjectUsesTheType() {
	RZ::Room room;
	room.m_constructions.resize(3);
	// Entries 0 and 2 use the type and entry 1 doesn't, so the question must name exactly these
	// two.
	room.m_constructions[0].m_constructionTypeId = 10001;
	room.m_constructions[2].m_constructionTypeId = 10001;
	m_page->setRoom(&room);
	QToolButton* remove = toolButton(m_page, "Removes the currently selected construction type.");
	GuiTest::MessageBoxRecorder boxes;

	makeCurrent(3);	// 10001, used twice
	// The answer is laid down before the click, because the question is asked and answered while
	// click() runs.
	boxes.answer(QMessageBox::No);
	remove->click();
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_title, QString("Remove database item"));
	QVERIFY(boxes.last().m_text.contains("'WALL of timber' is used by:\n- Component 0\n- Component 2\n"));
	QVERIFY(m_db->constructionById(10001) != nullptr);
	// Declining must leave no trace, not even a modified flag.
	QVERIFY(!m_db->isModified());

	boxes.answer(QMessageBox::Yes);
	remove->click();
	QCOMPARE(m_db->constructionById(10001), nullptr);
	QVERIFY(m_db->isModified());

	// an unused type goes without a question
	makeCurrent(2);
	remove->click();
	QCOMPARE(boxes.count(), 2);
	QCOMPARE(m_db->constructionById(10000), nullptr);
}


void ConstructionDBWidgetTest::sortingKeepsTheCurrentType() {
	makeCurrent(1);	// 1002 "Inner wall"
	// Column 2 holds the name. Descending order gives WALL, Roof, Outer, Lost, Inner, so 1002
	// moves from row 1 to row 4 and has to stay current on the way.
	table()->sortByColumn(2, Qt::DescendingOrder);
	QCOMPARE(shownIds(), QList<unsigned int>({ 10001, 10002, 1001, 10000, 1002 }));
	QCOMPARE(table()->currentIndex().data(Qt::UserRole).toUInt(), 1002u);
	QCOMPARE(editorName()->text(), QString("Inner wall"));
	// a renamed type moves, and stays current
	makeCurrent(3);	// 10000 "Lost layer"
	editorName()->setText("Attic");
	// setText() doesn't send editingFinished, so the signal is raised by hand to have the name
	// stored. "Attic" comes last in descending order, below "Inner wall".
	QMetaObject::invokeMethod(editorName(), "editingFinished");
	QCOMPARE(shownIds().last(), 10000u);
	QCOMPARE(table()->currentIndex().data(Qt::UserRole).toUInt(), 10000u);
}


void ConstructionDBWidgetTest::reloadAndRoomSide() {
	makeCurrent(3);
	m_page->setRoomSideAtTop(true);
	QTableWidget* layers = m_page->findChild<QTableWidget*>("tableWidget");
	// With the room side on top, the first row of the layer table is its label and not a layer.
	QCOMPARE(layers->item(0, 0)->text(), QString("Room side"));
	// Reloading drops the current row and empties the editor, yet the five types remain listed.
	m_page->reload();
	QVERIFY(!table()->currentIndex().isValid());
	QVERIFY(editorName()->text().isEmpty());
	QVERIFY(!toolButton(m_page, "Copy the currently selected construction type.")->isEnabled());
	QCOMPARE(shownIds().size(), 5);
}


void ConstructionDBWidgetTest::screenshots() {
	QTemporaryDir userDir;
	RZ::Database db;
	// The temporary directory stands in for the user's, so the test doesn't touch real user data.
	db.setDirectories(QStringLiteral(WENDORA_SOURCE_DIR "/data"), userDir.path());
	db.init();
	// An editable twin of a built-in type, so that both states of the editor can be pictured.
	RZ::ConstructionType own = *db.constructionById(1001);
	own.m_builtIn = false;
	own.setName("en", "Outer wall, retrofitted");
	const unsigned int ownId = db.addConstructionType(own, 0);
	for (int pass = 0; pass < 2; ++pass) {
		const bool german = pass == 1;
		if (german) {
			// Translated texts, number format and the names of database items are switched
			// separately. All of it has to happen before the page is built, which is why each pass
			// creates its own.
			Ornex::LanguageHandler::instance().setup("WendoraTest", "ConstructionDBWidgetTest", "Wendora");
			Ornex::LanguageHandler::instance().installTranslator("de");
			QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
			RZ::AbstractDatabaseItem::setLanguage("de");
		}
		ConstructionDBWidget page(nullptr, &db);
		page.resize(1300, 900);
		QTableView* view = page.findChild<QTableView*>("tableViewConstructions");
		view->setCurrentIndex(view->model()->index(0, 0));
		GuiTest::saveScreenshot(&page, german ? "ConstructionDBWidget_builtIn_de" : "ConstructionDBWidget_builtIn");
		view->setCurrentIndex(view->model()->index(view->model()->rowCount() - 1, 0));
		// Makes sure the last row really is the user's type before the picture is taken under that
		// name.
		QCOMPARE(view->currentIndex().data(Qt::UserRole).toUInt(), ownId);
		GuiTest::saveScreenshot(&page, german ? "ConstructionDBWidget_user_de" : "ConstructionDBWidget_user");
	}
	// These settings are global and outlive the test, so English is put back.
	RZ::AbstractDatabaseItem::setLanguage("en");
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	Ornex::LanguageHandler::instance().installTranslator("en");
}


// The include that follows is needed because the class with Q_OBJECT is defined in a source file
// and not in a header.
GUITEST_MAIN(ConstructionDBWidgetTest)
#include "ConstructionDBWidgetTest.moc"
