/*
 * Draws and edits two special columns of the shading table. The button is only painted, not a
 * widget, so a click is found by comparing the release position with the cell's rectangle, and is
 * reported with the component index stored in the cell. A file path travels from the display role
 * into the chooser in setEditorData() and back in setModelData(), once the chooser's
 * editingFinished has led to commitData and closeEditor.
 */
#include "StructuralShadingTableItemDelegate.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include "Ornex_FileSelectionWidget.h"

#include "RZ_Room.h"

namespace {

/*! Height of the file chooser, which opens over the rows below its cell. */
const int FILE_EDITOR_HEIGHT = 500;

} // namespace

StructuralShadingTableItemDelegate::StructuralShadingTableItemDelegate(QObject* parent, RZ::Room* room) :
	QItemDelegate(parent),
	m_room(room)
{
}


// A cell at x = 300 with a width of 400 gives a button from x = 540 to 699. In a cell narrower
// than BUTTON_WIDTH the rectangle begins left of the cell.
QRect StructuralShadingTableItemDelegate::buttonRect(const QRect& cell) {
	return QRect(cell.left() + cell.width() - BUTTON_WIDTH, cell.top(), BUTTON_WIDTH, cell.height());
}


bool StructuralShadingTableItemDelegate::hasButton(const QModelIndex& index) {
	// A cell without data in Qt::UserRole yields 0 here and so counts as having no button.
	return index.column() == SHADING_OBJECT_COLUMN && index.data(Qt::UserRole).toInt() != 0;
}


void StructuralShadingTableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
	const QModelIndex& index) const
{
	if (!hasButton(index)) {
		QItemDelegate::paint(painter, option, index);
		return;
	}
	// the row's colour around the button keeps the row stripe whole
	const QVariant background = index.data(Qt::BackgroundRole);
	if (background.canConvert<QBrush>())
		painter->fillRect(option.rect, background.value<QBrush>());
	QStyleOptionButton button;
	button.rect = buttonRect(option.rect);
	button.text = tr("Edit");
	button.state = QStyle::State_Enabled;
	QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
}


QWidget* StructuralShadingTableItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
	const QModelIndex& index) const
{
	if (index.column() != SHADING_FILE_COLUMN)
		return QItemDelegate::createEditor(parent, option, index);
	Ornex::FileSelectionWidget* editor = new Ornex::FileSelectionWidget(parent);
	// a project that was never saved has no folder: the chooser starts at home then
	editor->setCurrentDir(m_room->m_projectFile.isEmpty() ? QDir::home()
		: QDir(QFileInfo(m_room->m_projectFile).absolutePath()));
	// the chooser is a composite widget: finishing the choice inside it ends the cell edit
	connect(editor, &Ornex::FileSelectionWidget::editingFinished, this, [this, editor]() {
		// createEditor() is const, while the two signals are non-const members, hence the cast.
		StructuralShadingTableItemDelegate* self = const_cast<StructuralShadingTableItemDelegate*>(this);
		// The commit comes first: it makes the view fetch the path through setModelData(), which
		// needs the editor that closeEditor then dismisses.
		emit self->commitData(editor);
		emit self->closeEditor(editor);
	});
	return editor;
}


void StructuralShadingTableItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
	Ornex::FileSelectionWidget* chooser = qobject_cast<Ornex::FileSelectionWidget*>(editor);
	if (index.column() != SHADING_FILE_COLUMN || chooser == nullptr) {
		QItemDelegate::setEditorData(editor, index);
		return;
	}
	chooser->setFilename(QFileInfo(index.data(Qt::DisplayRole).toString()));
}


void StructuralShadingTableItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
	const QModelIndex& index) const
{
	// The cast yields null for an editor that is not a file chooser; such an editor goes to the
	// base class, even in the file column.
	Ornex::FileSelectionWidget* chooser = qobject_cast<Ornex::FileSelectionWidget*>(editor);
	if (index.column() != SHADING_FILE_COLUMN || chooser == nullptr) {
		QItemDelegate::setModelData(editor, model, index);
		return;
	}
	model->setData(index, chooser->filename(), Qt::DisplayRole);
}


void StructuralShadingTableItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
	const QModelIndex& index) const
{
	if (index.column() != SHADING_FILE_COLUMN)
		return;
	// right-aligned with the cell, wide and tall enough for the file tree
	const int width = qMax(option.rect.width(), 500);
	// A 300 pixel wide cell at x = 600 gets a 500 pixel wide editor starting at x = 400, so the
	// extra width extends to the left.
	editor->setGeometry(option.rect.left() + option.rect.width() - width, option.rect.top(), width, FILE_EDITOR_HEIGHT);
}


bool StructuralShadingTableItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
	const QStyleOptionViewItem& option, const QModelIndex& index)
{
	if (index.column() != SHADING_OBJECT_COLUMN)
		return QItemDelegate::editorEvent(event, model, option, index);
	// every event on the button's column is taken here
	if (!hasButton(index) || event->type() != QEvent::MouseButtonRelease)
		return true;
	// The cast is valid because only mouse button releases get this far.
	const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
	const QRect& cell = option.rect;
	// The same area as buttonRect() without its first pixel column and row: for the cell at x =
	// 300 with width 400, x from 541 to 699 counts as a hit.
	if (pos.x() > cell.left() + cell.width() - BUTTON_WIDTH && pos.x() < cell.left() + cell.width()
		&& pos.y() > cell.top() && pos.y() < cell.top() + cell.height())
	{
		bool ok = false;
		const int component = index.data(COMPONENT_INDEX_ROLE).toInt(&ok);
		// Without a number in COMPONENT_INDEX_ROLE the click is swallowed and no signal is sent.
		if (ok)
			emit editShadingRequested(component);
	}
	return true;
}
