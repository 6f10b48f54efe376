/*	Report frame of the heat gained and lost through each wall and window over the year.  */
#ifndef ReportFrameComponentHeatFlowsH
#define ReportFrameComponentHeatFlowsH

#include <QCoreApplication>

#include "ReportFrameHeatFlowsBase.h"

/*! Two tables of the heat-flow balance of the run: the components that gained heat for the room, and those
	that lost heat from it (a component can be in both), with their areas. Hidden without valid results. */
class ReportFrameComponentHeatFlows : public ReportFrameHeatFlowsBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameComponentHeatFlows)
public:
	ReportFrameComponentHeatFlows(Report* report, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;

private:
	/*! One table of the components: their gains (gains true) or their losses. */
	void fillComponentHeatFlowTable(QPaintDevice* device, double width, Ornex::TextFrame* heading, Ornex::Table* table,
									const QList<ComponentHeatFlow>& entries, const QString& headingText,
									const QString& caption, bool gains);
};

#endif // ReportFrameComponentHeatFlowsH
