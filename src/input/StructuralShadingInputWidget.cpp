#include "StructuralShadingInputWidget.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "RZ_ConstructionType.h"
#include "RZ_Database.h"
#include "RZ_Room.h"
#include "RZ_WindowType.h"

StructuralShadingInputWidget::StructuralShadingInputWidget(QWidget* parent, RZ::Database* db, RZ::Climate* climate, RZ::Room* room) :
	QWidget(parent),
	m_db(db),
	m_climate(climate),
	m_room(room),
	m_table(new QTableWidget(this))
{
	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_table);
	m_table->setColumnCount(8);
	m_table->setHorizontalHeaderLabels({tr("#"), tr("Construction"), tr("Orientation [deg]"), tr("Inclination [deg]"),
										tr("Window type"), tr("Window area [m2]"), tr("Shading object"), tr("Shading file path")});
	m_table->setAlternatingRowColors(true);
	m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
	m_table->verticalHeader()->hide();
}


void StructuralShadingInputWidget::updateUI() {
	m_table->setRowCount(0);
	const std::size_t count = m_room->m_constructions.size();
	for (std::size_t i = 0; i < count; ++i) {
		const RZ::RoomConstruction& c = m_room->m_constructions[i];
		const RZ::WindowType* window = m_db->windowById(c.m_windowTypeId);
		if (c.m_windowTypeId == 0 || window == nullptr)
			continue;
		const RZ::ConstructionType* construction = m_db->constructionById(c.m_constructionTypeId);
		const int row = m_table->rowCount();
		m_table->insertRow(row);
		QString shading;
		QString file;
		if (i < m_room->m_shadingControlModel.m_structuralShading.size()) {
			const RZ::StructuralShading& s = m_room->m_shadingControlModel.m_structuralShading[i];
			QStringList parts;
			if (s.m_hasOverhang)
				parts << tr("overhang");
			if (s.m_hasFinA)
				parts << tr("left fin");
			if (s.m_hasFinB)
				parts << tr("right fin");
			shading = parts.join(QStringLiteral(", "));
			file = s.m_shadingFile;
		}
		const QStringList texts = {QString::number(i), construction != nullptr ? construction->name() : QString(),
								   QStringLiteral("%L1").arg(c.m_orientation), QStringLiteral("%L1").arg(c.m_inclination),
								   window->name(), QStringLiteral("%L1").arg(c.m_windowArea), shading, file};
		for (int column = 0; column < texts.size(); ++column)
			m_table->setItem(row, column, new QTableWidgetItem(texts[column]));
	}
	m_table->resizeColumnsToContents();
}


void StructuralShadingInputWidget::updateColumnWidths() {
	m_table->setColumnWidth(6, 160);
	int others = 0;
	for (int column = 0; column < m_table->columnCount() - 1; ++column)
		others += m_table->columnWidth(column) + 2;
	const int rest = m_table->width() - others - 1;
	if (rest > 100)
		m_table->setColumnWidth(m_table->columnCount() - 1, rest);
}


void StructuralShadingInputWidget::onConstructionDataChanged(const QModelIndex& /*topLeft*/, const QModelIndex& /*bottomRight*/) {
	updateUI();
}
