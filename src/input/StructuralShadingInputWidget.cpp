#include "StructuralShadingInputWidget.h"
#include "ui_StructuralShadingInputWidget.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include "RZ_Room.h"

#include "ConstructionTableModel.h"
#include "StructuralShadingInputDialog.h"
#include "StructuralShadingTableItemDelegate.h"

namespace {

/*! Background of the cells of columns 0 to 6 and of the file path column, by even and odd rows. */
const QColor ROW_COLOURS[2] = { QColor("#d6e9ff"), QColor("#b5d8ff") };
const QColor FILE_COLOURS[2] = { QColor("#fff4b8"), QColor("#ffe49d") };

/*! Widest a name column gets: long construction and window names are cut (the tool tip shows them
	whole), so the "Edit" buttons stay in view.
*/
const int MAX_NAME_COLUMN_WIDTH = 160;

/*! Share of the screen's width and height that the shading dialog takes. */
const double DIALOG_SCREEN_SHARE = 0.4;

QTableWidgetItem* filledItem(const QString& text, const QColor& colour, Qt::ItemFlags flags) {
	QTableWidgetItem* item = new QTableWidgetItem(text);
	item->setToolTip(text);
	item->setBackground(QBrush(colour, Qt::SolidPattern));
	item->setFlags(flags);
	return item;
}

/*! A cell without content that can't be selected or edited. */
QTableWidgetItem* emptyItem() {
	QTableWidgetItem* item = new QTableWidgetItem;
	item->setFlags(Qt::NoItemFlags);
	item->setData(Qt::UserRole, 0);
	return item;
}

} // namespace

StructuralShadingInputWidget::StructuralShadingInputWidget(QWidget* parent, RZ::Database* db, RZ::Climate* climate,
	RZ::Room* room) :
	QWidget(parent),
	m_ui(new Ui::StructuralShadingInputWidget),
	m_db(db),
	m_climate(climate),
	m_room(room),
	m_delegate(nullptr),
	m_constructionModel(nullptr)
{
	m_ui->setupUi(this);
	QTableWidget* table = m_ui->tableWidgetShadingFiles;
	table->setColumnCount(NUM_COLUMNS);
	table->setHorizontalHeaderLabels({ tr("#"), tr("Construction"), tr("Orientation [deg]"), tr("Inclination [deg]"),
		tr("Window type"), tr("Window area [m2]"), tr("Shading object"), tr("Shading file path") });
	table->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->fontMetrics().lineSpacing() + 6);
	// the "#" column numbers the components as the room data page does
	table->verticalHeader()->hide();

	m_constructionModel = new ConstructionTableModel(this, m_room, m_db);
	m_delegate = new StructuralShadingTableItemDelegate(this, m_room);
	table->setItemDelegate(m_delegate);
	connect(m_delegate, &StructuralShadingTableItemDelegate::editShadingRequested,
		this, &StructuralShadingInputWidget::editStructuralShading);
}


StructuralShadingInputWidget::~StructuralShadingInputWidget() {
	delete m_ui;
}


void StructuralShadingInputWidget::updateUI() {
	QTableWidget* table = m_ui->tableWidgetShadingFiles;
	{
		const QSignalBlocker blocker(table);
		table->clearContents();
		// components behind the last one with a construction get no row
		int rows = 0;
		for (size_t i = 0; i < m_room->m_constructions.size(); ++i) {
			if (m_room->m_constructions[i].m_constructionTypeId != 0)
				rows = int(i) + 1;
		}
		table->setRowCount(rows);
		for (int row = 0; row < rows; ++row)
			fillRow(row);
		// writes the same text back through the text-changed slot
		m_ui->plainTextEditDescription->setPlainText(m_room->m_shadingControlModel.m_structuralShadingDescription);
	}
	table->resizeColumnsToContents();
	for (int column : { int(COL_CONSTRUCTION), int(COL_WINDOW_TYPE) }) {
		if (table->columnWidth(column) > MAX_NAME_COLUMN_WIDTH)
			table->setColumnWidth(column, MAX_NAME_COLUMN_WIDTH);
	}
	// the button needs its 160 pixels at every refresh, not only after the next resize
	updateColumnWidths();
}


void StructuralShadingInputWidget::fillRow(int row) {
	QTableWidget* table = m_ui->tableWidgetShadingFiles;
	const QColor& colour = ROW_COLOURS[row % 2];
	const RZ::RoomConstruction& c = m_room->m_constructions[size_t(row)];
	std::vector<RZ::StructuralShading>& shadings = m_room->m_shadingControlModel.m_structuralShading;

	table->setItem(row, COL_INDEX, filledItem(QString("%1").arg(row), colour, Qt::ItemIsEnabled));
	table->setItem(row, COL_CONSTRUCTION,
		filledItem(componentText(row, ConstructionTableModel::CONSTRUCTION_TYPE), colour, Qt::ItemIsEnabled));
	int column = COL_ORIENTATION;
	if (c.m_kind == RZ::RoomConstruction::RCT_Outside) {
		table->setItem(row, COL_ORIENTATION,
			filledItem(componentText(row, ConstructionTableModel::ORIENTATION), colour, Qt::ItemIsEnabled));
		table->setItem(row, COL_INCLINATION,
			filledItem(componentText(row, ConstructionTableModel::INCLINATION), colour, Qt::ItemIsEnabled));
		column = COL_WINDOW_TYPE;
		if (c.m_windowTypeId != 0) {
			table->setItem(row, COL_WINDOW_TYPE,
				filledItem(componentText(row, ConstructionTableModel::WINDOW_TYPE), colour, Qt::ItemIsEnabled));
			table->setItem(row, COL_WINDOW_AREA,
				filledItem(componentText(row, ConstructionTableModel::WINDOW_AREA), colour, Qt::ItemIsEnabled));
			if (shadings.empty())
				shadings.resize(m_room->m_constructions.size());
			// the row index, not the record's address: the list may grow (and move) before the click
			QTableWidgetItem* button = filledItem(QString(), colour, Qt::ItemIsEnabled);
			button->setData(Qt::UserRole, 1);
			button->setData(StructuralShadingTableItemDelegate::COMPONENT_INDEX_ROLE, row);
			table->setItem(row, COL_SHADING_OBJECT, button);
			const QString path = size_t(row) < shadings.size() ? shadings[size_t(row)].m_shadingFile : QString();
			table->setItem(row, COL_SHADING_FILE,
				filledItem(path, FILE_COLOURS[row % 2], Qt::ItemIsEditable | Qt::ItemIsEnabled));
			column = NUM_COLUMNS;
		}
	}
	for (; column < NUM_COLUMNS; ++column)
		table->setItem(row, column, emptyItem());
}


QString StructuralShadingInputWidget::componentText(int row, int column) const {
	return m_constructionModel->data(m_constructionModel->index(row, column), Qt::DisplayRole).toString();
}


RZ::StructuralShading* StructuralShadingInputWidget::windowShading(int componentIndex) const {
	if (componentIndex < 0 || size_t(componentIndex) >= m_room->m_constructions.size())
		return nullptr;
	const RZ::RoomConstruction& c = m_room->m_constructions[size_t(componentIndex)];
	std::vector<RZ::StructuralShading>& shadings = m_room->m_shadingControlModel.m_structuralShading;
	if (c.m_kind != RZ::RoomConstruction::RCT_Outside || c.m_windowTypeId == 0
		|| size_t(componentIndex) >= shadings.size())
	{
		return nullptr;
	}
	return &shadings[size_t(componentIndex)];
}


void StructuralShadingInputWidget::editStructuralShading(int componentIndex) {
	RZ::StructuralShading* shading = windowShading(componentIndex);
	if (shading == nullptr) {
		// the table lags behind the room: show it as it is now
		updateUI();
		return;
	}
	QScreen* screen = QGuiApplication::screenAt(QPoint(0, 0));
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	const QRect area = screen->geometry();

	// on the heap and guarded: the page may go while the dialog runs its own event loop
	QPointer<StructuralShadingInputWidget> self(this);
	QPointer<StructuralShadingInputDialog> dialog = new StructuralShadingInputDialog(shading, nullptr);
	dialog->resize(qRound(area.width() * DIALOG_SCREEN_SHARE), qRound(area.height() * DIALOG_SCREEN_SHARE));
	dialog->move(area.left() + (area.width() - dialog->width()) / 2, area.top() + (area.height() - dialog->height()) / 2);
	dialog->exec();
	delete dialog;
	if (self.isNull() || size_t(componentIndex) >= m_room->m_constructions.size()
		|| componentIndex >= m_ui->tableWidgetShadingFiles->rowCount())
	{
		return;
	}
	const QSignalBlocker blocker(m_ui->tableWidgetShadingFiles);
	fillRow(componentIndex);
}


void StructuralShadingInputWidget::updateColumnWidths() {
	QTableWidget* table = m_ui->tableWidgetShadingFiles;
	table->setColumnWidth(COL_SHADING_OBJECT, StructuralShadingTableItemDelegate::BUTTON_WIDTH);
	int used = 0;
	for (int column = 0; column <= table->columnCount() - 2; ++column)
		used += table->horizontalHeader()->sectionSize(column) + 2;
	// a vertical scroll bar takes its width from the table's
	const int scrollBar = table->verticalScrollBar()->isVisible() ? table->verticalScrollBar()->width() : 0;
	const int rest = table->width() - scrollBar - used - 1;
	if (rest > 100) {
		// never narrower than its title and paths: a scroll bar rather than cut texts
		const int last = table->columnCount() - 1;
		const int needed = qMax(table->horizontalHeader()->sectionSizeHint(last), static_cast<QAbstractItemView*>(table)->sizeHintForColumn(last));
		table->setColumnWidth(last, qMax(rest, needed));
	}
}


void StructuralShadingInputWidget::onConstructionDataChanged(const QModelIndex& /*topLeft*/,
	const QModelIndex& /*bottomRight*/)
{
	updateUI();
}


void StructuralShadingInputWidget::resizeEvent(QResizeEvent* event) {
	QWidget::resizeEvent(event);
	updateColumnWidths();
}


void StructuralShadingInputWidget::showEvent(QShowEvent* event) {
	QWidget::showEvent(event);
	updateColumnWidths();
}


void StructuralShadingInputWidget::on_tableWidgetShadingFiles_itemChanged(QTableWidgetItem* item) {
	if (item->column() != COL_SHADING_FILE)
		return;
	std::vector<RZ::StructuralShading>& shadings = m_room->m_shadingControlModel.m_structuralShading;
	const size_t row = size_t(item->row());
	if (shadings.size() <= row)
		shadings.resize(row + 1);
	shadings[row].m_shadingFile = item->text();
}


void StructuralShadingInputWidget::on_plainTextEditDescription_textChanged() {
	m_room->m_shadingControlModel.m_structuralShadingDescription = m_ui->plainTextEditDescription->toPlainText();
}
