#include "Ornex_TextFrame.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace Ornex {

namespace {

/*! Lines touching the painter's clip by less than this (device pixels) are outside it. */
const double CLIP_TOLERANCE = 0.5;

} // namespace


TextFrame::TextFrame(QTextDocument* document, QObject* parent) :
	QObject(parent),
	m_reportDocument(document),
	m_document(new QTextDocument(this))
{
	m_document->setUndoRedoEnabled(false);
}


TextFrame::~TextFrame() {
}


void TextFrame::setText(const QString& html) {
	m_text = html;
	m_layoutValid = false;
}


void TextFrame::layout(QPaintDevice* device, double width) {
	// the device first: every change below lays the document out again, on the device of the last layout
	// otherwise, which may be gone (the printer of a saved PDF)
	m_document->documentLayout()->setPaintDevice(device);
	m_document->setDefaultFont(m_reportDocument->defaultFont());
	m_document->setDefaultTextOption(m_reportDocument->defaultTextOption());
	m_document->setDefaultStyleSheet(m_reportDocument->defaultStyleSheet());
	m_document->setDocumentMargin(0);
	m_document->setHtml(m_text);
	m_document->setTextWidth(std::max(0.0, width));
	m_layoutDevice = device;
	m_layoutWidth = width;
	m_layoutValid = true;
}


QRectF TextFrame::frameRect(QPaintDevice* device, double width) {
	layout(device, width);
	return QRectF(0, 0, width, m_text.isEmpty() ? 0.0 : m_document->size().height());
}


void TextFrame::drawFrame(QPainter* painter, const QPointF& topLeft, double width) {
	if (m_text.isEmpty())
		return;
	if (!m_layoutValid || m_layoutDevice != painter->device() || m_layoutWidth != width)
		layout(painter->device(), width);
	QAbstractTextDocumentLayout::PaintContext context;
	context.palette.setColor(QPalette::Text, painter->pen().color());
	const QRectF frame(QPointF(0, 0), QSizeF(width, m_document->size().height()));
	QRectF visible = frame;
	if (painter->hasClipping()) {
		// only the lines inside the clip: a frame split across pages shows each line once
		visible = frame.intersected(painter->clipBoundingRect().translated(-topLeft));
		visible.adjust(0, CLIP_TOLERANCE, 0, -CLIP_TOLERANCE);
		if (visible.height() <= 0)
			return;
		context.clip = QRectF(frame.left(), visible.top(), frame.width(), visible.height());
	}
	painter->save();
	painter->translate(topLeft);
	if (m_backgroundColor.isValid())
		painter->fillRect(visible, m_backgroundColor);
	if (painter->hasClipping()) {
		painter->setPen(context.palette.color(QPalette::Text));
		const double below = drawParagraphAtClipTop(painter, context.clip);
		context.clip.setTop(std::max(context.clip.top(), below));
	}
	if (context.clip.isNull() || context.clip.height() > 0)
		m_document->documentLayout()->draw(painter, context);
	painter->restore();
}


double TextFrame::drawParagraphAtClipTop(QPainter* painter, const QRectF& clip) const {
	// Qt draws a paragraph that the clip cuts from the line above the clip on (hidden by the clip, but its text
	// is in a PDF): the lines of a paragraph that runs into the clip from above are drawn here, each once
	const QAbstractTextDocumentLayout* documentLayout = m_document->documentLayout();
	for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
		const QRectF blockRect = documentLayout->blockBoundingRect(block);
		if (blockRect.top() >= clip.top())
			break;
		const QTextLayout* layout = block.layout();
		if (blockRect.bottom() <= clip.top() || layout == nullptr
			|| m_document->frameAt(block.position()) != m_document->rootFrame())
			continue;	// above the clip, or in a table, which Qt draws whole
		const QPointF origin = blockRect.topLeft() - layout->boundingRect().topLeft();
		for (int i = 0; i < layout->lineCount(); ++i) {
			const QTextLine line = layout->lineAt(i);
			const double middle = origin.y() + line.y() + line.height()/2;
			if (middle > clip.top() && middle < clip.bottom())
				line.draw(painter, origin);
		}
		return blockRect.bottom() + CLIP_TOLERANCE;	// the rest of the document, below the paragraph
	}
	return clip.top();
}


QVector<QRectF> TextFrame::lineRects() const {
	QVector<QRectF> bands;
	if (m_text.isEmpty() || !m_layoutValid)
		return bands;
	QVector<QPair<double, double> > lines;
	for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
		const QTextLayout* layout = block.layout();
		if (layout == nullptr)
			continue;
		const QRectF blockRect = m_document->documentLayout()->blockBoundingRect(block);
		const double origin = blockRect.top() - layout->boundingRect().top();
		// a line reaches down to the next one of its block (lines of a block may overlap by their leading)
		for (int i = 0; i < layout->lineCount(); ++i) {
			const QTextLine line = layout->lineAt(i);
			double bottom = line.y() + line.height();
			if (i + 1 < layout->lineCount())
				bottom = std::min(bottom, layout->lineAt(i + 1).y());
			lines.append(qMakePair(origin + line.y(), origin + bottom));
		}
	}
	std::sort(lines.begin(), lines.end());
	for (const QPair<double, double>& line : lines) {
		if (!bands.isEmpty() && line.first < bands.last().bottom() - CLIP_TOLERANCE)
			bands.last().setBottom(std::max(bands.last().bottom(), line.second));
		else
			bands.append(QRectF(0, line.first, m_layoutWidth, line.second - line.first));
	}
	return bands;
}

} // namespace Ornex
