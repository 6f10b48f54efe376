/*
 * Tests what the user meets when working with materials: the read-only view of a material handed
 * to the list, the editor, the page that joins list, editor and buttons, and the selection dialog.
 * Child widgets are found by object name, class or tool tip and operated with clicks and key
 * presses; the effect is then checked in the database, in the change signal and in the list.
 * init() gives the tests a fresh database with the built-in materials 1 to 3, so the first
 * material a user adds gets id 10000. The screenshot test loads the application's data into a
 * database of its own and switches the language for the whole process, which it has to undo.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "GuiTest_Main.h"

#include "Ornex_LanguageHandler.h"
#include "Ornex_MaterialDatabaseSelectionWidget.h"
#include "Ornex_ValidatingLineEdit.h"

#include "RZ_Database.h"

#include "DBTestFixture.h"
#include "FieldInput.h"
#include "MaterialDBWidget.h"
#include "MaterialEditWidget.h"
#include "MaterialSelectorDialog.h"
#include "MaterialTransfer.h"

namespace {

// Background the editor gives the fields of a built-in material to show that they are locked.
const QColor READ_ONLY_BASE("#d6e9ff");

// Builds a material for the transfer and editor tests. phi and w are the points of the sorption
// isotherm and belong together pairwise; the comment is fixed so that the info text can be
// predicted.
RZ::Material material(const char* name, unsigned int category, double mu, const std::vector<double>& phi,
	const std::vector<double>& w, const char* source = "")
{
	RZ::Material m;
	m.setNameString(QStringLiteral("en:") + QLatin1String(name));
	m.m_category = category;
	m.m_mu = mu;
	// Without points the isotherm stays as constructed, which stands for a material without
	// sorption data.
	if (!phi.empty())
		m.m_sorptionIsotherm.setValues(phi, w);
	m.setText(RZ::Material::TT_Source, QStringLiteral("en"), QLatin1String(source));
	m.setText(RZ::Material::TT_Comment, QStringLiteral("en"), QStringLiteral("Comment."));
	return m;
}

// Finds the list by its class, so it works for the page as well as for the dialog. The list still
// belongs to the widget passed in.
Ornex::MaterialDatabaseSelectionWidget* materialList(QWidget* page) {
	return page->findChild<Ornex::MaterialDatabaseSelectionWidget*>();
}

// The tool tip is the key, so the lookup works while the interface is in English. Returns null
// when no button has this tool tip.
QToolButton* toolButton(QWidget* page, const char* toolTip) {
	for (QToolButton* b : page->findChildren<QToolButton*>()) {
		if (b->toolTip() == QLatin1String(toolTip))
			return b;
	}
	return nullptr;
}

/*! Ids the list shows, in view order. */
QList<int> listedIds(QWidget* page) {
	// Asks the model the table shows, so a name filter set on the list limits the result.
	const QAbstractItemModel* model = materialList(page)->findChild<QTableView*>()->model();
	QList<int> ids;
	for (int row = 0; row < model->rowCount(); ++row)
		ids << model->index(row, 0).data(Qt::UserRole).toInt();
	return ids;
}

} // namespace


// The functions ending in _data supply the rows for the test of the same name; Qt Test calls
// init() before each test and each data row.
class MaterialWidgetsTest : public QObject {
	Q_OBJECT
private slots:
	void init();

	void transfer_data();
	void transfer();
	void transferInfoText();
	void editorShowsAndLocks();
	void editorStoresAcceptedEntries_data();
	void editorStoresAcceptedEntries();
	void editorNamesAndCategory();
	void pageButtons_data();
	void pageButtons();
	void pageAddCopyRemoveMarkTheDatabase();
	void pageAsksBeforeRemovingAMaterialInUse();
	void pageUndoesARefusedAdd();
	void selectorDialog();
	void screenshots();

private:
	RZ::Database m_db;
};


// Starts again from the fixture, so ids and the built-in materials don't depend on what an earlier
// test or data row did.
void MaterialWidgetsTest::init() {
	m_db = RZ::Database();
	DBTest::fill(m_db);
}


// Rows cover the limit between built-in and user ids, the shift of the category by one, and the
// moisture values with and without sorption data.
void MaterialWidgetsTest::transfer_data() {
	QTest::addColumn<int>("id");
	QTest::addColumn<unsigned int>("category");
	QTest::addColumn<double>("mu");
	QTest::addColumn<std::vector<double>>("phi");
	QTest::addColumn<std::vector<double>>("w");
	QTest::addColumn<int>("extrapolation");
	QTest::addColumn<int>("listCategory");
	QTest::addColumn<bool>("userDefined");
	QTest::addColumn<double>("w80");
	QTest::addColumn<double>("w100");
	QTest::addColumn<int>("transportKind");

	using V = std::vector<double>;
	// 9999 is the last id that doesn't count as user-defined, 10000 in the next row the first that
	// does. List categories lie one below the stored ones: 1 becomes 0, 13 becomes 12 and 0
	// becomes -1.
	QTest::newRow("no sorption data") << 9999 << 1u << 20.0 << V() << V() << 0 << 0 << false << 0.0 << 0.0 << 1;
	// Transport kind 1 means no moisture transport. Either missing sorption data or a mu of 0
	// leads to it; 3 needs both.
	QTest::newRow("sorption, mu 0") << 10000 << 13u << 0.0 << V{0.5, 0.8, 1.0} << V{10, 20, 40} << 0 << 12 << true << 20.0 << 40.0 << 1;
	QTest::newRow("sorption and mu") << 10001 << 0u << 5.0 << V{0.5, 0.8, 1.0} << V{10, 20, 40} << 0 << -1 << true << 20.0 << 40.0 << 3;
	// Between the points (0.5, 10) and (0.9, 30) the content rises by 50 per unit of phi, so at
	// 0.8 it is 10 + 0.3 * 50 = 25. Past the last point it stays at 30 for 100 %.
	QTest::newRow("ends at 90 %, constant") << 12 << 6u << 5.0 << V{0.5, 0.9} << V{10, 30} << 0 << 5 << false << 25.0 << 30.0 << 3;
	// The same points with linear extrapolation: 30 + 0.1 * 50 = 35 at 100 %, while the value at
	// 80 % lies inside the data and doesn't change.
	QTest::newRow("ends at 90 %, linear") << 12 << 6u << 5.0 << V{0.5, 0.9} << V{10, 30} << 1 << 5 << false << 25.0 << 35.0 << 3;
}


void MaterialWidgetsTest::transfer() {
	QFETCH(int, id);
	QFETCH(unsigned int, category);
	QFETCH(double, mu);
	QFETCH(std::vector<double>, phi);
	QFETCH(std::vector<double>, w);
	QFETCH(int, extrapolation);
	QFETCH(int, listCategory);
	QFETCH(bool, userDefined);
	QFETCH(double, w80);
	QFETCH(double, w100);
	QFETCH(int, transportKind);
	RZ::Material m = material("Test", category, mu, phi, w);
	// Decides the value at 100 % when the isotherm ends earlier; it has to be set before the
	// transfer object is built, which takes over the state of that moment.
	m.m_sorptionIsotherm.m_extrapolationMethod = extrapolation;
	m.m_rho = 1200;
	m.m_cet = 850;
	m.m_lambda = 0.5;
	const MaterialTransfer transfer(id, m);
	QCOMPARE(transfer.id(), id);
	QCOMPARE(transfer.name(), QString("Test"));
	QCOMPARE(int(transfer.category().category()), listCategory);
	QCOMPARE(transfer.isUserDefined(), userDefined);
	QCOMPARE(transfer.w80(), w80);
	QCOMPARE(transfer.w100(), w100);
	QCOMPARE(transfer.transportKind(), transportKind);
	QCOMPARE(transfer.rho(), 1200.0);
	QCOMPARE(transfer.cet(), 850.0);
	QCOMPARE(transfer.lambda(), 0.5);
	QCOMPARE(transfer.mu(), mu);
	// The generic property getters answer zero even for the density. The value is available
	// through rho().
	QCOMPARE(transfer.integerProperty(Ornex::MaterialBase::P_Density), 0);
	QCOMPARE(transfer.realProperty(Ornex::MaterialBase::P_Density), 0.0);
	QCOMPARE(transfer.infoText().endsWith("No moisture transport."), transportKind == 1);
	// a snapshot: later edits of the material don't reach it
	m.m_rho = 1;
	QCOMPARE(transfer.rho(), 1200.0);
}


// Pins the whole info text, line breaks and tabs included: data source, comment, moisture
// transport, mu and the isotherm as a table with phi in percent, so 0.5 appears as 50.
void MaterialWidgetsTest::transferInfoText() {
	RZ::Material m = material("Clay", 3, 8, {0.5, 0.8, 1.0}, {10, 20, 40}, "Test report 7");
	m.setText(RZ::Material::TT_Producer, QStringLiteral("en"), QStringLiteral("Producer"));
	m.setText(RZ::Material::TT_ProductID, QStringLiteral("en"), QStringLiteral("P-4"));
	const MaterialTransfer transfer(1, m);
	// The expected text contains a µ and is read as UTF-8, so the comparison holds whatever the
	// local encoding is.
	QCOMPARE(transfer.infoText(), QString::fromUtf8("Data source: Test report 7\nComment.\nMoisture transport.\n"
		"µ= 8\nSorption isotherm.\nphi [%]:\t\t  50\t  80\t 100\t\nw [kg/m3]:\t  10\t  20\t  40\t\n"));
	QCOMPARE(transfer.dataSource(), QString("Test report 7"));
	QCOMPARE(transfer.materialText3(), QString("Producer"));
	QCOMPARE(transfer.materialText4(), QString("P-4"));
	// without a data source the text starts with the comment
	QCOMPARE(MaterialTransfer(1, material("Dry", 3, 8, {}, {})).infoText(), QString("Comment.\nNo moisture transport."));
	// Compared as a set, so the order plays no role. Of the numbers 0 to 9, 4 and 6 aren't
	// offered.
	QCOMPARE(MaterialTransfer::listParameters(), (std::set<Ornex::MaterialBase::parameter_t>{
		Ornex::MaterialBase::parameter_t(0), Ornex::MaterialBase::parameter_t(1), Ornex::MaterialBase::parameter_t(2),
		Ornex::MaterialBase::parameter_t(3), Ornex::MaterialBase::parameter_t(5), Ornex::MaterialBase::parameter_t(7),
		Ornex::MaterialBase::parameter_t(8), Ornex::MaterialBase::parameter_t(9) }));
}


// Takes one editor through four states: nothing loaded, a built-in material, a user material and
// an unknown id. The order matters, since colours and locks left over from the built-in material
// would show up in the next state.
void MaterialWidgetsTest::editorShowsAndLocks() {
	RZ::Material own = material("Own", 0, 1, {}, {});
	own.m_rho = 1234.56;
	own.m_pcmLatentHeat = 180000;
	own.m_pcmMeltingPoint = 23;
	own.m_lambda = 0.035;
	// Id 0 asks the database for a free id, which it returns. The editor needs the returned id,
	// not the 0.
	const unsigned int ownId = m_db.addMaterial(own, 0);
	MaterialEditWidget editor(nullptr, &m_db);
	// a fixed width: 320 pixels, more where the labels need it
	QVERIFY(editor.minimumWidth() >= 320);
	QCOMPARE(editor.maximumWidth(), editor.minimumWidth());
	QComboBox* category = editor.findChild<QComboBox*>("comboBoxCategories");
	QCOMPARE(category->count(), 13);
	const QList<QLineEdit*> fields = { editor.findChild<QLineEdit*>("lineEditNameEn"), editor.findChild<QLineEdit*>("lineEditNameDe"),
		editor.findChild<QLineEdit*>("lineEditRho"), editor.findChild<QLineEdit*>("lineEditCet"), editor.findChild<QLineEdit*>("lineEditLambda"),
		editor.findChild<QLineEdit*>("lineEditPCMEnthalpy"), editor.findChild<QLineEdit*>("lineEditPCMTlow") };
	// Before updateInput() there is no material, so the fields have to be empty and locked.
	for (QLineEdit* f : fields)
		QVERIFY(f->isReadOnly() && f->text().isEmpty());
	QVERIFY(!category->isEnabled());

	editor.updateInput(1);	// built-in
	for (QLineEdit* f : fields) {
		QVERIFY(f->isReadOnly());
		QCOMPARE(f->palette().color(QPalette::Base), READ_ONLY_BASE);
	}
	QVERIFY(!category->isEnabled());
	QCOMPARE(category->palette().color(QPalette::Base), READ_ONLY_BASE);
	QCOMPARE(fields[0]->text(), QString("Concrete"));

	// every field loses the built-in colour, the number fields too
	editor.updateInput(int(ownId));
	for (QLineEdit* f : fields) {
		QVERIFY(!f->isReadOnly());
		QVERIFY(f->palette().color(QPalette::Base) != READ_ONLY_BASE);
	}
	QVERIFY(category->isEnabled());
	QCOMPARE(category->currentIndex(), 12);	// category 0 shows the thirteenth entry
	// The shown text is rounded and converted: density with one decimal and a group separator,
	// conductivity with four decimals, latent heat in thousands (180000 becomes 180.00).
	QCOMPARE(fields[2]->text(), QString("1,234.6"));
	QCOMPARE(fields[4]->text(), QString("0.0350"));
	QCOMPARE(fields[5]->text(), QString("180.00"));
	QCOMPARE(fields[6]->text(), QString("23.0"));

	// passing through a field stores nothing: the shown density is rounded
	QSignalSpy changed(&editor, &MaterialEditWidget::materialChanged);
	// Sends the signal a field emits when it loses the focus, without an edit before it. If the
	// editor stored the shown text, 1234.56 would turn into 1234.6 just by tabbing through.
	QMetaObject::invokeMethod(fields[2], "editingFinished");
	QCOMPARE(m_db.materialById(ownId)->m_rho, 1234.56);
	QCOMPARE(changed.count(), 0);

	// an id the database lacks: nothing is current, edits go nowhere
	editor.updateInput(4711);
	// The entry is typed and confirmed, yet without a current material there is nothing to write
	// to and no signal may follow.
	DBTest::enter(fields[0], "Lost");
	QCOMPARE(changed.count(), 0);
}


// Each row types one text into one field and gives the value expected in the database and the text
// expected in the field. A refused entry leaves the old value of material 1 in place but stays
// visible as typed, so the user can correct it.
void MaterialWidgetsTest::editorStoresAcceptedEntries_data() {
	QTest::addColumn<QString>("field");
	QTest::addColumn<QString>("typed");
	QTest::addColumn<bool>("stored");
	QTest::addColumn<double>("value");
	QTest::addColumn<QString>("shown");

	// The lower limit itself is refused, while 1.5 in the next row passes.
	QTest::newRow("density 1 refused") << "lineEditRho" << "1" << false << 1000.0 << "1";
	QTest::newRow("density 1.5") << "lineEditRho" << "1.5" << true << 1.5 << "1.5";
	// The number is within the range but equals the stored one: no signal, no modified flag, and
	// the text isn't reformatted to "1000.0".
	QTest::newRow("same density") << "lineEditRho" << "1000" << false << 1000.0 << "1000";
	QTest::newRow("heat capacity 10001 refused") << "lineEditCet" << "10001" << false << 1000.0 << "10001";
	QTest::newRow("heat capacity 840") << "lineEditCet" << "840" << true << 840.0 << "840.0";
	QTest::newRow("conductivity 0 refused") << "lineEditLambda" << "0" << false << 2.0 << "0";
	QTest::newRow("conductivity 0.04") << "lineEditLambda" << "0.04" << true << 0.04 << "0.0400";
	// Typed in thousands and stored in units: 350 becomes 350000. Right after the entry the field
	// shows three decimals, after reloading two.
	QTest::newRow("latent heat 350") << "lineEditPCMEnthalpy" << "350" << true << 350000.0 << "350.000";
	// 350 passes in the row above and 351 doesn't, so the upper limit lies from 350 to just below
	// 351.
	QTest::newRow("latent heat 351 refused") << "lineEditPCMEnthalpy" << "351" << false << 0.0 << "351";
	QTest::newRow("melting point 25") << "lineEditPCMTlow" << "25" << true << 25.0 << "25.0";
	QTest::newRow("melting point -1 refused") << "lineEditPCMTlow" << "-1" << false << 0.0 << "-1";
	QTest::newRow("no number") << "lineEditRho" << "abc" << false << 1000.0 << "abc";
}


// Works on a user copy of material 1, because the editor locks the built-in original.
void MaterialWidgetsTest::editorStoresAcceptedEntries() {
	QFETCH(QString, field);
	QFETCH(QString, typed);
	QFETCH(bool, stored);
	QFETCH(double, value);
	QFETCH(QString, shown);
	RZ::Material own = *m_db.materialById(1);
	const unsigned int id = m_db.addMaterial(own, 0);
	// Cleared after the setup, so that the flag checked below can come from the typed entry alone.
	m_db.setModified(false);
	MaterialEditWidget editor(nullptr, &m_db);
	editor.updateInput(int(id));
	QSignalSpy changed(&editor, &MaterialEditWidget::materialChanged);
	QLineEdit* edit = editor.findChild<QLineEdit*>(field);
	// Return makes the field finish editing, which is when the editor checks and stores the text.
	DBTest::enter(edit, typed);
	QCOMPARE(changed.count(), stored ? 1 : 0);
	QCOMPARE(m_db.isModified(), stored);
	if (stored)
		QCOMPARE(changed.last().at(0).toInt(), int(id));
	const RZ::Material* m = m_db.materialById(id);
	// Picks the member that belongs to the field under test; the last branch stands for the
	// melting point.
	const double actual = field == "lineEditRho" ? m->m_rho : field == "lineEditCet" ? m->m_cet
		: field == "lineEditLambda" ? m->m_lambda : field == "lineEditPCMEnthalpy" ? m->m_pcmLatentHeat : m->m_pcmMeltingPoint;
	// QCOMPARE compares doubles with a small relative tolerance, so values that were multiplied or
	// parsed still match.
	QCOMPARE(actual, value);
	QCOMPARE(edit->text(), shown);
	if (field == "lineEditPCMEnthalpy" && stored) {
		// Loading the material again replaces the text of the entry with the editor's usual
		// format.
		editor.updateInput(int(id));
		QCOMPARE(edit->text(), QString("350.00"));
	}
}


// Counts the change signals over five steps: an unchanged name gives none, each real change
// exactly one.
void MaterialWidgetsTest::editorNamesAndCategory() {
	const unsigned int id = m_db.addMaterial(*m_db.materialById(2), 0);
	MaterialEditWidget editor(nullptr, &m_db);
	editor.updateInput(int(id));
	QSignalSpy changed(&editor, &MaterialEditWidget::materialChanged);
	DBTest::enter(editor.findChild<QLineEdit*>("lineEditNameEn"), "Insulation");
	QCOMPARE(changed.count(), 0);
	// A different case counts as a change, so the comparison with the old name is case-sensitive.
	DBTest::enter(editor.findChild<QLineEdit*>("lineEditNameEn"), "INSULATION");
	QCOMPARE(changed.count(), 1);
	DBTest::enter(editor.findChild<QLineEdit*>("lineEditNameDe"), "Dämmung");
	QCOMPARE(changed.count(), 2);
	// The two names are stored separately by language; entering the German one leaves the English
	// one alone.
	QCOMPARE(m_db.materialById(id)->name("en"), QString("INSULATION"));
	QCOMPARE(m_db.materialById(id)->name("de"), QString::fromUtf8("Dämmung"));
	editor.findChild<QComboBox*>("comboBoxCategories")->setCurrentIndex(5);
	QCOMPARE(changed.count(), 3);
	// Entry 5 stands for category 6: the list leads with category 1, and category 0 comes last.
	QCOMPARE(m_db.materialById(id)->m_category, 6u);
}


// The ids lie on both sides of the limit at 10000, where removing becomes possible.
void MaterialWidgetsTest::pageButtons_data() {
	QTest::addColumn<unsigned int>("id");
	QTest::addColumn<bool>("builtIn");
	QTest::addColumn<bool>("removable");
	QTest::newRow("9999 built-in") << 9999u << true << false;
	QTest::newRow("10000") << 10000u << false << true;
	QTest::newRow("10001") << 10001u << false << true;
}


void MaterialWidgetsTest::pageButtons() {
	QFETCH(unsigned int, id);
	QFETCH(bool, builtIn);
	QFETCH(bool, removable);
	RZ::Material m = *m_db.materialById(1);
	// Material 1 is built in, so the flag has to be set for each row; it decides whether the
	// editor is locked.
	m.m_builtIn = builtIn;
	m_db.addMaterial(m, id);
	MaterialDBWidget page(nullptr, &m_db);
	QToolButton* copy = toolButton(&page, "Copy the currently selected material.");
	QToolButton* remove = toolButton(&page, "Removes the currently selected material.");
	QVERIFY(copy != nullptr && remove != nullptr && toolButton(&page, "Adds a new material.") != nullptr);
	// Nothing is selected in a new page, so there is nothing to copy or remove yet.
	QVERIFY(!copy->isEnabled() && !remove->isEnabled());
	materialList(&page)->selectMaterial(int(id));
	QVERIFY(copy->isEnabled());
	QCOMPARE(remove->isEnabled(), removable);
	QCOMPARE(page.findChild<QLineEdit*>("lineEditNameEn")->isReadOnly(), builtIn);

	// deselected: remove goes, copy stays but does nothing
	materialList(&page)->selectMaterial(4711);
	QVERIFY(copy->isEnabled() && !remove->isEnabled());
	QVERIFY(page.findChild<QLineEdit*>("lineEditNameEn")->text().isEmpty());
	// Clicking the enabled copy button without a selected material mustn't add anything, so the
	// count is compared before and after.
	const size_t count = m_db.materials().size();
	copy->click();
	QCOMPARE(m_db.materials().size(), count);
}


// Runs through the page's buttons on one database. The modified flag is cleared before adding,
// copying and the first removal, so each of these shows by itself that it marks the database.
void MaterialWidgetsTest::pageAddCopyRemoveMarkTheDatabase() {
	MaterialDBWidget page(nullptr, &m_db);
	Ornex::MaterialDatabaseSelectionWidget* list = materialList(&page);
	m_db.setModified(false);

	// adding clears the name filter so the new material shows
	list->setMaterialNameFilter("Concrete");
	toolButton(&page, "Adds a new material.")->click();
	QVERIFY(m_db.isModified());
	// The fixture has materials 1 to 3 only, so the first added material takes the first user id.
	const unsigned int added = 10000;
	QVERIFY(m_db.materialById(added) != nullptr);
	QCOMPARE(m_db.materialById(added)->name("en"), QString("<new material>"));
	QCOMPARE(list->findChild<QLineEdit*>()->text(), QString());
	// The new material is selected at once, which also loads it into the editor.
	QCOMPARE(list->selectedMaterialId(), int(added));
	QCOMPARE(page.findChild<QLineEdit*>("lineEditNameEn")->text(), QString("<new material>"));

	// copying keeps the filter; the copy of a built-in material is a user material
	list->setMaterialNameFilter("Plaster");
	list->selectMaterial(3);
	m_db.setModified(false);
	toolButton(&page, "Copy the currently selected material.")->click();
	QVERIFY(m_db.isModified());
	QCOMPARE(list->findChild<QLineEdit*>()->text(), QString("Plaster"));
	// The filter leaves the original and its copy. The copy got 10001 because 10000 went to the
	// material added before.
	QCOMPARE(listedIds(&page), QList<int>({ 3, 10001 }));
	QCOMPARE(list->selectedMaterialId(), 10001);
	QVERIFY(!m_db.materialById(10001)->m_builtIn);
	QVERIFY(toolButton(&page, "Removes the currently selected material.")->isEnabled());

	// an edit reaches the list
	DBTest::enter(page.findChild<QLineEdit*>("lineEditNameEn"), "Plaster, mine");
	// Row 1 is the copy and column 1 the name. The new name still contains "Plaster", so the row
	// stays visible under the filter.
	QCOMPARE(list->findChild<QTableView*>()->model()->index(1, 1).data().toString(), QString("Plaster, mine"));

	// removing (unused: no question) moves the editor away from the removed material
	m_db.setModified(false);
	// Records message boxes from here on; a count of 0 shows that an unused material goes without
	// a question.
	GuiTest::MessageBoxRecorder boxes;
	toolButton(&page, "Removes the currently selected material.")->click();
	QCOMPARE(boxes.count(), 0);
	QVERIFY(m_db.isModified());
	QCOMPARE(m_db.materialById(10001), nullptr);
	// The selection falls back to the remaining row of the filtered list and the editor follows,
	// so it no longer points to the deleted material.
	QCOMPARE(list->selectedMaterialId(), 3);
	QCOMPARE(page.findChild<QLineEdit*>("lineEditNameEn")->text(), QString("Plaster"));
	// the first user material (id 10000) can go as well
	list->setMaterialNameFilter(QString());
	// The name filter has to be cleared first, since "<new material>" doesn't match "Plaster" and
	// would stay hidden.
	list->selectMaterial(int(added));
	toolButton(&page, "Removes the currently selected material.")->click();
	QCOMPARE(m_db.materialById(added), nullptr);
}


// Removes a material a construction type refers to, first answering No and then Yes.
void MaterialWidgetsTest::pageAsksBeforeRemovingAMaterialInUse() {
	const unsigned int id = m_db.addMaterial(*m_db.materialById(1), 0);
	// Construction types have their own ids: 10000 is the fixture's "Lost layer", so this one
	// becomes 10001, while the material itself is 10000.
	m_db.addConstructionType(DBTest::construction("Mine", {0.2}, {int(id)}, 0, 0, 0), 0);
	MaterialDBWidget page(nullptr, &m_db);
	materialList(&page)->selectMaterial(int(id));
	GuiTest::MessageBoxRecorder boxes;
	// The answer has to be set before the click, because the click returns after the question has
	// been answered.
	boxes.answer(QMessageBox::No);
	toolButton(&page, "Removes the currently selected material.")->click();
	QCOMPARE(boxes.count(), 1);
	// The question names the construction type by id and name, and No is the default, so an
	// accidental Return keeps the material.
	QVERIFY(boxes.last().m_text.contains("Construction type 10001 'Mine'"));
	QCOMPARE(boxes.last().m_defaultButton, QMessageBox::No);
	QVERIFY(m_db.materialById(id) != nullptr);
	QCOMPARE(materialList(&page)->selectedMaterialId(), int(id));

	boxes.answer(QMessageBox::Yes);
	toolButton(&page, "Removes the currently selected material.")->click();
	QCOMPARE(boxes.count(), 2);
	// Yes removes the material from the database and the list, although the construction type
	// refers to it.
	QCOMPARE(m_db.materialById(id), nullptr);
	QVERIFY(!listedIds(&page).contains(int(id)));
}


void MaterialWidgetsTest::pageUndoesARefusedAdd() {
	// Has to be added before the page is built, so that the list takes up material 10000.
	m_db.addMaterial(*m_db.materialById(1), 0);
	MaterialDBWidget page(nullptr, &m_db);
	// the database lost material 10000 behind the list's back: the next new material gets the
	// id the list still shows, the list refuses it and the database lets it go again
	m_db.deleteMaterial(10000);
	// Cleared after the deletion, so the flag at the end shows whether the undone addition left
	// the database unmodified.
	m_db.setModified(false);
	toolButton(&page, "Adds a new material.")->click();
	QCOMPARE(m_db.materialById(10000), nullptr);
	QVERIFY(!m_db.isModified());
}


// Each dialog lives in its own block and is destroyed before the next one opens. The cases are OK
// without a selection, Cancel, a double click and an empty database.
void MaterialWidgetsTest::selectorDialog() {
	{
		MaterialSelectorDialog dialog(&m_db, nullptr);
		QCOMPARE(dialog.windowTitle(), QString("Select Material"));
		// -1 stands for no material. OK is allowed in this state, so a caller has to check the id
		// even after an accepted dialog.
		QCOMPARE(dialog.selectedId, -1);
		Ornex::MaterialDatabaseSelectionWidget* list = dialog.findChild<Ornex::MaterialDatabaseSelectionWidget*>();
		QCOMPARE(list->settingsGroup(), QString("MaterialSelection"));
		QCOMPARE(dialog.findChild<QWidget*>("widgetMaterialSelector"), nullptr);
		QCOMPARE(listedIds(&dialog), QList<int>({ 1, 2, 3 }));
		// OK without a selection: accepted with no material
		dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
		QCOMPARE(dialog.result(), int(QDialog::Accepted));
		QCOMPARE(dialog.selectedId, -1);
	}
	{
		MaterialSelectorDialog dialog(&m_db, nullptr);
		dialog.selectMaterial(2);
		// The id follows the selection at once, before a button is pressed. Whether the user
		// confirmed it shows in result() alone.
		QCOMPARE(dialog.selectedId, 2);
		dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
		QCOMPARE(dialog.result(), int(QDialog::Rejected));
	}
	{
		MaterialSelectorDialog dialog(&m_db, nullptr);
		// The dialog has to be shown, so that the table is laid out and visualRect() gives a
		// usable position.
		dialog.show();
		QTableView* table = dialog.findChild<QTableView*>();
		const QPoint centre = table->visualRect(table->model()->index(2, 1)).center();
		// Mouse events go to the viewport, whose coordinates visualRect() uses. The single click
		// selects row 2, which is material 3, and the double click then accepts the dialog.
		QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
		QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
		QCOMPARE(dialog.result(), int(QDialog::Accepted));
		QVERIFY(!dialog.isVisible());
		QCOMPARE(dialog.selectedId, 3);
	}
	RZ::Database empty;
	MaterialSelectorDialog dialog(&empty, nullptr);
	QVERIFY(listedIds(&dialog).isEmpty());
}


void MaterialWidgetsTest::screenshots() {
	// Stands in for the user's directory and is deleted at the end, so the run doesn't depend on
	// or touch a real user's database.
	QTemporaryDir userDir;
	RZ::Database db;
	db.setDirectories(QStringLiteral(WENDORA_SOURCE_DIR "/data"), userDir.path());
	db.init();
	// Adds a user copy of built-in material 20. The user directory is empty, so it gets id 10000,
	// which the pages below select.
	db.addMaterial(*db.materialById(20), 0);
	{
		MaterialDBWidget page(nullptr, &db);
		page.resize(1300, 560);
		materialList(&page)->selectMaterial(1);
		GuiTest::saveScreenshot(&page, "MaterialDBWidget_builtIn");
		materialList(&page)->selectMaterial(10000);
		GuiTest::saveScreenshot(&page, "MaterialDBWidget_user");
	}
	{
		MaterialSelectorDialog dialog(&db, nullptr);
		dialog.selectMaterial(6);
		GuiTest::saveScreenshot(&dialog, "MaterialSelectorDialog");
	}
	// The translator has to be installed before the German page is built, because widgets take
	// their texts when they are created. The locale changes the number format and the item
	// language the material names.
	Ornex::LanguageHandler::instance().setup("WendoraTest", "MaterialWidgetsTest", "Wendora");
	Ornex::LanguageHandler::instance().installTranslator("de");
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	RZ::AbstractDatabaseItem::setLanguage("de");
	{
		MaterialDBWidget page(nullptr, &db);
		page.resize(1300, 560);
		materialList(&page)->selectMaterial(10000);
		GuiTest::saveScreenshot(&page, "MaterialDBWidget_de");
	}
	// Language, locale and translator apply to the whole process and are set back, so that code
	// running later finds English again.
	RZ::AbstractDatabaseItem::setLanguage("en");
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	Ornex::LanguageHandler::instance().installTranslator("en");
}


// Supplies the program's main function for the test class. The moc output follows because the
// class is defined here and not in a header.
GUITEST_MAIN(MaterialWidgetsTest)
#include "MaterialWidgetsTest.moc"
