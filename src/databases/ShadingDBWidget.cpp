/*
 * Joins the shading type table, its two buttons and the editor beside it. A change of the current
 * row goes from the selection model to onCurrentIndexChanged, which sets the remove button and
 * hands the index to the editor. Adding and removing change the model first and then mark the
 * database modified. No proxy lies between view and model, so indexes of the view are passed to
 * the model as they are.
 */
#include "ShadingDBWidget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QTableView>
#include <QToolButton>

#include "RZ_Database.h"
#include "RZ_RoomConstruction.h"

#include "DBPageSupport.h"
#include "DatabaseItemRemoval.h"
#include "SetupToolButton.h"
#include "ShadingDBModel.h"
#include "ShadingEditWidget.h"

namespace {

const int LAST_COLUMN = 3;

} // namespace


ShadingDBWidget::ShadingDBWidget(QWidget* parent, RZ::Database* db) :
	QWidget(parent),
	m_db(db),
	m_toolButtonAdd(new QToolButton(this)),
	m_toolButtonRemove(new QToolButton(this)),
	m_tableView(new QTableView(this)),
	m_model(nullptr),
	m_editWidget(nullptr),
	m_room(nullptr)
{
	setupToolButton(m_toolButtonAdd, QStringLiteral(":/gfx/plus_32x32.png"), tr("Adds a new shading type."));
	setupToolButton(m_toolButtonRemove, QStringLiteral(":/gfx/minus_32x32.png"),
					tr("Removes the currently selected shading type."));
	m_model = new ShadingDBModel(this, db);
	m_editWidget = new ShadingEditWidget(this, db, m_model);

	// A view gets a new selection model together with its model, so this has to come before the
	// connect to currentChanged.
	DBPageSupport::setupTable(m_tableView, m_model);
	m_tableView->setColumnWidth(3, 50);
	connect(m_tableView->selectionModel(), &QItemSelectionModel::currentChanged,
			this, &ShadingDBWidget::onCurrentIndexChanged);

	QHBoxLayout* layout = new QHBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(DBPageSupport::tableGroupBox(tr("Shading Types"), m_tableView, m_toolButtonAdd,
		m_toolButtonRemove, this));
	layout->addWidget(m_editWidget);

	connect(m_toolButtonAdd, &QToolButton::clicked, this, &ShadingDBWidget::onToolButtonAddClicked);
	connect(m_toolButtonRemove, &QToolButton::clicked, this, &ShadingDBWidget::onToolButtonRemoveClicked);
	// No row is current yet; onCurrentIndexChanged enables the button later.
	m_toolButtonRemove->setEnabled(false);
}


void ShadingDBWidget::reload() {
	// A model reset clears the current index without emitting currentChanged, so the row is
	// cleared first. That way the editor is emptied and lets go of its pointer into the database.
	DBPageSupport::clearCurrentRow(m_tableView);
	m_model->resetModel();
}


void ShadingDBWidget::setRoom(const RZ::Room* room) {
	m_room = room;
}


void ShadingDBWidget::onToolButtonAddClicked() {
	const QModelIndex first = m_model->addNewItem();
	m_db->setModified(true);
	DBPageSupport::selectNewRow(m_tableView, first, LAST_COLUMN);
}


void ShadingDBWidget::onToolButtonRemoveClicked() {
	const QModelIndexList selected = m_tableView->selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	const RZ::ShadingType* shadingType = m_db->shadingTypeById(selected.first().data(Qt::UserRole).toUInt());
	// The button's state follows the current row while this slot acts on the selection, so the
	// built-in test is made again here.
	if (shadingType == nullptr || shadingType->m_builtIn)
		return;
	// The member pointer tells the search which id of a room construction to compare with this
	// shading type's id.
	const QStringList users = DatabaseItemRemoval::roomComponentsUsing(m_room, &RZ::RoomConstruction::m_shadingTypeId,
		shadingType->m_id);
	if (!DatabaseItemRemoval::confirm(this, shadingType->name(), users))
		return;
	// shadingType points into the database, so it must not be used after this call; name and id
	// were read before.
	if (m_model->removeItem(selected.first()))
		m_db->setModified(true);
}


void ShadingDBWidget::onCurrentIndexChanged(const QModelIndex& current, const QModelIndex& /*previous*/) {
	// The validity test comes first, so that having no current row disables the button instead of
	// reading a missing flag as "not built-in".
	m_toolButtonRemove->setEnabled(current.isValid() && !current.data(Qt::UserRole + 1).toBool());
	m_editWidget->updateInput(current);
}
