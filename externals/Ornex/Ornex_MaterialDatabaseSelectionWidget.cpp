/*
 * Shows materials in a sortable, filtered table with a details pane and keeps one consistent
 * notion of the selected material. Rows come from a MaterialListModel seen through a
 * MaterialFilterProxyModel, so an id is turned into a source row and then mapped to a proxy index
 * before the view is touched. Selection changes, removed rows and resets end in reportSelection(),
 * which refreshes the details and emits materialSelected() if the id differs from m_reportedId.
 * m_reportingBlocked holds this back while the code itself moves the selection. Settings are read
 * before the signals are connected and written in the destructor.
 */
#include "Ornex_MaterialDatabaseSelectionWidget.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "Ornex_MaterialFilterProxyModel.h"
#include "Ornex_MaterialListModel.h"

namespace Ornex {

namespace {

/*! Column order of the list; a parameter not in the widget's set has no column. */
const MaterialBase::parameter_t COLUMN_ORDER[] = {
	MaterialBase::P_Id, MaterialBase::P_Name, MaterialBase::P_Category, MaterialBase::P_Density,
	MaterialBase::P_HeatCapacity, MaterialBase::P_Conductivity, MaterialBase::P_Mu, MaterialBase::P_W80,
	MaterialBase::P_UserDefined, MaterialBase::P_DataSource
};

// Walks COLUMN_ORDER rather than the set, so the result follows the display order: the set
// {P_Density, P_Id} gives P_Id, then P_Density. A parameter missing from COLUMN_ORDER is dropped.
std::vector<MaterialBase::parameter_t> columnsOf(const std::set<MaterialBase::parameter_t>& parameters) {
	std::vector<MaterialBase::parameter_t> columns;
	for (MaterialBase::parameter_t p : COLUMN_ORDER) {
		if (parameters.count(p) != 0)
			columns.push_back(p);
	}
	return columns;
}

const char* const KEY_HEADER = "HeaderState";
const char* const KEY_SPLITTER = "SplitterState";
const char* const KEY_CATEGORY = "CategoryFilter";

} // namespace


MaterialDatabaseSelectionWidget::MaterialDatabaseSelectionWidget(const std::set<MaterialBase::parameter_t>& parameters,
	const QString& organisation, const QString& application, const QString& settingsGroup, QWidget* parent) :
	QWidget(parent),
	m_organisation(organisation),
	m_application(application),
	m_settingsGroup(settingsGroup)
{
	// Both models are children of the widget, so the materials live until QWidget deletes its
	// children, after the destructor body has run.
	m_model = new MaterialListModel(columnsOf(parameters), this);
	m_proxy = new MaterialFilterProxyModel(m_model, this);

	m_nameFilter = new QLineEdit(this);
	m_nameFilter->setPlaceholderText(tr("Material name"));
	m_nameFilter->setClearButtonEnabled(true);
	m_categoryFilter = new QComboBox(this);
	// ALL_CATEGORIES must stay at index 0, because readSettings() and selectMaterial() fall back
	// to that index. The category travels as item data, not as the index: category 0 sits at index
	// 1.
	m_categoryFilter->addItem(tr("All categories"), MaterialFilterProxyModel::ALL_CATEGORIES);
	for (int c = 0; c < MaterialCategory::NUM_MC; ++c) {
		const MaterialCategory category(static_cast<MaterialCategory::category_t>(c));
		m_categoryFilter->addItem(category.toString(), c);
	}

	m_table = new QTableView(this);
	m_table->setModel(m_proxy);
	m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
	m_table->setSelectionMode(QAbstractItemView::SingleSelection);
	m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
	m_table->setSortingEnabled(true);
	m_table->setWordWrap(false);
	m_table->verticalHeader()->setVisible(false);
	m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().lineSpacing() + 6);
	m_table->horizontalHeader()->setStretchLastSection(true);
	m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
	const int idColumn = m_model->columnOf(MaterialBase::P_Id);
	// Without an id column the first column decides the order. A header state restored by
	// readSettings() brings its own sort column.
	m_table->sortByColumn(idColumn >= 0 ? idColumn : 0, Qt::AscendingOrder);
	// widths for the header texts and typical entries (numbers of up to six digits)
	const QFontMetrics fm = m_table->horizontalHeader()->fontMetrics();
	// These widths are defaults; a header state saved earlier replaces them in readSettings().
	for (int c = 0; c < m_model->columnCount(); ++c) {
		int width = fm.horizontalAdvance(m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + 24;
		switch (m_model->columnParameter(c)) {
			case MaterialBase::P_Name: width = std::max(width, fm.horizontalAdvance(QStringLiteral("Reinforced concrete (2 % steel)")) + 24); break;
			case MaterialBase::P_Category: width = std::max(width, fm.horizontalAdvance(QStringLiteral("Foils and membranes")) + 24); break;
			default: width = std::max(width, fm.horizontalAdvance(QStringLiteral("000000")) + 12); break;
		}
		m_table->setColumnWidth(c, width);
	}

	m_detailsTitle = new QLabel(this);
	m_detailsTitle->setTextFormat(Qt::PlainText);
	QFont titleFont = m_detailsTitle->font();
	titleFont.setBold(true);
	m_detailsTitle->setFont(titleFont);
	m_details = new QPlainTextEdit(this);
	m_details->setReadOnly(true);
	m_details->setTabStopDistance(m_details->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));

	QWidget* detailsPane = new QWidget(this);
	QVBoxLayout* detailsLayout = new QVBoxLayout(detailsPane);
	detailsLayout->setContentsMargins(0, 0, 0, 0);
	detailsLayout->addWidget(m_detailsTitle);
	detailsLayout->addWidget(m_details);

	m_splitter = new QSplitter(Qt::Vertical, this);
	m_splitter->addWidget(m_table);
	m_splitter->addWidget(detailsPane);
	m_splitter->setStretchFactor(0, 3);
	m_splitter->setStretchFactor(1, 1);
	// Starting heights only, replaced when a splitter state was saved.
	m_splitter->setSizes({ 300, 100 });
	m_splitter->setChildrenCollapsible(false);

	QHBoxLayout* filterLayout = new QHBoxLayout;
	filterLayout->setContentsMargins(0, 0, 0, 0);
	filterLayout->addWidget(new QLabel(tr("Filter:"), this));
	filterLayout->addWidget(m_nameFilter, 1);
	filterLayout->addWidget(m_categoryFilter);

	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addLayout(filterLayout);
	layout->addWidget(m_splitter, 1);

	// Must come before the connections below, so that restoring the category does not already
	// trigger applyFilters().
	readSettings();

	connect(m_nameFilter, &QLineEdit::textChanged, this, &MaterialDatabaseSelectionWidget::applyFilters);
	connect(m_categoryFilter, QOverload<int>::of(&QComboBox::currentIndexChanged),
			this, &MaterialDatabaseSelectionWidget::applyFilters);
	// setModel() creates the selection model, so this connection has to follow it, and setting
	// another model on the table later would leave it attached to the old one.
	connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &MaterialDatabaseSelectionWidget::reportSelection);
	connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &MaterialDatabaseSelectionWidget::reportSelection);
	// A reset clears the selection without a selectionChanged signal, so the model's own signal is
	// needed to notice it.
	connect(m_proxy, &QAbstractItemModel::modelReset, this, &MaterialDatabaseSelectionWidget::reportSelection);
	// A changed material keeps its id, so only the details need a refresh.
	connect(m_proxy, &QAbstractItemModel::dataChanged, this, &MaterialDatabaseSelectionWidget::showDetails);
	connect(m_table, &QTableView::doubleClicked, this, &MaterialDatabaseSelectionWidget::onDoubleClicked);
	// Hands the restored category to the proxy. The list is still empty and m_reportedId is -1, so
	// nothing is emitted.
	applyFilters();
	showDetails();
}


MaterialDatabaseSelectionWidget::~MaterialDatabaseSelectionWidget() {
	// The table, splitter and combo box still exist here; QWidget deletes them after this body.
	writeSettings();
}


void MaterialDatabaseSelectionWidget::readSettings() {
	QSettings settings(m_organisation, m_application);
	settings.beginGroup(m_settingsGroup);
	const QByteArray header = settings.value(KEY_HEADER).toByteArray();
	if (!header.isEmpty())
		m_table->horizontalHeader()->restoreState(header);
	const QByteArray splitter = settings.value(KEY_SPLITTER).toByteArray();
	if (!splitter.isEmpty())
		m_splitter->restoreState(splitter);
	// A missing key counts as ALL_CATEGORIES. A stored number that the combo box does not list
	// makes findData() return -1, which also ends at index 0.
	const int category = m_categoryFilter->findData(settings.value(KEY_CATEGORY, MaterialFilterProxyModel::ALL_CATEGORIES).toInt());
	m_categoryFilter->setCurrentIndex(category >= 0 ? category : 0);
}


// The category is stored by its item data, as readSettings() looks it up with findData(). The name
// filter is not stored.
void MaterialDatabaseSelectionWidget::writeSettings() const {
	QSettings settings(m_organisation, m_application);
	settings.beginGroup(m_settingsGroup);
	settings.setValue(KEY_HEADER, m_table->horizontalHeader()->saveState());
	settings.setValue(KEY_SPLITTER, m_splitter->saveState());
	settings.setValue(KEY_CATEGORY, m_categoryFilter->currentData().toInt());
}


void MaterialDatabaseSelectionWidget::setMaterials(const std::vector<MaterialBase*>& materials) {
	m_model->setMaterials(materials);
	// The reset has already reported the lost selection through modelReset; this second call emits
	// nothing, since the id then equals m_reportedId.
	reportSelection();
}


bool MaterialDatabaseSelectionWidget::addMaterial(MaterialBase* m) {
	return m_model->addMaterial(m);
}


// The model's dataChanged passes through the proxy, which may sort the row elsewhere or drop it if
// the new name or category fails the filters.
bool MaterialDatabaseSelectionWidget::changeMaterial(MaterialBase* m) {
	return m_model->changeMaterial(m);
}


// An unknown id leaves the list and the selection alone, and the closing report then emits
// nothing.
void MaterialDatabaseSelectionWidget::removeMaterial(int id) {
	m_model->removeMaterial(id);
	reportSelection();
}


void MaterialDatabaseSelectionWidget::selectMaterial(int id) {
	const int sourceRow = m_model->rowOfId(id);
	if (sourceRow == -1) {
		m_table->selectionModel()->clear();
		reportSelection();
		return;
	}
	// The row exists in the model, so an invalid proxy index means that a filter rejects it.
	QModelIndex index = m_proxy->mapFromSource(m_model->index(sourceRow, 0));
	if (!index.isValid()) {
		// the filters hide it: show every material
		m_reportingBlocked = true;
		// Clearing the controls runs applyFilters() through their signals. The block keeps
		// listeners from seeing the selections in between.
		m_nameFilter->clear();
		m_categoryFilter->setCurrentIndex(0);
		m_reportingBlocked = false;
		// Mapped again because the first result belongs to the old filters; with both cleared,
		// each listed material passes.
		index = m_proxy->mapFromSource(m_model->index(sourceRow, 0));
	}
	m_table->selectionModel()->setCurrentIndex(index,
		QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	m_table->scrollTo(index);
	// Emits only if the selectionChanged handler has not reported this id already.
	reportSelection();
}


void MaterialDatabaseSelectionWidget::setMaterialNameFilter(const QString& filter) {
	m_nameFilter->setText(filter);
}


// Remembers the selected id, clears the selection, sets both filters and selects the id again if
// its row still passes. With material 12 selected, a filter that keeps it causes no signal, as 12
// equals m_reportedId; one that hides it causes a single materialSelected(-1).
void MaterialDatabaseSelectionWidget::applyFilters() {
	const int selected = currentSelectedId();
	// The former value is put back at the end instead of false, because selectMaterial() gets here
	// with the block already set and still needs it.
	const bool wasBlocked = m_reportingBlocked;
	m_reportingBlocked = true;
	// without this the view would move the selection to a neighbour of a row the filter hides
	m_table->selectionModel()->clear();
	m_proxy->setNameFilter(m_nameFilter->text());
	m_proxy->setCategoryFilter(m_categoryFilter->currentData().toInt());
	const int sourceRow = m_model->rowOfId(selected);
	const QModelIndex index = sourceRow == -1 ? QModelIndex() : m_proxy->mapFromSource(m_model->index(sourceRow, 0));
	if (index.isValid())
		m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	m_reportingBlocked = wasBlocked;
	reportSelection();
}


// selectedRows() returns rows selected in full, which the SelectRows behaviour provides. The proxy
// passes IdRole on to the model, so no index mapping is needed.
int MaterialDatabaseSelectionWidget::currentSelectedId() const {
	const QModelIndexList rows = m_table->selectionModel()->selectedRows();
	if (rows.isEmpty())
		return -1;
	return rows.first().data(MaterialListModel::IdRole).toInt();
}


void MaterialDatabaseSelectionWidget::reportSelection() {
	if (m_reportingBlocked)
		return;
	// Refreshed even when the id is the same, since the object behind it may have been replaced.
	showDetails();
	const int id = currentSelectedId();
	if (id == m_reportedId)
		return;
	// Stored before the signal, so a slot that asks selectedMaterialId() or changes the selection
	// again works with the new id.
	m_reportedId = id;
	emit materialSelected(id);
}


void MaterialDatabaseSelectionWidget::showDetails() {
	// With no selection, -1 runs through rowOfId() and material() and comes out as null, so no
	// separate check is needed.
	const MaterialBase* m = m_model->material(m_model->rowOfId(currentSelectedId()));
	if (m == nullptr) {
		m_detailsTitle->setText(tr("No material selected"));
		m_details->clear();
		return;
	}
	// Both texts go into one arg() call, so a "%2" inside a material name is not taken for a
	// placeholder.
	m_detailsTitle->setText(tr("%1 (%2)").arg(m->name(), m->category().toString()));
	m_details->setPlainText(m->infoText());
}


void MaterialDatabaseSelectionWidget::onDoubleClicked(const QModelIndex& index) {
	if (index.isValid())
		emit doubleClickMaterials(index.data(MaterialListModel::IdRole).toInt());
}

} // namespace Ornex
