/*
 * Builds the title block as a borderless two-column table and draws it directly instead of through
 * frame items. update() fills the table, measures it and stores the rectangles and spacings;
 * print() then only places the finished table, so it depends on a preceding update(). Without
 * report settings the frame hides itself and takes up no room.
 */
#include "ReportFrameProjectInfo.h"

#include <cmath>

#include <QSize>

#include "Ornex_FormatTags.h"
#include "Ornex_Table.h"
#include "Ornex_TableCell.h"

#include "RZ_WendoraModelInterface.h"

#include "Report.h"
#include "ReportSettings.h"

ReportFrameProjectInfo::ReportFrameProjectInfo(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_table(new Ornex::Table(document, true, QSize(), nullptr))
{
}


ReportFrameProjectInfo::~ReportFrameProjectInfo() {
	delete m_table;
}


void ReportFrameProjectInfo::update(QPaintDevice* device, double width) {
	Report* report = Report::of(this);
	const ReportSettings* settings = report->reportSettings("[ReportFrameProjectInfo::update]");
	// Set anew on every pass, so a frame hidden once reappears as soon as settings are available.
	m_isHidden = settings == nullptr;
	if (m_isHidden) {
		// Both rectangles are emptied so that no size from an earlier pass remains.
		m_tableRect = QRectF();
		m_wholeFrameRect = QRectF();
		return;
	}
	const RZ::Room& room = report->m_model->m_room;
	const RZ::ProjectInformation& info = room.m_projectInformation;
	const Ornex::FormatTags format = settings->m_captionFormat;
	const Ornex::FormatTags smaller = Ornex::smallerFormatTag(format);
	struct Line {
		QString				m_caption;
		QString				m_text;
		Ornex::FormatTags	m_format;
	};
	QList<Line> lines;
	// Lines without text are dropped before the rows are counted. With only a project name and a
	// user, two lines remain and the table gets 2 + 2 = 4 rows.
	for (const Line& line : {Line{tr("Project:"), info.m_projectName, format},
							 Line{tr("Variant:"), info.m_constructionId, format},
							 Line{tr("User:"), info.m_user, smaller},
							 Line{tr("Company:"), info.m_company, smaller}})
		if (!line.m_text.isEmpty())
			lines << line;

	const int tableWidth = int(width);
	// The same table object serves all passes, so the texts and merged cells of the previous one
	// have to go before the new size is set.
	m_table->clear();
	m_table->setTableSize(QSize(tableWidth, report->m_defaultTableSize.height()));
	m_table->setColumnsRows(2, 2 + lines.size(), 0);
	m_table->setOuterFrameWidth(0);
	m_table->setInnerFrameWidth(0);
	m_table->setSpacing(0);
	m_table->setMargin(0);
	m_table->setBackgroundColor(Qt::white, true);

	// The replacement below looks for the literal "DIN 4108-2 8.4". A translation that spells it
	// differently still works, but its title may break inside the standard's name.
	const QString title = room.m_din4108_2Assessment.m_active
		? tr("Thermal simulation for heat protection in summertime according DIN 4108-2 8.4")
		: tr("Thermal simulation for heat protection in summertime");
	m_table->mergeCells(0, 0, 2, 1);
	// the standard's name and section stay on one line
	m_table->setCellText(0, 0, Ornex::htmlCaptionFormat(QString(title).replace("DIN 4108-2 8.4", "DIN&nbsp;4108-2&nbsp;8.4"),
														format), Qt::AlignLeft);
	m_table->mergeCells(0, 1, 2, 1);
	// an empty line below the title (a blank, the same in every language)
	m_table->setCellText(0, 1, Ornex::htmlCaptionFormat(" ", format), Qt::AlignLeft);
	for (int i = 0; i < lines.size(); ++i) {
		// Rows 0 and 1 hold the title and the blank line, so the first entry goes into row 2.
		const int row = 2 + i;
		m_table->setCellText(0, row, Ornex::htmlCaptionFormat(lines[i].m_caption, lines[i].m_format), Qt::AlignLeft);
		// plain texts: shown as typed, "<" and "&" included
		m_table->setCellText(1, row, Ornex::htmlCaptionFormat(lines[i].m_text.toHtmlEscaped(), lines[i].m_format),
							 Qt::AlignLeft);
		m_table->cell(1, row).setLeftMargin(report->m_cellIndent);
	}

	// Measured only after all cells are filled, because the height depends on how the texts wrap
	// at this width.
	m_tableRect = m_table->tableRect(device, tableWidth);
	if (m_tableRect.height() > 0) {
		m_topSpacing = report->m_cellIndent;
		m_bottomSpacing = report->m_afterTableSpace;
		// The spacings belong to the frame's height: a table 200 high with 10 above and 20 below
		// takes 230.
		m_wholeFrameRect = QRectF(0, 0, width, m_tableRect.height() + m_topSpacing + m_bottomSpacing);
	}
	else
		m_wholeFrameRect = QRectF();
}


void ReportFrameProjectInfo::print(QPainter* painter, const QRectF& rect) {
	// A default QRectF has its corner at 0, 0 and no size, so this recognises a table that was
	// never measured or was reset by a hidden pass.
	if (m_isHidden || (m_tableRect.topLeft() == QRectF().topLeft() && m_tableRect.size() == QRectF().size()))
		return;
	// Moves the table down by the top spacing that update() included in the height; the bottom
	// spacing simply stays blank.
	m_table->drawTable(painter, rect.topLeft() + QPointF(0, m_topSpacing));
}
