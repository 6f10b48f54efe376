/*
 * Supplies the contents of the table of inner components, while the base class
 * ReportFrameComponentTable provides the frame around them. The overrides hand over heading,
 * columns, rows, the text for an empty table and the legend, and finishHeader() adjusts the
 * caption borders.
 */
#include "ReportFrameInteriorComponents.h"

#include "RZ_RoomConstruction.h"

ReportFrameInteriorComponents::ReportFrameInteriorComponents(Report* report, QTextDocument* document) :
	ReportFrameComponentTable(report, document)
{
}


QStringList ReportFrameInteriorComponents::headingTexts() const {
	return QStringList{QStringLiteral("<h3>%1</h3>").arg(tr("Inner Components"))};
}


std::vector<ReportFrameComponentTable::Column> ReportFrameInteriorComponents::columns() const {
	// The last number of each column is its share of the width; together they give 0.05 + 0.55 +
	// 4*0.1 = 1, so widening one column means narrowing another.
	return std::vector<Column>{
		Column{tr("ID"), QString(), 1.0/20},
		Column{tr("Construction"), QString(), 11.0/20},
		Column{tr("A"), tr("m<sup>2</sup>"), 0.1},
		Column{QStringLiteral(" "), QStringLiteral(" "), 0.1},
		Column{tr("R<sub>si</sub>"), tr("m<sup>2</sup>K/W"), 0.1},
		Column{tr("U-Value"), tr("W/m<sup>2</sup>K"), 0.1}
	};
}


std::vector<ReportFrameComponentTable::Row> ReportFrameInteriorComponents::rows() const {
	std::vector<Row> result;
	// The empty cell passed along has no value to show for an inner component.
	for (unsigned int position : componentsOfKind(RZ::RoomConstruction::RCT_Inside))
		result.push_back(roomSideRow(position, Cell{QString(), Qt::AlignRight}));
	return result;
}


void ReportFrameInteriorComponents::finishHeader(bool hasRows) {
	// the area caption spans the empty column beside it
	if (hasRows) {
		// Columns 2 and 3 are the area and the blank column. Both borders at their common edge are
		// set to 0, the right one of the first cell and the left one of the second, so that
		// neither leaves a line between them.
		m_table.cell(2, 0).setBorderWidth(Ornex::TableCell::Right, 0);
		m_table.cell(3, 0).setBorderWidth(Ornex::TableCell::Left, 0);
	}
}


QString ReportFrameInteriorComponents::emptyMessage() const {
	return tr("No inner components");
}


QStringList ReportFrameInteriorComponents::legendEntries() const {
	return QStringList{
		tr("A - total wall area<br>"),
		tr("R<sub>si</sub> - surface resistance inside<br>"),
		tr("U-value - U-value of the wall with given surface resistance on both sides")
	};
}
