/*
 * Lets the user pick one construction type from a filtered list and shows its layers. The combo
 * box slots pass their criteria to the proxy, which sits between the list model and the view.
 * Selection changes, double clicks and buttons all end in selectedId, which the owner reads as the
 * result. View indexes belong to the proxy, so they are mapped to the source model before an item
 * is taken from them.
 */
#include "ConstructionSelectionWidget.h"
#include "ui_ConstructionSelectionWidget.h"

#include <algorithm>

#include <QPushButton>

#include "RZ_ConstructionType.h"
#include "RZ_Database.h"
#include "RZ_Material.h"

#include "ConstructionSelectionListModel.h"
#include "ConstructionSelectionListProxyModel.h"
#include "DBModelDelegate.h"
#include "SelectionWidgetSupport.h"

namespace {

/*! Fills a kind combo box: "All" with the all value, then every kind up to and including the
	all value (whose text the engine gives as the "all" text as well).
*/
template <typename Kind>
void fillKindComboBox(QComboBox* comboBox, const QString& allText, int allValue, QString (*kindText)(Kind)) {
	// setupUi() has already connected the on_..._currentIndexChanged slots, and the first
	// addItem() on an empty box changes its index, so without the blocker filling would trigger
	// the filters.
	const QSignalBlocker blocker(comboBox);
	comboBox->addItem(allText, allValue);
	for (int k = 0; k <= allValue; ++k)
		comboBox->addItem(kindText(static_cast<Kind>(k)), k);
	comboBox->setCurrentIndex(0);
}

// The leading empty entry lets the user lift the filter again. The keys follow in the set's own
// iteration order, which is not sorted.
void fillUserKeyComboBox(QComboBox* comboBox, const QSet<QString>& keys) {
	const QSignalBlocker blocker(comboBox);
	comboBox->addItem(QString());
	for (const QString& key : keys)
		comboBox->addItem(key);
	comboBox->setCurrentIndex(-1);
}

// No current entry (-1, the initial state) and the empty first entry both give an empty string,
// which the proxy takes as "no filter".
QString userKeyFilter(const QComboBox* comboBox) {
	return comboBox->currentIndex() == -1 ? QString() : comboBox->currentText();
}

} // namespace


ConstructionSelectionWidget::ConstructionSelectionWidget(QWidget* parent, RZ::Database* db) :
	QFrame(parent),
	selectedId(SR_NothingChosen),
	m_ui(new Ui::ConstructionSelectionWidget),
	m_db(db),
	m_model(nullptr),
	m_proxy(nullptr),
	m_noConstructionButton(nullptr)
{
	m_ui->setupUi(this);
	// Model, proxy and delegate get this widget as parent because a Qt view doesn't own the ones
	// it is given.
	m_model = new ConstructionSelectionListModel(db, this);
	m_proxy = new ConstructionSelectionListProxyModel(this);

	m_noConstructionButton = SelectionWidgetSupport::addNoItemButton(m_ui->buttonBox, tr("No construction"));

	fillKindComboBox(m_ui->comboBoxInsulationKind, tr("All"), RZ::ConstructionType::NUM_IK,
		&RZ::ConstructionType::insulationKindString);
	fillKindComboBox(m_ui->comboBoxMaterialKind, tr("All"), RZ::ConstructionType::NUM_MK,
		&RZ::ConstructionType::materialKindString);
	fillKindComboBox(m_ui->comboBoxConstructionKind, tr("All"), RZ::ConstructionType::NUM_CK,
		&RZ::ConstructionType::constructionKindString);
	fillUserKeyComboBox(m_ui->comboBoxUserKey1, m_db->m_constructionUserkeys1);
	fillUserKeyComboBox(m_ui->comboBoxUserKey2, m_db->m_constructionUserkeys2);

	m_proxy->setSourceModel(m_model);
	m_ui->listViewConstruction->setModel(m_proxy);
	m_ui->listViewConstruction->setItemDelegate(new DBModelDelegate(this));
	// setModel() gives the view a new selection model, so this connection has to come after it.
	connect(m_ui->listViewConstruction->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &ConstructionSelectionWidget::onConstructionSelectionChanged);
	connect(m_ui->listViewConstruction, &QListView::doubleClicked,
			this, &ConstructionSelectionWidget::onConstructionDoubleClicked);
	// a filter that hides the selected row drops the selection without a selection signal
	connect(m_proxy, &QAbstractItemModel::layoutChanged, this, [this]() {
		// Passing two empty selections takes the "nothing selected" branch, so selectedId can't
		// keep the id of a row that is no longer listed.
		if (!m_ui->listViewConstruction->selectionModel()->hasSelection())
			onConstructionSelectionChanged(QItemSelection(), QItemSelection());
	});

	m_ui->tableWidgetLayers->horizontalHeader()->setVisible(true);
	m_ui->tableWidgetLayers->setHorizontalHeaderLabels(QStringList() << tr("Width [cm]") << tr("Material"));
	m_ui->tableWidgetLayers->verticalHeader()->setVisible(false);
	SelectionWidgetSupport::setCompactRowHeight(m_ui->tableWidgetLayers);
	m_ui->tableWidgetLayers->setAlternatingRowColors(true);
}


ConstructionSelectionWidget::~ConstructionSelectionWidget() {
	// The Ui object is a plain struct outside the QObject tree; the child widgets it points to are
	// destroyed with the frame.
	delete m_ui;
}


void ConstructionSelectionWidget::selectConstruction(int id) {
	// Tested before the cast, because -1 or -2 would turn into a huge unsigned id.
	if (id < 0)
		return;
	const QModelIndex index = m_model->indexById(static_cast<unsigned int>(id));
	// Making the row current also selects it, so selectedId and the layer table follow through
	// onConstructionSelectionChanged().
	if (index.isValid())
		m_ui->listViewConstruction->setCurrentIndex(m_proxy->mapFromSource(index));
}


void ConstructionSelectionWidget::onConstructionSelectionChanged(const QItemSelection& selected, const QItemSelection&) {
	// The argument holds only newly selected ranges; when it is empty, a selection was dropped
	// without a new one taking its place.
	if (selected.indexes().isEmpty()) {
		selectedId = SR_NothingChosen;
		showLayers(nullptr);
		return;
	}
	const QModelIndex index = m_proxy->mapToSource(selected.indexes().first());
	const RZ::ConstructionType* item = static_cast<const RZ::ConstructionType*>(index.data(Qt::UserRole + 2).value<void*>());
	selectedId = item == nullptr ? SR_NothingChosen : static_cast<int>(item->m_id);
	showLayers(item);
}


void ConstructionSelectionWidget::showLayers(const RZ::ConstructionType* item) {
	QTableWidget* table = m_ui->tableWidgetLayers;
	// clear() also removes the header labels but keeps the row count, hence the new labels and the
	// explicit setRowCount() below.
	table->clear();
	table->setHorizontalHeaderLabels(QStringList() << tr("Width [cm]") << tr("Material"));
	if (item == nullptr) {
		table->setRowCount(0);
		return;
	}
	// a damaged construction type may list fewer widths than materials (or the other way round)
	const size_t layerCount = std::min(item->m_d.size(), item->m_materialIds.size());
	// One extra row above and one below the layers: two layers give four rows, with "outside" in
	// row 0, the layers in rows 1 and 2, and "inside" in row 3.
	const int rowCount = static_cast<int>(layerCount) + 2;
	table->setRowCount(rowCount);
	table->setItem(0, 1, new QTableWidgetItem(tr("outside")));
	table->setItem(rowCount - 1, 1, new QTableWidgetItem(tr("inside")));
	for (size_t i = 0; i < layerCount; ++i) {
		const RZ::Material* material = m_db->materialById(static_cast<unsigned int>(item->m_materialIds[i]));
		// An unknown material leaves its row blank; the later layers still keep their own
		// positions.
		if (material == nullptr)
			continue;
		const int row = static_cast<int>(i) + 1;
		// The factor 100 turns metres into the centimetres of the header, so 0.24 is shown as
		// 24.0, with the decimal separator of the default locale.
		QTableWidgetItem* width = new QTableWidgetItem(QStringLiteral("%L1").arg(item->m_d[i] * 100, 0, 'f', 1));
		width->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
		table->setItem(row, 0, width);
		table->setItem(row, 1, new QTableWidgetItem(material->name()));
	}
}


void ConstructionSelectionWidget::onConstructionDoubleClicked(const QModelIndex& index) {
	// The internal pointer of a proxy index is the proxy's own bookkeeping; only the source index
	// carries the construction type.
	const QModelIndex sourceIndex = m_proxy->mapToSource(index);
	const RZ::ConstructionType* item = static_cast<const RZ::ConstructionType*>(sourceIndex.internalPointer());
	selectedId = item == nullptr ? SR_NothingChosen : static_cast<int>(item->m_id);
	close();
}


void ConstructionSelectionWidget::on_buttonBox_clicked(QAbstractButton* button) {
	bool closeWidget = false;
	// The helper gets the current selection and returns the final result; closeWidget stays false,
	// and the widget open, unless the helper sets it.
	selectedId = SelectionWidgetSupport::clickedResult(m_ui->buttonBox, button, selectedId, closeWidget);
	if (closeWidget)
		close();
}


void ConstructionSelectionWidget::on_comboBoxInsulationKind_currentIndexChanged(int) {
	// The kind comes from the entry's data, not its position: "All" sits at index 0, so index 1
	// carries kind 0.
	m_proxy->setInsulationKindFilter(RZ::ConstructionType::InsulationKind(m_ui->comboBoxInsulationKind->currentData().toInt()));
}


void ConstructionSelectionWidget::on_comboBoxMaterialKind_currentIndexChanged(int) {
	m_proxy->setMaterialKindFilter(RZ::ConstructionType::MaterialKind(m_ui->comboBoxMaterialKind->currentData().toInt()));
}


void ConstructionSelectionWidget::on_comboBoxConstructionKind_currentIndexChanged(int) {
	m_proxy->setConstructionKindFilter(RZ::ConstructionType::ConstructionKind(m_ui->comboBoxConstructionKind->currentData().toInt()));
}


void ConstructionSelectionWidget::on_comboBoxUserKey1_currentIndexChanged(int) {
	// The proxy compares whole keys, so the entry's text is passed on unchanged.
	m_proxy->setUserKey1Filter(userKeyFilter(m_ui->comboBoxUserKey1));
}


void ConstructionSelectionWidget::on_comboBoxUserKey2_currentIndexChanged(int) {
	m_proxy->setUserKey2Filter(userKeyFilter(m_ui->comboBoxUserKey2));
}
