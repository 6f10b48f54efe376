/*
 * Lets a combo box shrink below its longest item: the size hint caps the minimum width, and
 * painting swaps in a text shortened to the style's edit field.
 */
#include "ElidingComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>


ElidingComboBox::ElidingComboBox(QWidget* parent) :
	QComboBox(parent)
{
}


QSize ElidingComboBox::minimumSizeHint() const {
	QSize size = QComboBox::minimumSizeHint();
	QStyleOptionComboBox option;
	initStyleOption(&option);
	const QSize text(fontMetrics().horizontalAdvance(QLatin1Char('x')) * MINIMUM_CHARACTERS, fontMetrics().height());
	// The style adds frame and arrow to the text size; the smaller width wins, so a box of short
	// items is not widened to 20 characters.
	size.setWidth(std::min(size.width(), style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width()));
	return size;
}


QString ElidingComboBox::shownText() const {
	return fontMetrics().elidedText(currentText(), Qt::ElideRight, fieldWidth());
}


int ElidingComboBox::fieldWidth() const {
	QStyleOptionComboBox option;
	initStyleOption(&option);
	const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
	// the style draws the label one pixel inside the field on either side
	return field.width() - 2;
}


void ElidingComboBox::paintEvent(QPaintEvent*) {
	QStylePainter painter(this);
	painter.setPen(palette().color(QPalette::Text));
	QStyleOptionComboBox option;
	initStyleOption(&option);
	painter.drawComplexControl(QStyle::CC_ComboBox, option);
	// Only the style option gets the shortened text; currentText() stays whole for callers.
	option.currentText = shownText();
	painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
