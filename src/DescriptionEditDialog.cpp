/*
 * Sets up and owns a Designer form, and sets the window title again once the base class has
 * handled a language change.
 */
#include "DescriptionEditDialog.h"
#include "ui_DescriptionEditDialog.h"

#include <QEvent>

DescriptionEditDialog::DescriptionEditDialog(QWidget* parent) :
	QDialog(parent),
	m_ui(new Ui::DescriptionEditDialog)
{
	m_ui->setupUi(this);
}


DescriptionEditDialog::~DescriptionEditDialog() {
	delete m_ui;
}


void DescriptionEditDialog::changeEvent(QEvent* event) {
	QDialog::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		setWindowTitle(tr("Dialog"));
}
