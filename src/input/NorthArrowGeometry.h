/*	Geometry of the north arrow of the structural shading drawing.  */
#ifndef NorthArrowGeometryH
#define NorthArrowGeometryH

#include <QPolygonF>

/*! The two polygons of the north arrow on the drawing canvas. */
struct NorthArrowPolygons {
	/*! The arrow's triangle, closed: its tip points north. */
	QPolygonF	m_outline;
	/*! The left half of the triangle, closed, drawn filled. */
	QPolygonF	m_filledHalf;
};

/*! The north arrow for a window of the given orientation (degrees, 0 north, 90 east), drawn in the
	2:1 isometric view of the ground plane that the shading drawings use: the window always faces the
	same way, so the arrow turns by 270 - orientation degrees in the ground plane. Its centre lies at
	(500, 550) of the canvas whatever the orientation.
*/
NorthArrowPolygons northArrowPolygons(double orientation);

#endif // NorthArrowGeometryH
