#include "MonthScaleEngine.h"


QwtScaleDiv MonthScaleEngine::divideScale(double, double, int, int, double) const {
	// 11.51: the right end lies just past the last month boundary, so December's tick is drawn
	QList<double> major;
	for (int j = 0; j <= 12; ++j)
		major.append(j - 0.5);
	return QwtScaleDiv(-0.5, 11.51, QList<double>(), QList<double>(), major);
}
