// Common set-up of the hourly plots (temperature, radiation, hourly thermal and moisture loads): title and axis
// fonts, day-of-year time axis, grid, legend, zoomer, panner and picker.
#ifndef HourlyPlotH
#define HourlyPlotH

#include <vector>

#include <QList>
#include <QVector>

#include <qwt_plot.h>

class QwtLegend;
class QwtLegendLabel;
class QwtPlotCurve;
class QwtPlotGrid;
class QwtPlotPanner;

class PlotCurveWithFramedLegendIcon;
class PlotZoomer;
class TimePlotPicker;

/*! A plot over the reference year (x in days, 0 to 365) built the same way for every hourly series:
	10-point title, 8-point axes, calendar axis at the bottom, light grey canvas, framed legend on the right,
	dotted grid, rubber-band zoomer with date tracker, panning with the middle button and a picker whose tracker
	always shows date, time and value. Subclasses add their curves through addCurve() in legend order. */
class HourlyPlot : public QwtPlot {
	Q_OBJECT
public:
	/*! What the hourly plots set differently. */
	struct Style {
		QString	m_title;
		QString	m_leftAxisTitle;		///< rich text
		QString	m_zoomerUnit;			///< rich text behind the tracker value
		QString	m_pickerUnit;
		bool	m_blackLegendText = true;
		bool	m_checkableLegend = false;	///< legend items are check boxes that show and hide their curves
		bool	m_darkGrid = false;			///< dark grey and grey grid lines instead of grey and light grey
		bool	m_greyZoomerTracker = true;	///< false keeps the zoomer's own black tracker
	};

	HourlyPlot(const Style & style, QWidget * parent);
	~HourlyPlot() override;

	PlotZoomer * zoomer() const { return m_zoomer; }
	TimePlotPicker * picker() const { return m_picker; }
	QwtLegend * plotLegend() const { return m_legend; }
	QwtPlotGrid * grid() const { return m_grid; }
	/*! The curves in the order they were added (legend order). */
	const QList<QwtPlotCurve *> & curves() const { return m_curves; }
	/*! The legend label of a curve of this plot, or null. */
	QwtLegendLabel * legendLabel(QwtPlotCurve * curve) const;

	/*! The font of titles (10 pt) or axes (8 pt). */
	static QFont plotFont(int pointSize);
	/*! The end of every hour of the year in days: (k + 1)/24 for k = 0 .. 8759, the x values of climate series. */
	static const QVector<double> & hourEndTimes();
	/*! Samples (x[i], y[i]) for i below the length of the shorter series: a short series is never read past
		its end. */
	static void setSamples(QwtPlotCurve * curve, const std::vector<double> & x, const std::vector<double> & y);
	static void setSamples(QwtPlotCurve * curve, const QVector<double> & x, const std::vector<double> & y);

	/*! Left axis lower to upper (ticks step apart, 0: automatic), replot, and the year (0 to 365) over that range
		as the zoom base. */
	void setZoomBaseRange(double lower, double upper, double step = 0);
	/*! Bottom axis 0 to 365, then setZoomBaseRange(). */
	void setYearView(double lower, double upper, double step = 0);
	/*! Left axis from axisLower to axisUpper, the year over baseLower to baseUpper as zoom base, replot. */
	void setRangeAndZoomBase(double axisLower, double axisUpper, double baseLower, double baseUpper,
							 double step = 0);

public slots:
	/*! Shows or hides the curve whose legend label sent the signal; replots. Other senders change nothing. */
	void setQwtCurveVisible(bool visible);

protected:
	/*! addPlotCurve() that also keeps the curve in the plot's list. */
	PlotCurveWithFramedLegendIcon * addCurve(const QString & title, const QColor & colour);
	/*! Attaches a curve made by the subclass and keeps it in the plot's list. */
	void appendCurve(QwtPlotCurve * curve);
	/*! With a checkable legend: every curve's label checked and connected to setQwtCurveVisible(). Called once
		after the curves exist. */
	void connectLegendCheckBoxes();
	/*! With a checkable legend: every curve visible exactly when its label is checked. */
	void showCheckedCurves();
	/*! With a checkable legend: the curve's label (made anew whenever the curve is attached) checked or not and
		connected to setQwtCurveVisible(). */
	void connectLegendCheckBox(QwtPlotCurve * curve, bool checked);

private:
	PlotZoomer *				m_zoomer = nullptr;
	TimePlotPicker *			m_picker = nullptr;
	QwtPlotPanner *				m_panner = nullptr;
	QwtLegend *					m_legend = nullptr;
	QwtPlotGrid *				m_grid = nullptr;
	QList<QwtPlotCurve *>		m_curves;
	bool						m_checkableLegend = false;
};

#endif // HourlyPlotH
