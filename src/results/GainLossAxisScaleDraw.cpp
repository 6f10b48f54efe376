/*
 * Converts the column boundaries -0.5, 0.5 and 1.5 from axis values to positions on each call, so
 * that the captions keep to their columns when the axis changes its length.
 */
#include "GainLossAxisScaleDraw.h"


QVector<CaptionScaleDraw::Label> GainLossAxisScaleDraw::captions(const QFontMetrics &) const {
	const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip;
	QVector<Label> labels;
	QPointF p0 = labelPosition(-0.5);
	QPointF p1 = labelPosition(0.5);
	labels.append({QRect(int(p0.x()), int(p0.y()) - 4, int(p1.x() - p0.x()), 20), flags, tr("Gains")});
	p0 = p1;
	p1 = labelPosition(1.5);
	labels.append({QRect(int(p0.x()), int(p0.y()) - 4, int(p1.x() - p0.x()), 20), flags, tr("Losses")});
	return labels;
}
