/*	How the width of a table column is found: from its texts, in per cent of the table, or fixed.  */
#ifndef Ornex_CellSizeFormaterH
#define Ornex_CellSizeFormaterH

namespace Ornex {

/*! The width rule of one table column. A column's width counts from the left edge of its cell frames to
	their right edge (frames and margins included, spacing excluded).
*/
class CellSizeFormater {
public:
	enum FormatType {
		Auto = 0,		///< shared by the widths of the column's texts
		Percent = 1,	///< per cent of the width the columns share (the table width without outer frame and spacing)
		Fixed = 2		///< fixed width in device units (pixels of the device laid out for)
	};

	CellSizeFormater() = default;
	CellSizeFormater(FormatType format, double size) : m_format(format), m_size(size) {}

	FormatType format() const { return m_format; }
	double size() const { return m_size; }

	/*! The width the rule asks for when the columns share columnsWidth; negative for Auto. */
	double requestedWidth(double columnsWidth) const;

private:
	FormatType	m_format = Auto;
	double		m_size = 0;
};

} // namespace Ornex

#endif // Ornex_CellSizeFormaterH
