/*
 * Copies six text values between the form fields and a borrowed project record. updateUI() loads
 * the fields and, on its first run, connects them to onEditingFinished(), which copies them all
 * back whenever one reports an edit. Because each store writes the whole set, the fields have to
 * be loaded before an edit may be stored; connecting after the load ensures this.
 */
#include "ProjectInformationEditWidget.h"
#include "ui_ProjectInformationEditWidget.h"

#include <QSignalBlocker>
#include <QTextEdit>

#include "RZ_ProjectInformation.h"

ProjectInformationEditWidget::ProjectInformationEditWidget(QWidget* parent, RZ::ProjectInformation* projectInformation) :
	QWidget(parent),
	m_ui(new Ui::ProjectInformationEditWidget),
	m_projectInformation(projectInformation)
{
	m_ui->setupUi(this);
}


ProjectInformationEditWidget::~ProjectInformationEditWidget() {
	// The form object just holds pointers; the widgets are children of this page and go with it.
	delete m_ui;
}


void ProjectInformationEditWidget::updateUI() {
	const QList<QLineEdit*> lineEdits = { m_ui->lineEditProjectName, m_ui->lineEditLocation,
		m_ui->lineEditConstructionID, m_ui->lineEditUser, m_ui->lineEditCompany };
	QTextEdit* description = m_ui->textEditDescription->textEdit();
	{
		const QSignalBlocker b0(m_ui->lineEditProjectName);
		const QSignalBlocker b1(m_ui->lineEditLocation);
		const QSignalBlocker b2(m_ui->lineEditConstructionID);
		const QSignalBlocker b3(m_ui->lineEditUser);
		const QSignalBlocker b4(m_ui->lineEditCompany);
		// setHtml() makes a QTextEdit emit textChanged although nobody typed, so from the second
		// refresh on an unblocked signal would store the fields back into the record.
		const QSignalBlocker b5(description);
		m_ui->lineEditProjectName->setText(m_projectInformation->m_projectName);
		m_ui->lineEditLocation->setText(m_projectInformation->m_location);
		m_ui->lineEditConstructionID->setText(m_projectInformation->m_constructionId);
		m_ui->lineEditUser->setText(m_projectInformation->m_user);
		m_ui->lineEditCompany->setText(m_projectInformation->m_company);
		description->setHtml(m_projectInformation->m_description);
	}
	if (m_connected)
		return;
	m_connected = true;
	for (QLineEdit* edit : lineEdits)
		connect(edit, &QLineEdit::editingFinished, this, &ProjectInformationEditWidget::onEditingFinished);
	connect(description, &QTextEdit::textChanged, this, &ProjectInformationEditWidget::onEditingFinished);
}


void ProjectInformationEditWidget::onEditingFinished() {
	m_projectInformation->m_projectName = m_ui->lineEditProjectName->text();
	m_projectInformation->m_constructionId = m_ui->lineEditConstructionID->text();
	m_projectInformation->m_user = m_ui->lineEditUser->text();
	m_projectInformation->m_company = m_ui->lineEditCompany->text();
	m_projectInformation->m_location = m_ui->lineEditLocation->text();
	m_projectInformation->m_description = m_ui->textEditDescription->htmlText();
}
