/*
 * Reports the room's other heat gains and losses as two tables. update() gets the balance through
 * startUpdate(), splits its room entries into gains and losses and fills both tables with the same
 * routine. To explain an empty table, notes() looks at the model's settings rather than at the
 * results, and hasValue() tells it whether a schedule ever differs from 0.
 */
#include "ReportFrameRoomHeatFlows.h"

#include <cmath>

#include "Ornex_Table.h"

#include "RZ_Schedule.h"
#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportTableStyle.h"

ReportFrameRoomHeatFlows::ReportFrameRoomHeatFlows(Report* report, QTextDocument* document) :
	ReportFrameHeatFlowsBase(report, document)
{
}


void ReportFrameRoomHeatFlows::update(QPaintDevice* device, double width) {
	HeatFlowBalance balance;
	if (!startUpdate(device, width, tr("Other room heat loads"), "[ReportFrameRoomHeatFlows::update]", balance))
		return;
	QList<RoomHeatFlow> gains, losses;
	split(balance.m_rooms, gains, losses);
	const QStringList roomNotes = notes(Report::of(this)->m_model->m_room);
	fillRoomHeatFlowTable(device, width, m_gainsHeading, m_gainsTable, gains, tr("Other gains"), tr("Gain"), true,
						  roomNotes);
	fillRoomHeatFlowTable(device, width, m_lossesHeading, m_lossesTable, losses, tr("Other losses"), tr("Loss"), false,
						  roomNotes);
	Ornex::ReportFrameBase::update(device, width);
}


QStringList ReportFrameRoomHeatFlows::notes(const RZ::Room& room) {
	QStringList result;
	const bool din = room.m_din4108_2Assessment.m_active;
	const RZ::InnerLoadsModel& loads = room.m_innerLoadsModel;
	// Persons count only with both a heat output and a schedule that is not 0, equipment by its
	// schedule alone. The DIN mode counts as having loads whatever these hold; tested first, it
	// also spares the scan of the schedules.
	const bool innerLoads = din || (loads.m_heatPerPerson > 0 && hasValue(loads.m_occupancySchedule))
			|| hasValue(loads.m_equipmentLoadSchedule);
	if (!innerLoads)
		result << tr("No internal loads are enabled.");
	const bool ventilation = din || room.m_naturalVentilationModel.m_type != 0
			|| room.m_mechanicalVentilationModel.m_type != 0;
	if (!ventilation)
		result << tr("No ventilation model is enabled.");
	return result;
}


bool ReportFrameRoomHeatFlows::hasValue(const RZ::Schedule& schedule) {
	const int HOURS_PER_YEAR = 8760;
	// Stops at the first hour with a value, so only a schedule of zeros costs all 8760 = 365 x 24
	// lookups. The second argument is the same hour in seconds.
	for (int h = 0; h < HOURS_PER_YEAR; ++h)
		if (std::fabs(schedule.value(h, h*3600.0)) > 1e-12)
			return true;
	return false;
}


void ReportFrameRoomHeatFlows::fillRoomHeatFlowTable(QPaintDevice* device, double width, Ornex::TextFrame* heading,
													 Ornex::Table* table, const QList<RoomHeatFlow>& entries,
													 const QString& headingText, const QString& caption, bool gains,
													 const QStringList& notes)
{
	prepareTable(device, width, heading, headingText, table, {0.55, 0.45}, entries.size());
	table->setCellText(0, 0, QObject::tr("Load"), Qt::AlignLeft);
	table->setCellText(1, 0, caption, Qt::AlignLeft);
	// Row 0 is the caption, so the message goes to row 1, which prepareTable() has to provide for
	// 0 entries too.
	if (entries.isEmpty())
		table->setCellText(0, 1, notes.isEmpty() ? tr("No heat load occurred during the simulation period.")
												 : notes.join(' '), Qt::AlignLeft);
	for (int k = 0; k < entries.size(); ++k) {
		const RoomHeatFlow& entry = entries[k];
		// Cell texts are rich text, so a name with an ampersand or angle bracket must be escaped
		// to appear as typed.
		table->setCellText(0, k + 1, entry.m_name.toHtmlEscaped(), Qt::AlignLeft);
		table->setCellText(1, k + 1, annualEnergyText(gains ? entry.m_gains : entry.m_losses), Qt::AlignLeft);
	}
	addTable(device, width, table);
}
