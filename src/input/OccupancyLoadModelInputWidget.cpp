/*
 * Fills the occupancy page from the internal loads record and writes the heat per person back once
 * its field is edited; the schedule is edited through the address given to the editor.
 */
#include "OccupancyLoadModelInputWidget.h"
#include "ui_OccupancyLoadModelInputWidget.h"

#include "RZ_InnerLoadsModel.h"

#include "ValidatedEntry.h"

OccupancyLoadModelInputWidget::OccupancyLoadModelInputWidget(QWidget* parent, RZ::InnerLoadsModel* innerLoadsModel) :
	QWidget(parent),
	m_ui(new Ui::OccupancyLoadModelInputWidget),
	m_innerLoadsModel(innerLoadsModel),
	m_occupantsMaximum("OccupancyLoadModelMaxOccupants", 10, 0)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->scheduleWidget->setup(tr("Occupancy"), tr("Number of occupants"), tr("Number of persons in room must be >= 0."),
		0, 100, m_occupantsMaximum.read(), &m_innerLoadsModel->m_occupancySchedule);

	// the occupancy has a single model: no type to choose
	m_ui->labelType->hide();
	m_ui->comboBoxOccupancyLoadType->hide();
	m_ui->page1->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->lineEditPersonLoad->setup(0, 3500,
		tr("Rate of heat emission per person in [W/Person], must be a value between 0 and 3500 [W/Person]."), true, true);
}


OccupancyLoadModelInputWidget::~OccupancyLoadModelInputWidget() {
	// Must precede the delete, since m_ui leads to the editor.
	m_occupantsMaximum.write(m_ui->scheduleWidget->maximum());
	delete m_ui;
}


void OccupancyLoadModelInputWidget::updateUI() {
	// setText() emits no editingFinished, so showing the value does not write it back to the
	// record.
	m_ui->lineEditPersonLoad->setText(tr("%L1").arg(m_innerLoadsModel->m_heatPerPerson));
	m_ui->scheduleWidget->updateUI();
}


void OccupancyLoadModelInputWidget::on_lineEditPersonLoad_editingFinished() {
	// Writes this one field; the equipment schedule in the same record stays untouched.
	storeValidatedEntry(m_ui->lineEditPersonLoad, m_innerLoadsModel->m_heatPerPerson);
}
