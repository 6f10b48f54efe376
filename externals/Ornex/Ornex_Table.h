/*	Table of rich-text cells laid out on a text document and painted on any device.  */
#ifndef Ornex_TableH
#define Ornex_TableH

#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace Ornex {

/*! One cell of a table: its HTML text and alignment in the cell. */
class TableCell {
public:
	/*! Horizontal (left, right, centre) and vertical (top, centre, bottom) alignment. */
	void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
	Qt::Alignment alignment() const { return m_alignment; }
	const QString& text() const { return m_text; }

private:
	friend class Table;
	QString			m_text;
	Qt::Alignment	m_alignment = Qt::AlignLeft;
};


/*! A grid of columns x rows of rich-text cells, addressed (column, row).

	The table lays its cells out on the given document (which it borrows; the document's default font is
	the table's font): tableRect() computes column widths and row heights for a paint device and a width,
	drawTable() paints that layout. Lengths (frames, spacing, margin) are in pixels at 96 dpi and scale
	with the device resolution, like the fonts.

	Geometry, from the outside in: an outer frame of outerFrameWidth, spacing between the outer frame and
	the cells and between neighbouring cells, a frame of innerFrameWidth around every cell, the margin
	between a cell's frame and its text. With adjustToWidth the table spans the whole width given to
	tableRect() and the columns share it by the widths of their texts; otherwise the table takes the
	width its texts need (at most that width, or the width of the table size when one is set).
*/
class Table : public QObject {
	Q_OBJECT
public:
	Table(QTextDocument* document, bool adjustToWidth, QSize size = QSize(), QObject* parent = nullptr);
	~Table() override;

	/*! Removes every cell: a table of 0 x 0. */
	void clear();
	/*! A table of empty cells; the first headerRows rows are header rows. */
	void setColumnsRows(int columns, int rows, int headerRows);
	int columnCount() const { return m_columns; }
	int rowCount() const { return m_rows; }
	int headerRowCount() const { return m_headerRows; }

	void setOuterFrameWidth(int width) { m_outerFrameWidth = width; }
	void setInnerFrameWidth(int width) { m_innerFrameWidth = width; }
	void setSpacing(int spacing) { m_spacing = spacing; }
	void setMargin(int margin) { m_margin = margin; }

	/*! Sets the HTML text of a cell and keeps its alignment (left at first, or as set through cell());
		a cell outside the table is ignored. */
	void setCellText(int column, int row, const QString& html);
	/*! Sets the HTML text and the alignment of a cell; a cell outside the table is ignored. */
	void setCellText(int column, int row, const QString& html, Qt::Alignment alignment);
	/*! The text of a cell (empty outside the table). */
	QString cellText(int column, int row) const;
	/*! A cell of the table; column and row must lie inside it. */
	TableCell& cell(int column, int row);

	/*! The size the table may use (its width limits a table that is not adjusted to the width). */
	void setTableSize(QSize size) { m_tableSize = size; }
	QSize tableSize() const { return m_tableSize; }

	/*! Lays the table out for the device at the width (device pixels); returns its rectangle, top left
		at (0, 0). Depends on nothing but the cells, the settings, the device and the width. */
	QRectF tableRect(QPaintDevice* device, double width);
	/*! The rectangle of a cell's frame in the last layout, relative to the table's top left. */
	QRectF cellRect(int column, int row) const;
	/*! Paints the last layout with its top left at the point. */
	void drawTable(QPainter* painter, const QPointF& topLeft);

private:
	int index(int column, int row) const { return row*m_columns + column; }
	bool contains(int column, int row) const { return column >= 0 && row >= 0 && column < m_columns && row < m_rows; }
	/*! Lays out a cell's text on the document at the width (-1: unlimited) and returns its size. */
	QSizeF layoutText(const TableCell& cell, double width) const;

	QTextDocument*		m_document;
	bool				m_adjustToWidth;
	QSize				m_tableSize;
	int					m_columns = 0;
	int					m_rows = 0;
	int					m_headerRows = 0;
	int					m_outerFrameWidth = 1;
	int					m_innerFrameWidth = 1;
	int					m_spacing = 2;
	int					m_margin = 2;
	QVector<TableCell>	m_cells;

	// last layout, device pixels
	double				m_scale = 1;
	QRectF				m_rect;
	QVector<double>		m_columnX;		///< left edge of each column's cell frame
	QVector<double>		m_columnWidth;	///< width of each column's text
	QVector<double>		m_rowY;			///< top edge of each row's cell frame
	QVector<double>		m_rowHeight;	///< height of each row's text area
};

} // namespace Ornex

#endif // Ornex_TableH
