#include "NorthArrowGeometry.h"

#include <QTransform>

namespace {

/*! Position of the arrow in the ground plane: projected, it lands at (500, 550). */
const QPointF GROUND_POSITION(800, 300);

/*! The 2:1 isometric view of a ground-plane point. */
QPointF isometric(const QPointF& p) {
	return QPointF(p.x() - p.y(), (p.x() + p.y()) / 2);
}

QPolygonF placed(const QPolygonF& polygon, const QTransform& rotation) {
	QPolygonF result;
	for (const QPointF& p : polygon)
		result << isometric(rotation.map(p) + GROUND_POSITION);
	return result;
}

} // namespace

NorthArrowPolygons northArrowPolygons(double orientation) {
	// in the arrow's own plane, y pointing down: the tip (0, 30) points north
	const QPolygonF outline({ QPointF(-15, -15), QPointF(0, 30), QPointF(15, -15), QPointF(-15, -15) });
	const QPolygonF filledHalf({ QPointF(-15, -15), QPointF(0, 30), QPointF(0, -15), QPointF(-15, -15) });
	QTransform rotation;
	rotation.rotate(270 - orientation, Qt::ZAxis);
	return NorthArrowPolygons{ placed(outline, rotation), placed(filledHalf, rotation) };
}
