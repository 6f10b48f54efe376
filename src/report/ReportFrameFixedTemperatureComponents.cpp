/*
 * Supplies headings, columns, rows and legend for the components of the kind RCT_FixedTemperature,
 * which the base class's update() then lays out. rows() works out only the temperature cell and
 * leaves the others to roomSideRow(), so the six columns here have to stay in the order of the six
 * cells which that method returns.
 */
#include "ReportFrameFixedTemperatureComponents.h"

#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportTableStyle.h"

ReportFrameFixedTemperatureComponents::ReportFrameFixedTemperatureComponents(Report* report,
	QTextDocument* document) :
	ReportFrameComponentTable(report, document)
{
}


QStringList ReportFrameFixedTemperatureComponents::headingTexts() const {
	return QStringList{QStringLiteral("<h3>%1</h3>").arg(tr("Components to areas with fixed temperature"))};
}


std::vector<ReportFrameComponentTable::Column> ReportFrameFixedTemperatureComponents::columns() const {
	// The shares add up to the full width: 1/20 + 11/20 + 4 * 0.1 = 1.
	return std::vector<Column>{
		Column{tr("ID"), QString(), 1.0/20},
		Column{tr("Construction"), QString(), 11.0/20},
		Column{tr("A"), tr("m<sup>2</sup>"), 0.1},
		Column{tr("T<sub>other</sub>"), tr("%1C").arg(QChar(0x00B0)), 0.1},
		Column{tr("R<sub>si</sub>"), tr("m<sup>2</sup>K/W"), 0.1},
		Column{tr("U-Value"), tr("W/m<sup>2</sup>K"), 0.1}
	};
}


std::vector<ReportFrameComponentTable::Row> ReportFrameFixedTemperatureComponents::rows() const {
	const RZ::Room& room = Report::of(this)->m_model->m_room;
	std::vector<Row> result;
	for (unsigned int position : componentsOfKind(RZ::RoomConstruction::RCT_FixedTemperature)) {
		// Converts kelvin to degrees Celsius: 293.15 - 273.15 = 20.
		const double otherSide = room.m_constructions[position].m_oppositeTemperature - 273.15;
		// The cell becomes the fourth of the row, between the area and the inside resistance.
		result.push_back(roomSideRow(position, Cell{localeFixed(otherSide, 1), Qt::AlignRight}));
	}
	return result;
}


QString ReportFrameFixedTemperatureComponents::emptyMessage() const {
	return tr("No components");
}


QStringList ReportFrameFixedTemperatureComponents::legendEntries() const {
	// Only the inside resistance is listed because uValueCell() uses it for both sides of the
	// wall.
	return QStringList{
		tr("A - total wall area<br>"),
		tr("T<sub>other</sub> - temperature of the other side of the wall if given<br>"),
		tr("R<sub>si</sub> - surface resistance inside<br>"),
		tr("U-value - U-value of the wall with given surface resistance on both sides")
	};
}
