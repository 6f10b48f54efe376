/*
 * Binds a schedule editor to the equipment load schedule inside the borrowed record and carries
 * its display maximum from one use of the page to the next.
 */
#include "EquipmentLoadModelInputWidget.h"
#include "ui_EquipmentLoadModelInputWidget.h"

#include "RZ_InnerLoadsModel.h"

EquipmentLoadModelInputWidget::EquipmentLoadModelInputWidget(QWidget* parent, RZ::InnerLoadsModel* innerLoadsModel) :
	QWidget(parent),
	m_ui(new Ui::EquipmentLoadModelInputWidget),
	m_innerLoadsModel(innerLoadsModel),
	m_loadMaximum("EquipmentLoadModelMaxLoad", 10000, 0)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	// The editor gets the schedule's address just once, so the record must exist already and stay
	// in place while the page is used.
	m_ui->scheduleWidget->setup(tr("Equipment load"), "W/m2",
		tr("Equipment load must be a positive value W/m2 (power per floor area)."), 0, 1e6, m_loadMaximum.read(),
		&m_innerLoadsModel->m_equipmentLoadSchedule);
	m_ui->scheduleWidget->setTypeSelectionEnabled(true);
}


EquipmentLoadModelInputWidget::~EquipmentLoadModelInputWidget() {
	m_loadMaximum.write(m_ui->scheduleWidget->maximum());
	delete m_ui;
}


void EquipmentLoadModelInputWidget::updateUI() {
	m_ui->scheduleWidget->updateUI();
}
