/*
 * Stores and reads a cell's border widths by mapping each side flag to an array slot.
 */
#include "Ornex_TableCell.h"

namespace Ornex {

int TableCell::sideIndex(CellBorder border) {
	switch (border) {
		case Left:		return 0;
		case Right:		return 1;
		case Top:		return 2;
		case Bottom:	return 3;
	}
	// Combined flags such as Left|Top (5) match no case, so borderWidth() returns -1 for them.
	return -1;
}


void TableCell::setBorderWidth(CellBorder border, double width) {
	for (CellBorder side : {Left, Right, Top, Bottom})
		if (int(border) & int(side))
			m_borderWidths[sideIndex(side)] = width;
}


double TableCell::borderWidth(CellBorder border) const {
	const int i = sideIndex(border);
	return i < 0 ? -1 : m_borderWidths[i];
}

} // namespace Ornex
