/*
 * Lets a text frame take part in a report frame's layout, with its lines as the bands.
 */
#include "Ornex_ReportFrameItemTextFrame.h"

#include "Ornex_TextFrame.h"

namespace Ornex {

ReportFrameItemTextFrame::ReportFrameItemTextFrame(TextFrame* textFrame, QPaintDevice* device, double width,
												   double spaceBefore, double spaceAfter, bool keepTogether) :
	ReportFrameItemBase(device, width, spaceBefore, spaceAfter, keepTogether),
	m_textFrame(textFrame)
{
}


QSizeF ReportFrameItemTextFrame::layout() {
	return m_textFrame->frameRect(device(), width()).size();
}


void ReportFrameItemTextFrame::draw(QPainter* painter, const QPointF& topLeft) {
	// Takes the same width as layout(), since another could break the lines elsewhere than
	// measured.
	m_textFrame->drawFrame(painter, topLeft, width());
}


QVector<QRectF> ReportFrameItemTextFrame::subFrames() const {
	// Passed on unchanged, so they must be relative to the item's top.
	return m_textFrame->lineRects();
}

} // namespace Ornex
