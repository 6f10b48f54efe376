// Runs the built WendoraSolver as a process: command line, messages, files and exit codes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include "ZUL_FileSizeLimit.h"

namespace {

struct SolverRun {
	int		m_exitCode = -1;
	QString	m_stdout;
	QString	m_stderr;
};

/*! Runs the solver with the arguments in the working directory; the user data directory is
	redirected into the test's own directory so a test never touches the real home.
*/
SolverRun runSolver(const QStringList & arguments, const QString & workDir, const QString & homeDir) {
	QProcess proc;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert("HOME", homeDir);
	env.insert("XDG_DATA_HOME", homeDir + "/.local/share");
	env.insert("LANG", "C.UTF-8");
	proc.setProcessEnvironment(env);
	proc.setWorkingDirectory(workDir);
	proc.start(WENDORA_SOLVER_EXE, arguments);
	SolverRun res;
	if (!proc.waitForStarted(10000)) {
		ADD_FAILURE() << "cannot start " << WENDORA_SOLVER_EXE;
		return res;
	}
	if (!proc.waitForFinished(120000)) {
		ADD_FAILURE() << "solver did not finish in time";
		proc.kill();
		proc.waitForFinished();
	}
	res.m_exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -2;
	res.m_stdout = QString::fromUtf8(proc.readAllStandardOutput());
	res.m_stderr = QString::fromUtf8(proc.readAllStandardError());
	return res;
}

QString readFile(const QString & fname) {
	QFile f(fname);
	if (!f.open(QIODevice::ReadOnly))
		return QString();
	return QString::fromUtf8(f.readAll());
}

/*! Lines of a text file without their line ends; empty lines are dropped. */
QStringList fileLines(const QString & fname) {
	return readFile(fname).split('\n', Qt::SkipEmptyParts);
}

/*! Log lines of the message type "[Error   ]". */
QStringList errorLines(const QString & logFile) {
	QStringList errors;
	for (const QString & line : fileLines(logFile))
		if (line.contains("[Error   ]"))
			errors.append(line);
	return errors;
}

/*! What a run's "summary.txt" tells of the linear equation solver the engine used: right-hand-side
	evaluations per Jacobian, which are the number of states for the dense solver and 2 x half-width + 1
	for the banded one.
*/
struct JacobianFigures {
	QString	m_matrix;		///< "band" or "dense"
	int		m_unknowns = 0;
	int		m_upper = 0;	///< band half-widths
	int		m_lower = 0;
	bool	m_modelJacobian = false;
};

JacobianFigures jacobianFigures(const QString & summaryFile) {
	JacobianFigures fig;
	const QRegularExpression re(QStringLiteral("(band|dense) linear solver \\((\\d+) unknowns(, half-widths (\\d+)/(\\d+))?\\)"));
	for (const QString & line : fileLines(summaryFile)) {
		// "Room model: 78 states and 10 integrated air flows, band linear solver (88 unknowns, half-widths 16/6)
		// with the model's Jacobian, ..."
		const QRegularExpressionMatch m = re.match(line);
		if (line.startsWith("Room model: ") && m.hasMatch()) {
			fig.m_matrix = m.captured(1);
			fig.m_unknowns = m.captured(2).toInt();
			fig.m_upper = m.captured(4).toInt();
			fig.m_lower = m.captured(5).toInt();
			fig.m_modelJacobian = line.contains("with the model's Jacobian");
		}
	}
	return fig;
}

/*! Each test works in its own temporary directory with copies of the projects it needs. */
class SolverProgram : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		m_dir = m_tmp.path();
		QDir().mkpath(m_dir + "/home");
	}

	/*! Copies a project file into the test directory under the given name; returns its path. */
	QString copyProject(const QString & source, const QString & name) {
		QString target = m_dir + "/" + name;
		EXPECT_TRUE(QFile::copy(source, target)) << source.toStdString();
		return target;
	}

	SolverRun run(const QStringList & arguments, const QString & workDir = QString()) {
		return runSolver(arguments, workDir.isEmpty() ? m_dir : workDir, m_dir + "/home");
	}

	QTemporaryDir	m_tmp;
	QString			m_dir;
};

const QString EXAMPLE_PROJECT = QString(EXAMPLE_PROJECT_FILE);
const QString BROKEN_PROJECT = QString(TEST_DATA_DIR) + "/broken.rmxml";

} // namespace


TEST_F(SolverProgram, HelpAndVersionEndWithZero) {
	QString project = copyProject(BROKEN_PROJECT, "a.rmxml");

	// help together with a project: the page on stdout, the project untouched
	SolverRun help = run({ "--help", project });
	EXPECT_EQ(help.m_exitCode, 0);
	EXPECT_TRUE(help.m_stdout.startsWith("Syntax: WendoraSolver [flags] [options] <project file>\n\nFlags:\n")) << help.m_stdout.toStdString();
	EXPECT_TRUE(help.m_stdout.contains("  -o=<...>, --output-dir=<output directory>"));
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/a"));

	SolverRun man = run({ "--man-page" });
	EXPECT_EQ(man.m_exitCode, 0);
	EXPECT_TRUE(man.m_stdout.startsWith(".TH")) << man.m_stdout.toStdString();

	SolverRun version = run({ "-v" });
	EXPECT_EQ(version.m_exitCode, 0);
	EXPECT_TRUE(version.m_stdout.startsWith("WENDORA Solver\n")) << version.m_stdout.toStdString();
	EXPECT_TRUE(version.m_stdout.contains("Integrator Framework Version                     1.1.0")) << version.m_stdout.toStdString();
	EXPECT_TRUE(version.m_stdout.contains("\nSUNDIALS Version                                 ")) << version.m_stdout.toStdString();
}


TEST_F(SolverProgram, MissingArgumentsAndProjectFileEndWithOne) {
	// no project: the help page goes to stderr
	SolverRun noArgs = run({});
	EXPECT_EQ(noArgs.m_exitCode, 1);
	EXPECT_TRUE(noArgs.m_stderr.startsWith("Syntax: WendoraSolver [flags] [options] <project file>\n\n")) << noArgs.m_stderr.toStdString();
	EXPECT_TRUE(noArgs.m_stdout.isEmpty());

	// missing project, also as file URL: its three slashes keep one leading "/"
	QString missing = m_dir + "/missing.rmxml";
	const QString projectArgs[] = { missing, "file://" + missing };
	for (const QString & arg : projectArgs) {
		SolverRun res = run({ arg });
		EXPECT_EQ(res.m_exitCode, 1);
		EXPECT_TRUE(res.m_stdout.contains("Project file '" + missing + "' does not exist.")) << res.m_stdout.toStdString();
		EXPECT_FALSE(QFileInfo::exists(m_dir + "/missing")) << "no output root without a project";
	}
}


TEST_F(SolverProgram, BrokenProjectEndsWithEngineMessagesInLog) {
	// handed over as file URL: "file://" goes, the absolute path stays
	QString project = copyProject(BROKEN_PROJECT, "broken.rmxml");
	SolverRun res = run({ "file://" + project });
	EXPECT_EQ(res.m_exitCode, 1);

	QString logFile = m_dir + "/broken/log/screenlog.txt";
	ASSERT_TRUE(QFileInfo::exists(logFile));
	QStringList log = fileLines(logFile);
	ASSERT_GE(log.size(), 2);
	EXPECT_TRUE(log[0].contains("Wendora ")) << log[0].toStdString();
	EXPECT_TRUE(log[1].contains(QString(70, '-'))) << log[1].toStdString();

	// the engine's stack, then our own line last
	QStringList errors = errorLines(logFile);
	ASSERT_GE(errors.size(), 2) << readFile(logFile).toStdString();
	EXPECT_TRUE(errors.last().endsWith("Error initializing model.")) << errors.last().toStdString();
	EXPECT_TRUE(errors.last().contains("[main]"));
	EXPECT_FALSE(errors[errors.size() - 2].contains("[main]  ")) << "engine message expected before ours";
	EXPECT_TRUE(errors[errors.size() - 2].endsWith("Error reading project file '" + project + "'.")) << errors[errors.size() - 2].toStdString();
	EXPECT_TRUE(res.m_stdout.contains("Error initializing model."));
}


TEST_F(SolverProgram, OutputRootRules) {
	QString project = copyProject(BROKEN_PROJECT, "p.rmxml");

	// a relative output directory counts from the working directory
	QDir().mkpath(m_dir + "/work");
	SolverRun rel = run({ project, "-o=out" }, m_dir + "/work");
	EXPECT_EQ(rel.m_exitCode, 1);
	EXPECT_TRUE(QFileInfo::exists(m_dir + "/work/out/log/screenlog.txt"));
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/p")) << "default output root must not be used";

	// an output root whose parents do not exist yet: the whole path is created
	SolverRun deep = run({ project, "--output-dir=" + m_dir + "/nonexistent/deeper" });
	EXPECT_EQ(deep.m_exitCode, 1);
	EXPECT_TRUE(QFileInfo::exists(m_dir + "/nonexistent/deeper/log/screenlog.txt"));

	// a file in the way of the output root: no log, and the project is not read
	QFile blocking(m_dir + "/afile");
	ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
	blocking.close();
	const QString root = m_dir + "/afile";
	SolverRun bad = run({ project, "--output-dir=" + root });
	EXPECT_EQ(bad.m_exitCode, 1);
	EXPECT_TRUE(bad.m_stdout.contains("Cannot create the output directory '" + root + "/log'.")) << bad.m_stdout.toStdString();
	EXPECT_TRUE(bad.m_stdout.contains("Error creating log file '" + root + "/log/screenlog.txt'.")) << bad.m_stdout.toStdString();
	EXPECT_FALSE(bad.m_stdout.contains("Error initializing model.")) << "the project must not be read";
	EXPECT_TRUE(QFileInfo(m_dir + "/afile").isFile());
}


TEST_F(SolverProgram, VerbosityLevelControlsConsoleOnly) {
	QString project = copyProject(BROKEN_PROJECT, "v.rmxml");
	QString logFile = m_dir + "/v/log/screenlog.txt";

	// the default level shows the start line
	SolverRun normal = run({ project });
	EXPECT_EQ(normal.m_exitCode, 1);
	EXPECT_TRUE(normal.m_stdout.contains("Wendora ")) << normal.m_stdout.toStdString();

	// level 0: the start line (verbosity 1) leaves the console but still reaches the log; errors show always
	SolverRun quiet = run({ project, "--verbosity-level=0" });
	EXPECT_EQ(quiet.m_exitCode, 1);
	EXPECT_FALSE(quiet.m_stdout.contains("Wendora ")) << quiet.m_stdout.toStdString();
	EXPECT_TRUE(quiet.m_stdout.contains("Error initializing model."));
	EXPECT_TRUE(readFile(logFile).contains("Wendora "));
}


TEST_F(SolverProgram, UnknownOptionsAndBadValuesAreRefused) {
	QString project = copyProject(EXAMPLE_PROJECT, "c.rmxml");
	struct Case {
		QStringList	m_arguments;
		QString		m_message;
	};
	const Case cases[] = {
		{ { "--output-dri=" + m_dir + "/x" }, "Unknown option '--output-dri=" + m_dir + "/x'." },
		{ { "-q" }, "Unknown option '-q'." },
		{ { "--verbosity-level=7" }, "Invalid value '7' of the option '--verbosity-level' (0, 1 or 2)." },
		{ { "--verbosity-level=abc" }, "Invalid value 'abc' of the option '--verbosity-level' (0, 1 or 2)." },
		{ { "--disable-output=maybe" }, "Invalid value 'maybe' of the flag '--disable-output' (true or false)." },
	};
	for (const Case & c : cases) {
		SolverRun res = run(QStringList{ project } + c.m_arguments);
		EXPECT_EQ(res.m_exitCode, 1) << c.m_message.toStdString();
		EXPECT_TRUE(res.m_stdout.contains(c.m_message)) << res.m_stdout.toStdString();
		EXPECT_TRUE(res.m_stdout.contains("Invalid command line.")) << res.m_stdout.toStdString();
		// refused before anything is written
		EXPECT_FALSE(QFileInfo::exists(m_dir + "/c")) << c.m_message.toStdString();
		EXPECT_FALSE(QFileInfo::exists(m_dir + "/x"));
	}
	// the help page still comes first
	EXPECT_EQ(run({ "--help", "--output-dri=x" }).m_exitCode, 0);
}


TEST_F(SolverProgram, SolverChoicesReachTheEngine) {
	QString project = copyProject(EXAMPLE_PROJECT, "s.rmxml");
	struct Case {
		QString	m_option;
		QString	m_engineMessage;
	};
	const Case cases[] = {
		{ "--les-solver=GMRES", "Linear equation solver 'GMRES' is not available" },
		{ "--integrator=ImplicitEuler", "Integrator 'ImplicitEuler' is not available" },
	};
	for (const Case & c : cases) {
		SolverRun res = run({ project, c.m_option });
		EXPECT_EQ(res.m_exitCode, 1) << c.m_option.toStdString();
		QStringList errors = errorLines(m_dir + "/s/log/screenlog.txt");
		ASSERT_GE(errors.size(), 2) << c.m_option.toStdString();
		EXPECT_TRUE(errors[errors.size() - 2].contains(c.m_engineMessage)) << errors[errors.size() - 2].toStdString();
		EXPECT_TRUE(errors.last().endsWith("Error initializing model."));
	}
}


TEST_F(SolverProgram, ExportsWithoutSimulating) {
	QString project = copyProject(EXAMPLE_PROJECT, "e.rmxml");
	QString log = m_dir + "/e/log/screenlog.txt";

	// an FMU that cannot be written: its error, exit code 1, and no Modelica package although requested
	SolverRun bad = run({ project, "--fmu-export=" + m_dir + "/missing/room", "--modelica-export=" + m_dir + "/mo" });
	EXPECT_EQ(bad.m_exitCode, 1);
	EXPECT_TRUE(bad.m_stdout.contains("Error creating fmu '" + m_dir + "/missing/room.fmu'.")) << bad.m_stdout.toStdString();
	EXPECT_TRUE(readFile(log).contains("Error creating fmu")) << readFile(log).toStdString();
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/mo")) << "only the FMU is exported when both are given";

	// quoted FMU name without extension: the quotes go, ".fmu" is added
	SolverRun fmu = run({ project, "--fmu-export=\"" + m_dir + "/room\"" });
	EXPECT_EQ(fmu.m_exitCode, 0) << fmu.m_stdout.toStdString();
	EXPECT_TRUE(QFileInfo(m_dir + "/room.fmu").isFile());

	SolverRun mo = run({ project, "--modelica-export=" + m_dir + "/mo" });
	EXPECT_EQ(mo.m_exitCode, 0) << mo.m_stdout.toStdString();
	EXPECT_TRUE(QFileInfo::exists(m_dir + "/mo"));

	// exports never simulate
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/e/results"));
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/e/log/summary.txt"));
}


TEST_F(SolverProgram, SimulatesExampleProject) {
	QString project = copyProject(EXAMPLE_PROJECT, "example.rmxml");
	SolverRun res = run({ project });
	ASSERT_EQ(res.m_exitCode, 0) << res.m_stdout.toStdString() << res.m_stderr.toStdString();

	QString root = m_dir + "/example";
	QString log = readFile(root + "/log/screenlog.txt");
	EXPECT_TRUE(log.contains("Writing results to: " + root + "/results")) << log.toStdString();
	EXPECT_TRUE(errorLines(root + "/log/screenlog.txt").isEmpty()) << log.toStdString();
	// the default solver is the band solver, on the room model's own Jacobian
	JacobianFigures fig = jacobianFigures(root + "/log/summary.txt");
	EXPECT_EQ(fig.m_matrix, "band");
	EXPECT_GT(fig.m_upper, 0);
	EXPECT_GT(fig.m_lower, 0);
	EXPECT_LT(fig.m_upper + fig.m_lower + 1, fig.m_unknowns);
	EXPECT_TRUE(fig.m_modelJacobian);

	const char * resultFiles[] = { "states.tsv", "wall_states.tsv", "wall_fluxes.tsv" };
	for (const char * f : resultFiles) {
		QStringList lines = fileLines(root + "/results/" + f);
		// caption line, the initial state at t = 0, then one row at the end of every hour of the year
		ASSERT_EQ(lines.size(), 1 + 1 + 8760) << f;
		EXPECT_TRUE(lines[0].startsWith("Time [d]\t")) << f;
		EXPECT_EQ(lines[1].section('\t', 0, 0).toDouble(), 0.0) << f;
		EXPECT_NEAR(lines[2].section('\t', 0, 0).toDouble(), 1.0/24, 1e-9) << f;
		EXPECT_NEAR(lines.last().section('\t', 0, 0).toDouble(), 365.0, 1e-9) << f;
	}
}


TEST_F(SolverProgram, DisabledOutputStillWritesKVX) {
	QString project = copyProject(EXAMPLE_PROJECT, "k.rmxml");
	QString kvx = m_dir + "/agg.kvx";
	SolverRun res = run({ project, "--disable-output", "--KVX-output-file=\"" + kvx + "\"", "--les-solver=Dense",
						  "--precond=ILU" });
	ASSERT_EQ(res.m_exitCode, 0) << res.m_stdout.toStdString();
	// the choice really switches the linear solver: a dense matrix of all states
	JacobianFigures fig = jacobianFigures(m_dir + "/k/log/summary.txt");
	EXPECT_EQ(fig.m_matrix, "dense");
	EXPECT_GE(fig.m_unknowns, 78);
	EXPECT_TRUE(QFileInfo(kvx).isFile());
	EXPECT_TRUE(QFileInfo(m_dir + "/k/results").isDir());
	EXPECT_TRUE(QDir(m_dir + "/k/results").entryList(QDir::Files).isEmpty());
	EXPECT_TRUE(res.m_stdout.contains("Writing KVX-file: " + kvx)) << res.m_stdout.toStdString();
}


TEST_F(SolverProgram, KVXFileThatIsTheProjectIsRefused) {
	QString project = copyProject(EXAMPLE_PROJECT, "same.rmxml");
	QFile f(project);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	const QByteArray before = f.readAll();
	f.close();
	SolverRun res = run({ project, "--KVX-output-file=" + m_dir + "/./same.rmxml" });
	EXPECT_EQ(res.m_exitCode, 1);
	EXPECT_TRUE((res.m_stdout + res.m_stderr).contains("is the project file")) << res.m_stderr.toStdString();
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), before);
}


TEST_F(SolverProgram, FailedResultWritingIsNoSuccess) {
	// a file where the results directory belongs: the run completes, writing its results cannot
	QString project = copyProject(EXAMPLE_PROJECT, "w.rmxml");
	QDir().mkpath(m_dir + "/w");
	QFile blocking(m_dir + "/w/results");
	ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
	blocking.close();

	SolverRun res = run({ project });
	EXPECT_EQ(res.m_exitCode, 1) << res.m_stdout.toStdString();
	QStringList errors = errorLines(m_dir + "/w/log/screenlog.txt");
	ASSERT_FALSE(errors.isEmpty());
	EXPECT_TRUE(errors.last().contains(m_dir + "/w/results")) << errors.last().toStdString();
	EXPECT_TRUE(QFileInfo(m_dir + "/w/log/summary.txt").isFile()) << "the statistics come before the results";
}



TEST_F(SolverProgram, ImpossibleInputsEndTheRunWithoutResults) {
	QFile example(EXAMPLE_PROJECT);
	ASSERT_TRUE(example.open(QIODevice::ReadOnly));
	const QByteArray base = example.readAll();
	const struct { const char * m_name; const char * m_from; const char * m_to; const char * m_message; } cases[] = {
		{ "absorptance", "<AbsorptionCoefficient>0.6</AbsorptionCoefficient>", "<AbsorptionCoefficient>2</AbsorptionCoefficient>",
		  "Component 0: absorption coefficient 2 lies outside 0 to 1." },
		{ "nan", "<InitialTemperature>20</InitialTemperature>", "<InitialTemperature>nan</InitialTemperature>",
		  "Room: initial temperature is not a number." },
		// the heating set point as an annual schedule without its hourly values
		{ "annual", "<SetPointSchedule>\n\t\t\t\t<Type>2</Type>", "<SetPointSchedule>\n\t\t\t\t<Type>3</Type>",
		  "Heating: set point schedule holds 0 annual values, 8760 are needed (one for each hour of the year)." },
		// a device never ends: refused as a file that cannot be read
		{ "device", "<ShadingFile></ShadingFile>", "<ShadingFile>/dev/zero</ShadingFile>",
		  "Cannot open shading file '/dev/zero'." },
	};
	for (const auto & c : cases) {
		QByteArray damaged = base;
		ASSERT_TRUE(damaged.contains(c.m_from)) << c.m_from;
		damaged.replace(damaged.indexOf(c.m_from), (int)qstrlen(c.m_from), c.m_to);
		const QString project = m_dir + "/" + c.m_name + ".rmxml";
		QFile f(project);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(damaged);
		f.close();
		const QString kvx = m_dir + "/" + c.m_name + ".kvx";
		SolverRun res = run({ project, "--KVX-output-file=" + kvx });
		EXPECT_EQ(res.m_exitCode, 1) << c.m_name;
		const QString log = readFile(m_dir + "/" + c.m_name + "/log/screenlog.txt");
		EXPECT_TRUE(log.contains(c.m_message)) << log.toStdString();
		EXPECT_FALSE(QFileInfo::exists(m_dir + "/" + c.m_name + "/results")) << c.m_name;
		EXPECT_FALSE(QFileInfo::exists(kvx)) << c.m_name;
	}
}


TEST_F(SolverProgram, FullDiskKeepsThePreviousResultsWhole) {
	QString project = copyProject(EXAMPLE_PROJECT, "full.rmxml");
	const QString results = m_dir + "/full/results";
	const QString kvx = m_dir + "/full.kvx";
	ASSERT_EQ(run({ project, "--KVX-output-file=" + kvx }).m_exitCode, 0);
	const QStringList files = { "states.tsv", "wall_states.tsv", "wall_fluxes.tsv", "summary.txt" };
	QStringList before;
	for (const QString & f : files)
		before << readFile(results + "/" + f);
	const QString kvxBefore = readFile(kvx);
	ASSERT_FALSE(kvxBefore.isEmpty());

	// another project, whose results would differ
	QFile f(project);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	QByteArray changed = f.readAll().replace("<InitialTemperature>20</InitialTemperature>", "<InitialTemperature>24</InitialTemperature>");
	f.close();
	ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
	f.write(changed);
	f.close();

	// the disk fills while the tables are written: states.tsv fits, wall_states.tsv does not
	{
		ZULTest::FileSizeLimit limit(1500000);
		SolverRun res = run({ project, "--KVX-output-file=" + kvx });
		EXPECT_EQ(res.m_exitCode, 1);
		EXPECT_TRUE(res.m_stdout.contains("(File too large).")) << res.m_stdout.toStdString();
		EXPECT_TRUE(res.m_stdout.contains("Error writing result files into '" + results + "'.")) << res.m_stdout.toStdString();
	}
	for (int i = 0; i < files.size(); ++i)
		EXPECT_TRUE(readFile(results + "/" + files[i]) == before[i]) << files[i].toStdString() << " was replaced";
	EXPECT_EQ(QDir(results).entryList(QDir::Files | QDir::Hidden).size(), files.size()) << "temporary files left";
	EXPECT_EQ(readFile(kvx), kvxBefore);

	// a disk without any room: the aggregated output file keeps its previous content
	{
		ZULTest::FileSizeLimit limit(0);
		SolverRun res = run({ project, "--disable-output", "--KVX-output-file=" + kvx });
		EXPECT_EQ(res.m_exitCode, 1);
		EXPECT_TRUE(res.m_stdout.contains("Error writing output file '" + kvx + "'.")) << res.m_stdout.toStdString();
	}
	EXPECT_EQ(readFile(kvx), kvxBefore);
}
