/*
 * Replaces the decoration of station cells with a picture of coloured bars: paint() recognises
 * such a cell by its bit array, has createTypePixmap() draw the bars and places the result,
 * leaving other cells to QItemDelegate.
 */
#include "MTRGUI_ClimateItemDelegate.h"

#include <algorithm>

#include <QPainter>

namespace MTRGUI {

ClimateItemDelegate::ClimateItemDelegate(Settings settings, QObject * parent) :
	QItemDelegate(parent),
	m_settings(std::move(settings))
{
}


ClimateItemDelegate::~ClimateItemDelegate() = default;


QPixmap ClimateItemDelegate::createTypePixmap(const QBitArray & types, const QRect & rect) const {
	const int h = rect.height() - 2;
	if (h <= 0)
		return QPixmap();
	QPixmap pixmap(PIXMAP_WIDTH, h);
	pixmap.fill(QColor(255, 255, 255, 0));
	QPainter p(&pixmap);
	p.setPen(Qt::NoPen);
	for (int i = 0; i < Settings::NUM_TYPE_COLORS && i < types.size(); ++i) {
		if (!types.testBit(i))
			continue;
		// Bit i selects both colour and slot: bits 0 and 2 set give bars at x = 0 and x = 12, with
		// a gap between.
		p.setBrush(m_settings.typeColors[i]);
		p.drawRect(BAR_WIDTH * i, 0, BAR_WIDTH, h);
	}
	return pixmap;
}


void ClimateItemDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	const QVariant decoration = index.data(Qt::DecorationRole);
	if (decoration.userType() != QMetaType::QBitArray) {
		QItemDelegate::paint(painter, option, index);
		return;
	}
	const QPixmap pixmap = createTypePixmap(decoration.toBitArray(), option.rect);
	if (pixmap.isNull()) {
		QItemDelegate::paint(painter, option, index);
		return;
	}
	// drawPixmap() scales to the target, so a column 18 pixels wide shows bars of half width
	// instead of painting into its neighbour.
	const QRect target(option.rect.topLeft(), QSize(std::min(pixmap.width(), option.rect.width()), option.rect.height()));
	painter->drawPixmap(target, pixmap);
}

} // namespace MTRGUI
