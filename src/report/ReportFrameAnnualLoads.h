/*	Report frame of the annual heating and cooling demand.  */
#ifndef ReportFrameAnnualLoadsH
#define ReportFrameAnnualLoadsH

#include <QCoreApplication>

#include "Ornex_ReportFrameBase.h"

namespace Ornex {
	class Table;
	class TextFrame;
}

class Report;

/*! The annual heating and cooling demand of the run, absolute and per floor area. Hidden without valid
	results. */
class ReportFrameAnnualLoads : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameAnnualLoads)
public:
	ReportFrameAnnualLoads(Report* report, QTextDocument* document);
	~ReportFrameAnnualLoads() override;

	void update(QPaintDevice* device, double width) override;

private:
	Ornex::TextFrame*	m_heading;
	Ornex::Table*		m_table;
};

#endif // ReportFrameAnnualLoadsH
