// The construction editor's drawing, its layer operations and the choice of layer materials.
#include "ConstructionEditWidget.h"
#include "ui_ConstructionEditWidget.h"

#include <algorithm>

#include "Ornex_ConstructionViewWidget.h"
#include "Ornex_MessageDialog.h"

#include "RZ_ConstructionType.h"
#include "RZ_Database.h"

#include "MaterialSelectorDialog.h"

namespace {

/*! Layers with an index below this get the standard colours; the others keep the default one. */
const int STANDARD_COLOR_COUNT = 12;

int execMaterialSelector(RZ::Database* db, int materialId, QWidget* parent) {
	MaterialSelectorDialog dialog(db, parent);
	dialog.selectMaterial(materialId);
	if (dialog.exec() != QDialog::Accepted)
		return -1;
	return dialog.selectedId;
}

ConstructionEditWidget::MaterialChooser& materialChooser() {
	static ConstructionEditWidget::MaterialChooser chooser = &execMaterialSelector;
	return chooser;
}

} // namespace


ConstructionEditWidget::MaterialChooser ConstructionEditWidget::setMaterialChooser(MaterialChooser chooser) {
	MaterialChooser previous = materialChooser();
	materialChooser() = chooser ? std::move(chooser) : MaterialChooser(&execMaterialSelector);
	return previous;
}


void ConstructionEditWidget::updateConstructionView() {
	Ornex::ConstructionViewWidget* view = m_ui->widgetConstructionView;
	const int selected = view->selectedLayer();
	view->clear();
	if (m_current == nullptr)
		return;
	QVector<Ornex::ConstructionLayer> layers;
	for (int i = 0; i < layerCount(); ++i) {
		const int materialId = m_current->m_materialIds[size_t(i)];
		const RZ::Material* material = materialId < 0 ? nullptr : m_db->materialById(static_cast<unsigned int>(materialId));
		if (material == nullptr)
			return;	// a layer without material: nothing to draw
		Ornex::ConstructionLayer layer;
		layer.m_width = m_current->m_d[size_t(i)];
		layer.m_name = material->name();
		if (i < STANDARD_COLOR_COUNT)
			layer.m_color = Ornex::ConstructionView::ColorList[i];
		layer.m_id = materialId;
		layers.append(layer);
	}
	view->setData(layers, m_current->m_builtIn, Ornex::ConstructionViewWidget::tr("Outside"),
		Ornex::ConstructionViewWidget::tr("Inside"), 7, true);
	view->selectLayer(selected);
}


bool ConstructionEditWidget::acceptsLayerRequest(int index) const {
	// the drawing offers no edits of built-in types; the editor refuses them all the same
	return m_current != nullptr && !m_current->m_builtIn && index >= 0 && index < layerCount();
}


void ConstructionEditWidget::layersChanged(int selectedIndex) {
	showLayerCount();
	updateTable();
	updateConstructionView();
	m_ui->widgetConstructionView->selectLayer(selectedIndex);
	if (selectedIndex >= 0)
		m_ui->tableWidget->setCurrentCell(rowOfLayerIndex(selectedIndex), 0);
	// last: the page may show another type after the model's notice
	markChanged();
}


void ConstructionEditWidget::constructionViewlayerSelected(int index) {
	if (m_current == nullptr || index < 0 || index >= layerCount())
		return;
	m_ui->tableWidget->setCurrentCell(rowOfLayerIndex(index), 0);
}


void ConstructionEditWidget::constructionViewAssign_material(int index) {
	if (acceptsLayerRequest(index))
		selectLayerMaterial(index);
}


void ConstructionEditWidget::constructionViewInsert_layer(int index, bool left) {
	if (!acceptsLayerRequest(index))
		return;
	// the table shows at most MAX_LAYERS layers of a type that the user edits
	if (layerCount() >= MAX_LAYERS) {
		Ornex::MessageDialog::information(this, tr("Insert layer"),
			tr("A construction type can have at most %1 layers.").arg(MAX_LAYERS));
		return;
	}
	const int position = left ? index : index + 1;
	insertDefaultLayer(position);
	layersChanged(position);
}


void ConstructionEditWidget::constructionViewMove_layer(int index, bool left) {
	if (!acceptsLayerRequest(index))
		return;
	const int other = left ? index - 1 : index + 1;
	if (other < 0 || other >= layerCount())
		return;
	std::swap(m_current->m_d[size_t(index)], m_current->m_d[size_t(other)]);
	std::swap(m_current->m_materialIds[size_t(index)], m_current->m_materialIds[size_t(other)]);
	layersChanged(other);
}


void ConstructionEditWidget::constructionViewRemove_layer(int index) {
	if (!acceptsLayerRequest(index))
		return;
	m_current->m_d.erase(m_current->m_d.begin() + index);
	m_current->m_materialIds.erase(m_current->m_materialIds.begin() + index);
	// a construction type keeps at least one layer
	if (layerCount() == 0)
		insertDefaultLayer(0);
	layersChanged(-1);
}


void ConstructionEditWidget::constructionView_ChangeLayerColor(int, QColor) {
	// layer colours are not stored: the drawing shows the standard colours again
	updateConstructionView();
}


void ConstructionEditWidget::tableItemClicked(QTableWidgetItem* item) {
	const int row = item->row();
	if (m_current == nullptr || item->column() > 1 || row < 1 || row > layerCount())
		return;
	m_ui->widgetConstructionView->selectLayer(layerIndexOfRow(row));
}


void ConstructionEditWidget::onCellDoubleClicked(int row, int col) {
	if (m_current == nullptr || m_current->m_builtIn || col != 0 || row < 1 || row > layerCount())
		return;
	selectLayerMaterial(layerIndexOfRow(row));
}


void ConstructionEditWidget::selectLayerMaterial(int index) {
	const int current = m_current->m_materialIds[size_t(index)];
	const int chosen = materialChooser()(m_db, current, this);
	// the modal dialog let the event loop run: check the type is still shown
	if (chosen < 0 || m_current == nullptr || index >= layerCount() || chosen == current
		|| m_db->materialById(static_cast<unsigned int>(chosen)) == nullptr)
		return;
	m_current->m_materialIds[size_t(index)] = chosen;
	layersChanged(index);
}


void ConstructionEditWidget::setRoomSideAtTop(bool roomSideAtTop) {
	if (roomSideAtTop == m_roomSideAtTop)
		return;
	int layer = -1;
	const int row = m_ui->tableWidget->currentRow();
	if (m_current != nullptr && row >= 1 && row <= layerCount())
		layer = layerIndexOfRow(row);
	m_roomSideAtTop = roomSideAtTop;
	updateTable();
	if (layer >= 0)
		m_ui->tableWidget->setCurrentCell(rowOfLayerIndex(layer), m_ui->tableWidget->currentColumn());
}
