/*	The table looks and number formats of the report's result and ventilation frames.  */
#ifndef ReportTableStyleH
#define ReportTableStyleH

class QString;

namespace Ornex {
	class Table;
}

/*! A cleared table of columns x rows without frames, spacing and margin, white, every row with a margin of 4
	above and below. */
void setupPlainTable(Ornex::Table* table, int columns, int rows, int headerRows = 0);

/*! A cleared table of columns x rows with an outer frame of 2 and cell frames of 1, without spacing and margin,
	white, every row with a margin of 4 above and below, every cell's text indented by cellIndent from its frame
	(a table length, Ornex::Report::m_cellIndent). */
void setupGridTable(Ornex::Table* table, int columns, int rows, int headerRows, double cellIndent);

/*! The energy of a year as a table cell: "800.3 kWh/a". */
QString annualEnergyText(double kWh);

#endif // ReportTableStyleH
