/*	Plot of the annual hourly values of a schedule over the days of the year.  */
#ifndef SchedulePlotH
#define SchedulePlotH

#include <qwt_plot.h>

#include <vector>

class PlotZoomer;
class QwtPlotCurve;
class QwtPlotPanner;
class TimePlotPicker;

/*! One white curve on a dark blue canvas: the time axis spans the year (0 .. 365 days), the value axis
	the quantity from its minimum to the display maximum; values above it are cut off, the axis is not
	widened. Dragging with the left button zooms in (right click: one step out, Shift + right click: back
	to the whole year), the right button pans, and the cursor read-out shows date, time and value.
*/
class SchedulePlot : public QwtPlot {
	Q_OBJECT
public:
	explicit SchedulePlot(QWidget* parent = nullptr);
	~SchedulePlot() override;

	/*! Value axis title "quantity [unit]" and range minVal .. maxVal, the unit of the read-outs, and the
		zoom base: the whole year over that range.
	*/
	void setup(const QString& quantity, const QString& unit, double minVal, double maxVal);
	/*! New upper end of the value axis and of the zoom base; one not above the lower end changes nothing. */
	void setMaximum(double maxVal);
	/*! The curve becomes the points (times[i], values[i]), times in days; when the two differ in
		length only their common length is drawn.
	*/
	void setData(const std::vector<double>& times, const std::vector<double>& values);

	const QwtPlotCurve* curve() const { return m_curve; }
	PlotZoomer* zoomer() const { return m_zoomer; }
	TimePlotPicker* picker() const { return m_picker; }

private:
	/*! The zoom base spans the year and the value axis as it is now. */
	void setZoomBase();

	QwtPlotCurve*	m_curve;
	PlotZoomer*		m_zoomer;
	QwtPlotPanner*	m_panner;
	TimePlotPicker*	m_picker;
};

#endif // SchedulePlotH
