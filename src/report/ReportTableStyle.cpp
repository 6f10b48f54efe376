#include "ReportTableStyle.h"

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


void setupGridTable(Ornex::Table* table, int columns, int rows, int headerRows) {
	setupTable(table, columns, rows, headerRows, 2, 1);
}
