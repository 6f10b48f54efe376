/*
 * Supplies the cell editors of the component table and carries values between them and the model.
 * For an edit the view calls createEditor(), setEditorData() and updateEditorGeometry(), and on
 * commit setModelData(); all four switch on the column, so an editor class chosen in the first
 * must match the casts in the others. The two selection widgets end their edit by closing
 * themselves, which eventFilter() turns into commit and close. The file button is no widget:
 * paint() draws it and editorEvent() tests the mouse position against the same square.
 */
#include "ConstructionTableDelegate.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

#include "ConstructionSelectionWidget.h"
#include "ConstructionTableModel.h"
#include "Ornex_FileDialog.h"
#include "Ornex_Locale.h"
#include "RZ_Database.h"
#include "RZ_RoomConstruction.h"
#include "WindowSelectionWidget.h"

namespace {

/*! Preset angles of the orientation and inclination editors. */
const double ORIENTATION_PRESETS[] = {0, 90, 180, 270};
const double INCLINATION_PRESETS[] = {0, 45, 90};

/*! The editor of a selection widget fills the viewport below its cell at least this high. */
const int MIN_SELECTION_EDITOR_HEIGHT = 240;

/*! True for the opposite-side cell of a component towards a fixed-temperature zone. */
bool hasFileButton(const QModelIndex& index) {
	// The model's UserRole holds the component kind for this column only, and nothing for inactive
	// cells, so these never get a button.
	return index.column() == ConstructionTableModel::OPPOSITE_SIDE
		&& index.data(Qt::UserRole).toInt() == RZ::RoomConstruction::RCT_FixedTemperature;
}

/*! The square at the right end of a cell that holds the "..." button. */
QRect fileButtonRect(const QRect& cell) {
	// The square is as wide as the cell is high: a cell at x 100, 120 wide and 20 high, has its
	// button from x 200 on.
	return QRect(cell.left() + cell.width() - cell.height(), cell.top(), cell.height(), cell.height());
}

// Builds an editable combo box from a preset array whose length the compiler deduces. The presets
// are only suggestions; setModelData() reads the text, so typed angles work the same way.
template <size_t N>
QComboBox* createAngleEditor(QWidget* parent, const double (&presets)[N]) {
	QComboBox* comboBox = new QComboBox(parent);
	comboBox->setEditable(true);
	comboBox->setAutoFillBackground(true);
	for (double angle : presets)
		comboBox->addItem(QString::number(angle), angle);
	return comboBox;
}

/*! Shows an angle in an angle editor: a preset selects its item, any other value is the edit text. */
template <size_t N>
void setAngleEditorData(QComboBox* comboBox, double angle, const double (&presets)[N]) {
	// The exact comparison is enough because the presets are whole numbers: 90 selects its item,
	// while 90.5 matches none and is shown as text in the user interface's number format.
	int item = -1;
	for (size_t i = 0; i < N; ++i) {
		if (presets[i] == angle)
			item = static_cast<int>(i);
	}
	if (item >= 0)
		comboBox->setCurrentIndex(item);
	else
		comboBox->setEditText(Ornex::Locale().toString(angle, 'g', 6));
	// With everything selected, the first key typed replaces the old angle.
	comboBox->lineEdit()->selectAll();
}

/*! The geometry of the viewport that holds an editor, when the editor sits in an item view. */
bool viewportGeometry(const QWidget* editor, QRect& viewport) {
	// Item views make the editor a child of their viewport, so the view is the grandparent.
	// Anything else counts as standing outside a view and leaves the output argument untouched.
	const QWidget* parent = editor->parentWidget();
	const QAbstractItemView* view = parent != nullptr ? qobject_cast<const QAbstractItemView*>(parent->parentWidget()) : nullptr;
	if (view == nullptr || view->viewport() != parent)
		return false;
	viewport = parent->geometry();
	return true;
}

/*! Rectangle of a selection widget from top on down to the viewport's bottom, moved up where the
	cell lies so low that too little height would be left.
*/
QRect dropDownRect(int left, int top, int width, const QRect& viewport) {
	// In a viewport 600 high, a cell at 500 leaves only 100, so the editor starts at 360 and is
	// 240 high. A viewport only 200 high lowers the minimum to 200, and the editor fills it from
	// 0.
	const int minHeight = std::min(viewport.height(), MIN_SELECTION_EDITOR_HEIGHT);
	if (viewport.height() - top < minHeight)
		top = std::max(0, viewport.height() - minHeight);
	return QRect(left, top, width, viewport.height() - top);
}

/*! A selection editor reaches down to the viewport's bottom, its buttons last: where the table lies
	on a page that scrolls (the main window's input area is low), the page scrolls so that the
	editor is seen whole.
*/
void scrollIntoView(QWidget* editor) {
	// Climbs to the nearest enclosing scroll area and stops there. The table itself is passed
	// over, since an item view is no QScrollArea.
	for (QWidget* w = editor->parentWidget(); w != nullptr; w = w->parentWidget()) {
		QScrollArea* area = qobject_cast<QScrollArea*>(w);
		if (area != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(editor)) {
			area->ensureWidgetVisible(editor, 0, 0);
			return;
		}
	}
}

} // namespace


ConstructionTableDelegate::ConstructionTableDelegate(QObject* parent, RZ::Database* db) :
	QItemDelegate(parent),
	m_db(db)
{
}


QWidget* ConstructionTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
												 const QModelIndex& index) const
{
	switch (index.column()) {
		case ConstructionTableModel::CONSTRUCTION_TYPE:
			return new ConstructionSelectionWidget(parent, m_db);
		case ConstructionTableModel::WINDOW_TYPE:
			return new WindowSelectionWidget(parent, m_db);
		case ConstructionTableModel::KIND: {
			QComboBox* comboBox = new QComboBox(parent);
			// Relies on the kinds from RCT_Outside to RCT_FixedTemperature being consecutive
			// numbers. The number is kept as item data, by which setEditorData() finds the item
			// and setModelData() reads the choice.
			for (unsigned int kind = RZ::RoomConstruction::RCT_Outside; kind <= RZ::RoomConstruction::RCT_FixedTemperature; ++kind)
				comboBox->addItem(ConstructionTableModel::kindText(static_cast<int>(kind)), kind);
			return comboBox;
		}
		case ConstructionTableModel::ORIENTATION:
			return createAngleEditor(parent, ORIENTATION_PRESETS);
		case ConstructionTableModel::INCLINATION:
			return createAngleEditor(parent, INCLINATION_PRESETS);
		case ConstructionTableModel::SHADING_TYPE: {
			QComboBox* comboBox = new QComboBox(parent);
			// Id 0 stands for no shading, in the model as well, and has no entry in the database
			// map.
			comboBox->addItem(m_db->noShadingText(), 0u);
			for (const auto& idAndType : m_db->m_shadingTypes) {
				const RZ::ShadingType& s = idAndType.second;
				const QIcon icon(s.isValid() ? QStringLiteral(":/gfx/ok_16x16.png") : QStringLiteral(":/gfx/error_16x16.png"));
				comboBox->addItem(icon, tr("%1 [%2]").arg(s.name()).arg(idAndType.first), idAndType.first);
			}
			return comboBox;
		}
		case ConstructionTableModel::OPPOSITE_SIDE: {
			QLineEdit* lineEdit = new QLineEdit(parent);
			lineEdit->setAutoFillBackground(true);
			return lineEdit;
		}
		default:
			break;
	}
	// The base class picks the editor by the type of the edit value; the number columns deliver
	// doubles and so get a double spin box, which is then limited to the column's range.
	QWidget* editor = QItemDelegate::createEditor(parent, option, index);
	QDoubleSpinBox* spinBox = qobject_cast<QDoubleSpinBox*>(editor);
	if (spinBox != nullptr && ConstructionTableModel::isNumberColumn(index.column())) {
		spinBox->setAutoFillBackground(true);
		spinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
		spinBox->setMinimum(0);
		if (index.column() == ConstructionTableModel::ABSORPTION)
			spinBox->setMaximum(1);
		if (index.column() == ConstructionTableModel::RSE || index.column() == ConstructionTableModel::RSI) {
			// The decimals must be set before the minimum: a spin box rounds its limits to its
			// decimals, and with the default of two 0.001 would become 0.
			spinBox->setDecimals(3);
			spinBox->setMinimum(0.001);
		}
	}
	return editor;
}


void ConstructionTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
	const QVariant value = index.data(Qt::EditRole);
	switch (index.column()) {
		case ConstructionTableModel::CONSTRUCTION_TYPE:
			static_cast<ConstructionSelectionWidget*>(editor)->selectConstruction(static_cast<int>(value.toUInt()));
			return;
		case ConstructionTableModel::WINDOW_TYPE:
			static_cast<WindowSelectionWidget*>(editor)->selectWindow(static_cast<int>(value.toUInt()));
			return;
		case ConstructionTableModel::KIND:
		case ConstructionTableModel::SHADING_TYPE: {
			QComboBox* comboBox = static_cast<QComboBox*>(editor);
			// A value that matches no item falls back to the first one.
			int item = 0;
			for (int i = 0; i < comboBox->count(); ++i) {
				if (comboBox->itemData(i).toUInt() == value.toUInt())
					item = i;
			}
			comboBox->setCurrentIndex(item);
			return;
		}
		case ConstructionTableModel::ORIENTATION:
			setAngleEditorData(static_cast<QComboBox*>(editor), value.toDouble(), ORIENTATION_PRESETS);
			return;
		case ConstructionTableModel::INCLINATION:
			setAngleEditorData(static_cast<QComboBox*>(editor), value.toDouble(), INCLINATION_PRESETS);
			return;
		default:
			break;
	}
	// The base class fills the remaining editors; selecting a spin box's content afterwards lets
	// typing replace the value.
	QItemDelegate::setEditorData(editor, index);
	QDoubleSpinBox* spinBox = qobject_cast<QDoubleSpinBox*>(editor);
	if (spinBox != nullptr)
		spinBox->selectAll();
}


void ConstructionTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
	switch (index.column()) {
		case ConstructionTableModel::CONSTRUCTION_TYPE:
		case ConstructionTableModel::WINDOW_TYPE: {
			// The widget's result is an id from 0 up, or a negative code: -2 clears the cell by
			// storing id 0, and any other negative value leaves the model as it was.
			const int selectedId = index.column() == ConstructionTableModel::CONSTRUCTION_TYPE
				? static_cast<ConstructionSelectionWidget*>(editor)->selectedId
				: static_cast<WindowSelectionWidget*>(editor)->selectedId;
			if (selectedId >= 0)
				model->setData(index, static_cast<unsigned int>(selectedId), Qt::EditRole);
			else if (selectedId == -2)
				model->setData(index, 0u, Qt::EditRole);
			return;
		}
		case ConstructionTableModel::KIND:
		case ConstructionTableModel::SHADING_TYPE: {
			const QComboBox* comboBox = static_cast<QComboBox*>(editor);
			model->setData(index, comboBox->currentData().toUInt(), Qt::EditRole);
			return;
		}
		case ConstructionTableModel::ORIENTATION:
		case ConstructionTableModel::INCLINATION: {
			// a preset or a typed angle, in the number format of the user interface
			bool ok = false;
			// Text that is no number in this format is dropped, and the cell keeps its angle.
			const double angle = Ornex::Locale().toDouble(static_cast<QComboBox*>(editor)->currentText(), &ok);
			if (ok)
				model->setData(index, angle, Qt::EditRole);
			return;
		}
		default:
			QItemDelegate::setModelData(editor, model, index);
	}
}


void ConstructionTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
													 const QModelIndex& index) const
{
	const QRect cell = option.rect;
	QRect viewport;
	const bool inView = viewportGeometry(editor, viewport);
	switch (index.column()) {
		case ConstructionTableModel::CONSTRUCTION_TYPE:
			if (inView) {
				// The widget takes 70 % of the space right of the cell's left edge: with a
				// viewport 1000 wide and the cell at 200 it is 560 wide. It may cover the rows
				// below.
				editor->setGeometry(dropDownRect(cell.left(), cell.top(), int((viewport.width() - cell.left()) * 0.7), viewport));
				scrollIntoView(editor);
			}
			else {
				editor->setGeometry(cell.left(), cell.top(), 1200, 600);
			}
			return;
		case ConstructionTableModel::WINDOW_TYPE:
			if (inView) {
				// The window widget ignores the cell's horizontal position: in a viewport 1000
				// wide that starts at 0, it begins at 100 and is 810 wide.
				const int left = int(viewport.left() + viewport.width() * 0.1);
				editor->setGeometry(dropDownRect(left, cell.top(), int((viewport.width() - left) * 0.9), viewport));
				scrollIntoView(editor);
			}
			else {
				editor->setGeometry(cell.left(), cell.top(), 1000, 600);
			}
			return;
		default:
			QItemDelegate::updateEditorGeometry(editor, option, index);
	}
}


bool ConstructionTableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
											const QModelIndex& index)
{
	// Only a mouse release on a cell with a file button is handled here. It is consumed even
	// beside the button, so the base class does not see it.
	if (event->type() != QEvent::MouseButtonRelease || !hasFileButton(index))
		return QItemDelegate::editorEvent(event, model, option, index);
	const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
	const QRect cell = option.rect;
	const bool onButton = pos.x() > cell.left() + cell.width() - cell.height() && pos.x() < cell.left() + cell.width()
		&& pos.y() > cell.top() && pos.y() < cell.top() + cell.height();
	if (onButton) {
		// The chosen name goes to the model as text, just like a typed entry, and passes the same
		// check in storeOppositeSide().
		const QString fileName = Ornex::FileDialog::getOpenFileName(nullptr, tr("Other side temperature"), QString(),
			tr("Data file (*.tsv);;Climate file (*.ccd);;All files(*.*)"));
		// a cancelled dialog leaves the stored file or temperature as it is
		if (!fileName.isEmpty())
			model->setData(index, fileName, Qt::EditRole);
	}
	return true;
}


void ConstructionTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
	// The background has to be filled before the base class draws text and selection over it.
	if (index.flags() & Qt::ItemIsEditable) {
		const bool alternate = option.features & QStyleOptionViewItem::Alternate;
		painter->fillRect(option.rect, QColor(alternate ? "#f9f6c8" : "#f9ffd8"));
	}
	QItemDelegate::paint(painter, option, index);
	// Drawn last so that the button covers the end of a long text. The option may come without a
	// widget; then the application's style is used.
	if (hasFileButton(index)) {
		QStyleOptionButton button;
		button.rect = fileButtonRect(option.rect);
		button.text = tr("...");
		button.state = QStyle::State_Enabled;
		const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
		style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
	}
}


bool ConstructionTableDelegate::eventFilter(QObject* object, QEvent* event) {
	// The view installs the delegate as event filter on its editors, so the close event arrives
	// here.
	if (event->type() == QEvent::Close
		&& (qobject_cast<ConstructionSelectionWidget*>(object) != nullptr || qobject_cast<WindowSelectionWidget*>(object) != nullptr))
	{
		QWidget* editor = static_cast<QWidget*>(object);
		// The commit must come first, as setModelData() still reads the result from the editor
		// that closeEditor() then releases. Returning false lets the widget go on closing.
		emit commitData(editor);
		emit closeEditor(editor, QAbstractItemDelegate::NoHint);
		return false;
	}
	return QItemDelegate::eventFilter(object, event);
}
