/*
 * Fills the input page of the room's DIN 4108-2 assessment from its record and writes accepted
 * edits straight back into it. updateUI() leads from record to page: it sets the switches with
 * their signals blocked and then runs the code behind the check boxes itself, which shows or hides
 * the dependent fields and fills them. User input goes the other way through the slots that
 * setupUi() connects by name: numbers are stored when editing ends, switches and explanation texts
 * at once. The assessment is a member of the borrowed room, so the room must outlive the page.
 */
#include "DIN4108_2InputWidget2.h"
#include "ui_DIN4108_2InputWidget2.h"

#include <QEvent>

#include "RZ_DIN4108_2Assessment.h"
#include "RZ_Room.h"

namespace {

/*! Air change rates: stored in 1/s, shown in 1/h. */
const double SECONDS_PER_HOUR = 3600;

/*! Upper bound of the unbounded fields. */
const double NO_LIMIT = 1e30;

/*! The day length of the inner load that the page shows, in hours. */
const double INNER_LOAD_USAGE_HOURS = 12.0;

/*! Stores a typed value when the field holds a valid number that differs from the stored one
	(a stored NaN always differs); returns whether it stored.
*/
bool readChangedValue(const Ornex::ValidatingLineEdit* lineEdit, double stored, double factor, double& value) {
	// The number is converted to the stored unit before the comparison, which is exact: with
	// factor 1/3600 a typed 7.2 gives 0.002. A valid number overwrites value even when the result
	// is false because nothing changed, so callers may use it only after true.
	double number = 0;
	if (!lineEdit->isValidNumber(number))
		return false;
	value = number * factor;
	return !(value == stored);
}

} // namespace


DIN4108_2InputWidget2::DIN4108_2InputWidget2(RZ::Room* room, QWidget* parent) :
	QWidget(parent),
	m_ui(new Ui::DIN4108_2InputWidget2),
	m_assessment(&room->m_din4108_2Assessment),
	m_room(room)
{
	m_ui->setupUi(this);

	{
		const QSignalBlocker blocker(m_ui->comboBoxShadingControlType);
		// The type is kept as item data for findData() in updateUI(). The texts stay empty here,
		// since setCodeTexts() sets them now and again after a language change; it uses the type
		// as row number, so the values must start at 0 and be consecutive.
		for (int type = RZ::DIN4108_2Assessment::DSCT_AlwaysShaded; type <= RZ::DIN4108_2Assessment::DSCT_UserDefined; ++type)
			m_ui->comboBoxShadingControlType->addItem(QString(), type);
		setCodeTexts();
	}

	const QString airChangeMessage = tr("Air change rate must be higher or equal 0 h<sup>-1</sup>");
	m_ui->lineEditVentComOcc->setup(0, NO_LIMIT, airChangeMessage, true, true);
	m_ui->lineEditVentComNonOcc->setup(0, NO_LIMIT, airChangeMessage, true, true);
	m_ui->lineEditMaximumHeatingLoad->setup(0, NO_LIMIT, tr("Maximum heating power must be higher or equal 0 W"), true, true);
	m_ui->lineEditEnhancedDayVentilation->setup(0, NO_LIMIT, airChangeMessage, true, true);
	// The limit is already in 1/h and needs no factor, unlike the stored air change. This first
	// limit for window ventilation holds until applyNightVentilation() or a radio button selects a
	// type.
	m_ui->lineEditEnhancedNightVentilation->setup(0, m_assessment->maxEnhancedNightVentilation(RZ::DIN4108_2Assessment::VT_WindowOnly),
		airChangeMessage, true, true);
	m_ui->lineEditPassiveCoolingLoad->setup(0, NO_LIMIT, tr("Cooling load must be higher or equal 0 [W]"), true, true);
	m_ui->lineEditInnerLoad->setup(0, NO_LIMIT, tr("Inner load must be higher or equal 0 [Wh/m2d]"), true, true);
	m_ui->lineEditHeatingSetpointTemperature->setup(0, 100,
		tr("Heating setpoint temperature must be higher than 0 C and lower than 100 C h"), false, false);
	for (QLineEdit* lineEdit : findChildren<Ornex::ValidatingLineEdit*>()) {
		lineEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
		// the values derived from the building type are shown on the window colour: not to be typed in
		if (lineEdit->isReadOnly()) {
			QPalette palette = lineEdit->palette();
			palette.setColor(QPalette::Base, palette.color(QPalette::Window));
			lineEdit->setPalette(palette);
		}
	}

	// the record decides the switches at the first fill
	const QSignalBlocker dayBlocker(m_ui->checkBoxEnhancedDayVentilation);
	const QSignalBlocker nightBlocker(m_ui->checkBoxEnhancedNightventilation);
	const QSignalBlocker coolingBlocker(m_ui->checkBoxPassiveCooling);
	// The signals stay blocked until the constructor ends, since the toggle slots would write the
	// unchecked state into the record before updateUI() reads it. The show functions therefore
	// have to be called by hand.
	m_ui->checkBoxEnhancedDayVentilation->setChecked(false);
	showDayVentilation(false);
	m_ui->checkBoxEnhancedNightventilation->setChecked(false);
	showNightVentilation(false);
	m_ui->checkBoxPassiveCooling->setChecked(false);
	showPassiveCooling(false);
	// setChecked() emits no clicked(), so the slots of these radio buttons do not run and the
	// stored type stays.
	m_ui->radioButtonEnhancedNormal->setChecked(true);

	updateUI();
}


DIN4108_2InputWidget2::~DIN4108_2InputWidget2() {
	delete m_ui;
}


void DIN4108_2InputWidget2::updateUI() {
	m_ui->tabWidgetDIN4108_2->setCurrentIndex(0);

	const bool residential = m_assessment->m_residential;
	{
		// Checking one radio button of a pair unchecks the other, which emits toggled() as well.
		// Unblocked, on_radioButtonResidential_toggled() would call updateUI() again from within
		// itself.
		const QSignalBlocker residentialBlocker(m_ui->radioButtonResidential);
		const QSignalBlocker commercialBlocker(m_ui->radioButtonCommercial);
		if (residential)
			m_ui->radioButtonResidential->setChecked(true);
		else
			m_ui->radioButtonCommercial->setChecked(true);
	}
	m_ui->lineEditInnerLoad->setValue(m_assessment->innerLoads(INNER_LOAD_USAGE_HOURS));
	setDescriptionTexts();
	// Stored 1/s times 3600 gives the shown 1/h: 0.0005 becomes 1.8.
	m_ui->lineEditVentComOcc->setValue(SECONDS_PER_HOUR * m_assessment->basicVentilationSetting(residential, true, m_room));
	m_ui->lineEditVentComNonOcc->setValue(SECONDS_PER_HOUR * m_assessment->basicVentilationSetting(residential, false, m_room));
	m_ui->lineEditMaximumHeatingLoad->setValue(m_assessment->m_maxHeatingLoad);
	m_ui->lineEditHeatingSetpointTemperature->setValue(m_assessment->roomHeatingSetPointTemperature());
	m_ui->lineEditPassiveCoolingLoad->setValue(m_assessment->m_passiveCoolingMaxLoad);

	{
		const QSignalBlocker blocker(m_ui->checkBoxEnhancedDayVentilation);
		m_ui->checkBoxEnhancedDayVentilation->setChecked(m_assessment->m_enhancedDayVentilation);
	}
	// setChecked() signals only a change and is blocked here, so the handler is called directly:
	// it shows or hides the fields and fills them even when the switch already had the right
	// state. Writing the flag back changes nothing.
	on_checkBoxEnhancedDayVentilation_toggled(m_assessment->m_enhancedDayVentilation);
	{
		const QSignalBlocker blocker(m_ui->checkBoxEnhancedNightventilation);
		m_ui->checkBoxEnhancedNightventilation->setChecked(m_assessment->m_enhancedNightVentilation);
	}
	applyNightVentilation(m_assessment->m_enhancedNightVentilation);
	{
		const QSignalBlocker blocker(m_ui->checkBoxPassiveCooling);
		m_ui->checkBoxPassiveCooling->setChecked(m_assessment->m_passiveCooling);
	}
	on_checkBoxPassiveCooling_toggled(m_assessment->m_passiveCooling);

	// a stored type outside the list becomes the first type
	QComboBox* shadingComboBox = m_ui->comboBoxShadingControlType;
	int index = shadingComboBox->findData(m_assessment->m_dinShadingControlType);
	if (index == -1)
		index = 0;
	{
		const QSignalBlocker blocker(shadingComboBox);
		shadingComboBox->setCurrentIndex(index);
	}
	// Writes a fallback into the record too, so that list, record and listeners agree. The signal
	// below is emitted at each fill, even with an unchanged type, and just once because the combo
	// box is blocked.
	m_assessment->m_dinShadingControlType = shadingComboBox->itemData(index).toInt();
	setShadingExplanation(m_assessment->m_dinShadingControlType);
	emit shadingTypeChanged(m_assessment->m_dinShadingControlType);
	const QSignalBlocker blocker(m_ui->plainTextEditShadingExplanation);
	m_ui->plainTextEditShadingExplanation->setPlainText(m_assessment->m_shadingExplanation);
}


void DIN4108_2InputWidget2::changeEvent(QEvent* event) {
	if (event->type() == QEvent::LanguageChange) {
		// Runs first because retranslateUi() puts the form's texts back; the texts set in code
		// have to follow it.
		m_ui->retranslateUi(this);
		const QSignalBlocker blocker(m_ui->comboBoxShadingControlType);
		setCodeTexts();
	}
	QWidget::changeEvent(event);
}


void DIN4108_2InputWidget2::setCodeTexts() {
	QComboBox* comboBox = m_ui->comboBoxShadingControlType;
	comboBox->setItemText(RZ::DIN4108_2Assessment::DSCT_AlwaysShaded, tr("Always shaded"));
	comboBox->setItemText(RZ::DIN4108_2Assessment::DSCT_NoShading, tr("No shading"));
	comboBox->setItemText(RZ::DIN4108_2Assessment::DSCT_Automated, tr("Automated shading"));
	comboBox->setItemText(RZ::DIN4108_2Assessment::DSCT_UserDefined, tr("User defined shading control"));
	setDescriptionTexts();
	setShadingExplanation(m_assessment->m_dinShadingControlType);
}


// Reads the building type from the record and not from the radio buttons, so it also works in the
// constructor, before updateUI() has set them.
void DIN4108_2InputWidget2::setDescriptionTexts() {
	const bool residential = m_assessment->m_residential;
	m_ui->labelOccupancyTimeDescription->setText(residential ? tr("Daily, 00:00h until 24:00h")
															 : tr("Monday to Friday, 07:00h until 18:00h"));
	m_ui->labelResidenceTimeDescription->setText(residential ? tr("Daily, 05:00h until 23:00h")
															 : tr("Daily, 07:00h until 18:00h"));
}


// An unknown type clears the label. That can happen for a moment in the constructor, where
// setCodeTexts() passes the stored type before updateUI() has replaced a value outside the list.
void DIN4108_2InputWidget2::setShadingExplanation(int type) {
	QString text;
	switch (type) {
		case RZ::DIN4108_2Assessment::DSCT_AlwaysShaded:
			text = tr("Shading is always enabled. Shading factor depends on selected system (see constructions).");
			break;
		case RZ::DIN4108_2Assessment::DSCT_NoShading:
			text = tr("Shading is never enabled.");
			break;
		case RZ::DIN4108_2Assessment::DSCT_Automated:
			text = tr("Shading depends on solar radiation on surface for different directions (N, NO, NW and others).");
			break;
		case RZ::DIN4108_2Assessment::DSCT_UserDefined:
			text = tr("User defined shading system. Settings can be done in shading section of the program.");
			break;
		default:;
	}
	m_ui->labelShadingExplanation->setText(text);
}


// The three show functions change visibility alone. The record keeps values and explanations, so
// they reappear when the switch is turned on again.
void DIN4108_2InputWidget2::showDayVentilation(bool visible) {
	m_ui->labelEnhancedDayVentilation->setVisible(visible);
	m_ui->lineEditEnhancedDayVentilation->setVisible(visible);
	m_ui->labelEnhancedDayVentilationExplanation->setVisible(visible);
	m_ui->plainTextEditIEnhancedDayVentilation->setVisible(visible);
}


void DIN4108_2InputWidget2::showNightVentilation(bool visible) {
	m_ui->radioButtonEnhancedNormal->setVisible(visible);
	m_ui->radioButtonEnhancedCrossVentilation->setVisible(visible);
	m_ui->radioButtonEnhancedmechanicalVentilation->setVisible(visible);
	m_ui->labelEnhancedNightVentilation->setVisible(visible);
	m_ui->labelEnhancedNightVentilationExplanation->setVisible(visible);
	m_ui->plainTextEditEnhancedNightVentilation->setVisible(visible);
	m_ui->lineEditEnhancedNightVentilation->setVisible(visible);
}


void DIN4108_2InputWidget2::showPassiveCooling(bool visible) {
	m_ui->labelPassiveCoolingLoad->setVisible(visible);
	m_ui->lineEditPassiveCoolingLoad->setVisible(visible);
	m_ui->labelPassiveCoolingExplanation->setVisible(visible);
	m_ui->plainTextEditPassiveCoolingExplanation->setVisible(visible);
}


// toggled() comes for checking and unchecking, so this one slot serves both building types. The
// flag is stored first because updateUI() reads it to choose the basic air changes and the
// descriptions.
void DIN4108_2InputWidget2::on_radioButtonResidential_toggled(bool checked) {
	m_assessment->m_residential = checked;
	updateUI();
}


void DIN4108_2InputWidget2::on_checkBoxEnhancedDayVentilation_toggled(bool checked) {
	m_assessment->m_enhancedDayVentilation = checked;
	showDayVentilation(checked);
	if (!checked)
		return;
	m_ui->lineEditEnhancedDayVentilation->setValue(SECONDS_PER_HOUR * m_assessment->enhancedDayVentilationValue());
	const QSignalBlocker blocker(m_ui->plainTextEditIEnhancedDayVentilation);
	m_ui->plainTextEditIEnhancedDayVentilation->setPlainText(m_assessment->m_enhancedDayVentilationExplanation);
}


void DIN4108_2InputWidget2::on_checkBoxEnhancedNightventilation_toggled(bool checked) {
	applyNightVentilation(checked);
}


void DIN4108_2InputWidget2::applyNightVentilation(bool enabled) {
	m_assessment->m_enhancedNightVentilation = enabled;
	showNightVentilation(enabled);
	if (!enabled)
		return;
	const int type = m_assessment->nightVentilationType();
	switch (type) {
		case RZ::DIN4108_2Assessment::VT_WindowOnly: m_ui->radioButtonEnhancedNormal->setChecked(true); break;
		case RZ::DIN4108_2Assessment::VT_CrossVentilation: m_ui->radioButtonEnhancedCrossVentilation->setChecked(true); break;
		case RZ::DIN4108_2Assessment::VT_Mechanical: m_ui->radioButtonEnhancedmechanicalVentilation->setChecked(true); break;
		default:;
	}
	// A type outside the three leaves the radio buttons and the limit as they were. The range test
	// relies on VT_CrossVentilation lying between the other two values. The limit is set before
	// the air change is filled in below.
	if (type >= RZ::DIN4108_2Assessment::VT_WindowOnly && type <= RZ::DIN4108_2Assessment::VT_Mechanical)
		selectNightVentilationType(type);
	m_ui->lineEditEnhancedNightVentilation->setValue(SECONDS_PER_HOUR * m_assessment->enhancedNightVentilationValue());
	const QSignalBlocker blocker(m_ui->plainTextEditEnhancedNightVentilation);
	m_ui->plainTextEditEnhancedNightVentilation->setPlainText(m_assessment->m_enhancedNightVentilationExplanation);
}


void DIN4108_2InputWidget2::on_checkBoxPassiveCooling_toggled(bool checked) {
	m_assessment->m_passiveCooling = checked;
	showPassiveCooling(checked);
	if (!checked)
		return;
	m_ui->lineEditPassiveCoolingLoad->setValue(m_assessment->m_passiveCoolingMaxLoad);
	const QSignalBlocker blocker(m_ui->plainTextEditPassiveCoolingExplanation);
	m_ui->plainTextEditPassiveCoolingExplanation->setPlainText(m_assessment->m_passiveCoolingExplanation);
}


void DIN4108_2InputWidget2::on_radioButtonEnhancedNormal_clicked() {
	selectNightVentilationType(RZ::DIN4108_2Assessment::VT_WindowOnly);
}


void DIN4108_2InputWidget2::on_radioButtonEnhancedCrossVentilation_clicked() {
	selectNightVentilationType(RZ::DIN4108_2Assessment::VT_CrossVentilation);
}


void DIN4108_2InputWidget2::on_radioButtonEnhancedmechanicalVentilation_clicked() {
	selectNightVentilationType(RZ::DIN4108_2Assessment::VT_Mechanical);
}


void DIN4108_2InputWidget2::selectNightVentilationType(int type) {
	// The record gets the type first, then the field its range; check() comes last because it
	// judges the present text by that range.
	m_assessment->setNightVentilationType(RZ::DIN4108_2Assessment::VentilationType(type));
	setupNightVentilationLimit(type);
	// the stored air change stays, even above the new limit: the field shows whether it fits
	m_ui->lineEditEnhancedNightVentilation->check();
}


void DIN4108_2InputWidget2::setupNightVentilationLimit(int type) {
	// One limit feeds both the range and the message, so they agree. Format g drops trailing
	// zeros: a limit of 2.5 reads 2.5.
	const double limit = m_assessment->maxEnhancedNightVentilation(RZ::DIN4108_2Assessment::VentilationType(type));
	m_ui->lineEditEnhancedNightVentilation->setup(0, limit,
		tr("Air change rate must be >= 0 and <= %1 h<sup>-1</sup>").arg(limit, 0, 'g', 6), true, true);
}


void DIN4108_2InputWidget2::on_lineEditMaximumHeatingLoad_editingFinished() {
	double value = 0;
	if (readChangedValue(m_ui->lineEditMaximumHeatingLoad, m_assessment->m_maxHeatingLoad, 1, value))
		m_assessment->m_maxHeatingLoad = value;
}


void DIN4108_2InputWidget2::on_lineEditEnhancedDayVentilation_editingFinished() {
	double value = 0;
	// The typed 1/h is converted back to 1/s, the unit of the stored value it is compared with:
	// 1.8 becomes 0.0005.
	if (readChangedValue(m_ui->lineEditEnhancedDayVentilation, m_assessment->enhancedDayVentilationValue(),
						 1 / SECONDS_PER_HOUR, value))
		m_assessment->setEnhancedDayVentilationValue(value);
}


void DIN4108_2InputWidget2::on_lineEditEnhancedNightVentilation_editingFinished() {
	double value = 0;
	// Which numbers are valid depends on the range set by the last selected ventilation type; a
	// refused entry leaves the stored air change alone.
	if (readChangedValue(m_ui->lineEditEnhancedNightVentilation, m_assessment->enhancedNightVentilationValue(),
						 1 / SECONDS_PER_HOUR, value))
		m_assessment->setEnhancedNightVentilationValue(value);
}


void DIN4108_2InputWidget2::on_lineEditPassiveCoolingLoad_editingFinished() {
	double value = 0;
	if (readChangedValue(m_ui->lineEditPassiveCoolingLoad, m_assessment->m_passiveCoolingMaxLoad, 1, value))
		m_assessment->m_passiveCoolingMaxLoad = value;
}


void DIN4108_2InputWidget2::on_comboBoxShadingControlType_currentIndexChanged(int index) {
	// The index is -1 when no item is current; type 0 stands in then. Otherwise the item data
	// gives the type.
	const int type = index >= 0 ? m_ui->comboBoxShadingControlType->itemData(index).toInt() : 0;
	m_assessment->m_dinShadingControlType = type;
	setShadingExplanation(type);
	emit shadingTypeChanged(type);
}


void DIN4108_2InputWidget2::on_plainTextEditIEnhancedDayVentilation_textChanged() {
	// Like the other three text slots this runs at each change of the text, so no separate step is
	// needed to store it when the page closes.
	m_assessment->m_enhancedDayVentilationExplanation = m_ui->plainTextEditIEnhancedDayVentilation->toPlainText();
}


void DIN4108_2InputWidget2::on_plainTextEditEnhancedNightVentilation_textChanged() {
	m_assessment->m_enhancedNightVentilationExplanation = m_ui->plainTextEditEnhancedNightVentilation->toPlainText();
}


void DIN4108_2InputWidget2::on_plainTextEditShadingExplanation_textChanged() {
	m_assessment->m_shadingExplanation = m_ui->plainTextEditShadingExplanation->toPlainText();
}


void DIN4108_2InputWidget2::on_plainTextEditPassiveCoolingExplanation_textChanged() {
	// on_checkBoxPassiveCooling_toggled() blocks the editor while filling it, so showing the
	// stored text does not come back here as an edit.
	m_assessment->m_passiveCoolingExplanation = m_ui->plainTextEditPassiveCoolingExplanation->toPlainText();
}
