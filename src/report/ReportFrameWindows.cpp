/*
 * Supplies the texts and cells of the windows table, while the base class
 * ReportFrameComponentTable asks for them through the overridden methods. rows() walks the outside
 * constructions of the room and turns each one that has a window type into a row. The cells of a
 * row have to follow the order of columns(), and the legend explains the same captions.
 */
#include "Report.h"
#include "ReportFrameWindows.h"

#include "RZ_WendoraModelInterface.h"
#include "RZ_ShadingType.h"
#include "RZ_WindowType.h"

#include "ReportTableStyle.h"

ReportFrameWindows::ReportFrameWindows(Report* report, QTextDocument* document) :
	ReportFrameComponentTable(report, document)
{
}


QStringList ReportFrameWindows::headingTexts() const {
	return QStringList{QStringLiteral("<h3>%1</h3>").arg(tr("Windows"))};
}


std::vector<ReportFrameComponentTable::Column> ReportFrameWindows::columns() const {
	// The shares are fractions of the table width and add up to 1, so a column that is widened or
	// added has to take its share from the others.
	return std::vector<Column>{
		Column{tr("ID"), QString(), 1.0/20},
		Column{tr("Name"), QString(), 7.0/20},
		Column{tr("Wall ID"), QString(), 0.1},
		Column{tr("A"), tr("m<sup>2</sup>"), 0.1},
		Column{tr("g"), NO_VALUE, 1.0/20},
		Column{tr("f<sub>R</sub>"), NO_VALUE, 1.0/20},
		Column{tr("U-Value"), tr("W/m<sup>2</sup>K"), 0.1},
		Column{tr("Shading ID"), QString(), 0.1},
		Column{tr("Struct. Shading"), QString(), 0.1}
	};
}


std::vector<ReportFrameComponentTable::Row> ReportFrameWindows::rows() const {
	const RZ::Room& room = Report::of(this)->m_model->m_room;
	const std::vector<RZ::StructuralShading>& structuralShadings = room.m_shadingControlModel.m_structuralShading;
	std::vector<Row> result;
	// The position is the index into the room's constructions. It serves as the wall ID in the
	// table and also finds the structural shading of the component.
	for (unsigned int position : componentsOfKind(RZ::RoomConstruction::RCT_Outside)) {
		const RZ::RoomConstruction& component = room.m_constructions[position];
		if (component.m_windowTypeId == 0)
			continue;
		const RZ::WindowType* window = component.m_windowTypeItem;
		// Takes a pointer to a member so that g, frame factor and U-value share one rule: a type
		// ID without its database item gives a centred dash instead of a number.
		const auto windowValue = [window](double RZ::WindowType::*value, int decimals) {
			return window != nullptr ? Cell{localeFixed(window->*value, decimals), Qt::AlignRight}
									 : Cell{NO_VALUE, Qt::AlignHCenter};
		};
		Cell shading{tr("No"), Qt::AlignLeft};
		// Three cases: ID 0 means no shading and leaves "No", an ID with its item shows the item's
		// ID, and an ID without an item shows the dash.
		if (component.m_shadingTypeId != 0)
			shading = component.m_shadingTypeItem != nullptr
					? Cell{QStringLiteral("%L1").arg(component.m_shadingTypeItem->m_id), Qt::AlignRight}
					: Cell{NO_VALUE, Qt::AlignHCenter};
		// The list may be shorter than the constructions; a component beyond its end counts as
		// having no structural shading.
		const bool structural = position < structuralShadings.size() && structuralShadings[position].hasValues();
		result.push_back(Row{
			Cell{QString::number(component.m_windowTypeId), Qt::AlignHCenter},
			Cell{window != nullptr ? window->name().toHtmlEscaped() : NO_VALUE, Qt::AlignLeft},
			Cell{QString::number(position), Qt::AlignHCenter},
			Cell{localeFixed(component.m_windowArea, 2), Qt::AlignRight},
			windowValue(&RZ::WindowType::m_gValue, 2),
			windowValue(&RZ::WindowType::m_glassFraction, 2),
			windowValue(&RZ::WindowType::m_uValue, 3),
			shading,
			Cell{structural ? tr("Yes") : tr("No"), Qt::AlignHCenter}
		});
	}
	return result;
}


QString ReportFrameWindows::emptyMessage() const {
	return tr("No windows");
}


QStringList ReportFrameWindows::legendEntries() const {
	return QStringList{
		tr("Wall-ID - ID of ther outer wall there the window is located<br>"),
		tr("A - window area<br>"),
		tr("g - solar transmission for glazing (percentage of transmitted radiation)<br>"),
		tr("f<sub>R</sub> - frame factor (percentage of glazing)<br>"),
		tr("U-value - U-value of the complete window (glazing and frame)"),
		tr("Shading ID - ID of the shading system which is used<br>"),
		tr("Struct. Shading - Existence of a structural shading (see relevant section of the report)<br>")
	};
}
