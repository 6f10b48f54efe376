/*
 * Lays out one heading and one table whose shape depends on the assessment. With an active
 * assessment and passive cooling switched on, the table lists set point, maximum load and total
 * cooling energy; otherwise a note takes their place. The user's explanation closes the table in
 * either case. The heading and table items are added first and the base class update then finishes
 * the pass.
 */
#include "ReportFramePassiveCooling.h"

#include <algorithm>

#include "Ornex_ReportFrameItemTable.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportTableStyle.h"

namespace {

/*! J per kWh. */
const double J_PER_KWH = 3600000.0;

} // namespace


ReportFramePassiveCooling::ReportFramePassiveCooling(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(document),
	m_table(document, true),
	m_headingSpacing(0),
	m_afterHeadingSpacing(0)
{
}


void ReportFramePassiveCooling::update(QPaintDevice* device, double width) {
	const RZ::WendoraModelInterface& model = *Report::of(this)->m_model;
	const RZ::DIN4108_2Assessment& assessment = model.m_room.m_din4108_2Assessment;
	m_afterHeadingSpacing = m_report->m_afterHeadingSpace;
	m_headingSpacing = m_report->m_headingSpace;

	m_heading.setText(QStringLiteral("<h2>%1</h2>").arg(assessment.m_active ? tr("Passive cooling") : tr("Cooling")));
	m_heading.setBackgroundColor(Qt::white);
	addItem(new Ornex::ReportFrameItemTextFrame(&m_heading, device, width, m_headingSpacing, m_afterHeadingSpacing,
												false));

	const bool withValues = assessment.m_active && assessment.m_passiveCooling;
	// The last row is reserved for the explanation: three value rows and the explanation make 4,
	// one note and the explanation make 2.
	const int rows = withValues ? 4 : 2;
	setupPlainTable(&m_table, 3, rows);
	m_table.setColumnSizeFormat(0, Ornex::CellSizeFormater::Fixed, width/2);
	m_table.setColumnSizeFormat(1, Ornex::CellSizeFormater::Fixed, width/4);
	if (withValues) {
		// values per floor area; without a floor area there are none
		const double area = model.m_room.m_floorArea;
		const std::vector<double>& energy = model.m_outputManager.m_roomEnergies[RZ::OutputManager::Cooling];
		// the energy removed from the start to the end of the year (or of the run, when shorter)
		const size_t points = std::min({model.m_outputManager.m_timePoints.size(), energy.size(), size_t(8761)});
		// Guards the division: a floor area of 0 or less shows NO_VALUE for both figures that
		// relate to the area.
		const auto perArea = [area](double value) {
			return area > 0 ? localeFixed(value/area, 1) : NO_VALUE;
		};
		// The series is a running total, so last minus first point is the energy of the run, and
		// the minus sign turns heat removed into a positive figure. From 0 to -1.8e9 J this gives
		// 1.8e9/3600000 = 500 kWh, and over 20 m² it shows 25.0. The points test also prevents an
		// access to energy[points - 1] when there are no results. The limit of 8761 covers 8760
		// hourly steps plus the starting point.
		const QString total = points > 0 ? perArea(-(energy[points - 1] - energy[0])/J_PER_KWH) : NO_VALUE;
		const QStringList captions{tr("Setpoint temperature:"), tr("Maximum cooling load:"), tr("Total cooling load:")};
		const QStringList values{localeFixed(assessment.referenceRoomTemperature(), 1),
								 perArea(assessment.m_passiveCoolingMaxLoad), total};
		const QStringList units{QStringLiteral("%1C").arg(QChar(0x00B0)), QStringLiteral("W/m<sup>2</sup>"),
								QStringLiteral("kWh/m<sup>2</sup>a")};
		// The three lists are read in parallel, so a further value needs an entry in each of them,
		// a higher bound here and one more row in the table.
		for (int row = 0; row < 3; ++row) {
			m_table.setCellText(0, row, captions[row], Qt::AlignLeft);
			m_table.cell(1, row).setAlignment(Qt::AlignRight);
			m_table.setCellText(1, row, values[row]);
			m_table.cell(2, row).setAlignment(Qt::AlignLeft);
			m_table.cell(2, row).setLeftMargin(5);
			m_table.setCellText(2, row, units[row]);
		}
	}
	else {
		// The note runs across all three columns, as a text in column 0 alone would be confined to
		// half the width.
		m_table.mergeCells(0, 0, 3, 1);
		m_table.setCellText(0, 0, assessment.m_active ? tr("No passive cooling.")
													  : tr("Documentation cooling system not implemented yet."),
							Qt::AlignLeft);
	}
	m_table.mergeCells(0, rows - 1, 3, 1);
	// The explanation is text typed by the user, so it is converted before it goes into a cell
	// that interprets markup.
	m_table.setCellText(0, rows - 1, plainTextHtml(assessment.m_passiveCoolingExplanation), Qt::AlignLeft);

	addItem(new Ornex::ReportFrameItemTable(&m_table, device, width, m_afterHeadingSpacing, 0, false));
	Ornex::ReportFrameBase::update(device, width);
}
