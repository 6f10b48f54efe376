// Mouse input for the plot tests, sent straight to a widget (the pickers and zoomers watch their canvas).
#ifndef MouseEventsH
#define MouseEventsH

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Sends one mouse event to the canvas, with the buttons held during it.
void sendMouse(QWidget * w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
			   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
	QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, modifiers);
	QApplication::sendEvent(w, &e);
}

// A left-button drag from one point to another.
void drag(QWidget * canvas, QPoint from, QPoint to) {
	sendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
	sendMouse(canvas, QEvent::MouseMove, (from + to)/2, Qt::NoButton, Qt::LeftButton);
	sendMouse(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
	sendMouse(canvas, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// A right click in the middle of the canvas.
void rightClick(QWidget * canvas, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
	QPoint p(canvas->width()/2, canvas->height()/2);
	sendMouse(canvas, QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton, modifiers);
	sendMouse(canvas, QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton, modifiers);
}

} // namespace

#endif // MouseEventsH
