/*
 * Describes the room's shading control in a two-column table under a heading, followed by charts
 * when a varying schedule drives the shading. update() picks the DIN 4108-2 control or the user's
 * own, sizes and fills the table for it, and stores the measured rectangles and spacings. print()
 * and subFrames() both work from these stored values, so update() has to run before them. The
 * three share one vertical order: spacing, heading, heading spacing, table, charts.
 */
#include "ReportFrameShading.h"

#include <cmath>

#include "LMC_Chart.h"
#include "LMC_LineSeriesContentModel.h"
#include "RZ_WendoraModelInterface.h"
#include "ZUL_Unit.h"

#include "Report.h"
#include "ReportTableStyle.h"

ReportFrameShading::ReportFrameShading(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(document),
	m_table(document, true),
	m_scheduleCharts(report, document),
	m_headingSpacing(0),
	m_afterHeadingSpacing(0)
{
}


void ReportFrameShading::setMergedRow(int row, const QString& text) {
	// Both columns become one cell, whose text is then set through column 0.
	m_table.mergeCells(0, row, 2, 1);
	m_table.setCellText(0, row, text, Qt::AlignLeft);
}


void ReportFrameShading::setLimitRow(int row, double limit, const QString& orientations) {
	m_table.setCellText(0, row, tr("Global radiation > %L1 W/m<sup>2</sup>").arg(limit), Qt::AlignLeft);
	m_table.setCellText(1, row, orientations, Qt::AlignLeft);
}


void ReportFrameShading::update(QPaintDevice* device, double width) {
	const RZ::Room& room = Report::of(this)->m_model->m_room;
	const RZ::DIN4108_2Assessment& assessment = room.m_din4108_2Assessment;
	const RZ::ShadingControlModel& control = room.m_shadingControlModel;
	m_afterHeadingSpacing = m_report->m_afterHeadingSpace;
	m_heading.setText(QStringLiteral("<h2>%1</h2>").arg(tr("Shading control")));
	m_heading.setBackgroundColor(Qt::white);
	m_headingRect = m_heading.frameRect(device, width);
	m_headingSpacing = m_report->m_headingSpace;

	// An active assessment with the user-defined control type is treated like no assessment at
	// all: the room's own control model decides.
	const bool dinControl = assessment.m_active
			&& assessment.m_dinShadingControlType != RZ::DIN4108_2Assessment::DSCT_UserDefined;
	// The last row is kept for the explanation, so the count has to leave one row after those
	// filled below. Automated control has a title and 2 limits, 3 + 1 = 4; intensity control has a
	// title and 5 limits, 6 + 1 = 7. A case that gains a row there needs a higher count here, or
	// the explanation overwrites it.
	int rows = 2;
	if (dinControl)
		rows = assessment.m_dinShadingControlType == RZ::DIN4108_2Assessment::DSCT_Automated ? 4 : 2;
	else if (control.m_type == RZ::ShadingControlModel::SCT_Constant
			 || control.m_type == RZ::ShadingControlModel::SCT_Scheduled)
		rows = 3;
	else if (control.m_type == RZ::ShadingControlModel::SCT_IntensityControlled)
		rows = 7;
	setupPlainTable(&m_table, 2, rows);
	m_table.setColumnSizeFormat(0, Ornex::CellSizeFormater::Fixed, width/2);

	// charts only for a control by a schedule of this pass
	m_scheduleCharts.setSchedule(nullptr, QString(), 0, 0, 0);
	int chartHeight = 0;
	if (dinControl) {
		switch (assessment.m_dinShadingControlType) {
			case RZ::DIN4108_2Assessment::DSCT_AlwaysShaded:
				m_table.setCellText(0, 0, tr("Full shading:"), Qt::AlignLeft);
				m_table.setCellText(1, 0, assessment.m_residential ? tr("always") : tr("weekdays (Mo. - Fr.)"),
									Qt::AlignLeft);
				break;
			case RZ::DIN4108_2Assessment::DSCT_NoShading:
				setMergedRow(0, tr("No shading system"));
				break;
			case RZ::DIN4108_2Assessment::DSCT_Automated:
				setMergedRow(0, tr("Automated shading system"));
				// Orientation 0 supplies the limit of the northern row, 180 the one shown for all
				// the others.
				setLimitRow(1, assessment.normalRadiationLimit(0), tr("For orientation N. NO and NW"));
				setLimitRow(2, assessment.normalRadiationLimit(180), tr("For all other orientations"));
				break;
			default:
				break;
		}
	}
	else {
		setMergedRow(0, tr("User defined shading system"));
		const RZ::Schedule& schedule = control.m_shadingSchedule;
		switch (control.m_type) {
			case RZ::ShadingControlModel::SCT_Constant:
				setMergedRow(1, tr("Shading system always active"));
				break;
			case RZ::ShadingControlModel::SCT_Scheduled:
				if (schedule.m_type == RZ::Schedule::ST_Constant) {
					// rounded: a factor of 0.29 is 29 %, though 0.29 x 100 lies just below 29
					m_table.setCellText(0, 1, tr("Constant shading factor"), Qt::AlignLeft);
					m_table.setCellText(1, 1, tr("Shading with %L1 %").arg(qRound(schedule.m_constantValue*100)),
										Qt::AlignLeft);
				}
				else {
					// Only a schedule that is not constant gets charts. Their height is added to
					// the frame's below and stays 0 in the other cases.
					m_scheduleCharts.setSchedule(&schedule, tr("Shading degree in [-]"), ZUL::Unit("-").id(),
												 -0.01, 1.0);
					setMergedRow(1, tr("Shading system controlled by schedule (see below)"));
					chartHeight = m_scheduleCharts.update(device, width);
				}
				break;
			case RZ::ShadingControlModel::SCT_IntensityControlled:
				setLimitRow(1, control.m_maxIntensityWest, tr("For orientation West"));
				setLimitRow(2, control.m_maxIntensityNorth, tr("For orientation North"));
				setLimitRow(3, control.m_maxIntensitySouth, tr("For orientation South"));
				setLimitRow(4, control.m_maxIntensityEast, tr("For orientation East"));
				setLimitRow(5, control.m_maxIntensityHorizontal, tr("For horizontal window"));
				break;
			default:
				break;
		}
	}
	// The explanation is taken from the assessment even when the user's own control is shown.
	setMergedRow(rows - 1, plainTextHtml(assessment.m_shadingExplanation));

	m_tableRect = m_table.tableRect(device, width);
	m_wholeFrameRect = QRectF(0, 0, width, m_headingRect.height() + m_headingSpacing + m_tableRect.height()
							  + chartHeight + m_afterHeadingSpacing);
}


void ReportFrameShading::print(QPainter* painter, const QRectF& rect) {
	QPointF point = rect.topLeft();
	point.ry() += m_afterHeadingSpacing;
	m_heading.drawFrame(painter, point, m_headingRect.width());
	point.ry() += m_headingRect.height() + m_headingSpacing;
	point.rx() = rect.left() + m_tableRect.x();
	m_table.drawTable(painter, point);
	// The charts start directly at the table's lower edge, the same position subFrames() uses for
	// its first cut.
	point.ry() += m_tableRect.height();
	m_scheduleCharts.draw(painter, point);
}


// Splits the frame into stacked bands without gaps. With the table ending at 135, a spacing of 10,
// a first chart 90 high and a total height of 335, the bands end at 135, 135 + 10 + 90 = 235, and
// 335.
QVector<QRectF> ReportFrameShading::subFrames() const {
	// a page may end below the table and between two day charts
	const double tableBottom = m_afterHeadingSpacing + m_headingRect.height() + m_headingSpacing + m_tableRect.height();
	const double width = m_wholeFrameRect.width();
	QVector<QRectF> bands{QRectF(0, 0, width, tableBottom)};
	double top = tableBottom;
	const int scheduleType = Report::of(this)->m_model->m_room.m_shadingControlModel.m_shadingSchedule.m_type;
	// An annual hourly schedule gets no cut between charts, so everything below the table stays in
	// one band.
	if (m_scheduleCharts.isValid() && scheduleType != RZ::Schedule::ST_AnnualHourly) {
		const double firstChartBottom = top + m_afterHeadingSpacing + m_scheduleCharts.chartDay1()->height();
		bands.append(QRectF(0, top, width, firstChartBottom - top));
		top = firstChartBottom;
	}
	// The last band takes whatever height is left, so that the bands together cover the whole
	// frame.
	if (m_wholeFrameRect.height() > top)
		bands.append(QRectF(0, top, width, m_wholeFrameRect.height() - top));
	return bands;
}
