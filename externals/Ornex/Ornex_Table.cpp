#include "Ornex_Table.h"

#include <algorithm>
#include <numeric>

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

namespace Ornex {

namespace {

/*! Lays texts out on a borrowed document without a document margin; restores margin and text option when
	done, for the document's other users. */
class DocumentGuard {
public:
	explicit DocumentGuard(QTextDocument* document) :
		m_document(document), m_margin(document->documentMargin()), m_option(document->defaultTextOption())
	{
		m_document->setDocumentMargin(0);
	}
	~DocumentGuard() {
		m_document->setDocumentMargin(m_margin);
		m_document->setDefaultTextOption(m_option);
	}
private:
	QTextDocument*	m_document;
	qreal			m_margin;
	QTextOption		m_option;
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
		for (int c = 0; c < n; ++c)
			widths[c] = sumNatural > 0 ? natural[c]*target/sumNatural : target/n;
		return widths;
	}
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

} // namespace


Table::Table(QTextDocument* document, bool adjustToWidth, QSize size, QObject* parent) :
	QObject(parent),
	m_document(document),
	m_adjustToWidth(adjustToWidth),
	m_tableSize(size)
{
	m_document->setUndoRedoEnabled(false);
}


Table::~Table() {
}


void Table::clear() {
	setColumnsRows(0, 0, 0);
}


void Table::setColumnsRows(int columns, int rows, int headerRows) {
	m_columns = std::max(columns, 0);
	m_rows = std::max(rows, 0);
	m_headerRows = std::min(std::max(headerRows, 0), m_rows);
	m_cells = QVector<TableCell>(m_columns*m_rows);
	m_rect = QRectF();
	m_columnX.clear();
	m_columnWidth.clear();
	m_rowY.clear();
	m_rowHeight.clear();
}


void Table::setCellText(int column, int row, const QString& html) {
	if (contains(column, row))
		m_cells[index(column, row)].m_text = html;
}


void Table::setCellText(int column, int row, const QString& html, Qt::Alignment alignment) {
	if (!contains(column, row))
		return;
	TableCell& c = m_cells[index(column, row)];
	c.m_text = html;
	c.m_alignment = alignment;
}


QString Table::cellText(int column, int row) const {
	return contains(column, row) ? m_cells[index(column, row)].m_text : QString();
}


TableCell& Table::cell(int column, int row) {
	Q_ASSERT(contains(column, row));
	return m_cells[index(column, row)];
}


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


QRectF Table::tableRect(QPaintDevice* device, double width) {
	DocumentGuard guard(m_document);
	m_document->documentLayout()->setPaintDevice(device);
	m_scale = device != nullptr ? device->logicalDpiX()/96.0 : 1.0;
	const double outer = m_outerFrameWidth*m_scale;
	const double inner = m_innerFrameWidth*m_scale;
	const double spacing = m_spacing*m_scale;
	const double margin = m_margin*m_scale;
	const double cellChrome = 2*inner + 2*margin;

	// natural (unwrapped) and minimum (wrapped at every blank) text widths of every column
	QVector<double> natural(m_columns, 0), minimum(m_columns, 0);
	for (int r = 0; r < m_rows; ++r)
		for (int c = 0; c < m_columns; ++c) {
			const TableCell& cell = m_cells[index(c, r)];
			if (cell.m_text.isEmpty())
				continue;
			natural[c] = std::max(natural[c], layoutText(cell, -1).width());
			layoutText(cell, 0);
			minimum[c] = std::max(minimum[c], m_document->idealWidth());
		}

	double available = width;
	if (!m_adjustToWidth && m_tableSize.isValid())
		available = std::min(available, m_tableSize.width()*1.0);
	const double chrome = 2*outer + (m_columns + 1)*spacing + m_columns*cellChrome;
	double target = std::max(0.0, available - chrome);
	if (!m_adjustToWidth)
		target = std::min(target, std::accumulate(natural.begin(), natural.end(), 0.0));
	m_columnWidth = shareWidth(natural, minimum, target);

	m_rowHeight = QVector<double>(m_rows, 0);
	for (int r = 0; r < m_rows; ++r)
		for (int c = 0; c < m_columns; ++c) {
			const TableCell& cell = m_cells[index(c, r)];
			double h = cell.m_text.isEmpty() ? 0 : layoutText(cell, m_columnWidth[c]).height();
			m_rowHeight[r] = std::max(m_rowHeight[r], h);
		}

	m_columnX = QVector<double>(m_columns);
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
	return m_rect;
}


QRectF Table::cellRect(int column, int row) const {
	if (!contains(column, row) || m_columnX.size() != m_columns || m_rowY.size() != m_rows)
		return QRectF();
	const double chrome = 2*(m_innerFrameWidth + m_margin)*m_scale;
	return QRectF(m_columnX[column], m_rowY[row], m_columnWidth[column] + chrome, m_rowHeight[row] + chrome);
}


void Table::drawTable(QPainter* painter, const QPointF& topLeft) {
	if (m_rect.isNull() || m_columnX.size() != m_columns || m_rowY.size() != m_rows)
		return;
	DocumentGuard guard(m_document);
	painter->save();
	painter->translate(topLeft);
	const QColor colour = painter->pen().color();
	const double outer = m_outerFrameWidth*m_scale;
	const double inner = m_innerFrameWidth*m_scale;
	const double margin = m_margin*m_scale;
	painter->setBrush(Qt::NoBrush);
	if (outer > 0) {
		painter->setPen(QPen(colour, outer, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
		painter->drawRect(m_rect.adjusted(outer/2, outer/2, -outer/2, -outer/2));
	}
	QAbstractTextDocumentLayout::PaintContext context;
	context.palette.setColor(QPalette::Text, colour);
	for (int r = 0; r < m_rows; ++r)
		for (int c = 0; c < m_columns; ++c) {
			QRectF frame = cellRect(c, r);
			if (inner > 0) {
				painter->setPen(QPen(colour, inner, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
				painter->drawRect(frame.adjusted(inner/2, inner/2, -inner/2, -inner/2));
			}
			const TableCell& cell = m_cells[index(c, r)];
			if (cell.m_text.isEmpty())
				continue;
			QSizeF size = layoutText(cell, m_columnWidth[c]);
			double dy = 0;
			if (cell.m_alignment & Qt::AlignVCenter)
				dy = (m_rowHeight[r] - size.height())/2;
			else if (cell.m_alignment & Qt::AlignBottom)
				dy = m_rowHeight[r] - size.height();
			painter->save();
			painter->translate(frame.left() + inner + margin, frame.top() + inner + margin + dy);
			m_document->documentLayout()->draw(painter, context);
			painter->restore();
		}
	painter->restore();
}

} // namespace Ornex
