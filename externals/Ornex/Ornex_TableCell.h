/*	One cell of an Ornex::Table: text, alignment, borders, left margin and merge state.  */
#ifndef Ornex_TableCellH
#define Ornex_TableCellH

#include <QColor>
#include <QString>

namespace Ornex {

/*! One cell of a table: its HTML text, its alignment in the cell, the widths of its four borders and the
	margin left of its text. Lengths are pixels at 96 dpi, scaled to the device like every table length.
*/
class TableCell {
public:
	/*! The sides of a cell; values may be combined. */
	enum CellBorder {
		Left = 1,
		Right = 2,
		Top = 4,
		Bottom = 8
	};

	/*! Horizontal (left, right, centre) and vertical (top, centre, bottom) alignment. */
	void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
	Qt::Alignment alignment() const { return m_alignment; }
	const QString& text() const { return m_text; }

	/*! Sets the line width of one side, or of every side named in a combination of CellBorder values;
		a negative width gives the side back the table's inner frame width. */
	void setBorderWidth(CellBorder border, double width);
	/*! The line width of one side; negative: the table's inner frame width. */
	double borderWidth(CellBorder border) const;

	/*! Space left of the text, in addition to the table's cell margin. */
	void setLeftMargin(double margin) { m_leftMargin = margin; }
	double leftMargin() const { return m_leftMargin; }

	/*! Columns and rows this cell spans (1 and 1 unless merged). */
	int columnSpan() const { return m_columnSpan; }
	int rowSpan() const { return m_rowSpan; }
	/*! True when the cell lies under a merged cell and is not shown. */
	bool isCovered() const { return m_covered; }

private:
	friend class Table;
	static int sideIndex(CellBorder border);

	QString			m_text;
	Qt::Alignment	m_alignment = Qt::AlignLeft;
	double			m_borderWidths[4] = {-1, -1, -1, -1};	///< left, right, top, bottom
	double			m_leftMargin = 0;
	QColor			m_backgroundColor;						///< invalid: the table's background shows
	int				m_columnSpan = 1;
	int				m_rowSpan = 1;
	bool			m_covered = false;
	int				m_anchorColumn = -1;	///< the merged cell over this one (itself unless covered); set by Table
	int				m_anchorRow = -1;
};

} // namespace Ornex

#endif // Ornex_TableCellH
