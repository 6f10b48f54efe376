/*
 * Provides the steps shared by frames that show heat flows as a table of gains and a table of
 * losses. A derived update() calls startUpdate() first and stops if it returns false; for each
 * table it then calls prepareTable(), fills the cells and calls addTable(). startUpdate() also
 * stores the preset from which prepareTable() shapes each table, so it cannot be left out or moved
 * behind it.
 */
#include "ReportFrameHeatFlowsBase.h"

#include <algorithm>

#include "Ornex_Report.h"
#include "Ornex_ReportFrameItemTable.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "Ornex_Table.h"
#include "Ornex_TableCell.h"
#include "Ornex_TextFrame.h"

#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportSettings.h"

ReportFrameHeatFlowsBase::ReportFrameHeatFlowsBase(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(new Ornex::TextFrame(document)),
	m_gainsHeading(new Ornex::TextFrame(document)),
	m_lossesHeading(new Ornex::TextFrame(document)),
	m_gainsTable(new Ornex::Table(document, true, QSize())),
	m_lossesTable(new Ornex::Table(document, true, QSize()))
{
	for (Ornex::TextFrame* text : {m_heading, m_gainsHeading, m_lossesHeading})
		text->setBackgroundColor(Qt::white);
}


// The frame owns the five objects made in the constructor. The items receive the same pointers, so
// they must not delete them.
ReportFrameHeatFlowsBase::~ReportFrameHeatFlowsBase() {
	delete m_heading;
	delete m_gainsHeading;
	delete m_lossesHeading;
	delete m_gainsTable;
	delete m_lossesTable;
}


bool ReportFrameHeatFlowsBase::startUpdate(QPaintDevice* device, double width, const QString& heading,
										   const char* functionId, HeatFlowBalance& balance)
{
	const RZ::WendoraModelInterface* model = Report::of(this)->m_model;
	const ReportSettings* settings = Report::of(this)->reportSettings(functionId);
	// The caller's balance is overwritten in either case, with a default one if there is no model.
	balance = model != nullptr ? calculateHeatFlowBalance(*model, model->m_outputManager) : HeatFlowBalance();
	// Settings are read only past this test, so the null pointer is never followed.
	m_isHidden = settings == nullptr || !balance.m_valid;
	if (m_isHidden)
		return false;
	m_preset = settings->m_tablePrepare;
	m_heading->setText(QString("<h2>%1</h2>").arg(heading));
	addItem(new Ornex::ReportFrameItemTextFrame(m_heading, device, width, m_report->m_headingSpace,
												m_report->m_afterHeadingSpace, false));
	return true;
}


void ReportFrameHeatFlowsBase::prepareTable(QPaintDevice* device, double width, Ornex::TextFrame* heading,
											const QString& headingText, Ornex::Table* table,
											const std::vector<double>& columnShares, int entries)
{
	heading->setText(QString("<h3>%1</h3>").arg(headingText));
	addItem(new Ornex::ReportFrameItemTextFrame(heading, device, width, m_report->m_sectionSpace,
												m_report->m_tableSpace, false));

	// Works on a copy, so the preset stays unchanged for the next table.
	Ornex::TablePrepare shape = m_preset;
	shape.m_columns = int(columnShares.size());
	// One caption row plus one per entry, but at least two: 3 entries give 4 rows, and none gives
	// 2, which leaves row 1 free for a message.
	shape.m_rows = std::max(2, entries + 1);
	shape.m_width = width;
	shape.m_adjustToWidth = true;
	// Sets the number of columns and rows before the loop below reaches for the cells of row 0.
	table->set(shape);
	table->setHeaderRowCount(1);
	for (int column = 0; column < shape.m_columns; ++column) {
		// A share of 0.45 at a width of 400 gives a column of 180.
		table->setColumnSizeFormat(column, Ornex::CellSizeFormater::Fixed, columnShares[std::size_t(column)]*width);
		// a line below the captions
		table->cell(column, 0).setBorderWidth(Ornex::TableCell::Bottom, shape.m_frameWidth);
	}
}


// To be called after the cells are filled, once per table; the heading was already added by
// prepareTable(), so it comes before its table.
void ReportFrameHeatFlowsBase::addTable(QPaintDevice* device, double width, Ornex::Table* table) {
	addItem(new Ornex::ReportFrameItemTable(table, device, width, m_report->m_tableSpace, 0, false));
}
