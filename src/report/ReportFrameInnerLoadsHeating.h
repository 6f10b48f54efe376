/*	Report frame of the inner loads and the heating set point of the DIN 4108-2 assessment.  */
#ifndef ReportFrameInnerLoadsHeatingH
#define ReportFrameInnerLoadsHeatingH

#include <QCoreApplication>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

class Report;

/*! The inner heat load and usage time that DIN 4108-2 prescribes for the kind of building, and the heating
	set point of the room; in the user-defined mode a note that these are not reported.
*/
class ReportFrameInnerLoadsHeating : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameInnerLoadsHeating)
public:
	ReportFrameInnerLoadsHeating(Report* report, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;

	Ornex::TextFrame	m_loadsHeading;
	Ornex::TextFrame	m_heatingHeading;
	Ornex::Table		m_loadsTable;
	Ornex::Table		m_heatingTable;
	/*! The report's space between a heading and its contents, and below a heading. */
	double				m_headingSpacing;
	double				m_afterHeadingSpacing;
};

#endif // ReportFrameInnerLoadsHeatingH
