/*
 * Checks how a command line turns into paths, flags and option values, working on SolverArgs
 * objects directly instead of a solver process. Each command line gets a fresh SolverArgs, so no
 * value carries over from an earlier parse. The tests go through parseArgs() and then read the
 * path members or query options by name; the help test skips parsing, because the page depends
 * only on what the constructor registers. One test changes the working directory of the whole test
 * process and has to restore it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <unistd.h>
#include <string>
#include <vector>

#include "ZUL_Exception.h"
#include "ZUL_Path.h"

#include "SolverArgs.h"

namespace {

/*! Parses a command line given as list of arguments (program path first). */
void parseArgs(SolverArgs & args, const std::vector<std::string> & argList) {
	// The pointers borrow the text of argList, which has to outlive the parse() call; the caller's
	// list does.
	std::vector<const char *> argv;
	for (const std::string & a : argList)
		argv.push_back(a.c_str());
	// Closed by a null pointer like the argv of main(), but not counted: three arguments give argc
	// 3 and four pointers.
	argv.push_back(nullptr);
	args.parse(static_cast<int>(argList.size()), argv.data());
}

} // namespace


TEST(SolverArgs, DerivesPathsFromProjectFile) {
	SolverArgs args;
	parseArgs(args, { "/opt/w/bin/WendoraSolver", "/p/a.rmxml", "third-positional" });
	EXPECT_EQ(args.m_installDir.str(), "/opt/w/bin");
	EXPECT_EQ(args.m_inputProjectFile.str(), "/p/a.rmxml");
	EXPECT_EQ(args.m_outputRootDir.str(), "/p/a");
	EXPECT_EQ(args.m_fmuResultRootDir.str(), "/p/a_fmu");
	EXPECT_FALSE(args.m_aggregatedOutputFile.isValid());
	EXPECT_FALSE(args.m_fmuExportFile.isValid());
	EXPECT_FALSE(args.m_modelicaExportTarget.isValid());
	EXPECT_FALSE(args.isFlagSet("version"));
	EXPECT_FALSE(args.isFlagSet("disable-output"));
	EXPECT_EQ(args.option("verbosity-level"), "1");
}


TEST(SolverArgs, WithoutProjectAllPathsStayEmpty) {
	SolverArgs args;
	// One positional argument only: even the explicit --output-dir is not turned into a path,
	// while the flag can still be queried.
	parseArgs(args, { "/opt/w/bin/WendoraSolver", "--version", "--output-dir=/x" });
	EXPECT_TRUE(args.isFlagSet("version"));
	EXPECT_FALSE(args.m_installDir.isValid());
	EXPECT_FALSE(args.m_inputProjectFile.isValid());
	EXPECT_FALSE(args.m_outputRootDir.isValid());
	EXPECT_FALSE(args.m_fmuResultRootDir.isValid());
}


TEST(SolverArgs, EmptyProgramOrProjectNameIsNoParseError) {
	SolverArgs args;
	// An empty program path costs only the install directory; the paths derived from the project
	// are still filled.
	parseArgs(args, { "", "/p/a.rmxml" });
	EXPECT_FALSE(args.m_installDir.isValid());
	EXPECT_EQ(args.m_outputRootDir.str(), "/p/a");

	for (const char * project : { "", "file://" }) {
		SolverArgs args2;
		parseArgs(args2, { "WendoraSolver", project, "--fmu-export=x" });
		EXPECT_FALSE(args2.m_inputProjectFile.isValid()) << project;
		EXPECT_FALSE(args2.m_outputRootDir.isValid()) << project;
	}
}


TEST(SolverArgs, FileUrlLosesExactlyItsPrefix) {
	SolverArgs args;
	parseArgs(args, { "WendoraSolver", "file:///p/a.rmxml" });
	EXPECT_EQ(args.m_inputProjectFile.str(), "/p/a.rmxml");
	EXPECT_EQ(args.m_outputRootDir.str(), "/p/a");

	SolverArgs args2;
	// Here the prefix stands inside the name and must stay. The check looks for "file:" alone, so
	// it does not depend on how the path stores the double slash.
	parseArgs(args2, { "WendoraSolver", "p/xfile://a.rmxml" });
	EXPECT_NE(args2.m_inputProjectFile.str().find("file:"), std::string::npos);
}


TEST(SolverArgs, OutputDirectoryIsMadeAbsolute) {
	SolverArgs args;
	parseArgs(args, { "WendoraSolver", "/p/a.rmxml", "-o=out" });
	EXPECT_EQ(args.m_outputRootDir.str(), (ZUL::Path::current() / "out").str());

	SolverArgs args2;
	parseArgs(args2, { "WendoraSolver", "/p/a.rmxml", "--output-dir=/w/results" });
	EXPECT_EQ(args2.m_outputRootDir.str(), "/w/results");
	EXPECT_TRUE(args2.hasOption('o'));
	EXPECT_EQ(args2.option('o'), "/w/results");

	// a working directory removed under the program: the relative name stays, never an empty
	// output root that would mean "/log" and "/results"
	const ZUL::Path start = ZUL::Path::current();
	// mkdtemp() writes the final name over the six X, so this must be a writable array.
	char gone[] = "/tmp/solverargs-cwd-XXXXXX";
	ASSERT_NE(mkdtemp(gone), nullptr);
	ASSERT_EQ(chdir(gone), 0);
	ASSERT_EQ(rmdir(gone), 0);
	SolverArgs args3;
	parseArgs(args3, { "WendoraSolver", "/p/a.rmxml", "-o=out" });
	// Return before checking the result, so that a failed expectation cannot leave later tests in
	// a deleted directory.
	ASSERT_EQ(chdir(start.str().c_str()), 0);
	EXPECT_EQ(args3.m_outputRootDir.str(), "out");
}


TEST(SolverArgs, ExportAndOutputValuesLoseQuotes) {
	// ".fmu" is appended, not exchanged, unless the name already ends in exactly that lower-case
	// text: "/f/a.FMU" becomes "/f/a.FMU.fmu".
	struct Case { const char * fmuValue; const char * fmuFile; };
	const Case cases[] = {
		{ "m",              "m.fmu" },
		{ "/f/a.zip",       "/f/a.zip.fmu" },
		{ "/f/a.FMU",       "/f/a.FMU.fmu" },
		{ "/f/a.fmu",       "/f/a.fmu" },
		{ "\"/f/q.fmu\"",   "/f/q.fmu" }
	};
	for (const Case & c : cases) {
		SolverArgs args;
		parseArgs(args, { "WendoraSolver", "/p/a.rmxml", std::string("--fmu-export=") + c.fmuValue });
		EXPECT_EQ(args.m_fmuExportFile.str(), c.fmuFile) << c.fmuValue;
		// The result root follows the project file, whatever name the FMU gets.
		EXPECT_EQ(args.m_fmuResultRootDir.str(), "/p/a_fmu");
	}

	SolverArgs args;
	parseArgs(args, { "WendoraSolver", "/p/a.rmxml",
					  "--KVX-output-file=\"/k/agg.kvx\"",
					  "--fmu-result-root=\"/r/A_FMU\"",
					  "--modelica-export=\"/m/pkg\"" });
	EXPECT_EQ(args.m_aggregatedOutputFile.str(), "/k/agg.kvx");
	EXPECT_EQ(args.m_fmuResultRootDir.str(), "/r/A_FMU");
	EXPECT_EQ(args.m_modelicaExportTarget.str(), "/m/pkg");
}


TEST(SolverArgs, PathValueOfOnlyQuotesIsRefused) {
	// Once the quotes are stripped, both a pair and a single quote leave no path. The message must
	// name the long option with its dashes.
	for (const char * option : { "--KVX-output-file", "--fmu-export", "--fmu-result-root", "--modelica-export" })
		for (const char * value : { "\"\"", "\"" }) {
			SolverArgs args;
			try {
				parseArgs(args, { "WendoraSolver", "/p/a.rmxml", std::string(option) + "=" + value });
				ADD_FAILURE() << option << "=" << value << " accepted";
			}
			catch (ZUL::Exception & ex) {
				EXPECT_EQ(ex.what(), "The option '" + std::string(option) + "' needs a path.");
			}
		}
}


TEST(SolverArgs, ShortNameQueries) {
	SolverArgs args;
	parseArgs(args, { "WendoraSolver", "/p/a.rmxml", "-v" });
	EXPECT_TRUE(args.hasOption('v'));
	EXPECT_EQ(args.option('v'), "true");
	// A registered option that was not given answers with its empty default; only an unregistered
	// short name throws.
	EXPECT_FALSE(args.hasOption('o'));
	EXPECT_EQ(args.option('o'), "");
	try {
		args.option('x');
		FAIL() << "no exception for an unknown short name";
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Option 'x' has not been defined with addOption().");
	}
	EXPECT_THROW(args.hasOption('x'), ZUL::Exception);
}


TEST(SolverArgs, HelpPageListsFlagsAndOptionsWithinEightyColumns) {
	SolverArgs args;
	std::stringstream strm;
	args.printHelp(strm);
	std::string help = strm.str();
	const std::string head = "Syntax: WendoraSolver [flags] [options] <project file>\n\nFlags:\n";
	EXPECT_EQ(help.substr(0, head.size()), head);

	std::vector<std::string> lines;
	std::string line;
	while (std::getline(strm, line))
		lines.push_back(line);
	for (const std::string & l : lines)
		EXPECT_LE(l.size(), 80u) << l;

	// flags in registration order, the built-in ones first, then the options
	const char * entries[] = { "  --help", "  --man-page", "  --cmd-line", "  --options-left",
							   "  -v, --version", "  --disable-output", "Options:",
							   "  --KVX-output-file=<output file name>",
							   "  -o=<...>, --output-dir=<output directory>",
							   "  --verbosity-level=<0..2>", "  --fmu-export=<FMU-target-file>",
							   "  --fmu-result-root=<FMU-result-root-directory>", "  --les-solver=<LES solver>",
							   "  --integrator=<integrator>", "  --precond=<precond>",
							   "  --modelica-export=<target-dir>" };
	std::string::size_type pos = 0;
	for (const char * e : entries) {
		// Searching from the previous hit checks the order as well as the presence. After a miss
		// pos stays put, so the remaining entries are still checked.
		std::string::size_type found = help.find(e, pos);
		EXPECT_NE(found, std::string::npos) << e;
		if (found != std::string::npos)
			pos = found;
	}
	// The line break and indent belong to the searched text, which pins where the description
	// wraps.
	EXPECT_NE(help.find("(optional) Linear equation system solver: Dense, Band,\n                    BTridiag, GMRES, BiCGStab."), std::string::npos);
}
