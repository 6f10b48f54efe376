#include "ProjectInformationEditWidget.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>

#include "Ornex_RichTextEditWidget.h"

#include "RZ_ProjectInformation.h"

ProjectInformationEditWidget::ProjectInformationEditWidget(QWidget* parent, RZ::ProjectInformation* projectInformation) :
	QWidget(parent),
	m_projectInformation(projectInformation),
	m_lineEditProjectName(new QLineEdit(this)),
	m_lineEditConstructionId(new QLineEdit(this)),
	m_lineEditUser(new QLineEdit(this)),
	m_lineEditCompany(new QLineEdit(this)),
	m_lineEditLocation(new QLineEdit(this)),
	m_description(new Ornex::RichTextEditWidget(this)),
	m_connected(false)
{
	QFormLayout* layout = new QFormLayout(this);
	layout->addRow(tr("Project name:"), m_lineEditProjectName);
	layout->addRow(tr("Construction ID:"), m_lineEditConstructionId);
	layout->addRow(tr("User:"), m_lineEditUser);
	layout->addRow(tr("Company:"), m_lineEditCompany);
	layout->addRow(tr("Location:"), m_lineEditLocation);
	layout->addRow(tr("Description:"), m_description);
}


void ProjectInformationEditWidget::updateUI() {
	{
		const QSignalBlocker b1(m_lineEditProjectName);
		const QSignalBlocker b2(m_lineEditConstructionId);
		const QSignalBlocker b3(m_lineEditUser);
		const QSignalBlocker b4(m_lineEditCompany);
		const QSignalBlocker b5(m_lineEditLocation);
		const QSignalBlocker b6(m_description->textEdit());
		m_lineEditProjectName->setText(m_projectInformation->m_projectName);
		m_lineEditConstructionId->setText(m_projectInformation->m_constructionId);
		m_lineEditUser->setText(m_projectInformation->m_user);
		m_lineEditCompany->setText(m_projectInformation->m_company);
		m_lineEditLocation->setText(m_projectInformation->m_location);
		m_description->textEdit()->setHtml(m_projectInformation->m_description);
	}
	if (m_connected)
		return;
	m_connected = true;
	for (QLineEdit* edit : {m_lineEditProjectName, m_lineEditConstructionId, m_lineEditUser, m_lineEditCompany, m_lineEditLocation})
		connect(edit, &QLineEdit::editingFinished, this, &ProjectInformationEditWidget::onEditingFinished);
	connect(m_description->textEdit(), &QTextEdit::textChanged, this, &ProjectInformationEditWidget::onEditingFinished);
}


void ProjectInformationEditWidget::onEditingFinished() {
	m_projectInformation->m_projectName = m_lineEditProjectName->text();
	m_projectInformation->m_constructionId = m_lineEditConstructionId->text();
	m_projectInformation->m_user = m_lineEditUser->text();
	m_projectInformation->m_company = m_lineEditCompany->text();
	m_projectInformation->m_location = m_lineEditLocation->text();
	m_projectInformation->m_description = m_description->htmlText();
}
