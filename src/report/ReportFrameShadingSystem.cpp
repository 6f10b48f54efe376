/*
 * Collects the shading types used by the room's outer components into table rows, one row per
 * type. rows() groups the components by shading type id and looks up each type's name and factor
 * in the database. The other overrides supply the heading, the columns, the legend and the text
 * for an empty table. Each row must hold its cells in the order of columns().
 */
#include "Report.h"
#include "ReportFrameShadingSystem.h"

#include <algorithm>
#include <map>

#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"

#include "ReportTableStyle.h"


ReportFrameShadingSystem::ReportFrameShadingSystem(Report* report, QTextDocument* document) :
	ReportFrameComponentTable(report, document)
{
}


QStringList ReportFrameShadingSystem::headingTexts() const {
	return QStringList{QStringLiteral("<h3>%1</h3>").arg(tr("Shading systems"))};
}


std::vector<ReportFrameComponentTable::Column> ReportFrameShadingSystem::columns() const {
	// The fractions add up to 1 (0.05 + 0.65 + 0.1 + 0.2), so a change to one needs a matching
	// change to another.
	return std::vector<Column>{
		Column{tr("ID"), QString(), 1.0/20},
		Column{tr("Name"), QString(), 13.0/20},
		Column{tr("z"), NO_VALUE, 0.1},
		Column{tr("Window ID"), QString(), 0.2}
	};
}


std::vector<ReportFrameComponentTable::Row> ReportFrameShadingSystem::rows() const {
	const RZ::Room& room = Report::of(this)->m_model->m_room;
	const RZ::Database& database = *Report::of(this)->m_database;
	// shading type id -> window type ids of the outer components it shades (0: a component without a window)
	std::map<unsigned int, std::vector<unsigned int> > windowsByShading;
	for (unsigned int position : componentsOfKind(RZ::RoomConstruction::RCT_Outside)) {
		const RZ::RoomConstruction& component = room.m_constructions[position];
		// Id 0 means that the component has no shading, so it gets no row.
		if (component.m_shadingTypeId != 0)
			windowsByShading[component.m_shadingTypeId].push_back(component.m_windowTypeId);
	}
	std::vector<Row> result;
	// The map iterates by ascending shading id, which sets the order of the rows.
	for (auto& entry : windowsByShading) {
		std::vector<unsigned int>& windows = entry.second;
		// Duplicates stay: components with window types 7, 2 and 7 give "2, 7, 7".
		std::sort(windows.begin(), windows.end());
		QStringList windowIds;
		// plain ids: a digit group separator would read like the list's separator
		for (unsigned int id : windows)
			windowIds << QString::number(id);
		// An id that the database does not know still gets its row, with NO_VALUE as name and
		// factor.
		const RZ::ShadingType* shading = database.shadingTypeById(entry.first);
		result.push_back(Row{
			Cell{QString::number(entry.first), Qt::AlignHCenter},
			Cell{shading != nullptr ? shading->name().toHtmlEscaped() : NO_VALUE, Qt::AlignLeft},
			// a plain decimal point in every language
			Cell{shading != nullptr ? QString::number(shading->m_shadingFactor, 'f', 2) : NO_VALUE, Qt::AlignHCenter},
			Cell{windowIds.join(QLatin1String(", ")), Qt::AlignHCenter}
		});
	}
	return result;
}


QString ReportFrameShadingSystem::emptyMessage() const {
	return tr("No shading systems");
}


QStringList ReportFrameShadingSystem::legendEntries() const {
	return QStringList{
		tr("z - shading value (percentage of transmitted radiation)<br>"),
		tr("Window-ID - ID of ther window there the shading is located<br>")
	};
}
