/*
 * Drives a construction type editor through its child widgets and signals and checks three things
 * after each step: the stored type, what the widgets show and which change notices went out. Qt
 * Test calls init() and cleanup() around every test function and every data row, so each run gets
 * its own database, table model and editor. A test normally adds a type with userType(), shows it
 * with updateInput(), acts on the spin box, table or drawing, then reads the type back from the
 * database. The modified flag is cleared before the action under test, so a later isModified()
 * speaks for that action alone. Message boxes, file dialogs and the material chooser are answered
 * by recorder objects, which have to exist before the action that opens them.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include "GuiTest_Main.h"

#include "Ornex_ConstructionViewWidget.h"

#include "RZ_Database.h"

#include "ConstructionDBModel.h"
#include "ConstructionEditWidget.h"
#include "DBTestFixture.h"

namespace {

using CT = RZ::ConstructionType;

// Compared with both the palettes of the input fields and the backgrounds of table cells, so the
// editor has to use this one colour for both.
const QColor READ_ONLY_BASE("#d6e9ff");

/*! Column 0 texts of the layers table, top to bottom. */
QStringList firstColumn(const QTableWidget* table) {
	// A row without an item gives an empty string instead of being skipped, so the list is as long
	// as the table and positions in it are row numbers.
	QStringList texts;
	for (int row = 0; row < table->rowCount(); ++row)
		texts << (table->item(row, 0) ? table->item(row, 0)->text() : QString());
	return texts;
}

/*! Records the chooser's calls and answers with a fixed material id. */
struct ChooserRecorder {
	// The installed function captures this object, so the recorder must stay where it is for as
	// long as the chooser is in place.
	explicit ChooserRecorder(int answer) : m_answer(answer) {
		m_previous = ConstructionEditWidget::setMaterialChooser([this](RZ::Database*, int preselected, QWidget*) {
			m_preselected << preselected;
			return m_answer;
		});
	}
	// Puts the earlier chooser back, also when a failed check leaves the test early. Recorders in
	// one test must therefore end in the reverse order of their creation.
	~ChooserRecorder() { ConstructionEditWidget::setMaterialChooser(m_previous); }

	// A negative answer stands for a cancelled choice: with -1 the type stays as it was.
	int									m_answer;
	// The material id offered as preselection at each call, oldest first. An empty list proves
	// that the chooser was not opened.
	QList<int>							m_preselected;
	ConstructionEditWidget::MaterialChooser	m_previous;
};

} // namespace


// Q_OBJECT and the private slots section are what let Qt Test find the tests. A slot whose name
// ends in _data fills the table of rows for the test of the same name and is not run as a test
// itself.
class ConstructionEditWidgetTest : public QObject {
	Q_OBJECT
private slots:
	void init();
	void cleanup();

	void emptyEditor();
	void builtInTypeIsShownReadOnly();
	void showingNeverChangesAType_data();
	void showingNeverChangesAType();
	void userTypeWithoutLayersGetsOne();
	void sideLabels_data();
	void sideLabels();
	void descriptionEdits();
	void layerCount();
	void widthEntry_data();
	void widthEntry();
	void uValueField();
	void insertMoveRemove();
	void insertionStopsAtFifteenLayers();
	void builtInTypesRefuseLayerRequests();
	void materialChoice();
	void tableAndDrawingSelectTogether();
	void exportWritesConstructionAndMaterials();
	void exportFailures();

private:
	/*! A user type of n layers of materials 1, 2, 3, 1, 2, ... 2 cm each; returns its id. */
	unsigned int userType(int n, int kind = CT::CK_OuterWall);
	// These accessors look children up by object name and the tests use the result unchecked, so
	// renaming a child in the editor's form means renaming it here too.
	QTableWidget* table() { return m_editor->findChild<QTableWidget*>("tableWidget"); }
	QSpinBox* spinBox() { return m_editor->findChild<QSpinBox*>("spinBoxLayerCount"); }
	Ornex::ConstructionViewWidget* view() { return m_editor->findChild<Ornex::ConstructionViewWidget*>("widgetConstructionView"); }
	QLineEdit* uValue() { return m_editor->findChild<QLineEdit*>("lineEditUValue"); }

	// Owned by the fixture: created in init() and deleted in cleanup(), with no QObject parent
	// involved.
	RZ::Database*			m_db = nullptr;
	ConstructionDBModel*	m_model = nullptr;
	ConstructionEditWidget*	m_editor = nullptr;
};


// The database is filled before the model and the editor are built on it. The flag is cleared
// last, so that neither filling nor construction counts as a modification.
void ConstructionEditWidgetTest::init() {
	m_db = new RZ::Database;
	DBTest::fill(*m_db);
	m_model = new ConstructionDBModel(nullptr, m_db);
	m_editor = new ConstructionEditWidget(nullptr, m_db, m_model);
	m_db->setModified(false);
}


// Deletes in reverse order of creation, because the editor was given the model and the database,
// and the model the database. The default locale is global to the process and widthEntry() changes
// it; resetting it here works even if that test stops at a failed check.
void ConstructionEditWidgetTest::cleanup() {
	delete m_editor;
	delete m_model;
	delete m_db;
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}


// Material ids cycle with 1 + i % 3, so n = 5 gives 1, 2, 3, 1, 2, and neighbouring layers always
// differ, which makes moves visible. Widths are stored in metres: 0.02 is the 2 cm shown in the
// table. With n = 0 the type has no layers at all. The flag is cleared again because adding the
// type is only preparation.
unsigned int ConstructionEditWidgetTest::userType(int n, int kind) {
	std::vector<double> d;
	std::vector<int> ids;
	for (int i = 0; i < n; ++i) {
		d.push_back(0.02);
		ids.push_back(1 + i % 3);
	}
	const unsigned int id = m_db->addConstructionType(DBTest::construction("Layered", d, ids, 0, 0, kind), 0);
	m_db->setModified(false);
	return id;
}


// Checks the state before any updateInput(): nothing can be edited or exported, and the table has
// its columns but no rows, not even the two side rows.
void ConstructionEditWidgetTest::emptyEditor() {
	QVERIFY(m_editor->minimumWidth() >= 500);
	QVERIFY(m_editor->findChild<QLineEdit*>("lineEditNameEn")->isReadOnly());
	QVERIFY(!spinBox()->isEnabled());
	QCOMPARE(table()->rowCount(), 0);
	QCOMPARE(table()->columnCount(), 5);
	QCOMPARE(table()->horizontalHeaderItem(1)->text(), QString("Width [cm]"));
	QVERIFY(!m_editor->findChild<QPushButton*>("pushButtonKQExport")->isEnabled());
	QCOMPARE(m_editor->findChild<QComboBox*>("comboBoxConstructionKind")->count(), 9);
	// Compares the data of the current entry, not its index, since the data is the value that
	// stands for the kind.
	QCOMPARE(m_editor->findChild<QComboBox*>("comboBoxConstructionKind")->currentData().toInt(), 8);
	QCOMPARE(m_editor->findChild<QComboBox*>("comboBoxInsulationKind")->currentData().toInt(), 4);
	QCOMPARE(m_editor->findChild<QComboBox*>("comboBoxMaterialKind")->currentData().toInt(), 6);
	QCOMPARE(m_editor->findChild<QComboBox*>("comboBoxUserKey1")->currentIndex(), -1);
	QVERIFY(view()->layers().isEmpty());
}


void ConstructionEditWidgetTest::builtInTypeIsShownReadOnly() {
	m_editor->updateInput(1001);
	QLineEdit* nameEn = m_editor->findChild<QLineEdit*>("lineEditNameEn");
	QCOMPARE(nameEn->text(), QString("Outer wall"));
	QVERIFY(nameEn->isReadOnly() && m_editor->findChild<QLineEdit*>("lineEditNameDe")->isReadOnly());
	QCOMPARE(nameEn->palette().color(QPalette::Base), READ_ONLY_BASE);
	QCOMPARE(spinBox()->palette().color(QPalette::Base), READ_ONLY_BASE);
	QVERIFY(!spinBox()->isEnabled());
	for (const char* name : { "comboBoxConstructionKind", "comboBoxInsulationKind", "comboBoxMaterialKind",
			"comboBoxUserKey1", "comboBoxUserKey2" })
		QVERIFY2(!m_editor->findChild<QComboBox*>(name)->isEnabled(), name);
	QCOMPARE(m_editor->findChild<QComboBox*>("comboBoxUserKey1")->currentText(), QString("Office"));
	QVERIFY(m_editor->findChild<QPushButton*>("pushButtonKQExport")->isEnabled());
	// The layers lie between two side rows, so with the outside at the top layer i is in row i +
	// 1, and two layers make four rows.
	QCOMPARE(firstColumn(table()), QStringList({ "Outside", "Concrete", "Insulation", "Room side" }));
	// The first layer is in row 1. Column 1 shows centimetres, while the database keeps metres.
	QCOMPARE(table()->item(1, 1)->text(), QString("17.5"));
	QCOMPARE(table()->item(2, 4)->text(), QString("0.0400"));
	for (int col = 0; col < 5; ++col) {
		QVERIFY(!(table()->item(1, col)->flags() & Qt::ItemIsEditable));
		QCOMPARE(table()->item(1, col)->background().color(), READ_ONLY_BASE);
	}
	// Side rows are labels only: disabled, so they can't be selected or edited, and in italics to
	// set them apart from materials.
	QVERIFY(!(table()->item(0, 0)->flags() & Qt::ItemIsEnabled));
	QVERIFY(table()->item(0, 0)->font().italic());
	QCOMPARE(uValue()->text(), QString("0.346"));
	QCOMPARE(view()->layers().size(), 2);
	QVERIFY(view()->isReadOnly());
	QCOMPARE(view()->layers()[1].m_color, Ornex::ConstructionView::ColorList[1]);

	// the next, editable type gets the default colours back
	m_editor->updateInput(int(userType(2)));
	// userType() ran as the argument of the call above and cleared the flag before the type was
	// shown, so the isModified() check at the end covers the showing of this second type.
	QVERIFY(nameEn->palette().color(QPalette::Base) != READ_ONLY_BASE);
	QVERIFY(table()->item(1, 1)->flags() & Qt::ItemIsEditable);
	QVERIFY(spinBox()->isEnabled());
	QVERIFY(!m_db->isModified());
}


// Covers layer counts outside the usual range of 1 to 15. Showing such a type must neither cut
// layers off nor add one; the only exception is a user type without layers, which
// userTypeWithoutLayersGetsOne() covers.
void ConstructionEditWidgetTest::showingNeverChangesAType_data() {
	QTest::addColumn<int>("layers");
	QTest::addColumn<bool>("builtIn");
	QTest::addColumn<int>("shown");
	QTest::newRow("17 layers, user type") << 17 << false << 17;
	QTest::newRow("16 layers, built-in") << 16 << true << 16;
	QTest::newRow("built-in without layers") << 0 << true << 0;
}


void ConstructionEditWidgetTest::showingNeverChangesAType() {
	QFETCH(int, layers);
	QFETCH(bool, builtIn);
	QFETCH(int, shown);
	const unsigned int id = userType(layers);
	// The type is added as a user type and turned into a built-in one afterwards. The copy for the
	// comparison has to come after this line, or it would differ in m_builtIn.
	m_db->constructionById(id)->m_builtIn = builtIn;
	const CT before = *m_db->constructionById(id);
	QSignalSpy changed(m_editor, &ConstructionEditWidget::tableDataChanged);
	m_editor->updateInput(int(id));
	QCOMPARE(spinBox()->value(), shown);
	// The two side rows come on top of the layers: 17 layers give 19 rows.
	QCOMPARE(table()->rowCount(), shown + 2);
	QVERIFY(*m_db->constructionById(id) == before);
	QVERIFY(!m_db->isModified());
	QCOMPARE(changed.count(), 0);
	QCOMPARE(view()->layers().size(), shown);
	if (!builtIn) {
		// the extra layers stay until the user lowers the count
		QCOMPARE(spinBox()->maximum(), 17);
		// Goes from 17 to 16, which is still above the usual maximum of 15. Only one layer may be
		// lost, not everything beyond the fifteenth.
		spinBox()->setValue(16);
		QCOMPARE(m_db->constructionById(id)->m_d.size(), size_t(16));
		QVERIFY(m_db->isModified());
	}
}


// The one case where showing a type changes it: a user type needs at least one layer, so
// updateInput() itself adds the default layer, marks the database and reports the change once.
void ConstructionEditWidgetTest::userTypeWithoutLayersGetsOne() {
	const unsigned int id = userType(0);
	QSignalSpy changed(m_editor, &ConstructionEditWidget::tableDataChanged);
	m_editor->updateInput(int(id));
	const CT* ct = m_db->constructionById(id);
	// The default layer is material 1 with a width of 0.1 m. Inserted layers and those added by
	// the spin box look the same.
	QCOMPARE(ct->m_materialIds, std::vector<int>({ 1 }));
	QCOMPARE(ct->m_d, std::vector<double>({ 0.1 }));
	QVERIFY(m_db->isModified());
	QCOMPARE(changed.count(), 1);
	QCOMPARE(spinBox()->value(), 1);
	QCOMPARE(spinBox()->minimum(), 1);

	// without materials, new layers get material 0 and ask for one
	RZ::Database noMaterials;
	// These locals are destroyed in reverse order, so the editor goes first and the database it
	// works on last.
	noMaterials.addConstructionType(DBTest::construction("Empty", {}, {}, 0, 0, 0), 0);
	ConstructionDBModel model(nullptr, &noMaterials);
	ConstructionEditWidget editor(nullptr, &noMaterials, &model);
	// Relies on 10000 being the id that the first user type gets in a new database.
	editor.updateInput(10000);
	QCOMPARE(noMaterials.constructionById(10000)->m_materialIds, std::vector<int>({ 0 }));
	QTableWidget* layers = editor.findChild<QTableWidget*>("tableWidget");
	QCOMPARE(layers->item(1, 0)->text(), QString("<select material>"));
	// The material id is kept in the user data of column 0; 0 means that no material is chosen.
	QCOMPARE(layers->item(1, 0)->data(Qt::UserRole).toInt(), 0);
	QVERIFY(layers->item(1, 2)->text().isEmpty());
	QCOMPARE(layers->item(1, 2)->background().color(), READ_ONLY_BASE);
	// One missing material is enough to leave the whole construction without a U-value and without
	// a drawing.
	QCOMPARE(editor.findChild<QLineEdit*>("lineEditUValue")->text(), QString("---"));
	QVERIFY(editor.findChild<Ornex::ConstructionViewWidget*>()->layers().isEmpty());
}


// The far side is "Outside" for outer walls, roofs and floors to ground or outside. The remaining
// kinds, and a type without a kind, have an "Opposite side".
void ConstructionEditWidgetTest::sideLabels_data() {
	QTest::addColumn<int>("kind");
	QTest::addColumn<QString>("farSide");
	QTest::newRow("outer wall") << int(CT::CK_OuterWall) << "Outside";
	QTest::newRow("roof") << int(CT::CK_Roof) << "Outside";
	QTest::newRow("inner wall") << int(CT::CK_InnerWall) << "Opposite side";
	QTest::newRow("floor to ground") << int(CT::CK_FloorToGround) << "Outside";
	QTest::newRow("floor to outside") << int(CT::CK_FloorToOutside) << "Outside";
	QTest::newRow("ceiling") << int(CT::CK_Ceiling) << "Opposite side";
	QTest::newRow("inner floor") << int(CT::CK_InnerFloor) << "Opposite side";
	QTest::newRow("other") << int(CT::CK_Other) << "Opposite side";
	QTest::newRow("no kind") << int(CT::NUM_CK) << "Opposite side";
}


void ConstructionEditWidgetTest::sideLabels() {
	QFETCH(int, kind);
	QFETCH(QString, farSide);
	const int id = int(userType(2, kind));
	m_editor->updateInput(id);
	QCOMPARE(firstColumn(table()), QStringList({ farSide, "Concrete", "Insulation", "Room side" }));
	// Only the display is turned round. The stored order stays from the far side to the room side,
	// which is why the database must remain unmodified.
	m_editor->setRoomSideAtTop(true);
	QCOMPARE(firstColumn(table()), QStringList({ "Room side", "Insulation", "Concrete", farSide }));
	QVERIFY(!m_db->isModified());
}


void ConstructionEditWidgetTest::descriptionEdits() {
	const unsigned int id = userType(2);
	m_editor->updateInput(int(id));
	QSignalSpy changed(m_editor, &ConstructionEditWidget::tableDataChanged);
	// Counts the row updates in the type list: one edit has to lead to exactly one dataChanged().
	QSignalSpy rows(m_model, &QAbstractItemModel::dataChanged);
	CT* ct = m_db->constructionById(id);

	QLineEdit* nameDe = m_editor->findChild<QLineEdit*>("lineEditNameDe");
	nameDe->setText("Wand");
	// setText() does not emit editingFinished(), so the signal is raised by name to act as if the
	// user had left the field.
	QMetaObject::invokeMethod(nameDe, "editingFinished");
	QCOMPARE(ct->name("de"), QString("Wand"));
	QVERIFY(m_db->isModified());
	QCOMPARE(changed.count(), 1);
	QCOMPARE(rows.count(), 1);
	// Leaving the field again without a new text must not be taken for a change, so the count
	// stays at 1.
	QMetaObject::invokeMethod(nameDe, "editingFinished");
	QCOMPARE(changed.count(), 1);

	// The enumerator is used as an index, so the entries of this combo box, and of the
	// construction kind box below, have to be in the order of their enums.
	m_editor->findChild<QComboBox*>("comboBoxMaterialKind")->setCurrentIndex(CT::MK_Timber);
	QCOMPARE(ct->m_materialKind, int(CT::MK_Timber));
	QCOMPARE(changed.count(), 2);
	m_editor->findChild<QComboBox*>("comboBoxConstructionKind")->setCurrentIndex(CT::CK_Ceiling);
	QCOMPARE(ct->m_constructionKind, int(CT::CK_Ceiling));
	// The kind decides the side label, so the change from outer wall to ceiling has to relabel the
	// table at once.
	QCOMPARE(firstColumn(table()).first(), QString("Opposite side"));
	QCOMPARE(changed.count(), 3);

	// user keys mark the database but change nothing the table shows
	m_db->setModified(false);
	QComboBox* key1 = m_editor->findChild<QComboBox*>("comboBoxUserKey1");
	key1->lineEdit()->setText("Retrofit");
	QMetaObject::invokeMethod(key1->lineEdit(), "editingFinished");
	QCOMPARE(ct->m_userKey1, QString("Retrofit"));
	// A typed key that is new also joins the database's own list of keys, not just this type.
	QVERIFY(m_db->m_constructionUserkeys1.contains("Retrofit"));
	QVERIFY(m_db->isModified());
	QCOMPARE(changed.count(), 3);
	// findText() is case-sensitive by default, so this picks the entry "office" and not "Office",
	// and the key has to be stored in that spelling.
	key1->setCurrentIndex(key1->findText("office"));
	QCOMPARE(ct->m_userKey1, QString("office"));

	// a stored key that the list lacks is appended and stays for the next types
	const int keyCount = m_editor->findChild<QComboBox*>("comboBoxUserKey2")->count();
	// Written past the editor, straight into the type, so the editor meets the key only when it
	// shows the type again.
	ct->m_userKey2 = "Z-9";
	m_editor->updateInput(1001);
	m_editor->updateInput(int(id));
	QComboBox* key2 = m_editor->findChild<QComboBox*>("comboBoxUserKey2");
	QCOMPARE(key2->count(), keyCount + 1);
	QCOMPARE(key2->currentText(), QString("Z-9"));
	m_editor->updateInput(1002);
	QCOMPARE(key2->count(), keyCount + 1);
	// This type has no second key. No entry may be selected then, or the key of the type shown
	// before would seem to belong to it.
	QCOMPARE(key2->currentIndex(), -1);
}


void ConstructionEditWidgetTest::layerCount() {
	const unsigned int id = userType(2);
	m_editor->updateInput(int(id));
	QSignalSpy changed(m_editor, &ConstructionEditWidget::tableDataChanged);
	// Two layers are added in one step: 1, 2 becomes 1, 2, 1, 1, with the new default layers at
	// the room side. Both together cause a single change notice.
	spinBox()->setValue(4);
	const CT* ct = m_db->constructionById(id);
	QCOMPARE(ct->m_materialIds, std::vector<int>({ 1, 2, 1, 1 }));
	QCOMPARE(ct->m_d, std::vector<double>({ 0.02, 0.02, 0.1, 0.1 }));
	QCOMPARE(table()->rowCount(), 6);
	QCOMPARE(view()->layers().size(), 4);
	QCOMPARE(changed.count(), 1);
	QVERIFY(m_db->isModified());
	// Lowering the count takes layers away from the room-side end, so the two original layers are
	// left.
	spinBox()->setValue(2);
	QCOMPARE(ct->m_materialIds, std::vector<int>({ 1, 2 }));
	QCOMPARE(spinBox()->maximum(), 15);
}


// The typed text is in centimetres and the stored value in metres. Each run starts at 0.02, so a
// row that expects 0.02 means that the entry was refused or ignored.
void ConstructionEditWidgetTest::widthEntry_data() {
	QTest::addColumn<QString>("locale");
	QTest::addColumn<QString>("typed");
	QTest::addColumn<double>("stored");
	QTest::addColumn<QString>("toolTip");
	const QString mm = "Layer widths must be larger than 1 mm. Ignore smaller layers, they will not affect the thermal storage mass!";
	// 0.05 cm is 0.5 mm and too thin, so the old width stays and the cell explains why. The next
	// row, 0.1 cm, is exactly 1 mm and is accepted.
	QTest::newRow("German 0,05 cm") << "de_DE" << "0,05" << 0.02 << mm;
	QTest::newRow("German 0,1 cm") << "de_DE" << "0,1" << 0.001 << "";
	QTest::newRow("German 12,5 cm") << "de_DE" << "12,5" << 0.125 << "";
	// In German the comma is the decimal separator, so "0.1" is refused rather than read as some
	// other number.
	QTest::newRow("English 0.1 in German") << "de_DE" << "0.1" << 0.02 << "Invalid number format, please enter a valid decimal number!";
	QTest::newRow("no number") << "en_US" << "wide" << 0.02 << "Invalid number format, please enter a valid decimal number!";
	// 2.009 cm is 0.09 mm more than the stored 2 cm. A difference this small counts as no change
	// and as no error; the 0.2 mm of the next row is stored.
	QTest::newRow("within 0.1 mm") << "en_US" << "2.009" << 0.02 << "";
	QTest::newRow("0.2 mm more") << "en_US" << "2.02" << 0.0202 << "";
}


void ConstructionEditWidgetTest::widthEntry() {
	QFETCH(QString, locale);
	QFETCH(QString, typed);
	QFETCH(double, stored);
	QFETCH(QString, toolTip);
	// Set before the table is filled and the text entered, because the number has to be read by
	// the rules of the locale in force at that time.
	QLocale::setDefault(QLocale(locale));
	const unsigned int id = userType(2);
	m_editor->updateInput(int(id));
	// Changing the item's text makes the table emit its change signal, just as typing into the
	// cell does, so this runs the editor's own check of the entry.
	table()->item(1, 1)->setText(typed);
	QCOMPARE(m_db->constructionById(id)->m_d[0], stored);
	QCOMPARE(m_db->isModified(), stored != 0.02);
	QCOMPARE(table()->item(1, 1)->toolTip(), toolTip);
	// Compares two truth values: the cell is red exactly when it has an error tool tip.
	QCOMPARE(table()->item(1, 1)->background().color() == QColor("#ff7777"), !toolTip.isEmpty());
	// The text stays as typed even when it was refused, so the user can correct it.
	QCOMPARE(table()->item(1, 1)->text(), typed);
	if (stored != 0.02)
		QCOMPARE(view()->layers()[0].m_width, stored);
}


void ConstructionEditWidgetTest::uValueField() {
	m_editor->updateInput(10000);	// a layer of a missing material
	QCOMPARE(uValue()->text(), QString("---"));
	QCOMPARE(table()->item(2, 0)->text(), QString("<select material>"));
	QVERIFY(view()->layers().isEmpty());
	// a disabled field (also through its parent) shows nothing
	m_editor->setEnabled(false);
	// The type itself has a U-value, as the second half of the test shows, so the empty text can
	// only come from the disabled state.
	m_editor->updateInput(1001);
	QVERIFY(uValue()->text().isEmpty());
	m_editor->setEnabled(true);
	m_editor->updateInput(1001);
	QCOMPARE(uValue()->text(), QString("0.346"));
}


void ConstructionEditWidgetTest::insertMoveRemove() {
	const unsigned int id = userType(3);
	m_editor->updateInput(int(id));
	const CT* ct = m_db->constructionById(id);
	QSignalSpy rows(m_model, &QAbstractItemModel::dataChanged);

	// Layer numbers in the view's signals count from the outside, starting at 0, and true means
	// towards the outside. The new layer goes in front of layer 0; since both are material 1, only
	// the width of 0.1 shows which one is new.
	emit view()->insertLayer(0, true);
	QCOMPARE(ct->m_materialIds, std::vector<int>({ 1, 1, 2, 3 }));
	QCOMPARE(ct->m_d[0], 0.1);
	QCOMPARE(spinBox()->value(), 4);
	QCOMPARE(table()->rowCount(), 6);
	emit view()->insertLayer(3, false);
	QCOMPARE(ct->m_materialIds, std::vector<int>({ 1, 1, 2, 3, 1 }));
	QCOMPARE(ct->m_d.back(), 0.1);
	QCOMPARE(rows.count(), 2);

	// Layer 2 changes places with layer 3, so 1, 1, 2, 3, 1 becomes 1, 1, 3, 2, 1. The selection
	// follows the moved layer to its new number.
	emit view()->moveLayer(2, false);
	QCOMPARE(ct->m_materialIds, std::vector<int>({ 1, 1, 3, 2, 1 }));
	QCOMPARE(view()->selectedLayer(), 3);
	// the outside layer can't go further out, the room-side layer not further in
	m_db->setModified(false);
	// Numbers outside the type, here 7 and -1 with five layers, must be ignored just like moves
	// beyond either end.
	emit view()->moveLayer(0, true);
	emit view()->moveLayer(4, false);
	emit view()->moveLayer(7, true);
	emit view()->removelayer(-1);
	QCOMPARE(ct->m_materialIds, std::vector<int>({ 1, 1, 3, 2, 1 }));
	QVERIFY(!m_db->isModified());

	emit view()->removelayer(2);
	QCOMPARE(ct->m_materialIds, std::vector<int>({ 1, 1, 2, 1 }));
	QCOMPARE(spinBox()->value(), 4);
	QVERIFY(m_db->isModified());
	// There are four layers, so the fourth removal meets the only one left, and the type must not
	// end up empty.
	for (int i = 0; i < 4; ++i)
		emit view()->removelayer(0);
	// the last layer removed: a default layer remains
	QCOMPARE(ct->m_materialIds, std::vector<int>({ 1 }));
	QCOMPARE(ct->m_d, std::vector<double>({ 0.1 }));
	QCOMPARE(spinBox()->value(), 1);

	// a colour change is drawn until the next redraw, not stored
	emit view()->changeLayerColor(0, QColor(Qt::red));
	QCOMPARE(view()->layers()[0].m_color, Ornex::ConstructionView::ColorList[0]);
}


void ConstructionEditWidgetTest::insertionStopsAtFifteenLayers() {
	const unsigned int id = userType(15);
	m_editor->updateInput(int(id));
	// Has to be in place before the request, since the refusal comes as a message box.
	GuiTest::MessageBoxRecorder boxes;
	emit view()->insertLayer(14, false);
	QCOMPARE(m_db->constructionById(id)->m_d.size(), size_t(15));
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_text, QString("A construction type can have at most 15 layers."));
	QVERIFY(!m_db->isModified());
	// the room-side layer is still there, drawn in the default colour from the 13th layer on
	QCOMPARE(table()->rowCount(), 17);
	// Index 14 is the 15th layer and has the default colour. Index 11 is the 12th and still takes
	// its colour from the list.
	QCOMPARE(view()->layers()[14].m_color, Ornex::ConstructionLayer().m_color);
	QCOMPARE(view()->layers()[11].m_color, Ornex::ConstructionView::ColorList[11]);
}


// Sends every kind of change request from the drawing and the table to a built-in type. The
// chooser would answer with an existing material, so a request that got through would show up in
// the comparison with the copy.
void ConstructionEditWidgetTest::builtInTypesRefuseLayerRequests() {
	m_editor->updateInput(1001);
	ChooserRecorder chooser(3);
	const CT before = *m_db->constructionById(1001);
	emit view()->insertLayer(0, true);
	emit view()->moveLayer(0, false);
	emit view()->removelayer(0);
	emit view()->assignMaterial(0);
	table()->cellDoubleClicked(1, 0);
	QVERIFY(*m_db->constructionById(1001) == before);
	QVERIFY(chooser.m_preselected.isEmpty());
	QVERIFY(!m_db->isModified());
}


void ConstructionEditWidgetTest::materialChoice() {
	const unsigned int id = userType(2);
	m_editor->updateInput(int(id));
	{
		// Answers like a cancelled choice. The inner block ends this recorder before the next one
		// is created, so each restores the right chooser.
		ChooserRecorder chooser(-1);
		// Row 2 is layer 1, whose material is 2, and that has to be the preselection.
		emit table()->cellDoubleClicked(2, 0);
		QCOMPARE(chooser.m_preselected, QList<int>({ 2 }));
		// side rows and other columns open nothing
		emit table()->cellDoubleClicked(0, 0);
		// With two layers, row 3 is the room side and row 0 the outside; neither has a material to
		// choose.
		emit table()->cellDoubleClicked(3, 0);
		emit table()->cellDoubleClicked(1, 1);
		QCOMPARE(chooser.m_preselected.size(), 1);
		QVERIFY(!m_db->isModified());
	}
	ChooserRecorder chooser(3);
	emit table()->cellDoubleClicked(2, 0);
	QCOMPARE(m_db->constructionById(id)->m_materialIds, std::vector<int>({ 1, 3 }));
	QVERIFY(m_db->isModified());
	QCOMPARE(table()->item(2, 0)->text(), QString("Plaster"));
	QCOMPARE(view()->layers()[1].m_name, QString("Plaster"));
	emit view()->assignMaterial(0);
	// Layer 0 still has material 1 here, because the double-click changed layer 1 only.
	QCOMPARE(chooser.m_preselected.last(), 1);
	QCOMPARE(m_db->constructionById(id)->m_materialIds, std::vector<int>({ 3, 3 }));

	// choosing a material for a layer without one draws the construction again
	m_editor->updateInput(10000);
	QVERIFY(view()->layers().isEmpty());
	emit view()->assignMaterial(1);	// the drawing is empty, but the request is the user's
	// The layer without a material was layer 1, and with it filled all three layers can be drawn.
	QCOMPARE(m_db->constructionById(10000)->m_materialIds, std::vector<int>({ 3, 3, 3 }));
	QCOMPARE(view()->layers().size(), 3);
}


void ConstructionEditWidgetTest::tableAndDrawingSelectTogether() {
	const unsigned int id = userType(5);
	m_editor->updateInput(int(id));
	// Clicks are aimed at cell and layer rectangles, which are only reliable once the window has
	// its size and is on screen.
	m_editor->resize(900, 400);
	m_editor->show();
	QVERIFY(QTest::qWaitForWindowExposed(m_editor));
	// a click on a width cell selects the layer in the drawing
	QTableWidget* layers = table();
	// Row 3 holds layer 2, as the outside row comes first.
	QTest::mouseClick(layers->viewport(), Qt::LeftButton, Qt::NoModifier, layers->visualItemRect(layers->item(3, 1)).center());
	QCOMPARE(view()->selectedLayer(), 2);
	// Clicking a side row selects no layer, so the drawing keeps its selection.
	QTest::mouseClick(layers->viewport(), Qt::LeftButton, Qt::NoModifier, layers->visualItemRect(layers->item(0, 0)).center());
	QCOMPARE(view()->selectedLayer(), 2);
	// a click in the drawing selects the layer's row
	QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, view()->layerRect(1).center());
	QCOMPARE(layers->currentRow(), 2);
	// the room side to the top: the layer stays selected, now in row 4
	m_editor->setRoomSideAtTop(true);
	// With the room side at the top, layer i of five is in row 5 - i, so layer 1 moves from row 2
	// to row 4.
	QCOMPARE(layers->currentRow(), 4);
	QCOMPARE(layers->item(4, 0)->text(), QString("Insulation"));
	QCOMPARE(view()->selectedLayer(), 1);
	m_editor->setRoomSideAtTop(true);
	// Asking for the same orientation again must not turn the table or move the selection.
	QCOMPARE(layers->currentRow(), 4);
}


void ConstructionEditWidgetTest::exportWritesConstructionAndMaterials() {
	RZ::Material m = *m_db->materialById(1);
	m.setNameString("en:Twelve");
	// The ids 12 and 5 are chosen to test the order: by number 5 comes first, while as text "12"
	// would. The construction uses 12 twice, yet it must be exported once.
	m_db->addMaterial(m, 12);
	m.setNameString("en:Five");
	m_db->addMaterial(m, 5);
	const unsigned int id = m_db->addConstructionType(DBTest::construction("Export me", {0.1, 0.2, 0.1}, {12, 5, 12}, 0, 0, 0), 0);
	m_editor->updateInput(int(id));

	QTemporaryDir dir;
	QVERIFY(QDir(dir.path()).mkdir("materials"));	// an existing folder is used as it is
	GuiTest::FileDialogRecorder files;
	// Only the folder of the chosen path counts. The construction file gets its name from the
	// type's id and name, so no wall.txt may appear.
	files.answer(dir.filePath("wall.txt"));
	GuiTest::MessageBoxRecorder boxes;
	m_editor->findChild<QPushButton*>("pushButtonKQExport")->click();
	QCOMPARE(files.count(), 1);
	QCOMPARE(files.last().m_caption, QString("Select construction file"));
	// The space in the type's name becomes an underscore in the suggested file name.
	QCOMPARE(files.last().m_directory, QString("construction_%1_Export_me.xml").arg(id));
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_title, QString("Export complete"));
	// One line for the construction and one for each different material: 1 + 2 = 3.
	const QStringList lines = boxes.last().m_text.split('\n', Qt::SkipEmptyParts);
	QCOMPARE(lines.size(), 3);
	QVERIFY(lines[0].startsWith("Created construction file '" + dir.path()));
	QVERIFY(lines[1].endsWith("materials/material_5_Five.xml"));
	QVERIFY(lines[2].endsWith("materials/material_12_Twelve.xml"));
	QVERIFY(QFile::exists(dir.filePath(QString("construction_%1_Export_me.xml").arg(id))));
	QVERIFY(!QFile::exists(dir.filePath("wall.txt")));
	QVERIFY(QFile::exists(dir.filePath("materials/material_12_Twelve.xml")));

	// cancelled: nothing happens; a built-in type exports like any other
	m_editor->updateInput(1001);
	// The one prepared answer was used up by the first export, so this dialog counts as cancelled
	// and the number of message boxes stays at 1.
	m_editor->findChild<QPushButton*>("pushButtonKQExport")->click();
	QCOMPARE(boxes.count(), 1);
	files.answer(dir.filePath("x"));
	m_editor->findChild<QPushButton*>("pushButtonKQExport")->click();
	QCOMPARE(boxes.last().m_title, QString("Export complete"));
}


void ConstructionEditWidgetTest::exportFailures() {
	m_editor->updateInput(1001);
	GuiTest::FileDialogRecorder files;
	GuiTest::MessageBoxRecorder boxes;
	QPushButton* exportButton = m_editor->findChild<QPushButton*>("pushButtonKQExport");

	// "materials" can't be made: a file has its name
	QTemporaryDir blocked;
	// Opening for writing creates the file, and a directory of the same name can't be made beside
	// it.
	QFile file(blocked.filePath("materials"));
	QVERIFY(file.open(QIODevice::WriteOnly));
	file.close();
	files.answer(blocked.filePath("wall.xml"));
	exportButton->click();
	QCOMPARE(boxes.count(), 1);
	QCOMPARE(boxes.last().m_title, QString("Export error"));
	QCOMPARE(boxes.last().m_text, QString("Could not create subdirectories for export."));
	QCOMPARE(boxes.last().m_icon, QMessageBox::Critical);

	// the exporter fails (a folder has the construction file's name): an error, never "complete"
	QTemporaryDir dir;
	// The name must match what the exporter builds for type 1001, "Outer wall", or nothing would
	// be in its way and the export would succeed.
	QVERIFY(QDir(dir.path()).mkdir("construction_1001_Outer_wall.xml"));
	files.answer(dir.filePath("wall.xml"));
	exportButton->click();
	QCOMPARE(boxes.count(), 2);
	QCOMPARE(boxes.last().m_title, QString("Export error"));
	// The message has to name the file that could not be written. If the check fails, the actual
	// text is printed.
	QVERIFY2(boxes.last().m_text.contains("construction_1001_Outer_wall.xml"), qPrintable(boxes.last().m_text));
}


// The class with Q_OBJECT is defined in a source file, so the code that moc generates for it has
// to be included here, after the class definition.
GUITEST_MAIN(ConstructionEditWidgetTest)
#include "ConstructionEditWidgetTest.moc"
