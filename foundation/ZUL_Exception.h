// ZUL::Exception: the one error type of all libraries and programs, with a message stack.
#ifndef ZUL_ExceptionH
#define ZUL_ExceptionH

#include <exception>
#include <list>
#include <string>
#include <utility>

namespace ZUL {

class ArgString;

/*! The error type of the whole system.
	It carries a stack of (message, function identifier) pairs: the innermost failure first,
	then one pair for every catch site that added its own context before throwing on:
	\code
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, "Error reading project.", FUNC_ID);
	}
	\endcode
	Top levels write the whole stack with reportErrors() or show messageStack() as one text.
*/
class Exception : public std::exception {
public:
	/*! One (message, function identifier) pair; the identifier may be empty. */
	typedef std::pair<std::string, std::string> MessageEntry;

	/*! Stack of one pair. */
	Exception(const std::string & msg, const std::string & functionID);
	/*! Stack of one pair, the message joined from the formatter. */
	Exception(const ArgString & msg, const std::string & functionID);
	/*! Copies the stack of the previous exception and appends the new pair. */
	Exception(const Exception & previous, const std::string & msg, const std::string & functionID);
	/*! Same as above with a formatted message. */
	Exception(const Exception & previous, const ArgString & msg, const std::string & functionID);

	Exception(const Exception &) = default;
	Exception & operator=(const Exception &) = default;
	~Exception() noexcept override;

	/*! The newest (last) message text; the empty string for an empty stack. */
	const char * what() const noexcept override;

	/*! All message texts, oldest first, joined by " \n"; identifiers are left out. */
	std::string messageStack() const;

	/*! Sends every pair, oldest first, to the current message handler as an error (verbosity 1). */
	void reportErrors() const;

	/*! The stack, oldest (innermost) pair first. */
	const std::list<MessageEntry> & messages() const { return m_msgStack; }

private:
	std::list<MessageEntry>	m_msgStack;
};

} // namespace ZUL

#endif // ZUL_ExceptionH
