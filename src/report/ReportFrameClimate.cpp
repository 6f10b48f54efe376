/*
 * Builds the climate section: a heading and a two-column table of captions and values taken from
 * the room. The table's size is fixed before the cells are filled, so the row count chosen in
 * update() and the rows written at its end have to agree.
 */
#include "ReportFrameClimate.h"

#include "Ornex_ReportFrameItemTable.h"
#include "Ornex_ReportFrameItemTextFrame.h"
#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportSettings.h"
#include "ReportTableStyle.h"

// Heading and table are members, and update() hands their addresses to the items, so they must
// live as long as the items use them.
ReportFrameClimate::ReportFrameClimate(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(document),
	m_table(document, true),
	m_headingSpacing(0),
	m_topSpacing(0)
{
}


void ReportFrameClimate::update(QPaintDevice* device, double width) {
	const ReportSettings* settings = Report::of(this)->reportSettings("[ReportFrameClimate::update]");
	// settings of another kind leave the frame out
	m_isHidden = settings == nullptr;
	if (m_isHidden)
		return;
	// Needs a report whose setReportData() succeeded; m_model is not tested here.
	const RZ::Room& room = Report::of(this)->m_model->m_room;
	m_topSpacing = m_report->m_afterHeadingSpace;
	m_headingSpacing = m_report->m_headingSpace;
	m_heading.setText(QStringLiteral("<h2>%1</h2>").arg(tr("Climate")));
	m_heading.setBackgroundColor(Qt::white);
	addItem(new Ornex::ReportFrameItemTextFrame(&m_heading, device, width, m_headingSpacing, 0, false));

	const int region = room.m_din4108_2Assessment.m_summerClimateRegion;
	const bool otherRegion = region == RZ::DIN4108_2Assessment::SCR_Other;
	// Location, region and albedo make three rows; another region adds the climate file as a
	// fourth. A row added below needs a higher count here.
	const int rows = otherRegion ? 4 : 3;
	setupPresetTable(&m_table, *settings, 2, rows, width);
	for (int row = 0; row < rows; ++row)
		m_table.setRowMargins(row, 4, 4);
	m_table.setFixedColumnSizes(QVector<double>{20, 40});

	QString regionText;
	switch (region) {
		case RZ::DIN4108_2Assessment::SCR_A: regionText = tr("A (TRY 2011 Zone 2)"); break;
		case RZ::DIN4108_2Assessment::SCR_B: regionText = tr("B (TRY 2011 Zone 4)"); break;
		case RZ::DIN4108_2Assessment::SCR_C: regionText = tr("C (TRY 2011 Zone 12)"); break;
		case RZ::DIN4108_2Assessment::SCR_Other: regionText = tr("Other region"); break;
		// An unlisted region leaves the text empty, but its row is still written, so the count of
		// three holds.
		default: break;
	}
	int row = 0;
	// The row counter is captured by reference and advanced by each call, so the order of the
	// calls is the order of the rows.
	const auto addRow = [&](const QString& caption, const QString& value) {
		m_table.setCellText(0, row, caption, Qt::AlignLeft);
		m_table.cell(1, row).setAlignment(Qt::AlignRight);
		m_table.setCellText(1, row, value);
		++row;
	};
	// Location and file path are free text and are escaped, so that characters such as an
	// ampersand print as typed instead of being read as markup.
	addRow(tr("Location:"), room.m_projectInformation.m_location.toHtmlEscaped());
	addRow(tr("Summer Climate Region according DIN 4108-2 8.1:"), regionText);
	if (otherRegion)
		addRow(tr("Climate Data:"), room.m_climateDataFilePath.toHtmlEscaped());
	addRow(tr("Albedo:"), localeFixed(room.m_albedo, 2));

	addItem(new Ornex::ReportFrameItemTable(&m_table, device, width, m_headingSpacing, m_topSpacing, false));
	Ornex::ReportFrameBase::update(device, width);
}
