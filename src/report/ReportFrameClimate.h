/*	Report frame of the room's climate: location, summer climate region and albedo.  */
#ifndef ReportFrameClimateH
#define ReportFrameClimateH

#include <QCoreApplication>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

class Report;

/*! The climate of the project: its location, the summer climate region of DIN 4108-2 (for another region
	also the climate data file as the project stores it) and the albedo of the surroundings.
*/
class ReportFrameClimate : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameClimate)
public:
	ReportFrameClimate(Report* report, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;

	Ornex::TextFrame	m_heading;
	Ornex::Table		m_table;
	double				m_headingSpacing;
	double				m_topSpacing;
};

#endif // ReportFrameClimateH
