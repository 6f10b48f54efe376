/*	Records the program's message boxes in a test and answers them.  */
#ifndef GuiTest_MessageBoxRecorderH
#define GuiTest_MessageBoxRecorderH

#include <QList>

#include "Ornex_MessageDialog.h"

namespace GuiTest {

/*! While it lives, every message box of Ornex::MessageDialog is recorded instead of shown and
	answered with the queued answers in order, then with the box's escape answer.
	A shared library with its own copy of the dialog hooks takes function() through its own setter.
*/
class MessageBoxRecorder {
public:
	MessageBoxRecorder();
	~MessageBoxRecorder();
	MessageBoxRecorder(const MessageBoxRecorder&) = delete;
	MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

	/*! Queues the answer to the next message box. */
	void answer(QMessageBox::StandardButton button) { m_answers.append(button); }

	const QList<Ornex::MessageBoxRequest>& requests() const { return m_requests; }
	int count() const { return m_requests.size(); }
	/*! The latest request; only when count() > 0. */
	const Ornex::MessageBoxRequest& last() const { return m_requests.last(); }
	void clear() { m_requests.clear(); m_answers.clear(); }

	/*! The function that records into this recorder. */
	Ornex::MessageBoxFunction function();

	/*! What closing the box with Escape gives: Cancel, No, Close, Ok, Abort or Ignore if offered, in
		this order, else the default button, else the first button.
	*/
	static QMessageBox::StandardButton escapeAnswer(const Ornex::MessageBoxRequest& request);

private:
	QMessageBox::StandardButton record(const Ornex::MessageBoxRequest& request);

	QList<Ornex::MessageBoxRequest>			m_requests;
	QList<QMessageBox::StandardButton>		m_answers;
	Ornex::MessageBoxFunction				m_previous;
};

} // namespace GuiTest

#endif // GuiTest_MessageBoxRecorderH
