/*
 * Fills a report with numbered, recognisable texts. Report::setReportData() copies the content and
 * the hide flag and then creates the frames, which lay themselves out in update() for a device and
 * a width. Item frames set their texts, pass items that point at their own members to addItem()
 * and finish with the base class's update(). MemberFrame and FigureFrame compute m_wholeFrameRect
 * and their inner rectangles themselves and draw from them in print(), so update() has to run
 * before print().
 */
#include "Ornex_TestReport.h"

#include <QPainter>

#include "Ornex_ReportFrameItemTable.h"

namespace TestReport {

// One counter for all reports in the process; it returns to 0 only when the last CountedTextItem
// is destroyed.
int CountedTextItem::s_alive = 0;


TitleFrame::TitleFrame(Ornex::Report* report, QTextDocument* document, const QString& heading, const QString& text) :
	Ornex::ReportFrameBase(report, document),
	m_heading(document),
	m_text(document),
	m_headingText(heading),
	m_paragraph(text)
{
}


void TitleFrame::update(QPaintDevice* device, double width) {
	++m_updates;
	m_heading.setText("<h2>" + m_headingText + "</h2>");
	m_text.setText("<normal>" + m_paragraph + "</normal>");
	// The item gets the address of a member, so the text frame has to outlive the item; a local
	// TextFrame would not.
	addItem(new CountedTextItem(&m_heading, device, width, m_report->m_headingSpace, 0));
	addItem(new CountedTextItem(&m_text, device, width, m_report->m_afterHeadingSpace, 0));
	Ornex::ReportFrameBase::update(device, width);
}


TableFrame::TableFrame(Ornex::Report* report, QTextDocument* document, int rows) :
	Ornex::ReportFrameBase(report, document),
	m_heading(document),
	m_table(document, true),
	m_rows(rows)
{
}


void TableFrame::update(QPaintDevice* device, double width) {
	m_heading.setText("<h3>Measured values</h3>");
	// Row 0 is the header and the data rows are 1 to m_rows: 120 rows of content make a table of
	// 121.
	m_table.setColumnsRows(3, m_rows + 1, 1);
	m_table.setOuterFrameWidth(2);
	m_table.setInnerFrameWidth(1);
	m_table.setSpacing(0);
	m_table.setMargin(2);
	m_table.setBackgroundColor(Qt::white, true);
	// Per cent of the width, 100 together: 600 units give columns of 120, 180 and 300.
	m_table.setFixedColumnSizes({20, 30, 50});
	m_table.setCellText(0, 0, "<b>Row</b>", Qt::AlignHCenter | Qt::AlignVCenter);
	m_table.setCellText(1, 0, "<b>Value</b>", Qt::AlignHCenter | Qt::AlignVCenter);
	m_table.setCellText(2, 0, "<b>Note</b>", Qt::AlignHCenter | Qt::AlignVCenter);
	for (int c = 0; c < 3; ++c)
		m_table.cell(c, 0).setBorderWidth(Ornex::TableCell::Bottom, 2);
	for (int r = 1; r <= m_rows; ++r) {
		// Padded with zeros to at least three digits: r = 7 gives "R007", "top-007" and
		// "bottom-007", with the value 8.75.
		const QString number = QString("%1").arg(r, 3, 10, QChar('0'));
		m_table.setRowMargins(r, 1, 1);
		m_table.setCellText(0, r, "R" + number);
		// The text is set below without an alignment, which leaves this one in place.
		m_table.cell(1, r).setAlignment(Qt::AlignRight);
		m_table.setCellText(1, r, QString::number(r*1.25, 'f', 2));
		m_table.setCellText(2, r, "top-" + number + "<br>bottom-" + number);
	}
	addItem(new Ornex::ReportFrameItemTextFrame(&m_heading, device, width, m_report->m_sectionSpace,
												m_report->m_tableSpace, false));
	addItem(new Ornex::ReportFrameItemTable(&m_table, device, width, m_report->m_tableSpace,
											m_report->m_afterTableSpace, false));
	Ornex::ReportFrameBase::update(device, width);
}


MemberFrame::MemberFrame(Ornex::Report* report, QTextDocument* document, int blocks) :
	Ornex::ReportFrameBase(report, document)
{
	// The blocks are made once and owned by this frame through plain pointers; update() only
	// measures them, so repeated layouts create no new ones.
	for (int b = 1; b <= blocks; ++b) {
		Ornex::TextFrame* frame = new Ornex::TextFrame(document);
		const QString number = QString("%1").arg(b, 2, 10, QChar('0'));
		frame->setText("<b>Block " + number + "</b><br>upper line of block " + number + "<br>lower line of block "
					   + number);
		m_blocks.append(frame);
	}
}


MemberFrame::~MemberFrame() {
	qDeleteAll(m_blocks);
}


void MemberFrame::update(QPaintDevice* device, double width) {
	// Without this a second layout would append to the old rectangles, and print(), which pairs
	// blocks and rectangles by index, would use outdated ones.
	m_blockRects.clear();
	double y = m_report->m_sectionSpace;
	for (Ornex::TextFrame* frame : m_blocks) {
		QRectF r = frame->frameRect(device, width);
		r.moveTop(y);
		m_blockRects.append(r);
		// With a section space of 10, a block space of 5 and two blocks 40 high, the tops are 10
		// and 55 and the frame is 100 high, the space after the last block included.
		y += r.height() + m_report->m_blockSpace;
	}
	m_wholeFrameRect = QRectF(0, 0, width, y);
}


void MemberFrame::print(QPainter* painter, const QRectF& rect) {
	// The rectangles are relative to the frame's top left corner, so the position of rect is added
	// to each.
	for (int i = 0; i < m_blocks.size(); ++i)
		m_blocks[i]->drawFrame(painter, rect.topLeft() + m_blockRects[i].topLeft(), m_blockRects[i].width());
}


QVector<QRectF> MemberFrame::subFrames() const {
	return m_blockRects;
}


FigureFrame::FigureFrame(Ornex::Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_caption(document)
{
}


void FigureFrame::update(QPaintDevice* device, double width) {
	m_caption.setText("<normal>end of tall drawing</normal>");
	m_captionRect = m_caption.frameRect(device, width);
	// 297 mm is the height of an A4 page, converted to device units: about 1122.5 at 96 dpi, which
	// puts the caption's top at about 1683.8.
	const double pageHeight = 297/25.4*device->logicalDpiY();
	m_captionRect.moveTop(pageHeight*1.5);
	m_wholeFrameRect = QRectF(0, 0, width, m_captionRect.bottom());
}


void FigureFrame::print(QPainter* painter, const QRectF& rect) {
	// Saved so that the pen and brush of the figure do not carry over to the caption or to
	// whatever is painted next. A pen of width 0 is one pixel wide at any scale.
	painter->save();
	painter->setPen(QPen(Qt::darkBlue, 0));
	painter->setBrush(QColor(200, 210, 240));
	painter->drawRect(QRectF(rect.topLeft(), QSizeF(rect.width(), m_captionRect.top())));
	painter->restore();
	m_caption.drawFrame(painter, rect.topLeft() + m_captionRect.topLeft(), m_captionRect.width());
}


ResultFrame::ResultFrame(Ornex::Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(document),
	m_table(document, true)
{
}


void ResultFrame::update(QPaintDevice* device, double width) {
	m_heading.setText("<h3>Check - residential building</h3>");
	m_heading.setBackgroundColor(Qt::white);
	// Each layout starts from an empty table, so no merge, border or text of an earlier pass
	// remains.
	m_table.clear();
	m_table.setColumnsRows(3, 5, 0);
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setSpacing(0);
	m_table.setMargin(0);
	m_table.setBackgroundColor(Qt::white, true);
	for (int r = 0; r < 5; ++r)
		m_table.setRowMargins(r, 4, 4);
	// The size is in device units and depends on the width, so it is set anew in each update();
	// the other two columns share the remaining half.
	m_table.setColumnSizeFormat(0, Ornex::CellSizeFormater::Fixed, width/2);
	m_table.mergeCells(1, 2, 2, 1);
	// Columns 0 to 2 and rows 3 to 4, with a line of width 1 around the block but none inside; the
	// loop below adds the one between its two rows.
	Ornex::Table::frameRect(m_table, 0, 2, 3, 4, 1);
	for (int c = 0; c < 3; ++c)
		m_table.cell(c, 3).setBorderWidth(Ornex::TableCell::Bottom, 1);
	m_table.setCellText(0, 0, "Related to using hours", Qt::AlignLeft);
	m_table.setCellText(1, 0, "8760 h", Qt::AlignLeft);
	m_table.setCellText(0, 1, "Related to operative room temperature", Qt::AlignLeft);
	m_table.setCellText(1, 1, "  27 &deg;C", Qt::AlignLeft);
	m_table.setCellText(2, 1, "(Region B)", Qt::AlignLeft);
	m_table.setCellText(0, 2, " ", Qt::AlignLeft);
	m_table.setCellText(0, 3, "<b>Check passed.</b>", Qt::AlignLeft);
	m_table.setCellText(1, 3, "<b> 420 &le; 1200 Kh/a</b>", Qt::AlignLeft);
	m_table.setCellText(0, 4, "Related to operative room temperature + 2K", Qt::AlignLeft);
	m_table.setCellText(1, 4, "  85 Kh/a", Qt::AlignLeft);
	// The table's margin is 0, so these two texts would otherwise start right at the block's left
	// line.
	m_table.cell(0, 3).setLeftMargin(5);
	m_table.cell(0, 4).setLeftMargin(5);
	addItem(new Ornex::ReportFrameItemTextFrame(&m_heading, device, width, m_report->m_sectionSpace, 0, false));
	addItem(new Ornex::ReportFrameItemTable(&m_table, device, width, m_report->m_headingSpace,
											m_report->m_afterTableSpace, false));
	Ornex::ReportFrameBase::update(device, width);
}


HidingFrame::HidingFrame(Ornex::Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_text(document)
{
}


void HidingFrame::update(QPaintDevice* device, double width) {
	// Read anew in each update(), so a changed m_hide takes effect at the next layout without new
	// frames. The cast is unchecked: this frame may only belong to a TestReport::Report.
	m_isHidden = static_cast<Report*>(m_report)->m_hide;
	if (m_isHidden)
		return;
	m_text.setText("<h3>Shown when it has something to show</h3>");
	addItem(new Ornex::ReportFrameItemTextFrame(&m_text, device, width, m_report->m_headingSpace, 0, false));
	Ornex::ReportFrameBase::update(device, width);
}


// The data must be a Data object with both pointers set. The values are copied, so later changes
// to the source need another call; createFrames() comes last because it passes the row and block
// counts to the constructors.
void Report::setReportData(const Ornex::ReportData* data) {
	const Data* content = dynamic_cast<const Data*>(data);
	Q_ASSERT(content != nullptr && content->m_1 != nullptr && content->m_2 != nullptr);
	m_content = *content->m_1;
	m_hide = *content->m_2;
	createFrames();
}


void Report::createFrames() {
	// Empties the list first, so that a second call does not register every frame twice. Frames
	// are new after each call, so m_refused has to be filled again with their pointers.
	cleanFrameList();
	registerFrame(new TitleFrame(this, m_textDocument, "Test report", "This report checks how frames are laid out, "
								 "broken across pages and printed. Its table has many rows, its member frame many "
								 "blocks, and its drawing is taller than a page."), TitleKind);
	registerFrame(new ResultFrame(this, m_textDocument), ResultKind);
	registerFrame(new TableFrame(this, m_textDocument, m_content.m_tableRows), TableKind);
	registerFrame(new MemberFrame(this, m_textDocument, m_content.m_memberBlocks), MemberKind);
	registerFrame(new FigureFrame(this, m_textDocument), FigureKind);
	registerFrame(new HidingFrame(this, m_textDocument), HidingKind);
	registerFrame(new TitleFrame(this, m_textDocument, "Closing remarks", "This frame is always in the report."),
				  ClosingKind);
}


void Report::updateFrames() {
	++m_passes;
	Ornex::Report::updateFrames();
}


bool Report::isFrameVisible(Ornex::ReportFrameBase* frame, int /*kind*/, bool visible) {
	// Can only hide more: a frame passed in as not visible stays so. Frames are matched by
	// pointer, not by kind, so a single one can be refused.
	return visible && !m_refused.contains(frame);
}

} // namespace TestReport
