/*	The common form of the gains and losses tables of the heat-flow frames.  */
#ifndef ReportHeatFlowTableH
#define ReportHeatFlowTableH

#include <vector>

#include <QString>

class QPaintDevice;

namespace Ornex {
	class ReportFrameBase;
	class Table;
	class TextFrame;
	struct TablePrepare;
}

/*! Adds the heading of a gains or losses table to the frame and shapes the table with the report's table
	preset (ReportSettings::m_tablePrepare): the columns at their shares of the width, a caption row and one row per entry (at least one row
	below the captions, for a note). The caller fills the rows and adds the table with addHeatFlowTable(). */
void prepareHeatFlowTable(Ornex::ReportFrameBase* frame, QPaintDevice* device, double width, Ornex::TextFrame* heading,
						  const QString& headingText, Ornex::Table* table, const Ornex::TablePrepare& preset,
						  const std::vector<double>& columnShares, int entries);

/*! Adds the table, prepared and filled, to the frame. */
void addHeatFlowTable(Ornex::ReportFrameBase* frame, QPaintDevice* device, double width, Ornex::Table* table);

/*! The energy of a year as a table cell: "800.3 kWh/a". */
QString annualEnergyText(double kWh);

#endif // ReportHeatFlowTableH
