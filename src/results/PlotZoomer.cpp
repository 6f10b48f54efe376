/*
 * Configures the zoomer's mouse handling and look in the constructor, and builds the tracker text
 * from the position, the unit and a translatable date pattern.
 */
#include "PlotZoomer.h"

#include <qwt_picker_machine.h>

#include "TimeTrackerText.h"


PlotZoomer::PlotZoomer(int xAxis, int yAxis, QWidget * canvas) :
	QwtPlotZoomer(xAxis, yAxis, canvas, true)
{
	setStateMachine(new QwtPickerDragRectMachine);
	setTrackerPen(QColor(Qt::black));
	setRubberBand(QwtPicker::RectRubberBand);
	setRubberBandPen(QColor(Qt::lightGray));
	setTrackerMode(QwtPicker::ActiveOnly);
	// The zoomer returns to its base on MouseSelect2 and steps back on MouseSelect3; Shift tells
	// the two right clicks apart.
	setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ShiftModifier);
	setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
}


QwtText PlotZoomer::trackerTextF(const QPointF & pos) const {
	//: Date/time format.
	QString pattern = tr("ddd, dd. MMM hh:mm:ss");
	return trackerRichText(timeTrackerText(pos.x(), pos.y(), m_unit, pattern, rubberBand()).trimmed());
}
