/*
 * Draws a heading and a year chart with three curves: the assessment value, the ambient and the
 * operative temperature. The constructor creates the three series in the order of the Series enum
 * and sets the line of the assessment value. update() then replaces the data of the other two,
 * either with climate and run results or with placeholders, fits the temperature axis and computes
 * the layout. print() uses the rectangles and spacings stored by update(), so it must come after
 * it.
 */
#include "ReportFrameTemperaturePlot.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "ZUL_MessageHandler.h"
#include "ZUL_Unit.h"
#include "ZUL_UnitVector.h"

#include "Ornex_TextFrame.h"

#include "RZ_WendoraModelInterface.h"

#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_Roles.h"

#include "ReportChartSettings.h"
#include "Report.h"
#include "ReportSettings.h"

namespace {

const std::size_t HOURS_PER_YEAR = 8760;
/*! The temperature range the axis always spans, in C. */
const double LOWEST_TEMPERATURE = -20;
const double HIGHEST_TEMPERATURE = 60;

/*! A vector of the values in the unit. */
ZUL::UnitVector unitVector(const std::vector<double>& values, const char* unit) {
	return ZUL::UnitVector(values.begin(), values.end(), ZUL::Unit(unit));
}

/*! The x values of a line across the year, in ms. */
ZUL::UnitVector yearLine() {
	// Two points are enough for a horizontal line, so the y vector that goes with it needs two
	// values as well.
	return unitVector({0, ReportChartSettings::MS_PER_YEAR}, "ms");
}

} // namespace


ReportFrameTemperaturePlot::ReportFrameTemperaturePlot(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(new Ornex::TextFrame(document)),
	m_headingSpace(0),
	m_topSpace(0),
	m_model(new LMC::LineSeriesContentModel),
	m_chart(new LMC::Chart)
{
	ReportChartSettings::setupYearChart(m_chart, m_model);
	m_model->setAxisData(QString(), LMC::AP_X, LMC::AR_Title);
	m_model->setAxisData(tr("temperature [C]"), LMC::AP_Y, LMC::AR_Title);
	m_model->setAxisData(false, LMC::AP_Y, LMC::AR_AutoScale);
	m_model->setAxisData(ZUL::Unit("C").id(), LMC::AP_Y, LMC::AR_Unit);
	m_model->setData(ReportChartSettings::chartFont(m_chart, 8), LMC::CR_LegendFont);
	m_model->setData(true, LMC::CR_LegendVisible);
	m_model->setData(4, LMC::CR_LegendColumns);
	m_model->setData(6, LMC::CR_LegendSpacing);
	m_chart->setModel(m_model);

	// Without a model, a default assessment supplies the reference temperature, so the line exists
	// in either case.
	const RZ::WendoraModelInterface* model = Report::of(this)->m_model;
	const double reference = model != nullptr ? model->m_room.m_din4108_2Assessment.referenceRoomTemperature()
											  : RZ::DIN4108_2Assessment().referenceRoomTemperature();
	// The position of a series follows from the order of the addDataSet() calls. It must match the
	// Series enum, since the pens here and setValues() in update() address the series by it.
	m_model->addDataSet(yearLine(), unitVector({reference, reference}, "C"),
						tr("%1C assessment value").arg(int(std::trunc(reference))));
	m_model->setSeriesData(ReportChartSettings::pen(QColor(127, 255, 0, 255), 3), AssessmentValue, LMC::SR_Pen);
	m_model->addDataSet(yearLine(), unitVector({20, 20}, "C"), tr("Ambient temperature"));
	m_model->setSeriesData(ReportChartSettings::pen(QColor(0, 0, 139, 255), 1), AmbientTemperature, LMC::SR_Pen);
	m_chart->prepareForVectorExport(true, false);
	m_model->addDataSet(yearLine(), unitVector({20, 20}, "C"), tr("Operative indoor temperature"));
	m_model->setSeriesData(ReportChartSettings::pen(Qt::red, 1), OperativeTemperature, LMC::SR_Pen);
}


ReportFrameTemperaturePlot::~ReportFrameTemperaturePlot() {
	// The chart holds the model given to it in the constructor, so it is deleted before the model.
	delete m_chart;
	delete m_model;
	delete m_heading;
}


void ReportFrameTemperaturePlot::update(QPaintDevice* device, double width) {
	m_topSpace = m_report->m_afterHeadingSpace;
	m_heading->setText(QString("<h2>%1</h2>").arg(tr("Temperatures")));
	m_heading->setBackgroundColor(Qt::white);
	m_headingRect = m_heading->frameRect(device, width);
	m_headingSpace = m_report->m_headingSpace;

	const RZ::WendoraModelInterface* model = Report::of(this)->m_model;
	const RZ::OutputManager* outputs = model != nullptr ? &model->m_outputManager : nullptr;
	// a record whose temperatures do not match its time points counts as none
	const bool results = outputs != nullptr && outputs->m_valid && !outputs->m_timePoints.empty()
			&& outputs->m_timePoints.size() == outputs->m_operativeTemperature.size();
	// A true result implies a model, so it is dereferenced below without a further test. It also
	// implies at least one operative temperature, which the minimum and maximum searches need.
	if (results) {
		// Starting from the fixed limits means that the data can only widen the range, never
		// narrow it.
		double lowest = LOWEST_TEMPERATURE;
		double highest = HIGHEST_TEMPERATURE;
		const std::vector<double>& ambient = model->m_climate.m_airTemperature;
		if (ambient.size() == HOURS_PER_YEAR) {
			// Each hourly value is placed at the end of its hour: the first at hour 1, the last at
			// hour 8760, the end of the year.
			std::vector<double> x(HOURS_PER_YEAR);
			for (std::size_t k = 0; k < HOURS_PER_YEAR; ++k)
				x[k] = double(k + 1)*ReportChartSettings::MS_PER_HOUR;
			m_model->setValues(AmbientTemperature, unitVector(x, "ms"), unitVector(ambient, "C"));
			lowest = std::min(lowest, *std::min_element(ambient.begin(), ambient.end()));
			highest = std::max(highest, *std::max_element(ambient.begin(), ambient.end()));
		}
		else {
			// The ambient series is emptied, not removed, so the operative temperature keeps its
			// index 2. The axis range then depends on the operative values alone.
			ZUL::sendMessage(tr("Missing temperature climate data.").toStdString(), ZUL::Warning,
							 "[ReportFrameTemperaturePlot::update]", 1);
			// the chart shows the operative temperature alone
			m_model->setValues(AmbientTemperature, ZUL::UnitVector(0, ZUL::Unit("ms")), ZUL::UnitVector(0, ZUL::Unit("C")));
		}
		const std::vector<double>& operative = outputs->m_operativeTemperature;
		// The time points are scaled as days: 0.5 is drawn at 12 hours.
		std::vector<double> x(outputs->m_timePoints.size());
		for (std::size_t i = 0; i < x.size(); ++i)
			x[i] = outputs->m_timePoints[i]*ReportChartSettings::MS_PER_DAY;
		m_model->setValues(OperativeTemperature, unitVector(x, "ms"), unitVector(operative, "C"));
		lowest = std::min(lowest, *std::min_element(operative.begin(), operative.end()));
		highest = std::max(highest, *std::max_element(operative.begin(), operative.end()));
		// The margin is a tenth of the limit's own size. With all data within -20 ... 60 the axis
		// runs from -22 to 66; a lowest value of -25 moves its lower end to -27.5.
		m_model->setAxisData(lowest - std::fabs(lowest)*0.1, LMC::AP_Y, LMC::AR_Minimum);
		m_model->setAxisData(highest + std::fabs(highest)*0.1, LMC::AP_Y, LMC::AR_Maximum);
	}
	else {
		// Also overwrites curves left by an earlier update that had results. The 20 C of the
		// placeholders lies in the middle of the axis set below.
		setPlaceholderCurves();
		m_model->setAxisData(10.0, LMC::AP_Y, LMC::AR_Minimum);
		m_model->setAxisData(30.0, LMC::AP_Y, LMC::AR_Maximum);
	}

	m_chart->replot();
	const double chartHeight = width*0.5;
	m_chart->setGeometry(0, 0, int(std::trunc(width)), int(std::trunc(chartHeight)));
	m_chartRect = QRectF(0, 0, width, chartHeight);
	// The same parts as in print(): top space, heading, heading space and chart.
	m_wholeFrameRect = QRectF(0, 0, width, m_headingRect.height() + m_headingSpace + chartHeight + m_topSpace);
}


void ReportFrameTemperaturePlot::print(QPainter* painter, const QRectF& rect) {
	QPointF point = rect.topLeft();
	point.ry() += m_topSpace;
	m_heading->drawFrame(painter, point, m_headingRect.width());
	point.ry() += m_headingRect.height() + m_headingSpace;
	point.setX(rect.left() + m_chartRect.x());
	ReportChartSettings::render(m_chart, painter, point);
}


void ReportFrameTemperaturePlot::setPlaceholderCurves() {
	for (int series : {AmbientTemperature, OperativeTemperature})
		m_model->setValues(series, yearLine(), unitVector({20, 20}, "C"));
}
