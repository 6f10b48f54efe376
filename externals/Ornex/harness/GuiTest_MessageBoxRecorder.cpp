/*
 * Puts a recording function into the message dialog's hook for as long as the recorder lives. A
 * request is stored first, then answered from the queue or, once that is empty, by the escape
 * rule. Since a recorder puts back the function it found, nested ones must be destroyed in reverse
 * order of creation.
 */
#include "GuiTest_MessageBoxRecorder.h"

namespace GuiTest {

MessageBoxRecorder::MessageBoxRecorder() {
	m_previous = Ornex::MessageDialog::setFunction(function());
}


MessageBoxRecorder::~MessageBoxRecorder() {
	Ornex::MessageDialog::setFunction(m_previous);
}


Ornex::MessageBoxFunction MessageBoxRecorder::function() {
	// The lambda keeps a bare this, so it must not be called after the recorder is gone.
	return [this](const Ornex::MessageBoxRequest& request) { return record(request); };
}


QMessageBox::StandardButton MessageBoxRecorder::record(const Ornex::MessageBoxRequest& request) {
	m_requests.append(request);
	return m_answers.isEmpty() ? escapeAnswer(request) : m_answers.takeFirst();
}


QMessageBox::StandardButton MessageBoxRecorder::escapeAnswer(const Ornex::MessageBoxRequest& request) {
	for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Close,
										  QMessageBox::Ok, QMessageBox::Abort, QMessageBox::Ignore})
		if (request.m_buttons.testFlag(b))
			return b;
	if (request.m_defaultButton != QMessageBox::NoButton)
		return request.m_defaultButton;
	// Goes from the lowest bit up: Save | Discard without a default gives Save.
	for (unsigned bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1)
		if (request.m_buttons.testFlag(static_cast<QMessageBox::StandardButton>(bit)))
			return static_cast<QMessageBox::StandardButton>(bit);
	return QMessageBox::NoButton;
}

} // namespace GuiTest
