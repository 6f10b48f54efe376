#include "ZUL_MessageRouter.h"

namespace ZUL {

namespace {

/*! The living router; null before its creation and once its destruction at process exit began,
	so that handlers destroyed late do not reach into a dead object.
*/
MessageRouter * s_router = nullptr;

} // namespace


MessageRouter & MessageRouter::instance() {
	static MessageRouter router; // thread-safe initialisation of a function-local static
	return router;
}


MessageRouter::MessageRouter() :
	m_current(&m_defaultHandler)
{
	s_router = this;
}


MessageRouter::~MessageRouter() {
	s_router = nullptr;
}


void MessageRouter::setCurrentHandler(MessageHandler * handler) {
	m_current = (handler != nullptr) ? handler : &m_defaultHandler;
}


void MessageRouter::handlerDestroyed(MessageHandler * handler) {
	if (s_router != nullptr && s_router->m_current == handler)
		s_router->resetToDefault();
}

} // namespace ZUL
