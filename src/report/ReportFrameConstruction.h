/*	Report frame of the layers of one construction type.  */
#ifndef ReportFrameConstructionH
#define ReportFrameConstructionH

#include <QCoreApplication>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

class Report;

/*! The layers of one construction type of the room, outside first: material, thickness, conductivity,
	density and heat capacity. The first of these frames carries the section heading and the legend of the
	symbols.
*/
class ReportFrameConstruction : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameConstruction)
public:
	ReportFrameConstruction(Report* report, QTextDocument* document, bool first, int constructionTypeId);

	void update(QPaintDevice* device, double width) override;

	Ornex::TextFrame	m_heading;
	Ornex::TextFrame	m_legend;
	Ornex::TextFrame	m_constructionHeading;
	Ornex::Table		m_table;
	double				m_headingSpacing;
	double				m_tableSpacing;
	bool				m_first;
	int					m_constructionTypeId;
};

#endif // ReportFrameConstructionH
