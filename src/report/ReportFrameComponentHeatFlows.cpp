/*
 * Builds two tables of the year's component heat flows, gains first and losses second, from one
 * balance. update() has the base class calculate the balance and add the main heading, splits the
 * components into two lists and passes each list to the same filling method. The order of the
 * calls in update() is the order in which headings and tables are added to the frame.
 */
#include "ReportFrameComponentHeatFlows.h"

#include "Ornex_Table.h"

#include "ReportTableStyle.h"

ReportFrameComponentHeatFlows::ReportFrameComponentHeatFlows(Report* report, QTextDocument* document) :
	ReportFrameHeatFlowsBase(report, document)
{
}


void ReportFrameComponentHeatFlows::update(QPaintDevice* device, double width) {
	HeatFlowBalance balance;
	// On false the frame is already marked hidden and no item has been added, so the rest,
	// including the base update at the end, is skipped.
	if (!startUpdate(device, width, tr("Component heat flows"), "[ReportFrameComponentHeatFlows::update]", balance))
		return;
	QList<ComponentHeatFlow> gains, losses;
	split(balance.m_components, gains, losses);
	fillComponentHeatFlowTable(device, width, m_gainsHeading, m_gainsTable, gains, tr("Component gains"), tr("Gain"),
							   true);
	fillComponentHeatFlowTable(device, width, m_lossesHeading, m_lossesTable, losses, tr("Component losses"),
							   tr("Loss"), false);
	Ornex::ReportFrameBase::update(device, width);
}


void ReportFrameComponentHeatFlows::fillComponentHeatFlowTable(QPaintDevice* device, double width,
															   Ornex::TextFrame* heading, Ornex::Table* table,
															   const QList<ComponentHeatFlow>& entries,
															   const QString& headingText, const QString& caption,
															   bool gains)
{
	// The shares 0.45 + 0.15 + 0.4 add up to the full width. The table gets at least two rows, so
	// row 1 exists for the message even when the list is empty.
	prepareTable(device, width, heading, headingText, table, {0.45, 0.15, 0.4}, entries.size());
	table->setCellText(0, 0, QObject::tr("Component"), Qt::AlignLeft);
	table->setCellText(1, 0, QObject::tr("Area"), Qt::AlignLeft);
	table->setCellText(2, 0, caption, Qt::AlignLeft);
	if (entries.isEmpty())
		table->setCellText(0, 1, tr("No values"), Qt::AlignLeft);
	// Row 0 holds the captions, so entry k goes to row k + 1.
	for (int k = 0; k < entries.size(); ++k) {
		const ComponentHeatFlow& entry = entries[k];
		table->setCellText(0, k + 1, entry.m_name.toHtmlEscaped(), Qt::AlignLeft);
		table->setCellText(1, k + 1, QString("%L1 m<sup>2</sup>").arg(entry.m_area, 0, 'f', 2), Qt::AlignLeft);
		// A component that is in both lists shows its gain in one table and its loss in the other;
		// the flag selects the value.
		table->setCellText(2, k + 1, annualEnergyText(gains ? entry.m_gains : entry.m_losses), Qt::AlignLeft);
	}
	addTable(device, width, table);
}
