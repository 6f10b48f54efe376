/*
 * Gives the gains and losses tables of the heat-flow frames one common form. The calls have an
 * order: prepareHeatFlowTable() puts the heading into the frame and sizes the table, the caller
 * fills the cells, and addHeatFlowTable() then places the table below the heading.
 */
#include "ReportHeatFlowTable.h"

#include "Ornex_Report.h"
#include "Ornex_ReportFrameBase.h"
#include "Ornex_ReportFrameItemTable.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"


void prepareHeatFlowTable(Ornex::ReportFrameBase* frame, QPaintDevice* device, double width, Ornex::TextFrame* heading,
						  const QString& headingText, Ornex::Table* table, const Ornex::TablePrepare& preset,
						  const std::vector<double>& columnShares, int entries)
{
	heading->setText(QString("<h3>%1</h3>").arg(headingText));
	heading->setBackgroundColor(Qt::white);
	frame->addItem(new Ornex::ReportFrameItemTextFrame(heading, device, width, frame->m_report->m_sectionSpace,
													   frame->m_report->m_tableSpace, false));

	Ornex::TablePrepare shape = preset;
	shape.m_columns = int(columnShares.size());
	// One caption row plus the entries: 3 entries give 4 rows, and none still gives 2, leaving a
	// row for the note.
	shape.m_rows = std::max(2, entries + 1);
	shape.m_width = width;
	shape.m_adjustToWidth = true;
	table->set(shape);
	// A share of 0.25 in a width of 600 fixes the column at 150.
	for (int column = 0; column < shape.m_columns; ++column)
		table->setColumnSizeFormat(column, Ornex::CellSizeFormater::Fixed, columnShares[std::size_t(column)]*width);
}


void addHeatFlowTable(Ornex::ReportFrameBase* frame, QPaintDevice* device, double width, Ornex::Table* table) {
	frame->addItem(new Ornex::ReportFrameItemTable(table, device, width, frame->m_report->m_tableSpace, 0, false));
}


QString annualEnergyText(double kWh) {
	return QString("%L1 kWh/a").arg(kWh, 0, 'f', 1);
}
