#include "BarColumnSymbol.h"

#include <QPainter>
#include <QPalette>

namespace {
// below this width in pixels a frame on both sides would cover the fill
const double MIN_FRAMED_WIDTH = 4;
}


void BarColumnSymbol::draw(QPainter * painter, const QwtColumnRect & rect) const {
	QRectF r = rect.toRect();
	if (style() != Box || frameStyle() == NoFrame || qMin(r.width(), r.height()) >= MIN_FRAMED_WIDTH) {
		QwtColumnSymbol::draw(painter, rect);
		return;
	}
	// whole pixels, at least one wide and high, so that no bar disappears between two others
	r = r.normalized();
	int left = qRound(r.left()), right = qMax(qRound(r.right()), left + 1);
	int top = qRound(r.top()), bottom = qMax(qRound(r.bottom()), top + 1);
	painter->fillRect(QRect(left, top, right - left, bottom - top), palette().window());
}
