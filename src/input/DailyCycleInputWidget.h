/*	Editor of the 24 hourly values of one day: a diagram with draggable handles beside a table.  */
#ifndef DailyCycleInputWidgetH
#define DailyCycleInputWidgetH

#include <QList>
#include <QRectF>
#include <QWidget>

#include <vector>

class QFontMetricsF;
class QGraphicsRectItem;
class QGraphicsLineItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGraphicsView;
class QTableWidget;
class QTableWidgetItem;

/*! Edits the values of the hours 0..23 of one day in two linked views: a diagram in which each hour is
	a column with a bar up to the value and a round handle that can be dragged up and down, and a table
	of hour and value. A drag and a table entry change the same value list and report the change with
	valueChanged(). The editor knows nothing of schedules; it holds the values, a unit and a value range.

	The displayed axis always covers the limits (setup(), setMaxValLimit()) and all values; it widens
	with values outside the limits and shrinks back when they return inside. A drag never changes the
	axis: it is clamped to the diagram and rounded to 0.01.
*/
class DailyCycleInputWidget : public QWidget {
	Q_OBJECT
public:
	class Node;
	class Edge;

	/*! 24 values of 18, limits 10 and 20, unit "C". */
	explicit DailyCycleInputWidget(QWidget* parent = nullptr);
	~DailyCycleInputWidget() override;

	/*! Sets unit and limits (lower and upper end of the displayed range). A range that is not
		minVal < maxVal (or not finite) is corrected to minVal .. minVal + 1, so the diagram stays drawable.
	*/
	void setup(const QString& unit, double minVal, double maxVal);
	/*! Takes exactly 24 values (other counts are ignored), shows them and widens the axis to cover
		them. Emits nothing.
	*/
	void setValues(const std::vector<double>& values);
	/*! Moves the upper limit. The same limit, one not above the lower limit or one that is not finite
		changes nothing. Values are not clamped. Emits nothing.
	*/
	void setMaxValLimit(double maxVal);

	/*! The 24 values, hour 0 first. */
	const std::vector<double>& values() const { return m_values; }

	double axisMinimum() const { return m_axisMinimum; }
	double axisMaximum() const { return m_axisMaximum; }
	double minValLimit() const { return m_minValLimit; }
	double maxValLimit() const { return m_maxValLimit; }
	const QString& unit() const { return m_unit; }
	/*! The diagram frame in scene coordinates: the axis maximum lies at its top, the minimum at its bottom. */
	const QRectF& diagramFrame() const { return m_frame; }

	/*! Called by a node while the user drags it, with the corrected position (scene coordinates). */
	void nodeMoved(Node* node, const QPointF& p);

signals:
	/*! A drag or a table entry changed one value; values() already holds it. */
	void valueChanged();

public slots:
	/*! Handles an entry in a value cell of the table. */
	void tableValueEdited(QTableWidgetItem* item);

protected:
	void resizeEvent(QResizeEvent* event) override;
	/*! Lets the value column fill the table's viewport: the hidden header does not stretch it. */
	bool eventFilter(QObject* watched, QEvent* event) override;

private:
	/*! Lays the diagram out for the current view size (creates the items at the first call). */
	void layoutDiagram();
	void createItems();
	void updateItemPositions();
	/*! Chooses the axis range from the limits and the values, then lays the diagram out. */
	void updateAxis();
	void writeAxisLabels();
	void placeAxisLabels();
	/*! Width of the wider of the two axis labels. */
	double axisLabelWidth(const QFontMetricsF& metrics) const;

	/*! Stores an entered value for an hour; returns true when it changed. */
	bool storeEnteredValue(int hour, double value);
	/*! Writes a value cell without handling it as an entry. */
	void writeValueCell(int hour, double value);
	/*! Moves bar and level line of an hour to the height of a value. */
	void placeBar(int hour, double value);

	/*! Vertical scene position of a value, clamped into the axis. */
	double yOf(double value) const;
	/*! Left edge of column i. */
	double xOf(int i) const { return m_frameLeft + i * m_columnWidth; }

	QString						m_unit;
	std::vector<double>			m_values;
	double						m_axisMinimum;
	double						m_axisMaximum;
	double						m_minValLimit;
	double						m_maxValLimit;

	QTableWidget*				m_table = nullptr;
	QGraphicsView*				m_view = nullptr;
	QGraphicsScene*				m_scene = nullptr;

	/*! Diagram frame (left, 10, w, h) and its outline; left is 50 unless an axis label is wider. */
	QRectF						m_frame;
	double						m_frameLeft = 50;
	QGraphicsRectItem*			m_frameItem = nullptr;
	/*! Height h and bottom edge y0 = h + 10 of the diagram area, column width c. */
	double						m_diagramHeight = 0;
	double						m_bottom = 0;
	double						m_columnWidth = 0;

	QList<QGraphicsRectItem*>	m_backgroundColumns;
	QList<QGraphicsRectItem*>	m_bars;
	QList<QGraphicsLineItem*>	m_levelLines;
	QList<Edge*>				m_edges;
	QList<Node*>				m_nodes;
	QList<QGraphicsSimpleTextItem*>	m_hourLabels;
	/*! Axis maximum label first, then axis minimum label. */
	QList<QGraphicsSimpleTextItem*>	m_axisLabels;
	QGraphicsSimpleTextItem*	m_unitLabel = nullptr;

	/*! Set while the editor positions the nodes itself: node moves are then no drags. */
	bool						m_updating = false;
	/*! Set while the editor writes cells itself: cell changes are then no entries. */
	bool						m_writingCells = false;

	/*! Margins shared by all editors: the largest value any editor computed from its table font. */
	static int					m_bottomMargin;
	static int					m_rightMargin;
};

#endif // DailyCycleInputWidgetH
