/*
 * Keeps a natural ventilation model and its input page in step. updateUI() copies the model into
 * the widgets, and the slots copy single edits back; two of the model's values appear in two
 * fields each, and the slots of such a pair refresh the partner. The defaults buttons write a
 * whole set of values into the model and then call updateUI(). A refresh also writes, since the
 * type slot and the occupancy check store what the widgets show. Model and room are borrowed and
 * must stay alive while the page is used.
 */
#include "NaturalVentilationModelInputWidget.h"
#include "ui_NaturalVentilationModelInputWidget.h"

#include <QSignalBlocker>

#include <cmath>

#include "RZ_NaturalVentilationModel.h"
#include "RZ_Room.h"

#include "ValidatedEntry.h"

namespace {

/*! Room height taken for the commercial base rate when the stored one is no positive number. */
const double FALLBACK_ROOM_HEIGHT = 3;

} // namespace


NaturalVentilationModelInputWidget::NaturalVentilationModelInputWidget(QWidget* parent,
	RZ::NaturalVentilationModel* ventilationModel, const RZ::Room* room) :
	QWidget(parent),
	m_ui(new Ui::NaturalVentilationModelInputWidget),
	m_ventilationModel(ventilationModel),
	m_room(room),
	m_airChangeMaximum("NaturalVentilationModelAirChange", 5, 0)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	m_ui->scheduleWidget->setup(tr("Air change rate"), "1/h",
		tr("An air change rate (air changes per hour) must be a positive value."), 0, 1000, m_airChangeMaximum.read(),
		&m_ventilationModel->m_airChangeSchedule);
	m_ui->scheduleWidget->setTypeSelectionEnabled(true);

	{
		// filling the combo box must not store a type
		const QSignalBlocker blocker(m_ui->comboBoxType);
		// The index is stored as the type, so the entries must follow the NVT_ values; their count
		// of four also bounds the types that updateUI() accepts, 0 to 3.
		m_ui->comboBoxType->addItem(tr("No natural ventilation"));
		m_ui->comboBoxType->addItem(tr("Predefined"));
		m_ui->comboBoxType->addItem(tr("User-controlled"));
		m_ui->comboBoxType->addItem(tr("Usage time depending"));
		m_ui->comboBoxType->setCurrentIndex(m_ui->stackedWidget->currentIndex());
	}

	const QString rateError = tr("Ventilation rate (air changes per hour) must be a positive value.");
	// The first two fields show the same model value, so they need equal limits: a value accepted
	// in one is copied into the other.
	for (Ornex::ValidatingLineEdit* edit : { m_ui->lineEditBaseVentilationRate, m_ui->lineEditBaseVentilationRateDIN,
		m_ui->lineEditBaseVentilationRateDINNight })
	{
		edit->setup(0, 5000, rateError, true, true);
	}
	const QString temperatureError = tr("Temperature must be in range -20 and 80 degree C.");
	for (Ornex::ValidatingLineEdit* edit : { m_ui->lineEditMinRoomTemperature, m_ui->lineEditMinRoomTemperatureDay,
		m_ui->lineEditMinRoomTemperatureNight })
	{
		edit->setup(-20, 80, temperatureError, true, true);
	}
	const QString differenceError = tr("Temperature difference must be in range 0 and 40 degree K.");
	m_ui->lineEditTemperatureDifferenceDay->setup(0, 40, differenceError, true, true);
	m_ui->lineEditTemperatureDifferenceNight->setup(0, 40, differenceError, true, true);

	m_ui->page2->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->page3->layout()->setContentsMargins(0, 0, 0, 0);
}


NaturalVentilationModelInputWidget::~NaturalVentilationModelInputWidget() {
	m_airChangeMaximum.write(m_ui->scheduleWidget->maximum());
	delete m_ui;
}


void NaturalVentilationModelInputWidget::updateUI() {
	// a stored type without entry keeps the combo box's entry, whose type is then stored
	int type = m_ventilationModel->m_type;
	if (type < 0 || type >= m_ui->comboBoxType->count())
		type = m_ui->comboBoxType->currentIndex();
	{
		const QSignalBlocker blocker(m_ui->comboBoxType);
		m_ui->comboBoxType->setCurrentIndex(type);
	}
	on_comboBoxType_currentIndexChanged(type);

	const RZ::NaturalVentilationModel& model = *m_ventilationModel;
	m_ui->lineEditBaseVentilationRate->setText(tr("%L1").arg(model.m_baseVentilationRate));
	m_ui->lineEditBaseVentilationRateDIN->setText(tr("%L1").arg(model.m_baseVentilationRate));
	m_ui->lineEditBaseVentilationRateDINNight->setText(tr("%L1").arg(model.m_baseVentilationRateNight));
	m_ui->lineEditMinRoomTemperature->setText(tr("%L1").arg(model.m_dayMinRoomTemperature));
	m_ui->lineEditMinRoomTemperatureDay->setText(tr("%L1").arg(model.m_dayMinRoomTemperature));
	// The night counterpart of m_dayMinRoomTemperature is stored under this different name.
	m_ui->lineEditMinRoomTemperatureNight->setText(tr("%L1").arg(model.m_nightSetPointTemperature));
	m_ui->lineEditTemperatureDifferenceDay->setText(tr("%L1").arg(model.m_dayTemperatureDifference));
	m_ui->lineEditTemperatureDifferenceNight->setText(tr("%L1").arg(model.m_nightTemperatureDifference));

	// Both times must be set before the check, which reads the widgets and stores the pair. With
	// an old window of 7:00 to 18:00 and a new one of 6:00 to 23:00, a check after the first
	// setTime() would store 6:00 to 18:00 and lose the 23:00.
	m_ui->timeEditStart->setTime(model.m_occupancyStart);
	m_ui->timeEditEnd->setTime(model.m_occupancyEnd);
	checkOccupancyTime();

	m_ui->scheduleWidget->updateUI();
}


void NaturalVentilationModelInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	m_ui->stackedWidget->setCurrentIndex(index);
	m_ventilationModel->m_type = index;
	m_ui->scheduleWidget->setTypeSelectionEnabled(index != RZ::NaturalVentilationModel::NVT_None);
}


void NaturalVentilationModelInputWidget::checkOccupancyTime() {
	const QTime start = m_ui->timeEditStart->time();
	const QTime end = m_ui->timeEditEnd->time();
	// The comparison is strict and knows no wrap at midnight: 8:00 to 8:00 and 22:00 to 6:00 are
	// both refused.
	const bool valid = start < end;
	QPalette palette;
	palette.setColor(QPalette::Base, QColor(valid ? "#f9f6c8" : "#ff7777"));
	m_ui->timeEditStart->setPalette(palette);
	m_ui->timeEditEnd->setPalette(palette);
	if (!valid) {
		setToolTip(tr("Start time must not be later than end time."));
		return;
	}
	setToolTip(QString());
	m_ventilationModel->m_occupancyStart = start;
	m_ventilationModel->m_occupancyEnd = end;
}


void NaturalVentilationModelInputWidget::on_timeEditStart_editingFinished() {
	checkOccupancyTime();
}


void NaturalVentilationModelInputWidget::on_timeEditEnd_editingFinished() {
	checkOccupancyTime();
}


// The hours must satisfy 0 <= startHour < endHour <= 23: they index the 24 entries of the cycle,
// QTime(24, 0) is invalid, and the occupancy check refuses an empty window. The ventilation type
// is not set here, so the defaults do not select the usage-time page.
void NaturalVentilationModelInputWidget::setDefaults(double baseRate, double baseRateNight, int startHour, int endHour) {
	RZ::NaturalVentilationModel& model = *m_ventilationModel;
	model.m_baseVentilationRate = baseRate;
	model.m_baseVentilationRateNight = baseRateNight;
	model.m_dayMinRoomTemperature = 23;
	model.m_dayTemperatureDifference = 0;
	model.m_nightSetPointTemperature = 23;
	model.m_nightTemperatureDifference = 0;
	model.m_occupancyStart = QTime(startHour, 0);
	model.m_occupancyEnd = QTime(endHour, 0);

	// hour h covers h:00 to h+1:00: 3 1/h during the occupancy time, 5 1/h outside it
	std::vector<double> cycle(24, 5.0);
	// The end hour is excluded. For 6 to 23, entries 6 to 22 get 3.0, which is 17 hours; entries 0
	// to 5 and 23 keep 5.0.
	for (int h = startHour; h < endHour; ++h)
		cycle[static_cast<size_t>(h)] = 3.0;
	model.m_airChangeSchedule.m_type = RZ::Schedule::ST_DailyCycleWeekdayWeekend;
	model.m_airChangeSchedule.m_weekdayCycle = cycle;
	model.m_airChangeSchedule.m_weekendCycle = cycle;
	// Comes last so that fields, times and schedule editor pick up the new values; the occupancy
	// check then stores the same window again.
	updateUI();
}


void NaturalVentilationModelInputWidget::on_pushButtonResidentialDefaults_clicked() {
	setDefaults(0.5, 0.5, 6, 23);
}


void NaturalVentilationModelInputWidget::on_pushButtonCommercialDefaults_clicked() {
	// a room height from a broken project would give an infinite or negative rate
	double height = m_room->m_roomHeight;
	// Written as !(height > 0) so that NaN, for which the comparison is false, is caught too;
	// isfinite() excludes infinity, which would give a rate of 0.
	if (!(height > 0) || !std::isfinite(height))
		height = FALLBACK_ROOM_HEIGHT;
	// A height of 2.5 gives 1.6 1/h, the fallback of 3 about 1.33 1/h: the lower the room, the
	// higher the rate.
	setDefaults(4 / height, 0.24, 7, 18);
}


void NaturalVentilationModelInputWidget::storeMirroredEntry(Ornex::ValidatingLineEdit* edit,
	Ornex::ValidatingLineEdit* mirror, double& target)
{
	// An invalid entry changes neither the model nor the partner field, which goes on showing its
	// earlier value.
	if (!edit->isValid())
		return;
	storeValidatedEntry(edit, target);
	// The text comes from the stored value, not from the edit. setText() does not emit
	// editingFinished, so the partner's slot does not run in turn.
	mirror->setText(tr("%L1").arg(target));
}


void NaturalVentilationModelInputWidget::on_lineEditBaseVentilationRateDIN_editingFinished() {
	storeMirroredEntry(m_ui->lineEditBaseVentilationRateDIN, m_ui->lineEditBaseVentilationRate, m_ventilationModel->m_baseVentilationRate);
}


void NaturalVentilationModelInputWidget::on_lineEditBaseVentilationRate_editingFinished() {
	storeMirroredEntry(m_ui->lineEditBaseVentilationRate, m_ui->lineEditBaseVentilationRateDIN, m_ventilationModel->m_baseVentilationRate);
}


void NaturalVentilationModelInputWidget::on_lineEditMinRoomTemperature_editingFinished() {
	storeMirroredEntry(m_ui->lineEditMinRoomTemperature, m_ui->lineEditMinRoomTemperatureDay, m_ventilationModel->m_dayMinRoomTemperature);
}


void NaturalVentilationModelInputWidget::on_lineEditMinRoomTemperatureDay_editingFinished() {
	storeMirroredEntry(m_ui->lineEditMinRoomTemperatureDay, m_ui->lineEditMinRoomTemperature, m_ventilationModel->m_dayMinRoomTemperature);
}


// No second field shows the night temperature, so it is stored without mirroring; the same holds
// for the three slots below.
void NaturalVentilationModelInputWidget::on_lineEditMinRoomTemperatureNight_editingFinished() {
	storeValidatedEntry(m_ui->lineEditMinRoomTemperatureNight, m_ventilationModel->m_nightSetPointTemperature);
}


void NaturalVentilationModelInputWidget::on_lineEditTemperatureDifferenceDay_editingFinished() {
	storeValidatedEntry(m_ui->lineEditTemperatureDifferenceDay, m_ventilationModel->m_dayTemperatureDifference);
}


void NaturalVentilationModelInputWidget::on_lineEditTemperatureDifferenceNight_editingFinished() {
	storeValidatedEntry(m_ui->lineEditTemperatureDifferenceNight, m_ventilationModel->m_nightTemperatureDifference);
}


void NaturalVentilationModelInputWidget::on_lineEditBaseVentilationRateDINNight_editingFinished() {
	storeValidatedEntry(m_ui->lineEditBaseVentilationRateDINNight, m_ventilationModel->m_baseVentilationRateNight);
}
