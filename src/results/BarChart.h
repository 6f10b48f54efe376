// Multi-bar chart whose legend keeps showing a bar kind's colour while its bars are switched off.
#ifndef BarChartH
#define BarChartH

#include <qwt_plot_multi_barchart.h>

/*! A bar kind switched off has a column symbol that draws nothing; its legend icon is still the framed colour box,
	so that an unchecked legend entry can be recognised. */
class BarChart : public QwtPlotMultiBarChart {
public:
	QwtGraphic legendIcon(int index, const QSizeF & size) const override;
};

#endif // BarChartH
