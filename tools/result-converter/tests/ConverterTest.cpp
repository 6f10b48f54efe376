// Tests of the WendoraResultConverter program: command line, conversion of hand-made result
// tables, and the failures that end with exit code 1.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "ZUL_FileSizeLimit.h"

namespace {

// What one run of the converter left behind; the tests judge the program by this and by the files
// in the result folder.
struct RunResult {
	int			exitCode;
	std::string	out;	// standard output
	std::string	err;	// standard error
};

// Runs the program to its end, for at most 60 s, and collects both streams. A crash gives exit
// code -1, which matches neither the expected 0 nor the expected 1.
RunResult runConverter(const QStringList & args) {
	QProcess p;
	p.start(CONVERTER_EXE, args);
	p.waitForFinished(60000);
	return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
			 p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString() };
}

/*! The lines of a text file. */
std::vector<std::string> lines(const QString & fname) {
	std::vector<std::string> result;
	std::ifstream in(fname.toStdString());
	std::string line;
	// The line feeds are dropped, and a closing one adds no empty line, so sizes compare directly
	// with the number of lines written. A file that cannot be opened gives an empty list.
	while (std::getline(in, line))
		result.push_back(line);
	return result;
}

/*! A project "<tmp>/proj.rmxml" whose run directory holds copies of the hand-made tables. */
class ConverterTest : public ::testing::Test {
protected:
	// Works on copies, since several tests overwrite or remove tables. The project file itself is
	// not created: the converter only derives "proj/results" from its path and never opens it.
	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		m_project = m_dir.path() + "/proj.rmxml";
		m_results = m_dir.path() + "/proj/results";
		ASSERT_TRUE(QDir().mkpath(m_results));
		for (const char * name : { "states.tsv", "wall_states.tsv", "wall_fluxes.tsv" })
			ASSERT_TRUE(QFile::copy(QString(TEST_DATA_DIR) + "/run/results/" + name, m_results + "/" + name));
	}

	// Removed with all its contents when the fixture is destroyed; each test gets a fixture of its
	// own, so no output carries over to the next one.
	QTemporaryDir	m_dir;
	QString			m_project;
	QString			m_results;
};

// First line of the help page. The tests look for it at position 0, so nothing may be printed
// before it.
const char * const SYNTAX = "Syntax: <application> [flags] [options] arg1 arg2 ...\n";

} // namespace


TEST(ConverterCommandLine, HelpPages) {
	// without project: help on the error stream, failure
	RunResult r = runConverter({});
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err.find(SYNTAX), 0u);
	EXPECT_EQ(r.out, "");

	// help with a project: help on standard output before any table is read
	r = runConverter({ "--help", "/nonexistent/proj.rmxml" });
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.out.find(SYNTAX), 0u);
	EXPECT_EQ(r.out.find("Reading"), std::string::npos);

	r = runConverter({ "--man-page", "/nonexistent/proj.rmxml" });
	EXPECT_EQ(r.exitCode, 0);
	// A manual page in troff form starts with its title macro ".TH".
	EXPECT_EQ(r.out.find(".TH "), 0u);
}


TEST_F(ConverterTest, WritesThreeSurfaceFiles) {
	RunResult r = runConverter({ m_project, "--config=surface" });
	ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
	const std::string progress =
			"Reading 'states.tsv'.\n"
			"Reading 'wall_states.tsv'.\n"
			"Reading 'wall_fluxes.tsv'.\n"
			"Writing 'SurfaceTemperatureInside.kqr'.\n"
			"Writing 'SurfaceTemperatureOutside.kqr'.\n"
			"Writing 'HeatFluxDensityOutside.kqr'.\n";
	// Compares the whole output, so an additional message or another order fails. The flux message
	// comes last because both temperature files get their records before the flux file is begun.
	EXPECT_EQ(r.out, progress);

	// The header values in which the three files differ, and their records as complete lines with
	// all padding.
	struct Expected {
		const char * file;
		const char * type;
		const char * quantity;
		const char * keyword;
		const char * unit;
		std::vector<std::string> records;
	};
	// times 0, 1/24, 0.5 and 1 day; values from wall_states.tsv columns 1 and 3 and
	// wall_fluxes.tsv column 2
	const Expected expected[] = {
		{ "SurfaceTemperatureInside.kqr", "FIELD", "Surface temperature", "Temperature", "C",
		  { "0            \t19.5           \t", "0.0416667    \t19.6           \t",
			"0.5          \t21.125         \t", "1            \t20.75          \t" } },
		{ "SurfaceTemperatureOutside.kqr", "FIELD", "Surface temperature", "Temperature", "C",
		  { "0            \t10.25          \t", "0.0416667    \t9.75           \t",
			"0.5          \t18.5           \t", "1            \t11             \t" } },
		{ "HeatFluxDensityOutside.kqr", "FLUX", "Heat flux density (convection)", "HeatFlux", "W/m2",
		  { "0            \t-12.75         \t", "0.0416667    \t-11.5          \t",
			"0.5          \t42.125         \t", "1            \t-9             \t" } },
	};
	for (const Expected & e : expected) {
		SCOPED_TRACE(e.file);
		const std::vector<std::string> l = lines(m_results + "/" + e.file);
		// 15 lines precede the records: the version line, 13 keys and an empty line. A new header
		// key changes this number, the indices below and the 19 lines expected in
		// FailedWritingKeepsThePreviousSetWhole.
		ASSERT_EQ(l.size(), 15u + e.records.size());
		EXPECT_EQ(l[0], "KQRARLZ! 007.000");
		EXPECT_EQ(l[1], std::string("TYPE          = ") + e.type);
		EXPECT_EQ(l[2], "PROJECT_FILE  = " + m_project.toStdString());
		// Only the key is compared, as the value is the time of the run.
		EXPECT_EQ(l[3].find("CREATED       = "), 0u);
		EXPECT_EQ(l[4], "GEO_FILE      = ");
		EXPECT_EQ(l[5], "GEO_FILE_HASH = 0");
		EXPECT_EQ(l[6], std::string("QUANTITY      = ") + e.quantity);
		EXPECT_EQ(l[7], std::string("QUANTITY_KW   = ") + e.keyword);
		EXPECT_EQ(l[8], "SPACE_TYPE    = SINGLE");
		EXPECT_EQ(l[9], "TIME_TYPE     = NONE");
		EXPECT_EQ(l[10], std::string("VALUE_UNIT    = ") + e.unit);
		EXPECT_EQ(l[11], "TIME_UNIT     = d");
		EXPECT_EQ(l[12], "START_YEAR    = 2000");
		// The blank at the end belongs to the format: each index is followed by one.
		EXPECT_EQ(l[13], "INDICES       = 1 ");
		EXPECT_EQ(l[14], "");
		// Checks the column widths too: "19.5" is filled up to 15 characters before its tab, and
		// the time to 12 characters plus a blank. 1/24 appears as 0.0416667 because the default
		// notation has six significant digits.
		EXPECT_EQ(std::vector<std::string>(l.begin() + 15, l.end()), e.records);
	}
}


// No value of states.tsv reaches an output file, yet the run must fail without it. Both the cause
// and the message naming the table have to be reported.
TEST_F(ConverterTest, MissingStatesTableFailsBeforeWriting) {
	ASSERT_TRUE(QFile::remove(m_results + "/states.tsv"));
	RunResult r = runConverter({ m_project });
	EXPECT_EQ(r.exitCode, 1);
	const std::string all = r.out + r.err;
	EXPECT_NE(all.find("File doesn't exist or cannot open/access file.\n"), std::string::npos) << all;
	EXPECT_NE(all.find("Error reading file '" + m_results.toStdString() + "/states.tsv'.\n"), std::string::npos) << all;
	EXPECT_EQ(QDir(m_results).entryList({ "*.kqr" }), QStringList());
}


TEST_F(ConverterTest, BrokenWallTableFails) {
	struct Case { const char * content; const char * error; };
	const Case cases[] = {
		{ "Time [d]\ta\tb\tc\n0\t1\t2\t3\n0.5\t1\t2\n",		"Error reading value in columnr 3 in line #3." },
		{ "Time [d]\ta\tb\tc\n0\t1\t2\t3\n\n1\t1\t2\t3\n",	"Error reading value in columnr 0 in line #3." },
		{ "Time [d]\ta\tb\n0\t1\t2\n",						"Table 'wall_states.tsv' has 3 columns, but at least 4 are needed." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.content);
		{
			// The inner block closes the stream, so the content is on disk before the converter
			// starts.
			std::ofstream out((m_results + "/wall_states.tsv").toStdString(), std::ios_base::binary);
			out << c.content;
		}
		RunResult r = runConverter({ m_project });
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_NE((r.out + r.err).find(c.error), std::string::npos) << r.out << r.err;
		EXPECT_EQ(QDir(m_results).entryList({ "*.kqr" }), QStringList());
	}
}


TEST_F(ConverterTest, TablesThatAreNoRunAreRefused) {
	// The smallest tables that pass as one run: two rows each, and for the walls a time column
	// plus three columns, which is one construction.
	const std::string states = "Time [d]\ta\n0\t20\n1\t21\n";
	const std::string walls = "Time [d]\ta\tb\tc\n0\t1\t2\t3\n1\t1\t2\t3\n";
	// Each case with an error departs from the valid tables in one table only, so the message
	// shows which check refused it. Five columns fail because 4 is no multiple of 3; seven columns
	// count as (7 - 1)/3 = 2 constructions. A null m_error marks the case that must succeed.
	struct Case { const char * m_what; std::string m_states, m_wallStates, m_wallFluxes; const char * m_error; };
	const Case cases[] = {
		{ "empty", "", walls, walls, "Table 'states.tsv' is empty." },
		{ "captions only", states, "Time [d]\ta\tb\tc\n", walls,
		  "Table 'wall_states.tsv' holds 0 rows of values, but the tables of a run hold the initial state and at least "
		  "one output time." },
		{ "one row", states, walls, "Time [d]\ta\tb\tc\n0\t1\t2\t3\n", "Table 'wall_fluxes.tsv' holds 1 rows of values" },
		{ "five columns", states, "Time [d]\ta\tb\tc\td\n0\t1\t2\t3\t4\n1\t1\t2\t3\t4\n", walls,
		  "Table 'wall_states.tsv' has 5 columns, but a time column and three per construction are expected." },
		{ "other constructions", states, walls,
		  "Time [d]\ta\tb\tc\td\te\tf\n0\t1\t2\t3\t4\t5\t6\n1\t1\t2\t3\t4\t5\t6\n",
		  "The tables 'wall_states.tsv' and 'wall_fluxes.tsv' hold 1 and 2 constructions: they are not the results of one run." },
		{ "other lengths", states + "2\t22\n", walls, walls,
		  "The tables 'states.tsv', 'wall_states.tsv' and 'wall_fluxes.tsv' hold 3, 2 and 2 rows: they are not the "
		  "results of one run." },
		{ "one run", states, walls, walls, nullptr },
	};
	// The successful case has to stay last: it leaves its .kqr files in the folder, and a refused
	// case after it would find them in the check for an empty list.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_what);
		// Writes all three tables anew for every case, so nothing remains of the case before.
		for (const auto & t : { std::make_pair("states.tsv", c.m_states), std::make_pair("wall_states.tsv", c.m_wallStates),
								std::make_pair("wall_fluxes.tsv", c.m_wallFluxes) }) {
			std::ofstream out((m_results + "/" + t.first).toStdString(), std::ios_base::binary);
			out << t.second;
		}
		RunResult r = runConverter({ m_project });
		if (c.m_error == nullptr) {
			EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
			continue;
		}
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_NE((r.out + r.err).find(c.m_error), std::string::npos) << r.out << r.err;
		EXPECT_EQ(QDir(m_results).entryList({ "*.kqr" }), QStringList());
	}
}


TEST_F(ConverterTest, FailedWritingKeepsThePreviousSetWhole) {
	// the three files of a conversion are replaced as a set: never new temperatures beside an old or cut-off flux
	const char * const FILES[] = { "SurfaceTemperatureInside.kqr", "SurfaceTemperatureOutside.kqr",
								   "HeatFluxDensityOutside.kqr" };
	ASSERT_EQ(runConverter({ m_project }).exitCode, 0);
	std::vector<std::vector<std::string> > before;
	for (const char * f : FILES)
		before.push_back(lines(m_results + "/" + f));
	// 15 header lines and 4 records: makes sure that the comparisons below don't hold merely
	// because both lists are empty.
	ASSERT_EQ(before[0].size(), 19u);
	// the tables of a new run: other values
	for (const char * name : { "wall_states.tsv", "wall_fluxes.tsv" }) {
		// Read completely before the next line opens the same file for writing and thereby empties
		// it.
		std::vector<std::string> table = lines(m_results + "/" + name);
		std::ofstream out((m_results + "/" + name).toStdString());
		// Changes the first character after the first tab: "0\t19.5" becomes "0\t99.5". This
		// column feeds the inside temperature file, so a replaced file would differ from the one
		// kept in before.
		for (std::string & line : table)
			out << line.replace(line.find('\t') + 1, 1, "9") << '\n';
	}

	// a full disk: nothing fits
	{
		// Lives only in this block, so the conversion further down is stopped by the directory and
		// not by the limit.
		ZULTest::FileSizeLimit limit(300);
		RunResult r = runConverter({ m_project });
		EXPECT_EQ(r.exitCode, 1);
		// The message has to name the result folder, because the files being written at that
		// moment are temporary ones the user doesn't know.
		EXPECT_NE((r.out + r.err).find("Error writing the surface result files into '" + m_results.toStdString() + "'."), std::string::npos) << r.out << r.err;
	}
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(lines(m_results + "/" + FILES[i]), before[i]) << FILES[i];

	// a directory in the place of the heat flux file: the temperature files are not replaced either
	ASSERT_TRUE(QFile::remove(m_results + "/HeatFluxDensityOutside.kqr"));
	// A file cannot take the name of an existing directory, so the third target fails while the
	// two temperature files could be replaced.
	ASSERT_TRUE(QDir().mkpath(m_results + "/HeatFluxDensityOutside.kqr"));
	RunResult r = runConverter({ m_project });
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_NE((r.out + r.err).find("Cannot write file '" + m_results.toStdString()
									+ "/HeatFluxDensityOutside.kqr' (Is a directory)."), std::string::npos) << r.out << r.err;
	EXPECT_EQ(lines(m_results + "/SurfaceTemperatureInside.kqr"), before[0]);
	// Of the five files counted below, three are the input tables and two the temperature files.
	// The directory is not counted, but a hidden temporary file would be.
	EXPECT_EQ(lines(m_results + "/SurfaceTemperatureOutside.kqr"), before[1]);
	// no temporary file is left behind
	EXPECT_EQ(QDir(m_results).entryList(QDir::Files | QDir::Hidden).size(), 5);
}


// Both arguments count as a given project, so the program gets past the help page and fails in
// deriving the result folder, before it reads a table.
TEST(ConverterCommandLine, ProjectWithoutFileName) {
	for (const char * project : { "", "/" }) {
		SCOPED_TRACE(project);
		RunResult r = runConverter({ project });
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_NE((r.out + r.err).find("Cannot derive the result directory from the project file"), std::string::npos)
				<< r.out << r.err;
	}
}
