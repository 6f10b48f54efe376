// Collects the messages sent through the foundation message handler while it lives.
#ifndef MessageCaptureH
#define MessageCaptureH

#include <string>
#include <vector>

#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"

/*! Becomes the current message handler on construction; the router falls back to its default on destruction. */
class MessageCapture : public ZUL::MessageHandler {
public:
	struct Message {
		std::string			m_text;
		ZUL::MessageType	m_type;
		std::string			m_functionID;
		int					m_verbosity;
	};

	MessageCapture() { ZUL::MessageRouter::instance().setCurrentHandler(this); }

	void msg(const std::string & text, ZUL::MessageType t, const char * functionID, int verboseLevel) override {
		m_messages.push_back({text, t, functionID ? functionID : "", verboseLevel});
	}

	/*! The messages of a type. */
	std::vector<Message> ofType(ZUL::MessageType t) const {
		std::vector<Message> result;
		for (const Message & m : m_messages)
			if (m.m_type == t)
				result.push_back(m);
		return result;
	}

	std::vector<Message> m_messages;
};

#endif // MessageCaptureH
