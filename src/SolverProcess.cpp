#include "SolverProcess.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QProgressDialog>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

/*! Milliseconds a terminated program may take to end before it is killed. */
const int TERMINATE_GRACE_MS = 3000;

/*! Lowers the priority of a started process below normal (nice 10). */
void lowerPriority(qint64 pid) {
#ifdef Q_OS_UNIX
	setpriority(PRIO_PROCESS, static_cast<id_t>(pid), 10);
#else
	Q_UNUSED(pid)
#endif
}

} // namespace


SolverProcess::SolverProcess(const QString& program, const QStringList& arguments) :
	m_program(program),
	m_arguments(arguments)
{
}


SolverProcess::Outcome SolverProcess::run(QWidget* parent, const QString& title, const QString& label) {
	m_exitCode = -1;
	QProcess process;
	// the solver's console output goes where the program's own goes; its log file holds everything
	process.setProcessChannelMode(QProcess::ForwardedChannels);
	QObject::connect(&process, &QProcess::started, [&process]() { lowerPriority(process.processId()); });
	process.start(m_program, m_arguments);
	if (!process.waitForStarted(-1))
		return FailedToStart;

	QProgressDialog progress(label, QCoreApplication::translate("SolverProcess", "Cancel"), 0, 0, parent);
	progress.setWindowTitle(title);
	progress.setWindowModality(Qt::WindowModal);
	progress.setMinimumDuration(0);
	progress.setAutoClose(false);
	progress.setAutoReset(false);

	QEventLoop loop;
	bool cancelled = false;
	QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
	QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&cancelled, &loop]() {
		cancelled = true;
		loop.quit();
	});
	// the program may have ended before the connection was made
	if (process.state() != QProcess::NotRunning) {
		progress.show();
		loop.exec();
	}
	progress.hide();

	if (cancelled && process.state() != QProcess::NotRunning) {
		process.terminate();
		if (!process.waitForFinished(TERMINATE_GRACE_MS)) {
			process.kill();
			process.waitForFinished(-1);
		}
		return Cancelled;
	}
	if (process.exitStatus() == QProcess::NormalExit)
		m_exitCode = process.exitCode();
	return Finished;
}
