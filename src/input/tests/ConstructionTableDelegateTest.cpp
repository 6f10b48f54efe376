/*
 * Checks the delegate that edits and paints the cells of the component table, against a real
 * ConstructionTableModel on a small room and a test database. Two routes lead into the delegate.
 * Most tests call it directly through createEditor() and setModelData(), which leaves the view
 * out. The tests of the two selection widgets open the editor with the view's edit() and close it
 * by its buttons, so that storing and closing pass through the view as well. The results are read
 * from the room's components, to which the model writes. The last test shows an example project in
 * a table of its own and takes screenshots.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "GuiTest_Main.h"

#include "ConstructionSelectionWidget.h"
#include "ConstructionTableDelegate.h"
#include "ConstructionTableModel.h"
#include "DBTestFixture.h"
#include "InputTestSupport.h"
#include "RZ_Room.h"
#include "WindowSelectionWidget.h"

namespace {

using Model = ConstructionTableModel;

// Finds a button by its exact text in the child named "buttonBox", which the editor must have. The
// callers click the result at once, so a text in a test has to match the button's text letter for
// letter. The cast holds because a QDialogButtonBox keeps QPushButtons.
QPushButton* buttonOf(QWidget* editor, const QString& text) {
	for (QAbstractButton* button : editor->findChild<QDialogButtonBox*>("buttonBox")->buttons()) {
		if (button->text() == text)
			return static_cast<QPushButton*>(button);
	}
	return nullptr;
}

QIcon::Mode iconMode() { return QIcon::Normal; }

// QIcon has no comparison operator, so icons are compared by their pixels. Both sides must be
// drawn in the same size and mode, otherwise equal icons would give different images.
QImage iconImage(const QIcon& icon) { return icon.pixmap(16, iconMode()).toImage(); }

} // namespace


// Qt Test runs init() and cleanup() around each test function and also around each row of a data
// table. A test can therefore change the room freely, and the next one starts again from the two
// components made in init().
class ConstructionTableDelegateTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void cleanup();

	void comboBoxEditors();
	void angleEditors_data();
	void angleEditors();
	void numberEditors();
	void selectionEditorsInTheTable_data();
	void selectionEditorsInTheTable();
	void selectionEditorGeometry();
	void selectionEditorScrollsThePageIntoView();
	void fileButton();
	void paintsEditableCells();
	void exampleProjectScreenshots();

private:
	// Does by hand what a view does when editing starts: it creates the editor and fills it from
	// the model. Nothing is stored until the test calls setModelData().
	QWidget* createEditor(int row, int column);

	// The model and the delegate receive the addresses of the database and the room. init()
	// therefore assigns new contents to the same objects, and both have to outlive the view with
	// its model.
	RZ::Database		m_db;
	RZ::Room			m_room;
	Model*				m_model = nullptr;
	ConstructionTableDelegate* m_delegate = nullptr;
	QTableView*			m_view = nullptr;
};


// Builds the starting state that the expected numbers below rely on: row 0 is an outside component
// with construction 1001, window type 7, 4 m2 of window and shading type 1; row 1 is a copy with
// construction 1002 that borders on a fixed-temperature zone.
void ConstructionTableDelegateTest::init() {
	m_db = RZ::Database();
	DBTest::fill(m_db);
	m_room = RZ::Room();
	// Both lists are emptied together, because they belong together by index: entry i of the
	// structural shading describes component i. For the same reason the shading list is resized to
	// 2 after the two components are added.
	m_room.m_constructions.clear();
	m_room.m_shadingControlModel.m_structuralShading.clear();
	RZ::RoomConstruction c;
	c.m_constructionTypeId = 1001;
	c.m_windowTypeId = 7;
	c.m_windowArea = 4;
	c.m_shadingTypeId = 1;
	c.m_orientation = 90;
	c.m_inclination = 90;
	m_room.m_constructions.push_back(c);
	c.m_kind = RZ::RoomConstruction::RCT_FixedTemperature;
	c.m_constructionTypeId = 1002;
	m_room.m_constructions.push_back(c);
	m_room.m_shadingControlModel.m_structuralShading.resize(2);

	m_view = new QTableView;
	m_model = new Model(m_view, &m_room, &m_db);
	// The view does not take ownership of an item delegate set on it. The delegate gets the view
	// as its parent argument instead, so cleanup() has only the view to delete.
	m_delegate = new ConstructionTableDelegate(m_view, &m_db);
	m_view->setModel(m_model);
	m_view->setItemDelegate(m_delegate);
	m_view->verticalHeader()->hide();
	m_view->setAlternatingRowColors(true);
	m_view->resize(1200, 500);
	m_view->show();
	// Visible geometry is needed by the tests that ask for visualRect() or isVisible(), so init()
	// waits until the window is really on the screen.
	QVERIFY(QTest::qWaitForWindowExposed(m_view));
}


void ConstructionTableDelegateTest::cleanup() {
	delete m_view;
	m_view = nullptr;
}


QWidget* ConstructionTableDelegateTest::createEditor(int row, int column) {
	QStyleOptionViewItem option;
	option.rect = m_view->visualRect(m_model->index(row, column));
	// The viewport is the parent, as with editors that a view opens itself. An editor made here is
	// not known to the view, so it stays until cleanup() deletes the view and its viewport.
	QWidget* editor = m_delegate->createEditor(m_view->viewport(), option, m_model->index(row, column));
	m_delegate->setEditorData(editor, m_model->index(row, column));
	return editor;
}


void ConstructionTableDelegateTest::comboBoxEditors() {
	QComboBox* kind = qobject_cast<QComboBox*>(createEditor(1, Model::KIND));
	QVERIFY(kind != nullptr);
	QCOMPARE(kind->count(), 3);
	QCOMPARE(kind->itemText(0), QStringLiteral("Outside construction"));
	QCOMPARE(kind->itemText(1), QStringLiteral("Inside construction"));
	QCOMPARE(kind->itemText(2), QStringLiteral("Construction to fixed-temperature zone"));
	// The entries stand in the order of the kind numbers, so the index is the stored value: the
	// fixed-temperature kind of row 1 shows entry 2, and choosing entry 1 stores kind 1.
	QCOMPARE(kind->currentIndex(), 2);
	kind->setCurrentIndex(1);
	m_delegate->setModelData(kind, m_model, m_model->index(1, Model::KIND));
	QCOMPARE(m_room.m_constructions[1].m_kind, 1);

	QComboBox* shading = qobject_cast<QComboBox*>(createEditor(0, Model::SHADING_TYPE));
	QVERIFY(shading != nullptr);
	// One entry for no shading comes first, followed by the two shading types of the test
	// database. The id travels as item data, and the icon tells whether the type is usable:
	// "Blind" has the ok icon, "Broken" the error icon.
	QCOMPARE(shading->count(), 3);
	QCOMPARE(shading->itemText(0), m_db.noShadingText());
	QCOMPARE(shading->itemText(1), QStringLiteral("Blind [1]"));
	QCOMPARE(shading->itemText(2), QStringLiteral("Broken [2]"));
	QCOMPARE(shading->itemData(2).toUInt(), 2u);
	QCOMPARE(iconImage(shading->itemIcon(1)), iconImage(QIcon(":/gfx/ok_16x16.png")));
	QCOMPARE(iconImage(shading->itemIcon(2)), iconImage(QIcon(":/gfx/error_16x16.png")));
	QCOMPARE(shading->currentIndex(), 1);
	shading->setCurrentIndex(0);
	m_delegate->setModelData(shading, m_model, m_model->index(0, Model::SHADING_TYPE));
	QCOMPARE(m_room.m_constructions[0].m_shadingTypeId, 0u);
	// a stored id that the database does not know shows the first entry
	m_room.m_constructions[0].m_shadingTypeId = 98;
	QCOMPARE(qobject_cast<QComboBox*>(createEditor(0, Model::SHADING_TYPE))->currentIndex(), 0);
}


// An item of -1 means that the angle is no preset, so only the text is checked. An empty typed
// text leaves the editor as it was opened, which shows that opening and closing it does not alter
// the value.
void ConstructionTableDelegateTest::angleEditors_data() {
	QTest::addColumn<QString>("language");
	QTest::addColumn<int>("column");
	QTest::addColumn<double>("stored");
	QTest::addColumn<int>("item");
	QTest::addColumn<QString>("editText");
	QTest::addColumn<QString>("typed");
	QTest::addColumn<double>("result");
	QTest::newRow("preset orientation") << "en" << int(Model::ORIENTATION) << 180.0 << 2 << "180" << "" << 180.0;
	QTest::newRow("other orientation") << "en" << int(Model::ORIENTATION) << 22.5 << -1 << "22.5" << "33.25" << 33.25;
	QTest::newRow("German orientation") << "de" << int(Model::ORIENTATION) << 22.5 << -1 << "22,5" << "22,75" << 22.75;
	// 90.5 lies close to the preset 90 and must come back as 90.5. Choosing the nearest preset
	// would change the stored angle merely by opening the editor.
	QTest::newRow("near preset") << "en" << int(Model::ORIENTATION) << 90.5 << -1 << "90.5" << "" << 90.5;
	QTest::newRow("no number") << "en" << int(Model::ORIENTATION) << 22.5 << -1 << "22.5" << "east" << 22.5;
	// With the German locale the decimal sign is the comma, so "22.5" is not accepted as a number
	// and the stored 10 stays. Text such as "east" is dropped in the same way in the row before.
	QTest::newRow("point in German") << "de" << int(Model::ORIENTATION) << 10.0 << -1 << "10" << "22.5" << 10.0;
	QTest::newRow("preset inclination") << "en" << int(Model::INCLINATION) << 45.0 << 1 << "45" << "" << 45.0;
	QTest::newRow("other inclination") << "de" << int(Model::INCLINATION) << 30.0 << -1 << "30" << "12,5" << 12.5;
}


void ConstructionTableDelegateTest::angleEditors() {
	QFETCH(QString, language);
	QFETCH(int, column);
	QFETCH(double, stored);
	QFETCH(int, item);
	QFETCH(QString, editText);
	QFETCH(QString, typed);
	QFETCH(double, result);
	// The locale is changed before the editor is created, since the editor's text is already
	// written with it: 22.5 appears as "22,5".
	if (language == "de")
		QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	if (column == Model::ORIENTATION)
		m_room.m_constructions[0].m_orientation = stored;
	else
		m_room.m_constructions[0].m_inclination = stored;

	QComboBox* editor = qobject_cast<QComboBox*>(createEditor(0, column));
	QVERIFY(editor != nullptr);
	QVERIFY(editor->isEditable());
	// The presets are four orientations and three inclinations. According to the data rows, 180 is
	// entry 2 of the first list and 45 is entry 1 of the second.
	QCOMPARE(editor->count(), column == Model::ORIENTATION ? 4 : 3);
	if (item >= 0)
		QCOMPARE(editor->currentIndex(), item);
	QCOMPARE(editor->currentText(), editText);
	// The whole text is selected on opening, so that the first key typed replaces the old angle
	// instead of being added to it.
	QCOMPARE(editor->lineEdit()->selectedText(), editText);
	if (!typed.isEmpty())
		editor->setEditText(typed);
	// The typed text is read here, so this has to happen before the default locale is set back.
	// With the English locale "22,75" would not be read as 22.75.
	m_delegate->setModelData(editor, m_model, m_model->index(0, column));
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	const double now = column == Model::ORIENTATION ? m_room.m_constructions[0].m_orientation : m_room.m_constructions[0].m_inclination;
	QCOMPARE(now, result);
}


void ConstructionTableDelegateTest::numberEditors() {
	QDoubleSpinBox* area = qobject_cast<QDoubleSpinBox*>(createEditor(0, Model::AREA));
	QVERIFY(area != nullptr);
	QCOMPARE(area->minimum(), 0.0);
	QCOMPARE(area->decimals(), 2);
	QCOMPARE(area->alignment(), Qt::AlignRight | Qt::AlignVCenter);
	// The cell shows the total area, opaque part plus window. The new component has 10 m2 opaque
	// by default and init() gives it 4 m2 of window, hence 14. Entering 30 leaves the window alone
	// and stores 30 - 4 = 26 as opaque area.
	QCOMPARE(area->value(), 14.0);
	area->setValue(30);
	m_delegate->setModelData(area, m_model, m_model->index(0, Model::AREA));
	QCOMPARE(m_room.m_constructions[0].m_opaqueArea, 26.0);

	QDoubleSpinBox* rse = qobject_cast<QDoubleSpinBox*>(createEditor(0, Model::RSE));
	QCOMPARE(rse->decimals(), 3);
	// The lower limit equals the smallest step that three decimals can show, so a resistance of
	// zero cannot be entered.
	QCOMPARE(rse->minimum(), 0.001);
	QCOMPARE(rse->value(), 0.04);
	QDoubleSpinBox* rsi = qobject_cast<QDoubleSpinBox*>(createEditor(1, Model::RSI));
	QCOMPARE(rsi->decimals(), 3);
	QCOMPARE(rsi->minimum(), 0.001);
	QDoubleSpinBox* absorption = qobject_cast<QDoubleSpinBox*>(createEditor(0, Model::ABSORPTION));
	QCOMPARE(absorption->maximum(), 1.0);
	QCOMPARE(absorption->value(), 0.6);

	// the opposite side starts empty and takes a typed temperature
	QLineEdit* opposite = qobject_cast<QLineEdit*>(createEditor(1, Model::OPPOSITE_SIDE));
	QVERIFY(opposite != nullptr);
	QCOMPARE(opposite->text(), QString());
	opposite->setText(QStringLiteral("25"));
	m_delegate->setModelData(opposite, m_model, m_model->index(1, Model::OPPOSITE_SIDE));
	// The text is a temperature in degrees Celsius while the room stores Kelvin: 25 + 273.15 =
	// 298.15.
	QCOMPARE(m_room.m_constructions[1].m_oppositeTemperature, 298.15);
}


// A select of -1 leaves the choice in the widget untouched. Each column is tried with OK on the
// old and on a new choice, with Cancel after a new choice, which must keep the old id, and with
// the button that stores 0. That button reads "No construction" in the window widget too.
void ConstructionTableDelegateTest::selectionEditorsInTheTable_data() {
	QTest::addColumn<int>("column");
	QTest::addColumn<int>("select");
	QTest::addColumn<QString>("button");
	QTest::addColumn<unsigned int>("result");
	QTest::newRow("construction kept") << int(Model::CONSTRUCTION_TYPE) << -1 << "OK" << 1001u;
	QTest::newRow("construction chosen") << int(Model::CONSTRUCTION_TYPE) << 1002 << "OK" << 1002u;
	QTest::newRow("construction cancelled") << int(Model::CONSTRUCTION_TYPE) << 1002 << "Cancel" << 1001u;
	QTest::newRow("no construction") << int(Model::CONSTRUCTION_TYPE) << -1 << "No construction" << 0u;
	QTest::newRow("window kept") << int(Model::WINDOW_TYPE) << -1 << "OK" << 7u;
	QTest::newRow("window chosen") << int(Model::WINDOW_TYPE) << 2 << "OK" << 2u;
	QTest::newRow("window cancelled") << int(Model::WINDOW_TYPE) << 2 << "Cancel" << 7u;
	QTest::newRow("no window") << int(Model::WINDOW_TYPE) << -1 << "No construction" << 0u;
}


void ConstructionTableDelegateTest::selectionEditorsInTheTable() {
	QFETCH(int, column);
	QFETCH(int, select);
	QFETCH(QString, button);
	QFETCH(unsigned int, result);
	const QModelIndex cell = m_model->index(0, column);
	// edit() lets the view create and register the editor. Only then do the delegate's signals for
	// storing and closing reach the view when a button is clicked.
	m_view->edit(cell);
	QFrame* editor = nullptr;
	if (column == Model::CONSTRUCTION_TYPE) {
		ConstructionSelectionWidget* widget = m_view->viewport()->findChild<ConstructionSelectionWidget*>();
		QVERIFY(widget != nullptr);
		// The widget has to open with the stored id already chosen; otherwise OK without a choice
		// would overwrite the component with something else.
		QCOMPARE(widget->selectedId, 1001);
		if (select > 0)
			widget->selectConstruction(select);
		editor = widget;
	}
	else {
		WindowSelectionWidget* widget = m_view->viewport()->findChild<WindowSelectionWidget*>();
		QVERIFY(widget != nullptr);
		QCOMPARE(widget->selectedId, 7);
		if (select > 0)
			widget->selectWindow(select);
		editor = widget;
	}
	QVERIFY(editor->isVisible());
	// The pointer turns null when the widget is destroyed, which is the only way to see the
	// closing from here; the plain pointer would merely dangle.
	QPointer<QFrame> guard(editor);
	buttonOf(editor, button)->click();
	// The view disposes of a closed editor by deleteLater(). No event loop runs between these
	// lines, so the pending deletions are carried out by hand before the check.
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	QVERIFY(guard.isNull());
	const RZ::RoomConstruction& c = m_room.m_constructions[0];
	QCOMPARE(column == Model::CONSTRUCTION_TYPE ? c.m_constructionTypeId : c.m_windowTypeId, result);
}


// Checks where the large selection editors are placed. They are far bigger than a cell, so their
// rectangle is derived from the viewport and not from the cell's size.
void ConstructionTableDelegateTest::selectionEditorGeometry() {
	const QRect viewport = m_view->viewport()->geometry();
	const QRect cell = m_view->visualRect(m_model->index(1, Model::CONSTRUCTION_TYPE));
	QWidget* construction = createEditor(1, Model::CONSTRUCTION_TYPE);
	QStyleOptionViewItem option;
	option.rect = cell;
	m_delegate->updateEditorGeometry(construction, option, m_model->index(1, Model::CONSTRUCTION_TYPE));
	// The editor starts at the cell, takes 70 % of the width to its right and reaches down to the
	// lower end of the viewport. With a viewport 1100 wide and a cell at 100 it is 700 wide.
	QCOMPARE(construction->geometry(), QRect(cell.left(), cell.top(), int((viewport.width() - cell.left()) * 0.7),
											 viewport.height() - cell.top()));

	// Row 1 borders on a fixed-temperature zone and so has no active window cell. The delegate is
	// called directly here and creates the editor all the same, which is enough for checking its
	// geometry.
	QWidget* window = createEditor(1, Model::WINDOW_TYPE);
	option.rect = m_view->visualRect(m_model->index(1, Model::WINDOW_TYPE));
	m_delegate->updateEditorGeometry(window, option, m_model->index(1, Model::WINDOW_TYPE));
	// The window editor ignores the cell's horizontal position and begins a tenth into the
	// viewport. With a viewport at 1 and 1100 wide, left is 111 and the width is int(989 * 0.9) =
	// 890.
	const int left = int(viewport.left() + viewport.width() * 0.1);
	QCOMPARE(window->geometry(), QRect(left, cell.top(), int((viewport.width() - left) * 0.9), viewport.height() - cell.top()));

	// a cell near the bottom moves the editor up, so that it keeps a usable height
	option.rect = QRect(cell.left(), viewport.height() - 20, cell.width(), 20);
	m_delegate->updateEditorGeometry(construction, option, m_model->index(1, Model::CONSTRUCTION_TYPE));
	// Only 20 pixels remain below the top of this cell, so the editor gets its height of 240 by
	// moving its top up. QRect::bottom() is top + height - 1, hence the last row of the viewport
	// is its height minus 1.
	QCOMPARE(construction->geometry().bottom(), viewport.height() - 1);
	QCOMPARE(construction->height(), 240);

	// outside a table the editors take a fixed size
	ConstructionSelectionWidget alone(nullptr, &m_db);
	option.rect = QRect(10, 20, 100, 20);
	m_delegate->updateEditorGeometry(&alone, option, m_model->index(0, Model::CONSTRUCTION_TYPE));
	// The widget has no parent here, so there is no viewport to measure. Only the top left corner
	// of the cell's rectangle is used.
	QCOMPARE(alone.geometry(), QRect(10, 20, 1200, 600));
	WindowSelectionWidget aloneWindow(nullptr, &m_db);
	m_delegate->updateEditorGeometry(&aloneWindow, option, m_model->index(0, Model::WINDOW_TYPE));
	QCOMPARE(aloneWindow.geometry(), QRect(10, 20, 1000, 600));
}


void ConstructionTableDelegateTest::selectionEditorScrollsThePageIntoView() {
	// the table low on a page that scrolls, as on the room page in a window of two thirds of the
	// screen's height: the editor of a cell, down to its buttons, comes into view
	QScrollArea area;
	// the page goes with the scroll area; the view leaves it first and stays for cleanup()
	struct Release { QWidget* m_view; ~Release() { m_view->setParent(nullptr); } } release{m_view};
	QWidget* page = new QWidget;
	QVBoxLayout* layout = new QVBoxLayout(page);
	QWidget* above = new QWidget(page);
	// 200 pixels above and at least 260 for the table do not fit into the 300 of the scroll area.
	// The page must therefore scroll, and the table begins low in the visible part.
	above->setMinimumHeight(200);
	layout->addWidget(above);
	m_view->setParent(page);
	m_view->setMinimumHeight(260);
	layout->addWidget(m_view);
	area.setWidgetResizable(true);
	area.setWidget(page);
	area.resize(900, 300);
	area.show();
	QVERIFY(QTest::qWaitForWindowExposed(&area));
	QCOMPARE(area.verticalScrollBar()->value(), 0);

	for (int column : {int(Model::CONSTRUCTION_TYPE), int(Model::WINDOW_TYPE)}) {
		// Scrolling back to the top makes the second editor prove the scrolling itself; otherwise
		// the position left by the first one could be enough.
		area.verticalScrollBar()->setValue(0);
		m_view->edit(m_model->index(0, column));
		QWidget* editor = m_view->indexWidget(m_model->index(0, column));
		QVERIFY(editor != nullptr);
		// The editor's rectangle is translated into the coordinates of the visible part of the
		// page. If it lies inside completely, the button row at its lower end can be reached
		// without scrolling.
		const QRect shown(editor->mapTo(area.viewport(), QPoint(0, 0)), editor->size());
		QVERIFY2(area.viewport()->rect().contains(shown), qPrintable(QString("%1 %2 %3 %4")
			.arg(shown.top()).arg(shown.bottom()).arg(area.viewport()->height()).arg(column)));
		QVERIFY(area.verticalScrollBar()->value() > 0);
		buttonOf(editor, QStringLiteral("Cancel"))->click();
		// The first editor must be gone before the next round opens another one in the same row.
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}
}


void ConstructionTableDelegateTest::fileButton() {
	QTemporaryDir dir;
	const QString file = dir.filePath(QStringLiteral("zone.tsv"));
	QFile f(file);
	// The file may stay empty, but it has to exist, because the model refuses an absolute name
	// without a file behind it.
	QVERIFY(f.open(QIODevice::WriteOnly));
	f.close();

	GuiTest::FileDialogRecorder files;
	GuiTest::MessageBoxRecorder boxes;
	const QModelIndex cell = m_model->index(1, Model::OPPOSITE_SIDE);
	QStyleOptionViewItem option;
	// The cell covers x 100 to 299 and y 40 to 59. The button is the 20 pixel square at its right
	// end, which begins at x = 280, so (290, 50) hits it, while (280, 50) and (290, 40) lie on its
	// edge.
	option.rect = QRect(100, 40, 200, 20);
	// Sends a mouse release straight to the delegate. The result tells whether the delegate took
	// the event: true for any place in a cell with a button, false for a cell without one.
	auto release = [&](const QPoint& pos, const QModelIndex& index) {
		QMouseEvent event(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
		return m_delegate->editorEvent(&event, m_model, option, index);
	};

	// a release on the button square asks for a file
	files.answer(file);
	QVERIFY(release(QPoint(290, 50), cell));
	QCOMPARE(files.count(), 1);
	QCOMPARE(files.last().m_kind, Ornex::FileDialogRequest::OpenFile);
	QCOMPARE(files.last().m_caption, QStringLiteral("Other side temperature"));
	QCOMPARE(files.last().m_directory, QString());
	QCOMPARE(files.last().m_filter, QStringLiteral("Data file (*.tsv);;Climate file (*.ccd);;All files(*.*)"));
	QCOMPARE(QString::fromStdString(m_room.m_constructions[1].m_oppositeTemperatureFile.str()), file);

	// a cancelled dialog keeps the file
	QVERIFY(release(QPoint(285, 45), cell));
	QCOMPARE(files.count(), 2);
	QCOMPARE(QString::fromStdString(m_room.m_constructions[1].m_oppositeTemperatureFile.str()), file);
	QCOMPARE(boxes.count(), 0);

	// outside the square (also on its edge) the release is taken but opens nothing
	QVERIFY(release(QPoint(200, 50), cell));
	QVERIFY(release(QPoint(280, 50), cell));
	QVERIFY(release(QPoint(290, 40), cell));
	QCOMPARE(files.count(), 2);

	// other kinds have no button
	QVERIFY(!release(QPoint(290, 50), m_model->index(0, Model::OPPOSITE_SIDE)));
	// Changing the kind in the room directly shows that the delegate decides at the time of the
	// click whether the cell has a button.
	m_room.m_constructions[1].m_kind = RZ::RoomConstruction::RCT_Outside;
	QVERIFY(!release(QPoint(290, 50), cell));
	QCOMPARE(files.count(), 2);
}


void ConstructionTableDelegateTest::paintsEditableCells() {
	// Paints one cell into an image of its own on white ground, so a cell for which the delegate
	// adds no colour stays white. The alternate flag stands for every second row of the table.
	auto colourAt = [&](const QModelIndex& index, bool alternate) {
		QImage image(120, 20, QImage::Format_RGB32);
		image.fill(Qt::white);
		QPainter painter(&image);
		QStyleOptionViewItem option;
		option.rect = image.rect();
		option.state = QStyle::State_Enabled;
		option.widget = m_view;
		if (alternate)
			option.features |= QStyleOptionViewItem::Alternate;
		m_delegate->paint(&painter, option, index);
		painter.end();
		return image;
	};
	QCOMPARE(colourAt(m_model->index(0, Model::AREA), false).pixelColor(1, 1), QColor("#f9ffd8"));
	QCOMPARE(colourAt(m_model->index(0, Model::AREA), true).pixelColor(1, 1), QColor("#f9f6c8"));
	// The id column cannot be edited, and the opposite side of row 0 is inactive because that
	// component is an outside construction. Both keep the white ground.
	QCOMPARE(colourAt(m_model->index(0, Model::ID), false).pixelColor(1, 1), QColor(Qt::white));
	QCOMPARE(colourAt(m_model->index(0, Model::OPPOSITE_SIDE), false).pixelColor(1, 1), QColor(Qt::white));
	// the "..." button of a fixed-temperature component sits at the right end of its cell
	const QImage withButton = colourAt(m_model->index(1, Model::OPPOSITE_SIDE), false);
	// The comparison takes a cell of the same row that is also editable but has no button, and
	// looks only at the last 20 pixels, where the button is drawn.
	const QImage plain = colourAt(m_model->index(1, Model::RSI), false);
	QVERIFY(withButton.copy(100, 0, 20, 20) != plain.copy(100, 0, 20, 20));
}


void ConstructionTableDelegateTest::exampleProjectScreenshots() {
	QTemporaryDir userDir;
	RZ::Database db;
	RZ::Room room;
	InputTest::loadExampleProject(db, room, userDir.path());
	QVERIFY(room.m_constructions.size() >= 3);

	QWidget page;
	page.resize(1900, 420);
	QVBoxLayout* layout = new QVBoxLayout(&page);
	QTableView* view = new QTableView(&page);
	layout->addWidget(view);
	// The model and the delegate live on the stack and are declared after the page. They are
	// destroyed before it, so the page and its view never try to delete them as children.
	Model model(view, &room, &db);
	ConstructionTableDelegate delegate(&page, &db);
	view->setModel(&model);
	view->setItemDelegate(&delegate);
	view->verticalHeader()->hide();
	view->setAlternatingRowColors(true);
	view->setSelectionMode(QAbstractItemView::SingleSelection);
	view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
	view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
	view->setColumnWidth(0, 30);
	view->setColumnWidth(1, 22);
	view->setColumnWidth(2, 300);
	// The row height follows the font, with 6 pixels added, so that the table also fits fonts of
	// other sizes.
	view->verticalHeader()->setDefaultSectionSize(view->verticalHeader()->fontMetrics().lineSpacing() + 6);
	for (int column = 3; column < Model::NUM_COLUMNS; ++column)
		view->resizeColumnToContents(column);
	page.show();
	QVERIFY(QTest::qWaitForWindowExposed(&page));
	for (int row = 0; row < int(room.m_constructions.size()); ++row)
		QVERIFY(model.index(row, Model::CONSTRUCTION_TYPE).data().toString() != db.invalidConstructionText());
	GuiTest::saveScreenshot(&page, QStringLiteral("component_table"));

	view->edit(model.index(1, Model::CONSTRUCTION_TYPE));
	ConstructionSelectionWidget* construction = view->viewport()->findChild<ConstructionSelectionWidget*>();
	QVERIFY(construction != nullptr);
	QCOMPARE(construction->selectedId, int(room.m_constructions[1].m_constructionTypeId));
	GuiTest::saveScreenshot(&page, QStringLiteral("component_table_construction_editor"));
	buttonOf(construction, QStringLiteral("Cancel"))->click();
	// Removes the closed construction editor before the window editor is opened, so that it is not
	// in the last picture.
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

	view->edit(model.index(0, Model::WINDOW_TYPE));
	WindowSelectionWidget* window = view->viewport()->findChild<WindowSelectionWidget*>();
	QVERIFY(window != nullptr);
	QCOMPARE(window->selectedId, int(room.m_constructions[0].m_windowTypeId));
	GuiTest::saveScreenshot(&page, QStringLiteral("component_table_window_editor"));
	buttonOf(window, QStringLiteral("Cancel"))->click();
}

GUITEST_MAIN(ConstructionTableDelegateTest)
#include "ConstructionTableDelegateTest.moc"
