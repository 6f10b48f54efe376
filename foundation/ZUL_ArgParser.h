// ZUL::ArgParser: the command-line parser of every program (flags, options, positional
// arguments, help page and troff man page).
#ifndef ZUL_ArgParserH
#define ZUL_ArgParserH

#include <iosfwd>
#include <string>
#include <vector>

namespace ZUL {

/*! Reads a command line into flags, options with values and positional arguments.

	\code
	ZUL::ArgParser args;
	args.addOption(0, "lang", "Language of the user interface.", "<langID>", "en");
	args.parse(argc, argv);
	if (args.handleDefaultFlags(std::cout))
		return 0;                              // help or man page printed
	std::string lang = args.option("lang");    // "de" for --lang=de, else "en"
	\endcode

	Options are written as "--long-name=value" or "-s=value"; a flag (an option whose default
	is "true" or "false") written without value becomes "true". Arguments that look like
	options but match none are kept for the "options-left" flag instead of failing; "-5" and
	"-.5" are positional arguments unless an option has that short name.

	Programs may derive their own parser and override parse() or the pages.
*/
class ArgParser {
public:
	/*! One registered option. */
	struct OptionType {
		OptionType(char shortName, const std::string & longName, const std::string & description,
				   const std::string & defaultValue, const std::string & descValue);

		/*! Short name, 0 when the option has none. */
		char			m_shortName;
		std::string		m_longName;
		/*! Description shown in help and man page, may contain line breaks. */
		std::string		m_description;
		std::string		m_defaultValue;
		/*! Value given on the command line; empty until given with a non-empty value. */
		std::string		m_value;
		/*! Text shown for the value, e.g. "<langID>"; flags use "true|false". */
		std::string		m_descValue;
		/*! True when the default value is exactly "true" or "false". */
		bool			m_isFlag;
	};

	/*! Registers the built-in flags "help", "man-page", "cmd-line" and "options-left". */
	ArgParser();
	virtual ~ArgParser();

	/*! Parses the command line; argv[0] (the program path) becomes the first positional argument.
		Unknown options never fail, they are collected for the "options-left" flag.
	*/
	virtual void parse(int argc, const char * const argv[]);

	/*! The help page: syntax line, then flags and options with width 79 and description column 20. */
	virtual void printHelp(std::ostream & out) const;

	/*! The man page as troff source (man macros). */
	virtual void printManPage(std::ostream & out) const;

	/*! Acts on the built-in flags: prints the command line ("cmd-line") and the unknown
		arguments ("options-left") and goes on; prints the help or man page and returns true,
		meaning that the program is expected to end.
	*/
	virtual bool handleDefaultFlags(std::ostream & out) const;

	/*! Appends an option (default value "true" or "false" makes it a flag). A second option with
		the same short name (when not 0), or else the same long name, is a programming error:
		it is reported and the program ends with exit code 1.
	*/
	void addOption(char shortName, const std::string & longName, const std::string & description,
				   const std::string & descValue, const std::string & defaultValue);

	/*! True when the option was given with a non-empty value.
		All three queries throw ZUL::Exception for a name that was never added.
	*/
	bool hasOption(const std::string & longName) const;
	/*! The given value when non-empty, else the default value. */
	const std::string & option(const std::string & longName) const;
	/*! True when option() gives exactly "true". */
	bool isFlagSet(const std::string & longName) const;

	/*! Index of the first option with this short name (when not 0), or else this long name;
		the number of options when none matches.
	*/
	unsigned int findOption(char shortName, const std::string & longName) const;

	/*! The command line as understood: positional arguments joined by blanks, then one line per
		given flag and per given option (" --name" or " --name=value").
	*/
	std::string commandLine() const;

	/*! The flag list of the help page, descriptions wrapped to the total width. */
	void printFlags(std::ostream & out, int totalWidth, int descriptionColumn) const;
	/*! The option list of the help page (all options that are not flags). */
	void printOptions(std::ostream & out, int totalWidth, int descriptionColumn) const;

	/*! Program name shown in help and man page; "<application>" after construction. */
	std::string					m_appname;
	/*! When set, replaces the synopsis " [flags] [options] arg1 arg2 ..." of help and man page. */
	std::string					m_syntaxArguments;
	/*! Man page title line: source text (fourth field). */
	std::string					m_manManualSource;
	/*! Man page title line: manual text (fifth field). */
	std::string					m_manManualName;
	/*! Man page NAME section. */
	std::string					m_manShortDescription;
	/*! Man page title line: date text (third field). */
	std::string					m_manReleaseDate;
	/*! Man page DESCRIPTION section. */
	std::string					m_manLongDescription;

	/*! Arguments that looked like options but matched none, exactly as written. */
	std::vector<std::string>	m_unknownArgs;
	/*! Positional arguments: the program path first, then the others in command-line order. */
	std::vector<std::string>	m_args;

protected:
	/*! The options in registration order. */
	std::vector<OptionType>		m_options;

private:
	/*! Index of the option with this long name; throws when it was never added. */
	unsigned int definedOption(const std::string & longName) const;
	/*! Both lists of the help page: flags (true) or the other options (false). */
	void printList(std::ostream & out, bool flags, int totalWidth, int descriptionColumn) const;
	/*! One entry of the man page's FLAGS or OPTIONS section. */
	void printManEntry(std::ostream & out, const OptionType & o) const;
};

} // namespace ZUL

#endif // ZUL_ArgParserH
