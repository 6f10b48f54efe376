/*	Report frame of the passive cooling of the DIN 4108-2 assessment.  */
#ifndef ReportFramePassiveCoolingH
#define ReportFramePassiveCoolingH

#include <QCoreApplication>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

class Report;

/*! The passive cooling of the assessment: its set point, the maximum cooling load and the cooling energy
	of the run per floor area, and the user's explanation of it.
*/
class ReportFramePassiveCooling : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFramePassiveCooling)
public:
	ReportFramePassiveCooling(Report* report, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;

	Ornex::TextFrame	m_heading;
	Ornex::Table		m_table;
	/*! The report's space between a heading and its contents, and below a heading. */
	double				m_headingSpacing;
	double				m_afterHeadingSpacing;
};

#endif // ReportFramePassiveCoolingH
