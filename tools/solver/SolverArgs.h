// Command line of the console solver WendoraSolver.
#ifndef SolverArgsH
#define SolverArgsH

#include <iosfwd>
#include <string>
#include <vector>

#include "ZUL_ArgParser.h"
#include "ZUL_Path.h"

/*! The console solver's command-line parser: registers the solver's options and derives the
	project, output and export paths from the arguments.

	Syntax: WendoraSolver [flags] [options] <project file>
	The first positional argument is the program path, the second the project file; further
	positional arguments are ignored. All paths stay empty until parse() has seen both.
*/
class SolverArgs : public ZUL::ArgParser {
public:
	/*! Registers the solver's options after the parser's built-in flags. */
	SolverArgs();
	~SolverArgs() override;

	/*! Parses the command line and fills the path members. */
	void parse(int argc, const char * const argv[]) override;
	/*! Help page with the solver's syntax line, flags and options (line width 80). */
	void printHelp(std::ostream & out) const override;

	/*! What the command line holds that the program cannot follow, one message each: an unknown (or
		mistyped) option, a verbosity level other than 0, 1 or 2, a flag with a value other than
		"true" or "false". Empty for a good command line. */
	std::vector<std::string> commandLineErrors() const;

	using ZUL::ArgParser::hasOption;
	using ZUL::ArgParser::option;
	/*! True when the option with this short name was given with a non-empty value.
		Throws ZUL::Exception when no option has this short name.
	*/
	bool hasOption(char shortName) const;
	/*! The given value of the option with this short name, else its default.
		Throws ZUL::Exception when no option has this short name.
	*/
	const std::string & option(char shortName) const;
	/*! Registers a flag: an option with the value text "true|false". */
	void addBooleanFlag(char shortName, const std::string & longName, const std::string & description,
						const std::string & defaultValue);

	/*! Directory of the program: parent of the program path as started. */
	ZUL::Path	m_installDir;
	/*! The project file, a leading "file://" removed. */
	ZUL::Path	m_inputProjectFile;
	/*! Output root: project path without extension, or the absolute form of "output-dir". */
	ZUL::Path	m_outputRootDir;
	/*! Target of the KVX aggregated output ("KVX-output-file"). */
	ZUL::Path	m_aggregatedOutputFile;
	/*! The FMU to create ("fmu-export"), always with the extension "fmu". */
	ZUL::Path	m_fmuExportFile;
	/*! Result root handed to the FMU export: project path without extension + "_fmu", or "fmu-result-root". */
	ZUL::Path	m_fmuResultRootDir;
	/*! Target of the Modelica export ("modelica-export"). */
	ZUL::Path	m_modelicaExportTarget;

private:
	/*! Index of the option with this short name; throws when there is none. */
	unsigned int shortOptionIndex(char shortName) const;
};

#endif // SolverArgsH
