#include "ResultsWidget.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "RZ_WendoraModel.h"

#include "EN15251Plot.h"
#include "EnergyRequirementAnnualPlot.h"
#include "MoistureLoadsHourlyPlot.h"
#include "RadiationPlot.h"
#include "ResultsTabWidgetDIN4108.h"
#include "TemperaturePlot.h"
#include "ThermalLoadsAnnualPlot.h"
#include "ThermalLoadsHourlyPlot.h"
#include "ThermalLoadsMonthlyPlot.h"

ResultsWidget::ResultsWidget(QWidget* parent) :
	QWidget(parent),
	m_tabWidget(new QTabWidget(this))
{
	m_tabWidget->setTabPosition(QTabWidget::South);
	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_tabWidget);

	m_temperaturePlot = new TemperaturePlot(this);
	m_en15251Plot = new EN15251Plot(this);
	m_resultsPage = new ResultsTabWidgetDIN4108(this);
	m_radiationPlot = new RadiationPlot(this);
	m_thermalLoadsHourlyPlot = new ThermalLoadsHourlyPlot(this);
	m_moistureLoadsHourlyPlot = new MoistureLoadsHourlyPlot(this);
	m_thermalLoadsMonthlyPlot = new ThermalLoadsMonthlyPlot(this);
	m_thermalLoadsAnnualPlot = new ThermalLoadsAnnualPlot(this);
	m_energyRequirementAnnualPlot = new EnergyRequirementAnnualPlot(this);

	// the summary table keeps the height of all its rows: in a low results area it scrolls
	QScrollArea* resultsScrollArea = new QScrollArea(this);
	resultsScrollArea->setWidgetResizable(true);
	resultsScrollArea->setFrameShape(QFrame::NoFrame);
	resultsScrollArea->setWidget(m_resultsPage);

	m_tabWidget->addTab(m_temperaturePlot, tr("Temperatures"));
	m_tabWidget->addTab(m_en15251Plot, tr("EN 15251"));
	m_tabWidget->addTab(resultsScrollArea, tr("Results"));
	m_tabWidget->addTab(m_radiationPlot, tr("Radiation Loads"));
	m_tabWidget->addTab(m_thermalLoadsHourlyPlot, tr("Hourly Thermal Loads"));
	m_indexMoistureTab = m_tabWidget->addTab(m_moistureLoadsHourlyPlot, tr("Hourly Moisture Loads"));
	m_tabWidget->addTab(m_thermalLoadsMonthlyPlot, tr("Monthly Thermal Load"));

	QWidget* annualResults = new QWidget(this);
	QHBoxLayout* annualLayout = new QHBoxLayout(annualResults);
	// the balance has two columns and long legend texts, the requirement one column of three short ones: the
	// requirement keeps the width it needs, the balance takes the rest, so that its legend (at most half of
	// its plot) keeps the longest German text whole
	annualLayout->addWidget(m_thermalLoadsAnnualPlot, 1);
	annualLayout->addWidget(m_energyRequirementAnnualPlot, 0);
	m_energyRequirementAnnualPlot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
	annualLayout->setContentsMargins(0, 0, 0, 0);
	m_tabWidget->addTab(annualResults, tr("Annual Results"));

	m_tabWidget->setCurrentIndex(0);

	m_temperaturePlot->resetAxes();
	m_radiationPlot->resetAxes();
	m_thermalLoadsHourlyPlot->resetAxes();
	m_moistureLoadsHourlyPlot->resetAxes();
}


void ResultsWidget::updateLoads(const RZ::Climate* climate) {
	m_temperaturePlot->updateLoads(climate);
	m_radiationPlot->updateLoads(climate);
}


void ResultsWidget::updateResults(const RZ::WendoraModel& model, const RZ::OutputManager& outputs) {
	m_temperaturePlot->updateResults(model, outputs);
	m_thermalLoadsHourlyPlot->updateResults(model, outputs);

	// the removed tab keeps its plot (and its last curves) for the next time the balance is on
	const bool moistureTabShown = m_tabWidget->indexOf(m_moistureLoadsHourlyPlot) != -1;
	if (model.m_room.m_enableMoistureBalance) {
		if (!moistureTabShown)
			m_tabWidget->insertTab(m_indexMoistureTab, m_moistureLoadsHourlyPlot, tr("Hourly Moisture Loads"));
		m_moistureLoadsHourlyPlot->updateResults(model, outputs);
	}
	else if (moistureTabShown) {
		m_tabWidget->removeTab(m_indexMoistureTab);
	}

	m_thermalLoadsMonthlyPlot->updateResults(model, outputs);
	m_thermalLoadsAnnualPlot->updateResults(model, outputs);
	m_energyRequirementAnnualPlot->updateResults(model, outputs);
	m_en15251Plot->updateResults(model, outputs);
	m_resultsPage->updateResults(model, outputs);
}


void ResultsWidget::setAlbedo(double albedo) {
	m_radiationPlot->setAlbedo(albedo);
}
