/*	Invisible link between two handles of the daily-cycle diagram.  */
#ifndef DailyCycleEdgeH
#define DailyCycleEdgeH

#include <QGraphicsLineItem>

#include "DailyCycleInputWidget.h"

/*! One segment of the invisible polyline through the handle centres of the daily-cycle diagram:
	edge 0 runs from half a column left of the diagram to node 0, edge k from node k-1 to node k,
	edge 24 from node 23 to half a column right of the diagram. The nodes move its end points.
*/
class DailyCycleInputWidget::Edge : public QGraphicsLineItem {
public:
	/*! The horizontal line (x1, y)-(x2, y). */
	Edge(double x1, double y, double x2);

	/*! Draws nothing: the polyline only carries the positions. */
	void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

#endif // DailyCycleEdgeH
