/*	A preset of a table's shape and looks, applied with Ornex::Table::set().  */
#ifndef Ornex_TablePrepareH
#define Ornex_TablePrepareH

#include <QColor>

namespace Ornex {

/*! Shape and looks a report gives its tables in one go. Lengths other than m_width are pixels at
	96 dpi, scaled to the device like every table length.
*/
struct TablePrepare {
	/*! Number of columns and rows. */
	int		m_columns = 0;
	int		m_rows = 0;
	/*! Width of the table in device units; 0: the width given to Table::tableRect(). */
	double	m_width = 0;
	/*! True: the columns fill the whole width; false: the table takes the width its columns need. */
	bool	m_adjustToWidth = false;
	/*! Width of the outer frame. */
	double	m_frameWidth = 1;
	/*! Margin between a cell's frame and its text. */
	double	m_secondValue = 3;
	/*! Background of the table and its cells; invalid: none. */
	QColor	m_backgroundColor;
	/*! Width of the frame around every cell. */
	int		m_innerFrameWidth = 0;
};

} // namespace Ornex

#endif // Ornex_TablePrepareH
