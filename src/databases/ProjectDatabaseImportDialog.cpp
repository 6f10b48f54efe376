/*
 * Shows the database items embedded in a project as a checkable list and lets the user choose how
 * future imports are handled. Row i of the tree stands for m_items[i]; the rows carry no reference
 * to their item, so nothing may sort, insert or remove rows without changing selectedItems too.
 * The dialog itself stores neither items nor policy: selectedItems() and policy() report the
 * choices for the caller to act on once the dialog was accepted.
 */
#include "ProjectDatabaseImportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "DatabaseSettings.h"

ProjectDatabaseImportDialog::ProjectDatabaseImportDialog(const QList<RZ::ProjectDatabaseItemInfo>& items, int policy,
														 QWidget* parent) :
	QDialog(parent),
	m_tree(new QTreeWidget(this)),
	m_policyComboBox(new QComboBox(this)),
	m_items(items)
{
	setWindowTitle(tr("Store Project Database Items"));
	resize(700, 420);

	QVBoxLayout* layout = new QVBoxLayout(this);
	QLabel* description = new QLabel(tr("The current project contains embedded database items that are only available "
		"for this session. Select which items should be copied into the user database."), this);
	description->setWordWrap(true);
	layout->addWidget(description);

	m_tree->setColumnCount(3);
	m_tree->setHeaderLabels(QStringList() << tr("Store") << tr("Type") << tr("Name"));
	m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
	m_tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
	m_tree->header()->setSectionResizeMode(2, QHeaderView::Stretch);
	m_tree->setRootIsDecorated(false);
	m_tree->setAlternatingRowColors(true);
	layout->addWidget(m_tree);

	QHBoxLayout* selectionButtons = new QHBoxLayout;
	QPushButton* selectAllButton = new QPushButton(tr("Select All"), this);
	QPushButton* selectNoneButton = new QPushButton(tr("Select None"), this);
	selectionButtons->addWidget(selectAllButton);
	selectionButtons->addWidget(selectNoneButton);
	selectionButtons->addStretch();
	layout->addLayout(selectionButtons);

	QHBoxLayout* policyRow = new QHBoxLayout;
	policyRow->addWidget(new QLabel(tr("Handling for future project imports:"), this), 0);
	policyRow->addWidget(m_policyComboBox, 1);
	layout->addLayout(policyRow);

	QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	layout->addWidget(buttons);

	for (const RZ::ProjectDatabaseItemInfo& item : m_items) {
		// The tree as parent appends the row at the end and owns it, which keeps the rows in the
		// order of m_items.
		QTreeWidgetItem* row = new QTreeWidgetItem(m_tree);
		row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
		// A check box is drawn only once a check state is set. Each item starts selected, so
		// accepting at once takes them all.
		row->setCheckState(0, Qt::Checked);
		QString typeText;
		switch (item.m_type) {
			case RZ::ProjectDatabaseItemInfo::PDI_Material: typeText = tr("Material"); break;
			case RZ::ProjectDatabaseItemInfo::PDI_ConstructionType: typeText = tr("Construction Type"); break;
			case RZ::ProjectDatabaseItemInfo::PDI_WindowType: typeText = tr("Window Type"); break;
			case RZ::ProjectDatabaseItemInfo::PDI_ShadingType: typeText = tr("Shading Type"); break;
			// An item of another type still gets a row, with an empty type text, so the rows stay
			// in line with m_items.
			default:;
		}
		row->setText(1, typeText);
		row->setText(2, item.m_name);
	}

	// The policy number travels as item data, so the order and the translated texts of the entries
	// don't matter to findData and policy().
	m_policyComboBox->addItem(tr("Do Nothing"), int(DatabaseSettings::IP_DoNothing));
	m_policyComboBox->addItem(tr("Ask User"), int(DatabaseSettings::IP_AskUser));
	m_policyComboBox->addItem(tr("Save Automatically"), int(DatabaseSettings::IP_SaveAutomatically));
	// A value outside the enum, such as 7, gives index -1 and leaves the box without a selection.
	m_policyComboBox->setCurrentIndex(m_policyComboBox->findData(policy));

	connect(selectAllButton, &QPushButton::clicked, this, &ProjectDatabaseImportDialog::selectAll);
	connect(selectNoneButton, &QPushButton::clicked, this, &ProjectDatabaseImportDialog::selectNone);
}


QList<RZ::ProjectDatabaseItemInfo> ProjectDatabaseImportDialog::selectedItems() const {
	QList<RZ::ProjectDatabaseItemInfo> selected;
	// The second bound keeps topLevelItem(i) from returning null. With three items and the second
	// unchecked, the first and third are returned in that order.
	for (int i = 0; i < m_items.size() && i < m_tree->topLevelItemCount(); ++i) {
		if (m_tree->topLevelItem(i)->checkState(0) == Qt::Checked)
			selected.append(m_items[i]);
	}
	return selected;
}


int ProjectDatabaseImportDialog::policy() const {
	// Without a selection the result is 0, which equals IP_DoNothing, and not the value passed to
	// the constructor.
	return m_policyComboBox->currentIndex() == -1 ? 0 : m_policyComboBox->currentData().toInt();
}


void ProjectDatabaseImportDialog::selectAll() {
	setAllCheckStates(Qt::Checked);
}


void ProjectDatabaseImportDialog::selectNone() {
	setAllCheckStates(Qt::Unchecked);
}


void ProjectDatabaseImportDialog::setAllCheckStates(Qt::CheckState state) {
	for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
		m_tree->topLevelItem(i)->setCheckState(0, state);
}
