/*
 * Lets a table take part in a frame's layout by passing measuring, drawing, row edges and header
 * height on to it.
 */
#include "Ornex_ReportFrameItemTable.h"

#include "Ornex_Table.h"

namespace Ornex {

ReportFrameItemTable::ReportFrameItemTable(Table* table, QPaintDevice* device, double width, double spaceBefore,
										   double spaceAfter, bool keepTogether) :
	ReportFrameItemBase(device, width, spaceBefore, spaceAfter, keepTogether),
	m_table(table)
{
}


QSizeF ReportFrameItemTable::layout() {
	return m_table->tableRect(device(), width()).size();
}


void ReportFrameItemTable::draw(QPainter* painter, const QPointF& topLeft) {
	m_table->drawTable(painter, topLeft);
}


QVector<QRectF> ReportFrameItemTable::subFrames() const {
	QVector<QRectF> bands;
	// A pair holds top and bottom edge, so (10, 25) becomes a band at 10 of height 15; its width
	// is known only once the frame has called setRect().
	for (const QPair<double, double>& band : m_table->rowEdges())
		bands.append(QRectF(0, band.first, rect().width(), band.second - band.first));
	return bands;
}


double ReportFrameItemTable::headerHeight() const {
	return m_table->headerHeight();
}

} // namespace Ornex
