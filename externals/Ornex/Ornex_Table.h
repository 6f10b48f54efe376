/*	Table of rich-text cells laid out on a text document and painted on any device.  */
#ifndef Ornex_TableH
#define Ornex_TableH

#include <QColor>
#include <QObject>
#include <QPair>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include "Ornex_CellSizeFormater.h"
#include "Ornex_TableCell.h"
#include "Ornex_TablePrepare.h"

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace Ornex {

/*! A grid of columns x rows of rich-text cells, addressed (column, row).

	The table lays its cells out on the given document (which it borrows; the document's default font and
	style sheet are the table's): tableRect() computes column widths and row heights for a paint device and
	a width, drawTable() paints that layout. Lengths (frames, spacing, margins, borders) are pixels at 96 dpi
	and scale with the device resolution, like the fonts; a column of the Fixed size format is in device units.

	Geometry, from the outside in: an outer frame of outerFrameWidth, spacing between the outer frame and
	the cells and between neighbouring cells, the borders of every cell (innerFrameWidth unless a cell sets
	its own), the margin between a cell's frame and its text, then the row margins above and below and the
	cell's left margin. With adjustToWidth the table spans the whole width given to tableRect(); otherwise
	it takes the width its columns need (at most that width, or the width of the table size when one is set).
	Columns without a size format share the width by the widths of their texts; a word is never split, so
	a column is never narrower than its widest word.

	Cells and merges outside the table are ignored with a debug message.
*/
class Table : public QObject {
	Q_OBJECT
public:
	Table(QTextDocument* document, bool adjustToWidth, QSize size = QSize(), QObject* parent = nullptr);
	~Table() override;

	/*! Removes every cell: a table of 0 x 0. */
	void clear();
	/*! A table of empty cells without merges, row margins or column size formats; the first headerRows
		rows are header rows. */
	void setColumnsRows(int columns, int rows, int headerRows);
	int columnCount() const { return m_columns; }
	int rowCount() const { return m_rows; }
	int headerRowCount() const { return m_headerRows; }
	/*! The first rows become header rows (at most all rows); cells and settings stay. */
	void setHeaderRowCount(int headerRows);

	/*! Applies a preset: shape, width, frames, cell margin and background; no spacing. */
	void set(const TablePrepare& preset);

	void setOuterFrameWidth(int width);
	void setInnerFrameWidth(int width);
	void setSpacing(int spacing);
	void setMargin(int margin);
	/*! The table's background; with allCells also the background of every cell. */
	void setBackgroundColor(const QColor& color, bool allCells);
	/*! Space above and below the texts of a row. */
	void setRowMargins(int row, double top, double bottom);
	/*! The width rule of a column (CellSizeFormater: Fixed in device units, Percent of the table). */
	void setColumnSizeFormat(int column, CellSizeFormater::FormatType format, double size);
	/*! Columns 0, 1, ... get the widths in per cent of the table; the others keep their size format. */
	void setFixedColumnSizes(const QVector<double>& sizes);

	/*! Sets the HTML text of a cell and keeps its alignment (left at first, or as set through cell()). */
	void setCellText(int column, int row, const QString& html);
	/*! Sets the HTML text and the alignment of a cell. */
	void setCellText(int column, int row, const QString& html, Qt::Alignment alignment);
	/*! The text of a cell (empty outside the table). */
	QString cellText(int column, int row) const;
	/*! A cell of the table; outside the table a scratch cell that belongs to no table. What is changed through
		the cell counts from the next tableRect(). */
	TableCell& cell(int column, int row);

	/*! Merges colSpan x rowSpan cells into the cell at (column, row), which shows its text over all of them.
		A block outside the table, of less than two cells or overlapping another merge is ignored. */
	void mergeCells(int column, int row, int colSpan, int rowSpan);
	/*! Frames the cell block columns c0..c1, rows r0..r1 with lines of the width (cell borders). */
	static void frameRect(Table& table, int c0, int c1, int r0, int r1, int width);

	/*! The size the table may use (its width limits a table that is not adjusted to the width; a table is
		as high as its rows need). */
	void setTableSize(QSize size);
	QSize tableSize() const { return m_tableSize; }

	/*! Lays the table out for the device at the width (device pixels); returns its rectangle, top left
		at (0, 0). Depends on nothing but the cells, the settings, the device and the width. */
	QRectF tableRect(QPaintDevice* device, double width);
	/*! The rectangle of a cell's frame (of a merged cell: of all its cells), relative to the table's top left.
		When the table changed since its last layout (its shape, texts, sizes or lengths), it is laid out first
		for the width of the table size (else of the last layout) and the document's paint device. */
	QRectF cellRect(int column, int row) const;
	/*! Vertical bands of the last layout at whose edges the table may be split across pages: one per group of
		rows that merged cells hold together (the header rows with the first row below them), relative to the
		table's top; together they span the table. */
	QVector<QPair<double, double> > rowEdges() const;
	/*! Height of the header rows in the last layout, from the table's top (its outer frame included): what a
		page repeats above the rows of a table split across pages. 0 without header rows or layout. */
	double headerHeight() const;
	/*! Paints the last layout with its top left at the point. With a clip on the painter, only the rows inside
		it are painted, and the outer frame closes around them. */
	void drawTable(QPainter* painter, const QPointF& topLeft);

private:
	int index(int column, int row) const { return row*m_columns + column; }
	bool contains(int column, int row) const { return column >= 0 && row >= 0 && column < m_columns && row < m_rows; }
	void invalidate() { m_layoutValid = false; }
	/*! Lays out a cell's text on the document at the width (-1: unlimited) and returns its size. */
	QSizeF layoutText(const TableCell& cell, double width) const;
	/*! The width of the widest word of the text laid out last: Qt also breaks lines inside numbers at their
		separators ("0.60", "1,300"); such a number counts as one word. */
	double widestWord() const;
	/*! Column content widths for the width (the part of layout() that depends on the texts' widths). */
	void layoutColumns(double width, double cellChrome);
	void layoutRows(double cellChrome);
	/*! Lays the table out for the device at the width (the work of tableRect()). */
	void layout(QPaintDevice* device, double width);
	/*! Width of the text area of a cell with its spans, and the height of its row span, in the last layout. */
	double spannedWidth(int column, int span, double cellChrome) const;
	double spannedHeight(int row, int span, double cellChrome) const;
	/*! cellRect() in the last layout, without laying out. */
	QRectF cellGeometry(int column, int row) const;
	double borderWidth(const TableCell& cell, TableCell::CellBorder side, int column, int row) const;
	void drawBorders(QPainter* painter, const QRectF& frame, const QColor& colour, int column, int row) const;

	QTextDocument*				m_document;
	bool						m_adjustToWidth;
	QSize						m_tableSize;
	int							m_columns = 0;
	int							m_rows = 0;
	int							m_headerRows = 0;
	double						m_outerFrameWidth = 1;
	double						m_innerFrameWidth = 1;
	double						m_spacing = 2;
	double						m_margin = 2;
	QColor						m_backgroundColor;
	QVector<TableCell>			m_cells;
	QVector<CellSizeFormater>	m_columnFormats;
	QVector<QPair<double, double> >	m_rowMargins;	///< top and bottom space of each row

	// last layout, device pixels
	bool				m_layoutValid = false;
	double				m_layoutWidth = -1;	///< width of the last layout; negative: never laid out
	double				m_scale = 1;
	QRectF				m_rect;
	QVector<double>		m_columnX;		///< left edge of each column's cell frame
	QVector<double>		m_columnWidth;	///< width of each column's text area (between margins)
	QVector<double>		m_rowY;			///< top edge of each row's cell frame
	QVector<double>		m_rowHeight;	///< height of each row's text area, row margins included
};

} // namespace Ornex

#endif // Ornex_TableH
