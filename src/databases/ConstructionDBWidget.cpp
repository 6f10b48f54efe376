/*
 * Builds the page that lists, filters and edits construction types. Data flows from the database
 * through ConstructionDBModel and the filter proxy to the table view; a change of the current row
 * passes the item's id to the edit widget below the table. View indexes belong to the proxy, so
 * they are mapped to the source before the model is used, and new source rows are mapped back
 * before they are selected. Adding, copying and removing go through the model and then mark the
 * database as modified.
 */
#include "ConstructionDBWidget.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "RZ_Database.h"
#include "RZ_Room.h"

#include "ConstructionDBFilterProxyModel.h"
#include "ConstructionDBModel.h"
#include "ConstructionEditWidget.h"
#include "DBModelDelegate.h"
#include "DBPageSupport.h"
#include "DatabaseItemRemoval.h"
#include "SetupToolButton.h"

namespace {

// Index of the last model column; has to stay one less than the model's column count of 8.
const int LAST_COLUMN = 7;
const int NAME_FILTER_DELAY_MS = 250;

/*! "All" with the kind's last value, then the kinds below it. */
template <typename Kind>
QComboBox* kindFilterComboBox(QWidget* parent, const QString& allText, int lastKind, QString (*kindText)(Kind)) {
	// The item data, not the position, carries the kind: with lastKind = 3 the entries hold 3, 0,
	// 1, 2. The first entry is therefore the one that stands for no restriction.
	QComboBox* comboBox = new QComboBox(parent);
	comboBox->addItem(allText, lastKind);
	for (int k = 0; k < lastKind; ++k)
		comboBox->addItem(kindText(static_cast<Kind>(k)), k);
	return comboBox;
}

} // namespace


ConstructionDBWidget::ConstructionDBWidget(QWidget* parent, RZ::Database* db) :
	QWidget(parent),
	m_db(db)
{
	using CT = RZ::ConstructionType;
	m_toolButtonAdd = new QToolButton(this);
	setupToolButton(m_toolButtonAdd, QStringLiteral(":/gfx/plus_32x32.png"), tr("Adds a new construction type."));
	m_toolButtonRemove = new QToolButton(this);
	setupToolButton(m_toolButtonRemove, QStringLiteral(":/gfx/minus_32x32.png"), tr("Removes the currently selected construction type."));
	m_toolButtonCopy = new QToolButton(this);
	setupToolButton(m_toolButtonCopy, QStringLiteral(":/gfx/editcopy_32x32.png"), tr("Copy the currently selected construction type."));

	// The models come before the edit widget, which takes the source model as an argument.
	m_tableView = new QTableView(this);
	m_dbModel = new ConstructionDBModel(this, db);
	m_proxyModel = new ConstructionDBFilterProxyModel(this);
	m_proxyModel->setSourceModel(m_dbModel);
	m_editWidget = new ConstructionEditWidget(this, db, m_dbModel);

	m_lineEditNameFilter = new QLineEdit(this);
	m_lineEditNameFilter->setPlaceholderText(tr("Construction name"));
	// The boxes are filled before their signals are connected further down, so inserting the first
	// entry does not trigger a filter slot.
	m_comboBoxInsulationKind = kindFilterComboBox(this, tr("All insulation types"), CT::NUM_IK, &CT::insulationKindString);
	m_comboBoxMaterialKind = kindFilterComboBox(this, tr("All material types"), CT::NUM_MK, &CT::materialKindString);
	m_comboBoxConstructionKind = kindFilterComboBox(this, tr("All construction types"), CT::NUM_CK, &CT::constructionKindString);

	m_tableView->setObjectName(QStringLiteral("tableViewConstructions"));
	m_lineEditNameFilter->setObjectName(QStringLiteral("lineEditNameFilter"));
	m_comboBoxInsulationKind->setObjectName(QStringLiteral("comboBoxInsulationKindFilter"));
	m_comboBoxMaterialKind->setObjectName(QStringLiteral("comboBoxMaterialKindFilter"));
	m_comboBoxConstructionKind->setObjectName(QStringLiteral("comboBoxConstructionKindFilter"));
	// Has to precede the resize modes below, since the header has no sections until a model is
	// set. It also gives the view a new selection model, so the currentChanged connection must
	// come later.
	m_tableView->setModel(m_proxyModel);
	m_tableView->setItemDelegate(new DBModelDelegate(this));
	m_tableView->verticalHeader()->setVisible(false);
	m_tableView->verticalHeader()->setDefaultSectionSize(19);
	m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
	m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
	m_tableView->setSortingEnabled(true);
	// Enabling sorting alone would use the header's preset sort indicator; this starts the list
	// with ascending ids.
	m_tableView->sortByColumn(0, Qt::AscendingOrder);
	m_tableView->setAlternatingRowColors(true);
	QHeaderView* header = m_tableView->horizontalHeader();
	header->setSectionResizeMode(QHeaderView::Interactive);
	// The fixed columns cannot be dragged by the user but still take the widths set below.
	header->setSectionResizeMode(0, QHeaderView::Fixed);
	header->setSectionResizeMode(1, QHeaderView::Fixed);
	header->setSectionResizeMode(2, QHeaderView::Stretch);
	header->setSectionResizeMode(6, QHeaderView::ResizeToContents);
	header->setSectionResizeMode(7, QHeaderView::ResizeToContents);
	// 60 pixels for the id, unless the font needs more for five digits; the kind columns as wide
	// as their longest kind text
	const QFontMetrics fm = m_tableView->fontMetrics();
	m_tableView->setColumnWidth(0, std::max(60, fm.horizontalAdvance(QStringLiteral("000000")) + 8));
	m_tableView->setColumnWidth(1, 22);
	m_tableView->setColumnWidth(2, 120);
	// The order has to match the model columns 3, 4 and 5, because the loop pairs entry k with
	// column 3 + k; k = 1 gives the material kind in column 4.
	const QList<QComboBox*> kindFilters = { m_comboBoxInsulationKind, m_comboBoxMaterialKind, m_comboBoxConstructionKind };
	for (int k = 0; k < kindFilters.size(); ++k) {
		// Starting from the heading's width keeps a column from becoming narrower than its title
		// when all kind texts are short.
		int width = header->fontMetrics().horizontalAdvance(m_dbModel->headerData(3 + k, Qt::Horizontal).toString()) + 24;
		// Starts at 1 because entry 0 is the "All" text, which does not occur in the table.
		for (int i = 1; i < kindFilters[k]->count(); ++i)
			width = std::max(width, fm.horizontalAdvance(kindFilters[k]->itemText(i)) + 12);
		m_tableView->setColumnWidth(3 + k, width);
	}

	QHBoxLayout* filterLayout = new QHBoxLayout;
	filterLayout->setContentsMargins(0, 0, 0, 0);
	filterLayout->addWidget(new QLabel(tr("Filter:"), this), 0);
	filterLayout->addWidget(m_lineEditNameFilter, 1);
	filterLayout->addWidget(m_comboBoxInsulationKind, 0);
	filterLayout->addWidget(m_comboBoxMaterialKind, 0);
	filterLayout->addWidget(m_comboBoxConstructionKind, 0);
	QHBoxLayout* buttonLayout = new QHBoxLayout;
	buttonLayout->setContentsMargins(0, 0, 0, 0);
	buttonLayout->addWidget(m_toolButtonAdd);
	buttonLayout->addWidget(m_toolButtonCopy);
	buttonLayout->addWidget(m_toolButtonRemove);
	buttonLayout->addStretch(1);
	QGroupBox* groupBox = new QGroupBox(tr("Construction Types"), this);
	QVBoxLayout* groupLayout = new QVBoxLayout(groupBox);
	groupLayout->setContentsMargins(0, 0, 0, 0);
	groupLayout->addLayout(filterLayout);
	groupLayout->addWidget(m_tableView);
	groupLayout->addLayout(buttonLayout);
	QSplitter* splitter = new QSplitter(Qt::Vertical, this);
	splitter->addWidget(groupBox);
	splitter->addWidget(m_editWidget);
	// Neither the table nor the editor can be dragged down to nothing.
	splitter->setChildrenCollapsible(false);
	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->addWidget(splitter);

	m_nameFilterTimer.setInterval(NAME_FILTER_DELAY_MS);
	m_nameFilterTimer.setSingleShot(true);
	// Each keystroke restarts the single-shot timer, so the filter runs once, 250 ms after the
	// last change: five letters typed 100 ms apart cause one filter pass instead of five.
	connect(m_lineEditNameFilter, &QLineEdit::textChanged, &m_nameFilterTimer, QOverload<>::of(&QTimer::start));
	connect(&m_nameFilterTimer, &QTimer::timeout, this, &ConstructionDBWidget::applyNameFilter);
	// the filter slots take the engine's enumerations: the combo boxes hand over their item data
	connect(m_comboBoxInsulationKind, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this]() {
		// For the "All" entry this passes NUM_IK, which is not a kind of its own.
		m_proxyModel->setInsulationKindFilter(RZ::ConstructionType::InsulationKind(m_comboBoxInsulationKind->currentData().toInt()));
	});
	connect(m_comboBoxMaterialKind, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this]() {
		m_proxyModel->setMaterialKindFilter(RZ::ConstructionType::MaterialKind(m_comboBoxMaterialKind->currentData().toInt()));
	});
	connect(m_comboBoxConstructionKind, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this]() {
		m_proxyModel->setConstructionKindFilter(RZ::ConstructionType::ConstructionKind(m_comboBoxConstructionKind->currentData().toInt()));
	});
	connect(m_tableView->selectionModel(), &QItemSelectionModel::currentChanged, this, &ConstructionDBWidget::onCurrentIndexChanged);
	// a filter that hides the current row drops it without a currentChanged signal
	connect(m_proxyModel, &QAbstractItemModel::layoutChanged, this, [this]() {
		// Sorting sends layoutChanged as well, but then the current row stays valid and the editor
		// is left alone.
		if (!m_tableView->currentIndex().isValid())
			onCurrentIndexChanged(QModelIndex(), QModelIndex());
	});
	connect(m_toolButtonAdd, &QToolButton::clicked, this, &ConstructionDBWidget::onToolButtonAddClicked);
	connect(m_toolButtonRemove, &QToolButton::clicked, this, &ConstructionDBWidget::onToolButtonRemoveClicked);
	connect(m_toolButtonCopy, &QToolButton::clicked, this, &ConstructionDBWidget::onToolButtonCopyClicked);
	// An edit can move the row to another place in the sorted table, so the view scrolls after it.
	connect(m_editWidget, &ConstructionEditWidget::tableDataChanged, this, &ConstructionDBWidget::ensureSelectionVisible);

	// Nothing is current yet; from here on onCurrentIndexChanged() switches both buttons.
	m_toolButtonCopy->setEnabled(false);
	m_toolButtonRemove->setEnabled(false);
}


// The widgets and models have this page as their parent or ancestor and are deleted by Qt; the
// database is not deleted here.
ConstructionDBWidget::~ConstructionDBWidget() = default;


// The current row is cleared before the reset, because a selection model drops its current index
// on a model reset without sending currentChanged, and the editor would not hear of it.
void ConstructionDBWidget::reload() {
	DBPageSupport::clearCurrentRow(m_tableView);
	m_dbModel->resetModel();
}


void ConstructionDBWidget::setRoomSideAtTop(bool roomSideAtTop) {
	m_editWidget->setRoomSideAtTop(roomSideAtTop);
}


void ConstructionDBWidget::selectNewRow(const QModelIndex& sourceIndex) {
	// When the active filters hide the new item, mapFromSource() returns an invalid index, and
	// that is what gets passed on.
	DBPageSupport::selectNewRow(m_tableView, m_proxyModel->mapFromSource(sourceIndex), LAST_COLUMN);
}


void ConstructionDBWidget::onToolButtonAddClicked() {
	const QModelIndex index = m_dbModel->addNewItem();
	m_db->setModified(true);
	selectNewRow(index);
}


void ConstructionDBWidget::onToolButtonCopyClicked() {
	// With single selection of whole rows, all selected indexes lie in one row, so the first is
	// enough to find the item's id.
	const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	const unsigned int id = m_proxyModel->mapToSource(selected.first()).data(Qt::UserRole).toUInt();
	// The item is fetched from the database by id, and a missing one ends the copy without any
	// change.
	const RZ::ConstructionType* original = m_db->constructionById(id);
	if (original == nullptr)
		return;
	// Built-in items may be copied too, since copyItem() clears the flag in the copy.
	const QModelIndex index = m_dbModel->copyItem(*original);
	m_db->setModified(true);
	selectNewRow(index);
}


void ConstructionDBWidget::onToolButtonRemoveClicked() {
	const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	const QModelIndex sourceIndex = m_proxyModel->mapToSource(selected.first());
	// The removal below looks the row up again by this id, so it does not depend on a row number
	// taken before the confirmation.
	const unsigned int id = sourceIndex.data(Qt::UserRole).toUInt();
	const RZ::ConstructionType* item = m_db->constructionById(id);
	// Repeats the rule of the disabled button, so a built-in item is kept however the slot is
	// called.
	if (item == nullptr || item->m_builtIn)
		return;
	// Collects the components of the room whose construction type id is the one to be removed, so
	// that the confirmation can name them.
	const QStringList users = DatabaseItemRemoval::roomComponentsUsing(m_room, &RZ::RoomConstruction::m_constructionTypeId, id);
	if (!DatabaseItemRemoval::confirm(this, item->name(), users))
		return;
	// the view makes a neighbouring row current, and the editor follows it
	m_dbModel->removeItem(m_dbModel->indexById(id));
	m_db->setModified(true);
}


// Keeps the editor and the buttons in step with the current row. For a built-in item with id 12
// the editor gets 12, Copy is enabled and Remove disabled; without a current row the editor gets
// -1 and both buttons are disabled.
void ConstructionDBWidget::onCurrentIndexChanged(const QModelIndex& current, const QModelIndex&) {
	m_toolButtonCopy->setEnabled(current.isValid());
	if (!current.isValid()) {
		m_editWidget->updateInput(-1);
		m_toolButtonRemove->setEnabled(false);
		return;
	}
	// The index comes from the proxy, whose row numbers differ from the model's once the table is
	// sorted or filtered.
	const QModelIndex sourceIndex = m_proxyModel->mapToSource(current);
	const bool builtIn = sourceIndex.data(Qt::UserRole + 1).toBool();
	m_editWidget->updateInput(sourceIndex.data(Qt::UserRole).toInt());
	m_toolButtonRemove->setEnabled(!builtIn);
}


void ConstructionDBWidget::ensureSelectionVisible() {
	const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
	// The selection can be empty, for instance when a filter hides the edited row; then there is
	// nothing to scroll to.
	if (!selected.isEmpty())
		m_tableView->scrollTo(selected.first(), QAbstractItemView::EnsureVisible);
}


void ConstructionDBWidget::applyNameFilter() {
	// Reads the text when the timer fires, so the filter gets the latest input and not that of the
	// keystroke which started the timer.
	m_proxyModel->setNameFilter(m_lineEditNameFilter->text());
}
