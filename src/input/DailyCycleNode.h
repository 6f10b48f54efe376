/*	Draggable round handle of one hour in the daily-cycle diagram.  */
#ifndef DailyCycleNodeH
#define DailyCycleNodeH

#include <QGraphicsItem>

#include "DailyCycleInputWidget.h"

/*! The handle of one hour: the user drags it up and down; it keeps its x, is clamped to the diagram
	frame and tells the editor its new position. Its edges follow it; node 0 and node 23 also move
	the outer edge of the other end, so the polyline wraps around the day.
*/
class DailyCycleInputWidget::Node : public QGraphicsItem {
public:
	Node(DailyCycleInputWidget* editor, Edge* leftEdge, Edge* rightEdge);

	QRectF boundingRect() const override;
	void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

	/*! Moves the end points of the edges to p. */
	void adjustEdges(const QPointF& p);

	/*! Hour 0..23; -1 until placed. */
	int		m_index = -1;
	/*! Set while the editor places the node: the move is then no drag. */
	bool	m_positioning = true;
	/*! For node 0 the last edge, for node 23 the first edge; null otherwise. */
	Edge*	m_outerEdge = nullptr;

protected:
	void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
	void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
	QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
	DailyCycleInputWidget*	m_editor;
	Edge*					m_leftEdge;
	Edge*					m_rightEdge;
	bool					m_hovered = false;
};

#endif // DailyCycleNodeH
