#include "ReportTableStyle.h"

#include <QString>

#include "Ornex_Table.h"

namespace {

void setupTable(Ornex::Table* table, int columns, int rows, int headerRows, int outerFrame, int innerFrame) {
	table->clear();
	table->setColumnsRows(columns, rows, headerRows);
	table->setOuterFrameWidth(outerFrame);
	table->setInnerFrameWidth(innerFrame);
	table->setSpacing(0);
	table->setMargin(0);
	table->setBackgroundColor(Qt::white, true);
	for (int row = 0; row < rows; ++row)
		table->setRowMargins(row, 4, 4);
}

} // namespace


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


QString annualEnergyText(double kWh) {
	return QString("%L1 kWh/a").arg(kWh, 0, 'f', 1);
}
