/*	Plot of the annual hourly values of a schedule over the days of the year.  */
#ifndef SchedulePlotH
#define SchedulePlotH

#include <qwt_plot.h>

#include <vector>

class QwtPlotCurve;
class QwtPlotPanner;

/*! One white curve on a dark blue canvas: the time axis spans the year (0 .. 365 days), the value axis
	the quantity from its minimum to the display maximum; values above it are cut off, the axis is not
	widened. The right mouse button pans.
*/
class SchedulePlot : public QwtPlot {
	Q_OBJECT
public:
	explicit SchedulePlot(QWidget* parent = nullptr);
	~SchedulePlot() override;

	/*! Value axis title "quantity [unit]" and range minVal .. maxVal. */
	void setup(const QString& quantity, const QString& unit, double minVal, double maxVal);
	/*! New upper end of the value axis; one not above the lower end changes nothing. */
	void setMaximum(double maxVal);
	/*! The curve becomes the points (times[i], values[i]), times in days; when the two differ in
		length only their common length is drawn.
	*/
	void setData(const std::vector<double>& times, const std::vector<double>& values);

	const QwtPlotCurve* curve() const { return m_curve; }

private:
	QwtPlotCurve*	m_curve;
	QwtPlotPanner*	m_panner;
};

#endif // SchedulePlotH
