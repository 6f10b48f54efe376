/*
 * Filters messages by type and verbosity and writes them to the console, the log file or both. The
 * sendMessage() overloads end in one call that asks the router for the current handler and passes
 * the message to its msg(). The log file is optional: a null m_logfile means no logging, and
 * openLogFile() and closeLogFile() keep that pointer in step with the stream the handler owns.
 */
#include "ZUL_MessageHandler.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <vector>

#include <unistd.h>

#include "ZUL_ArgString.h"
#include "ZUL_FileStreams.h"
#include "ZUL_MessageRouter.h"
#include "ZUL_Path.h"

namespace ZUL {

namespace {

/*! The log-file prefix of a type, 10 characters; empty for types without one. */
const char * typePrefix(MessageType t) {
	switch (t) {
		case Progress	: return "[Progress]";
		case Warning	: return "[Warning ]";
		case Error		: return "[Error   ]";
		case Debug		: return "[Debug   ]";
		default			: return "";
	}
}

bool stdoutIsTerminal() {
	return isatty(STDOUT_FILENO) == 1;
}

/*! Writes a console text in one go, between the two colour switches when a colour is given. */
void writeConsole(const std::string & text, int colorAttribute = -1) {
	// Escape sequences are written only to a terminal, so redirected output stays plain text.
	if (colorAttribute >= 0 && stdoutIsTerminal())
		std::cout << ansiColorSequence(colorAttribute) + text + ansiColorSequence(CC_BrightWhite);
	else
		std::cout << text;
	// Progress texts may lack a line break, so without the flush they could stay in the buffer.
	std::cout.flush();
}

} // namespace


MessageHandler::MessageHandler() {
	setConsoleTextColor(CC_BrightWhite);
}


MessageHandler::~MessageHandler() {
	closeLogFile();
	// sendMessage() gets its handler from the router, so the router is told that this one is going
	// away.
	MessageRouter::handlerDestroyed(this);
}


// Builds time stamp, type prefix, identifier and indentation, separated by tabs. An empty time
// format drops the stamp together with its tab. Short identifiers are padded to m_identifierWidth
// and longer ones stay whole, and each indentation level adds two blanks.
std::string MessageHandler::logLineHeader(MessageType t, const char * functionID) const {
	std::string header;
	if (!m_timeStampFormat.empty()) {
		std::time_t now = std::time(nullptr);
		std::tm local;
		localtime_r(&now, &local);
		std::vector<char> buffer(m_timeStampFormat.size() + 500);
		std::size_t written = std::strftime(buffer.data(), buffer.size(), m_timeStampFormat.c_str(), &local);
		header.assign(buffer.data(), written);
		header += '\t';
	}
	header += typePrefix(t);
	header += '\t';
	std::string id = (functionID != nullptr) ? functionID : "";
	if (static_cast<int>(id.size()) < m_identifierWidth)
		id.resize(static_cast<std::size_t>(m_identifierWidth), ' ');
	header += id;
	header += '\t';
	if (m_indentation > 0)
		header += std::string(static_cast<std::size_t>(2 * m_indentation), ' ');
	return header;
}


void MessageHandler::msg(const std::string & text, MessageType t, const char * functionID, int verboseLevel) {
	if (t != Progress && t != Continued && t != Warning && t != Error && t != Debug)
		return;
	const bool alwaysPasses = (t == Error || t == Debug);
	const bool toConsole = verboseLevel <= m_verbosityLevelConsole;
	// Level 0 never reaches the log file by level, only the console. With console level 1 and log
	// level 3, a warning of level 2 goes to the log file alone, while errors and debug messages go
	// to both at any level.
	const bool toLogfileByLevel = verboseLevel != 0 && verboseLevel <= m_verbosityLevelLogfile;
	if (!alwaysPasses && !toConsole && !(verboseLevel <= m_verbosityLevelLogfile))
		return;

	try {
		const std::string indentation(m_indentation > 0 ? static_cast<std::size_t>(2 * m_indentation) : 0, ' ');

		// the log-file text: every inner line break is followed by a complete line header
		std::string logText;
		const bool writeLog = (m_logfile != nullptr) && (alwaysPasses || toLogfileByLevel);
		if (writeLog) {
			// Continues the line that an earlier message left open, so it gets no header.
			if (t == Continued) {
				logText = text;
			}
			else {
				const std::string header = logLineHeader(t, functionID);
				logText = header;
				for (std::string::size_type i = 0; i < text.size(); ++i) {
					logText += text[i];
					// "a\nb" gets a header before a and before b; a break at the very end adds
					// none, which would otherwise leave a header without text.
					if (text[i] == '\n' && i + 1 < text.size())
						logText += header;
				}
				// Progress leaves the line open so that a Continued message can complete it.
				if (t != Progress)
					logText += '\n';
			}
			*m_logfile << logText;
			m_logfile->flush();
		}

		switch (t) {
			case Progress :
				if (toConsole)
					writeConsole(indentation + text);
				break;
			case Continued :
				if (toConsole)
					writeConsole(text);
				break;
			case Warning :
				if (toConsole)
					writeConsole(indentation + text + "\n", CC_BrightYellow);
				break;
			// Errors and debug messages skip the toConsole test that the other types need.
			case Error :
				writeConsole(indentation + text + "\n", CC_BrightRed);
				break;
			case Debug :
				writeConsole(indentation + text + "\n", CC_BrightMagenta);
				break;
		}
	}
	catch (...) {
		// a message sink must never become the source of a failure
	}
}


bool MessageHandler::openLogFile(const std::string & logfile, bool append, std::string & errmsg) {
	closeLogFile();
	// No file is wanted here, which counts as success; m_logfile stays null and msg() writes no
	// log text.
	if (logfile.empty() || m_verbosityLevelLogfile == 0)
		return true;

	std::ios_base::openmode mode = append ? std::ios_base::app : std::ios_base::trunc;
	// create_ofstream() returns a stream even when opening fails, so success is judged by its
	// state and not by the pointer.
	m_logfile = create_ofstream(Path(logfile), mode);
	if (append && m_logfile->good())
		*m_logfile << "\n----------- continued -------------\n" << std::endl;
	// Also catches a failed write of the continuation line, since std::endl has flushed it. The
	// stream is then deleted, so msg() never uses a broken one.
	if (!m_logfile->good()) {
		closeLogFile();
		errmsg = "Cannot open/create logfile '" + logfile + "'.";
		return false;
	}
	return true;
}


void MessageHandler::closeLogFile() {
	// Makes repeated calls harmless: the destructor and openLogFile() call this whether or not a
	// file is open.
	if (m_logfile == nullptr)
		return;
	m_logfile->close();
	delete m_logfile;
	m_logfile = nullptr;
}


void sendMessage(const std::string & text, MessageType t, const char * functionID, int verboseLevel) {
	MessageRouter::instance().currentHandler()->msg(text, t, functionID, verboseLevel);
}


void sendMessage(const ArgString & text, MessageType t, const char * functionID, int verboseLevel) {
	sendMessage(text.str(), t, functionID, verboseLevel);
}


void sendMessage(const char * text, MessageType t, const char * functionID, int verboseLevel) {
	sendMessage(std::string(text == nullptr ? "" : text), t, functionID, verboseLevel);
}


void setConsoleUTF8() {
	// Standard output carries UTF-8 bytes unchanged here; there is no console font to set.
}


std::string ansiColorSequence(int attribute) {
	const int fg = attribute & 0x0F;
	// White and light grey switch back to the terminal's default colours instead of selecting a
	// colour.
	if (fg == 0x0F || fg == 0x07)
		return "\033[0m";
	// console attribute bits: 1 blue, 2 green, 4 red; ANSI colour numbers: 1 red, 2 green, 4 blue
	const int ansi = ((fg & 0x04) ? 1 : 0) | ((fg & 0x02) ? 2 : 0) | ((fg & 0x01) ? 4 : 0);
	// The bright bit selects the range from 90 instead of 30. Attribute 14 has the bright, red and
	// green bits, giving 90 + 1 + 2 and the sequence "\033[93m"; attribute 4 gives "\033[31m".
	const int base = (fg & 0x08) ? 90 : 30;
	return "\033[" + std::to_string(base + ansi) + "m";
}


void setConsoleTextColor(int attribute) {
	if (!stdoutIsTerminal())
		return;
	std::cout << ansiColorSequence(attribute);
	std::cout.flush();
}

} // namespace ZUL
