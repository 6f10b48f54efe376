// Bottom axis of the monthly balance plot: each month's name centred between its two boundaries.
#ifndef MonthAxisScaleDrawH
#define MonthAxisScaleDrawH

#include <QCoreApplication>

#include "CaptionScaleDraw.h"

/*! Backbone and boundary ticks, no numbers, the twelve month names: long ones when every long name fits the width
	of a month, else short ones for all months. */
class MonthAxisScaleDraw : public CaptionScaleDraw {
	Q_DECLARE_TR_FUNCTIONS(MonthAxisScaleDraw)
public:
	MonthAxisScaleDraw();

	QVector<Label> captions(const QFontMetrics & metrics) const override;

private:
	QStringList	m_longMonthNames;
	QStringList	m_shortMonthNames;
};

#endif // MonthAxisScaleDrawH
