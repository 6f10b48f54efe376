/*
 * Paints the palette's background and passes the contents rectangle to the subclass's draw(),
 * while a text document owned by the widget follows its font.
 */
#include "Ornex_TextFrameWidgetBase.h"

#include <QEvent>
#include <QPainter>
#include <QTextDocument>

namespace Ornex {

TextFrameWidgetBase::TextFrameWidgetBase(QWidget* parent) :
	QWidget(parent),
	m_textDocument(new QTextDocument(this))
{
	// changeEvent() reports only later font changes, so the starting font is copied here.
	m_textDocument->setDefaultFont(font());
	setAutoFillBackground(false);
}


TextFrameWidgetBase::~TextFrameWidgetBase() {
}


void TextFrameWidgetBase::paintEvent(QPaintEvent* /*event*/) {
	QPainter painter(this);
	painter.fillRect(rect(), palette().base());
	painter.setPen(palette().color(QPalette::Text));
	draw(&painter, QRectF(contentsRect()));
}


void TextFrameWidgetBase::changeEvent(QEvent* event) {
	if (event->type() == QEvent::FontChange) {
		m_textDocument->setDefaultFont(font());
		update();
	}
	QWidget::changeEvent(event);
}

} // namespace Ornex
