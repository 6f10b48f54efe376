// Helpers of the program shell's tests: the example project in a temporary folder, the main window
// after its deferred set-up, and answers to the program's own modal dialogs.
#ifndef ShellTestSupportH
#define ShellTestSupportH

#include <functional>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "Ornex_Directories.h"

#include "RoomModelDialog.h"

namespace ShellTest {

/*! The example project of the source tree. */
inline QString exampleProject() {
	return QStringLiteral(WENDORA_SOURCE_DIR) + "/examples/Office_South_Potsdam.rmxml";
}

/*! Copies the example project into dir under the given name; returns the copy's path. */
inline QString copyExample(const QString& dir, const QString& name = QStringLiteral("Office_South_Potsdam.rmxml")) {
	const QString target = dir + "/" + name;
	QFile::remove(target);
	QFile::copy(exampleProject(), target);
	QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
	return target;
}

/*! Reads a whole text file. */
inline QString readText(const QString& file) {
	QFile f(file);
	if (!f.open(QIODevice::ReadOnly))
		return QString();
	return QString::fromUtf8(f.readAll());
}

/*! Processes events until the condition holds or the time is up; returns the condition. */
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
	QDeadlineTimer deadline(timeoutMs);
	while (!condition() && !deadline.hasExpired())
		QApplication::processEvents(QEventLoop::AllEvents, 20);
	return condition();
}

/*! Waits until the window has built and shown itself and its initial resize has run. */
inline bool waitForWindow(RoomModelDialog& window) {
	if (!waitFor([&window]() { return window.isVisible(); }))
		return false;
	for (int i = 0; i < 5; ++i)
		QApplication::processEvents();
	return true;
}

/*! Acts on the next modal dialog of type D as soon as it is shown (the test then calls the slot
	that runs it).
*/
template <class D>
void whenModal(const std::function<void(D*)>& act) {
	QTimer* timer = new QTimer;
	timer->setInterval(5);
	QObject::connect(timer, &QTimer::timeout, [timer, act]() {
		D* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
		if (dialog == nullptr)
			return;
		timer->stop();
		timer->deleteLater();
		act(dialog);
	});
	timer->start();
}

/*! The user data directory exists (the global log file lives there). */
inline void createUserDataDir() {
	QDir().mkpath(Ornex::Directories::userDataDir());
}

} // namespace ShellTest

#endif // ShellTestSupportH
