/*
 * Links the page's fields with a borrowed cooling model: updateUI() copies type and power from the
 * model to the page, the slots write the user's changes back, and both schedule editors get the
 * addresses of the model's own schedules. The row of the type list doubles as the stored type and
 * as the page number of the stacked widget. The constructor shows neither type nor power, so
 * updateUI() has to follow it.
 */
#include "CoolingModelInputWidget.h"
#include "ui_CoolingModelInputWidget.h"

#include <QSignalBlocker>

#include "RZ_CoolingModel.h"

#include "ValidatedEntry.h"

CoolingModelInputWidget::CoolingModelInputWidget(QWidget* parent, RZ::CoolingModel* coolingModel) :
	QWidget(parent),
	m_ui(new Ui::CoolingModelInputWidget),
	m_coolingModel(coolingModel),
	m_temperatureMaximum("CoolingModelMaxTemperature", 100, -80),
	m_humidityMaximum("CoolingModelMaxRH", 100, 0)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->groupBoxSchedules->setTitle(tr("Schedules for Set Points"));

	m_ui->scheduleWidgetSetPoints->setup(tr("Set point temperature"), "C",
		tr("A temperature between -80 and 100 degree C."), -80, 100, m_temperatureMaximum.read(),
		&m_coolingModel->m_setPointSchedule);
	m_ui->scheduleWidgetRHSetPoints->setup(tr("Set point relative humidity"), "%",
		tr("A relative humidity between 0 and 100 %."), 0, 100, m_humidityMaximum.read(),
		&m_coolingModel->m_rhSetPointSchedule);

	{
		// filling the combo box must not store a type
		const QSignalBlocker blocker(m_ui->comboBoxType);
		// The row order has to follow the values of CT_None and CT_SimpleAC, because the slot
		// takes the row index as the type.
		m_ui->comboBoxType->addItem(tr("No cooling"));
		m_ui->comboBoxType->addItem(tr("Simple A/C model"));
	}
	m_ui->page1->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->lineEditMaxLoad->setup(0, 1e9, tr("Maximum cooling power must be a value between 0 and 1000 MW."), true, true);
}


CoolingModelInputWidget::~CoolingModelInputWidget() {
	// The maxima are read through m_ui, so both must be stored before it is deleted.
	m_temperatureMaximum.write(m_ui->scheduleWidgetSetPoints->maximum());
	m_humidityMaximum.write(m_ui->scheduleWidgetRHSetPoints->maximum());
	delete m_ui;
}


void CoolingModelInputWidget::updateUI() {
	m_ui->lineEditMaxLoad->setValue(m_coolingModel->m_maxPower);
	m_ui->scheduleWidgetSetPoints->updateUI();
	m_ui->scheduleWidgetRHSetPoints->updateUI();
	const int type = m_coolingModel->m_type == RZ::CoolingModel::CT_SimpleAC ?
		RZ::CoolingModel::CT_SimpleAC : RZ::CoolingModel::CT_None;
	{
		const QSignalBlocker blocker(m_ui->comboBoxType);
		m_ui->comboBoxType->setCurrentIndex(type);
	}
	// Called directly because setCurrentIndex() signals nothing when the row is already current,
	// besides being blocked here; page, schedule editors and m_type are thus set at each fill.
	on_comboBoxType_currentIndexChanged(type);
}


void CoolingModelInputWidget::on_lineEditMaxLoad_editingFinished() {
	storeValidatedEntry(m_ui->lineEditMaxLoad, m_coolingModel->m_maxPower);
}


void CoolingModelInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	m_ui->stackedWidget->setCurrentIndex(index);
	if (index == RZ::CoolingModel::CT_None || index == RZ::CoolingModel::CT_SimpleAC) {
		m_ui->scheduleWidgetSetPoints->setTypeSelectionEnabled(index == RZ::CoolingModel::CT_SimpleAC);
		m_ui->scheduleWidgetRHSetPoints->setTypeSelectionEnabled(index == RZ::CoolingModel::CT_SimpleAC);
	}
	m_coolingModel->m_type = index;
}
