/*
 * Binds the widgets of a settings page to the room and to the stored program options. updateUI()
 * copies the room into the widgets, and the editing slots write valid input straight back, so
 * there is no separate apply step. The option slots write to ResultsSettings or DatabaseSettings
 * instead. Percentages on the page are fractions in the room. Switching the moisture balance
 * checkbox runs through one slot, which updates the room, the humidity field and the listeners.
 */
#include "AdvancedSettingsInputWidget.h"
#include "ui_AdvancedSettingsInputWidget.h"

#include "DatabaseSettings.h"
#include "ResultsSettings.h"
#include "RZ_Room.h"

namespace {

QString fixed(double value, int decimals) {
	return QStringLiteral("%L1").arg(value, 0, 'f', decimals);
}

// Six significant digits hide the rounding left by the conversion to percent: 0.07 * 100 gives
// 7.000000000000001 and is shown as 7.
QString general(double value) {
	return QStringLiteral("%L1").arg(value, 0, 'g');
}

} // namespace


AdvancedSettingsInputWidget::AdvancedSettingsInputWidget(QWidget* parent, RZ::Room* room) :
	QWidget(parent),
	m_ui(new Ui::AdvancedSettingsInputWidget),
	m_room(room),
	m_moistureBalanceBeforeDIN(false)
{
	// setupUi() also connects the on_... slots by name, so from here on a change to a widget can
	// reach the room or the settings.
	m_ui->setupUi(this);
	m_ui->lineEditInitialT->setup(-100, 100, tr("Please enter an initial temperature in [C] (-100 .. 100)!"), true, true);
	m_ui->lineEditInitialRH->setup(0, 100, tr("Please enter a relative humidity as percentage (0 .. 100 %%)!"), true, true);
	m_ui->lineEditGammaHC->setup(0, 100, tr("Please enter a percentage (0 .. 100 %%)!"), true, true);
	m_ui->lineEditGammaRad->setup(0, 100, tr("Please enter a percentage (0 .. 100 %%)!"), true, true);
	m_ui->lineEditTemperatureLimitOvertemperature->setup(-100, 100,
		tr("Please enter an temperature limit in [C] (-100 .. 100)!"), true, true);

	// nothing is written while the page is set up
	const QSignalBlocker moistureBlocker(m_ui->checkBoxEnableMoistureBalance);
	const QSignalBlocker enPlotBlocker(m_ui->checkBoxENPlotWithoutOccupancy);
	const QSignalBlocker perAreaBlocker(m_ui->checkBoxHeatLoadsPerFloorArea);
	const QSignalBlocker roomSideBlocker(m_ui->checkBoxConstructionRoomSideAtTop);
	// addItem() on an empty combo box makes the first entry current; without this blocker that
	// would store IP_DoNothing over the user's policy before it is read below.
	const QSignalBlocker policyBlocker(m_ui->comboBoxSaveInUserDatabase);
	m_ui->checkBoxEnableMoistureBalance->setChecked(m_room->m_enableMoistureBalance);
	m_ui->checkBoxHeatLoadsPerFloorArea->setChecked(ResultsSettings::heatLoadsPerFloorArea());
	m_ui->checkBoxENPlotWithoutOccupancy->setChecked(ResultsSettings::enPlotWithoutOccupancy());
	m_ui->checkBoxConstructionRoomSideAtTop->setChecked(DatabaseSettings::constructionRoomSideAtTop());

	QComboBox* policies = m_ui->comboBoxSaveInUserDatabase;
	policies->addItem(tr("Do nothing"), int(DatabaseSettings::IP_DoNothing));
	policies->addItem(tr("Ask user"), int(DatabaseSettings::IP_AskUser));
	policies->addItem(tr("Save all automatically"), int(DatabaseSettings::IP_SaveAutomatically));
	// an unknown stored value shows "Ask user" and stays stored until the user picks an entry
	const int index = policies->findData(DatabaseSettings::projectDatabaseImportPolicy());
	policies->setCurrentIndex(index == -1 ? policies->findData(int(DatabaseSettings::IP_AskUser)) : index);
}


AdvancedSettingsInputWidget::~AdvancedSettingsInputWidget() {
	delete m_ui;
}


// For a new project this has to run before setCalculationMode4108Standard(): the mode switch looks
// at the checkbox, not at the room, and would otherwise act on the previous project's setting.
void AdvancedSettingsInputWidget::updateUI() {
	// a new project: a moisture balance switched off by a DIN mode belonged to the one before
	m_moistureBalanceBeforeDIN = false;
	showInitialTemperature();
	showInitialRelativeHumidity();
	m_ui->lineEditGammaHC->setText(general(m_room->m_convectiveFractionInternalLoads * 100));
	m_ui->lineEditGammaRad->setText(general(m_room->m_convectiveFractionSolarLoads * 100));
	m_ui->lineEditTemperatureLimitOvertemperature->setText(fixed(m_room->m_overtemperatureLimit, 2));

	const bool moistureBalance = m_room->m_enableMoistureBalance;
	{
		// toggled() fires only on a change of state, so it is blocked and the two calls below do
		// the rest of the slot's work in either case, exactly once.
		const QSignalBlocker blocker(m_ui->checkBoxEnableMoistureBalance);
		m_ui->checkBoxEnableMoistureBalance->setChecked(moistureBalance);
	}
	enableRelativeHumidity(moistureBalance);
	emit enableMoistureBalanceInputs(moistureBalance);
}


void AdvancedSettingsInputWidget::setCalculationMode4108Standard(bool isDIN) {
	QCheckBox* moistureBalance = m_ui->checkBoxEnableMoistureBalance;
	moistureBalance->setEnabled(!isDIN);
	if (isDIN) {
		if (moistureBalance->isChecked()) {
			// Set only when the balance is on, so a second call with isDIN true finds the box
			// unchecked and keeps the memory. The sequence on, DIN, DIN, not DIN ends with on; a
			// balance that was off stays off.
			m_moistureBalanceBeforeDIN = true;
			// setChecked() works on the disabled box too and emits toggled(), through which the
			// room and the humidity field follow.
			moistureBalance->setChecked(false);
		}
	}
	else if (m_moistureBalanceBeforeDIN) {
		m_moistureBalanceBeforeDIN = false;
		moistureBalance->setChecked(true);
	}
}


void AdvancedSettingsInputWidget::showInitialTemperature() {
	m_ui->lineEditInitialT->setText(fixed(m_room->m_initialTemperature, 2));
}


void AdvancedSettingsInputWidget::showInitialRelativeHumidity() {
	m_ui->lineEditInitialRH->setText(fixed(m_room->m_initialRelativeHumidity * 100, 1));
}


void AdvancedSettingsInputWidget::enableRelativeHumidity(bool enabled) {
	m_ui->lineEditInitialRH->setEnabled(enabled);
	m_ui->labelInitialRH->setEnabled(enabled);
}


void AdvancedSettingsInputWidget::on_lineEditInitialT_editingFinished() {
	double value = 0;
	// Invalid input leaves the room at its last value. Valid input is shown again with two
	// decimals, 20.5 as 20.50; setText() does not emit editingFinished(), so the slot is not
	// entered again.
	if (!m_ui->lineEditInitialT->isValidNumber(value))
		return;
	m_room->m_initialTemperature = value;
	showInitialTemperature();
}


void AdvancedSettingsInputWidget::on_lineEditGammaHC_editingFinished() {
	double value = 0;
	if (m_ui->lineEditGammaHC->isValidNumber(value))
		m_room->m_convectiveFractionInternalLoads = value / 100;
}


void AdvancedSettingsInputWidget::on_lineEditGammaRad_editingFinished() {
	double value = 0;
	if (m_ui->lineEditGammaRad->isValidNumber(value))
		m_room->m_convectiveFractionSolarLoads = value / 100;
}


void AdvancedSettingsInputWidget::on_lineEditTemperatureLimitOvertemperature_editingFinished() {
	double value = 0;
	if (m_ui->lineEditTemperatureLimitOvertemperature->isValidNumber(value))
		m_room->m_overtemperatureLimit = value;
}


void AdvancedSettingsInputWidget::on_checkBoxENPlotWithoutOccupancy_toggled(bool checked) {
	// Stored before the signal, so that receivers reading the setting get the new value.
	ResultsSettings::setENPlotWithoutOccupancy(checked);
	emit outputUpdateNeeded();
}


void AdvancedSettingsInputWidget::on_checkBoxHeatLoadsPerFloorArea_toggled(bool checked) {
	ResultsSettings::setHeatLoadsPerFloorArea(checked);
	emit outputUpdateNeeded();
}


void AdvancedSettingsInputWidget::on_lineEditInitialRH_editingFinished() {
	double value = 0;
	if (!m_ui->lineEditInitialRH->isValidNumber(value))
		return;
	// The field holds percent and the room a fraction: 55.5 is stored as 0.555.
	m_room->m_initialRelativeHumidity = value / 100;
	showInitialRelativeHumidity();
}


void AdvancedSettingsInputWidget::on_checkBoxEnableMoistureBalance_toggled(bool checked) {
	m_room->m_enableMoistureBalance = checked;
	enableRelativeHumidity(checked);
	emit enableMoistureBalanceInputs(checked);
}


void AdvancedSettingsInputWidget::on_checkBoxConstructionRoomSideAtTop_toggled(bool checked) {
	DatabaseSettings::setConstructionRoomSideAtTop(checked);
	emit constructionDisplaySettingsChanged(checked);
}


void AdvancedSettingsInputWidget::on_comboBoxSaveInUserDatabase_currentIndexChanged(int index) {
	if (index >= 0)
		DatabaseSettings::setProjectDatabaseImportPolicy(m_ui->comboBoxSaveInUserDatabase->itemData(index).toInt());
}
