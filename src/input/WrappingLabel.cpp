/*
 * Asks for the width of a plain text's single line and leaves rich text to QLabel.
 */
#include "WrappingLabel.h"

#include <QTextDocument>


WrappingLabel::WrappingLabel(QWidget* parent) :
	QLabel(parent)
{
	setWordWrap(true);
}


QSize WrappingLabel::sizeHint() const {
	if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
		return QLabel::sizeHint();
	const QMargins frame = contentsMargins();
	// A text 100 pixels wide with margin 2 and contents margins of 1 gives 100 + 4 + 2 + 1 = 107.
	const int width = fontMetrics().horizontalAdvance(text()) + 2*margin() + frame.left() + frame.right() + 1;
	return QSize(width, heightForWidth(width));
}
