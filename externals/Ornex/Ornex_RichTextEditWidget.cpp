/*
 * Puts four toggle buttons above a text edit and keeps both in step. A click goes through
 * mergeFormat() or toggleList() into the document; a move of the cursor or a change of its format
 * comes back through updateButtons(). The buttons are connected by clicked(), which setChecked()
 * does not emit, so showing a state never formats text.
 */
#include "Ornex_RichTextEditWidget.h"

#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ornex {

RichTextEditWidget::RichTextEditWidget(QWidget* parent) :
	QWidget(parent),
	m_textEdit(new QTextEdit(this))
{
	m_textEdit->setObjectName(QStringLiteral("textEdit"));
	m_textEdit->setAcceptRichText(true);

	auto* buttons = new QHBoxLayout;
	buttons->setSpacing(2);
	m_bold = addFormatButton(QStringLiteral("B"), tr("Bold"), QKeySequence::Bold);
	m_italic = addFormatButton(QStringLiteral("I"), tr("Italic"), QKeySequence::Italic);
	m_underline = addFormatButton(QStringLiteral("U"), tr("Underline"), QKeySequence::Underline);
	m_list = addFormatButton(QStringLiteral("\u2022"), tr("Bullet list"), QKeySequence());
	QFont font = m_bold->font();
	font.setBold(true);
	m_bold->setFont(font);
	font = m_italic->font();
	font.setItalic(true);
	m_italic->setFont(font);
	font = m_underline->font();
	font.setUnderline(true);
	m_underline->setFont(font);
	for (QToolButton* button : {m_bold, m_italic, m_underline, m_list})
		buttons->addWidget(button);
	buttons->addStretch(1);

	auto* layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->setSpacing(2);
	layout->addLayout(buttons);
	layout->addWidget(m_textEdit, 1);
	// Focus given to this widget goes on to the editor.
	setFocusProxy(m_textEdit);

	connect(m_bold, &QToolButton::clicked, this, [this](bool on) {
		QTextCharFormat format;
		format.setFontWeight(on ? QFont::Bold : QFont::Normal);
		mergeFormat(format);
	});
	connect(m_italic, &QToolButton::clicked, this, [this](bool on) {
		QTextCharFormat format;
		format.setFontItalic(on);
		mergeFormat(format);
	});
	connect(m_underline, &QToolButton::clicked, this, [this](bool on) {
		QTextCharFormat format;
		format.setFontUnderline(on);
		mergeFormat(format);
	});
	connect(m_list, &QToolButton::clicked, this, &RichTextEditWidget::toggleList);
	connect(m_textEdit, &QTextEdit::currentCharFormatChanged, this, &RichTextEditWidget::updateButtons);
	connect(m_textEdit, &QTextEdit::cursorPositionChanged, this, &RichTextEditWidget::updateButtons);
}


QString RichTextEditWidget::htmlText() const {
	return m_textEdit->toHtml();
}


QToolButton* RichTextEditWidget::addFormatButton(const QString& text, const QString& toolTip, const QKeySequence& shortcut) {
	auto* button = new QToolButton(this);
	button->setText(text);
	button->setCheckable(true);
	button->setAutoRaise(true);
	// A click leaves the focus in the editor, so typing can go on.
	button->setFocusPolicy(Qt::NoFocus);
	button->setMinimumWidth(24);
	if (!shortcut.isEmpty()) {
		button->setShortcut(shortcut);
		button->setToolTip(toolTip + QStringLiteral(" (") + shortcut.toString(QKeySequence::NativeText) + QLatin1Char(')'));
	}
	else {
		button->setToolTip(toolTip);
	}
	return button;
}


// Merging changes only the properties set in format, so making a word bold keeps its italics.
// Without a selection the word under the cursor is formatted.
void RichTextEditWidget::mergeFormat(const QTextCharFormat& format) {
	QTextCursor cursor = m_textEdit->textCursor();
	if (!cursor.hasSelection())
		cursor.select(QTextCursor::WordUnderCursor);
	cursor.mergeCharFormat(format);
	// Sets the format for the text typed next as well, which matters where no word is under the
	// cursor.
	m_textEdit->mergeCurrentCharFormat(format);
	m_textEdit->setFocus();
}


void RichTextEditWidget::toggleList() {
	QTextCursor cursor = m_textEdit->textCursor();
	// The edit block makes the steps up to endEditBlock() a single undo step.
	cursor.beginEditBlock();
	if (QTextList* list = cursor.currentList()) {
		// back to plain paragraphs
		QTextBlockFormat block = cursor.blockFormat();
		// Removing its last item deletes the list, so list must not be used after this. The block
		// format is written back with indent 0, which puts the paragraph at the left edge.
		list->remove(cursor.block());
		block.setIndent(0);
		cursor.setBlockFormat(block);
	}
	else {
		cursor.createList(QTextListFormat::ListDisc);
	}
	cursor.endEditBlock();
	m_textEdit->setFocus();
	// Switching a list need not move the cursor or change its character format, so the buttons are
	// updated directly.
	updateButtons();
}


void RichTextEditWidget::updateButtons() {
	const QTextCharFormat format = m_textEdit->currentCharFormat();
	// Weights above bold, as HTML may bring them, count as bold too.
	m_bold->setChecked(format.fontWeight() >= QFont::Bold);
	m_italic->setChecked(format.fontItalic());
	m_underline->setChecked(format.fontUnderline());
	m_list->setChecked(m_textEdit->textCursor().currentList() != nullptr);
}

} // namespace Ornex
