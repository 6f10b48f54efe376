// WendoraSolver: runs one Wendora project without the GUI. It reads the project through the
// engine, builds the room model and then either exports it (FMU or Modelica package) or
// simulates it with the solver framework and writes results, statistics and the optional KVX file.

#include <clocale>
#include <iostream>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"
#include "ZUL_StringUtils.h"

#include "MERIDO_SolverControlFramework.h"

#include "Ornex_Directories.h"

#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_WendoraModelInterface.h"

#include "ConsoleSolverNotify.h"
#include "SolverArgs.h"

namespace {

/*! Error message with verbosity -1: always shown, and written to the log once it is open. */
void reportError(const std::string & text) {
	ZUL::sendMessage(text, ZUL::Error, "[main]", -1);
}

void reportError(const ZUL::ArgString & text) {
	ZUL::sendMessage(text, ZUL::Error, "[main]", -1);
}

/*! Creates one directory level when it is missing; a failure shows when the log file is opened. */
void createDirectoryLevel(const QString & dir) {
	if (!QDir(dir).exists())
		QDir().mkdir(dir);
}

/*! Reads and initialises the model: project, climate databases, solver choices, init.
	Any engine error is rethrown with "Error initializing model." on top of its stack.
*/
void initializeModel(RZ::WendoraModelInterface & model, RZ::Database & db, const SolverArgs & args,
					 const QString & projectFile)
{
	try {
		model.readProject(projectFile, db);
		model.initClimate(Ornex::Directories::databasesDir() + "/DB_climate",
						  Ornex::Directories::userDataDir() + "/DB_climate");
		// the texts mean what the engine gives them; they select its integrator and linear solver
		if (args.hasOption("les-solver"))
			model.m_lesSolver = QString::fromStdString(args.option("les-solver"));
		if (args.hasOption("integrator"))
			model.m_integrator = QString::fromStdString(args.option("integrator"));
		if (args.hasOption("precond"))
			model.m_preconditioner = QString::fromStdString(args.option("precond"));
		model.init(db);
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, "Error initializing model.", "[main]");
	}
}

/*! Integrates the model from its start to its end time and writes statistics and outputs. */
void simulate(RZ::WendoraModelInterface & model, const SolverArgs & args, const QString & outputRoot) {
	const char * const FUNC_ID = "[main]";
	MERIDO::SolverControlFramework framework(&model);
	framework.logDirectory = ZUL::Path(outputRoot.toStdString() + "/log");
	framework.setOutputScheduler(&model);

	ConsoleSolverNotify notify;
	model.m_notificationHandler = &notify;

	QString resultDir = outputRoot + "/results";
	createDirectoryLevel(resultDir);
	model.m_resultDir = resultDir;
	// the result tables go into their files while the run goes on (or nowhere): the whole record of an annual
	// run would need twenty megabytes
	if (args.isFlagSet("disable-output"))
		model.m_outputManager.discardTables();
	else
		model.m_outputManager.streamOutputFiles(resultDir);

	try {
		framework.restart(0);
	}
	catch (...) {
		// the notifier dies with this scope: the model must not call it afterwards
		model.m_notificationHandler = nullptr;
		throw;
	}
	model.m_notificationHandler = nullptr;
	framework.writeStatistics();

	model.m_outputManager.updateAggregatedOutputs();
	if (!args.isFlagSet("disable-output")) {
		ZUL::sendMessage(ZUL::ArgString("Writing results to: %1\n").arg(resultDir.toStdString()), ZUL::Progress, FUNC_ID, 1);
		model.m_outputManager.writeOutputFiles(resultDir);
	}
	if (args.hasOption("KVX-output-file")) {
		ZUL::sendMessage(ZUL::ArgString("Writing KVX-file: %1\n").arg(args.m_aggregatedOutputFile.str()), ZUL::Progress, FUNC_ID, 1);
		model.m_outputManager.writeKVXOutputs(QString::fromStdString(args.m_aggregatedOutputFile.str()));
	}
}

/*! Everything after the log file has been opened: model set-up, then export or simulation.
	Returns the exit code; errors leave as exceptions.
*/
int run(const SolverArgs & args, const QString & projectFile, const QString & outputRoot) {
	std::unique_ptr<RZ::WendoraModelInterface> model(new RZ::WendoraModelInterface);
	std::unique_ptr<RZ::Database> db(new RZ::Database);

	initializeModel(*model, *db, args, projectFile);

	// "fmu-export" wins over "modelica-export"
	if (args.hasOption("fmu-export")) {
		if (!model->export2FMU(args.m_installDir, args.m_inputProjectFile, args.m_fmuExportFile, args.m_fmuResultRootDir)) {
			reportError(ZUL::ArgString("Error creating fmu '%1'.").arg(args.m_fmuExportFile.str()));
			return 1;
		}
		return 0;
	}
	if (args.hasOption("modelica-export")) {
		model->export2Modelica(args.m_modelicaExportTarget);
		return 0;
	}

	simulate(*model, args, outputRoot);
	return 0;
}

} // namespace


int main(int argc, char * argv[]) {
	const char * const FUNC_ID = "[main]";

	// these decide where the user data and the database directories are
	Ornex::Directories::appname = "Wendora";
	Ornex::Directories::devdir = "WendoraApp";

	ZUL::setConsoleUTF8();

	QCoreApplication app(argc, argv);
	// Qt takes the whole C locale from the environment; the character set is wanted (the command line
	// arrives in it), decimal commas of a German locale in printf/strtod number texts are not
	std::setlocale(LC_NUMERIC, "C");

	SolverArgs args;
	try {
		args.parse(argc, argv);
	}
	catch (std::exception & ex) {
		// text that cannot be read in the local encoding: say so instead of aborting
		if (ZUL::Exception * zex = dynamic_cast<ZUL::Exception *>(&ex))
			zex->reportErrors();
		else
			reportError(ex.what());
		reportError("Invalid command line.");
		return 1;
	}

	if (args.handleDefaultFlags(std::cout))
		return 0;

	if (args.isFlagSet("version")) {
		std::cout << "WENDORA Solver\n"
				  << "Simulation of one room over a reference year with the summer heat protection\n"
				  << "assessment of DIN 4108-2 and the comfort categories of EN 15251.\n"
				  << "Time integration with SUNDIALS CVODE, built on Qt.\n"
				  << "\n" << std::endl;
		RZ::WendoraModel::printVersionStrings();
		MERIDO::SolverControlFramework::printVersionInfo();
		return 0;
	}

	// a mistyped option would otherwise run with a default the user did not want (results in another folder)
	const std::vector<std::string> commandLineErrors = args.commandLineErrors();
	if (!commandLineErrors.empty()) {
		for (const std::string & e : commandLineErrors)
			reportError(e);
		reportError("Invalid command line.");
		return 1;
	}

	if (args.m_args.size() < 2) {
		args.printHelp(std::cerr);
		return 1;
	}

	QString projectFile = QString::fromStdString(args.m_inputProjectFile.str());
	if (!QFileInfo(projectFile).isFile()) {
		// no log file is open yet: this goes to the console only
		reportError(ZUL::ArgString("Project file '%1' does not exist.").arg(projectFile.toStdString()));
		return 1;
	}

	// the KVX table written over the project would lose the user's project after the run
	if (args.hasOption("KVX-output-file")) {
		const QString kvx = QString::fromStdString(args.m_aggregatedOutputFile.str());
		if (QFileInfo(kvx).canonicalFilePath() == QFileInfo(projectFile).canonicalFilePath()) {
			reportError(ZUL::ArgString("The KVX output file '%1' is the project file.").arg(kvx.toStdString()));
			return 1;
		}
	}

	// the whole path of the output root, as a user who names a new folder expects
	QString outputRoot = QString::fromStdString(args.m_outputRootDir.str());
	if (!QDir().mkpath(outputRoot + "/log"))
		reportError(ZUL::ArgString("Cannot create the output directory '%1'.").arg((outputRoot + "/log").toStdString()));

	ZUL::MessageHandler * handler = ZUL::MessageRouter::instance().currentHandler();
	handler->setConsoleVerbosity(ZUL::string2val<int>(args.option("verbosity-level")));

	std::string logFile = (outputRoot + "/log/screenlog.txt").toStdString();
	std::string errmsg;
	if (!handler->openLogFile(logFile, false, errmsg)) {
		reportError(ZUL::ArgString("Error creating log file '%1'.").arg(logFile));
		return 1;
	}

	ZUL::sendMessage(ZUL::ArgString("Wendora %1, %2\n").arg(RZ::LONG_VERSION)
					 .arg(QDateTime::currentDateTime().toString(Qt::TextDate).toStdString()), ZUL::Progress, FUNC_ID, 1);
	ZUL::sendMessage(std::string(70, '-') + "\n\n", ZUL::Progress, FUNC_ID, 1);

	try {
		return run(args, projectFile, outputRoot);
	}
	catch (ZUL::Exception & ex) {
		ex.reportErrors();
	}
	catch (std::exception & ex) {
		reportError(ex.what());
	}
	return 1;
}
