/*	The table looks and number formats of the report's frames.  */
#ifndef ReportTableStyleH
#define ReportTableStyleH

#include <QString>

class ReportSettings;

namespace Ornex {
	class Table;
}

/*! Alignment of header texts and of the notes that stand in an empty table. */
const Qt::Alignment CENTRED = Qt::AlignHCenter | Qt::AlignVCenter;
/*! The text of a value that cannot be shown (a missing database item, no orientation, no U-value, no floor area). */
extern const QString NO_VALUE;

/*! A cleared table of columns x rows without frames, spacing and margin, white, every row with a margin of 4
	above and below. */
void setupPlainTable(Ornex::Table* table, int columns, int rows, int headerRows = 0);

/*! A cleared table of columns x rows with an outer frame of 2 and cell frames of 1, without spacing and margin,
	white, every row with a margin of 4 above and below, every cell's text indented by cellIndent from its frame
	(a table length, Ornex::Report::m_cellIndent). */
void setupGridTable(Ornex::Table* table, int columns, int rows, int headerRows, double cellIndent);

/*! A cleared table of the settings' preset with lines around every cell, as wide as width; its first headerRows
	rows are repeated on a page that continues the table. */
void setupPresetTable(Ornex::Table* table, const ReportSettings& settings, int columns, int rows, double width,
					  int headerRows = 0);

/*! The energy of a year as a table cell: "800.3 kWh/a". */
QString annualEnergyText(double kWh);

/*! "%L1" with fixed decimals: the number in the user's language. */
QString localeFixed(double value, int decimals);

/*! A text typed by the user (plain text, line breaks kept) as HTML of a cell or text frame. */
QString plainTextHtml(const QString& text);

#endif // ReportTableStyleH
