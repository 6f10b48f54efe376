/*
 * Shows a Designer form and turns its buttons into the dialog's result; setupUi connects
 * on_buttonBox_clicked by name, so both names must match.
 */
#include "ConfirmationMessageBox.h"
#include "ui_ConfirmationMessageBox.h"

#include <QPushButton>

ConfirmationMessageBox::ConfirmationMessageBox(QWidget* parent) :
	QDialog(parent),
	m_ui(new Ui::ConfirmationMessageBox)
{
	m_ui->setupUi(this);
}


ConfirmationMessageBox::~ConfirmationMessageBox() {
	delete m_ui;
}


void ConfirmationMessageBox::on_buttonBox_clicked(QAbstractButton* button) {
	if (button == m_ui->buttonBox->button(QDialogButtonBox::Ok))
		accept();
	else
		reject();
}
