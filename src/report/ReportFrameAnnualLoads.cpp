/*
 * Builds the report section with the yearly heating and cooling demand of the run. Each update()
 * recalculates the demand from the model and its outputs, hides the frame if the result is not
 * valid, and otherwise fills a heading and a three by three table and adds both as items.
 */
#include "ReportFrameAnnualLoads.h"

#include "Ornex_ReportFrameItemTable.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

#include "RZ_WendoraModelInterface.h"

#include "ResultEvaluation.h"

#include "Report.h"
#include "ReportSettings.h"
#include "ReportTableStyle.h"

ReportFrameAnnualLoads::ReportFrameAnnualLoads(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(new Ornex::TextFrame(document)),
	m_table(new Ornex::Table(document, true, QSize()))
{
}


ReportFrameAnnualLoads::~ReportFrameAnnualLoads() {
	// The items were given these raw pointers, but the frame owns the heading and the table and
	// frees them.
	delete m_heading;
	delete m_table;
}


void ReportFrameAnnualLoads::update(QPaintDevice* device, double width) {
	const RZ::WendoraModelInterface* model = Report::of(this)->m_model;
	const AnnualEnergyDemand demand = model != nullptr ? calculateAnnualEnergyDemand(*model, model->m_outputManager)
													   : AnnualEnergyDemand();
	// The flag is assigned on every update, so a frame hidden once shows again as soon as the
	// results are valid.
	m_isHidden = !demand.m_valid;
	if (m_isHidden)
		return;

	const double headingSpace = m_report->m_headingSpace;
	const double afterHeadingSpace = m_report->m_afterHeadingSpace;
	m_heading->setText(QString("<h2>%1</h2>").arg(tr("Annual heating and cooling loads")));
	m_heading->setBackgroundColor(Qt::white);
	addItem(new Ornex::ReportFrameItemTextFrame(m_heading, device, width, headingSpace, afterHeadingSpace, false));

	setupPlainTable(m_table, 3, 3);
	// The shares add up to 1, so the table fills the width: 400 becomes 200, 100 and 100.
	const double columnShares[3] = {0.5, 0.25, 0.25};
	for (int column = 0; column < 3; ++column)
		m_table->setColumnSizeFormat(column, Ornex::CellSizeFormater::Fixed, columnShares[column]*width);

	// The L in the placeholder formats the number by the default locale, so 12.34 with one decimal
	// reads 12.3 or 12,3.
	const QString perArea("%L1 kWh/(m<sup>2</sup>a)");
	m_table->setCellText(0, 0, tr("Load"), Qt::AlignLeft);
	m_table->setCellText(1, 0, tr("Absolute"), Qt::AlignLeft);
	m_table->setCellText(2, 0, tr("Per floor area"), Qt::AlignLeft);
	m_table->setCellText(0, 1, tr("Heating demand"), Qt::AlignLeft);
	m_table->setCellText(1, 1, annualEnergyText(demand.m_heating), Qt::AlignLeft);
	m_table->setCellText(2, 1, perArea.arg(demand.m_heatingPerArea, 0, 'f', 1), Qt::AlignLeft);
	m_table->setCellText(0, 2, tr("Cooling demand"), Qt::AlignLeft);
	m_table->setCellText(1, 2, annualEnergyText(demand.m_cooling), Qt::AlignLeft);
	m_table->setCellText(2, 2, perArea.arg(demand.m_coolingPerArea, 0, 'f', 1), Qt::AlignLeft);
	addItem(new Ornex::ReportFrameItemTable(m_table, device, width, afterHeadingSpace, 0, false));

	Ornex::ReportFrameBase::update(device, width);
}
