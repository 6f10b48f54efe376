/*
 * Shows a mechanical ventilation model in line edits, a type list and two schedule editors, and
 * writes edits straight back to it. The constructor sets limits, entries and schedule addresses;
 * the model's values appear with updateUI(). A type change, by the user or by a refresh, goes
 * through one slot, which switches the page, picks the visible schedule editor and stores the
 * type.
 */
#include "MechanicalVentilationInputWidget.h"
#include "ui_MechanicalVentilationInputWidget.h"

#include <QSignalBlocker>

#include "RZ_MechanicalVentilationModel.h"

#include "ValidatedEntry.h"

MechanicalVentilationInputWidget::MechanicalVentilationInputWidget(QWidget* parent,
	RZ::MechanicalVentilationModel* ventilationModel) :
	QWidget(parent),
	m_ui(new Ui::MechanicalVentilationInputWidget),
	m_ventilationModel(ventilationModel),
	m_temperatureMaximum("MechanicalVentilationMaxTemperature", 100, -80),
	m_airFlowMaximum("MechanicalVentilationMaxAirFlow", 10000000, 0)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	m_ui->scheduleWidgetSetPoints->setup(tr("Set point"), "C", tr("A temperature between -80 and 100 degree C."),
		-80, 100, m_temperatureMaximum.read(), &m_ventilationModel->m_setPointSchedule);
	m_ui->scheduleWidgetFlowRates->setup(tr("Air flow rate"), "m3/h", tr("The volumetric flow rate must be a postive value."),
		0, 100000, m_airFlowMaximum.read(), &m_ventilationModel->m_airFlowSchedule);

	m_ui->lineEditSupplyTemperature->setup(-80, 100,
		tr("Supply temperature must be a temperature in the range of -80 to 100 degree C."), true, true);
	m_ui->lineEditSupplyFlowRate->setup(0, 10000000, tr("Supply flow rate must be a positive value."), true, false);
	m_ui->lineEditHeatRecoveryEfficiency->setup(0, 100,
		tr("Efficiency of heat recovery system must be a percentage (0 to 100 %)."), true, true);
	m_ui->lineEditHeatRecoverySetpoint->setup(-80, 100,
		tr("Setpoint for heat recovery system, if room temperature is above this setpoint, heat recovery is disabled (-80 to 100 degree C)."),
		true, true);

	{
		// filling the combo box must not store a type
		const QSignalBlocker blocker(m_ui->comboBoxType);
		// setupUi() has already connected the slots by name, and the first addItem() on an empty
		// list changes the current index. The order of the entries matters: the slot compares the
		// index with the MVT_ values and stores it as the type.
		m_ui->comboBoxType->addItem(tr("No mechanical ventilation"));
		m_ui->comboBoxType->addItem(tr("Mechanical ventilation (heat recovery possible)"));
		m_ui->comboBoxType->addItem(tr("Flow rate controlled ventilation (no moisture)"));
		// Until updateUI() runs, the list names the page that the form opens with.
		m_ui->comboBoxType->setCurrentIndex(m_ui->stackedWidget->currentIndex());
	}
	m_ui->page1->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->page2->layout()->setContentsMargins(0, 0, 0, 0);
}


MechanicalVentilationInputWidget::~MechanicalVentilationInputWidget() {
	// The child editors are destroyed later, by the QWidget destructor, so they can still be asked
	// here; m_ui must go last because it holds the pointers to them.
	m_temperatureMaximum.write(m_ui->scheduleWidgetSetPoints->maximum());
	m_airFlowMaximum.write(m_ui->scheduleWidgetFlowRates->maximum());
	delete m_ui;
}


void MechanicalVentilationInputWidget::updateUI() {
	const RZ::MechanicalVentilationModel& model = *m_ventilationModel;
	// setText() does not emit editingFinished, so filling the fields stores nothing. %L1 writes
	// the number in the style of the default locale.
	m_ui->lineEditSupplyFlowRate->setText(tr("%L1").arg(model.m_maxSupplyFlowRate));
	m_ui->lineEditSupplyTemperature->setText(tr("%L1").arg(model.m_supplyTemperature));
	// A fraction of 0.8 shows as 80.
	m_ui->lineEditHeatRecoveryEfficiency->setText(tr("%L1").arg(model.m_heatRecoveryEfficiency * 100));
	m_ui->lineEditHeatRecoverySetpoint->setText(tr("%L1").arg(model.m_heatRecoverySetPoint));

	m_ui->scheduleWidgetSetPoints->updateUI();
	m_ui->scheduleWidgetFlowRates->updateUI();

	// a stored type without entry keeps the combo box's entry, whose type is then stored
	{
		const QSignalBlocker blocker(m_ui->comboBoxType);
		if (model.m_type >= 0 && model.m_type < m_ui->comboBoxType->count())
			m_ui->comboBoxType->setCurrentIndex(model.m_type);
	}
	// Called directly since the signal was blocked. The slot writes to the object that model
	// refers to, so an unlisted type 5 is replaced here by the list's index.
	on_comboBoxType_currentIndexChanged(m_ui->comboBoxType->currentIndex());
}


void MechanicalVentilationInputWidget::on_lineEditSupplyFlowRate_editingFinished() {
	storeValidatedEntry(m_ui->lineEditSupplyFlowRate, m_ventilationModel->m_maxSupplyFlowRate);
}


void MechanicalVentilationInputWidget::on_lineEditSupplyTemperature_editingFinished() {
	storeValidatedEntry(m_ui->lineEditSupplyTemperature, m_ventilationModel->m_supplyTemperature);
}


void MechanicalVentilationInputWidget::on_lineEditHeatRecoveryEfficiency_editingFinished() {
	// The 100 matches the factor in updateUI(), as the model keeps a fraction while the field and
	// its limits are in percent.
	storeValidatedEntry(m_ui->lineEditHeatRecoveryEfficiency, m_ventilationModel->m_heatRecoveryEfficiency, 100);
}


// Whatever the index, exactly one of the two schedule editors is left visible.
void MechanicalVentilationInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	m_ui->stackedWidget->setCurrentIndex(index);
	switch (index) {
		case RZ::MechanicalVentilationModel::MVT_HeatRecovery:
			m_ui->scheduleWidgetSetPoints->hide();
			m_ui->scheduleWidgetFlowRates->show();
			m_ui->groupBoxSchedules->setTitle(tr("Schedule for air flow rates"));
			break;
		case RZ::MechanicalVentilationModel::MVT_FlowRateControlled:
			m_ui->scheduleWidgetSetPoints->show();
			// Re-enables what the default branch may have switched off on an earlier change.
			m_ui->scheduleWidgetSetPoints->setTypeSelectionEnabled(true);
			m_ui->scheduleWidgetFlowRates->hide();
			m_ui->groupBoxSchedules->setTitle(tr("Schedule for set points"));
			break;
		default:
			m_ui->scheduleWidgetSetPoints->show();
			m_ui->scheduleWidgetSetPoints->setTypeSelectionEnabled(false);
			m_ui->scheduleWidgetFlowRates->hide();
	}
	m_ventilationModel->m_type = index;
}


void MechanicalVentilationInputWidget::on_lineEditHeatRecoverySetpoint_editingFinished() {
	storeValidatedEntry(m_ui->lineEditHeatRecoverySetpoint, m_ventilationModel->m_heatRecoverySetPoint);
}
