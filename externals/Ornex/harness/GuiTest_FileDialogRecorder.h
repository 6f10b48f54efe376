/*	Records the program's file dialogs in a test and answers them.  */
#ifndef GuiTest_FileDialogRecorderH
#define GuiTest_FileDialogRecorderH

#include <QList>

#include "Ornex_FileDialog.h"

namespace GuiTest {

/*! While it lives, every file dialog of Ornex::FileDialog is recorded instead of shown and
	answered with the queued answers in order, then as cancelled (no path).
*/
class FileDialogRecorder {
public:
	FileDialogRecorder();
	~FileDialogRecorder();
	FileDialogRecorder(const FileDialogRecorder&) = delete;
	FileDialogRecorder& operator=(const FileDialogRecorder&) = delete;

	/*! Queues the paths chosen in the next dialog (empty: cancelled). */
	void answer(const QStringList& paths) { m_answers.append(paths); }
	void answer(const QString& path) { m_answers.append(QStringList(path)); }

	const QList<Ornex::FileDialogRequest>& requests() const { return m_requests; }
	int count() const { return m_requests.size(); }
	/*! The latest request; only when count() > 0. */
	const Ornex::FileDialogRequest& last() const { return m_requests.last(); }
	void clear() { m_requests.clear(); m_answers.clear(); }

	/*! The function that records into this recorder. */
	Ornex::FileDialogFunction function();

private:
	QList<Ornex::FileDialogRequest>	m_requests;
	QList<QStringList>				m_answers;
	Ornex::FileDialogFunction		m_previous;
};

} // namespace GuiTest

#endif // GuiTest_FileDialogRecorderH
