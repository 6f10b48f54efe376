// Plot curve whose legend icon is a box in the curve colour with a black frame, and the helper that adds one.
#ifndef PlotCurveWithFramedLegendIconH
#define PlotCurveWithFramedLegendIconH

#include <qwt_plot_curve.h>

class QwtPlot;

/*! A curve of an hourly series: drawn with clipped polygons and filtered points (8761 samples per curve). */
class PlotCurveWithFramedLegendIcon : public QwtPlotCurve {
public:
	explicit PlotCurveWithFramedLegendIcon(const QString & title);

	/*! A box of the requested size in the pen colour with a black frame; an empty graphic for an empty size. */
	QwtGraphic legendIcon(int index, const QSizeF & size) const override;
};

/*! Creates a hidden curve with the title and a pen of the colour on the left axis at z = 1, attached to the plot,
	which owns it. */
PlotCurveWithFramedLegendIcon * addPlotCurve(QwtPlot * plot, const QString & title, const QColor & colour);

#endif // PlotCurveWithFramedLegendIconH
