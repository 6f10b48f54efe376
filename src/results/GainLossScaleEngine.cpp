#include "GainLossScaleEngine.h"


QwtScaleDiv GainLossScaleEngine::divideScale(double, double, int, int, double) const {
	// 1.51: the right end lies just past the group boundary at 1.5, so the losses caption is drawn
	const QwtInterval interval = QwtInterval(-0.5, 1.51).normalized();
	QList<double> ticks[QwtScaleDiv::NTickTypes];
	buildTicks(interval, 1, 0, ticks);
	return QwtScaleDiv(interval, ticks);
}
