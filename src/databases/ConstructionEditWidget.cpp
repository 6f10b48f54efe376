/*
 * Fills and edits the fields and the layers table of one construction type, working directly on
 * the object held by the database. updateInput() chooses the type and fills everything; after
 * that, each edit slot compares its field with the stored value and, on a difference, stores it
 * and notifies the model. The widths and material ids are parallel lists whose index 0 is the
 * outside layer. Table rows count differently, because a row for each side frames the layers, so
 * rows and indices are converted by layerIndexOfRow() and rowOfLayerIndex(). m_current is the
 * state shared by all of this and may be null.
 */
#include "ConstructionEditWidget.h"
#include "ui_ConstructionEditWidget.h"

#include <algorithm>
#include <cmath>

#include <QLineEdit>

#include "Ornex_Locale.h"

#include "RZ_ConstructionType.h"
#include "RZ_Database.h"

#include "ConstructionDBModel.h"
#include "DBEditorSupport.h"
#include "DatabaseSettings.h"
#include "SelectionWidgetSupport.h"

namespace {

/*! Background of a refused width. */
const char* const INVALID_BACKGROUND = "#ff7777";
/*! Widths that differ by no more than this (m) are the same width. */
const double WIDTH_TOLERANCE = 0.0001;
/*! Room-side and outside surface resistances of the U-value in m2K/W. */
const double RSI = 0.13;
const double RSE = 0.04;

// The order is the column order of the layers table. The constructor sizes COL_WIDTH to COL_CET as
// one run, and the mouse handlers of the layers table compare with the plain numbers 0 and 1, so a
// moved column affects both.
enum Columns {
	COL_MATERIAL,
	COL_WIDTH,
	COL_RHO,
	COL_CET,
	COL_LAMBDA,
	NUM_COLUMNS
};

// Adds the kinds 0 to lastKind inclusive, with the number as item data, by which selectKind()
// finds them again. The callers pass the NUM_ value, which thus becomes the last item and the
// initial selection.
template <typename Kind>
void fillKindComboBox(QComboBox* comboBox, int lastKind, QString (*kindText)(Kind)) {
	const QSignalBlocker blocker(comboBox);
	for (int k = 0; k <= lastKind; ++k)
		comboBox->addItem(kindText(static_cast<Kind>(k)), k);
	comboBox->setCurrentIndex(lastKind);
}

// A QSet has no defined order, so neither have the items. The index is reset at the end because
// adding to an empty box makes the first item current.
void fillUserKeyComboBox(QComboBox* comboBox, const QSet<QString>& keys) {
	const QSignalBlocker blocker(comboBox);
	for (const QString& key : keys)
		comboBox->addItem(key);
	comboBox->setCurrentIndex(-1);
}

/*! Selects the item of the kind, the last item for a kind the box doesn't list. */
void selectKind(QComboBox* comboBox, int kind) {
	const int index = comboBox->findData(kind);
	comboBox->setCurrentIndex(index >= 0 ? index : comboBox->count() - 1);
}

/*! Selects the item of the key; a key not listed yet is appended, an empty one selects nothing. */
void selectUserKey(QComboBox* comboBox, const QString& key) {
	int index = comboBox->findText(key, Qt::MatchExactly | Qt::MatchCaseSensitive);
	// An empty key is not appended, so the index stays -1 and the box ends without a selection.
	if (index == -1 && !key.isEmpty()) {
		comboBox->addItem(key);
		index = comboBox->count() - 1;
	}
	comboBox->setCurrentIndex(index);
	// With no item current, the edit field is emptied explicitly, so that no text of the previous
	// type remains.
	if (index == -1)
		comboBox->setEditText(QString());
}

// The caller passes the new item to the table, which then owns and deletes it.
QTableWidgetItem* newItem(const QString& text, Qt::ItemFlags flags, bool rightAligned, bool readOnlyColour) {
	QTableWidgetItem* item = new QTableWidgetItem(text);
	item->setFlags(flags);
	if (rightAligned)
		item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
	if (readOnlyColour)
		item->setBackground(DBEditorSupport::builtInFieldPalette().color(QPalette::Base));
	return item;
}

// The L in the pattern formats with the default locale: 36.5 with one decimal reads "36.5" in
// English and "36,5" in German.
QString number(double value, int decimals) {
	return QStringLiteral("%L1").arg(value, 0, 'f', decimals);
}

} // namespace


// The database and the model are kept as plain pointers and must outlive the widget's use of them.
ConstructionEditWidget::ConstructionEditWidget(QWidget* parent, RZ::Database* db, ConstructionDBModel* model) :
	QWidget(parent),
	m_ui(new Ui::ConstructionEditWidget),
	m_db(db),
	m_dbModel(model),
	m_current(nullptr),
	m_roomSideAtTop(false)
{
	// This also connects the slots named on_<object>_<signal>. They can run from here on, which is
	// why m_current is already null.
	m_ui->setupUi(this);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
	m_roomSideAtTop = DatabaseSettings::constructionRoomSideAtTop();

	DBEditorSupport::showFlagPictures(m_ui->labelNameEn, m_ui->labelNameDe);

	QTableWidget* table = m_ui->tableWidget;
	table->setHorizontalHeaderLabels(QStringList() << tr("Material") << tr("Width [cm]") << tr("rho [kg/m3]")
		<< tr("cT [J/kgK]") << tr("lambda [W/mK]"));
	table->verticalHeader()->setVisible(false);
	table->setAlternatingRowColors(true);
	SelectionWidgetSupport::setCompactRowHeight(table);
	// The widths are measured with a bold copy of the header font, so that a header drawn in bold
	// fits too.
	QFont headerFont = table->horizontalHeader()->font();
	headerFont.setBold(true);
	const QFontMetrics headerMetrics(headerFont);
	table->horizontalHeader()->setSectionResizeMode(COL_MATERIAL, QHeaderView::Stretch);
	for (int col = COL_WIDTH; col <= COL_CET; ++col) {
		table->horizontalHeader()->setSectionResizeMode(col, QHeaderView::Fixed);
		table->setColumnWidth(col, headerMetrics.horizontalAdvance(table->horizontalHeaderItem(col)->text()) + 8);
	}
	// the conductivity column stays resizable; it starts wide enough for its header
	table->setColumnWidth(COL_LAMBDA, headerMetrics.horizontalAdvance(table->horizontalHeaderItem(COL_LAMBDA)->text()) + 8);

	fillKindComboBox(m_ui->comboBoxConstructionKind, RZ::ConstructionType::NUM_CK, &RZ::ConstructionType::constructionKindString);
	fillKindComboBox(m_ui->comboBoxInsulationKind, RZ::ConstructionType::NUM_IK, &RZ::ConstructionType::insulationKindString);
	fillKindComboBox(m_ui->comboBoxMaterialKind, RZ::ConstructionType::NUM_MK, &RZ::ConstructionType::materialKindString);
	fillUserKeyComboBox(m_ui->comboBoxUserKey1, m_db->m_constructionUserkeys1);
	fillUserKeyComboBox(m_ui->comboBoxUserKey2, m_db->m_constructionUserkeys2);

	// Typed user keys are stored when editing ends, not at each keystroke.
	connect(m_ui->comboBoxUserKey1->lineEdit(), &QLineEdit::editingFinished, this, &ConstructionEditWidget::onUserKey1EditingFinished);
	connect(m_ui->comboBoxUserKey2->lineEdit(), &QLineEdit::editingFinished, this, &ConstructionEditWidget::onUserKey2EditingFinished);
	connect(table, &QTableWidget::itemChanged, this, &ConstructionEditWidget::tableItemChanged);
	connect(table, &QTableWidget::itemClicked, this, &ConstructionEditWidget::tableItemClicked);
	connect(table, &QTableWidget::cellDoubleClicked, this, &ConstructionEditWidget::onCellDoubleClicked);
	Ornex::ConstructionViewWidget* view = m_ui->widgetConstructionView;
	// These connections are matched by their signature text at run time: a renamed signal or slot
	// still compiles, but the connection then fails with a warning.
	connect(view, SIGNAL(layerSelected(int)), this, SLOT(constructionViewlayerSelected(int)));
	connect(view, SIGNAL(assignMaterial(int)), this, SLOT(constructionViewAssign_material(int)));
	connect(view, SIGNAL(insertLayer(int,bool)), this, SLOT(constructionViewInsert_layer(int,bool)));
	connect(view, SIGNAL(moveLayer(int,bool)), this, SLOT(constructionViewMove_layer(int,bool)));
	connect(view, SIGNAL(removelayer(int)), this, SLOT(constructionViewRemove_layer(int)));
	connect(view, &Ornex::ConstructionViewWidget::changeLayerColor, this, &ConstructionEditWidget::constructionView_ChangeLayerColor);

	setMinimumWidth(500);
	// Starts in the empty, locked state until the page chooses a type.
	updateInput(-1);
}


// The Ui object only holds pointers; the widgets themselves are children and are deleted by Qt.
ConstructionEditWidget::~ConstructionEditWidget() {
	delete m_ui;
}


// Takes the shorter list, so an index below the count is valid in both: three widths and two
// materials count as two layers.
int ConstructionEditWidget::layerCount() const {
	if (m_current == nullptr)
		return 0;
	return static_cast<int>(std::min(m_current->m_d.size(), m_current->m_materialIds.size()));
}


// With three layers and the outside at the top, row 1 is layer 0. With the room side at the top,
// row 1 is layer 3 - 1 = 2 and row 3 is layer 0. The side rows 0 and n + 1 give no valid index, so
// callers check the row first.
int ConstructionEditWidget::layerIndexOfRow(int row) const {
	return m_roomSideAtTop ? layerCount() - row : row - 1;
}


// The inverse of layerIndexOfRow(): of three layers, layer 0 is in row 1, or in row 3 with the
// room side at the top.
int ConstructionEditWidget::rowOfLayerIndex(int index) const {
	return m_roomSideAtTop ? layerCount() - index : index + 1;
}


// Needs a current type. The model's notice can make the page show another type, so callers finish
// their work on m_current first or check it again afterwards.
void ConstructionEditWidget::markChanged() {
	m_db->setModified(true);
	m_dbModel->setItemModified(m_current->m_id);
}


// The map is sorted by key, so this is the lowest material id.
int ConstructionEditWidget::defaultMaterialId() const {
	const std::map<unsigned int, RZ::Material>& materials = m_db->materials();
	return materials.empty() ? 0 : static_cast<int>(materials.begin()->first);
}


// Needs a current type and a position from 0 to layerCount(); the count itself appends the layer.
void ConstructionEditWidget::insertDefaultLayer(int position) {
	// a damaged type may hold lists of different lengths: both follow the layer count
	m_current->m_d.resize(size_t(layerCount()));
	// Cutting the widths first doesn't alter layerCount(), which is the shorter length, so both
	// lists end equally long.
	m_current->m_materialIds.resize(size_t(layerCount()));
	m_current->m_d.insert(m_current->m_d.begin() + position, DEFAULT_LAYER_WIDTH);
	m_current->m_materialIds.insert(m_current->m_materialIds.begin() + position, defaultMaterialId());
}


void ConstructionEditWidget::showLayerCount() {
	const int n = layerCount();
	// Without the blocker the new value, or a value clamped by the new range, would reach
	// on_spinBoxLayerCount_valueChanged() as if the user had entered it.
	const QSignalBlocker blocker(m_ui->spinBoxLayerCount);
	// a built-in type without layers shows 0; a user type never has fewer than one
	m_ui->spinBoxLayerCount->setRange(n == 0 ? 0 : 1, std::max(MAX_LAYERS, n));
	m_ui->spinBoxLayerCount->setValue(n);
}


void ConstructionEditWidget::updateInput(int id) {
	// Must be null before the boxes are set: their index signals run the edit slots, which would
	// otherwise write the new type's values into the previous type.
	m_current = nullptr;
	RZ::ConstructionType* ct = id == -1 ? nullptr : m_db->constructionById(static_cast<unsigned int>(id));
	if (ct == nullptr) {
		m_ui->lineEditNameEn->clear();
		m_ui->lineEditNameDe->clear();
		m_ui->lineEditUValue->clear();
		{
			const QSignalBlocker blocker(m_ui->spinBoxLayerCount);
			m_ui->spinBoxLayerCount->setRange(1, MAX_LAYERS);
			m_ui->spinBoxLayerCount->setValue(1);
		}
		m_ui->lineEditNameEn->setReadOnly(true);
		m_ui->lineEditNameDe->setReadOnly(true);
		m_ui->spinBoxLayerCount->setEnabled(false);
		m_ui->tableWidget->setRowCount(0);
		m_ui->pushButtonKQExport->setEnabled(false);
		// Without a current type this only clears the drawing.
		updateConstructionView();
		return;
	}

	m_ui->lineEditNameEn->setText(ct->name(QStringLiteral("en")));
	m_ui->lineEditNameDe->setText(ct->name(QStringLiteral("de")));
	// long names show their beginning
	m_ui->lineEditNameEn->setCursorPosition(0);
	m_ui->lineEditNameDe->setCursorPosition(0);
	selectKind(m_ui->comboBoxConstructionKind, ct->m_constructionKind);
	selectKind(m_ui->comboBoxInsulationKind, ct->m_insulationKind);
	selectKind(m_ui->comboBoxMaterialKind, ct->m_materialKind);
	selectUserKey(m_ui->comboBoxUserKey1, ct->m_userKey1);
	selectUserKey(m_ui->comboBoxUserKey2, ct->m_userKey2);

	const bool builtIn = ct->m_builtIn;
	// The names are read-only rather than disabled, so their text can still be selected and
	// copied.
	m_ui->lineEditNameEn->setReadOnly(builtIn);
	m_ui->lineEditNameDe->setReadOnly(builtIn);
	for (QWidget* w : QList<QWidget*>{ m_ui->spinBoxLayerCount, m_ui->comboBoxConstructionKind, m_ui->comboBoxInsulationKind,
			m_ui->comboBoxMaterialKind, m_ui->comboBoxUserKey1, m_ui->comboBoxUserKey2 })
		w->setEnabled(!builtIn);
	// A default palette removes the built-in colours that an earlier type may have left.
	const QPalette palette = builtIn ? DBEditorSupport::builtInFieldPalette() : QPalette();
	for (QWidget* w : QList<QWidget*>{ m_ui->lineEditNameEn, m_ui->lineEditNameDe, m_ui->spinBoxLayerCount })
		w->setPalette(palette);
	m_ui->pushButtonKQExport->setEnabled(true);

	// Set before the layer steps below, which read the type through m_current.
	m_current = ct;
	// Showing a type never changes it; only a user type without layers gets its first one.
	const bool layerAdded = layerCount() == 0 && !builtIn;
	if (layerAdded)
		insertDefaultLayer(layerCount());
	showLayerCount();
	updateTable();
	updateConstructionView();
	// The notice comes after the table and the drawing are complete, because the page may react by
	// showing another type.
	if (layerAdded) {
		markChanged();
		emit tableDataChanged();
	}
}


// editingFinished also arrives when the field is left without an edit, so the database is marked
// only if changeName() returns true.
void ConstructionEditWidget::nameEdited(const QString& langId, const QString& text) {
	if (m_current == nullptr || !DBEditorSupport::changeName(*m_current, langId, text))
		return;
	markChanged();
	emit tableDataChanged();
}


void ConstructionEditWidget::on_lineEditNameEn_editingFinished() {
	nameEdited(QStringLiteral("en"), m_ui->lineEditNameEn->text());
}


void ConstructionEditWidget::on_lineEditNameDe_editingFinished() {
	nameEdited(QStringLiteral("de"), m_ui->lineEditNameDe->text());
}


// kind refers to a field of the current type, so the assignment stores the value directly.
// Choosing the stored value again leaves the database unmarked.
void ConstructionEditWidget::kindEdited(QComboBox* comboBox, int& kind) {
	if (m_current == nullptr || m_current->m_builtIn)
		return;
	const int value = comboBox->currentData().toInt();
	if (value == kind)
		return;
	kind = value;
	markChanged();
	emit tableDataChanged();
}


void ConstructionEditWidget::on_comboBoxInsulationKind_currentIndexChanged(int) {
	// Checked here as well as in kindEdited(), because the argument already dereferences
	// m_current.
	if (m_current != nullptr)
		kindEdited(m_ui->comboBoxInsulationKind, m_current->m_insulationKind);
}


void ConstructionEditWidget::on_comboBoxMaterialKind_currentIndexChanged(int) {
	if (m_current != nullptr)
		kindEdited(m_ui->comboBoxMaterialKind, m_current->m_materialKind);
}


void ConstructionEditWidget::on_comboBoxConstructionKind_currentIndexChanged(int) {
	if (m_current == nullptr)
		return;
	// This may notify the model and so change m_current; updateTable() reads the pointer afresh
	// and accepts null.
	kindEdited(m_ui->comboBoxConstructionKind, m_current->m_constructionKind);
	// the far side's label follows the construction kind
	updateTable();
}


// key refers to a field of the current type. The index slots pass no addKey, as their text comes
// from an item of the box; the slots for typed text pass a database function that receives the new
// key. tableDataChanged() is not emitted, since it stands for names, kinds and the layer count.
void ConstructionEditWidget::userKeyEdited(QComboBox* comboBox, QString& key, void (RZ::Database::*addKey)(const QString&)) {
	if (m_current == nullptr || m_current->m_builtIn)
		return;
	const QString text = comboBox->currentText();
	// Leaving the field without an edit ends here too.
	if (text == key)
		return;
	key = text;
	m_db->setModified(true);
	if (addKey != nullptr)
		(m_db->*addKey)(text);
	m_dbModel->setItemModified(m_current->m_id);
}


void ConstructionEditWidget::on_comboBoxUserKey1_currentIndexChanged(int) {
	if (m_current != nullptr)
		userKeyEdited(m_ui->comboBoxUserKey1, m_current->m_userKey1, nullptr);
}


void ConstructionEditWidget::on_comboBoxUserKey2_currentIndexChanged(int) {
	if (m_current != nullptr)
		userKeyEdited(m_ui->comboBoxUserKey2, m_current->m_userKey2, nullptr);
}


void ConstructionEditWidget::onUserKey1EditingFinished() {
	if (m_current != nullptr)
		userKeyEdited(m_ui->comboBoxUserKey1, m_current->m_userKey1, &RZ::Database::addConstructionUserkey1);
}


void ConstructionEditWidget::onUserKey2EditingFinished() {
	if (m_current != nullptr)
		userKeyEdited(m_ui->comboBoxUserKey2, m_current->m_userKey2, &RZ::Database::addConstructionUserkey2);
}


void ConstructionEditWidget::on_spinBoxLayerCount_valueChanged(int n) {
	// Two more rows than layers, for the sides.
	m_ui->tableWidget->setRowCount(n + 2);
	if (m_current == nullptr || m_current->m_builtIn || n < 1 || n == layerCount())
		return;
	// New layers are appended at the room side: going from 3 to 5 adds the indices 3 and 4.
	while (layerCount() < n)
		insertDefaultLayer(layerCount());
	// layers go from the room side
	m_current->m_d.resize(size_t(n));
	// Both lists are cut to the same length, so that each width keeps its material.
	m_current->m_materialIds.resize(size_t(n));
	// The range depends on the count: a type with 20 layers reduced to 18 now allows 1 to 18.
	showLayerCount();
	updateTable();
	updateConstructionView();
	markChanged();
	emit tableDataChanged();
}


// Rebuilds all rows: 0 and n + 1 name the sides, 1 to n show the layers. Without a current type
// the table is left as it is.
void ConstructionEditWidget::updateTable() {
	if (m_current == nullptr)
		return;
	QTableWidget* table = m_ui->tableWidget;
	const int n = layerCount();
	const bool builtIn = m_current->m_builtIn;
	{
		// Each item set would otherwise run tableItemChanged() as if the user had edited it.
		const QSignalBlocker blocker(table);
		table->setRowCount(n + 2);

		const int kind = m_current->m_constructionKind;
		const bool outside = kind == RZ::ConstructionType::CK_OuterWall || kind == RZ::ConstructionType::CK_Roof
			|| kind == RZ::ConstructionType::CK_FloorToGround || kind == RZ::ConstructionType::CK_FloorToOutside;
		const QString farSide = outside ? tr("Outside") : tr("Opposite side");
		const QString roomSide = tr("Room side");
		QFont italic = table->font();
		italic.setItalic(true);
		// Both rows get new items, because after a change of the count they may still hold the
		// cells of a layer; setItem() deletes the old ones.
		for (int row : { 0, n + 1 }) {
			for (int col = 0; col < NUM_COLUMNS; ++col) {
				QTableWidgetItem* item = newItem(QString(), Qt::NoItemFlags, false, false);
				item->setFont(italic);
				table->setItem(row, col, item);
			}
		}
		table->item(0, COL_MATERIAL)->setText(m_roomSideAtTop ? roomSide : farSide);
		table->item(n + 1, COL_MATERIAL)->setText(m_roomSideAtTop ? farSide : roomSide);
		// the side texts may use the whole row
		table->clearSpans();
		// Spans stay at their row number. Without the clearing, growing from 3 to 5 layers would
		// leave row 4, now a layer, covered by the old span.
		table->setSpan(0, COL_MATERIAL, 1, NUM_COLUMNS);
		table->setSpan(n + 1, COL_MATERIAL, 1, NUM_COLUMNS);

		// Material cells are never edited as text; a double click opens the material choice
		// instead.
		const Qt::ItemFlags selectable = builtIn ? Qt::ItemIsEnabled : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
		const Qt::ItemFlags editable = builtIn ? Qt::ItemIsEnabled : Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
		for (int row = 1; row <= n; ++row) {
			const int layer = layerIndexOfRow(row);
			const int materialId = m_current->m_materialIds[size_t(layer)];
			// A negative id is not looked up, since the cast would turn it into a large positive
			// one. Without a material the row shows the prompt and empty properties.
			const RZ::Material* material = materialId < 0 ? nullptr : m_db->materialById(static_cast<unsigned int>(materialId));
			QTableWidgetItem* name = newItem(material != nullptr ? material->name() : tr("<select material>"), selectable, false, builtIn);
			name->setData(Qt::UserRole, material != nullptr ? materialId : 0);
			name->setToolTip(name->text());
			table->setItem(row, COL_MATERIAL, name);
			// Stored in m and shown in cm: 0.115 appears as 11.5.
			table->setItem(row, COL_WIDTH, newItem(number(m_current->m_d[size_t(layer)] * 100, 1), editable, true, builtIn));
			table->setItem(row, COL_RHO, newItem(material ? number(material->m_rho, 0) : QString(), Qt::ItemIsEnabled, true, true));
			table->setItem(row, COL_CET, newItem(material ? number(material->m_cet, 0) : QString(), Qt::ItemIsEnabled, true, true));
			table->setItem(row, COL_LAMBDA, newItem(material ? number(material->m_lambda, 4) : QString(), Qt::ItemIsEnabled, true, true));
		}
	}
	updateUValue();
}


// Handles only the width cells of layer rows. A refused text stays in its cell, marked, while the
// type keeps its previous width.
void ConstructionEditWidget::tableItemChanged(QTableWidgetItem* item) {
	const int row = item->row();
	if (m_current == nullptr || item->column() != COL_WIDTH || row < 1 || row > layerCount())
		return;
	bool ok = false;
	const double centimetres = Ornex::Locale().toDouble(item->text(), &ok);
	// Setting the background or tool tip of the item emits itemChanged again, which would call
	// this slot recursively.
	const QSignalBlocker blocker(m_ui->tableWidget);
	// The limit is in cm: 0.1, which is 1 mm, is still accepted.
	if (!ok || centimetres < 0.1) {
		item->setBackground(QColor(INVALID_BACKGROUND));
		item->setToolTip(!ok ? tr("Invalid number format, please enter a valid decimal number!")
			: tr("Layer widths must be larger than 1 mm. Ignore smaller layers, they will not affect the thermal storage mass!"));
		updateUValue();
		m_dbModel->setItemModified(m_current->m_id);
		return;
	}
	// An empty brush removes the mark of an earlier refused entry.
	item->setBackground(QBrush());
	item->setToolTip(QString());
	const double width = centimetres / 100;
	double& stored = m_current->m_d[size_t(layerIndexOfRow(row))];
	// For a stored 0.115, entering 11.5 gives no change, while 11.6 differs by 0.001 and is
	// stored. One step of the displayed decimal is thus ten times the tolerance.
	const bool changed = std::fabs(width - stored) > WIDTH_TOLERANCE;
	if (changed)
		stored = width;
	updateUValue();
	updateConstructionView();
	// Last, because the notice may change m_current, and stored refers into that type.
	if (changed)
		markChanged();
}


void ConstructionEditWidget::updateUValue() {
	if (m_current == nullptr)
		return;
	// A disabled field stays empty instead of showing a value.
	if (!m_ui->lineEditUValue->isEnabled()) {
		m_ui->lineEditUValue->clear();
		return;
	}
	double u = 0;
	// A false result means that there is no value to show, so u is not used and dashes appear.
	m_ui->lineEditUValue->setText(m_current->calculateUValue(u, *m_db, RSI, RSE) ? number(u, 3) : tr("---"));
}
