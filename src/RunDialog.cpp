/*
 * Asks for the length of a simulation run and whether result files are written. The constructor
 * presets the check box from QSettings and accept() writes it back, so rejecting the dialog leaves
 * the stored choice alone. In report mode a second button also accepts, so the result code of
 * exec() does not tell skipping from running; m_skipSimulation does.
 */
#include "RunDialog.h"
#include "ui_RunDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include "RZ_Constants.h"

namespace {

const char* const AUTOMATIC_SAVE_KEY = "OutputAutomaticSave";

} // namespace


RunDialog::RunDialog(QWidget* parent) :
	QDialog(parent),
	m_skipSimulation(false),
	m_ui(new Ui::RunDialog)
{
	m_ui->setupUi(this);
	m_ui->checkBox->setChecked(automaticSave());
	m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Run simulation"));
}


RunDialog::~RunDialog() {
	delete m_ui;
}


// Each call adds another label and button, so call it once per dialog.
void RunDialog::setReportMode() {
	// Both inserts go to position 0, so the label inserted later ends up above this spacer.
	m_ui->verticalLayout->insertItem(0, new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
	QLabel* label = new QLabel(tr("Simulation results need to be updated before generating report "
								  "(you may skip the simulation, if input data has not been modified)"), this);
	label->setWordWrap(true);
	m_ui->verticalLayout->insertWidget(0, label);

	QPushButton* skipButton = new QPushButton(tr("Skip simulation"), this);
	// Connected before addButton() because slots run in the order of their connection.
	connect(skipButton, &QPushButton::clicked, this, &RunDialog::onSkipButtonClicked);
	// the accept role makes the button accept the dialog after the skip flag has been set
	m_ui->buttonBox->addButton(skipButton, QDialogButtonBox::AcceptRole);
	m_skipSimulation = false;
	adjustSize();
}


bool RunDialog::twoYearRun() const {
	return m_ui->radioButton2Year->isChecked();
}


bool RunDialog::writeResultsAutomatically() const {
	return m_ui->checkBox->isChecked();
}


bool RunDialog::automaticSave() {
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	return settings.value(AUTOMATIC_SAVE_KEY, false).toBool();
}


void RunDialog::accept() {
	QSettings settings(RZ::INSTITUTION, RZ::PROGRAM_VERSION_NAME);
	settings.setValue(AUTOMATIC_SAVE_KEY, m_ui->checkBox->isChecked());
	QDialog::accept();
}


void RunDialog::onSkipButtonClicked() {
	m_skipSimulation = true;
}
