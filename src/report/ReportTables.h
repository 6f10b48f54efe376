/*	The two table forms of the report's input frames and their number texts.  */
#ifndef ReportTablesH
#define ReportTablesH

#include <QString>

namespace Ornex {
	class Table;
}

class ReportSettings;

namespace ReportTables {

	/*! A table without lines: frames, spacing and margin 0, white cells, 4 above and below every row's text. */
	void setupPlainTable(Ornex::Table& table, int columns, int rows);
	/*! A table of the settings' preset with lines around every cell, as wide as width. */
	void setupPresetTable(Ornex::Table& table, const ReportSettings& settings, int columns, int rows, double width);

	/*! "%L1" with fixed decimals: the number in the user's language. */
	QString fixed(double value, int decimals);

	/*! A text typed by the user (plain text, line breaks kept) as HTML of a cell or text frame. */
	QString plainTextHtml(const QString& text);

} // namespace ReportTables

#endif // ReportTablesH
