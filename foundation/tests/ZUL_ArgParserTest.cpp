// Tests of the command-line parser: parsing rules, help and man page layout, built-in flags.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZUL_ArgParser.h"
#include "ZUL_Exception.h"

namespace {

/*! Parses the given arguments (program path first) with the parser. */
void parseArgs(ZUL::ArgParser & parser, const std::vector<std::string> & args) {
	// The pointers refer to the strings in args, which outlive the parse call. No terminating null
	// pointer is appended, so the count alone bounds the array.
	std::vector<const char *> argv;
	for (const std::string & a : args)
		argv.push_back(a.c_str());
	parser.parse(static_cast<int>(argv.size()), argv.data());
}

/*! A parser with the GUI program's language option. */
class LangParser : public ZUL::ArgParser {
public:
	LangParser() {
		// A short name of 0 gives the option a long name only. The last argument is the default,
		// which option() returns when no value was given.
		addOption(0, "lang", "Language of the user interface.", "<langID>", "en");
		addOption('o', "output-dir", "Output root directory.", "dir", "");
	}
};

// The indent at which descriptions start in the help page, and at which their wrapped lines
// continue.
const std::string B20(20, ' ');

} // namespace


TEST(ArgParserTest, OptionValuesAndPositionals) {
	struct Case {
		std::vector<std::string>	args;
		bool						langGiven;
		std::string					lang;
		std::vector<std::string>	positionals;
	};
	// A value is taken only after an equals sign, so in the second row "de" becomes a positional
	// and the option counts as not given. Values are trimmed, the last occurrence wins, and
	// numbers such as -5 and -.5 are positionals, not short options.
	const Case cases[] = {
		{ {"prog", "--lang=de"},				true,  "de", {"prog"} },
		{ {"prog", "--lang", "de"},				false, "en", {"prog", "de"} },
		{ {"prog", "--lang= de\t"},				true,  "de", {"prog"} },
		{ {"prog", "--lang=de", "--lang=fr"},	true,  "fr", {"prog"} },
		{ {"prog", "--lang=de", "--lang"},		false, "en", {"prog"} },	// later empty value replaces
		{ {"prog", "a.rmxml", "-5", "-.5"},		false, "en", {"prog", "a.rmxml", "-5", "-.5"} },
	};
	for (const Case & c : cases) {
		LangParser p;
		parseArgs(p, c.args);
		SCOPED_TRACE(c.args.back());
		EXPECT_EQ(p.hasOption("lang"), c.langGiven);
		EXPECT_EQ(p.option("lang"), c.lang);
		EXPECT_EQ(p.m_args, c.positionals);
		EXPECT_TRUE(p.m_unknownArgs.empty());
	}
}


TEST(ArgParserTest, ShortNamesAndUnknownArguments) {
	LangParser p;
	// A bare "--" is collected as unknown and does not end option parsing: -oxyz=out behind it is
	// still read as an option. Unknown arguments keep their text and order and never reach the
	// positionals.
	parseArgs(p, {"prog", "-q", "--unknown=3", "--", "--=x", "-", "-=1", "-oxyz=out", "file"});
	// -oxyz counts as -o
	EXPECT_EQ(p.option("output-dir"), "out");
	EXPECT_EQ(p.m_args, (std::vector<std::string>{"prog", "file"}));
	EXPECT_EQ(p.m_unknownArgs, (std::vector<std::string>{"-q", "--unknown=3", "--", "--=x", "-", "-=1"}));
}


TEST(ArgParserTest, Flags) {
	LangParser p;
	// "--cmd-line=false" separates the two queries: the option was given, so hasOption() is true,
	// but its value keeps isFlagSet() false.
	parseArgs(p, {"prog", "--help", "--cmd-line=false", "--lang=de", "-o=x"});
	EXPECT_TRUE(p.isFlagSet("help"));
	EXPECT_TRUE(p.hasOption("cmd-line"));
	EXPECT_FALSE(p.isFlagSet("cmd-line"));
	EXPECT_FALSE(p.isFlagSet("man-page"));
	// flags first, without their values; then the options; short name where there is one
	EXPECT_EQ(p.commandLine(), "prog\n --help\n --cmd-line\n --lang=de\n -o=x");
}


TEST(ArgParserTest, UndefinedOptionThrows) {
	ZUL::ArgParser p;
	// The three queries must fail alike: each reports the function id of hasOption(), so option()
	// and isFlagSet() have to make their check through it.
	for (int query = 0; query < 3; ++query) {
		try {
			if (query == 0)
				p.hasOption("lang");
			else if (query == 1)
				p.option("lang");
			else
				p.isFlagSet("lang");
			FAIL() << "no exception";
		}
		catch (ZUL::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Option 'lang' has not been defined with addOption().");
			EXPECT_EQ(ex.messages().back().second, "[ArgParser::hasOption]");
		}
	}
	// The four built-in flags take the indexes 0 to 3, with cmd-line at 2. A name that is not
	// found gives 4, one past the last option.
	EXPECT_EQ(p.findOption(0, "lang"), 4u);
	EXPECT_EQ(p.findOption(0, "cmd-line"), 2u);
}


TEST(ArgParserDeathTest, DuplicateOptionEndsProgramWithFailure) {
	// The block runs in a child process, because a duplicate ends the program instead of throwing.
	// Here only the short name 'o' collides with the one from LangParser; the second block
	// collides with the long name of a built-in flag. The empty pattern accepts any error output.
	EXPECT_EXIT({
		LangParser p;
		p.addOption('o', "other", "", "", "");
	}, ::testing::ExitedWithCode(1), "");
	EXPECT_EXIT({
		ZUL::ArgParser p;
		p.addOption(0, "help", "", "", "false");
	}, ::testing::ExitedWithCode(1), "");
}


TEST(ArgParserTest, HelpPageOfBuiltInFlags) {
	ZUL::ArgParser p;
	std::stringstream strm;
	p.printHelp(strm);
	const std::string cmdLine = "  --cmd-line" + std::string(8, ' ')
		+ "Prints the command line as it was understood by the command";
	// Guards the expected text itself: 20 characters of name column plus 59 of description fill
	// the line to exactly 79, so the next word has to wrap.
	EXPECT_EQ(cmdLine.size(), 79u);
	const std::string expected =
		"Syntax: <application> [flags] [options] arg1 arg2 ...\n"
		"\n"
		"Flags:\n"
		"  --help" + std::string(12, ' ') + "Prints the help page.\n"
		"  --man-page" + std::string(8, ' ') + "Prints the man page (source version) to std output.\n"
		+ cmdLine + "\n"
		+ B20 + "line parser.\n"
		"  --options-left" + std::string(4, ' ') + "Prints all options that are unknown to the command line\n"
		+ B20 + "parser.\n"
		"\n";
	EXPECT_EQ(strm.str(), expected);
}


TEST(ArgParserTest, HelpPageOptionsAndLongNames) {
	ZUL::ArgParser p;
	p.m_appname = "WendoraApp";
	p.m_syntaxArguments = "[options] <project file>";
	// With the default "true" this option is listed among the flags, without a value part; the
	// options text compared at the end therefore holds only -l and --x.
	p.addOption('v', "verbose-output", "Line one.\n\nLine two.", "true|false", "true");
	p.addOption('l', "lang", "Language.", "<langID>", "en");
	p.addOption(0, "x", "", "", "");
	std::stringstream strm;
	p.printHelp(strm);
	const std::string help = strm.str();
	// The + 2 takes in the first line break and the character after it, so the blank line below
	// the syntax line is checked too.
	EXPECT_EQ(help.substr(0, help.find('\n') + 2), "Syntax: WendoraApp [options] <project file>\n\n");
	// a name column of 19 characters or more stands on its own line; paragraphs start new lines
	EXPECT_NE(help.find("\n  -v, --verbose-output  \n" + B20 + "Line one.\n" + B20 + "Line two.\n"), std::string::npos);
	// the value description goes between the angle brackets unchanged; empty ones show "..."
	const std::string options =
		"Options:\n"
		"  -l=<...>, --lang=<<langID>>  \n" + B20 + "Language.\n"
		"  --x=<...>" + std::string(8, ' ') + "\n"
		"\n";
	EXPECT_EQ(help.substr(help.find("Options:")), options);
}


TEST(ArgParserTest, NoOptionsHeadingWithoutOptions) {
	ZUL::ArgParser p;
	std::stringstream flags, options;
	// The numbers are the line width and the description indent. The built-in flags always fill
	// the flags section, whereas the options section must vanish together with its heading.
	p.printFlags(flags, 79, 20);
	p.printOptions(options, 79, 20);
	EXPECT_EQ(flags.str().substr(0, 7), "Flags:\n");
	EXPECT_EQ(options.str(), "");
}


TEST(ArgParserTest, ManPage) {
	ZUL::ArgParser p;
	p.m_appname = "wendora";
	p.m_manReleaseDate = "December 2026";
	p.m_manManualSource = "Wendora 1.0";
	p.m_manManualName = "Wendora Manual";
	p.m_manShortDescription = "summer heat protection of one room";
	p.m_manLongDescription = "Simulates one room over a year.";
	// The value description has no angle brackets here because the page adds its own: "langID" is
	// printed as --lang=<langID>.
	p.addOption('l', "lang", "Language.", "langID", "en");
	std::stringstream strm;
	p.printManPage(strm);
	const std::string expected =
		".TH \"WENDORA\" 1 \"December 2026\" \"Wendora 1.0\" \"Wendora Manual\"\n"
		".SH NAME\n"
		".B wendora\\fR \\- summer heat protection of one room\n"
		".SH SYNOPSIS\n"
		".B wendora [flags] [options] arg1 arg2 ...\n"
		".SH DESCRIPTION\n"
		"Simulates one room over a year.\n"
		".SH FLAGS\n"
		".IP \"\\fB\\-\\-help\\fR\" 4\nPrints the help page.\n"
		".IP \"\\fB\\-\\-man-page\\fR\" 4\nPrints the man page (source version) to std output.\n"
		".IP \"\\fB\\-\\-cmd-line\\fR\" 4\nPrints the command line as it was understood by the command line parser.\n"
		".IP \"\\fB\\-\\-options-left\\fR\" 4\nPrints all options that are unknown to the command line parser.\n"
		"\n"
		".SH OPTIONS\n"
		".IP \"\\fB\\-l=<...>\\fR, \\fB\\-\\-lang=<langID>\\fR\" 4\nLanguage.\n"
		"\n";
	EXPECT_EQ(strm.str(), expected);

	// A syntax text of its own replaces the default "[flags] [options] arg1 arg2 ..." in the
	// synopsis, and the font is then switched back right after the program name.
	p.m_syntaxArguments = "<project>";
	std::stringstream synopsis;
	p.printManPage(synopsis);
	EXPECT_NE(synopsis.str().find(".SH SYNOPSIS\n.B wendora\\fR <project>\n"), std::string::npos);
}


TEST(ArgParserTest, DefaultFlags) {
	{
		LangParser p;
		// Both flags only print, so the result is false, unlike for the two pages below. The
		// command line shows the positionals first and omits -q and --zz, which appear only under
		// the options left.
		parseArgs(p, {"prog", "--cmd-line", "--options-left", "-q", "--zz", "x"});
		std::stringstream strm;
		EXPECT_FALSE(p.handleDefaultFlags(strm));
		EXPECT_EQ(strm.str(), "Command line: prog x\n --cmd-line\n --options-left\nOptions left:\n-q --zz \n");
	}
	{
		LangParser p;
		parseArgs(p, {"prog", "--options-left"});
		std::stringstream strm;
		EXPECT_FALSE(p.handleDefaultFlags(strm));
		EXPECT_EQ(strm.str(), "");	// nothing left over: nothing printed
	}
	for (const char * page : {"--help", "--man-page"}) {
		LangParser p;
		parseArgs(p, {"prog", page});
		// The expected text comes from the same parser's print method, so this checks which page
		// is chosen; the page layout has its own tests.
		std::stringstream strm, expected;
		EXPECT_TRUE(p.handleDefaultFlags(strm));
		if (std::string(page) == "--help")
			p.printHelp(expected);
		else
			p.printManPage(expected);
		EXPECT_EQ(strm.str(), expected.str());
	}
}


TEST(ArgParserTest, ExceptionInDefaultFlagsIsReported) {
	class FailingHelp : public ZUL::ArgParser {
	public:
		// printHelp() is virtual, so handleDefaultFlags() reaches this override and meets an
		// exception that is no ZUL::Exception.
		void printHelp(std::ostream &) const override { throw std::runtime_error("no page"); }
	};
	FailingHelp p;
	parseArgs(p, {"prog", "--help"});
	std::stringstream strm;
	::testing::internal::CaptureStderr();
	// The exception must not escape: its text goes to the error stream, and the result is false
	// although the help page was requested.
	EXPECT_FALSE(p.handleDefaultFlags(strm));
	EXPECT_EQ(::testing::internal::GetCapturedStderr(),
			  "no page\nException while processing default command-line arguments.\n");
}
