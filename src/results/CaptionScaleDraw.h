// Scale draw that writes its own captions (calendar texts, month names, column group names) in place of numbers.
#ifndef CaptionScaleDrawH
#define CaptionScaleDrawH

#include <QRect>
#include <QStringList>
#include <QVector>

#include <qwt_scale_draw.h>

class QFontMetrics;

/*! Draws backbone and ticks as usual, then the captions that captions() places; numbers are never drawn. Tests
	call captions() without painting. */
class CaptionScaleDraw : public QwtScaleDraw {
public:
	/*! One text of the axis: rectangle in pixels, Qt alignment flags, text. */
	struct Label {
		QRect	m_rect;
		int		m_flags;
		QString	m_text;
	};

	/*! The captions of the current scale division and map for the font. */
	virtual QVector<Label> captions(const QFontMetrics & metrics) const = 0;

	/*! Backbone, ticks, then the captions in the palette's text colour. */
	void draw(QPainter * painter, const QPalette & palette) const override;

	/*! The long names when every one of them is at most width pixels wide in the font, else the short ones. */
	static const QStringList & namesThatFit(const QStringList & longNames, const QStringList & shortNames,
											const QFontMetrics & metrics, int width);

protected:
	/*! No numbers: draw() writes the captions itself. */
	void drawLabel(QPainter *, double) const override {}
};

#endif // CaptionScaleDrawH
