// Checks of plot scales shared by the plot tests.
#ifndef PlotAssertionsH
#define PlotAssertionsH

#include <QTest>

#include <qwt_interval.h>
#include <qwt_plot.h>
#include <qwt_scale_div.h>

/*! The interval of the left axis as last divided. */
inline QwtInterval leftAxis(const QwtPlot & plot) {
	return plot.axisScaleDiv(QwtPlot::yLeft).interval();
}

/*! An interval equal to lower .. upper within 1e-9, named in the failure message. */
#define COMPARE_INTERVAL(actual, lower, upper) \
	do { QwtInterval i_ = (actual); \
		QVERIFY2(qAbs(i_.minValue() - (lower)) < 1e-9 && qAbs(i_.maxValue() - (upper)) < 1e-9, \
				 qPrintable(QString("%1 .. %2").arg(i_.minValue()).arg(i_.maxValue()))); } while (false)

#endif // PlotAssertionsH
