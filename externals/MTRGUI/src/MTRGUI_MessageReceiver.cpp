#include "MTRGUI_MessageReceiver.h"

#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"

namespace MTRGUI {

namespace {

/*! The library's handler that forwards every message to the receiver of the host program. */
class ForwardingHandler : public ZUL::MessageHandler {
public:
	void msg(const std::string & text, ZUL::MessageType t, const char * functionID, int verboseLevel) override {
		if (!m_receiver)
			return;
		try {
			m_receiver(text, static_cast<int>(t), functionID != nullptr ? std::string(functionID) : std::string(),
					   verboseLevel);
		}
		catch (...) {
			// sending a message never fails
		}
	}

	MessageReceiver	m_receiver;
};

} // namespace


void setMessageReceiver(MessageReceiver receiver) {
	// the router is created first, so that it outlives the handler at unload
	ZUL::MessageRouter & router = ZUL::MessageRouter::instance();
	static ForwardingHandler handler;
	handler.m_receiver = std::move(receiver);
	router.setCurrentHandler(handler.m_receiver ? &handler : nullptr);
}

} // namespace MTRGUI
