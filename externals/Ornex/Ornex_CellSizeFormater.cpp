/*
 * Turns a column's width rule into a number: 25 per cent of 400 gives 100.
 */
#include "Ornex_CellSizeFormater.h"

#include <algorithm>

namespace Ornex {

double CellSizeFormater::requestedWidth(double columnsWidth) const {
	switch (m_format) {
		case Percent:	return std::max(0.0, m_size)*columnsWidth/100;
		case Fixed:		return std::max(0.0, m_size);
		case Auto:		break;
	}
	return -1;
}

} // namespace Ornex
