/*
 * Offers the plain and the preset table form, with number and text helpers, inside a namespace and
 * on table references. Both setups clear the table first, so the caller fills the cells
 * afterwards.
 */
#include "ReportTables.h"

#include "Ornex_Table.h"
#include "Ornex_TablePrepare.h"

#include "ReportSettings.h"

namespace ReportTables {

void setupPlainTable(Ornex::Table& table, int columns, int rows) {
	table.clear();
	table.setColumnsRows(columns, rows, 0);
	table.setOuterFrameWidth(0);
	table.setInnerFrameWidth(0);
	table.setSpacing(0);
	table.setMargin(0);
	table.setBackgroundColor(Qt::white, true);
	for (int row = 0; row < rows; ++row)
		table.setRowMargins(row, 4, 4);
}


void setupPresetTable(Ornex::Table& table, const ReportSettings& settings, int columns, int rows, double width) {
	Ornex::TablePrepare preset = settings.m_tablePrepare;
	preset.m_columns = columns;
	preset.m_rows = rows;
	preset.m_innerFrameWidth = 1;
	preset.m_width = width;
	table.clear();
	table.set(preset);
}


QString fixed(double value, int decimals) {
	// In an English locale 1234.5 with 2 decimals gives "1,234.50", in a German one "1.234,50".
	return QStringLiteral("%L1").arg(value, 0, 'f', decimals);
}


QString plainTextHtml(const QString& text) {
	// Escaping has to come before the line breaks are inserted, or the <br> tags would be escaped
	// too and show up as text.
	return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

} // namespace ReportTables
