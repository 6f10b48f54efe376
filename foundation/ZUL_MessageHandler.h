// ZUL::MessageHandler: the message sink of a program (console and optional log file), the
// message types and the free sendMessage() functions that reach the current handler.
#ifndef ZUL_MessageHandlerH
#define ZUL_MessageHandlerH

#include <iosfwd>
#include <string>

namespace ZUL {

class ArgString;

/*! The kind of a message. */
enum MessageType {
	Progress	= 0,	///< normal output, "[Progress]" in the log file
	Continued	= 1,	///< raw text continuing the previous message, no header
	Warning		= 2,	///< "[Warning ]", yellow on the console
	Error		= 3,	///< "[Error   ]", red on the console, always written
	Debug		= 4		///< "[Debug   ]", magenta on the console, always written
};

/*! The message sink: writes messages to the console and, when one is open, to a log file.

	Verbosity levels: lower is more important. A Progress, Continued or Warning message passes
	when its level is not greater than the console level (console) or the log-file level (log
	file); level 0 never goes into the log file; negative levels pass every threshold. Error and
	Debug messages always pass.

	A log-file line reads: time stamp ("%Y-%m-%d %H:%M:%S") and a tab, the type prefix and a tab,
	the function identifier left-aligned in 40 columns and a tab, two blanks per indentation
	level, the text. Every line break inside a message repeats that header. The console shows
	only indentation and text, warnings, errors and debug messages in colour (ANSI codes, only
	when standard output is a terminal).

	The handler has no locks: messages are expected from one thread at a time.
*/
class MessageHandler {
public:
	/*! Sets the console text colour to its default. */
	MessageHandler();
	/*! Closes the log file; resets the router when this is its current handler. */
	virtual ~MessageHandler();

	MessageHandler(const MessageHandler &) = delete;
	MessageHandler & operator=(const MessageHandler &) = delete;

	/*! Writes one message, see the class description. Texts of Progress messages are written as
		they are (senders end them with "\n"); Warning, Error and Debug get a line end.
		A type outside MessageType writes nothing. The function identifier may be null.
		Never throws; write errors are ignored.
	*/
	virtual void msg(const std::string & text, MessageType t = Progress, const char * functionID = nullptr,
					 int verboseLevel = 1);

	/*! Closes an open log file, then opens the file (appending or truncating it). Appending first
		writes the "continued" marker. An empty path or a log-file level of 0 opens nothing and
		gives true. On failure returns false with "Cannot open/create logfile '<path>'." in errmsg;
		the handler then keeps writing to the console only.
	*/
	virtual bool openLogFile(const std::string & logfile, bool append, std::string & errmsg);

	/*! Closes and frees the log stream, if there is one. */
	void closeLogFile();
	/*! True while a log file is open. */
	bool hasLogFile() const { return m_logfile != nullptr; }

	void setConsoleVerbosity(int level) { m_verbosityLevelConsole = level; }
	void setLogfileVerbosity(int level) { m_verbosityLevelLogfile = level; }
	int consoleVerbosity() const { return m_verbosityLevelConsole; }
	int logfileVerbosity() const { return m_verbosityLevelLogfile; }

	/*! Time-stamp format in strftime notation; an empty format writes lines without time stamp. */
	void setTimeStampFormat(const std::string & format) { m_timeStampFormat = format; }
	const std::string & timeStampFormat() const { return m_timeStampFormat; }

	/*! Raise or lower the indentation (two blanks per level). Use MessageIndentGuard to lower
		it again also when an exception leaves the block. No lower bound is enforced.
	*/
	void increaseIndent() { ++m_indentation; }
	void decreaseIndent() { --m_indentation; }
	int indentation() const { return m_indentation; }

private:
	/*! Time stamp, prefix, identifier column and indentation that start every log-file line. */
	std::string logLineHeader(MessageType t, const char * functionID) const;

	/*! Width of the function identifier column. */
	int				m_identifierWidth = 40;
	int				m_verbosityLevelConsole = 4;
	/*! 0 switches the log file off. */
	int				m_verbosityLevelLogfile = 2;
	/*! Owned; non-null only while a log file is open. */
	std::ofstream	*m_logfile = nullptr;
	std::string		m_timeStampFormat = "%Y-%m-%d %H:%M:%S";
	int				m_indentation = 0;
};


/*! Sends a message to the current handler of the process (MessageRouter). */
void sendMessage(const std::string & text, MessageType t = Progress, const char * functionID = nullptr, int verboseLevel = 1);
/*! Same as above with a formatted text. */
void sendMessage(const ArgString & text, MessageType t = Progress, const char * functionID = nullptr, int verboseLevel = 1);
/*! Same as above for literals (avoids the choice between the two forms above). */
void sendMessage(const char * text, MessageType t = Progress, const char * functionID = nullptr, int verboseLevel = 1);

/*! Console set-up at program start: UTF-8 output needs nothing on this platform, console fonts
	do not exist; kept so that all programs start the same way.
*/
void setConsoleUTF8();

/*! Console text colours as console text attributes (bit 0 blue, 1 green, 2 red, 3 intensity). */
enum ConsoleColor {
	CC_BrightRed		= 0x0C,
	CC_BrightMagenta	= 0x0D,
	CC_BrightYellow		= 0x0E,
	CC_BrightWhite		= 0x0F	///< the default colour, restored after every coloured message
};

/*! Sets the text colour of standard output; does nothing unless standard output is a terminal. */
void setConsoleTextColor(int attribute);

/*! The ANSI escape sequence for a console text attribute; the default colours (bright white
	and white) give the reset sequence, so that the terminal's own colours come back.
*/
std::string ansiColorSequence(int attribute);

} // namespace ZUL

#endif // ZUL_MessageHandlerH
