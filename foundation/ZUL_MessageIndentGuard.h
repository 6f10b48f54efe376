// ZUL::MessageIndentGuard: raises the message indentation for the lifetime of a scope.
#ifndef ZUL_MessageIndentGuardH
#define ZUL_MessageIndentGuardH

#include "ZUL_MessageRouter.h"

namespace ZUL {

/*! Raises the indentation of the current message handler and lowers it again when the scope
	ends, also when an exception leaves it. Create it right after the block's heading message:
	\code
	ZUL::sendMessage("Initialising solver\n", ZUL::Progress, FUNC_ID, 1);
	ZUL::MessageIndentGuard indent;
	\endcode
*/
class MessageIndentGuard {
public:
	MessageIndentGuard() : m_handler(MessageRouter::instance().currentHandler()) {
		m_handler->increaseIndent();
	}
	~MessageIndentGuard() {
		m_handler->decreaseIndent();
	}
	MessageIndentGuard(const MessageIndentGuard &) = delete;
	MessageIndentGuard & operator=(const MessageIndentGuard &) = delete;

private:
	/*! The handler that was raised (the current handler may change inside the scope). */
	MessageHandler	*m_handler;
};

} // namespace ZUL

#endif // ZUL_MessageIndentGuardH
