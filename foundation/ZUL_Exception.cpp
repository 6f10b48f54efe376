/*
 * Builds and reads a stack of message and function identifier pairs that grows at the back. Each
 * rethrow copies the previous stack and appends its own context, so the list runs from the
 * innermost failure outwards, and the readers here either take the last pair or walk the list from
 * the front.
 */
#include "ZUL_Exception.h"

#include "ZUL_ArgString.h"
#include "ZUL_MessageHandler.h"

namespace ZUL {

Exception::Exception(const std::string & msg, const std::string & functionID) {
	m_msgStack.push_back(MessageEntry(msg, functionID));
}


Exception::Exception(const ArgString & msg, const std::string & functionID) {
	m_msgStack.push_back(MessageEntry(msg.str(), functionID));
}


Exception::Exception(const Exception & previous, const std::string & msg, const std::string & functionID) :
	m_msgStack(previous.m_msgStack)
{
	m_msgStack.push_back(MessageEntry(msg, functionID));
}


Exception::Exception(const Exception & previous, const ArgString & msg, const std::string & functionID) :
	m_msgStack(previous.m_msgStack)
{
	m_msgStack.push_back(MessageEntry(msg.str(), functionID));
}


Exception::~Exception() noexcept {
}


const char * Exception::what() const noexcept {
	if (m_msgStack.empty())
		return "";
	// The pointer refers to the string inside the stack, so it must not be used after this
	// exception is destroyed or assigned to.
	return m_msgStack.back().first.c_str();
}


std::string Exception::messageStack() const {
	std::string text;
	for (std::list<MessageEntry>::const_iterator it = m_msgStack.begin(); it != m_msgStack.end(); ++it) {
		if (it != m_msgStack.begin())
			text += " \n";
		text += it->first;
	}
	return text;
}


void Exception::reportErrors() const {
	for (const MessageEntry & entry : m_msgStack)
		sendMessage(entry.first, Error, entry.second.c_str(), 1);
}

} // namespace ZUL
