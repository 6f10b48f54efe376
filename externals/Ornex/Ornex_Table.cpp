/*
 * Lays out a grid of HTML cells with one borrowed text document, which holds one cell's text at a
 * time, and paints it. Lengths are kept in pixels at 96 dpi and multiplied by m_scale, which
 * layout() takes from the device. layout() finds the column widths first, then the row heights,
 * since the wrapping depends on the width, and last the positions. drawTable(), rowEdges() and
 * headerHeight() read these stored results, so tableRect() has to run before them. Of a merged
 * block only the top left cell, its anchor, is laid out and painted; the others are marked as
 * covered.
 */
#include "Ornex_Table.h"

#include <algorithm>
#include <numeric>

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace Ornex {

namespace {

/*! Tolerance of the clip test of drawTable(), in device pixels: cells touching the clip's edge are outside. */
const double CLIP_TOLERANCE = 0.5;

/*! Lays texts out on a borrowed document for a device and without a document margin; restores margin, text
	option and paint device when done, for the document's other users. */
class DocumentGuard {
public:
	DocumentGuard(QTextDocument* document, QPaintDevice* device) :
		m_document(document),
		m_margin(document->documentMargin()),
		m_option(document->defaultTextOption()),
		m_device(document->documentLayout()->paintDevice())
	{
		// the device first: the margin lays the document out again
		m_document->documentLayout()->setPaintDevice(device);
		m_document->setDocumentMargin(0);
	}
	// Runs on every way out of the scope. The text is not restored: the document keeps that of the
	// last cell laid out.
	~DocumentGuard() {
		m_document->setDocumentMargin(m_margin);
		m_document->setDefaultTextOption(m_option);
		m_document->documentLayout()->setPaintDevice(m_device);
	}
private:
	QTextDocument*	m_document;
	qreal			m_margin;
	QTextOption		m_option;
	QPaintDevice*	m_device;
};

/*! Widths of the columns that fill target. When the natural (unwrapped) widths fit, the extra space is shared in
	proportion to them. Otherwise every column whose text fits into an equal share of what is left keeps its
	natural width, and the others share the rest equally, none below its minimum width: short columns are never
	wrapped for the sake of a long one. */
QVector<double> shareWidth(const QVector<double>& natural, const QVector<double>& minimum, double target) {
	const int n = natural.size();
	QVector<double> widths(n, 0);
	if (n == 0)
		return widths;
	const double sumNatural = std::accumulate(natural.begin(), natural.end(), 0.0);
	if (sumNatural <= target) {
		// Natural widths 50 and 150 with a target of 300 become 75 and 225. Columns without any
		// text share the target equally.
		for (int c = 0; c < n; ++c)
			widths[c] = sumNatural > 0 ? natural[c]*target/sumNatural : target/n;
		return widths;
	}
	// Each round fixes at least one column or ends the loop, so it terminates. Natural widths 30,
	// 200 and 400 with a target of 300 and small minimums: the share is 100, the first column
	// keeps 30, the new share is 135, and the other two get that.
	QVector<bool> fixed(n, false);
	for (;;) {
		double remaining = target;
		int open = 0;
		for (int c = 0; c < n; ++c) {
			if (fixed[c])
				remaining -= widths[c];
			else
				++open;
		}
		// All columns are fixed. Their sum may exceed target when the minimum widths do not fit.
		if (open == 0)
			break;
		const double share = std::max(0.0, remaining/open);
		// first the columns that fit (their room goes to the others), then those that cannot shrink to the share
		bool changed = false;
		for (int c = 0; c < n; ++c)
			if (!fixed[c] && natural[c] <= share) {
				widths[c] = natural[c];
				fixed[c] = changed = true;
			}
		// Runs only when no column fitted, and stops at the first one it fixes, because that one
		// takes more than its share and the rest must be computed again. Two long columns with
		// minimums 120 and 40 and a target of 200: the share is 100, the first gets 120, the
		// second the remaining 80.
		for (int c = 0; c < n && !changed; ++c)
			if (!fixed[c] && minimum[c] >= share) {
				widths[c] = minimum[c];
				fixed[c] = changed = true;
			}
		if (!changed) {
			for (int c = 0; c < n; ++c)
				if (!fixed[c])
					widths[c] = share;
			break;
		}
	}
	return widths;
}

/*! Widens the spanned entries of widths so that together with the joints between them they hold need. */
void widenSpan(QVector<double>& widths, int first, int span, double joints, double need) {
	// Widths 40 and 60 with joints of 10 hold 110; a need of 140 adds 15 to both. For a span of 1
	// without joints this is simply the larger of width and need. Entries are never narrowed.
	double have = joints;
	for (int i = first; i < first + span; ++i)
		have += widths[i];
	if (need > have)
		for (int i = first; i < first + span; ++i)
			widths[i] += (need - have)/span;
}

/*! Paints the four sides of a rectangle inward, each with its own width. */
void fillBorders(QPainter* painter, const QRectF& r, const QColor& color, double left, double right, double top,
				 double bottom)
{
	if (left > 0)
		painter->fillRect(QRectF(r.left(), r.top(), left, r.height()), color);
	if (right > 0)
		painter->fillRect(QRectF(r.right() - right, r.top(), right, r.height()), color);
	if (top > 0)
		painter->fillRect(QRectF(r.left(), r.top(), r.width(), top), color);
	if (bottom > 0)
		painter->fillRect(QRectF(r.left(), r.bottom() - bottom, r.width(), bottom), color);
}

TableCell& scratchCell() {
	// One cell shared by all calls and reset by each of them. What is written to it reaches no
	// table, and a reference to it should not be kept past the next call.
	static TableCell cell;
	cell = TableCell();
	return cell;
}

} // namespace


Table::Table(QTextDocument* document, bool adjustToWidth, QSize size, QObject* parent) :
	QObject(parent),
	m_document(document),
	m_adjustToWidth(adjustToWidth),
	m_tableSize(size)
{
	// Layout and painting replace the text for cell after cell, and no undo history is wanted for
	// that. DocumentGuard does not switch it back on.
	m_document->setUndoRedoEnabled(false);
}


Table::~Table() {
}


void Table::clear() {
	setColumnsRows(0, 0, 0);
}


// Starts an empty grid: cells, merges, column formats and row margins are lost, while frame
// widths, margin, spacing and table size stay. Negative counts become 0, and 5 header rows in a
// table of 3 become 3.
void Table::setColumnsRows(int columns, int rows, int headerRows) {
	m_columns = std::max(columns, 0);
	m_rows = std::max(rows, 0);
	m_headerRows = std::min(std::max(headerRows, 0), m_rows);
	m_cells = QVector<TableCell>(m_columns*m_rows);
	for (int r = 0; r < m_rows; ++r)
		for (int c = 0; c < m_columns; ++c) {
			// An unmerged cell is its own anchor; drawBorders() relies on that when it looks up
			// neighbours.
			m_cells[index(c, r)].m_anchorColumn = c;
			m_cells[index(c, r)].m_anchorRow = r;
		}
	m_columnFormats = QVector<CellSizeFormater>(m_columns);
	m_rowMargins = QVector<QPair<double, double> >(m_rows, qMakePair(0.0, 0.0));
	// The null rectangle tells drawTable() and rowEdges() that there is no layout. The sizes of
	// the position lists alone would not show it for a table with 0 rows.
	m_rect = QRectF();
	m_columnX.clear();
	m_columnWidth.clear();
	m_rowY.clear();
	m_rowHeight.clear();
	invalidate();
}


void Table::setHeaderRowCount(int headerRows) {
	m_headerRows = std::min(std::max(headerRows, 0), m_rows);
	invalidate();
}


void Table::set(const TablePrepare& preset) {
	// Has to come first: it replaces the cells, and the background colour below must reach the new
	// ones.
	setColumnsRows(preset.m_columns, preset.m_rows, 0);
	m_adjustToWidth = preset.m_adjustToWidth;
	// A preset without a width gives an invalid size, which layoutColumns() and cellRect() take as
	// no width set.
	m_tableSize = preset.m_width > 0 ? QSize(int(preset.m_width), 0) : QSize();
	m_outerFrameWidth = std::max(0.0, preset.m_frameWidth);
	m_innerFrameWidth = std::max(0, preset.m_innerFrameWidth);
	m_margin = std::max(0.0, preset.m_secondValue);
	m_spacing = 0;
	setBackgroundColor(preset.m_backgroundColor, true);
}


void Table::setOuterFrameWidth(int width) {
	m_outerFrameWidth = std::max(width, 0);
	invalidate();
}


void Table::setInnerFrameWidth(int width) {
	m_innerFrameWidth = std::max(width, 0);
	invalidate();
}


void Table::setSpacing(int spacing) {
	m_spacing = std::max(spacing, 0);
	invalidate();
}


void Table::setMargin(int margin) {
	m_margin = std::max(margin, 0);
	invalidate();
}


void Table::setBackgroundColor(const QColor& color, bool allCells) {
	// Colours have no part in the geometry, so the layout stays as it is. With allCells the cells
	// lose colours of their own.
	m_backgroundColor = color;
	if (allCells)
		for (TableCell& c : m_cells)
			c.m_backgroundColor = color;
}


void Table::setRowMargins(int row, double top, double bottom) {
	if (row < 0 || row >= m_rows) {
		qDebug() << "[Ornex::Table::setRowMargins] row" << row << "outside the table of" << m_rows << "rows, ignored";
		return;
	}
	m_rowMargins[row] = qMakePair(std::max(0.0, top), std::max(0.0, bottom));
	invalidate();
}


void Table::setColumnSizeFormat(int column, CellSizeFormater::FormatType format, double size) {
	if (column < 0 || column >= m_columns) {
		qDebug() << "[Ornex::Table::setColumnSizeFormat] column" << column << "outside the table of" << m_columns
				 << "columns, ignored";
		return;
	}
	m_columnFormats[column] = CellSizeFormater(format, size);
	invalidate();
}


void Table::setFixedColumnSizes(const QVector<double>& sizes) {
	// Sizes beyond the last column are logged and ignored one by one; columns without a size keep
	// their format.
	for (int c = 0; c < sizes.size(); ++c)
		setColumnSizeFormat(c, CellSizeFormater::Percent, sizes[c]);
}


void Table::setCellText(int column, int row, const QString& html) {
	cell(column, row).m_text = html;
	invalidate();
}


void Table::setCellText(int column, int row, const QString& html, Qt::Alignment alignment) {
	TableCell& c = cell(column, row);
	c.m_text = html;
	c.m_alignment = alignment;
	invalidate();
}


QString Table::cellText(int column, int row) const {
	return contains(column, row) ? m_cells[index(column, row)].m_text : QString();
}


// Gives a reference into m_cells, which ends with the next setColumnsRows(). Changes made through
// it do not call invalidate(); setCellText() does so itself. Outside the table the caller gets the
// scratch cell, so writing has no effect.
TableCell& Table::cell(int column, int row) {
	if (!contains(column, row)) {
		qDebug() << "[Ornex::Table::cell] cell (" << column << "," << row << ") outside the table of" << m_columns
				 << "x" << m_rows << "cells, ignored";
		return scratchCell();
	}
	return m_cells[index(column, row)];
}


void Table::mergeCells(int column, int row, int colSpan, int rowSpan) {
	const bool inside = colSpan >= 1 && rowSpan >= 1 && contains(column, row)
						&& contains(column + colSpan - 1, row + rowSpan - 1);
	if (!inside || colSpan*rowSpan < 2) {
		qDebug() << "[Ornex::Table::mergeCells] block of" << colSpan << "x" << rowSpan << "cells at (" << column << ","
				 << row << ") not inside the table of" << m_columns << "x" << m_rows << "cells, ignored";
		return;
	}
	// The whole block is checked before anything changes, so a refused merge leaves the table as
	// it was, and merged blocks cannot overlap.
	for (int r = row; r < row + rowSpan; ++r)
		for (int c = column; c < column + colSpan; ++c) {
			const TableCell& other = m_cells[index(c, r)];
			if (other.m_covered || other.m_columnSpan > 1 || other.m_rowSpan > 1) {
				qDebug() << "[Ornex::Table::mergeCells] block at (" << column << "," << row
						 << ") overlaps merged cells, ignored";
				return;
			}
		}
	for (int r = row; r < row + rowSpan; ++r)
		for (int c = column; c < column + colSpan; ++c) {
			TableCell& covered = m_cells[index(c, r)];
			// Merging 2 x 2 cells at column 1, row 0 keeps (1, 0) as anchor and covers (2, 0), (1,
			// 1) and (2, 1), which all point to it. Covered cells keep their text, but it is not
			// shown.
			covered.m_covered = (r != row || c != column);
			covered.m_anchorColumn = column;
			covered.m_anchorRow = row;
		}
	TableCell& anchor = m_cells[index(column, row)];
	anchor.m_columnSpan = colSpan;
	anchor.m_rowSpan = rowSpan;
	invalidate();
}


void Table::frameRect(Table& table, int c0, int c1, int r0, int r1, int width) {
	if (c0 > c1 || r0 > r1 || !table.contains(c0, r0) || !table.contains(c1, r1)) {
		qDebug() << "[Ornex::Table::frameRect] block columns" << c0 << "-" << c1 << ", rows" << r0 << "-" << r1
				 << "not inside the table, ignored";
		return;
	}
	// Only the outer sides of the block are set; lines between its cells stay. Side widths do not
	// enter the layout, which reserves the inner frame width for every cell.
	for (int r = r0; r <= r1; ++r) {
		table.cell(c0, r).setBorderWidth(TableCell::Left, width);
		table.cell(c1, r).setBorderWidth(TableCell::Right, width);
	}
	for (int c = c0; c <= c1; ++c) {
		table.cell(c, r0).setBorderWidth(TableCell::Top, width);
		table.cell(c, r1).setBorderWidth(TableCell::Bottom, width);
	}
}


void Table::setTableSize(QSize size) {
	m_tableSize = size;
	invalidate();
}


// Leaves the cell's text laid out in the document, and callers go on to read or draw it from
// there, so the next call spoils it. A width of -1 means no wrapping, 0 wraps at every blank. Only
// the horizontal alignment is used here; drawTable() does the vertical one. The margin is 0 only
// while a DocumentGuard is alive.
QSizeF Table::layoutText(const TableCell& cell, double width) const {
	QTextOption option = m_document->defaultTextOption();
	option.setAlignment(cell.m_alignment & Qt::AlignHorizontal_Mask);
	// texts wrap at blanks only: a word is never split (the minimum width of a column is its widest word)
	option.setWrapMode(QTextOption::WordWrap);
	m_document->setDefaultTextOption(option);
	m_document->setHtml(cell.m_text);
	m_document->setTextWidth(width);
	if (width < 0)
		return QSizeF(m_document->idealWidth(), m_document->size().height());
	return m_document->size();
}


// Expects the text wrapped at width 0, as layoutText(cell, 0) leaves it, so that a line is a word
// or a part of one. For "0.60" broken after the point, the first line ends at 2 between digits, so
// its width is kept and that of "60" added before the comparison.
double Table::widestWord() const {
	double widest = 0;
	for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
		const QTextLayout* layout = block.layout();
		const QString text = block.text();
		double word = 0;
		for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i) {
			const QTextLine line = layout->lineAt(i);
			word += line.naturalTextWidth();
			// a line that ends at the separator of a number ("0.|60", "1,|300") belongs to the next one
			const int end = line.textStart() + line.textLength();
			const bool inNumber = end >= 2 && end < text.size() && (text.at(end - 1) == '.' || text.at(end - 1) == ',')
					&& text.at(end - 2).isDigit() && text.at(end).isDigit();
			if (!inNumber) {
				widest = std::max(widest, word);
				word = 0;
			}
		}
		widest = std::max(widest, word);
	}
	return widest;
}


// Width for text across the span: the frames, margins and spacing between the joined columns
// become usable. Widths 50 and 70 with a chrome of 10 and a spacing of 2 give 132. The outer
// chrome of the span is not included; cellGeometry() adds it.
double Table::spannedWidth(int column, int span, double cellChrome) const {
	double width = (span - 1)*(cellChrome + m_spacing*m_scale);
	for (int c = column; c < column + span; ++c)
		width += m_columnWidth[c];
	return width;
}


double Table::spannedHeight(int row, int span, double cellChrome) const {
	double height = (span - 1)*(cellChrome + m_spacing*m_scale);
	for (int r = row; r < row + span; ++r)
		height += m_rowHeight[r];
	return height;
}


// Fills m_columnWidth with the widths for text alone, without the cells' frames and margins.
// Minimum widths win over the given width, so a table with long words can become wider than asked.
void Table::layoutColumns(double width, double cellChrome) {
	const double outer = m_outerFrameWidth*m_scale;
	const double spacing = m_spacing*m_scale;
	const double joint = cellChrome + spacing;

	// natural (unwrapped) and minimum (wrapped at every blank) text widths of every column, left margins included;
	// cells spanning several columns widen them afterwards where they need more
	QVector<double> natural(m_columns, 0), minimum(m_columns, 0);
	// Pass 0 takes the cells of one column, pass 1 the spanning ones, which then add only what
	// their columns still lack.
	for (int pass = 0; pass < 2; ++pass)
		for (int r = 0; r < m_rows; ++r)
			for (int c = 0; c < m_columns; ++c) {
				const TableCell& cell = m_cells[index(c, r)];
				if (cell.m_covered || cell.m_text.isEmpty() || (cell.m_columnSpan > 1) != (pass == 1))
					continue;
				const double indent = cell.m_leftMargin*m_scale;
				const double cellNatural = layoutText(cell, -1).width() + indent;
				// Called for its effect on the document, which the next line measures.
				layoutText(cell, 0);
				const double cellMinimum = std::max(m_document->idealWidth(), widestWord()) + indent;
				const int span = cell.m_columnSpan;
				widenSpan(natural, c, span, (span - 1)*joint, cellNatural);
				widenSpan(minimum, c, span, (span - 1)*joint, cellMinimum);
			}

	double available = width;
	if (!m_adjustToWidth && m_tableSize.isValid() && m_tableSize.width() > 0)
		available = std::min(available, m_tableSize.width()*1.0);
	// With a width of 600, an outer frame of 2, three columns and a spacing of 4, 580 remain for
	// the columns; a chrome of 10 per cell leaves 550 for text.
	const double columnsWidth = std::max(0.0, available - 2*outer - (m_columns + 1)*spacing);
	const double contentSpace = std::max(0.0, columnsWidth - m_columns*cellChrome);

	// columns with a size format first: never below their widest word; shrunk together when the others'
	// words would not fit beside them
	m_columnWidth = QVector<double>(m_columns, 0);
	QVector<int> autoColumns;
	double explicitSum = 0, autoMinimum = 0;
	for (int c = 0; c < m_columns; ++c) {
		const double requested = m_columnFormats[c].requestedWidth(columnsWidth);
		// A negative request marks a column without a size of its own; it gets its width from what
		// the others leave.
		if (requested < 0) {
			autoColumns.append(c);
			autoMinimum += minimum[c];
			continue;
		}
		// The requested width covers the whole cell. A request of 200 with a chrome of 10 leaves
		// 190 for text, or the minimum where that is larger.
		m_columnWidth[c] = std::max(minimum[c], requested - cellChrome);
		explicitSum += m_columnWidth[c];
	}
	// shrinking and stretching keep the proportions of the whole columns (cell frames and margins included)
	// a column shrunk to its widest word keeps that width, the others share what is left
	auto scaleExplicit = [&](double space) {
		// Widths 190 and 90, minimums 50 and 60, a chrome of 10 and a space of 130: the factor
		// 150/300 gives 90 and 40, so the second column is locked at 60. The next pass has the
		// factor 80/100 and gives the first one 70, and together they fill 130. A pass locks a
		// column or is the last.
		QVector<bool> atMinimum(m_columns, false);
		for (int pass = 0; pass < m_columns; ++pass) {
			double flexibleSum = 0, lockedSum = 0;
			int flexibleCount = 0;
			for (int c = 0; c < m_columns; ++c)
				if (!autoColumns.contains(c)) {
					if (atMinimum[c])
						lockedSum += m_columnWidth[c];
					else {
						flexibleSum += m_columnWidth[c];
						++flexibleCount;
					}
				}
			if (flexibleCount == 0)
				break;
			const double factor = std::max(0.0, space - lockedSum + flexibleCount*cellChrome)
					/(flexibleSum + flexibleCount*cellChrome);
			bool locked = false;
			for (int c = 0; c < m_columns; ++c)
				if (!autoColumns.contains(c) && !atMinimum[c]) {
					const double scaled = (m_columnWidth[c] + cellChrome)*factor - cellChrome;
					atMinimum[c] = scaled < minimum[c];
					locked = locked || atMinimum[c];
					m_columnWidth[c] = std::max(minimum[c], scaled);
				}
			if (!locked)
				break;
		}
		// Summed again because the remainder for the automatic columns is computed from it.
		explicitSum = 0;
		for (int c = 0; c < m_columns; ++c)
			if (!autoColumns.contains(c))
				explicitSum += m_columnWidth[c];
	};
	// The widest words of the automatic columns are set aside before the sized columns get their
	// space.
	if (explicitSum > 0 && explicitSum + autoMinimum > contentSpace)
		scaleExplicit(std::max(0.0, contentSpace - autoMinimum));

	const double remainder = std::max(0.0, contentSpace - explicitSum);
	// Automatic columns take up the remainder. Only when there are none, and the table is to fill
	// the width, are the sized columns stretched.
	if (!autoColumns.isEmpty()) {
		QVector<double> autoNatural, autoMin;
		for (int c : autoColumns) {
			autoNatural.append(natural[c]);
			autoMin.append(minimum[c]);
		}
		double target = remainder;
		// A table that need not fill the width gives its columns no more than their natural
		// widths.
		if (!m_adjustToWidth)
			target = std::min(target, std::accumulate(autoNatural.begin(), autoNatural.end(), 0.0));
		const QVector<double> widths = shareWidth(autoNatural, autoMin, target);
		for (int i = 0; i < autoColumns.size(); ++i)
			m_columnWidth[autoColumns[i]] = widths[i];
	}
	else if (m_adjustToWidth && explicitSum > 0 && explicitSum < contentSpace)
		scaleExplicit(contentSpace);
}


// Needs the final column widths, as they decide how the texts wrap. Row heights include the row
// margins but not the cells' frames and margins; a row without text is as high as its margins.
void Table::layoutRows(double cellChrome) {
	m_rowHeight = QVector<double>(m_rows, 0);
	for (int r = 0; r < m_rows; ++r)
		m_rowHeight[r] = (m_rowMargins[r].first + m_rowMargins[r].second)*m_scale;
	// cells of one row first, then those spanning rows grow the last of their rows
	for (int pass = 0; pass < 2; ++pass)
		for (int r = 0; r < m_rows; ++r)
			for (int c = 0; c < m_columns; ++c) {
				const TableCell& cell = m_cells[index(c, r)];
				if (cell.m_covered || cell.m_text.isEmpty() || (cell.m_rowSpan > 1) != (pass == 1))
					continue;
				const int lastRow = r + cell.m_rowSpan - 1;
				const double textWidth = std::max(0.0, spannedWidth(c, cell.m_columnSpan, cellChrome)
												  - cell.m_leftMargin*m_scale);
				// A spanning cell keeps the top margin of its first row and the bottom margin of
				// its last. Two rows of 20 with a chrome of 10 and no spacing hold 50; a need of
				// 70 makes the last row 40.
				const double need = layoutText(cell, textWidth).height()
									+ (m_rowMargins[r].first + m_rowMargins[lastRow].second)*m_scale;
				const double have = spannedHeight(r, cell.m_rowSpan, cellChrome);
				if (need > have)
					m_rowHeight[lastRow] += need - have;
			}
}


void Table::layout(QPaintDevice* device, double width) {
	DocumentGuard guard(m_document, device);
	// At 600 dpi the scale is 6.25, so a margin of 3 becomes 18.75. The horizontal resolution
	// serves both directions.
	m_scale = device != nullptr ? device->logicalDpiX()/96.0 : 1.0;
	const double outer = m_outerFrameWidth*m_scale;
	const double spacing = m_spacing*m_scale;
	const double cellChrome = 2*(m_innerFrameWidth + m_margin)*m_scale;

	layoutColumns(width, cellChrome);
	layoutRows(cellChrome);

	m_columnX = QVector<double>(m_columns);
	// Outer frame 1, no spacing, chrome 8 and widths 50 and 70: the columns start at 1 and 59, x
	// ends at 137, and the table is 138 wide.
	double x = outer + spacing;
	for (int c = 0; c < m_columns; ++c) {
		m_columnX[c] = x;
		x += m_columnWidth[c] + cellChrome + spacing;
	}
	m_rowY = QVector<double>(m_rows);
	double y = outer + spacing;
	for (int r = 0; r < m_rows; ++r) {
		m_rowY[r] = y;
		y += m_rowHeight[r] + cellChrome + spacing;
	}
	m_rect = QRectF(0, 0, x + outer, y + outer);
	// Kept for cellRect(), which may have to repeat the layout without being given a width.
	m_layoutWidth = width;
	m_layoutValid = true;
}


QRectF Table::tableRect(QPaintDevice* device, double width) {
	// Lays out on each call, even for the same width, because the device may be another one.
	layout(device, width);
	return m_rect;
}


QRectF Table::cellRect(int column, int row) const {
	if (!contains(column, row))
		return QRectF();
	if (!m_layoutValid) {
		// The table's own width is preferred to that of the last layout. If neither is usable
		// there is nothing to lay out for, and the rectangle is empty.
		const double width = m_tableSize.isValid() && m_tableSize.width() > 0 ? m_tableSize.width() : m_layoutWidth;
		if (width < 0)
			return QRectF();
		Table* self = const_cast<Table*>(this);
		self->layout(m_document->documentLayout()->paintDevice(), width);
	}
	return cellGeometry(column, row);
}


QRectF Table::cellGeometry(int column, int row) const {
	const TableCell& cell = m_cells[index(column, row)];
	const double chrome = 2*(m_innerFrameWidth + m_margin)*m_scale;
	// A covered cell reports its own place in the grid, not that of the block.
	const int columnSpan = cell.m_covered ? 1 : cell.m_columnSpan;
	const int rowSpan = cell.m_covered ? 1 : cell.m_rowSpan;
	return QRectF(m_columnX[column], m_rowY[row], spannedWidth(column, columnSpan, chrome) + chrome,
				  spannedHeight(row, rowSpan, chrome) + chrome);
}


// Gives the vertical bands between which the table can be divided without cutting a cell. They
// follow each other without gaps, from 0 to the full height.
QVector<QPair<double, double> > Table::rowEdges() const {
	QVector<QPair<double, double> > bands;
	if (m_rowY.size() != m_rows || m_rect.isNull())
		return bands;
	if (m_rows == 0) {
		bands.append(qMakePair(0.0, m_rect.height()));
		return bands;
	}
	const double chrome = 2*(m_innerFrameWidth + m_margin)*m_scale;
	const double spacing = m_spacing*m_scale;
	int first = 0;
	while (first < m_rows) {
		// a group ends where no cell of it reaches further down; header rows stay with the row below them
		int last = first < m_headerRows ? std::min(m_headerRows, m_rows - 1) : first;
		// last may grow while the loop runs, so rows drawn into the group are searched too. With 5
		// rows, one header row and a cell spanning rows 2 and 3, the groups are 0 to 1, 2 to 3,
		// and 4.
		for (int r = first; r <= last; ++r)
			for (int c = 0; c < m_columns; ++c) {
				const TableCell& cell = m_cells[index(c, r)];
				if (!cell.m_covered)
					last = std::max(last, r + cell.m_rowSpan - 1);
			}
		// The spacing above a group belongs to it, so its top equals the bottom of the group
		// before.
		const double top = first == 0 ? 0 : m_rowY[first] - spacing;
		const double bottom = last == m_rows - 1 ? m_rect.height() : m_rowY[last] + m_rowHeight[last] + chrome;
		bands.append(qMakePair(top, bottom));
		first = last + 1;
	}
	return bands;
}


double Table::headerHeight() const {
	if (m_headerRows == 0 || m_rowY.size() != m_rows || m_rect.isNull())
		return 0;
	const double chrome = 2*(m_innerFrameWidth + m_margin)*m_scale;
	// Measured from the table's top edge, so the outer frame and the spacing above are included,
	// the spacing below the header is not.
	return m_rowY[m_headerRows - 1] + m_rowHeight[m_headerRows - 1] + chrome;
}


double Table::borderWidth(const TableCell& cell, TableCell::CellBorder side, int column, int row) const {
	// a merged cell takes its right and bottom sides from the cells at its far edges
	const TableCell* source = &cell;
	if (side == TableCell::Right)
		source = &m_cells[index(column + cell.m_columnSpan - 1, row)];
	else if (side == TableCell::Bottom)
		source = &m_cells[index(column, row + cell.m_rowSpan - 1)];
	const double width = source->borderWidth(side);
	// A negative width stands for the table's inner frame width, while 0 means no line.
	return (width < 0 ? m_innerFrameWidth : width)*m_scale;
}


void Table::drawBorders(QPainter* painter, const QRectF& frame, const QColor& colour, int column, int row) const {
	const TableCell& cell = m_cells[index(column, row)];
	const double left = borderWidth(cell, TableCell::Left, column, row);
	const double right = borderWidth(cell, TableCell::Right, column, row);
	const double top = borderWidth(cell, TableCell::Top, column, row);
	const double bottom = borderWidth(cell, TableCell::Bottom, column, row);
	// With spacing between them the cells share no side, so each one paints its whole frame.
	if (m_spacing > 0) {
		fillBorders(painter, frame, colour, left, right, top, bottom);
		return;
	}
	// cells touch: a side shared with a neighbour is drawn once, by the cell right of or below it, centred on
	// the edge with the wider of the two widths; the table's own edges are drawn inside the cells
	const bool lastColumn = column + cell.m_columnSpan == m_columns;
	const bool lastRow = row + cell.m_rowSpan == m_rows;
	double sharedLeft = 0, sharedTop = 0;
	if (column > 0) {
		// The neighbour may be covered by a merged block, so the side is asked of its anchor, at
		// the anchor's position.
		const TableCell& other = m_cells[index(column - 1, row)];
		const TableCell& neighbour = m_cells[index(other.m_anchorColumn, other.m_anchorRow)];
		sharedLeft = std::max(left, borderWidth(neighbour, TableCell::Right, other.m_anchorColumn, other.m_anchorRow));
	}
	if (row > 0) {
		const TableCell& other = m_cells[index(column, row - 1)];
		const TableCell& neighbour = m_cells[index(other.m_anchorColumn, other.m_anchorRow)];
		sharedTop = std::max(top, borderWidth(neighbour, TableCell::Bottom, other.m_anchorColumn, other.m_anchorRow));
	}
	fillBorders(painter, frame, colour, column == 0 ? left : 0, lastColumn ? right : 0, row == 0 ? top : 0,
				lastRow ? bottom : 0);
	// A left width of 1 beside a neighbour's right width of 3 gives a line of 3, half of it on
	// either side of the edge. The neighbours to the left and above come earlier in drawTable(),
	// so their backgrounds do not hide it.
	if (sharedLeft > 0)
		painter->fillRect(QRectF(frame.left() - sharedLeft/2, frame.top(), sharedLeft, frame.height()), colour);
	if (sharedTop > 0)
		painter->fillRect(QRectF(frame.left(), frame.top() - sharedTop/2, frame.width(), sharedTop), colour);
}


void Table::drawTable(QPainter* painter, const QPointF& topLeft) {
	// Paints nothing without a layout and does not make one. The sizes and the scale are those of
	// the last layout, so that should have been made for the painter's device.
	if (m_rect.isNull() || m_columnX.size() != m_columns || m_rowY.size() != m_rows)
		return;
	DocumentGuard guard(m_document, painter->device());
	painter->save();
	painter->translate(topLeft);
	// The pen's colour on entry serves for the texts and for all lines.
	const QColor colour = painter->pen().color();
	const double outer = m_outerFrameWidth*m_scale;
	const double inner = m_innerFrameWidth*m_scale;
	const double margin = m_margin*m_scale;

	// the part inside the painter's clip: a table split across pages is painted piece by piece
	QRectF visible = m_rect;
	if (painter->hasClipping()) {
		// Asked after translate(), so the clip is in the table's own coordinates like m_rect. A
		// table 1000 high with a clip from 400 to 900 is visible from 400 to 900.
		const QRectF clip = painter->clipBoundingRect();
		visible.setTop(std::max(m_rect.top(), clip.top()));
		visible.setBottom(std::min(m_rect.bottom(), clip.bottom()));
	}
	if (visible.height() <= CLIP_TOLERANCE) {
		painter->restore();
		return;
	}
	auto isVisible = [&](const QRectF& r) {
		// With the visible part starting at 400, a cell that ends at 400.3 is left out.
		return r.top() < visible.bottom() - CLIP_TOLERANCE && r.bottom() > visible.top() + CLIP_TOLERANCE;
	};

	if (m_backgroundColor.isValid())
		painter->fillRect(visible, m_backgroundColor);

	QAbstractTextDocumentLayout::PaintContext context;
	context.palette.setColor(QPalette::Text, colour);
	for (int r = 0; r < m_rows; ++r)
		for (int c = 0; c < m_columns; ++c) {
			const TableCell& cell = m_cells[index(c, r)];
			const QRectF frame = cellGeometry(c, r);
			if (cell.m_covered || !isVisible(frame))
				continue;
			if (cell.m_backgroundColor.isValid())
				painter->fillRect(frame, cell.m_backgroundColor);
			if (!cell.m_text.isEmpty()) {
				const double indent = cell.m_leftMargin*m_scale;
				// The same width as in layoutRows(), so the text wraps as it did when the row
				// height was found.
				const double textWidth = std::max(0.0, frame.width() - 2*(inner + margin) - indent);
				const QSizeF size = layoutText(cell, textWidth);
				const double top = m_rowMargins[r].first*m_scale;
				const double bottom = m_rowMargins[r + cell.m_rowSpan - 1].second*m_scale;
				const double area = frame.height() - 2*(inner + margin) - top - bottom;
				// In an area of 100 a text 40 high moves down by 30 when centred and by 60 at the
				// bottom, in both cases below the row's top margin.
				double dy = top;
				if (cell.m_alignment & Qt::AlignVCenter)
					dy += (area - size.height())/2;
				else if (cell.m_alignment & Qt::AlignBottom)
					dy += area - size.height();
				painter->save();
				painter->translate(frame.left() + inner + margin + indent, frame.top() + inner + margin + dy);
				// The document still holds this cell's text from layoutText() above.
				m_document->documentLayout()->draw(painter, context);
				painter->restore();
			}
			// Comes after background and text, so that the lines lie on top.
			drawBorders(painter, frame, colour, c, r);
		}
	// Drawn around the visible part, so a piece of a divided table has a closed frame of its own.
	if (outer > 0)
		fillBorders(painter, visible, colour, outer, outer, outer, outer);
	painter->restore();
}

} // namespace Ornex
