/*
 * Drives the import dialog from outside: the tests build it on the stack, find its tree, combo box
 * and buttons by widget type, and compare what these show with what policy(), selectedItems() and
 * result() return. fiveItems() supplies the input list, and names() reduces item lists to strings
 * so that order and content can be compared in one step. The policy test runs once for each row of
 * its _data function. The tests share no state, so they can run in any order.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "GuiTest_Main.h"

#include "ProjectDatabaseImportDialog.h"

namespace {

// The last item carries type 7, which is none of the four named kinds, to show that such an item
// is still listed and returned. The list is built anew on each call, so it also serves as the
// expected value.
QList<RZ::ProjectDatabaseItemInfo> fiveItems() {
	return {
		RZ::ProjectDatabaseItemInfo(RZ::ProjectDatabaseItemInfo::PDI_Material, QStringLiteral("Clay"), 10001),
		RZ::ProjectDatabaseItemInfo(RZ::ProjectDatabaseItemInfo::PDI_ConstructionType, QStringLiteral("Wall"), 10002),
		RZ::ProjectDatabaseItemInfo(RZ::ProjectDatabaseItemInfo::PDI_WindowType, QStringLiteral("Window"), 10003),
		RZ::ProjectDatabaseItemInfo(RZ::ProjectDatabaseItemInfo::PDI_ShadingType, QStringLiteral("Blind"), 10004),
		RZ::ProjectDatabaseItemInfo(7, QStringLiteral("Odd"), 10005)
	};
}

QStringList names(const QList<RZ::ProjectDatabaseItemInfo>& items) {
	QStringList list;
	for (const RZ::ProjectDatabaseItemInfo& item : items)
		list << item.m_name;
	return list;
}

// The text must match exactly, and nullptr comes back when no button has it. Callers click the
// result directly, so a changed caption in the dialog has to be followed here.
QPushButton* pushButton(QWidget* dialog, const QString& text) {
	for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
		if (button->text() == text)
			return button;
	}
	return nullptr;
}

} // namespace


class ProjectDatabaseImportDialogTest : public QObject {
	Q_OBJECT
private slots:
	void layoutAndDefaults();
	void policyPreselection_data();
	void policyPreselection();
	void checkedItemsInListOrder();
	void okAndCancel();
};


void ProjectDatabaseImportDialogTest::layoutAndDefaults() {
	ProjectDatabaseImportDialog dialog(fiveItems(), 1, nullptr);
	QCOMPARE(dialog.windowTitle(), QStringLiteral("Store Project Database Items"));
	QCOMPARE(dialog.size(), QSize(700, 420));
	QVERIFY(dialog.findChild<QLabel*>()->wordWrap());

	QTreeWidget* tree = dialog.findChild<QTreeWidget*>();
	QCOMPARE(tree->columnCount(), 3);
	QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Store"));
	QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Type"));
	QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Name"));
	QCOMPARE(tree->topLevelItemCount(), 5);
	// The empty last entry belongs to type 7: the item gets a row and a tick like the others, but
	// no type text.
	const QStringList types = {"Material", "Construction Type", "Window Type", "Shading Type", ""};
	for (int i = 0; i < 5; ++i) {
		QCOMPARE(tree->topLevelItem(i)->checkState(0), Qt::Checked);
		QVERIFY(tree->topLevelItem(i)->flags() & Qt::ItemIsUserCheckable);
		QCOMPARE(tree->topLevelItem(i)->text(1), types[i]);
	}
	QCOMPARE(tree->topLevelItem(4)->text(2), QStringLiteral("Odd"));

	QComboBox* policies = dialog.findChild<QComboBox*>();
	QCOMPARE(policies->count(), 3);
	QCOMPARE(policies->itemText(0), QStringLiteral("Do Nothing"));
	QCOMPARE(policies->itemText(1), QStringLiteral("Ask User"));
	QCOMPARE(policies->itemText(2), QStringLiteral("Save Automatically"));
	// The 1 passed to the constructor selects "Ask User" at index 1, and policy() hands the same
	// number back.
	QCOMPARE(dialog.policy(), 1);
	// every item starts ticked
	QCOMPARE(names(dialog.selectedItems()), names(fiveItems()));
	GuiTest::saveScreenshot(&dialog, QStringLiteral("project_database_import_dialog"));
}


// "stored" goes into the constructor, "shown" is the expected combo box index and "policy" the
// expected return value. A stored 7 matches no entry, so the box shows nothing (-1), yet policy()
// reports 0, "Do Nothing", instead of passing on -1 or 7.
void ProjectDatabaseImportDialogTest::policyPreselection_data() {
	QTest::addColumn<int>("stored");
	QTest::addColumn<int>("shown");
	QTest::addColumn<int>("policy");
	QTest::newRow("do nothing") << 0 << 0 << 0;
	QTest::newRow("save automatically") << 2 << 2 << 2;
	QTest::newRow("unknown value") << 7 << -1 << 0;
	QTest::newRow("negative value") << -1 << -1 << 0;
}


void ProjectDatabaseImportDialogTest::policyPreselection() {
	QFETCH(int, stored);
	QFETCH(int, shown);
	QFETCH(int, policy);
	ProjectDatabaseImportDialog dialog(fiveItems(), stored, nullptr);
	QComboBox* policies = dialog.findChild<QComboBox*>();
	QCOMPARE(policies->currentIndex(), shown);
	QCOMPARE(dialog.policy(), policy);
	// A choice made afterwards has to win over the stored value, also when the box started without
	// a selection.
	policies->setCurrentIndex(2);
	QCOMPARE(dialog.policy(), 2);
}


void ProjectDatabaseImportDialogTest::checkedItemsInListOrder() {
	ProjectDatabaseImportDialog dialog(fiveItems(), 1, nullptr);
	QTreeWidget* tree = dialog.findChild<QTreeWidget*>();
	tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
	tree->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
	// Unticking rows 1 and 3 leaves rows 0, 2 and 4, returned in list order. Index 1 of the result
	// is therefore "Window" with id 10003, which shows that the id travels with its name.
	QCOMPARE(names(dialog.selectedItems()), (QStringList{"Clay", "Window", "Odd"}));
	QCOMPARE(dialog.selectedItems()[1].m_id, 10003u);

	pushButton(&dialog, QStringLiteral("Select None"))->click();
	QVERIFY(dialog.selectedItems().isEmpty());
	pushButton(&dialog, QStringLiteral("Select All"))->click();
	QCOMPARE(names(dialog.selectedItems()), names(fiveItems()));

	// With no items there are no rows to collect from, and the result must be an empty list.
	ProjectDatabaseImportDialog empty(QList<RZ::ProjectDatabaseItemInfo>(), 1, nullptr);
	QVERIFY(empty.selectedItems().isEmpty());
}


void ProjectDatabaseImportDialogTest::okAndCancel() {
	ProjectDatabaseImportDialog dialog(fiveItems(), 1, nullptr);
	QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
	// open() returns at once, whereas exec() would block in its own event loop before the click
	// below could run. The click on OK closes the dialog, so it is opened again for Cancel.
	dialog.open();
	buttons->button(QDialogButtonBox::Ok)->click();
	QCOMPARE(dialog.result(), int(QDialog::Accepted));
	dialog.open();
	buttons->button(QDialogButtonBox::Cancel)->click();
	QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it
// for its slots and meta object to be built.
GUITEST_MAIN(ProjectDatabaseImportDialogTest)
#include "ProjectDatabaseImportDialogTest.moc"
