// ZUL::NotificationHandler: the progress callback a model calls during a simulation run.
#ifndef ZUL_NotificationHandlerH
#define ZUL_NotificationHandlerH

#include <string>

namespace ZUL {

/*! Progress-callback interface. The engine's model calls notify(t) after accepted steps with the
	simulated time in seconds; the main window and the console solver's progress printer
	implement notify(double) and notify().
*/
class NotificationHandler {
public:
	virtual ~NotificationHandler() {}

	/*! A status notification; nobody overrides it, it only forwards to notify(). */
	virtual void notify(const std::string & /*status*/) { notify(); }

	/*! Progress at simulation time t in seconds; forwards to notify() unless overridden. */
	virtual void notify(double /*t*/) { notify(); }

	/*! Progress without time information. */
	virtual void notify() = 0;
};

} // namespace ZUL

#endif // ZUL_NotificationHandlerH
