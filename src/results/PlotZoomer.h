// Rubber-band zoomer of the result plots whose tracker shows date, time and value while a zoom rectangle is dragged.
#ifndef PlotZoomerH
#define PlotZoomerH

#include <qwt_plot_zoomer.h>

/*! Drag with the left button zooms into the rectangle, a right click steps one zoom level out, Shift + right click
	returns to the zoom base. The x axis holds days of the reference year. */
class PlotZoomer : public QwtPlotZoomer {
	Q_OBJECT
public:
	PlotZoomer(int xAxis, int yAxis, QWidget * canvas);

	/*! Unit written behind the tracker value (rich text). */
	void setUnit(const QString & unit) { m_unit = unit; }
	const QString & unit() const { return m_unit; }

	/*! Date and time (UTC calendar of the axis), value and unit at the position, as rich text. */
	QwtText trackerTextF(const QPointF & pos) const override;

private:
	QString	m_unit;
};

#endif // PlotZoomerH
