/*
 * Passes engine warnings and errors to the logger of the instance named by the innermost live
 * Scope on the current thread, and drops them when there is none.
 */
#include "FMI2_MessageForwarder.h"

#include "ZUL_MessageRouter.h"

#include "FMI2_Instance.h"

namespace FMI2 {

thread_local const Instance * MessageForwarder::m_current = nullptr;

namespace {

MessageForwarder & forwarder() {
	static MessageForwarder handler;
	return handler;
}

} // namespace


void MessageForwarder::msg(const std::string & text, ZUL::MessageType t, const char * functionID, int) {
	if (m_current == nullptr || (t != ZUL::Warning && t != ZUL::Error))
		return;
	std::string message = functionID != nullptr && *functionID != '\0' ? std::string(functionID) + " " + text : text;
	while (!message.empty() && message.back() == '\n')
		message.pop_back();
	if (t == ZUL::Error)
		m_current->log(fmi2Error, "logStatusError", message);
	else
		m_current->log(fmi2Warning, "logStatusWarning", message);
}


MessageForwarder::Scope::Scope(const Instance * inst) :
	m_previous(m_current)
{
	ZUL::MessageRouter::instance().setCurrentHandler(&forwarder());
	m_current = inst;
}


// Only the receiver is put back, so nested scopes must end in reverse order; the forwarder stays
// installed and drops messages once the receiver is null again.
MessageForwarder::Scope::~Scope() {
	m_current = m_previous;
}

} // namespace FMI2
