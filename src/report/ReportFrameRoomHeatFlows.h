/*	Report frame of the heat gained and lost through internal loads and ventilation over the year.  */
#ifndef ReportFrameRoomHeatFlowsH
#define ReportFrameRoomHeatFlowsH

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include "ReportFrameHeatFlowsBase.h"

namespace RZ {
	class Room;
	class Schedule;
}

/*! Two tables of the room's other heat flows of the run (persons, equipment, natural and mechanical
	ventilation): gains and losses. An empty table says why: no internal loads or no ventilation in the
	project, or no such heat flow in the run. Hidden without valid results. */
class ReportFrameRoomHeatFlows : public ReportFrameHeatFlowsBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameRoomHeatFlows)
public:
	ReportFrameRoomHeatFlows(Report* report, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;

	/*! The notes of an empty table: the room has no internal loads, or no ventilation. */
	static QStringList notes(const RZ::Room& room);
	/*! True when the schedule is not 0 in some hour of the year. */
	static bool hasValue(const RZ::Schedule& schedule);

private:
	/*! One table of the other heat flows: their gains (gains true) or their losses; an empty one shows the notes
		or, without notes, that no such heat flow occurred. */
	void fillRoomHeatFlowTable(QPaintDevice* device, double width, Ornex::TextFrame* heading, Ornex::Table* table,
							   const QList<RoomHeatFlow>& entries, const QString& headingText, const QString& caption,
							   bool gains, const QStringList& notes);
};

#endif // ReportFrameRoomHeatFlowsH
