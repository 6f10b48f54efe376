/*
 * Keeps 24 hourly values and shows them as bars with draggable handles and as table cells.
 * updateAxis() picks the axis range, layoutDiagram() derives frame and column width from the view
 * size, and updateItemPositions() places the items through xOf() and yOf(). A drag reaches
 * nodeMoved(), a cell entry tableValueEdited(); both store the value before emitting
 * valueChanged(). m_updating and m_writingCells keep the editor's own moves and writes from
 * counting as input. Call setup() before setValues(), as it sets the axis to the limits alone.
 */
#include "DailyCycleInputWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLinearGradient>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Ornex_Locale.h"

#include "DailyCycleEdge.h"
#include "DailyCycleNode.h"

namespace {

// Edges and hour labels have one entry more than this, so index HOURS is valid in both.
const int HOURS = 24;
/*! Left edge of the diagram frame in the scene, unless the axis labels need more room, and its top edge. */
const double FRAME_LEFT = 50;
const double FRAME_TOP = 10;
/*! Least room between two shown hour labels. */
const double LABEL_GAP = 4;

QString numberText(double v) {
	return QString("%L1").arg(v);
}

} // namespace

// Both margins only grow; an editor built earlier picks up a larger one at its next
// layoutDiagram().
int DailyCycleInputWidget::m_bottomMargin = 0;
int DailyCycleInputWidget::m_rightMargin = 0;


DailyCycleInputWidget::DailyCycleInputWidget(QWidget* parent) :
	QWidget(parent),
	m_unit("C"),
	m_values(HOURS, 18.0),
	m_axisMinimum(10),
	m_axisMaximum(20),
	m_minValLimit(10),
	m_maxValLimit(20)
{
	QHBoxLayout* layout = new QHBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);

	m_view = new QGraphicsView(this);
	m_view->setObjectName("graphicsView");
	m_view->setMinimumSize(350, 130);
	m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
	// Scene and view share the top left origin and the view is not scaled, so layoutDiagram() can
	// reckon in view pixels.
	m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
	layout->addWidget(m_view, 1);

	m_table = new QTableWidget(HOURS, 2, this);
	m_table->setObjectName("tableWidget");
	m_table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
	m_table->horizontalHeader()->setVisible(false);
	m_table->verticalHeader()->setVisible(false);
	m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	const QFontMetrics metrics(m_table->font());
	m_table->verticalHeader()->setMinimumSectionSize(metrics.lineSpacing());
	m_table->verticalHeader()->setDefaultSectionSize(metrics.lineSpacing());
	m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
	const int timeColumnWidth = std::max(40, metrics.horizontalAdvance("100:00"));
	m_table->setColumnWidth(0, timeColumnWidth);
	m_table->horizontalHeader()->setStretchLastSection(true);
	m_table->viewport()->installEventFilter(this);
	const int tableWidth = 2 * timeColumnWidth + m_table->verticalScrollBar()->sizeHint().width();
	m_table->setMinimumWidth(tableWidth);
	m_table->setMaximumWidth(tableWidth);
	m_table->setHorizontalHeaderLabels(QStringList() << tr("Time") << m_unit);
	layout->addWidget(m_table);

	m_bottomMargin = std::max(m_bottomMargin, 2 * int(1.2 * metrics.lineSpacing()));
	// The label "24:00" is centred on the right edge of the frame, so half of it needs room beyond
	// that edge.
	m_rightMargin = std::max(m_rightMargin, metrics.horizontalAdvance("24:00") / 2 + 15);

	for (int i = 0; i < HOURS; ++i) {
		QTableWidgetItem* item = new QTableWidgetItem(QString("%1:00").arg(i, 2, 10, QChar('0')));
		item->setTextAlignment(Qt::AlignCenter);
		// Neither editable nor selectable: an hour cell never joins the selection to which
		// tableValueEdited() copies an entry.
		item->setFlags(Qt::ItemIsEnabled);
		m_table->setItem(i, 0, item);
	}
	connect(m_table, &QTableWidget::itemChanged, this, &DailyCycleInputWidget::tableValueEdited);

	m_scene = new QGraphicsScene(this);
	m_view->setScene(m_scene);
	m_frame = QRectF(m_frameLeft, FRAME_TOP, 0, 0);
	m_frameItem = m_scene->addRect(m_frame, QPen(Qt::black), Qt::NoBrush);
	m_frameItem->setZValue(0);
}


DailyCycleInputWidget::~DailyCycleInputWidget() {
	// the scene, a child of the editor, deletes the items
}


// A minVal that is not finite keeps the current lower limit; 5 with maxVal 3 becomes the range 5
// to 6. The unit in the diagram is rewritten by placeAxisLabels() during the layout.
void DailyCycleInputWidget::setup(const QString& unit, double minVal, double maxVal) {
	if (!std::isfinite(minVal))
		minVal = m_minValLimit;
	if (!(std::isfinite(maxVal) && maxVal > minVal))
		maxVal = minVal + 1;
	m_axisMinimum = m_minValLimit = minVal;
	m_axisMaximum = m_maxValLimit = maxVal;
	m_unit = unit;
	m_table->setHorizontalHeaderLabels(QStringList() << tr("Time") << m_unit);
	writeAxisLabels();
	layoutDiagram();
}


void DailyCycleInputWidget::setValues(const std::vector<double>& values) {
	if (values.size() != HOURS)
		return;
	m_values = values;
	for (int i = 0; i < HOURS; ++i)
		writeValueCell(i, m_values[i]);
	updateAxis();
	updateItemPositions();
}


void DailyCycleInputWidget::setMaxValLimit(double maxVal) {
	if (maxVal == m_maxValLimit || !std::isfinite(maxVal) || !(maxVal > m_minValLimit))
		return;
	// The limit is only a lower bound for the axis end: lowered from 30 to 20 with values from 12
	// to 26, the axis ends at 26.
	m_axisMaximum = m_maxValLimit = maxVal;
	updateAxis();
}


void DailyCycleInputWidget::resizeEvent(QResizeEvent* event) {
	QWidget::resizeEvent(event);
	layoutDiagram();
}


bool DailyCycleInputWidget::eventFilter(QObject* watched, QEvent* event) {
	if (watched == m_table->viewport() && event->type() == QEvent::Resize)
		m_table->setColumnWidth(1, std::max(0, m_table->viewport()->width() - m_table->columnWidth(0)));
	return QWidget::eventFilter(watched, event);
}


// Needs the final axis range, because the label widths decide where the frame starts. Frame and
// column width are set before createItems(), which builds from them.
void DailyCycleInputWidget::layoutDiagram() {
	const int W = m_view->width();
	const int H = m_view->height();
	m_diagramHeight = H - m_bottomMargin - FRAME_TOP;
	m_bottom = m_diagramHeight + FRAME_TOP;
	// long axis labels ("1e+07") move the frame to the right rather than being cut off; the unit
	// stands left of them
	const QFontMetricsF metrics(m_scene->font());
	// From right to left: the label, a gap of 4, the unit turned upright with its text height as
	// width, and 2 to spare. A label 60 wide and a height of 15 give 81, and the unit then starts
	// at about x = 2.
	m_frameLeft = std::max(FRAME_LEFT, axisLabelWidth(metrics) + 4 + metrics.height() + 2);
	const double w = W - m_rightMargin - m_frameLeft;
	m_columnWidth = w / HOURS;
	m_frame = QRectF(m_frameLeft, FRAME_TOP, w, m_diagramHeight);
	m_frameItem->setRect(m_frame);
	m_scene->setSceneRect(0, 0, W - 2, H - 2);

	if (m_nodes.isEmpty())
		createItems();

	placeAxisLabels();

	// with narrow columns only every fourth hour is labelled (every sixth or twelfth where even
	// those would overlap); "24:00" always is
	const double labelWidth = m_hourLabels[HOURS]->boundingRect().width() + LABEL_GAP;
	// 1, 4, 6 and 12 all divide 24, so the label before "24:00" keeps the same distance as the
	// others. With 34 for a label and its gap, columns of 12 label every fourth hour (48 fits),
	// columns of 7 every sixth (28 does not, 42 does), columns of 5 every twelfth.
	int labelStep = 1;
	if (m_columnWidth < 40)
		labelStep = 4 * m_columnWidth >= labelWidth ? 4 : (6 * m_columnWidth >= labelWidth ? 6 : 12);
	for (int i = 0; i < HOURS; ++i)
		m_hourLabels[i]->setVisible(i % labelStep == 0);
	m_hourLabels[HOURS]->setVisible(true);

	updateItemPositions();
}


void DailyCycleInputWidget::createItems() {
	const double c = m_columnWidth;
	const double h = m_diagramHeight;
	QLinearGradient gradient(0, 0, c, 0);
	gradient.setColorAt(0, QColor(220, 220, 255, 255));
	gradient.setColorAt(1, QColor(245, 245, 255, 255));

	for (int i = 0; i < HOURS; ++i) {
		QGraphicsRectItem* column = m_scene->addRect(0, 0, c, h, QPen(Qt::black), gradient);
		column->setPos(xOf(i), FRAME_TOP);
		column->setZValue(0);
		m_backgroundColumns.append(column);

		QGraphicsRectItem* bar = m_scene->addRect(0, 0, c, 0, Qt::NoPen, QColor(125, 125, 125, 60));
		bar->setZValue(1);
		m_bars.append(bar);

		QGraphicsLineItem* line = m_scene->addLine(0, 0, c, 0, QPen(Qt::black));
		line->setZValue(2);
		m_levelLines.append(line);

		// Edge i ends at node i and edge i + 1 starts there, so hour 0 has to add the edge and
		// label that precede the regular ones.
		if (i == 0) {
			Edge* edge = new Edge(xOf(0) - c / 2, FRAME_TOP, xOf(0) + c / 2);
			edge->setZValue(1);
			m_scene->addItem(edge);
			m_edges.append(edge);
			QGraphicsSimpleTextItem* label = m_scene->addSimpleText(" 0:00");
			label->setZValue(3);
			m_hourLabels.append(label);
		}
		Edge* edge = new Edge(xOf(i) + c / 2, FRAME_TOP, xOf(i) + 1.5 * c);
		edge->setZValue(1);
		m_scene->addItem(edge);
		m_edges.append(edge);
		QGraphicsSimpleTextItem* label = m_scene->addSimpleText(QString("%1:00").arg(i + 1, 2, 10, QChar(' ')));
		label->setZValue(3);
		m_hourLabels.append(label);

		Node* node = new Node(this, m_edges[i], m_edges[i + 1]);
		node->m_index = i;
		// Placed before addItem(): without a scene itemChange() passes the position through, so no
		// edge moves and nodeMoved() is not called.
		node->setPos(xOf(i) + c / 2, yOf(m_values[i]));
		placeBar(i, m_values[i]);
		m_scene->addItem(node);
		node->m_positioning = false;
		m_nodes.append(node);
	}
	// The day is taken as repeating: the far end of the last edge follows the height of node 0,
	// and the far end of the first edge that of node 23.
	m_nodes.first()->m_outerEdge = m_edges.last();
	m_nodes.last()->m_outerEdge = m_edges.first();

	m_axisLabels.append(m_scene->addSimpleText(numberText(m_axisMaximum)));
	m_axisLabels.append(m_scene->addSimpleText(numberText(m_axisMinimum)));
	for (QGraphicsSimpleTextItem* label : m_axisLabels)
		label->setZValue(3);
	m_unitLabel = m_scene->addSimpleText(QString("%1").arg(m_unit));
	m_unitLabel->setZValue(3);
	const QRectF unitRect = m_unitLabel->boundingRect();
	m_unitLabel->setTransformOriginPoint(unitRect.width(), unitRect.height() / 2);
	m_unitLabel->setRotation(-90);

	// Only now do all edges and both outer links exist, so the polyline can be fitted to the
	// handles.
	for (Node* node : m_nodes)
		node->adjustEdges(node->pos());
}


double DailyCycleInputWidget::axisLabelWidth(const QFontMetricsF& metrics) const {
	return std::max(metrics.horizontalAdvance(numberText(m_axisMaximum)),
					metrics.horizontalAdvance(numberText(m_axisMinimum)));
}


void DailyCycleInputWidget::placeAxisLabels() {
	if (m_axisLabels.isEmpty())
		return;
	const QRectF maxRect = m_axisLabels[0]->boundingRect();
	m_axisLabels[0]->setPos(m_frameLeft - maxRect.width() - 2, FRAME_TOP - maxRect.height() / 2);
	const QRectF minRect = m_axisLabels[1]->boundingRect();
	m_axisLabels[1]->setPos(m_frameLeft - minRect.width() - 2, m_diagramHeight + FRAME_TOP - minRect.height() / 2);

	// the unit stands left of the axis labels, centred on the frame, whose whole height (and the
	// margin above) it may take: a word like "Number of occupants" does not fit between the two
	// labels of a low diagram. A unit too long for that is set smaller, then shortened.
	const QString unit = QString("%1").arg(m_unit);
	const double room = std::max(m_diagramHeight + FRAME_TOP, 0.0);
	// Starting from the scene font at each call keeps the reduction to 80 % from adding up over
	// repeated layouts.
	QFont font = m_scene->font();
	if (QFontMetricsF(font).horizontalAdvance(unit) > room) {
		if (font.pointSizeF() > 0)
			font.setPointSizeF(font.pointSizeF() * 0.8);
		else
			font.setPixelSize(std::max(1, int(font.pixelSize() * 0.8)));
	}
	m_unitLabel->setFont(font);
	m_unitLabel->setText(QFontMetricsF(font).elidedText(unit, Qt::ElideRight, room));
	const QRectF unitRect = m_unitLabel->boundingRect();
	m_unitLabel->setTransformOriginPoint(unitRect.width(), unitRect.height() / 2);
	// turned about (its width w, half its height h): it spans x from pos + w - h/2 to pos + w + h/2
	// and y from pos + h/2 to pos + h/2 + w
	const double right = m_frameLeft - axisLabelWidth(QFontMetricsF(m_scene->font())) - 4;
	// A unit that fits the frame is centred on it; a longer one ends at the frame's bottom and
	// reaches into the top margin. With a height of 200, a width of 100 starts at y = 60, one of
	// 205 at y = 5.
	const double top = unitRect.width() <= m_diagramHeight ? FRAME_TOP + (m_diagramHeight - unitRect.width()) / 2
														   : FRAME_TOP + m_diagramHeight - unitRect.width();
	m_unitLabel->setPos(right - unitRect.width() - unitRect.height() / 2, top - unitRect.height() / 2);
}


void DailyCycleInputWidget::updateItemPositions() {
	if (m_nodes.isEmpty())
		return;
	const double c = m_columnWidth;
	for (int i = 0; i < HOURS; ++i) {
		m_backgroundColumns[i]->setRect(0, 0, c, m_diagramHeight);
		m_backgroundColumns[i]->setPos(xOf(i), FRAME_TOP);

		Node* node = m_nodes[i];
		// m_positioning makes itemChange() move the edges and stop there; m_updating bars
		// nodeMoved() as well. A height clamped by yOf() is thus not written back as a value.
		node->m_positioning = true;
		m_updating = true;
		node->setPos(xOf(i) + c / 2, yOf(m_values[i]));
		node->m_positioning = false;
		m_updating = false;

		placeBar(i, m_values[i]);

		QGraphicsSimpleTextItem* label = m_hourLabels[i];
		label->setPos(xOf(i) - label->boundingRect().width() / 2, m_bottom + 3);
	}
	QGraphicsSimpleTextItem* lastLabel = m_hourLabels[HOURS];
	lastLabel->setPos(m_frameLeft + HOURS * c - lastLabel->boundingRect().width() / 2, m_bottom + 3);

	// adjustEdges() keeps the x of the two outer end points, so a new column width reaches them
	// only here; their y already follows the nodes.
	QLineF first = m_edges.first()->line();
	first.setP1(QPointF(m_frameLeft - c / 2, first.p1().y()));
	m_edges.first()->setLine(first);
	QLineF last = m_edges.last()->line();
	last.setP2(QPointF(m_frameLeft + (HOURS + 0.5) * c, last.p2().y()));
	m_edges.last()->setLine(last);
}


void DailyCycleInputWidget::placeBar(int hour, double value) {
	if (hour >= m_bars.size())
		return;
	const double y = yOf(value);
	m_bars[hour]->setRect(0, y, m_columnWidth, m_bottom - y);
	m_bars[hour]->setPos(xOf(hour), 0);
	m_levelLines[hour]->setLine(0, y, m_columnWidth, y);
	m_levelLines[hour]->setPos(xOf(hour), 0);
}


double DailyCycleInputWidget::yOf(double value) const {
	const double span = m_axisMaximum - m_axisMinimum;
	// a value that is no number, or an axis without extent, sits at the bottom
	if (std::isnan(value) || !(span > 0) || !std::isfinite(span))
		return m_bottom;
	value = std::min(std::max(value, m_axisMinimum), m_axisMaximum);
	// nodeMoved() holds the inverse, so both must change together. With axis 10 to 20, height 200
	// and bottom 210, the value 15 lies at y = 110.
	return m_bottom - (value - m_axisMinimum) / span * m_diagramHeight;
}


void DailyCycleInputWidget::updateAxis() {
	double minV = std::numeric_limits<double>::max();
	double maxV = -std::numeric_limits<double>::max();
	for (double v : m_values) {
		if (std::isnan(v))
			continue;
		minV = std::min(minV, v);
		maxV = std::max(maxV, v);
	}
	if (minV > maxV) // no value is a number
		minV = maxV = m_minValLimit;

	// An extent of at least 1 keeps equal values from leading to log10(0). Values from 3 to 37
	// give s = 3.4, d = 1 and step 2, so limits 10 and 20 widen to an axis from 2 to 38.
	const double s = std::max(maxV - minV, 1.0) / 10;
	const double d = std::pow(10.0, std::floor(std::log10(s)));
	const double step = s > 5 * d ? 5 * d : (s > 2 * d ? 2 * d : d);
	double newMinimum = std::min(m_minValLimit, std::floor(minV / step) * step);
	double newMaximum = std::max(m_maxValLimit, std::ceil(maxV / step) * step);
	// values near the end of the double range: take them as they are rather than an overflowed step
	if (!std::isfinite(newMinimum) || !std::isfinite(newMaximum) || !(newMaximum > newMinimum)) {
		newMinimum = std::min(m_minValLimit, minV);
		newMaximum = std::max(m_maxValLimit, maxV);
	}
	if (newMinimum != m_axisMinimum || newMaximum != m_axisMaximum) {
		m_axisMinimum = newMinimum;
		m_axisMaximum = newMaximum;
	}
	writeAxisLabels();
	layoutDiagram();
}


void DailyCycleInputWidget::writeAxisLabels() {
	if (m_axisLabels.isEmpty())
		return;
	m_axisLabels[0]->setText(numberText(m_axisMaximum));
	m_axisLabels[1]->setText(numberText(m_axisMinimum));
}


void DailyCycleInputWidget::writeValueCell(int hour, double value) {
	m_writingCells = true;
	QTableWidgetItem* item = m_table->item(hour, 1);
	if (item == nullptr) {
		item = new QTableWidgetItem;
		item->setTextAlignment(Qt::AlignCenter);
		m_table->setItem(hour, 1, item);
	}
	item->setText(numberText(value));
	m_writingCells = false;
}


void DailyCycleInputWidget::nodeMoved(Node* node, const QPointF& p) {
	if (m_updating || node->m_index < 0 || m_diagramHeight <= 0)
		return;
	m_table->clearSelection();
	const int hour = node->m_index;
	double v = (m_bottom - p.y()) / m_diagramHeight * (m_axisMaximum - m_axisMinimum) + m_axisMinimum;
	v = std::floor(v * 100 + 0.5) / 100;
	// Rounding can step past an axis end with more than two decimals, so the clamp comes after it:
	// at an end of 20.126 the top would give 20.13.
	v = std::min(std::max(v, m_axisMinimum), m_axisMaximum);
	const double previous = m_values[hour];
	m_values[hour] = v;
	placeBar(hour, v);
	writeValueCell(hour, v);
	if (!(v == previous))
		emit valueChanged();
}


bool DailyCycleInputWidget::storeEnteredValue(int hour, double value) {
	if (value == m_values[hour])
		return false;
	m_values[hour] = value;
	updateAxis();
	emit valueChanged();
	return true;
}


void DailyCycleInputWidget::tableValueEdited(QTableWidgetItem* item) {
	if (m_writingCells || item == nullptr || item->column() != 1)
		return;
	const int hour = item->row();
	bool ok = false;
	const double value = Ornex::Locale().toDouble(item->text(), &ok);
	if (!ok) {
		// Text that does not parse is replaced by the stored value, and the other selected cells
		// stay untouched.
		writeValueCell(hour, m_values[hour]);
		return;
	}
	storeEnteredValue(hour, value);

	// the entry goes to every other selected value cell as well
	QList<int> rows;
	for (QTableWidgetItem* selected : m_table->selectedItems())
		if (selected->column() == 1 && selected->row() != hour && !rows.contains(selected->row()))
			rows.append(selected->row());
	if (rows.isEmpty())
		return;
	m_table->clearSelection();
	// valueChanged() goes out once for each row that really changes, so a receiver sees earlier
	// rows already updated and later ones still old. The rows were collected first because
	// clearSelection() empties selectedItems().
	for (int row : rows) {
		writeValueCell(row, value);
		storeEnteredValue(row, value);
	}
	if (rows.size() > 1)
		m_view->viewport()->update();
}
