// Column symbol of the energy bar plots: a framed box, or a plain fill where the column is too narrow for a frame.
#ifndef BarColumnSymbolH
#define BarColumnSymbolH

#include <qwt_column_symbol.h>

/*! A box in the palette's window colour with a frame in its dark colour; a column narrower than a few pixels
	(twelve bars a month in a small plot) is filled only, so the frame does not paint it black. */
class BarColumnSymbol : public QwtColumnSymbol {
public:
	explicit BarColumnSymbol(Style style = Box) : QwtColumnSymbol(style) {}

	void draw(QPainter * painter, const QwtColumnRect & rect) const override;
};

#endif // BarColumnSymbolH
