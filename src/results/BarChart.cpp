/*
 * Draws the framed colour box itself for a bar kind whose symbol has the style NoStyle, copying
 * frame and palette from that hidden symbol; other styles, missing symbols and empty sizes go to
 * the Qwt base class.
 */
#include "BarChart.h"

#include <QPainter>

#include <qwt_column_symbol.h>
#include <qwt_graphic.h>


QwtGraphic BarChart::legendIcon(int index, const QSizeF & size) const {
	const QwtColumnSymbol * hidden = symbol(index);
	if (hidden == nullptr || hidden->style() != QwtColumnSymbol::NoStyle || size.isEmpty())
		return QwtPlotMultiBarChart::legendIcon(index, size);
	QwtColumnSymbol box(QwtColumnSymbol::Box);
	box.setFrameStyle(hidden->frameStyle());
	box.setLineWidth(hidden->lineWidth());
	box.setPalette(hidden->palette());
	QwtGraphic icon;
	icon.setDefaultSize(size);
	icon.setRenderHint(QwtGraphic::RenderPensUnscaled, true);
	QPainter painter(&icon);
	QwtColumnRect rect;
	rect.hInterval = QwtInterval(0, size.width());
	rect.vInterval = QwtInterval(0, size.height());
	box.draw(&painter, rect);
	return icon;
}
