/*
 * Lets the user choose how a movable shading is controlled and puts that choice into the model.
 * The constructor fixes texts, ranges and combo box entries; updateUI() has to follow to bring in
 * the type and the limits. A loaded type and a type picked by the user both pass through
 * on_comboBoxType_currentIndexChanged(), which stores it, turns the stack to the matching page and
 * locks or frees the type selection of the schedule editor. The limit fields bypass that path,
 * each with a slot for one member.
 */
#include "ShadingControlModelInputWidget.h"
#include "ui_ShadingControlModelInputWidget.h"

#include <QSignalBlocker>

#include "RZ_ShadingControlModel.h"

#include "ValidatedEntry.h"

namespace {

/*! Stack page of the radiation limits. */
const int THRESHOLD_PAGE = 1;

} // namespace

ShadingControlModelInputWidget::ShadingControlModelInputWidget(QWidget* parent,
	RZ::ShadingControlModel* shadingControlModel, RZ::DIN4108_2Assessment* din4108_2Assessment) :
	QWidget(parent),
	m_ui(new Ui::ShadingControlModelInputWidget),
	m_shadingControlModel(shadingControlModel),
	m_din4108_2Assessment(din4108_2Assessment)
{
	// Also connects the on_... slots by name, so renaming a widget in the form without its slot
	// cuts the connection and the compiler does not notice.
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	// the display maximum is no setting of this page: a fraction never exceeds 1
	m_ui->scheduleWidget->setup(tr("Shading Control"), "-", tr("A shading percentage, off = 0, on = 1."),
		0, 1, 1, &m_shadingControlModel->m_shadingSchedule);

	{
		// filling the combo box must not store a type
		const QSignalBlocker blocker(m_ui->comboBoxType);
		// The position of an entry is the number stored as m_type and compared with the SCT_
		// constants, so the order of these entries must follow that enumeration.
		m_ui->comboBoxType->addItem(tr("Constant"));
		m_ui->comboBoxType->addItem(tr("Scheduled"));
		m_ui->comboBoxType->addItem(tr("Intensity-Controlled"));
	}

	m_ui->lineEditMaxRadIntensityHor->setup(0, 10000,
		tr("Maximum radiation intensity on horizontal surface should be a value between 0..10000 [W/m2]."), true, true);
	m_ui->lineEditMaxRadIntensityWest->setup(0, 10000,
		tr("Maximum radiation intensity on west surface should be a value between 0..10000 [W/m2]."), true, true);
	m_ui->lineEditMaxRadIntensitySouth->setup(0, 10000,
		tr("Maximum radiation intensity on south surface should be a value between 0..10000 [W/m2]."), true, true);
	m_ui->lineEditMaxRadIntensityNorth->setup(0, 10000,
		tr("Maximum radiation intensity on north surface should be a value between 0..10000 [W/m2]."), true, true);
	m_ui->lineEditMaxRadIntensityEast->setup(0, 10000,
		tr("Maximum radiation intensity on east surface should be a value between 0..10000 [W/m2]."), true, true);

	m_ui->scheduleWidget->setTypeSelectionEnabled(true);
}


ShadingControlModelInputWidget::~ShadingControlModelInputWidget() {
	// The form object only holds pointers; the widgets themselves are children of the page and go
	// with it.
	delete m_ui;
}


void ShadingControlModelInputWidget::updateUI() {
	int type = m_shadingControlModel->m_type;
	// a type the combo box does not offer is shown and stored as constant shading
	if (type < 0 || type >= m_ui->comboBoxType->count())
		type = RZ::ShadingControlModel::SCT_Constant;
	{
		// setCurrentIndex() signals only a changed index, so the slot is called by hand below and
		// the blocker keeps it from running twice. With index 0 shown and type 0 loaded no signal
		// would come, and the stack page would not be set.
		const QSignalBlocker blocker(m_ui->comboBoxType);
		m_ui->comboBoxType->setCurrentIndex(type);
	}
	on_comboBoxType_currentIndexChanged(type);

	m_ui->lineEditMaxRadIntensityHor->setValue(m_shadingControlModel->m_maxIntensityHorizontal);
	m_ui->lineEditMaxRadIntensityNorth->setValue(m_shadingControlModel->m_maxIntensityNorth);
	m_ui->lineEditMaxRadIntensityEast->setValue(m_shadingControlModel->m_maxIntensityEast);
	m_ui->lineEditMaxRadIntensitySouth->setValue(m_shadingControlModel->m_maxIntensitySouth);
	m_ui->lineEditMaxRadIntensityWest->setValue(m_shadingControlModel->m_maxIntensityWest);

	m_ui->scheduleWidget->updateUI();
	// after the refresh of the editor: a disabled type selection always shows "Constant"
	m_ui->scheduleWidget->setTypeSelectionEnabled(type == RZ::ShadingControlModel::SCT_Scheduled);
}


void ShadingControlModelInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	m_shadingControlModel->m_type = index;
	switch (index) {
		case RZ::ShadingControlModel::SCT_Constant:
			// Constant and scheduled control share page 0; they differ in whether the type of the
			// schedule can be chosen.
			m_ui->stackedWidget->setCurrentIndex(0);
			m_ui->scheduleWidget->setTypeSelectionEnabled(false);
			break;
		case RZ::ShadingControlModel::SCT_Scheduled:
			m_ui->stackedWidget->setCurrentIndex(0);
			m_ui->scheduleWidget->setTypeSelectionEnabled(true);
			break;
		case RZ::ShadingControlModel::SCT_IntensityControlled:
			m_ui->stackedWidget->setCurrentIndex(THRESHOLD_PAGE);
			m_ui->scheduleWidget->setTypeSelectionEnabled(false);
			break;
		default:
			break;
	}
}


// The helper gets the field together with the member to store into. The pairs in these slots must
// match those in updateUI(), or a limit would come back under another orientation.
void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityHor_editingFinished() {
	storeValidatedEntry(m_ui->lineEditMaxRadIntensityHor, m_shadingControlModel->m_maxIntensityHorizontal);
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityWest_editingFinished() {
	storeValidatedEntry(m_ui->lineEditMaxRadIntensityWest, m_shadingControlModel->m_maxIntensityWest);
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensitySouth_editingFinished() {
	storeValidatedEntry(m_ui->lineEditMaxRadIntensitySouth, m_shadingControlModel->m_maxIntensitySouth);
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityEast_editingFinished() {
	storeValidatedEntry(m_ui->lineEditMaxRadIntensityEast, m_shadingControlModel->m_maxIntensityEast);
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityNorth_editingFinished() {
	storeValidatedEntry(m_ui->lineEditMaxRadIntensityNorth, m_shadingControlModel->m_maxIntensityNorth);
}
