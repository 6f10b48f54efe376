/*
 * Builds two sections in one pass, inner loads and heating, each as a heading followed by a table.
 * Whether the DIN 4108-2 assessment is active decides for both tables between real values and a
 * one-cell note. The items added on the way point to the heading and table members of the frame,
 * and the base class update at the end runs once all of them are in place.
 */
#include "ReportFrameInnerLoadsHeating.h"

#include "Ornex_ReportFrameItemTable.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportTableStyle.h"

ReportFrameInnerLoadsHeating::ReportFrameInnerLoadsHeating(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_loadsHeading(document),
	m_heatingHeading(document),
	m_loadsTable(document, true),
	m_heatingTable(document, true),
	m_headingSpacing(0),
	m_afterHeadingSpacing(0)
{
}


void ReportFrameInnerLoadsHeating::update(QPaintDevice* device, double width) {
	const RZ::DIN4108_2Assessment& assessment = Report::of(this)->m_model->m_room.m_din4108_2Assessment;
	m_afterHeadingSpacing = m_report->m_afterHeadingSpace;
	m_headingSpacing = m_report->m_headingSpace;
	// the values start in the middle of the page, as in the other tables without lines
	const auto setColumnWidths = [width](Ornex::Table& table) {
		// Fixes only the caption column at half the width; a table 800 wide starts its values at
		// 400.
		table.setColumnSizeFormat(0, Ornex::CellSizeFormater::Fixed, width/2);
	};

	m_loadsHeading.setText(QStringLiteral("<h2>%1</h2>").arg(tr("Inner loads")));
	m_loadsHeading.setBackgroundColor(Qt::white);
	addItem(new Ornex::ReportFrameItemTextFrame(&m_loadsHeading, device, width, m_headingSpacing,
												m_afterHeadingSpacing, false));
	if (assessment.m_active) {
		// Cells are addressed by column first and row second, so (1, 0) is the value beside the
		// first caption.
		setupPlainTable(&m_loadsTable, 2, 2);
		setColumnWidths(m_loadsTable);
		m_loadsTable.setCellText(0, 0, tr("Load:"), Qt::AlignLeft);
		// The load and the usage time below depend on the same flag and belong together:
		// residential rooms show 100 Wh/(m²d) around the clock, others 144 Wh/(m²d) on weekdays
		// from 7:00 to 18:00.
		m_loadsTable.setCellText(1, 0, assessment.m_residential ? QStringLiteral("100 Wh/(m<sup>2</sup>d)")
																: QStringLiteral("144 Wh/(m<sup>2</sup>d)"), Qt::AlignLeft);
		m_loadsTable.setCellText(0, 1, tr("Usage time:"), Qt::AlignLeft);
		m_loadsTable.setCellText(1, 1, assessment.m_residential ? tr("daily 0:00 - 24:00 h")
																: tr("Mo. - Fr.  7:00 - 18:00 h"), Qt::AlignLeft);
	}
	else {
		// The note stands alone in a single column, so the half-page column width is not applied
		// here.
		setupPlainTable(&m_loadsTable, 1, 1);
		m_loadsTable.setCellText(0, 0, tr("Reporting inner loads for normal mode not implemented yet"), Qt::AlignLeft);
	}
	addItem(new Ornex::ReportFrameItemTable(&m_loadsTable, device, width, m_afterHeadingSpacing, 0, false));

	m_heatingHeading.setText(QStringLiteral("<h2>%1</h2>").arg(tr("Heating")));
	m_heatingHeading.setBackgroundColor(Qt::white);
	addItem(new Ornex::ReportFrameItemTextFrame(&m_heatingHeading, device, width, m_headingSpacing, 0, false));
	if (assessment.m_active) {
		setupPlainTable(&m_heatingTable, 2, 1);
		setColumnWidths(m_heatingTable);
		m_heatingTable.setCellText(0, 0, tr("Room temperature setpoint for heating:"), Qt::AlignLeft);
		// The L in the placeholder formats the number for the locale with one decimal: 20 becomes
		// "20.0 °C", or "20,0 °C" with a decimal comma. The degree sign is passed as an argument,
		// which keeps the translatable source text plain ASCII.
		m_heatingTable.setCellText(1, 0, tr("%L1 %2C").arg(assessment.roomHeatingSetPointTemperature(), 0, 'f', 1)
															.arg(QChar(0x00B0)), Qt::AlignLeft);
	}
	else {
		setupPlainTable(&m_heatingTable, 1, 1);
		m_heatingTable.setCellText(0, 0, tr("Reporting heating for normal mode not implemented yet"), Qt::AlignLeft);
	}
	addItem(new Ornex::ReportFrameItemTable(&m_heatingTable, device, width, m_afterHeadingSpacing, 0, false));
	// Must come last, after the four items of this pass have been added.
	Ornex::ReportFrameBase::update(device, width);
}
