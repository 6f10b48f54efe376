// MTRGUI::setMessageReceiver: where the messages raised inside the shared library go.
#ifndef MTRGUI_MessageReceiverH
#define MTRGUI_MessageReceiverH

#include <functional>
#include <string>

#include "MTRGUI_Export.h"

namespace MTRGUI {

/*! Receives one message of the library: text, message type (the int value of ZUL::MessageType),
	function identifier (may be empty) and verbosity level. */
typedef std::function<void(const std::string & text, int type, const std::string & functionID, int verbosity)>
	MessageReceiver;

/*! The library keeps its own message router (its own copy of the foundation library); this hands
	every message sent inside it to the receiver, e.g. the host program's log. An empty receiver
	gives the messages back to the library's default handler (the console).
	A message handler of the host program must never be passed into the library instead: its
	destructor would notify the host's router, not the library's.
	Exceptions thrown by the receiver are swallowed (sending a message never fails).
*/
MTRGUI_EXPORT void setMessageReceiver(MessageReceiver receiver);

} // namespace MTRGUI

#endif // MTRGUI_MessageReceiverH
