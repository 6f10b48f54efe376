/*	Report frame of the temperatures of the year: ambient, operative and the assessment value.  */
#ifndef ReportFrameTemperaturePlotH
#define ReportFrameTemperaturePlotH

#include <QCoreApplication>
#include <QRectF>

#include "Ornex_ReportFrameBase.h"

namespace Ornex {
	class TextFrame;
}

namespace LMC {
	class Chart;
	class LineSeriesContentModel;
}

class Report;

/*! A heading and a line chart over the reference year: the hourly ambient temperature of the climate, the
	operative room temperature of the run and a line at the assessment value (the reference temperature of
	the DIN 4108-2 assessment). The temperature axis spans at least -20 ... 60 C, widened by 10 %. Without
	results (or with time points and temperatures of different lengths) the chart shows its placeholder curves
	at 20 C on an axis of 10 ... 30 C; without a complete climate year the ambient curve is left out (a warning).
	The frame lays itself out and draws itself.
*/
class ReportFrameTemperaturePlot : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameTemperaturePlot)
public:
	/*! Series of the chart. */
	enum Series {
		AssessmentValue = 0,
		AmbientTemperature = 1,
		OperativeTemperature = 2
	};

	ReportFrameTemperaturePlot(Report* report, QTextDocument* document);
	~ReportFrameTemperaturePlot() override;

	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	LMC::LineSeriesContentModel* model() const { return m_model; }
	LMC::Chart* chart() const { return m_chart; }

private:
	/*! The curves of the ambient and operative temperature at 20 C over the year. */
	void setPlaceholderCurves();

	Ornex::TextFrame*				m_heading;
	QRectF							m_headingRect;
	QRectF							m_chartRect;
	/*! Between heading and chart. */
	double							m_headingSpace;
	/*! Above the heading. */
	double							m_topSpace;
	LMC::LineSeriesContentModel*	m_model;
	LMC::Chart*						m_chart;
};

#endif // ReportFrameTemperaturePlotH
