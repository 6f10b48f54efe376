/*
 * Fills the form from a window type inside the database and writes accepted edits straight back
 * into that object. updateInput() looks the type up by id and fills the fields while m_current is
 * null; the slots store nothing in that state, so filling isn't mistaken for editing. Once
 * m_current points to the type, a slot compares the field with the stored value, stores a
 * difference and has the database and the table model told. Edits of the angle table are worked
 * out on copies by ShgcTableRules and shown again through updateShgcView().
 */
#include "WindowEditWidget_2.h"
#include "ui_WindowEditWidget_2.h"

#include <cmath>
#include <vector>

#include <QHeaderView>
#include <QLineEdit>

#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_text.h>

#include "ZUL_LinearSpline.h"

#include "RZ_Database.h"
#include "RZ_WindowType.h"

#include "DBEditorSupport.h"
#include "PlotStyle.h"
#include "ShgcTableRules.h"
#include "WindowDBModel.h"

namespace {

/*! Typed numbers closer than this to the stored ones change nothing. */
const double SAME_NUMBER = 1e-10;
const int SHGC_COLUMN_WIDTH = 50;
const int SHGC_ROW_HEIGHT = 18;

// The font is set on the QwtText itself, so the title is drawn with it and not with the font of
// the axis.
QwtText axisTitle(const QString& text) {
	QwtText title(text);
	title.setFont(PlotStyle::font(9));
	return title;
}

/*! Sets the text and flags of a table cell, creating the item when there is none. The cell gets no
	background of its own: a mark of an earlier refused edit goes.
*/
void setCell(QTableWidget* table, int row, int column, const QString& text, Qt::ItemFlags flags) {
	// The table owns the items it is given, so a new one is not deleted here. Changing an item
	// that sits in the table can raise itemChanged, which on_tableWidget_itemChanged() would take
	// for typing: m_current has to be null while this runs.
	QTableWidgetItem* item = table->item(row, column);
	if (item == nullptr) {
		item = new QTableWidgetItem;
		table->setItem(row, column, item);
	}
	item->setText(text);
	item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
	item->setFlags(flags);
	item->setData(Qt::BackgroundRole, QVariant());
}

} // namespace


WindowEditWidget_2::WindowEditWidget_2(QWidget* parent, RZ::Database* db, WindowDBModel* model) :
	QWidget(parent),
	m_ui(new Ui::WindowEditWidget_2),
	m_db(db),
	m_model(model),
	m_current(nullptr),
	m_curve(nullptr)
{
	// Connects the on_<object name>_<signal> slots by name, so renaming a widget in the form cuts
	// its slot off without a compile error. From here on the slots can fire; m_current is already
	// null and keeps them quiet while the rest of the constructor fills the widgets.
	m_ui->setupUi(this);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);

	DBEditorSupport::showFlagPictures(m_ui->labelNameEn, m_ui->labelNameDe);

	m_ui->lineEditU->setup(0, 10000000, tr("U-value must be a positive number."), false, false);
	m_ui->lineEditg->setup(0, 1, tr("Transmissibility must be a percentage, a value between 0 and 1."), true, true);
	m_ui->lineEditf->setup(0, 1, tr("Frame factor must be a percentage, a value between 0 and 1."), true, true);

	// A wrapped text asks its layout for a height per width, and a scroll area then gives the editor
	// its preferred height instead of the one it has room for; two lines are enough at any width.
	QSizePolicy descriptionPolicy = m_ui->label_7->sizePolicy();
	descriptionPolicy.setHeightForWidth(false);
	m_ui->label_7->setSizePolicy(descriptionPolicy);
	m_ui->label_7->setMinimumHeight(2 * m_ui->label_7->fontMetrics().lineSpacing());

	// the table changes only once the count is complete: typing 25 must not pass through 2 points
	m_ui->spinBox->setKeyboardTracking(false);

	QTableWidget* table = m_ui->tableWidget;
	table->verticalHeader()->setVisible(false);
	table->verticalHeader()->setMinimumSectionSize(SHGC_ROW_HEIGHT);
	table->verticalHeader()->setDefaultSectionSize(SHGC_ROW_HEIGHT);
	setupShgcTableColumns();

	setupPlot();

	// The kinds have to be consecutive numbers, the last one included. Each entry carries its kind
	// as item data, and updateInput() and the slot go by that data and not by the position in the
	// list.
	for (int k = RZ::WindowType::GK_Single; k <= RZ::WindowType::GK_Unspecified; ++k)
		m_ui->comboBoxGlazingType->addItem(RZ::WindowType::glazingKindString(RZ::WindowType::GlazingKind(k)), k);
	// Here the kind number serves as list position, which agrees with the data only as long as
	// GK_Single is 0.
	m_ui->comboBoxGlazingType->setCurrentIndex(RZ::WindowType::GK_Unspecified);

	// Connected by hand because the signal belongs to the line edit within the combo box, which
	// the naming scheme of the other slots doesn't reach. The combo box must be editable in the
	// form, otherwise lineEdit() is null.
	connect(m_ui->comboBoxUserKey->lineEdit(), &QLineEdit::editingFinished,
			this, &WindowEditWidget_2::onUserKeyEditingFinished);

	updateInput(-1);
	// at least 400 pixels, and never narrower than its labels
	setMinimumWidth(qMax(400, minimumSizeHint().width()));
}


// Frees just the struct of pointers; the widgets it points to are children of this editor and go
// with it, and the curve goes with the plot.
WindowEditWidget_2::~WindowEditWidget_2() {
	delete m_ui;
}


// With automatic replotting off, a change shows only after replot(), so code that sets new samples
// must call it. The axis scales are fixed and don't follow the data, which keeps the curves of
// different window types comparable.
void WindowEditWidget_2::setupPlot() {
	QwtPlot* plot = m_ui->shgcPlot;
	plot->setAutoReplot(false);
	plot->setContentsMargins(5, 5, 5, 5);
	plot->setAxisScale(QwtPlot::xBottom, 0, 90);
	plot->setAxisScale(QwtPlot::yLeft, 0, 1);
	plot->setAxisTitle(QwtPlot::xBottom, axisTitle(tr("Incident Angle [Deg]")));
	plot->setAxisTitle(QwtPlot::yLeft, axisTitle(tr("SHGC [-]")));
	plot->setAxisFont(QwtPlot::xBottom, PlotStyle::font(PlotStyle::AXIS_POINT_SIZE));
	plot->setAxisFont(QwtPlot::yLeft, PlotStyle::font(PlotStyle::AXIS_POINT_SIZE));
	plot->setCanvasBackground(PlotStyle::background());
	PlotStyle::createGrid(Qt::gray, Qt::lightGray, true)->attach(plot);

	m_curve = new QwtPlotCurve;
	m_curve->setRenderHint(QwtPlotItem::RenderAntialiased);
	m_curve->setPen(QPen(Qt::black));
	m_curve->setYAxis(QwtPlot::yLeft);
	m_curve->setZ(1);
	// Stays hidden until updateShgcView() has samples for it.
	m_curve->setVisible(false);
	m_curve->attach(plot);
	plot->replot();
}


void WindowEditWidget_2::updateInput(int id) {
	m_current = nullptr;
	// Negative ids are sorted out before the cast: -1 would turn into 4294967295 and be looked up
	// as an ordinary id.
	RZ::WindowType* windowType = id < 0 ? nullptr : m_db->windowById(static_cast<unsigned int>(id));
	if (windowType == nullptr) {
		// nothing to edit: every field locked; the descriptive fields keep what they showed
		m_ui->lineEditNameEn->clear();
		m_ui->lineEditNameDe->clear();
		m_ui->lineEditU->clear();
		m_ui->lineEditg->clear();
		m_ui->lineEditf->clear();
		// Locked, yet in normal colours: the colours of built-in types are kept for a type that is
		// really shown.
		setFieldsLocked(true, false);
		m_ui->tableWidget->clearContents();
		m_ui->spinBox->clear();	// no count without a table
		m_curve->setSamples(QVector<QPointF>());
		m_ui->shgcPlot->replot();
		return;
	}

	setupShgcTableColumns();
	m_ui->lineEditNameEn->setText(windowType->name(QStringLiteral("en")));
	m_ui->lineEditNameDe->setText(windowType->name(QStringLiteral("de")));
	// %L1 writes the number in the default locale, so 1.3 appears as 1,3 under a German one.
	m_ui->lineEditU->setText(QStringLiteral("%L1").arg(windowType->m_uValue, 0, 'g', -1));
	m_ui->lineEditg->setText(QStringLiteral("%L1").arg(windowType->m_gValue, 0, 'g', -1));
	m_ui->lineEditf->setText(QStringLiteral("%L1").arg(windowType->m_glassFraction, 0, 'g', -1));
	setFieldsLocked(windowType->m_builtIn, windowType->m_builtIn);

	updateShgcView(*windowType);

	QComboBox* glazing = m_ui->comboBoxGlazingType;
	// A stored kind that the list doesn't hold is shown as unspecified; the window type itself
	// keeps its number, because m_current is still null.
	const int glazingIndex = glazing->findData(windowType->m_glazingKind, Qt::UserRole, Qt::MatchExactly);
	glazing->setCurrentIndex(glazingIndex == -1 ? int(RZ::WindowType::GK_Unspecified) : glazingIndex);

	QComboBox* userKeys = m_ui->comboBoxUserKey;
	int keyIndex = userKeys->findText(windowType->m_userKey, Qt::MatchExactly | Qt::MatchCaseSensitive);
	// A key the list doesn't know yet is appended so that it can be selected, and stays there for
	// the types shown later. Case counts: "abc" and "ABC" become two entries. An empty key that
	// isn't in the list leaves the index at -1, no selection.
	if (keyIndex == -1 && !windowType->m_userKey.isEmpty()) {
		userKeys->addItem(windowType->m_userKey);
		keyIndex = userKeys->count() - 1;
	}
	userKeys->setCurrentIndex(keyIndex);

	m_ui->lineEditDataSource->setText(windowType->m_dataSource);
	m_ui->lineEditProducer->setText(windowType->m_producer);
	m_ui->lineEditProductID->setText(windowType->m_productId);
	// long texts show their beginning
	for (QLineEdit* edit : {m_ui->lineEditNameEn, m_ui->lineEditNameDe, m_ui->lineEditProducer,
							m_ui->lineEditProductID, m_ui->lineEditDataSource})
		edit->setCursorPosition(0);

	// Must come last. Setting the spin box and the combo boxes above sends their change signals,
	// and with m_current already set the slots would treat half-filled fields as input.
	m_current = windowType;
}


void WindowEditWidget_2::setupShgcTableColumns() {
	QTableWidget* table = m_ui->tableWidget;
	table->horizontalHeader()->setStretchLastSection(true);
	table->setColumnCount(2);
	table->setHorizontalHeaderLabels(QStringList() << tr("[deg]") << tr("[-]"));
}


void WindowEditWidget_2::setFieldsLocked(bool locked, bool builtInColours) {
	// A default palette takes back the colours that an earlier built-in type left on the fields.
	const QPalette palette = builtInColours ? DBEditorSupport::builtInFieldPalette() : QPalette();
	const QList<QLineEdit*> lineEdits = {m_ui->lineEditNameEn, m_ui->lineEditNameDe, m_ui->lineEditU,
		m_ui->lineEditg, m_ui->lineEditf, m_ui->lineEditProducer, m_ui->lineEditProductID, m_ui->lineEditDataSource};
	for (QLineEdit* edit : lineEdits) {
		edit->setReadOnly(locked);
		edit->setPalette(palette);
	}
	m_ui->spinBox->setReadOnly(locked);
	m_ui->spinBox->setPalette(palette);
	m_ui->tableWidget->setPalette(palette);
	m_ui->tableWidget->setEditTriggers(locked ? QAbstractItemView::NoEditTriggers
		: QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
	// A combo box has no read-only state like the line edits, so it is disabled instead.
	m_ui->comboBoxGlazingType->setEnabled(!locked);
	m_ui->comboBoxUserKey->setEnabled(!locked);
}


// Needs m_current to be null: the spin box and the cells send change signals from here, and their
// slots would otherwise resize or edit the table that is being shown. Callers clear the pointer
// and put it back afterwards.
void WindowEditWidget_2::updateShgcView(const RZ::WindowType& windowType) {
	std::vector<double> x, y;
	windowType.generateShgcSplineData(x, y);
	const int count = static_cast<int>(x.size());

	m_ui->spinBox->setValue(count);

	// The table holds values relative to the g-value, the plot shows absolute ones: a relative 0.5
	// at a g-value of 0.6 is drawn at 0.3.
	QVector<QPointF> samples;
	for (int i = 0; i < count; ++i)
		samples << QPointF(x[i], y[i] * windowType.m_gValue);
	m_curve->setSamples(samples);
	m_curve->setVisible(true);
	m_ui->shgcPlot->replot();

	QTableWidget* table = m_ui->tableWidget;
	// Rows beyond the count disappear with their items; added rows have no items yet, which
	// setCell() then creates.
	table->setRowCount(count);
	const Qt::ItemFlags flags = windowType.m_builtIn ? Qt::ItemIsSelectable | Qt::ItemIsEnabled
		: Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
	for (int i = 0; i < count; ++i) {
		setCell(table, i, 0, QStringLiteral("%L1").arg(x[i], 0, 'g', 6), flags);
		// Built-in values are rounded for display to two decimals, 0.8567 to 0.86. An editable
		// type shows up to six significant digits, since the cell text is the starting point of
		// the next edit.
		const QString value = windowType.m_builtIn ? QStringLiteral("%L1").arg(y[i], 0, 'f', 2)
			: QStringLiteral("%L1").arg(y[i], 0, 'g', 6);
		setCell(table, i, 1, value, flags);
	}
	table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
	// never narrower than its header text
	table->setColumnWidth(0, qMax(SHGC_COLUMN_WIDTH, table->horizontalHeader()->sectionSizeHint(0)));
	table->setColumnWidth(1, SHGC_COLUMN_WIDTH);
}


// The signal arrives while setBackground() is still running, so it is enough to clear m_current
// around that one call.
void WindowEditWidget_2::setCellBackground(QTableWidgetItem* item, const QBrush& brush) {
	RZ::WindowType* current = m_current;
	m_current = nullptr;
	item->setBackground(brush);
	m_current = current;
}


// Reads the id from m_current, so a slot that cleared the pointer has to restore it first.
void WindowEditWidget_2::markChanged() {
	m_db->setModified(true);
	m_model->setItemModified(m_current->m_id);
}


void WindowEditWidget_2::storeName(const QString& langId, const QString& text) {
	if (m_current != nullptr && DBEditorSupport::changeName(*m_current, langId, text))
		markChanged();
}


// The validity test comes first because value is set by it and is read only after it succeeded.
// The comparison is needed since editingFinished can also come from merely leaving the field: with
// 1.3 stored and 1.3 shown, nothing is written and the database stays unmodified.
bool WindowEditWidget_2::storeNumber(double& member, const Ornex::ValidatingLineEdit* field) {
	double value;
	if (!field->isValidNumber(value) || std::fabs(value - member) <= SAME_NUMBER)
		return false;
	member = value;
	return true;
}


void WindowEditWidget_2::storeText(QString& member, const QString& text) {
	if (member == text)
		return;
	member = text;
	markChanged();
}


// Reached both by a change of the list index and by the end of typing. When one confirmation
// causes both signals, the second finds the key already stored and returns.
void WindowEditWidget_2::storeUserKey(const QString& text) {
	if (m_current == nullptr || m_current->m_userKey == text)
		return;
	m_current->m_userKey = text;
	m_db->setModified(true);
	// a key confirmed with Enter arrives here as a new list entry: the database learns it either way
	if (!text.isEmpty())
		m_db->addWindowUserkey(text);
	m_model->setItemModified(m_current->m_id);
}


void WindowEditWidget_2::on_lineEditf_editingFinished() {
	if (m_current != nullptr && storeNumber(m_current->m_glassFraction, m_ui->lineEditf))
		markChanged();
}


void WindowEditWidget_2::on_lineEditg_editingFinished() {
	// Storing comes before redrawing, because the curve is the relative table times the g-value:
	// going from 0.6 to 0.5 moves a relative 0.9 from 0.54 to 0.45. The relative values in m_shgc
	// stay as they are.
	if (m_current == nullptr || !storeNumber(m_current->m_gValue, m_ui->lineEditg))
		return;
	RZ::WindowType* current = m_current;
	m_current = nullptr;
	updateShgcView(*current);
	m_current = current;
	markChanged();
}


void WindowEditWidget_2::on_lineEditU_editingFinished() {
	if (m_current != nullptr && storeNumber(m_current->m_uValue, m_ui->lineEditU))
		markChanged();
}


void WindowEditWidget_2::on_lineEditNameEn_editingFinished() {
	storeName(QStringLiteral("en"), m_ui->lineEditNameEn->text());
}


void WindowEditWidget_2::on_lineEditNameDe_editingFinished() {
	storeName(QStringLiteral("de"), m_ui->lineEditNameDe->text());
}


void WindowEditWidget_2::on_spinBox_valueChanged(int count) {
	if (m_current == nullptr)
		return;
	// An unchanged count needs no work, except for MIN_POINTS, which is passed to resize() even
	// then.
	if (count != ShgcTableRules::MIN_POINTS && count == static_cast<int>(m_current->m_shgc.size()))
		return;
	RZ::WindowType* current = m_current;
	m_current = nullptr;
	// The resizing works on copies and a separate table, so a refused count leaves m_shgc
	// untouched.
	std::vector<double> x, y;
	current->generateShgcSplineData(x, y);
	ZUL::LinearSpline table;
	const bool stored = ShgcTableRules::resize(x, y, count, table);
	if (stored)
		current->m_shgc = table;
	// the spin box shows the stored count again when the new table was refused
	updateShgcView(*current);
	m_current = current;
	if (stored)
		markChanged();
}


void WindowEditWidget_2::on_tableWidget_itemChanged(QTableWidgetItem* item) {
	if (m_current == nullptr)
		return;
	const int row = item->row();
	const int column = item->column();
	const QString text = item->text();
	// Marked red before the text is checked: a refusal can then simply return, while an accepted
	// edit is redrawn by updateShgcView(), which takes the colour away.
	setCellBackground(item, QBrush(Qt::red, Qt::SolidPattern));

	std::vector<double> x, y;
	m_current->generateShgcSplineData(x, y);
	ZUL::LinearSpline table;
	// Also the outcome for a column that neither branch handles.
	ShgcTableRules::EditResult result = ShgcTableRules::ER_Refused;
	if (column == 0)
		result = ShgcTableRules::editAngle(x, y, row, text, table);
	else if (column == 1)
		result = ShgcTableRules::editValue(x, y, row, text, table);
	if (result == ShgcTableRules::ER_Refused)
		return;	// the cell stays red with the typed text

	// A result that is neither refused nor taken redraws the stored values, without storing
	// anything or marking a change.
	RZ::WindowType* current = m_current;
	if (result == ShgcTableRules::ER_Taken)
		current->m_shgc = table;
	// rewrites every cell in place (item included) with the stored values on normal background
	m_current = nullptr;
	updateShgcView(*current);
	m_current = current;
	if (result == ShgcTableRules::ER_Taken)
		markChanged();
}


void WindowEditWidget_2::on_comboBoxGlazingType_currentIndexChanged(int index) {
	if (m_current == nullptr || index < 0)
		return;
	// The position is only used to find the kind in the item data. An unchanged kind must not mark
	// the database.
	const int kind = m_ui->comboBoxGlazingType->itemData(index, Qt::UserRole).toInt();
	if (kind == m_current->m_glazingKind)
		return;
	m_current->m_glazingKind = kind;
	markChanged();
}


// The null check can't move into storeText(), as the reference to the member is formed from
// m_current before the call. The same goes for the two slots below.
void WindowEditWidget_2::on_lineEditProducer_editingFinished() {
	if (m_current != nullptr)
		storeText(m_current->m_producer, m_ui->lineEditProducer->text());
}


void WindowEditWidget_2::on_lineEditProductID_editingFinished() {
	if (m_current != nullptr)
		storeText(m_current->m_productId, m_ui->lineEditProductID->text());
}


void WindowEditWidget_2::on_lineEditDataSource_editingFinished() {
	if (m_current != nullptr)
		storeText(m_current->m_dataSource, m_ui->lineEditDataSource->text());
}


// The index is ignored; what counts is the text, which in an editable combo box is the content of
// its line edit.
void WindowEditWidget_2::on_comboBoxUserKey_currentIndexChanged(int) {
	storeUserKey(m_ui->comboBoxUserKey->currentText());
}


// Catches a key that was typed and left without picking a list entry, when no index change reports
// it.
void WindowEditWidget_2::onUserKeyEditingFinished() {
	storeUserKey(m_ui->comboBoxUserKey->currentText());
}
