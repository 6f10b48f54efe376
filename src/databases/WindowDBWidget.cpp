/*
 * Builds the window type page, with a sortable table above its editor. The view works on m_proxy,
 * whereas adding, removing and the editor work on m_model, so indexes are mapped whenever they
 * cross from one to the other. A change of the current row reaches onCurrentIndexChanged, which
 * gives the editor the item's id instead of an index. Adding and removing mark the database
 * modified once the model has changed.
 */
#include "WindowDBWidget.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "RZ_Database.h"
#include "RZ_RoomConstruction.h"

#include "DBPageSupport.h"
#include "DatabaseItemRemoval.h"
#include "SetupToolButton.h"
#include "WindowDBModel.h"
#include "WindowEditWidget_2.h"

namespace {

const int LAST_COLUMN = 8;

} // namespace


WindowDBWidget::WindowDBWidget(QWidget* parent, RZ::Database* db) :
	QWidget(parent),
	m_db(db),
	m_toolButtonAdd(new QToolButton(this)),
	m_toolButtonRemove(new QToolButton(this)),
	m_tableView(new QTableView(this)),
	m_model(new WindowDBModel(this, db)),
	m_proxy(new QSortFilterProxyModel(this)),
	m_editWidget(nullptr),
	m_room(nullptr)
{
	setupToolButton(m_toolButtonAdd, QStringLiteral(":/gfx/plus_32x32.png"), tr("Adds a new window type."));
	setupToolButton(m_toolButtonRemove, QStringLiteral(":/gfx/minus_32x32.png"),
					tr("Removes the selected window type."));
	m_editWidget = new WindowEditWidget_2(this, db, m_model);

	// The header has sections only when the view's model has columns, so the source model and the
	// table are set up before the loop below addresses single columns.
	m_proxy->setSourceModel(m_model);
	DBPageSupport::setupTable(m_tableView, m_proxy);
	m_tableView->setSortingEnabled(true);
	// From here on a row number in the view says nothing about the row in m_model.
	m_tableView->sortByColumn(0, Qt::AscendingOrder);
	// the long texts of data source, producer and product ID get 100 pixels (wider by hand), the
	// name column keeps the rest
	for (int column = 6; column <= LAST_COLUMN; ++column) {
		m_tableView->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
		// A header that needs 130 pixels gets 130, one that needs 70 gets 100.
		m_tableView->setColumnWidth(column, qMax(100, m_tableView->horizontalHeader()->sectionSizeHint(column)));
	}
	m_tableView->setMinimumHeight(120);
	connect(m_tableView->selectionModel(), &QItemSelectionModel::currentChanged,
			this, &WindowDBWidget::onCurrentIndexChanged);

	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(DBPageSupport::tableGroupBox(tr("Windows"), m_tableView, m_toolButtonAdd, m_toolButtonRemove,
		this), 1);
	// the editor with its plot is tall and wide: in a small window it scrolls instead of being squeezed
	QScrollArea* editorArea = new QScrollArea(this);
	editorArea->setFrameShape(QFrame::NoFrame);
	// Lets the editor fill the area as it grows; without this it would keep its own size.
	editorArea->setWidgetResizable(true);
	// The scroll area becomes the editor's parent in place of this page.
	editorArea->setWidget(m_editWidget);
	editorArea->setMaximumHeight(m_editWidget->sizeHint().height());
	// Spare height is shared 1 to 3 between table and editor until the editor area reaches its
	// maximum, the editor's preferred height; the rest goes to the table.
	layout->addWidget(editorArea, 3);

	connect(m_toolButtonAdd, &QToolButton::clicked, this, &WindowDBWidget::onToolButtonAddClicked);
	connect(m_toolButtonRemove, &QToolButton::clicked, this, &WindowDBWidget::onToolButtonRemoveClicked);
	m_toolButtonRemove->setEnabled(false);
}


WindowDBWidget::~WindowDBWidget() = default;


void WindowDBWidget::reload() {
	// Done before the reset, which would drop the current index without emitting currentChanged
	// and leave the editor on its old window type.
	DBPageSupport::clearCurrentRow(m_tableView);
	m_model->resetModel();
}


void WindowDBWidget::setRoom(const RZ::Room* room) {
	m_room = room;
}


void WindowDBWidget::onToolButtonAddClicked() {
	// The new index is one of m_model, and it can be mapped only after the insertion, when the
	// proxy knows the row. Under the current sorting it may lie anywhere in the view.
	const QModelIndex first = m_proxy->mapFromSource(m_model->addNewItem());
	m_db->setModified(true);
	DBPageSupport::selectNewRow(m_tableView, first, LAST_COLUMN);
}


void WindowDBWidget::onToolButtonRemoveClicked() {
	const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	// removeItem expects an index of m_model: after sorting, view row 0 may be model row 7.
	const QModelIndex index = m_proxy->mapToSource(selected.first());
	const RZ::WindowType* windowType = m_db->windowById(index.data(Qt::UserRole).toUInt());
	// The selection is used here and the current row for the button's state, so built-in types are
	// turned away again.
	if (windowType == nullptr || windowType->m_builtIn)
		return;
	// Compares the window type id of the room's constructions with this one; the names found go
	// into the question that confirm asks.
	const QStringList users = DatabaseItemRemoval::roomComponentsUsing(m_room, &RZ::RoomConstruction::m_windowTypeId,
		windowType->m_id);
	if (!DatabaseItemRemoval::confirm(this, windowType->name(), users))
		return;
	// the view makes a neighbouring row current before the row goes, and the editor follows it
	if (m_model->removeItem(index))
		m_db->setModified(true);
}


void WindowDBWidget::onCurrentIndexChanged(const QModelIndex& current, const QModelIndex& /*previous*/) {
	// An invalid index maps to an invalid one, so the single test below also covers an empty
	// table.
	const QModelIndex index = m_proxy->mapToSource(current);
	if (!index.isValid()) {
		// The editor gets -1 in place of an id when no row is current.
		m_editWidget->updateInput(-1);
		m_toolButtonRemove->setEnabled(false);
		return;
	}
	m_editWidget->updateInput(index.data(Qt::UserRole).toInt());
	// Reached only with a valid row, so a false flag here means that the type may be removed.
	m_toolButtonRemove->setEnabled(!index.data(Qt::UserRole + 1).toBool());
}
