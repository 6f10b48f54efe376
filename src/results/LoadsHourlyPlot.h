// Common part of the hourly thermal and moisture loads plots: numbered curves with legend check boxes, the unit
// switch of the axis title and trackers, and the update of curves, axis range and zoom base.
#ifndef LoadsHourlyPlotH
#define LoadsHourlyPlotH

#include <vector>

#include "HourlyLoadSeries.h"
#include "HourlyPlot.h"

/*! An hourly plot of load curves; the curve number is the index of the curve's series. */
class LoadsHourlyPlot : public HourlyPlot {
	Q_OBJECT
public:
	LoadsHourlyPlot(const Style & style, QWidget * parent);
	~LoadsHourlyPlot() override;

	/*! The curve of a number. */
	QwtPlotCurve * curve(int number) const { return m_curveByNumber[size_t(number)]; }
	/*! The range of the last valid update. */
	const LoadRange & lastRange() const { return m_range; }

protected:
	/*! Curve number n, added in legend order. */
	void addNumberedCurve(int number, const QString & title, const QColor & colour);
	/*! The left axis title (rich text, the font kept) and the tracker units. */
	void setUnits(const QString & titleText, const QString & zoomerUnit, const QString & pickerUnit);
	/*! Hides every curve. */
	void hideCurves();
	/*! The series as samples against the time points; the left axis over the visible (attached) curves, the zoom
		base over all of them, each widened by padding; the overall range sent as two Progress messages
		(level 4) from the formats (%1 value, %2 time index, %3 curve number). */
	void showLoads(const LoadSeries & series, const std::vector<double> & timePoints, double padding,
				   const char * minFormat, const char * maxFormat, const char * functionID);

private:
	std::vector<QwtPlotCurve *>	m_curveByNumber;
	LoadRange					m_range;
};

#endif // LoadsHourlyPlotH
