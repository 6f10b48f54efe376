/*	Runs the console solver as a separate process while the window stays alive.  */
#ifndef SolverProcessH
#define SolverProcessH

#include <QString>
#include <QStringList>

class QWidget;

/*! Starts a program with an argument list at below-normal priority and waits for it behind a modal
	progress dialog: the event loop keeps running, so the window repaints. Cancel in the dialog ends
	the program (terminate, then kill after a grace period).
*/
class SolverProcess {
public:
	enum Outcome {
		Finished,		///< the program ended by itself; exitCode() holds its code
		FailedToStart,	///< the program could not be started
		Cancelled		///< the user cancelled; the program was ended
	};

	SolverProcess(const QString& program, const QStringList& arguments);

	/*! Runs the program; the progress dialog (over parent) has the title and shows the label text. */
	Outcome run(QWidget* parent, const QString& title, const QString& label);

	/*! Exit code of a program that finished normally; -1 after a crash, a failed start or a cancel. */
	int exitCode() const { return m_exitCode; }

private:
	QString		m_program;
	QStringList	m_arguments;
	int			m_exitCode = -1;
};

#endif // SolverProcessH
