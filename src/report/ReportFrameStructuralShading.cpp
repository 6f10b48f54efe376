/*
 * Lays out and draws the structural shading of one component's window: headings, a chart of hourly
 * values and a text about the shading file and devices. update() reads the room through the
 * report, fills the text frames and the chart model, and stores a rectangle for each part. print()
 * walks down the page by the same rectangles and spacings, so update() has to run first and the
 * two must change together. A part that is not shown gets an empty rectangle, which adds no
 * height.
 */
#include "ReportFrameStructuralShading.h"

#include <algorithm>
#include <vector>

#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "LMC_Roles.h"
#include "RZ_WendoraModelInterface.h"
#include "ZUL_Unit.h"
#include "ZUL_UnitVector.h"

#include "Report.h"
#include "ReportChartSettings.h"
#include "ReportTableStyle.h"

namespace {

const int HOURS_PER_YEAR = 8760;

} // namespace


ReportFrameStructuralShading::ReportFrameStructuralShading(Report* report, QTextDocument* document, bool first,
	int constructionNumber) :
	Ornex::ReportFrameBase(report, document),
	m_heading(document),
	m_description(document),
	m_windowHeading(document),
	m_stackingSpacing(0),
	m_blockSpacing(0),
	m_chart(new LMC::Chart),
	m_model(new LMC::LineSeriesContentModel),
	m_parameters(document),
	m_isFirstFrame(first),
	m_constructionNumber(constructionNumber)
{
	ReportChartSettings::setupYearChart(m_chart, m_model);
	m_model->setAxisData(QString(), LMC::AP_X, LMC::AR_Title);
	m_model->setAxisData(tr("shading factor [-]"), LMC::AP_Y, LMC::AR_Title);
	// Autoscaling is off because update() sets fixed limits, which gives the chart of each window
	// the same scale.
	m_model->setAxisData(false, LMC::AP_Y, LMC::AR_AutoScale);
	m_model->setAxisData(ZUL::Unit("-").id(), LMC::AP_Y, LMC::AR_Unit);
	m_chart->setModel(m_model);
}


ReportFrameStructuralShading::~ReportFrameStructuralShading() {
	// The chart was given the model by setModel(), so it is deleted first and does not outlive it.
	delete m_chart;
	delete m_model;
}


void ReportFrameStructuralShading::update(QPaintDevice* device, double width) {
	const RZ::Room& room = Report::of(this)->m_model->m_room;
	const std::vector<RZ::StructuralShading>& shadings = room.m_shadingControlModel.m_structuralShading;
	m_blockSpacing = m_report->m_tableSpace;

	// the windows with values (index 0 alone when none has any)
	const std::vector<unsigned int> indexes = Report::structuralShadingIndexes(room);
	// front() relies on the index list never being empty. In a room without shadings the list is
	// {0}, and the size test 0 < 0 fails before shadings[0] is read.
	const bool anyValues = indexes.front() < shadings.size() && shadings[indexes.front()].hasValues();
	// The search alone is not enough: without any values the list is still {0}, and component 0
	// would be found in it. anyValues rules that case out.
	const bool ownValues = anyValues
			&& std::find(indexes.begin(), indexes.end(), unsigned(m_constructionNumber)) != indexes.end();

	// The rectangles are cleared on each update, so that a part shown by an earlier one no longer
	// counts in the height.
	m_headingRect = m_descriptionRect = QRectF();
	if (m_isFirstFrame) {
		m_heading.setText(QStringLiteral("<h2>%1</h2>").arg(tr("Structural shading")));
		QString description = tr("Structural shading is not considered");
		if (anyValues)
			description = room.m_shadingControlModel.m_structuralShadingDescription.isEmpty()
					? tr("Structural shading is considered by using external calculated shading factors and/or simple "
						 "shading devices.")
					: plainTextHtml(room.m_shadingControlModel.m_structuralShadingDescription);
		m_description.setText(QStringLiteral("<normal>%1</normal>").arg(description));
		m_heading.setBackgroundColor(Qt::white);
		m_description.setBackgroundColor(Qt::white);
		m_headingRect = m_heading.frameRect(device, width);
		m_descriptionRect = m_description.frameRect(device, width);
	}
	else {
		m_heading.setText(QString());
		m_description.setText(QString());
	}

	m_windowHeadingRect = m_chartRect = m_parametersRect = QRectF();
	m_windowHeading.setText(QString());
	m_parameters.setText(QString());
	// Stays 0 when the window has no values, so the gaps below the section heading and the
	// description vanish as well.
	m_stackingSpacing = 0;
	if (ownValues) {
		Q_ASSERT_X(size_t(m_constructionNumber) < room.m_constructions.size(), "ReportFrameStructuralShading::update",
				   "m_constructionNumber < report->m_model->m_room.m_constructions.size()");
		const RZ::StructuralShading& shading = shadings[size_t(m_constructionNumber)];
		m_windowHeading.setText(tr("<h3>Shading factors for window %1</h3>").arg(m_constructionNumber));
		m_windowHeading.setBackgroundColor(Qt::white);
		m_windowHeadingRect = m_windowHeading.frameRect(device, width);
		m_stackingSpacing = m_report->m_subHeadingSpace;

		// the share of direct radiation the structural shading keeps off, hour by hour
		ZUL::UnitVector x(HOURS_PER_YEAR, ZUL::Unit("ms"));
		ZUL::UnitVector y(HOURS_PER_YEAR, ZUL::Unit("-"));
		for (int i = 0; i < HOURS_PER_YEAR; ++i) {
			x.m_data[size_t(i)] = i*ReportChartSettings::MS_PER_HOUR;
			// zF() is asked in seconds while x is in milliseconds: i = 24 asks for 86400 s. The
			// chart shows the share kept off, so a zF of 0.75 is drawn as 0.25.
			y.m_data[size_t(i)] = 1 - shading.zF(i*3600.0);
		}
		// Only the first update adds the series. Later ones overwrite series 0, so repeated
		// layouts do not pile up curves.
		if (m_model->seriesCount() == 0)
			m_model->addDataSet(x, y, tr("Shading factor"));
		else
			m_model->setValues(0, x, y);
		m_model->setAxisData(0.0, LMC::AP_Y, LMC::AR_Minimum);
		// Slightly above 1, so that a curve at full shading does not lie on the upper edge of the
		// chart.
		m_model->setAxisData(1.01, LMC::AP_Y, LMC::AR_Maximum);
		m_model->setSeriesData(ReportChartSettings::pen(Qt::black, 1), 0, LMC::SR_Pen);
		m_chart->replot();
		// The chart takes whole numbers while the layout keeps the fractions: a width of 501 gives
		// a chart of 501 x 250 and a rectangle 250.5 high.
		m_chart->setGeometry(0, 0, int(width), int(width/2));
		m_chartRect = QRectF(0, 0, width, width/2);

		m_parameters.setText(parametersText(shading));
		m_parameters.setBackgroundColor(Qt::white);
		m_parametersRect = m_parameters.frameRect(device, width);
	}

	// The sum follows the steps of print(). With heading 30, description 20, window heading 15,
	// chart 200, parameters 40, stacking space 5 and block space 10, the first frame is 20 + 60 +
	// 260 = 340 high, and print() ends at 340 below the top of its rectangle too.
	double height = m_windowHeadingRect.height() + m_stackingSpacing;
	if (m_isFirstFrame)
		height += m_headingRect.height() + m_descriptionRect.height() + 2*m_stackingSpacing;
	height += m_chartRect.height() + m_parametersRect.height() + 2*m_blockSpacing;
	m_wholeFrameRect = QRectF(0, 0, width, height);
}


QString ReportFrameStructuralShading::parametersText(const RZ::StructuralShading& shading) const {
	QString text;
	// Both texts go into one arg() call, which replaces the markers in a single pass. With chained
	// calls, a "%1" or "%2" within the file name could be taken for a marker.
	if (!shading.m_shadingFile.isEmpty())
		text += QStringLiteral("<normal>%1<br><i>%2</i></normal><br><br>")
				.arg(tr("Shading values from file:"), shading.m_shadingFile.toHtmlEscaped());
	if (!shading.hasShadingDevice())
		return text;
	// Three significant digits, not three decimals: 1.256 becomes "1.26" and 0.5 stays "0.5".
	const auto length = [](double value) { return QString::number(value, 'g', 3); };
	// Side fins pass their height as the first dimension, the overhang its length; the other three
	// dimensions are common to both. The nine arguments match the markers %1 to %9 in order.
	const auto device = [&](const QString& title, const QString& firstLabel, double first, double width,
							double distance, double offset) {
		return QStringLiteral("<normal>%1<br>&nbsp;&nbsp;%2:&nbsp;%3 m<br>&nbsp;&nbsp;%4&nbsp;%5 m<br>"
							  "&nbsp;&nbsp;%6:&nbsp;%7 m<br>&nbsp;&nbsp;%8:&nbsp;%9 m</normal><br><br>")
				.arg(title, firstLabel, length(first), tr("Width"), length(width), tr("Distance"), length(distance),
					 tr("Offset"), length(offset));
	};
	if (shading.m_hasOverhang)
		text += device(tr("Overhang with the following parameter exist:"), tr("Length"), shading.m_overhangLength,
					   shading.m_overhangWidth, shading.m_overhangDistance, shading.m_overhangOffset);
	if (shading.m_hasFinA)
		text += device(tr("Sidefin on left side with the following parameter exist:"), tr("Height"),
					   shading.m_finAHeight, shading.m_finAWidth, shading.m_finADistance, shading.m_finAOffset);
	if (shading.m_hasFinB)
		text += device(tr("Sidefin on right side with the following parameter exist:"), tr("Height"),
					   shading.m_finBHeight, shading.m_finBWidth, shading.m_finBDistance, shading.m_finBOffset);
	return text;
}


void ReportFrameStructuralShading::print(QPainter* painter, const QRectF& rect) {
	QPointF point = rect.topLeft();
	point.ry() += m_blockSpacing;
	if (m_isFirstFrame) {
		m_heading.drawFrame(painter, point, m_headingRect.width());
		point.ry() += m_headingRect.height() + m_stackingSpacing;
		m_description.drawFrame(painter, point, m_descriptionRect.width());
		point.ry() += m_descriptionRect.height() + m_stackingSpacing;
	}
	m_windowHeading.drawFrame(painter, point, m_windowHeadingRect.width());
	point.ry() += m_windowHeadingRect.height() + m_stackingSpacing;
	// Without values of its own the frame has an empty chart rectangle, and the chart is not
	// rendered at all.
	if (m_chartRect.height() > 0)
		ReportChartSettings::render(m_chart, painter, QPointF(rect.left() + m_chartRect.x(), point.y()));
	point.ry() += m_chartRect.height() + m_blockSpacing;
	m_parameters.drawFrame(painter, point, m_parametersRect.width());
}
