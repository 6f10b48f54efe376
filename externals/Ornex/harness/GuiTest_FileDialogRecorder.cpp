/*
 * Swaps a recording function in for the current file dialog function and restores that one on
 * destruction.
 */
#include "GuiTest_FileDialogRecorder.h"

namespace GuiTest {

FileDialogRecorder::FileDialogRecorder() {
	m_previous = Ornex::FileDialog::setFunction(function());
}


FileDialogRecorder::~FileDialogRecorder() {
	Ornex::FileDialog::setFunction(m_previous);
}


Ornex::FileDialogFunction FileDialogRecorder::function() {
	// Captures this, so the function must not be called after the recorder is gone.
	return [this](const Ornex::FileDialogRequest& request) {
		m_requests.append(request);
		return m_answers.isEmpty() ? QStringList() : m_answers.takeFirst();
	};
}

} // namespace GuiTest
