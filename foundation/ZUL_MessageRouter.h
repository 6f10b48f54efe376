// ZUL::MessageRouter: the process-wide holder of the current message handler.
#ifndef ZUL_MessageRouterH
#define ZUL_MessageRouterH

#include "ZUL_MessageHandler.h"

namespace ZUL {

/*! Process-wide singleton that holds a default MessageHandler and points at the current one.
	Senders never hold a handler; they call sendMessage(), which goes through the router.
	Each program (and each shared library carrying its own copy of this library) has its own
	router and therefore its own current handler.
*/
class MessageRouter {
public:
	/*! The singleton, created on first use (safe against concurrent first calls). */
	static MessageRouter & instance();

	/*! The current handler, never null. */
	MessageHandler * currentHandler() const { return m_current; }

	/*! Makes the given handler the current one (not owned; null means the default handler).
		A handler that is destroyed while current is replaced by the default handler.
	*/
	void setCurrentHandler(MessageHandler * handler);

	/*! Points the current handler back at the router's own default handler. */
	void resetToDefault() { m_current = &m_defaultHandler; }

	/*! Called by every handler's destructor: a destroyed current handler gives way to the default. */
	static void handlerDestroyed(MessageHandler * handler);

	MessageRouter(const MessageRouter &) = delete;
	MessageRouter & operator=(const MessageRouter &) = delete;

private:
	MessageRouter();
	~MessageRouter();

	MessageHandler		m_defaultHandler;
	MessageHandler		*m_current;
};

} // namespace ZUL

#endif // ZUL_MessageRouterH
