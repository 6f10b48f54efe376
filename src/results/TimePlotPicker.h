// Picker of the result plots whose tracker always shows date, time and value under the cursor.
#ifndef TimePlotPickerH
#define TimePlotPickerH

#include <qwt_plot_picker.h>

/*! The tracker hides while a selection (a zoom drag of the plot's zoomer) is in progress and shows again when it
	ends. The x axis holds days of the reference year. Tracker mode, pen and state machine are set by the plot. */
class TimePlotPicker : public QwtPlotPicker {
	Q_OBJECT
public:
	TimePlotPicker(int xAxis, int yAxis, QWidget * canvas);

	/*! Unit written behind the tracker value (rich text). */
	void setUnit(const QString & unit) { m_unit = unit; }
	const QString & unit() const { return m_unit; }

	/*! Date and time (UTC calendar of the axis), value and unit at the position, as rich text. */
	QwtText trackerTextF(const QPointF & pos) const override;

protected:
	/*! Hides the tracker, then begins the selection. */
	void begin() override;
	/*! Shows the tracker again, then ends the selection. */
	bool end(bool ok = true) override;

private:
	QString	m_unit;
};

#endif // TimePlotPickerH
