/*
 * Draws a round handle and turns its drags into values. Qt asks itemChange() before each move and
 * takes the position it returns, which is where a drag is held to its column and the frame. The
 * edges are adjusted to that position before the editor's nodeMoved() receives it, while moves by
 * the editor itself stop after the edges.
 */
#include "DailyCycleNode.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

#include "DailyCycleEdge.h"

DailyCycleInputWidget::Node::Node(DailyCycleInputWidget* editor, Edge* leftEdge, Edge* rightEdge) :
	m_editor(editor),
	m_leftEdge(leftEdge),
	m_rightEdge(rightEdge)
{
	setFlag(ItemIsMovable);
	// Without this flag Qt sends no ItemPositionChange, and neither clamping nor edges would work.
	setFlag(ItemSendsGeometryChanges);
	setCacheMode(DeviceCoordinateCache);
	setZValue(5);
	setAcceptHoverEvents(true);
}


QRectF DailyCycleInputWidget::Node::boundingRect() const {
	// Has to enclose the shadow, which reaches to 8, and the outline around -6.
	return QRectF(-8, -8, 16, 16);
}


void DailyCycleInputWidget::Node::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
	// shadow
	painter->setPen(Qt::NoPen);
	painter->setBrush(Qt::darkGray);
	painter->drawEllipse(-4, -4, 12, 12);

	QRadialGradient gradient(-2, -2, 6);
	if (m_hovered) {
		gradient.setFocalPoint(0, 0);
		gradient.setColorAt(0, QColor(Qt::red).lighter(160));
		gradient.setColorAt(1, QColor(Qt::darkRed).lighter(160));
	}
	else {
		gradient.setColorAt(0, Qt::red);
		gradient.setColorAt(1, Qt::darkRed);
	}
	painter->setBrush(gradient);
	painter->setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	painter->drawEllipse(-6, -6, 12, 12);
}


void DailyCycleInputWidget::Node::adjustEdges(const QPointF& p) {
	QLineF line = m_leftEdge->line();
	line.setP2(p);
	m_leftEdge->setLine(line);
	line = m_rightEdge->line();
	line.setP1(p);
	m_rightEdge->setLine(line);
	if (m_outerEdge == nullptr)
		return;
	// Only the height is taken over; the x of an outer end belongs to updateItemPositions().
	line = m_outerEdge->line();
	if (m_index == 0)
		line.setP2(QPointF(line.p2().x(), p.y()));
	else
		line.setP1(QPointF(line.p1().x(), p.y()));
	m_outerEdge->setLine(line);
}


void DailyCycleInputWidget::Node::hoverEnterEvent(QGraphicsSceneHoverEvent* event) {
	m_hovered = true;
	// The cached image is redrawn only on request.
	update();
	QGraphicsItem::hoverEnterEvent(event);
}


void DailyCycleInputWidget::Node::hoverLeaveEvent(QGraphicsSceneHoverEvent* event) {
	m_hovered = false;
	update();
	QGraphicsItem::hoverLeaveEvent(event);
}


QVariant DailyCycleInputWidget::Node::itemChange(GraphicsItemChange change, const QVariant& value) {
	if (change != ItemPositionChange || scene() == nullptr)
		return QGraphicsItem::itemChange(change, value);

	QPointF p = value.toPointF();
	if (m_positioning) {
		adjustEdges(p);
		return p;
	}
	if (p == pos())
		return QGraphicsItem::itemChange(change, value);

	// a drag moves the handle vertically only, inside the diagram frame
	p.setX(pos().x());
	const QRectF frame = m_editor->m_frame;
	p.setY(std::min(std::max(p.y(), frame.top()), frame.bottom()));
	// pos() still holds the old place here, so the corrected point is handed over.
	adjustEdges(p);
	if (!scene()->views().isEmpty())
		m_editor->nodeMoved(this, p);
	return p;
}
