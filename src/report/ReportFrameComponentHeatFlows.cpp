#include "ReportFrameComponentHeatFlows.h"

#include "Ornex_ReportFrameItemTextFrame.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

#include "RZ_WendoraModelInterface.h"

#include "ResultEvaluation.h"

#include "Report.h"
#include "ReportSettings.h"
#include "ReportHeatFlowTable.h"

ReportFrameComponentHeatFlows::ReportFrameComponentHeatFlows(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(new Ornex::TextFrame(document)),
	m_gainsHeading(new Ornex::TextFrame(document)),
	m_lossesHeading(new Ornex::TextFrame(document)),
	m_gainsTable(new Ornex::Table(document, true, QSize())),
	m_lossesTable(new Ornex::Table(document, true, QSize()))
{
}


ReportFrameComponentHeatFlows::~ReportFrameComponentHeatFlows() {
	delete m_heading;
	delete m_gainsHeading;
	delete m_lossesHeading;
	delete m_gainsTable;
	delete m_lossesTable;
}


void ReportFrameComponentHeatFlows::update(QPaintDevice* device, double width) {
	const RZ::WendoraModelInterface* model = Report::of(this)->m_model;
	const ReportSettings* settings = Report::of(this)->reportSettings("[ReportFrameComponentHeatFlows::update]");
	const HeatFlowBalance balance = model != nullptr ? calculateHeatFlowBalance(*model, model->m_outputManager)
													 : HeatFlowBalance();
	m_isHidden = settings == nullptr || !balance.m_valid;
	if (m_isHidden)
		return;

	m_heading->setText(QString("<h2>%1</h2>").arg(tr("Component heat flows")));
	m_heading->setBackgroundColor(Qt::white);
	addItem(new Ornex::ReportFrameItemTextFrame(m_heading, device, width, m_report->m_headingSpace,
												m_report->m_afterHeadingSpace, false));

	QList<ComponentHeatFlow> gains, losses;
	for (const ComponentHeatFlow& component : balance.m_components) {
		if (component.m_gains > 0)
			gains.append(component);
		if (component.m_losses > 0)
			losses.append(component);
	}
	fillComponentHeatFlowTable(device, width, m_gainsHeading, m_gainsTable, gains, tr("Component gains"), tr("Gain"),
							   true, settings->m_tablePrepare);
	fillComponentHeatFlowTable(device, width, m_lossesHeading, m_lossesTable, losses, tr("Component losses"),
							   tr("Loss"), false, settings->m_tablePrepare);

	Ornex::ReportFrameBase::update(device, width);
}


void ReportFrameComponentHeatFlows::fillComponentHeatFlowTable(QPaintDevice* device, double width,
															   Ornex::TextFrame* heading, Ornex::Table* table,
															   const QList<ComponentHeatFlow>& entries,
															   const QString& headingText, const QString& caption,
															   bool gains, const Ornex::TablePrepare& preset)
{
	prepareHeatFlowTable(this, device, width, heading, headingText, table, preset, {0.45, 0.15, 0.4}, entries.size());
	table->setCellText(0, 0, QObject::tr("Component"), Qt::AlignLeft);
	table->setCellText(1, 0, QObject::tr("Area"), Qt::AlignLeft);
	table->setCellText(2, 0, caption, Qt::AlignLeft);
	if (entries.isEmpty())
		table->setCellText(0, 1, tr("No values"), Qt::AlignLeft);
	for (int k = 0; k < entries.size(); ++k) {
		const ComponentHeatFlow& entry = entries[k];
		table->setCellText(0, k + 1, entry.m_name.toHtmlEscaped(), Qt::AlignLeft);
		table->setCellText(1, k + 1, QString("%L1 m<sup>2</sup>").arg(entry.m_area, 0, 'f', 2), Qt::AlignLeft);
		table->setCellText(2, k + 1, annualEnergyText(gains ? entry.m_gains : entry.m_losses), Qt::AlignLeft);
	}
	addHeatFlowTable(this, device, width, table);
}
