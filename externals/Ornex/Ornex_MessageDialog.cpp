/*
 * Routes message boxes through one exchangeable function. The four convenience methods pack their
 * arguments into a MessageBoxRequest by way of showWith(), and show() passes it to the installed
 * function or, if that is empty, to execMessageBox(). The installed function is shared by the
 * whole program.
 */
#include "Ornex_MessageDialog.h"

#include <QAbstractButton>

namespace Ornex {

namespace {

// A local static is constructed on first use, so it is ready even during static initialisation
// elsewhere. It starts empty, which means the modal box.
MessageBoxFunction& installedFunction() {
	static MessageBoxFunction function;
	return function;
}

// Leaves the detailed text and button captions empty; a caller that needs them fills a request and
// calls show() directly.
QMessageBox::StandardButton showWith(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
	QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
	MessageBoxRequest request;
	request.m_parent = parent;
	request.m_icon = icon;
	request.m_title = title;
	request.m_text = text;
	request.m_buttons = buttons;
	request.m_defaultButton = defaultButton;
	return MessageDialog::show(request);
}

} // namespace


QMessageBox::StandardButton MessageDialog::show(const MessageBoxRequest& request) {
	// a copy: the function may replace itself while it runs
	const MessageBoxFunction function = installedFunction();
	return function ? function(request) : execMessageBox(request);
}


QMessageBox::StandardButton MessageDialog::critical(QWidget* parent, const QString& title, const QString& text,
	QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
	return showWith(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}


QMessageBox::StandardButton MessageDialog::warning(QWidget* parent, const QString& title, const QString& text,
	QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
	return showWith(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}


QMessageBox::StandardButton MessageDialog::information(QWidget* parent, const QString& title, const QString& text,
	QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
	return showWith(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}


QMessageBox::StandardButton MessageDialog::question(QWidget* parent, const QString& title, const QString& text,
	QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
	return showWith(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}


// Returns the old function so that a caller can put it back later. If none was installed, the
// result is empty, and passing that back restores the modal box.
MessageBoxFunction MessageDialog::setFunction(MessageBoxFunction function) {
	MessageBoxFunction previous = std::move(installedFunction());
	installedFunction() = std::move(function);
	return previous;
}


QMessageBox::StandardButton MessageDialog::execMessageBox(const MessageBoxRequest& request) {
	// The temporary pointer lives until the end of the statement, so the box exists throughout
	// exec() and is deleted afterwards.
	return static_cast<QMessageBox::StandardButton>(createMessageBox(request)->exec());
}


std::unique_ptr<QMessageBox> MessageDialog::createMessageBox(const MessageBoxRequest& request) {
	auto box = std::make_unique<QMessageBox>(request.m_icon, request.m_title, request.m_text, request.m_buttons,
											 request.m_parent);
	// The buttons already exist through the constructor, which setDefaultButton() and button()
	// depend on. NoButton leaves the choice to Qt.
	if (request.m_defaultButton != QMessageBox::NoButton)
		box->setDefaultButton(request.m_defaultButton);
	if (!request.m_detailedText.isEmpty())
		box->setDetailedText(request.m_detailedText);
	// button() returns null for a button that was not requested; its caption is then ignored.
	for (auto it = request.m_buttonTexts.constBegin(); it != request.m_buttonTexts.constEnd(); ++it)
		if (QAbstractButton* button = box->button(it.key()))
			button->setText(it.value());
	return box;
}

} // namespace Ornex
