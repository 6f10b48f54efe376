/*
 * Builds a horizontal link whose end points nodes move; paints nothing.
 */
#include "DailyCycleEdge.h"

DailyCycleInputWidget::Edge::Edge(double x1, double y, double x2) :
	QGraphicsLineItem(x1, y, x2, y)
{
}


void DailyCycleInputWidget::Edge::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {
}
