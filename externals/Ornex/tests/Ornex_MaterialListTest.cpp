/*
 * Tests the material list widget through its child views: shown rows, selection signals, filters,
 * stored settings and ownership. Each test fills a widget with CountedMaterial objects and must
 * destroy it before returning, because cleanup() then expects the shared counter to be back at
 * zero. init() clears the stored settings before each test, since the widget restores its category
 * filter from them and rows would otherwise stay hidden.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>

#include "GuiTest_Main.h"

#include "Ornex_MaterialDatabaseSelectionWidget.h"

using Ornex::MaterialBase;
using Ornex::MaterialCategory;
using Ornex::MaterialDatabaseSelectionWidget;

namespace {

/*! A material that counts its living objects, so a test sees every leak and double delete. */
class CountedMaterial : public MaterialBase {
public:
	CountedMaterial(int id, const QString& name, MaterialCategory::category_t category, double rho) :
		MaterialBase(id), m_name(name), m_category(category), m_rho(rho)
	{
		++alive;
	}
	// Overrides a virtual destructor, so a delete through a MaterialBase pointer is counted too.
	~CountedMaterial() override { --alive; }

	QString name() const override { return m_name; }
	MaterialCategory category() const override { return MaterialCategory(m_category); }
	QString infoText() const override { return QStringLiteral("About ") + m_name; }
	double rho() const override { return m_rho; }
	// Ids from 10000 on are user-defined: 10000 is, 3 is not.
	bool isUserDefined() const override { return id() >= 10000; }

	static int alive;

private:
	QString							m_name;
	MaterialCategory::category_t	m_category;
	double							m_rho;
};

int CountedMaterial::alive = 0;

// Selects the columns of the table. The set does not keep the order written here: P_Id is listed
// seventh, yet the Id column comes first.
const std::set<MaterialBase::parameter_t> PARAMETERS = { MaterialBase::P_Name, MaterialBase::P_Category,
	MaterialBase::P_Density, MaterialBase::P_HeatCapacity, MaterialBase::P_Conductivity, MaterialBase::P_DataSource,
	MaterialBase::P_Id, MaterialBase::P_UserDefined };

/*! Concrete 1 (2400), Brick 2 (1800), mineral wool 3 (30), own concrete 10000 (2300). */
std::vector<MaterialBase*> someMaterials() {
	return { new CountedMaterial(1, "Concrete", MaterialCategory::MC_Concrete, 2400),
			 new CountedMaterial(2, "Brick", MaterialCategory::MC_Masonry, 1800),
			 new CountedMaterial(3, "Mineral wool", MaterialCategory::MC_Insulation, 30),
			 new CountedMaterial(10000, "My concrete", MaterialCategory::MC_Concrete, 2300) };
}

// The widget has no parent, so the caller owns it. The tests hold it in a unique_ptr.
MaterialDatabaseSelectionWidget* newList(const QString& group = "TestGroup") {
	return new MaterialDatabaseSelectionWidget(PARAMETERS, "TestOrg", "TestApp", group, nullptr);
}

/*! Ids of the rows the table shows, in view order. */
QList<int> shownIds(const MaterialDatabaseSelectionWidget* list) {
	// The model is taken from the view, so its rows are already sorted and filtered. The id is
	// read from the user role of the first column.
	const QAbstractItemModel* model = list->findChild<QTableView*>()->model();
	QList<int> ids;
	for (int row = 0; row < model->rowCount(); ++row)
		ids << model->index(row, 0).data(Qt::UserRole).toInt();
	return ids;
}

// Takes the first argument of each recorded signal, oldest first. An id of -1 reports that nothing
// is selected.
QList<int> reported(const QSignalSpy& spy) {
	QList<int> ids;
	for (const QList<QVariant>& args : spy)
		ids << args.at(0).toInt();
	return ids;
}

} // namespace


class MaterialListTest : public QObject {
	Q_OBJECT
private slots:
	void init() { QSettings("TestOrg", "TestApp").clear(); }
	void cleanup() { QCOMPARE(CountedMaterial::alive, 0); }

	void ownsEveryMaterialHandedOver();
	void columnsSortingAndDetails();
	void selectionIsReportedAndGoesAway();
	void filters();
	void doubleClick();
	void settingsStayInTheirGroup();
	void screenshot();
};


void MaterialListTest::ownsEveryMaterialHandedOver() {
	std::unique_ptr<MaterialDatabaseSelectionWidget> list(newList());
	std::vector<MaterialBase*> materials = someMaterials();
	// A null entry is skipped, and of two materials with id 2 the first one stays, so six entries
	// give four rows.
	materials.push_back(nullptr);
	materials.push_back(new CountedMaterial(2, "Second brick", MaterialCategory::MC_Masonry, 1700));
	list->setMaterials(materials);
	QCOMPARE(CountedMaterial::alive, 4);	// the repeated id was refused and deleted
	QCOMPARE(shownIds(list.get()), QList<int>({ 1, 2, 3, 10000 }));

	QVERIFY(list->addMaterial(new CountedMaterial(10001, "New", MaterialCategory::MC_None, 0)));
	// A refused material is deleted by the list, so the caller must not use the pointer after the
	// call, whatever it returns.
	QVERIFY(!list->addMaterial(new CountedMaterial(1, "Taken id", MaterialCategory::MC_None, 0)));
	QVERIFY(!list->addMaterial(nullptr));
	QCOMPARE(CountedMaterial::alive, 5);
	// The object with the same id is replaced and deleted. One comes and one goes, so the count
	// stays at five.
	QVERIFY(list->changeMaterial(new CountedMaterial(10001, "Renamed", MaterialCategory::MC_Timber, 500)));
	QVERIFY(!list->changeMaterial(new CountedMaterial(4711, "Unknown", MaterialCategory::MC_None, 0)));
	QCOMPARE(CountedMaterial::alive, 5);
	list->removeMaterial(10001);
	// Removing an unknown id does nothing.
	list->removeMaterial(4711);
	QCOMPARE(CountedMaterial::alive, 4);
	// A new set replaces the old one: four objects are deleted and four are taken over.
	list->setMaterials(someMaterials());
	QCOMPARE(CountedMaterial::alive, 4);
	list.reset();
	QCOMPARE(CountedMaterial::alive, 0);
}


void MaterialListTest::columnsSortingAndDetails() {
	std::unique_ptr<MaterialDatabaseSelectionWidget> list(newList());
	list->setMaterials(someMaterials());
	QTableView* table = list->findChild<QTableView*>();
	QAbstractItemModel* model = table->model();
	QStringList headers;
	for (int c = 0; c < model->columnCount(); ++c)
		headers << model->headerData(c, Qt::Horizontal).toString();
	QCOMPARE(headers, QStringList({ "Id", "Name", "Category", "rho [kg/m3]", "cT [J/kgK]", "lambda [W/mK]",
		"User-defined", "Data source" }));
	QCOMPARE(model->index(0, 2).data().toString(), QString("Concrete"));
	// Row 3 is the material with id 10000, the only user-defined one.
	QCOMPARE(model->index(3, 6).data().toString(), QString("yes"));
	// densities sort as numbers: 30 before 1800
	table->sortByColumn(3, Qt::AscendingOrder);
	// The densities are 30, 1800, 2300 and 2400. Sorted as text, 1800 would come before 30.
	QCOMPARE(shownIds(list.get()), QList<int>({ 3, 2, 10000, 1 }));
	table->sortByColumn(1, Qt::DescendingOrder);
	// By name from the end: My concrete, Mineral wool, Concrete, Brick.
	QCOMPARE(shownIds(list.get()), QList<int>({ 10000, 3, 1, 2 }));

	list->selectMaterial(2);
	QCOMPARE(list->findChild<QPlainTextEdit*>()->toPlainText(), QString("About Brick"));
	// Replacing the selected material has to refresh the details while the selection stays on the
	// same id.
	QVERIFY(list->changeMaterial(new CountedMaterial(2, "Clinker", MaterialCategory::MC_Masonry, 2000)));
	QCOMPARE(list->findChild<QPlainTextEdit*>()->toPlainText(), QString("About Clinker"));
	QCOMPARE(list->selectedMaterialId(), 2);
}


void MaterialListTest::selectionIsReportedAndGoesAway() {
	std::unique_ptr<MaterialDatabaseSelectionWidget> list(newList());
	list->setMaterials(someMaterials());
	QSignalSpy selected(list.get(), &MaterialDatabaseSelectionWidget::materialSelected);

	list->selectMaterial(2);
	// Selecting the current material again is not reported a second time.
	list->selectMaterial(2);
	QCOMPARE(reported(selected), QList<int>({ 2 }));
	// the view moves on to the next material
	list->removeMaterial(2);
	QCOMPARE(reported(selected), QList<int>({ 2, 3 }));
	QCOMPARE(list->selectedMaterialId(), 3);
	// a filter that hides the selection drops it, it does not pick another material
	list->setMaterialNameFilter("conc");
	QCOMPARE(reported(selected), QList<int>({ 2, 3, -1 }));
	QCOMPARE(shownIds(list.get()), QList<int>({ 1, 10000 }));
	// a hidden material is shown again to be selected
	list->selectMaterial(3);
	// The name filter was emptied, because it would have kept material 3 hidden.
	QCOMPARE(list->findChild<QLineEdit*>()->text(), QString());
	QCOMPARE(reported(selected), QList<int>({ 2, 3, -1, 3 }));
	// An unknown id clears the selection instead of leaving the old one.
	list->selectMaterial(4711);
	QCOMPARE(reported(selected), QList<int>({ 2, 3, -1, 3, -1 }));

	list->selectMaterial(10000);
	// The new set contains id 10000 again, but the selection is not carried over to it.
	list->setMaterials(someMaterials());
	QCOMPARE(selected.last().at(0).toInt(), -1);

	list->setMaterials({ new CountedMaterial(7, "Only", MaterialCategory::MC_Glass, 2500) });
	list->selectMaterial(7);
	// With the last row gone there is no next material to move on to, so the selection ends at -1.
	list->removeMaterial(7);
	QCOMPARE(selected.last().at(0).toInt(), -1);
	QCOMPARE(list->selectedMaterialId(), -1);
}


void MaterialListTest::filters() {
	std::unique_ptr<MaterialDatabaseSelectionWidget> list(newList());
	list->setMaterials(someMaterials());
	QComboBox* category = list->findChild<QComboBox*>();
	// The first of the entries filters nothing, as the return to index 0 below shows.
	QCOMPARE(category->count(), 14);
	// Upper and lower case make no difference to the name filter.
	list->setMaterialNameFilter("CONCRETE");
	QCOMPARE(shownIds(list.get()), QList<int>({ 1, 10000 }));
	list->setMaterialNameFilter(QString());
	// Looked up by the stored category number, so the test does not depend on the order of the
	// entries.
	category->setCurrentIndex(category->findData(int(MaterialCategory::MC_Insulation)));
	QCOMPARE(shownIds(list.get()), QList<int>({ 3 }));
	// both filters at once
	list->setMaterialNameFilter("brick");
	QVERIFY(shownIds(list.get()).isEmpty());
	// Lifts only the category filter. The name filter "brick" still applies and leaves material 2.
	category->setCurrentIndex(0);
	QCOMPARE(shownIds(list.get()), QList<int>({ 2 }));
}


void MaterialListTest::doubleClick() {
	std::unique_ptr<MaterialDatabaseSelectionWidget> list(newList());
	list->resize(700, 400);
	list->show();
	list->setMaterials(someMaterials());
	QSignalSpy doubleClicked(list.get(), &MaterialDatabaseSelectionWidget::doubleClickMaterials);
	QTableView* table = list->findChild<QTableView*>();
	// Row 1, column 1 is the name cell of Brick, id 2. The rectangle is in viewport coordinates,
	// so the mouse events go to the viewport and not to the table.
	const QPoint centre = table->visualRect(table->model()->index(1, 1)).center();
	QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
	QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
	// The single click sent before must not be reported as a double click.
	QCOMPARE(doubleClicked.count(), 1);
	QCOMPARE(doubleClicked.last().at(0).toInt(), 2);
	QCOMPARE(list->selectedMaterialId(), 2);
}


void MaterialListTest::settingsStayInTheirGroup() {
	{
		// This list is destroyed at the end of the block, so its filter must be stored by the time
		// the next two are built.
		std::unique_ptr<MaterialDatabaseSelectionWidget> list(newList("MaterialDatabase"));
		QCOMPARE(list->settingsGroup(), QString("MaterialDatabase"));
		QComboBox* category = list->findChild<QComboBox*>();
		category->setCurrentIndex(category->findData(int(MaterialCategory::MC_Timber)));
	}
	std::unique_ptr<MaterialDatabaseSelectionWidget> same(newList("MaterialDatabase"));
	std::unique_ptr<MaterialDatabaseSelectionWidget> other(newList("MaterialSelection"));
	QCOMPARE(same->findChild<QComboBox*>()->currentData().toInt(), int(MaterialCategory::MC_Timber));
	// A list with another group name starts without a filter, although organization and
	// application are the same.
	QCOMPARE(other->findChild<QComboBox*>()->currentIndex(), 0);
	const QSettings settings("TestOrg", "TestApp");
	QVERIFY(settings.contains("MaterialDatabase/CategoryFilter"));
	// The key must not appear outside the group, where lists with different groups would share it.
	QVERIFY(!settings.contains("CategoryFilter"));
}


void MaterialListTest::screenshot() {
	std::unique_ptr<MaterialDatabaseSelectionWidget> list(newList());
	list->resize(700, 420);
	list->setMaterials(someMaterials());
	// A selected material fills the details field, so the picture shows it with text.
	list->selectMaterial(10000);
	GuiTest::saveScreenshot(list.get(), "MaterialDatabaseSelectionWidget");
}


GUITEST_MAIN(MaterialListTest)
#include "Ornex_MaterialListTest.moc"
