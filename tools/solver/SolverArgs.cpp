#include "SolverArgs.h"

#include <ostream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_StringUtils.h"

#include "ZUL_SolverUtils.h"

namespace {

/*! Value text with double quotation marks removed from both ends: values that name files may
	arrive quoted when the caller's command-line splitting left the quotes in place.
*/
std::string unquoted(const std::string & value) {
	return ZUL::trimmed(value, "\"");
}

/*! The unquoted value of an option that names a file or directory. A value of nothing but
	quotation marks names none: refused here, before a whole simulation runs for nothing. */
std::string pathValue(const SolverArgs & args, const std::string & longName) {
	std::string value = unquoted(args.option(longName));
	if (value.empty())
		throw ZUL::Exception(ZUL::ArgString("The option '--%1' needs a path.").arg(longName), "[SolverArgs::parse]");
	return value;
}

/*! Text after the last '.' of the path's file name, empty when the file name has none. */
std::string extensionOf(const ZUL::Path & p) {
	std::string fname = p.filename().str();
	std::string::size_type pos = fname.rfind('.');
	if (pos == std::string::npos)
		return std::string();
	return fname.substr(pos + 1);
}

} // namespace


SolverArgs::SolverArgs() {
	m_appname = "WendoraSolver";
	m_syntaxArguments = "[flags] [options] <project file>";
	m_manShortDescription = "simulates or exports one Wendora room project without the GUI";
	addBooleanFlag('v', "version", "Print version numbers.", "false");
	addOption(0, "KVX-output-file", "(optional) Write KVX aggregated output.", "output file name", "");
	addOption('o', "output-dir", "(optional) Output directory name.", "output directory", "");
	addOption(0, "verbosity-level", "(optional) Sets verbosity level of screen output.", "0..2", "1");
	addOption(0, "fmu-export", "(optional) Generate FMU based on project file specification.", "FMU-target-file", "");
	addOption(0, "fmu-result-root", "(optional) Set result root directory for FMU output.", "FMU-result-root-directory", "");
	addOption(0, "les-solver", "(optional) Linear equation system solver: Dense, Band, BTridiag, GMRES, BiCGStab.", "LES solver", "");
	addOption(0, "integrator", "(optional) Integrator: ImplicitEuler, CVODE.", "integrator", "");
	addOption(0, "precond", "(optional) Preconditioner: Band, ILU.", "precond", "");
	addOption(0, "modelica-export", "(optional) Generate Modelica-model based on current Wendora project file content.", "target-dir", "");
	addBooleanFlag(0, "disable-output", "(optional) Disables default outputs.", "false");
}


SolverArgs::~SolverArgs() {
}


void SolverArgs::parse(int argc, const char * const argv[]) {
	ZUL::ArgParser::parse(argc, argv);
	if (m_args.size() < 2)
		return;

	// a launcher may start the program with an empty name: the FMU binary is then looked for
	// beside the running program alone
	if (!m_args[0].empty())
		m_installDir = ZUL::Path(m_args[0]).parentPath();

	// the GUI and file managers may hand over a file URL; a URL with three slashes keeps one
	std::string projectFile = m_args[1];
	if (projectFile.size() >= 7 && projectFile.compare(0, 7, "file://") == 0)
		projectFile = projectFile.substr(7);
	// an empty project name names no file: the paths stay empty, and main reports the missing project
	if (projectFile.empty())
		return;
	m_inputProjectFile = projectFile;

	m_outputRootDir = m_inputProjectFile.withoutExtension();
	if (hasOption('o')) {
		m_outputRootDir = option('o');
		// without a known working directory (removed while the program runs in it) no absolute
		// form exists: the relative name is kept rather than an empty one that would put the log
		// and the results into "/log" and "/results"
		if (!m_outputRootDir.isAbsolute()) {
			const ZUL::Path absolute = m_outputRootDir.absolutePath();
			if (absolute.isValid())
				m_outputRootDir = absolute;
		}
	}

	if (hasOption("KVX-output-file"))
		m_aggregatedOutputFile = pathValue(*this, "KVX-output-file");

	if (hasOption("fmu-export")) {
		m_fmuExportFile = pathValue(*this, "fmu-export");
		if (extensionOf(m_fmuExportFile) != "fmu")
			m_fmuExportFile.addExtension("fmu");
	}

	m_fmuResultRootDir = m_inputProjectFile.withoutExtension().str() + "_fmu";
	if (hasOption("fmu-result-root"))
		m_fmuResultRootDir = pathValue(*this, "fmu-result-root");

	if (hasOption("modelica-export"))
		m_modelicaExportTarget = pathValue(*this, "modelica-export");

	ZUL::convertANSIToUTF8(m_installDir);
	ZUL::convertANSIToUTF8(m_inputProjectFile);
	ZUL::convertANSIToUTF8(m_outputRootDir);
	ZUL::convertANSIToUTF8(m_aggregatedOutputFile);
	ZUL::convertANSIToUTF8(m_fmuExportFile);
	ZUL::convertANSIToUTF8(m_fmuResultRootDir);
	ZUL::convertANSIToUTF8(m_modelicaExportTarget);
}


std::vector<std::string> SolverArgs::commandLineErrors() const {
	std::vector<std::string> errors;
	for (const std::string & arg : m_unknownArgs)
		errors.push_back(ZUL::ArgString("Unknown option '%1'.").arg(arg).str());
	const std::string & verbosity = option("verbosity-level");
	if (verbosity != "0" && verbosity != "1" && verbosity != "2")
		errors.push_back(ZUL::ArgString("Invalid value '%1' of the option '--verbosity-level' (0, 1 or 2).")
						 .arg(verbosity).str());
	for (const OptionType & o : m_options)
		if (o.m_isFlag && !o.m_value.empty() && o.m_value != "true" && o.m_value != "false")
			errors.push_back(ZUL::ArgString("Invalid value '%1' of the flag '--%2' (true or false).").arg(o.m_value)
							 .arg(o.m_longName).str());
	return errors;
}


void SolverArgs::printHelp(std::ostream & out) const {
	out << "Syntax: WendoraSolver [flags] [options] <project file>\n\n";
	printFlags(out, 80, 20);
	printOptions(out, 80, 20);
}


bool SolverArgs::hasOption(char shortName) const {
	return !m_options[shortOptionIndex(shortName)].m_value.empty();
}


const std::string & SolverArgs::option(char shortName) const {
	const ZUL::ArgParser::OptionType & opt = m_options[shortOptionIndex(shortName)];
	if (opt.m_value.empty())
		return opt.m_defaultValue;
	return opt.m_value;
}


void SolverArgs::addBooleanFlag(char shortName, const std::string & longName, const std::string & description,
								const std::string & defaultValue)
{
	addOption(shortName, longName, description, "true|false", defaultValue);
}


unsigned int SolverArgs::shortOptionIndex(char shortName) const {
	const char * const FUNC_ID = "[ArgParser::hasOption]";
	unsigned int idx = (shortName == 0) ? static_cast<unsigned int>(m_options.size()) : findOption(shortName, "");
	if (idx >= m_options.size())
		throw ZUL::Exception(ZUL::ArgString("Option '%1' has not been defined with addOption().").arg(std::string(1, shortName)), FUNC_ID);
	return idx;
}
