/*
 * Shows the window types of the database in a filtered table and leaves the user's pick in
 * selectedId. The types pass from the database through m_model and the filtering m_proxy to the
 * view, and the filter fields only hand their values to the proxy. The view deals in proxy
 * indexes, so ids are read after mapping back to the source model. Selection changes, a double
 * click and the buttons all write selectedId, the latter two before the widget closes.
 */
#include "WindowSelectionWidget.h"
#include "ui_WindowSelectionWidget.h"

#include <QHeaderView>
#include <QPushButton>

#include "RZ_Database.h"
#include "RZ_WindowType.h"

#include "DBModelDelegate.h"
#include "SelectionWidgetSupport.h"
#include "WindowDBModel.h"
#include "WindowDBProxyModel.h"

WindowSelectionWidget::WindowSelectionWidget(QWidget* parent, RZ::Database* db) :
	QFrame(parent),
	selectedId(SR_NothingChosen),
	m_ui(new Ui::WindowSelectionWidget),
	m_db(db),
	m_model(nullptr),
	m_proxy(nullptr),
	m_noConstructionButton(nullptr)
{
	m_ui->setupUi(this);
	m_model = new WindowDBModel(this, db);
	m_proxy = new WindowDBProxyModel(this);

	m_noConstructionButton = SelectionWidgetSupport::addNoItemButton(m_ui->buttonBox, tr("No construction"));

	{
		// Blocked because the first entry added to an empty combo box becomes current and would
		// call the filter slot before the proxy has its source model. The proxy therefore starts
		// with its own defaults, not with a value from here. "All" carries the number of
		// GK_Unspecified, as does the last entry of the loop, so both set the same filter value.
		const QSignalBlocker blocker(m_ui->comboBoxGlazingType);
		m_ui->comboBoxGlazingType->addItem(tr("All"), int(RZ::WindowType::GK_Unspecified));
		for (int k = RZ::WindowType::GK_Single; k <= RZ::WindowType::GK_Unspecified; ++k)
			m_ui->comboBoxGlazingType->addItem(RZ::WindowType::glazingKindString(RZ::WindowType::GlazingKind(k)), k);
		m_ui->comboBoxGlazingType->setCurrentIndex(0);
	}
	{
		const QSignalBlocker blocker(m_ui->comboBoxUserKey);
		// The blank entry lets the user drop a key filter again after choosing one.
		m_ui->comboBoxUserKey->addItem(QString());
		for (const QString& key : m_db->m_windowUserkeys)
			m_ui->comboBoxUserKey->addItem(key);
		m_ui->comboBoxUserKey->setCurrentIndex(-1);
	}

	m_proxy->setSourceModel(m_model);
	QTableView* table = m_ui->tableView;
	table->setModel(m_proxy);
	table->setSelectionBehavior(QAbstractItemView::SelectRows);
	table->setSelectionMode(QAbstractItemView::SingleSelection);
	table->setAlternatingRowColors(true);
	table->setSortingEnabled(false);
	table->verticalHeader()->setVisible(false);
	SelectionWidgetSupport::setCompactRowHeight(table);
	QHeaderView* header = table->horizontalHeader();
	// The general mode comes first; the lines after it make exceptions for the first three
	// columns, of which column 2 takes the space left over.
	header->setSectionResizeMode(QHeaderView::ResizeToContents);
	header->setSectionResizeMode(0, QHeaderView::Fixed);
	header->setSectionResizeMode(1, QHeaderView::Fixed);
	header->setSectionResizeMode(2, QHeaderView::Stretch);
	table->setColumnWidth(0, 60);
	table->setColumnWidth(1, 22);
	table->setColumnWidth(2, 70);
	for (int column = 6; column <= 8; ++column)
		table->setColumnWidth(column, 50);
	table->setItemDelegate(new DBModelDelegate(this));
	// The selection model exists only since setModel() and belongs to that model, so this
	// connection has to follow it.
	connect(table->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &WindowSelectionWidget::onWindowSelectionChanged);
	connect(table, &QTableView::doubleClicked, this, &WindowSelectionWidget::onWindowDoubleClicked);
	// a filter that hides the selected row drops the selection without a selection signal
	connect(m_proxy, &QAbstractItemModel::layoutChanged, this, [this]() {
		if (!m_ui->tableView->selectionModel()->hasSelection())
			onWindowSelectionChanged(QItemSelection(), QItemSelection());
	});
}


WindowSelectionWidget::~WindowSelectionWidget() {
	delete m_ui;
}


// Returning early covers both special results, -1 and -2, which would become huge ids in the cast.
// Making the row current also selects it, and selectedId follows through
// onWindowSelectionChanged().
void WindowSelectionWidget::selectWindow(int id) {
	if (id < 0)
		return;
	const QModelIndex index = m_model->indexById(static_cast<unsigned int>(id));
	if (index.isValid())
		m_ui->tableView->setCurrentIndex(m_proxy->mapFromSource(index));
}


int WindowSelectionWidget::windowTypeId(const QModelIndex& proxyIndex) const {
	// The model hands out its window type as a plain pointer under this role. An invalid index
	// yields no data, hence null and SR_NothingChosen.
	const QModelIndex index = m_proxy->mapToSource(proxyIndex);
	const RZ::WindowType* item = static_cast<const RZ::WindowType*>(index.data(Qt::UserRole + 2).value<void*>());
	return item == nullptr ? SR_NothingChosen : static_cast<int>(item->m_id);
}


void WindowSelectionWidget::onWindowSelectionChanged(const QItemSelection& selected, const QItemSelection&) {
	// The argument holds just the newly selected cells. With single row selection they belong to
	// one row, so the first will do; an empty list means the selection was dropped.
	selectedId = selected.indexes().isEmpty() ? SR_NothingChosen : windowTypeId(selected.indexes().first());
}


void WindowSelectionWidget::onWindowDoubleClicked(const QModelIndex& index) {
	// Set here as well, so that the result is the double-clicked row whatever the selection
	// signals did.
	selectedId = windowTypeId(index);
	close();
}


void WindowSelectionWidget::on_comboBoxGlazingType_currentIndexChanged(int) {
	m_proxy->setGlazingKindFilter(m_ui->comboBoxGlazingType->currentData().toInt());
}


void WindowSelectionWidget::on_lineEditProducer_textChanged(const QString& text) {
	m_proxy->setProducerFilter(text);
}


void WindowSelectionWidget::on_lineEditProductID_textChanged(const QString& text) {
	m_proxy->setProductIDFilter(text);
}


void WindowSelectionWidget::on_lineEditDataSource_textChanged(const QString& text) {
	m_proxy->setSourceFilter(text);
}


void WindowSelectionWidget::on_comboBoxUserKey_currentIndexChanged(int index) {
	// Without a current entry the filter gets an empty text, the same as for the blank entry.
	m_proxy->setUserKeyFilter(index == -1 ? QString() : m_ui->comboBoxUserKey->currentText());
}


void WindowSelectionWidget::on_buttonBox_clicked(QAbstractButton* button) {
	bool closeWidget = false;
	// The current id goes in, so the helper can keep or replace it; closeWidget tells whether the
	// click ends the choice.
	selectedId = SelectionWidgetSupport::clickedResult(m_ui->buttonBox, button, selectedId, closeWidget);
	if (closeWidget)
		close();
}
