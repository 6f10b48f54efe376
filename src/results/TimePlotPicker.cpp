/*
 * Builds the tracker text from the cursor position and keeps the tracker switched off between
 * begin() and end() of a selection.
 */
#include "TimePlotPicker.h"

#include "TimeTrackerText.h"


TimePlotPicker::TimePlotPicker(int xAxis, int yAxis, QWidget * canvas) :
	QwtPlotPicker(xAxis, yAxis, canvas)
{
}


QwtText TimePlotPicker::trackerTextF(const QPointF & pos) const {
	//: Date/time format.
	QString pattern = tr("ddd, dd. MMM hh:mm:ss");
	return trackerRichText(timeTrackerText(pos.x(), pos.y(), m_unit, pattern, rubberBand()));
}


void TimePlotPicker::begin() {
	setTrackerMode(QwtPicker::AlwaysOff);
	QwtPlotPicker::begin();
}


bool TimePlotPicker::end(bool ok) {
	// Done whatever ok says, so a rejected selection brings the tracker back too.
	setTrackerMode(QwtPicker::AlwaysOn);
	return QwtPlotPicker::end(ok);
}
