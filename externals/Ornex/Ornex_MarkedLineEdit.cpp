/*
 * Paints the normal line edit first and the mark on top, asking the owner's callback at every
 * paint.
 */
#include "Ornex_MarkedLineEdit.h"

#include "Ornex_ValidatingInputBase.h"

namespace Ornex {

MarkedLineEdit::MarkedLineEdit(QWidget* parent, std::function<bool()> isMarked, bool frame) :
	QLineEdit(parent),
	m_isMarked(std::move(isMarked)),
	m_frame(frame)
{
}


void MarkedLineEdit::paintEvent(QPaintEvent* event) {
	QLineEdit::paintEvent(event);
	// An empty callback would throw here.
	if (m_isMarked())
		ValidatingInputBase::paintInvalidMark(this, m_frame);
}

} // namespace Ornex
