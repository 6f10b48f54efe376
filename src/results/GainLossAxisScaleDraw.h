// Bottom axis of the annual balance plot: "Gains" centred under the column at 0, "Losses" under the one at 1.
#ifndef GainLossAxisScaleDrawH
#define GainLossAxisScaleDrawH

#include <QCoreApplication>

#include "CaptionScaleDraw.h"

/*! Backbone and ticks, no numbers, the two column captions. */
class GainLossAxisScaleDraw : public CaptionScaleDraw {
	Q_DECLARE_TR_FUNCTIONS(GainLossAxisScaleDraw)
public:
	/*! "Gains" between -0.5 and 0.5, "Losses" between 0.5 and 1.5, centred at the top of each. */
	QVector<Label> captions(const QFontMetrics & metrics) const override;
};

#endif // GainLossAxisScaleDrawH
