/*
 * Exercises the construction and window selection widgets against a small database that is
 * refilled before each test. The tests preselect an id or send mouse clicks, change filter boxes
 * and press buttons, then read the public selectedId: an id for a choice, -1 for none and -2 for
 * "No construction". Inner widgets are looked up by object name, so those names are part of what
 * the tests rely on. shownIds() and layerTable() turn views into plain lists, which makes a whole
 * table comparable in one line.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "GuiTest_Main.h"

#include "ConstructionSelectionWidget.h"
#include "DBTestFixture.h"
#include "WindowSelectionWidget.h"

namespace {

// Depends on the object name "buttonBox", which both selection widgets use.
QPushButton* button(QWidget* widget, QDialogButtonBox::StandardButton which) {
	return widget->findChild<QDialogButtonBox*>("buttonBox")->button(which);
}

// Searches by caption because QDialogButtonBox::button() finds standard buttons only. Returns
// nullptr when no caption matches. The cast holds as long as the box contains push buttons.
QPushButton* noConstructionButton(QWidget* widget) {
	for (QAbstractButton* b : widget->findChild<QDialogButtonBox*>("buttonBox")->buttons()) {
		if (b->text() == QLatin1String("No construction"))
			return static_cast<QPushButton*>(b);
	}
	return nullptr;
}

/*! Ids of the rows a view shows, in view order. */
QList<unsigned int> shownIds(const QAbstractItemView* view) {
	// Reads the model attached to the view, so rows removed by a filter are absent from the list.
	// The id is taken from Qt::UserRole of column 0.
	QList<unsigned int> ids;
	for (int row = 0; row < view->model()->rowCount(); ++row)
		ids << view->model()->index(row, 0).data(Qt::UserRole).toUInt();
	return ids;
}

QStringList layerTable(const QTableWidget* table) {
	QStringList rows;
	for (int row = 0; row < table->rowCount(); ++row) {
		const QTableWidgetItem* width = table->item(row, 0);
		const QTableWidgetItem* material = table->item(row, 1);
		// Cells without an item count as empty text, so a row with neither width nor material
		// becomes "|" instead of a null access.
		rows << (width ? width->text() : QString()) + "|" + (material ? material->text() : QString());
	}
	return rows;
}

/*! Clicks into the middle of a row of a view. */
void clickRow(QAbstractItemView* view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
	// visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
	// view itself. The row needs a real position on screen, which is why callers wait for the
	// window to be exposed first.
	const QRect rect = view->visualRect(view->model()->index(row, 0));
	QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
}

void doubleClickRow(QAbstractItemView* view, int row) {
	const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
	// a double click is a press, a release and a double-click event
	QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
	QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace


class SelectionWidgetsTest : public QObject {
	Q_OBJECT
private slots:
	void init();

	void constructionPreselectionAndButtons_data();
	void constructionPreselectionAndButtons();
	void constructionLayers();
	void constructionDoubleClickAndCtrlClick();
	void constructionFilters();
	void windowPreselectionAndButtons_data();
	void windowPreselectionAndButtons();
	void windowDoubleClickAndCtrlClick();
	void windowFilters();

private:
	// The widgets receive a pointer to this member, so tests can alter it directly and build
	// another widget to see the effect.
	RZ::Database m_db;
};


// Qt Test calls this before each test function and before each data row. Starting from an empty
// database undoes changes such as the shortened width list in constructionLayers().
void SelectionWidgetsTest::init() {
	m_db = RZ::Database();
	DBTest::fill(m_db);
}


// "result" is the expected selectedId after the button press: the id for OK, -1 for Cancel or for
// OK without a selection, -2 for "No construction" whatever was preselected. 0 and 4711 both stand
// for ids that select nothing.
void SelectionWidgetsTest::constructionPreselectionAndButtons_data() {
	QTest::addColumn<int>("preselected");
	QTest::addColumn<QString>("button");
	QTest::addColumn<int>("result");
	QTest::newRow("none, OK") << 0 << "ok" << -1;
	QTest::newRow("none, Cancel") << 0 << "cancel" << -1;
	QTest::newRow("none, No construction") << 0 << "none" << -2;
	QTest::newRow("unknown id, OK") << 4711 << "ok" << -1;
	QTest::newRow("1002, OK") << 1002 << "ok" << 1002;
	QTest::newRow("1002, Cancel") << 1002 << "cancel" << -1;
	QTest::newRow("1002, No construction") << 1002 << "none" << -2;
}


void SelectionWidgetsTest::constructionPreselectionAndButtons() {
	QFETCH(int, preselected);
	QFETCH(QString, button);
	QFETCH(int, result);
	ConstructionSelectionWidget widget(nullptr, &m_db);
	QCOMPARE(widget.windowTitle(), QStringLiteral("Construction selection"));
	// Shown without waiting for exposure, because buttons are pressed through click() and not by
	// mouse position. It must be visible here for the closing check at the end to mean anything.
	widget.show();
	widget.selectConstruction(preselected);
	QListView* list = widget.findChild<QListView*>("listViewConstruction");
	// 1002 is the one preselected value in the data table that exists in the database, so the
	// other rows expect an empty selection and -1.
	QCOMPARE(list->selectionModel()->selectedIndexes().size(), preselected == 1002 ? 1 : 0);
	QCOMPARE(widget.selectedId, preselected == 1002 ? 1002 : -1);

	// The leading :: is needed because QFETCH declares a local QString named button that hides the
	// helper function.
	QPushButton* pressed = button == "ok" ? ::button(&widget, QDialogButtonBox::Ok)
		: button == "cancel" ? ::button(&widget, QDialogButtonBox::Cancel) : noConstructionButton(&widget);
	QVERIFY(pressed != nullptr);
	// An unset property also reads as 0 through toInt(), so the check only demands that "No
	// construction" carries 1 and the other two do not.
	QCOMPARE(pressed->property("ActionRole").toInt(), button == "none" ? 1 : 0);
	pressed->click();
	// For "1002, Cancel" selectedId goes from 1002 back to -1: cancelling has to drop the
	// preselection, not return it.
	QCOMPARE(widget.selectedId, result);
	QVERIFY(!widget.isVisible());
}


void SelectionWidgetsTest::constructionLayers() {
	ConstructionSelectionWidget widget(nullptr, &m_db);
	QTableWidget* layers = widget.findChild<QTableWidget*>("tableWidgetLayers");
	QCOMPARE(layers->horizontalHeaderItem(0)->text(), QStringLiteral("Width [cm]"));
	QCOMPARE(layers->horizontalHeaderItem(1)->text(), QStringLiteral("Material"));
	QVERIFY(!layers->verticalHeader()->isVisible());

	widget.selectConstruction(1002);
	// Two layers give four rows, since "outside" and "inside" frame them with an empty width cell.
	// Widths are shown with one decimal, so the plaster layer reads "2.0".
	QCOMPARE(layerTable(layers), (QStringList{"|outside", "17.5|Concrete", "2.0|Plaster", "|inside"}));
	// Filling the table must leave the header texts in place, so they are compared again after the
	// selection.
	QCOMPARE(layers->horizontalHeaderItem(0)->text(), QStringLiteral("Width [cm]"));

	// a missing material leaves its row empty; the selection stands
	widget.selectConstruction(10000);
	QCOMPARE(widget.selectedId, 10000);
	QCOMPARE(layerTable(layers), (QStringList{"|outside", "10.0|Plaster", "|", "2.0|Plaster", "|inside"}));

	// a damaged construction type with fewer widths than materials shows the complete layers only
	m_db.constructionById(1001)->m_d.resize(1);
	ConstructionSelectionWidget damaged(nullptr, &m_db);
	QTableWidget* damagedLayers = damaged.findChild<QTableWidget*>("tableWidgetLayers");
	damaged.selectConstruction(1001);
	QCOMPARE(layerTable(damagedLayers), (QStringList{"|outside", "17.5|Concrete", "|inside"}));

	// The default locale is global to the process. The new widget must show 17.5 as "17,5", and
	// the locale is set back so that later tests again compare against a decimal point.
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	ConstructionSelectionWidget german(nullptr, &m_db);
	german.selectConstruction(1002);
	QCOMPARE(german.findChild<QTableWidget*>("tableWidgetLayers")->item(1, 0)->text(), QStringLiteral("17,5"));
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}


void SelectionWidgetsTest::constructionDoubleClickAndCtrlClick() {
	ConstructionSelectionWidget widget(nullptr, &m_db);
	// Mouse events are aimed at row positions, so the widget gets a fixed size and must be exposed
	// before the first click.
	widget.resize(656, 396);
	widget.show();
	QVERIFY(QTest::qWaitForWindowExposed(&widget));
	QListView* list = widget.findChild<QListView*>("listViewConstruction");
	QTableWidget* layers = widget.findChild<QTableWidget*>("tableWidgetLayers");

	clickRow(list, 1);
	QCOMPARE(widget.selectedId, 1002);
	// The rows for 1002 are the two layers plus "outside" and "inside". After the deselection
	// below no row may remain, not even the framing ones.
	QCOMPARE(layers->rowCount(), 4);
	// Ctrl+click on the selected row deselects it
	clickRow(list, 1, Qt::ControlModifier);
	QCOMPARE(widget.selectedId, -1);
	QCOMPARE(layers->rowCount(), 0);
	QVERIFY(widget.isVisible());

	// A double click both selects and confirms: row 0 yields 1001 and the widget closes as it does
	// after OK, while the single clicks before left it open.
	doubleClickRow(list, 0);
	QCOMPARE(widget.selectedId, 1001);
	QVERIFY(!widget.isVisible());
}


void SelectionWidgetsTest::constructionFilters() {
	ConstructionSelectionWidget widget(nullptr, &m_db);
	QListView* list = widget.findChild<QListView*>("listViewConstruction");
	QComboBox* insulation = widget.findChild<QComboBox*>("comboBoxInsulationKind");
	QComboBox* material = widget.findChild<QComboBox*>("comboBoxMaterialKind");
	QComboBox* kind = widget.findChild<QComboBox*>("comboBoxConstructionKind");
	QComboBox* key1 = widget.findChild<QComboBox*>("comboBoxUserKey1");
	QComboBox* key2 = widget.findChild<QComboBox*>("comboBoxUserKey2");
	const QList<unsigned int> all = {1001, 1002, 10000};

	// "All" and every kind including the last one, whose value also passes all kinds
	QCOMPARE(insulation->count(), 6);
	QCOMPARE(material->count(), 8);
	QCOMPARE(kind->count(), 10);
	QCOMPARE(insulation->itemText(0), QStringLiteral("All"));
	// "All" carries NUM_IK as its data, one past the real kinds, which the filter takes to mean no
	// restriction.
	QCOMPARE(insulation->itemData(0).toInt(), int(RZ::ConstructionType::NUM_IK));
	// The user key boxes start with nothing selected, and the full list below shows that index -1
	// filters nothing out.
	QCOMPARE(key1->currentIndex(), -1);
	QCOMPARE(key1->count(), 3); // the empty entry, "Office" and "office"
	QCOMPARE(shownIds(list), all);

	// "All" takes index 0, so the entry of a kind sits at its enum value plus one.
	insulation->setCurrentIndex(1 + RZ::ConstructionType::IK_Exterior);
	QCOMPARE(shownIds(list), QList<unsigned int>{1001});
	insulation->setCurrentIndex(insulation->count() - 1);
	QCOMPARE(shownIds(list), all);
	material->setCurrentIndex(1 + RZ::ConstructionType::MK_Masonry);
	QCOMPARE(shownIds(list), QList<unsigned int>{1002});
	// Filters act together, so each one is reset before the next is tried. Otherwise a result
	// could come from two of them at once.
	material->setCurrentIndex(0);
	kind->setCurrentIndex(1 + RZ::ConstructionType::CK_Roof);
	QCOMPARE(shownIds(list), QList<unsigned int>{10000});
	kind->setCurrentIndex(kind->count() - 1);
	QCOMPARE(shownIds(list), all);

	// user keys match exactly, with case
	key1->setCurrentIndex(key1->findText(QStringLiteral("office")));
	QCOMPARE(shownIds(list), QList<unsigned int>{1002});
	key1->setCurrentIndex(key1->findText(QStringLiteral("Office")));
	QCOMPARE(shownIds(list), QList<unsigned int>{1001});
	// key1 still stands on "Office" here, so 1001 has to pass both key filters.
	key2->setCurrentIndex(key2->findText(QStringLiteral("A")));
	QCOMPARE(shownIds(list), QList<unsigned int>{1001});
	// Index 0 is the empty entry, which switches a key filter off again.
	key1->setCurrentIndex(0);
	key2->setCurrentIndex(0);
	QCOMPARE(shownIds(list), all);

	// a filter that hides the selected construction type clears the result and the layers
	widget.selectConstruction(1002);
	QCOMPARE(widget.selectedId, 1002);
	insulation->setCurrentIndex(1 + RZ::ConstructionType::IK_Exterior);
	QCOMPARE(widget.selectedId, -1);
	QCOMPARE(widget.findChild<QTableWidget*>("tableWidgetLayers")->rowCount(), 0);
}


// 7 exists in the filled database, while 0 and 99 do not. The columns mean the same as in the
// construction test, including -2 for "No construction" even though this widget selects windows.
void SelectionWidgetsTest::windowPreselectionAndButtons_data() {
	QTest::addColumn<int>("preselected");
	QTest::addColumn<QString>("button");
	QTest::addColumn<int>("result");
	QTest::newRow("7, OK") << 7 << "ok" << 7;
	QTest::newRow("7, Cancel") << 7 << "cancel" << -1;
	QTest::newRow("7, No construction") << 7 << "none" << -2;
	QTest::newRow("none, OK") << 0 << "ok" << -1;
	QTest::newRow("unknown, OK") << 99 << "ok" << -1;
}


void SelectionWidgetsTest::windowPreselectionAndButtons() {
	QFETCH(int, preselected);
	QFETCH(QString, button);
	QFETCH(int, result);
	WindowSelectionWidget widget(nullptr, &m_db);
	widget.show();
	widget.selectWindow(preselected);
	QTableView* table = widget.findChild<QTableView*>("tableView");
	if (preselected == 7) {
		// The preselected row must be both current and selected. Checking the id through
		// Qt::UserRole proves it is the right row and not merely some row.
		QCOMPARE(table->currentIndex().data(Qt::UserRole).toUInt(), 7u);
		QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
		QCOMPARE(widget.selectedId, 7);
	}
	else {
		QVERIFY(!table->selectionModel()->hasSelection());
		QCOMPARE(widget.selectedId, -1);
	}
	QPushButton* pressed = button == "ok" ? ::button(&widget, QDialogButtonBox::Ok)
		: button == "cancel" ? ::button(&widget, QDialogButtonBox::Cancel) : noConstructionButton(&widget);
	pressed->click();
	QCOMPARE(widget.selectedId, result);
	QVERIFY(!widget.isVisible());
}


void SelectionWidgetsTest::windowDoubleClickAndCtrlClick() {
	WindowSelectionWidget widget(nullptr, &m_db);
	widget.resize(893, 457);
	widget.show();
	QVERIFY(QTest::qWaitForWindowExposed(&widget));
	QTableView* table = widget.findChild<QTableView*>("tableView");
	// With sorting off the rows keep the order 1, 2, 7, 10000. The clicks rely on it: row 1 is
	// window 2 and row 2 is window 7.
	QVERIFY(!table->isSortingEnabled());
	QCOMPARE(shownIds(table), (QList<unsigned int>{1, 2, 7, 10000}));

	clickRow(table, 1);
	QCOMPARE(widget.selectedId, 2);
	clickRow(table, 1, Qt::ControlModifier);
	QCOMPARE(widget.selectedId, -1);
	QVERIFY(widget.isVisible());
	doubleClickRow(table, 2);
	QCOMPARE(widget.selectedId, 7);
	QVERIFY(!widget.isVisible());
}


void SelectionWidgetsTest::windowFilters() {
	WindowSelectionWidget widget(nullptr, &m_db);
	widget.show();
	QTableView* table = widget.findChild<QTableView*>("tableView");
	QComboBox* glazing = widget.findChild<QComboBox*>("comboBoxGlazingType");
	QComboBox* userKey = widget.findChild<QComboBox*>("comboBoxUserKey");
	QLineEdit* producer = widget.findChild<QLineEdit*>("lineEditProducer");
	const QList<unsigned int> all = {1, 2, 7, 10000};

	QCOMPARE(glazing->count(), 7);
	QCOMPARE(glazing->currentIndex(), 0);
	QCOMPARE(glazing->itemText(0), QStringLiteral("All"));
	QCOMPARE(userKey->currentIndex(), -1);
	QCOMPARE(userKey->count(), 3);

	glazing->setCurrentIndex(1 + RZ::WindowType::GK_Triple);
	QCOMPARE(shownIds(table), QList<unsigned int>{2});
	// The "unspecified" kind imposes no restriction, so choosing it brings the whole list back
	// after the triple glazing filter.
	glazing->setCurrentIndex(1 + RZ::WindowType::GK_Unspecified);
	QCOMPARE(shownIds(table), all);

	userKey->setCurrentIndex(userKey->findText(QStringLiteral("home")));
	QCOMPARE(shownIds(table), QList<unsigned int>{7});
	userKey->setCurrentIndex(0);
	QCOMPARE(shownIds(table), all);

	// a filter that hides the selected row clears the result
	widget.selectWindow(7);
	QCOMPARE(widget.selectedId, 7);
	// The text is a wildcard pattern, and it takes effect on setText() without Return. Window 7
	// does not match "ab*", so its selection is lost and selectedId falls to -1.
	producer->setText(QStringLiteral("ab*"));
	QCOMPARE(shownIds(table), (QList<unsigned int>{1, 10000}));
	QCOMPARE(widget.selectedId, -1);
	// The text filters add up: {1, 10000} from the producer shrinks to {1} with the product id,
	// and the data source pattern then leaves nothing.
	widget.findChild<QLineEdit*>("lineEditProductID")->setText(QStringLiteral("x-*"));
	QCOMPARE(shownIds(table), QList<unsigned int>{1});
	widget.findChild<QLineEdit*>("lineEditDataSource")->setText(QStringLiteral("test*"));
	QCOMPARE(shownIds(table), QList<unsigned int>{});
}

GUITEST_MAIN(SelectionWidgetsTest)
#include "SelectionWidgetsTest.moc"
