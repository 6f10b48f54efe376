/*	Keeps exceptions out of Qt's event loop.  */
#ifndef SlotGuardH
#define SlotGuardH

#include <functional>

#include <QCoreApplication>

class QWidget;

/*! Runs the work of a slot or event handler. An exception (ZUL::Exception with its message stack,
	or any std::exception) is written to the log and shown in a critical message box; it never
	reaches Qt's event loop. The project in the window stays as it was when the work failed.
*/
class SlotGuard {
	Q_DECLARE_TR_FUNCTIONS(SlotGuard)
public:
	/*! Returns false when the work ended with an exception. */
	static bool run(QWidget* parent, const char* functionId, const std::function<void()>& work);
};

#endif // SlotGuardH
