// MTRGUI::ClimatePasteParser: reads pasted tab-separated text into a block of climate values.
#ifndef MTRGUI_ClimatePasteParserH
#define MTRGUI_ClimatePasteParserH

#include <QCoreApplication>
#include <QString>

#include "ZUL_Unit.h"
#include "ZUL_matrix.h"

#include "MTRGUI_Export.h"

namespace MTRGUI {

/*! Checks and converts clipboard text for the climate data table: one line per row ("\n"; a
	last empty line is ignored), cells separated by tabs, the same number of cells in every line.
	Cells are numbers in the user's locale or the locale-independent form; "---" (the table's own
	text of a missing value) is the missing value -9999.
	Pasted into the time column (column 0), the first cell of every line is the time: either
	numbers in the time column's unit or date/time stamps "dd.MM.yyyy hh:mm:ss" (a year below 1000
	counts from 2000), not mixed; both become seconds from the start of the reference year.
*/
class MTRGUI_EXPORT ClimatePasteParser {
	Q_DECLARE_TR_FUNCTIONS(MTRGUI::ZoomingTableView)
public:
	/*! Reads the text for a paste whose top left cell is in table column 'column'. On success
		values holds one row per line and one column per cell (for the time column, column 0 holds
		the times in seconds) and the result is true; otherwise errorText names the first faulty
		line or cell, values is left alone and the result is false. */
	static bool parse(const QString & text, int column, const ZUL::Unit & timeUnit, int referenceYear,
					  ZUL::matrix<double> & values, QString & errorText);
};

} // namespace MTRGUI

#endif // MTRGUI_ClimatePasteParserH
