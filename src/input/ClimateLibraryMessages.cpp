/*
 * Installs a callback that passes each library message on to ZUL::sendMessage().
 */
#include "ClimateLibraryMessages.h"

#include "ZUL_MessageHandler.h"

#include "MTRGUI_MessageReceiver.h"


void forwardClimateLibraryMessages() {
	MTRGUI::setMessageReceiver([](const std::string& text, int type, const std::string& functionID, int verbosity) {
		// A type outside Progress to Debug is logged as an error instead of being cast to an
		// invalid enumerator.
		const ZUL::MessageType messageType = type >= ZUL::Progress && type <= ZUL::Debug
			? static_cast<ZUL::MessageType>(type) : ZUL::Error;
		ZUL::sendMessage(text, messageType, functionID.empty() ? nullptr : functionID.c_str(), verbosity);
	});
}
