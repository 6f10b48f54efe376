/*
 * Connects the fields of the heating page to a borrowed heating model. The constructor sets limits
 * and fills the type list; updateUI() must then run to show the model's values, and edits go back
 * through the two slots. updateUI() also passes through the type slot, so a refresh writes the
 * type too.
 */
#include "HeatingModelInputWidget.h"
#include "ui_HeatingModelInputWidget.h"

#include <QSignalBlocker>

#include "RZ_HeatingModel.h"

#include "ValidatedEntry.h"

HeatingModelInputWidget::HeatingModelInputWidget(QWidget* parent, RZ::HeatingModel* heatingModel) :
	QWidget(parent),
	m_ui(new Ui::HeatingModelInputWidget),
	m_heatingModel(heatingModel),
	m_setPointMaximum("HeatingModelTemperature", 30, 0)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	m_ui->scheduleWidget->setup(tr("Set point"), "C", tr("A temperature between 0 and 100 degree C."),
		0, 100, m_setPointMaximum.read(), &m_heatingModel->m_setPointSchedule);

	{
		// filling the combo box must not store a type
		const QSignalBlocker blocker(m_ui->comboBoxHeatingType);
		// The index is stored as the type, so the entries must keep the order of the HT_ values.
		m_ui->comboBoxHeatingType->addItem(tr("No heating"));
		m_ui->comboBoxHeatingType->addItem(tr("Heating with thermostat"));
	}
	m_ui->page1->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->lineEditMaxLoad->setup(0, 1e9,
		tr("Maximum power of heating in [W], must be a value between 0 and 1000000 [kW]."), true, true);
}


HeatingModelInputWidget::~HeatingModelInputWidget() {
	m_setPointMaximum.write(m_ui->scheduleWidget->maximum());
	delete m_ui;
}


void HeatingModelInputWidget::updateUI() {
	m_ui->lineEditMaxLoad->setValue(m_heatingModel->m_maxPower);
	m_ui->scheduleWidget->updateUI();
	int type = m_heatingModel->m_type;
	if (type < 0 || type >= m_ui->comboBoxHeatingType->count())
		type = RZ::HeatingModel::HT_None;
	{
		const QSignalBlocker blocker(m_ui->comboBoxHeatingType);
		m_ui->comboBoxHeatingType->setCurrentIndex(type);
	}
	// With the signal blocked, or the index unchanged, page and schedule editor would not follow
	// the type, so the slot is called directly. A stored type 7, with two entries, ends up as
	// HT_None in the model.
	on_comboBoxHeatingType_currentIndexChanged(type);
}


void HeatingModelInputWidget::on_lineEditMaxLoad_editingFinished() {
	storeValidatedEntry(m_ui->lineEditMaxLoad, m_heatingModel->m_maxPower);
}


void HeatingModelInputWidget::on_comboBoxHeatingType_currentIndexChanged(int index) {
	m_ui->stackedWidget->setCurrentIndex(index);
	m_ui->scheduleWidget->setTypeSelectionEnabled(index != RZ::HeatingModel::HT_None);
	m_heatingModel->m_type = index;
}
