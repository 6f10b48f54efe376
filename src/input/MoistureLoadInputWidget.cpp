/*
 * Hands the moisture load schedule of a borrowed model to a schedule editor and keeps the editor's
 * display maximum in the settings between uses of the page.
 */
#include "MoistureLoadInputWidget.h"
#include "ui_MoistureLoadInputWidget.h"

#include "RZ_MoistureLoadModel.h"

MoistureLoadInputWidget::MoistureLoadInputWidget(QWidget* parent, RZ::MoistureLoadModel* moistureLoadModel) :
	QWidget(parent),
	m_ui(new Ui::MoistureLoadInputWidget),
	m_moistureLoadModel(moistureLoadModel),
	m_loadMaximum("MoistureLoadModelMaxLoad", 100000, 0)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->scheduleWidget->setup(tr("Moisture load"), "g/h", tr("Moisture load must be a positive value."),
		0, 100000, m_loadMaximum.read(), &m_moistureLoadModel->m_moistureLoadSchedule);
}


MoistureLoadInputWidget::~MoistureLoadInputWidget() {
	m_loadMaximum.write(m_ui->scheduleWidget->maximum());
	delete m_ui;
}


void MoistureLoadInputWidget::updateUI() {
	// The editor got the schedule's address in the constructor, so a refresh passes nothing.
	m_ui->scheduleWidget->updateUI();
}
