/*	Report frame of the heat gained and lost through each wall and window over the year.  */
#ifndef ReportFrameComponentHeatFlowsH
#define ReportFrameComponentHeatFlowsH

#include <QCoreApplication>
#include <QList>

#include "Ornex_ReportFrameBase.h"

namespace Ornex {
	class Table;
	class TextFrame;
	struct TablePrepare;
}

struct ComponentHeatFlow;
class Report;

/*! Two tables of the heat-flow balance of the run: the components that gained heat for the room, and those
	that lost heat from it (a component can be in both), with their areas. Hidden without valid results. */
class ReportFrameComponentHeatFlows : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameComponentHeatFlows)
public:
	ReportFrameComponentHeatFlows(Report* report, QTextDocument* document);
	~ReportFrameComponentHeatFlows() override;

	void update(QPaintDevice* device, double width) override;

private:
	/*! One table of the components: their gains (gains true) or their losses. */
	void fillComponentHeatFlowTable(QPaintDevice* device, double width, Ornex::TextFrame* heading, Ornex::Table* table,
									const QList<ComponentHeatFlow>& entries, const QString& headingText,
									const QString& caption, bool gains, const Ornex::TablePrepare& preset);

	Ornex::TextFrame*	m_heading;
	Ornex::TextFrame*	m_gainsHeading;
	Ornex::TextFrame*	m_lossesHeading;
	Ornex::Table*		m_gainsTable;
	Ornex::Table*		m_lossesTable;
};

#endif // ReportFrameComponentHeatFlowsH
