/*
 * Keeps a table of command-line options, fills it from argv and prints it as help page or man
 * page. Options must be registered before parse(), which looks each dashed argument up with
 * findOption() and stores its value in the matching m_options entry; positional arguments go to
 * m_args, unmatched ones to m_unknownArgs. The queries read the same table and fall back to the
 * default where the value is empty, so an empty m_value means "not given". handleDefaultFlags()
 * acts on these stored values and therefore belongs after parse().
 */
#include "ZUL_ArgParser.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <list>
#include <sstream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_StringUtils.h"

namespace ZUL {

namespace {

// The leading blank separates the text from the program name; m_syntaxArguments has none of its
// own, so the pages write one before it.
const char * const STANDARD_SYNOPSIS = " [flags] [options] arg1 arg2 ...";

/*! Wraps a description behind its name column: the description starts at column
	descriptionColumn (from 0), continuation lines are indented by as many blanks, and no line
	is longer than totalWidth unless a single word is. A name column that does not leave room
	before the description column stands on a line of its own.
*/
void wrapDescription(const std::string & nameColumn, const std::string & description,
					 int descriptionColumn, int totalWidth, std::vector<std::string> & lines)
{
	std::list<std::string> paragraphs;
	// drops empty paragraphs; an empty description gives one empty paragraph
	explodeList(description, paragraphs, '\n', false);

	const std::size_t column = descriptionColumn > 0 ? static_cast<std::size_t>(descriptionColumn) : 0;
	const std::size_t width = totalWidth > 0 ? static_cast<std::size_t>(totalWidth) : 0;
	const std::string indent(column, ' ');

	std::string current = nameColumn;
	// Pads to one character less than the column, because the first word is joined with a blank:
	// for column 20 the 10 characters of "  --help  " grow to 19 and the text starts at 20.
	if (column > 0 && current.size() < column - 1) {
		current.resize(column - 1, ' ');
	}
	else {
		lines.push_back(current);
		current.clear();
	}

	// The first paragraph continues the name column still held in current, later ones start from
	// the indent. Each paragraph closes its line, which keeps the line breaks of the description.
	for (const std::string & paragraph : paragraphs) {
		std::istringstream words(paragraph);
		std::string word;
		while (words >> word) {
			std::string candidate = current.empty() ? indent + word : current + " " + word;
			// With an empty current the word is the first on its line and is taken even when too
			// wide; breaking there would only add an empty line.
			if (candidate.size() > width && !current.empty()) {
				lines.push_back(current);
				current = indent + word;
			}
			else {
				current.swap(candidate);
			}
		}
		lines.push_back(current);
		current.clear();
	}
}


/*! Name text of an entry: "-s, --long" for flags, "-s=<...>, --long=<value>" for options.
	The man page marks the names bold in troff (dashes escaped) and shows the value
	description as it is; the help page shows an empty one as "...".
*/
std::string nameText(const ArgParser::OptionType & o, bool troff) {
	const std::string dash = troff ? "\\-" : "-";
	const std::string bold = troff ? "\\fB" : "";
	const std::string regular = troff ? "\\fR" : "";
	std::string shortText, longText;
	if (o.m_shortName != 0) {
		shortText = bold + dash + o.m_shortName;
		if (!o.m_isFlag)
			shortText += "=<...>";
		shortText += regular;
	}
	if (!o.m_longName.empty()) {
		longText = bold + dash + dash + o.m_longName;
		if (!o.m_isFlag)
			longText += "=<" + ((o.m_descValue.empty() && !troff) ? std::string("...") : o.m_descValue) + ">";
		longText += regular;
	}
	if (!shortText.empty() && !longText.empty())
		return shortText + ", " + longText;
	return shortText + longText;
}

} // namespace


ArgParser::OptionType::OptionType(char shortName, const std::string & longName, const std::string & description,
								  const std::string & defaultValue, const std::string & descValue) :
	m_shortName(shortName),
	m_longName(longName),
	m_description(description),
	m_defaultValue(defaultValue),
	m_descValue(descValue),
	m_isFlag(defaultValue == "true" || defaultValue == "false")
{
}


ArgParser::ArgParser() :
	m_appname("<application>")
{
	// handleDefaultFlags() queries these four by name, and a query throws for a name that is not
	// in the table. A program's option without a short name cannot reuse one of these long names,
	// since addOption() would end the process.
	addOption(0, "help", "Prints the help page.", "true|false", "false");
	addOption(0, "man-page", "Prints the man page (source version) to std output.", "true|false", "false");
	addOption(0, "cmd-line", "Prints the command line as it was understood by the command line parser.", "true|false", "false");
	addOption(0, "options-left", "Prints all options that are unknown to the command line parser.", "true|false", "false");
}


ArgParser::~ArgParser() {
}


void ArgParser::addOption(char shortName, const std::string & longName, const std::string & description,
						  const std::string & descValue, const std::string & defaultValue)
{
	const char * const FUNC_ID = "[ArgParser::addOption]";
	if (findOption(shortName, longName) != m_options.size()) {
		// The short name appears as its character code, 0 when the option has none.
		sendMessage(ArgString("Overwriting existing option '%1' / '%2' not allowed.")
					.arg(static_cast<int>(shortName)).arg(longName), Error, FUNC_ID, -1);
		// a programming error of the program's option table: stop, and say so in the exit code
		std::exit(EXIT_FAILURE);
	}
	// The constructor takes the default value before the value description, the reverse of
	// addOption(). Both are strings, so a mix-up would compile and spoil m_isFlag.
	m_options.push_back(OptionType(shortName, longName, description, defaultValue, descValue));
}


void ArgParser::parse(int argc, const char * const argv[]) {
	if (argc < 1 || argv == nullptr)
		return;
	// Nothing is cleared first: a second call appends to the arguments of the first, and options
	// not given again keep their values.
	m_args.push_back(argv[0] != nullptr ? argv[0] : "");
	for (int i = 1; i < argc; ++i) {
		if (argv[i] == nullptr)
			continue;
		const std::string arg = argv[i];
		if (arg.empty() || arg[0] != '-') {
			m_args.push_back(arg);
			continue;
		}

		std::string name, value;
		const std::size_t eqPos = arg.find('=');
		// The first '=' splits, so a value may contain further ones. In "--lang=de" it is at index
		// 6, which gives the name "-lang" (5 characters) and the value "de". As arg starts with
		// '-', eqPos is at least 1 here and the subtraction cannot wrap around.
		if (eqPos != std::string::npos) {
			value = trimmed(arg.substr(eqPos + 1), " \t");
			name = arg.substr(1, eqPos - 1);
		}
		else {
			name = arg.substr(1);
		}
		// Catches "-" and "-=x", which leave no name[0] to tell long from short names.
		if (name.empty()) {
			m_unknownArgs.push_back(arg);
			continue;
		}

		unsigned int idx;
		if (name[0] == '-') {
			const std::string longName = name.substr(1);
			// An option may have no long name, and findOption() would match the first such entry
			// for an empty text, so "--" must stop here.
			if (longName.empty()) {
				m_unknownArgs.push_back(arg);
				continue;
			}
			idx = findOption(0, longName);
			if (idx == m_options.size()) {
				m_unknownArgs.push_back(arg);
				continue;
			}
		}
		else {
			// only the first character counts: -xyz is read as -x
			idx = findOption(name[0], std::string());
			if (idx == m_options.size()) {
				// negative numbers are positional arguments
				if (std::isdigit(static_cast<unsigned char>(name[0])) || name[0] == '.')
					m_args.push_back(arg);
				else
					m_unknownArgs.push_back(arg);
				continue;
			}
		}

		OptionType & o = m_options[idx];
		// A value is attached only by '='. In "--lang de" the "de" is positional and lang stays
		// empty, so option() gives its default; for flags both "--help" and "--help=" store
		// "true". When an option is repeated, the last one counts.
		if (value.empty() && o.m_isFlag)
			value = "true";
		o.m_value = value;
	}
}


bool ArgParser::hasOption(const std::string & longName) const {
	// A flag given as "--help=false" counts as given here, although isFlagSet() returns false for
	// it.
	return !m_options[definedOption(longName)].m_value.empty();
}


const std::string & ArgParser::option(const std::string & longName) const {
	const OptionType & o = m_options[definedOption(longName)];
	// The reference points into m_options: a later addOption() may move the entries and leave it
	// dangling, so copy the text if it must outlive that.
	return o.m_value.empty() ? o.m_defaultValue : o.m_value;
}


bool ArgParser::isFlagSet(const std::string & longName) const {
	return option(longName) == "true";
}


unsigned int ArgParser::findOption(char shortName, const std::string & longName) const {
	unsigned int i = 0;
	for (; i < m_options.size(); ++i) {
		// With a short name the long name is not compared at all; callers that search by long name
		// pass 0.
		if (shortName != 0) {
			if (m_options[i].m_shortName == shortName)
				break;
		}
		else if (m_options[i].m_longName == longName) {
			break;
		}
	}
	return i;
}


std::string ArgParser::commandLine() const {
	std::string cmd;
	for (std::size_t i = 0; i < m_args.size(); ++i) {
		if (i > 0)
			cmd += " ";
		cmd += m_args[i];
	}
	// flags first, then the options with their values
	for (int pass = 0; pass < 2; ++pass) {
		const bool flags = (pass == 0);
		for (const OptionType & o : m_options) {
			// Defaults are left out, as m_value holds only what parse() stored. "prog in.xml
			// --lang=de" gives "prog in.xml", then a line " --lang=de".
			if (o.m_isFlag != flags || o.m_value.empty())
				continue;
			cmd += "\n ";
			if (o.m_shortName != 0)
				cmd += std::string("-") + o.m_shortName;
			else
				cmd += "--" + o.m_longName;
			if (!flags)
				cmd += "=" + o.m_value;
		}
	}
	return cmd;
}


void ArgParser::printHelp(std::ostream & out) const {
	out << "Syntax: " << m_appname;
	if (!m_syntaxArguments.empty())
		out << " " << m_syntaxArguments << "\n\n";
	else
		out << STANDARD_SYNOPSIS << "\n\n";
	printFlags(out, 79, 20);
	printOptions(out, 79, 20);
}


void ArgParser::printFlags(std::ostream & out, int totalWidth, int descriptionColumn) const {
	printList(out, true, totalWidth, descriptionColumn);
}


void ArgParser::printOptions(std::ostream & out, int totalWidth, int descriptionColumn) const {
	printList(out, false, totalWidth, descriptionColumn);
}


void ArgParser::printList(std::ostream & out, bool flags, int totalWidth, int descriptionColumn) const {
	std::vector<std::string> lines;
	for (const OptionType & o : m_options) {
		if (o.m_isFlag != flags)
			continue;
		// The four blanks count towards the name column: at column 20 a name of up to 14
		// characters, such as "--options-left", shares its line with the description, a longer one
		// stands alone.
		wrapDescription("  " + nameText(o, false) + "  ", o.m_description, descriptionColumn, totalWidth, lines);
	}
	if (lines.empty())
		return;
	out << (flags ? "Flags:\n" : "Options:\n");
	for (const std::string & line : lines)
		out << line << '\n';
	out << '\n';
}


void ArgParser::printManPage(std::ostream & out) const {
	out << ".TH \"" << toupper_string(m_appname) << "\" 1 \"" << m_manReleaseDate << "\" \""
		<< m_manManualSource << "\" \"" << m_manManualName << "\"\n";
	out << ".SH NAME\n";
	out << ".B " << m_appname << "\\fR \\- " << m_manShortDescription << "\n";
	out << ".SH SYNOPSIS\n";
	out << ".B " << m_appname;
	if (!m_syntaxArguments.empty())
		out << "\\fR " << m_syntaxArguments << "\n";
	else
		out << STANDARD_SYNOPSIS << "\n";
	out << ".SH DESCRIPTION\n" << m_manLongDescription << "\n";

	for (int pass = 0; pass < 2; ++pass) {
		const bool flags = (pass == 0);
		bool headingWritten = false;
		for (const OptionType & o : m_options) {
			if (o.m_isFlag != flags)
				continue;
			// Written with the first matching entry, so a program without options of its own gets
			// no empty OPTIONS section.
			if (!headingWritten) {
				out << (flags ? ".SH FLAGS\n" : ".SH OPTIONS\n");
				headingWritten = true;
			}
			printManEntry(out, o);
		}
		if (headingWritten)
			out << "\n";
	}
}


void ArgParser::printManEntry(std::ostream & out, const OptionType & o) const {
	// The quotes keep a name such as "-s, --long" together as one macro argument; troff would
	// otherwise split it at the blank.
	out << ".IP \"" << nameText(o, true) << "\" 4\n" << o.m_description << "\n";
}


bool ArgParser::handleDefaultFlags(std::ostream & out) const {
	try {
		// This flag and the next only add output and fall through. Help is tested before the man
		// page, so with both given only the help page appears. Both pages are virtual calls, so a
		// derived parser's version is printed.
		if (isFlagSet("cmd-line"))
			out << "Command line: " << commandLine() << std::endl;
		if (isFlagSet("options-left") && !m_unknownArgs.empty()) {
			out << "Options left:\n";
			for (const std::string & a : m_unknownArgs)
				out << a << " ";
			out << std::endl;
		}
		if (isFlagSet("help")) {
			printHelp(out);
			return true;
		}
		if (isFlagSet("man-page")) {
			printManPage(out);
			return true;
		}
	}
	catch (std::exception & ex) {
		// After an exception the result is false, so the caller carries on as if no page had been
		// requested.
		std::cerr << ex.what() << std::endl;
		std::cerr << "Exception while processing default command-line arguments." << std::endl;
	}
	return false;
}


unsigned int ArgParser::definedOption(const std::string & longName) const {
	const char * const FUNC_ID = "[ArgParser::hasOption]";
	const unsigned int idx = findOption(0, longName);
	// Turns the "not found" index into an exception, which lets the queries index m_options
	// without a check of their own.
	if (idx == m_options.size())
		throw Exception(ArgString("Option '%1' has not been defined with addOption().").arg(longName), FUNC_ID);
	return idx;
}

} // namespace ZUL
