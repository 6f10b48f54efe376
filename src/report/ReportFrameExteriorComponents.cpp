/*
 * Supplies the content of the table for components of the kind RCT_Outside, and also the section
 * heading that stands above its own. The base class calls these functions from its update() and
 * does the layout. Columns and cells are matched only by position, so the eight cells built in
 * rows() have to follow the order of the eight entries in columns().
 */
#include "ReportFrameExteriorComponents.h"

#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportTableStyle.h"

namespace {

/*! The phi of the orientation. */
const QChar PHI(0x03D5);

} // namespace


ReportFrameExteriorComponents::ReportFrameExteriorComponents(Report* report, QTextDocument* document) :
	ReportFrameComponentTable(report, document)
{
}


QStringList ReportFrameExteriorComponents::headingTexts() const {
	return QStringList{QStringLiteral("<h2>%1</h2>").arg(tr("Components")),
					   QStringLiteral("<h3>%1</h3>").arg(tr("Outer Components"))};
}


double ReportFrameExteriorComponents::topSpacing() const {
	// Replaces the after-heading space that the base class would use.
	return m_report->m_tableSpace;
}


std::vector<ReportFrameComponentTable::Column> ReportFrameExteriorComponents::columns() const {
	// The shares add up to the full width: 1/20 + 7/20 + 6 * 0.1 = 1. A new column has to take its
	// share from the others.
	return std::vector<Column>{
		Column{tr("ID"), QString(), 1.0/20},
		Column{tr("Construction name"), QString(), 7.0/20},
		Column{tr("A"), tr("m<sup>2</sup>"), 0.1},
		Column{QStringLiteral("%1").arg(PHI), tr("Deg"), 0.1},
		Column{tr("&beta;"), tr("Deg"), 0.1},
		Column{tr("a"), NO_VALUE, 0.1},
		Column{tr("R<sub>si</sub>"), tr("m<sup>2</sup>K/W"), 0.1},
		Column{tr("R<sub>se</sub>"), tr("m<sup>2</sup>K/W"), 0.1}
	};
}


std::vector<ReportFrameComponentTable::Row> ReportFrameExteriorComponents::rows() const {
	const RZ::Room& room = Report::of(this)->m_model->m_room;
	std::vector<Row> result;
	for (unsigned int position : componentsOfKind(RZ::RoomConstruction::RCT_Outside)) {
		const RZ::RoomConstruction& component = room.m_constructions[position];
		// a flat roof has no orientation
		const Cell orientation = component.m_inclination != 0.0
				? Cell{QStringLiteral("%L1").arg(component.m_orientation, 0, 'g'), Qt::AlignRight}
				: Cell{NO_VALUE, Qt::AlignHCenter};
		// The area here is the gross area, unlike the opaque area in roomSideRow(). The 'g' format
		// drops trailing zeros, so an inclination of 90.0 appears as 90 while 22.5 keeps its
		// decimal.
		result.push_back(Row{
			Cell{QString::number(position), Qt::AlignHCenter},
			Cell{constructionName(component), Qt::AlignLeft},
			Cell{localeFixed(component.grossArea(), 2), Qt::AlignRight},
			orientation,
			Cell{QStringLiteral("%L1").arg(component.m_inclination, 0, 'g'), Qt::AlignRight},
			Cell{localeFixed(component.m_absorptionCoefficient, 2), Qt::AlignRight},
			Cell{localeFixed(component.m_rsi, 3), Qt::AlignRight},
			Cell{localeFixed(component.m_rse, 3), Qt::AlignRight}
		});
	}
	return result;
}


QString ReportFrameExteriorComponents::emptyMessage() const {
	return tr("No outer walls");
}


QStringList ReportFrameExteriorComponents::legendEntries() const {
	// The line breaks are part of the translated texts. The base class adds one where an entry
	// lacks it, so a translation without the break still keeps the entries on separate lines.
	return QStringList{
		tr("A - total wall area (including windows)<br>"),
		tr("%1 - orientation of the component (0 - North, 90 - East)<br>").arg(PHI),
		tr("&beta; - inclination of the component (90 - wall, 0 - flat roof)<br>"),
		tr("a - absorption coefficient of the outer surface<br>"),
		tr("R<sub>si</sub> - surface resistance inside<br>"),
		tr("R<sub>se</sub> - surface resistance outside")
	};
}
