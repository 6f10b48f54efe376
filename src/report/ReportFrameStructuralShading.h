/*	Report frame of the structural shading of one window: the year course of its shading and its devices.  */
#ifndef ReportFrameStructuralShadingH
#define ReportFrameStructuralShadingH

#include <QCoreApplication>
#include <QRectF>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_TextFrame.h"

namespace RZ {
	class StructuralShading;
}

namespace LMC {
	class Chart;
	class LineSeriesContentModel;
}

class Report;

/*! The structural shading of the window of one component: a year chart of the shading it causes
	(1 - zF, hour by hour), the file of shading values it is read from and the dimensions of its overhang
	and side fins. The first of these frames carries the section heading and the description of the
	structural shading, or says that none is considered.
*/
class ReportFrameStructuralShading : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameStructuralShading)
public:
	/*! constructionNumber: the component's position in the room's component and structural shading lists. */
	ReportFrameStructuralShading(Report* report, QTextDocument* document, bool first, int constructionNumber);
	~ReportFrameStructuralShading() override;

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	Ornex::TextFrame				m_heading;
	QRectF							m_headingRect;
	Ornex::TextFrame				m_description;
	QRectF							m_descriptionRect;
	Ornex::TextFrame				m_windowHeading;
	QRectF							m_windowHeadingRect;
	/*! Space below each heading (while the chart is shown) and above the chart and below it. */
	double							m_stackingSpacing;
	double							m_blockSpacing;
	LMC::Chart*						m_chart;
	LMC::LineSeriesContentModel*	m_model;
	QRectF							m_chartRect;
	Ornex::TextFrame				m_parameters;
	QRectF							m_parametersRect;
	bool							m_isFirstFrame;
	int								m_constructionNumber;

private:
	/*! The text of the shading file and the devices of a structural shading. */
	QString parametersText(const RZ::StructuralShading& shading) const;
};

#endif // ReportFrameStructuralShadingH
