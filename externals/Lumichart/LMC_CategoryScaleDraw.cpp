/*
 * Maps a tick's axis value to the text of the category at that whole number, with blank text
 * between categories and outside the list.
 */
#include "LMC_CategoryScaleDraw.h"

#include <algorithm>
#include <cmath>

namespace LMC {

CategoryScaleDraw::CategoryScaleDraw(const QStringList& labels, int step) :
	m_labels(labels),
	m_step(std::max(1, step))
{
	enableComponent(QwtAbstractScaleDraw::Ticks, false);
}


QwtText CategoryScaleDraw::label(double value) const {
	const double index = std::round(value);
	if (std::fabs(value - index) > 1e-6 || index < 0 || index >= m_labels.size())
		return QwtText();
	const int i = int(index);
	// With step 3, categories 0, 3 and 6 keep their text.
	return i % m_step == 0 ? QwtText(m_labels[i]) : QwtText();
}

} // namespace LMC
