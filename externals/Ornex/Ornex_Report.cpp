/*
 * Holds the frames of a report, lays out the visible ones for a device and width, and prints them
 * page by page. print() calls layoutFrames(), which sets spacings for the device's resolution and
 * has updateFrames() collect the frames to show; ReportPagination then cuts them into slices, and
 * each page paints its slices between header and footer. The layout must come first, because
 * slices refer to frames by their position in m_shownFrames and the footer text needs the page
 * count. Registered frames belong to the report.
 */
#include "Ornex_Report.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_ReportPageDecorator.h"
#include "Ornex_ReportPagination.h"
#include "Ornex_ReportSettingsBase.h"

namespace Ornex {

namespace {

const char* const FONT_FAMILY = "DejaVu Sans";
const double DEFAULT_FONT_SIZE = 9;	// points

/*! Heading sizes relative to the text, in points; "<normal>" is the text's own size. */
QString styleSheet(double pt) {
	// At 9 points this gives h1 16, h2 13, h3 11, h4 and normal 9, and small 7; other sizes scale
	// in proportion. Without an "L" in the placeholders the decimal separator is a point, as CSS
	// requires.
	return QString(
		"h1 { font-size: %1pt; font-weight: bold; margin-top: 0px; margin-bottom: 0px; }\n"
		"h2 { font-size: %2pt; font-weight: bold; margin-top: 0px; margin-bottom: 0px; }\n"
		"h3 { font-size: %3pt; font-weight: bold; margin-top: 0px; margin-bottom: 0px; }\n"
		"h4 { font-size: %4pt; font-weight: bold; margin-top: 0px; margin-bottom: 0px; }\n"
		"small { font-size: %5pt; }\n"
		"normal { font-size: %4pt; font-weight: normal; font-style: normal; }\n")
		.arg(pt*16/9, 0, 'f', 1).arg(pt*13/9, 0, 'f', 1).arg(pt*11/9, 0, 'f', 1).arg(pt, 0, 'f', 1)
		.arg(pt*7/9, 0, 'f', 1);
}

} // namespace


Report::Report(ReportSettingsBase* settings, int value) :
	m_textDocument(new QTextDocument(this)),
	m_settings(settings),
	m_defaultTableSize(0, 0)
{
	// The value is a font size in points if it lies between 6 and 20; others, such as 0, give 9.
	const double pt = value >= 6 && value <= 20 ? value : DEFAULT_FONT_SIZE;
	QFont font(FONT_FAMILY);
	font.setStyleHint(QFont::SansSerif);
	font.setPointSizeF(pt);
	m_textDocument->setDefaultFont(font);
	m_textDocument->setDefaultStyleSheet(styleSheet(pt));
	m_textDocument->setUndoRedoEnabled(false);
	// No device is known yet, so the spacings assume 96 dpi until layoutFrames() sets them again.
	setLayoutValues(nullptr);
}


Report::~Report() {
	// The frames go first, while the text document, a child object deleted later, still exists.
	cleanFrameList();
}


// Converts millimetres to device pixels: 4 mm are 15 at 96 dpi and 94 at 600 dpi. The cell indent
// is a fixed 8 and does not scale.
void Report::setLayoutValues(QPaintDevice* device) {
	const double perMillimetre = (device != nullptr ? device->logicalDpiY() : 96)/25.4;
	auto mm = [perMillimetre](double millimetres) { return int(std::lround(millimetres*perMillimetre)); };
	m_cellIndent = 8;
	m_afterHeadingSpace = mm(2);
	m_subHeadingSpace = mm(1.5);
	m_tableSpace = mm(2);
	m_headingSpace = mm(3);
	m_afterTableSpace = mm(4);
	m_sectionSpace = mm(4);
	m_blockSpace = mm(2);
}


void Report::registerFrame(ReportFrameBase* frame, int kind) {
	if (frame == nullptr)
		return;
	// A frame listed twice would be deleted twice by cleanFrameList(). Several frames may share a
	// kind, though.
	for (const RegisteredFrame& registered : m_frames)
		if (registered.m_frame == frame) {
			qDebug() << "[Ornex::Report::registerFrame] frame registered twice, ignored";
			return;
		}
	m_frames.push_back(RegisteredFrame{frame, kind});
}


void Report::cleanFrameList() {
	// Holds the same pointers as m_frames, so it must not outlive them.
	m_shownFrames.clear();
	for (RegisteredFrame& registered : m_frames)
		delete registered.m_frame;
	m_frames.clear();
}


std::vector<ReportFrameBase*> Report::frameByKind(int kind) const {
	std::vector<ReportFrameBase*> frames;
	for (const RegisteredFrame& registered : m_frames)
		if (registered.m_kind == kind)
			frames.push_back(registered.m_frame);
	return frames;
}


// Without settings each kind is enabled. With them, the fixed frame's kind stays on whatever the
// enabled set says.
bool Report::isKindEnabled(int kind) const {
	if (m_settings == nullptr)
		return true;
	return kind == m_settings->fixedFrame() || m_settings->m_enabledFrames.count(kind) > 0;
}


// True makes updateFrames() ask isFrameVisible() for each frame, with the answer of
// isKindEnabled() passed in.
bool Report::hasSpecialVisibility() const {
	return true;
}


void Report::setHeaderTexts(const QString& h1, const QString& h2, const QString& h3, const QString& h4) {
	m_headerTexts = QStringList() << h1 << h2 << h3 << h4;
}


void Report::layoutFrames(QPaintDevice* device, double width) {
	m_device = device;
	m_width = width;
	setLayoutValues(device);
	// tables ask the report's document for the device when they measure cells before their layout
	m_textDocument->documentLayout()->setPaintDevice(device);
	updateFrames();
}


void Report::updateFrames() {
	m_shownFrames.clear();
	for (const RegisteredFrame& registered : m_frames) {
		bool visible = isKindEnabled(registered.m_kind);
		if (hasSpecialVisibility())
			visible = isFrameVisible(registered.m_frame, registered.m_kind, visible);
		// A frame that is not visible is skipped before clearItems(), so it keeps its earlier
		// content and is merely not shown.
		if (!visible)
			continue;
		registered.m_frame->clearItems();
		registered.m_frame->update(m_device, m_width);
		// Read after update(), so a frame that is hidden by then gets no place in the pagination.
		if (!registered.m_frame->m_isHidden)
			m_shownFrames.push_back(registered.m_frame);
	}
}


bool Report::print(QPrinter* printer) {
	m_pageCount = 0;
	// the pass's device is forgotten when printing ends, also when a frame throws
	struct PassEnd {
		Report* m_report;
		~PassEnd() {
			m_report->m_textDocument->documentLayout()->setPaintDevice(nullptr);
			m_report->m_device = nullptr;
		}
	} passEnd{this};
	// Declared after passEnd and therefore destroyed before it, so painting has ended before the
	// device is forgotten.
	QPainter painter;
	if (!painter.begin(printer)) {
		qWarning() << "[Ornex::Report::print] cannot paint on the printer" << printer->printerName()
				   << printer->outputFileName();
		return false;
	}
	painter.setRenderHint(QPainter::Antialiasing);
	painter.setRenderHint(QPainter::TextAntialiasing);
	const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
	const double width = page.width();

	ReportPageDecorator decorator(m_headerTexts, m_textDocument->defaultFont(), printer, width, page.height());
	const double contentTop = decorator.headerHeight();
	// What header and footer leave over: a page 1000 high with 80 and 60 for them has 860 for
	// frames.
	const double contentHeight = page.height() - decorator.headerHeight() - decorator.footerHeight();

	// first pass: layout and pages; second pass: painting, with the page count known
	layoutFrames(printer, width);
	ReportPagination pagination(contentHeight);
	// The order of these calls numbers the frames; slice.m_frame below is that number, so
	// m_shownFrames must not change until painting is done.
	for (ReportFrameBase* frame : m_shownFrames)
		pagination.addFrame(frame->m_wholeFrameRect.height(), frame->subFrames(), frame->repeatedHeaders());
	const int pages = pagination.pageCount();

	bool ok = true;
	for (int p = 0; p < pages && ok; ++p) {
		// painter.begin() has already opened the first page, so three pages take two newPage()
		// calls.
		if (p > 0 && !printer->newPage()) {
			qWarning() << "[Ornex::Report::print] cannot start page" << p + 1;
			ok = false;
			break;
		}
		decorator.draw(&painter, tr("Page %1 of %2").arg(p + 1).arg(pages));
		for (const ReportPageSlice& slice : pagination.slices()) {
			if (slice.m_page != p)
				continue;
			ReportFrameBase* frame = m_shownFrames[std::size_t(slice.m_frame)];
			painter.save();
			// A scale of 0.8 on a width of 1000 gives an offset of 100 on each side; an unscaled
			// slice gets 0.
			painter.translate(width*(1 - slice.m_scale)/2, contentTop + slice.m_y);	// scaled slices centred
			painter.scale(slice.m_scale, slice.m_scale);
			// Applied after the scaling and thus in the frame's own units. A slice from 500 to 800
			// is moved up by 500, so that its top lands at slice.m_y below the header.
			painter.translate(0, -slice.m_top);
			// The frame is given its full rectangle for each slice; the clip keeps the parts
			// belonging to other slices off this page.
			painter.setClipRect(QRectF(0, slice.m_top, width, slice.m_bottom - slice.m_top));
			painter.setPen(Qt::black);
			frame->print(&painter, QRectF(0, 0, width, frame->m_wholeFrameRect.height()));
			painter.restore();
		}
	}
	// end() stands first so that it runs even when a page has failed.
	ok = painter.end() && ok;
	m_pageCount = ok ? pages : 0;
	return ok;
}

} // namespace Ornex
