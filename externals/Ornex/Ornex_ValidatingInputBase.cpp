/*
 * Reads a widget's entry through readEntry(), tests it against the range and keeps mark and tool
 * tip in step with the result. check() drives this: a valid number goes to validEntryRead(), then
 * setMarked() switches the mark. The subclass paints it by calling paintInvalidMark() from its
 * paint event.
 */
#include "Ornex_ValidatingInputBase.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace Ornex {

void ValidatingInputBase::setup(double minimum, double maximum, const QString& errorText,
	bool minimumIncluded, bool maximumIncluded)
{
	m_minimum = minimum;
	m_maximum = maximum;
	m_minimumIncluded = minimumIncluded;
	m_maximumIncluded = maximumIncluded;
	m_limitsSet = true;
	m_errorText = errorText;
	check();
}


bool ValidatingInputBase::isValid() const {
	double value;
	return isValidNumber(value);
}


bool ValidatingInputBase::isValidNumber(double& value) const {
	double entry;
	if (!readEntry(entry) || !isInRange(entry))
		return false;
	value = entry;
	return true;
}


void ValidatingInputBase::check() {
	double value;
	const bool valid = isValidNumber(value);
	if (valid)
		validEntryRead(value);
	setMarked(!valid);
}


bool ValidatingInputBase::isInRange(double value) const {
	// NaN and infinities fail even before setup(). With limits 0 (excluded) and 10 (included), 0
	// fails and 10 passes.
	if (!std::isfinite(value))
		return false;
	if (!m_limitsSet)
		return true;
	const bool aboveMinimum = m_minimumIncluded ? value >= m_minimum : value > m_minimum;
	const bool belowMaximum = m_maximumIncluded ? value <= m_maximum : value < m_maximum;
	return aboveMinimum && belowMaximum;
}


void ValidatingInputBase::setMarked(bool marked) {
	QWidget* widget = markedWidget();
	if (marked == m_marked) {
		// the error text may have changed with new limits
		if (marked)
			widget->setToolTip(m_errorText);
		return;
	}
	m_marked = marked;
	if (marked) {
		// Saved only on the change from unmarked to marked; saving on a repeated failure would
		// store the error text as the widget's own tip.
		m_toolTipBeforeMark = widget->toolTip();
		widget->setToolTip(m_errorText);
	}
	else {
		widget->setToolTip(m_toolTipBeforeMark);
	}
	widget->update();
}


void ValidatingInputBase::paintInvalidMark(QWidget* widget, bool frame) {
	QPainter painter(widget);
	// Inset by 1 so that the pen of width 2, centred on this edge, stays inside the widget.
	const QRectF area = QRectF(widget->rect()).adjusted(1, 1, -1, -1);
	painter.setRenderHint(QPainter::Antialiasing);
	painter.fillRect(area, QColor(230, 0, 0, 36));
	if (!frame)
		return;
	painter.setPen(QPen(QColor(210, 0, 0), 2));
	painter.setBrush(Qt::NoBrush);
	painter.drawRoundedRect(area, 2, 2);
}

} // namespace Ornex
