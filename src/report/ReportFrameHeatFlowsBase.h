/*	The common part of the report frames of the heat flows of a run: a heading, a gains and a losses table.  */
#ifndef ReportFrameHeatFlowsBaseH
#define ReportFrameHeatFlowsBaseH

#include <vector>

#include <QList>
#include <QString>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_TablePrepare.h"

#include "ResultEvaluation.h"

namespace Ornex {
	class Table;
	class TextFrame;
}

class Report;

/*! A frame of the heat-flow balance of the run: a heading, then a table of the entries that gained heat for the
	room and one of those that lost heat from it (an entry can be in both), each under its own heading and
	shaped with the report's table preset (ReportSettings::m_tablePrepare). Hidden without valid results. */
class ReportFrameHeatFlowsBase : public Ornex::ReportFrameBase {
public:
	ReportFrameHeatFlowsBase(Report* report, QTextDocument* document);
	~ReportFrameHeatFlowsBase() override;

protected:
	/*! Computes the balance of the run and adds the frame's heading; false, the frame hidden, without valid
		results. */
	bool startUpdate(QPaintDevice* device, double width, const QString& heading, const char* functionId,
					 HeatFlowBalance& balance);
	/*! Adds the heading of a table and shapes the table: the columns at their shares of the width, a caption
		row and one row per entry (at least one row below the captions, for a note). */
	void prepareTable(QPaintDevice* device, double width, Ornex::TextFrame* heading, const QString& headingText,
					  Ornex::Table* table, const std::vector<double>& columnShares, int entries);
	/*! Adds the table, prepared and filled. */
	void addTable(QPaintDevice* device, double width, Ornex::Table* table);

	/*! The entries with gains and those with losses, in their order. */
	template <class Entry>
	static void split(const QList<Entry>& entries, QList<Entry>& gains, QList<Entry>& losses) {
		for (const Entry& entry : entries) {
			if (entry.m_gains > 0)
				gains.append(entry);
			if (entry.m_losses > 0)
				losses.append(entry);
		}
	}

	Ornex::TextFrame*	m_heading;
	Ornex::TextFrame*	m_gainsHeading;
	Ornex::TextFrame*	m_lossesHeading;
	Ornex::Table*		m_gainsTable;
	Ornex::Table*		m_lossesTable;

private:
	/*! The report's table preset of this pass. */
	Ornex::TablePrepare	m_preset;
};

#endif // ReportFrameHeatFlowsBaseH
