/*
 * Holds the device, width and spaces an item is laid out with, and offers the item's whole area as
 * its one band.
 */
#include "Ornex_ReportFrameItemBase.h"

namespace Ornex {

ReportFrameItemBase::ReportFrameItemBase(QPaintDevice* device, double width, double spaceBefore, double spaceAfter,
										 bool keepTogether) :
	m_device(device),
	m_width(width),
	m_spaceBefore(spaceBefore),
	m_spaceAfter(spaceAfter),
	m_keepTogether(keepTogether)
{
}


ReportFrameItemBase::~ReportFrameItemBase() {
}


QVector<QRectF> ReportFrameItemBase::subFrames() const {
	QVector<QRectF> bands;
	// Before the frame has called setRect() the height is 0 and the list stays empty.
	if (m_rect.height() > 0)
		bands.append(QRectF(QPointF(0, 0), m_rect.size()));
	return bands;
}

} // namespace Ornex
