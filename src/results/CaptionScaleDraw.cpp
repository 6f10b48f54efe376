/*
 * Lets Qwt paint backbone and ticks, then writes the texts that the subclass supplies through
 * captions(), measured with the painter's own font.
 */
#include "CaptionScaleDraw.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>


void CaptionScaleDraw::draw(QPainter * painter, const QPalette & palette) const {
	QwtScaleDraw::draw(painter, palette);
	QVector<Label> labels = captions(painter->fontMetrics());
	if (labels.isEmpty())
		return;
	painter->save();
	painter->setPen(palette.color(QPalette::Text));
	for (const Label & l : labels)
		painter->drawText(l.m_rect, l.m_flags, l.m_text);
	painter->restore();
}


// The result refers to one of the two arguments, so both lists must outlive its use.
const QStringList & CaptionScaleDraw::namesThatFit(const QStringList & longNames, const QStringList & shortNames,
												   const QFontMetrics & metrics, int width)
{
	for (const QString & name : longNames)
		if (metrics.boundingRect(name).width() > width)
			return shortNames;
	return longNames;
}
