#include "ResultsWidget.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "RZ_WendoraModel.h"

ResultsWidget::ResultsWidget(QWidget* parent) :
	QWidget(parent),
	m_tabWidget(new QTabWidget(this)),
	m_moistureLoadsPage(nullptr),
	m_indexMoistureTab(-1),
	m_albedo(0)
{
	m_tabWidget->setTabPosition(QTabWidget::South);
	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_tabWidget);

	m_tabWidget->addTab(new QWidget(this), tr("Temperatures"));
	m_tabWidget->addTab(new QWidget(this), tr("EN 15251"));
	m_tabWidget->addTab(new QWidget(this), tr("Results"));
	m_tabWidget->addTab(new QWidget(this), tr("Radiation Loads"));
	m_tabWidget->addTab(new QWidget(this), tr("Hourly Thermal Loads"));
	m_moistureLoadsPage = new QWidget(this);
	m_indexMoistureTab = m_tabWidget->addTab(m_moistureLoadsPage, tr("Hourly Moisture Loads"));
	m_tabWidget->addTab(new QWidget(this), tr("Monthly Thermal Load"));

	QWidget* annualResults = new QWidget(this);
	QHBoxLayout* annualLayout = new QHBoxLayout(annualResults);
	annualLayout->setContentsMargins(0, 0, 0, 0);
	annualLayout->addWidget(new QWidget(annualResults));
	annualLayout->addWidget(new QWidget(annualResults));
	m_tabWidget->addTab(annualResults, tr("Annual Results"));

	m_tabWidget->setCurrentIndex(0);
}


void ResultsWidget::updateLoads(const RZ::Climate*) {
	// the climate views take the climate here
}


void ResultsWidget::updateResults(const RZ::WendoraModel& model, const RZ::OutputManager&) {
	const bool moistureTabShown = m_tabWidget->indexOf(m_moistureLoadsPage) != -1;
	if (model.m_room.m_enableMoistureBalance) {
		if (!moistureTabShown)
			m_tabWidget->insertTab(m_indexMoistureTab, m_moistureLoadsPage, tr("Hourly Moisture Loads"));
	}
	else if (moistureTabShown) {
		m_tabWidget->removeTab(m_indexMoistureTab);
	}
}


void ResultsWidget::setAlbedo(double albedo) {
	m_albedo = albedo;
}
