/*	Report frame of the control of the movable shading.  */
#ifndef ReportFrameShadingH
#define ReportFrameShadingH

#include <QCoreApplication>
#include <QRectF>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

#include "ReportFrameHelperSchedule.h"

class Report;

/*! How the movable shading of the windows is controlled: by the DIN 4108-2 assessment (always shaded, no
	shading, automated by radiation limits) or by the user's shading control (always active, a constant
	factor, a schedule shown as charts below the table, or radiation limits per orientation), and the user's
	explanation of it.
*/
class ReportFrameShading : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameShading)
public:
	ReportFrameShading(Report* report, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;
	/*! The heading with the table, and the charts of a schedule. */
	QVector<QRectF> subFrames() const override;

	Ornex::TextFrame			m_heading;
	QRectF						m_headingRect;
	Ornex::Table				m_table;
	QRectF						m_tableRect;
	ReportFrameHelperSchedule	m_scheduleCharts;
	/*! The report's space between a heading and its contents, and below a heading. */
	double						m_headingSpacing;
	double						m_afterHeadingSpacing;

private:
	/*! Row r as one cell over both columns with the text. */
	void setMergedRow(int row, const QString& text);
	/*! A radiation limit and the orientations it holds for. */
	void setLimitRow(int row, double limit, const QString& orientations);
};

#endif // ReportFrameShadingH
