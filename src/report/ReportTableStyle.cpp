/*
 * Sets up the tables of the report frames and formats their numbers and texts. The plain and the
 * grid form share one local routine and differ in frame widths and cell indent, while the preset
 * form takes its look from the report settings. Each setup clears the table, so cells are filled
 * afterwards.
 */
#include "ReportTableStyle.h"

#include <QString>

#include "Ornex_Table.h"
#include "Ornex_TablePrepare.h"

#include "ReportSettings.h"

namespace {

void setupTable(Ornex::Table* table, int columns, int rows, int headerRows, int outerFrame, int innerFrame) {
	table->clear();
	table->setColumnsRows(columns, rows, headerRows);
	table->setOuterFrameWidth(outerFrame);
	table->setInnerFrameWidth(innerFrame);
	table->setSpacing(0);
	table->setMargin(0);
	table->setBackgroundColor(Qt::white, true);
	// Row margins can only be set once setColumnsRows() has created the rows.
	for (int row = 0; row < rows; ++row)
		table->setRowMargins(row, 4, 4);
}

} // namespace

// Other files see this constant through the extern declaration in the header; without it, a const
// at namespace scope would be local to this file.
const QString NO_VALUE = QStringLiteral("-");


void setupPlainTable(Ornex::Table* table, int columns, int rows, int headerRows) {
	setupTable(table, columns, rows, headerRows, 0, 0);
}


void setupGridTable(Ornex::Table* table, int columns, int rows, int headerRows, double cellIndent) {
	setupTable(table, columns, rows, headerRows, 2, 1);
	// the texts clear of the cell frames
	for (int row = 0; row < rows; ++row)
		for (int column = 0; column < columns; ++column)
			table->cell(column, row).setLeftMargin(cellIndent);
}


void setupPresetTable(Ornex::Table* table, const ReportSettings& settings, int columns, int rows, double width,
					  int headerRows)
{
	// Works on a copy, so the size of one table does not leak into the settings shared by all
	// frames.
	Ornex::TablePrepare preset = settings.m_tablePrepare;
	preset.m_columns = columns;
	preset.m_rows = rows;
	preset.m_innerFrameWidth = 1;
	preset.m_width = width;
	table->clear();
	table->set(preset);
	table->setHeaderRowCount(headerRows);
}


QString annualEnergyText(double kWh) {
	return QString("%L1 kWh/a").arg(kWh, 0, 'f', 1);
}


QString localeFixed(double value, int decimals) {
	return QString("%L1").arg(value, 0, 'f', decimals);
}


QString plainTextHtml(const QString& text) {
	return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}
