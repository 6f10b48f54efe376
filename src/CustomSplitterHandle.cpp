/*
 * Paints a splitter handle from the palette's colours, with a grip drawn over the gradient.
 */
#include "CustomSplitterHandle.h"

#include <QLinearGradient>
#include <QPainter>

CustomSplitterHandle::CustomSplitterHandle(QSplitter* splitter) :
	QSplitterHandle(Qt::Vertical, splitter)
{
}


CustomSplitterHandle::~CustomSplitterHandle() {
}


void CustomSplitterHandle::paintEvent(QPaintEvent* /*event*/) {
	QPainter painter(this);
	const QRect r = rect();
	// Leaves one pixel row free at the top and at the bottom.
	const QRect fill(QPoint(r.left(), r.top() + 1), QPoint(r.right(), r.bottom() - 1));

	QLinearGradient gradient(r.width()/2 + 1, fill.top(), r.width()/2 - 1, fill.bottom());
	gradient.setColorAt(0, palette().color(QPalette::Base));
	gradient.setColorAt(0.5, palette().color(QPalette::Button));
	gradient.setColorAt(1, palette().color(QPalette::Base));
	painter.fillRect(fill, QBrush(gradient));

	painter.setPen(Qt::black);
	painter.setBrush(Qt::NoBrush);
	// With the one-pixel pen each rectangle covers 4 x 3 pixels, so a step of 5 leaves a gap of
	// one.
	const int x = r.left() + r.width()/2;
	const int y = r.top() + 1;
	painter.drawRect(x, y, 3, 2);
	painter.drawRect(x + 5, y, 3, 2);
	painter.drawRect(x - 5, y, 3, 2);
}
