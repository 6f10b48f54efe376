// What an importer meets beyond the drivers' road: resource locations as importers write them, a result
// table per instance, the tolerance of the experiment, and messages that say why a value reference is refused.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "FmuLibrary.h"
#include "FmuTestDriver.h"
#include "FmuTestSetup.h"

namespace {

// Shared by the instances of all tests through CALLBACKS and only ever appended to, so a test
// clears it just before the call whose messages it checks. Otherwise an older message could
// satisfy a search.
std::string g_log;

// Stores one line per message as the status number and the text, so an fmi2Error (3) with the
// message "text" becomes "3 text". The variable arguments are not read, so the message is kept
// unformatted; a null message becomes an empty text.
void collect(fmi2ComponentEnvironment, fmi2String, fmi2Status status, fmi2String, fmi2String message, ...) {
	g_log += std::to_string((int)status) + " " + (message != nullptr ? message : "") + "\n";
}

// Only the logger is given; the memory, step-finished and environment entries stay null. It lives
// at namespace scope because FMI 2 wants the structure to stay valid as long as an instance uses
// it.
const fmi2CallbackFunctions CALLBACKS = { collect, nullptr, nullptr, nullptr, nullptr };

/*! The unpacked test FMU's folder (the resource location without "file://" and "/resources"). */
const std::string FMU_DIR = FMU_UNPACKED_DIR;

/*! A co-simulation instance, initialised with the test's initial input; tolerance < 0: none defined. */
fmi2Component startCoSimulation(const FmuLibrary & fmu, const char * name, const std::string & resources,
								double tolerance = FmuTestSetup::TOLERANCE, const char * resultRoot = nullptr) {
	// The last argument turns logging on, since the table test looks for messages such as "FMU
	// outputs written to" from these instances.
	fmi2Component c = fmu.instantiate(name, fmi2CoSimulation, FmuTestSetup::FMU_GUID, resources.c_str(), &CALLBACKS,
									  fmi2False, fmi2True);
	// A null return reports only a failed instantiation. The statuses of the later set-up calls
	// are not passed on to the caller.
	if (c == nullptr)
		return nullptr;
	// The root is set on the fresh instance, before the experiment is set up. Without one the
	// variable is left alone and the FMU uses its default root.
	if (resultRoot != nullptr) {
		const fmi2ValueReference root = FmuTestSetup::VR_RESULTS_ROOT;
		fmu.setString(c, &root, 1, &resultRoot);
	}
	// A tolerance of -1 clears the tolerance-defined flag, and FMI then ignores the number itself.
	// Start time is 0 and the stop time is declared as defined.
	fmu.setupExperiment(c, tolerance > 0 ? fmi2True : fmi2False, tolerance, 0, fmi2True, FmuTestSetup::STOP_TIME);
	fmu.enterInitializationMode(c);
	const fmi2ValueReference in = FmuTestSetup::VR_TEST_INPUT;
	const fmi2Real input = FmuTestSetup::INITIAL_INPUT;
	// The input is set inside initialisation mode, so it is already in place when that mode is
	// left.
	fmu.setReal(c, &in, 1, &input);
	fmu.exitInitializationMode(c);
	return c;
}

/*! Steps an instance through [t0, t1) in 600 s steps with the test schedule plus an offset; false on a failed step. */
bool simulate(const FmuLibrary & fmu, fmi2Component c, double t0, double t1, double extraInput = 0) {
	const fmi2ValueReference in = FmuTestSetup::VR_TEST_INPUT;
	// The instance must already stand at t0, because the step times are passed on as given. From 0
	// to 3600 this makes six steps, the last starting at 3000. A span that is no multiple of 600 s
	// runs past t1: 700 s would end at 1200.
	for (double t = t0; t < t1; t += 600) {
		// The schedule is sampled at the start of the step and set before the step is taken. The
		// offset lets two instances run the same schedule with different heat.
		const fmi2Real input = FmuTestDriver::scheduledInput(t) + extraInput;
		fmu.setReal(c, &in, 1, &input);
		if (fmu.doStep(c, t, 600, fmi2True) != fmi2OK)
			return false;
	}
	return true;
}

// Returns the first output in kelvin. It uses EXPECT because ASSERT returns without a value and so
// does not compile in a function that returns one.
double airTemperature(const FmuLibrary & fmu, fmi2Component c) {
	const fmi2ValueReference vr = FmuTestSetup::VR_OUTPUT_1;
	fmi2Real y = 0;
	EXPECT_EQ(fmu.getReal(c, &vr, 1, &y), fmi2OK);
	return y;
}

// A file that cannot be opened gives an empty list, so the line counts in the tests fail instead
// of the access to a missing line. Empty parts are skipped, so the final line break adds no line.
QStringList tableLines(const QString & file) {
	QFile f(file);
	if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
		return QStringList();
	return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace


// Instantiates once per spelling of the resource location. An accepted one must give an instance,
// a refused one a null pointer and a message that names the cause.
TEST(FmuInstance, ResourceLocationsOfThisMachineOnly) {
	FmuLibrary fmu(FmuTestSetup::FMU_BINARY);
	// a folder name that a file URI must percent-encode
	QTemporaryDir tmp;
	const std::string spaced = tmp.path().toStdString() + "/fmu folder";
	// The link gives the unpacked FMU a second path with a blank in it. The URI below spells that
	// blank as %20, a name that does not exist on disk, so it only works if the FMU decodes it.
	ASSERT_EQ(::symlink(FMU_DIR.c_str(), spaced.c_str()), 0);
	const std::string encoded = tmp.path().toStdString() + "/fmu%20folder";
	const std::string accepted[] = {
		"file://" + FMU_DIR + "/resources",
		"file://localhost" + FMU_DIR + "/resources",
		"file://LocalHost" + FMU_DIR + "/resources/",
		"file:" + FMU_DIR + "/resources",
		"file://" + encoded + "/resources",
		FMU_DIR + "/resources",
	};
	for (const std::string & location : accepted) {
		g_log.clear();
		fmi2Component c = fmu.instantiate("location", fmi2CoSimulation, FmuTestSetup::FMU_GUID, location.c_str(),
										  &CALLBACKS, fmi2False, fmi2False);
		EXPECT_NE(c, nullptr) << location << ": " << g_log;
		fmu.freeInstance(c);
	}
	struct Refused { std::string m_location; const char * m_message; };
	const Refused refused[] = {
		{ "file://otherhost" + FMU_DIR + "/resources", "names the host 'otherhost'" },
		{ "file://localhost.example.com" + FMU_DIR + "/resources", "names the host 'localhost.example.com'" },
		{ "http://localhost" + FMU_DIR + "/resources", "is no file URI" },
		{ "file://" + FMU_DIR + "/resources%zz", "bad percent encoding" },
		{ "file://localhost", "holds no absolute path" },
		{ "", "resource location is empty" },
	};
	for (const Refused & r : refused) {
		g_log.clear();
		EXPECT_EQ(fmu.instantiate("location", fmi2CoSimulation, FmuTestSetup::FMU_GUID, r.m_location.c_str(),
								  &CALLBACKS, fmi2False, fmi2False), nullptr) << r.m_location;
		EXPECT_NE(g_log.find(r.m_message), std::string::npos) << r.m_location << ": " << g_log;
	}
}


// Covers three situations in turn: two names under the default root, two instances sharing one
// explicit root, and a root where no folder can be made.
TEST(FmuInstance, EveryInstanceKeepsItsOwnTable) {
	FmuLibrary fmu(FmuTestSetup::FMU_BINARY);
	const std::string resources = FmuTestSetup::RESOURCE_LOCATION;

	// the default root: the export's root with a folder per instance
	const QString defaultRoot = QStringLiteral(FMU_TEST_RESULT_ROOT);
	// Folders left by an earlier run must go first. An existing table is not replaced but diverts
	// the new one to another file name, so the checks below would read old results.
	QDir(defaultRoot + QStringLiteral("/Room A")).removeRecursively();
	QDir(defaultRoot + QStringLiteral("/Room_.._B")).removeRecursively();
	g_log.clear();
	fmi2Component a = startCoSimulation(fmu, "Room A", resources);
	// The slashes in the name become underscores, giving the folder "Room_.._B". Taken literally,
	// the name would lead out of its own folder.
	fmi2Component b = startCoSimulation(fmu, "Room/../B", resources);
	ASSERT_NE(a, nullptr);
	ASSERT_NE(b, nullptr);
	ASSERT_TRUE(simulate(fmu, a, 0, 7200));
	// The extra 1000 on the input must make B warmer than A. If the two instances shared their
	// state, the temperatures would not differ like this.
	ASSERT_TRUE(simulate(fmu, b, 0, 7200, 1000));
	const double airA = airTemperature(fmu, a), airB = airTemperature(fmu, b);
	EXPECT_GT(airB, airA + 0.1);
	// The temperatures were read beforehand because the handles end here. fmi2Terminate is not
	// called, so freeing alone has to write the tables.
	fmu.freeInstance(a);
	fmu.freeInstance(b);
	const QStringList tableA = tableLines(defaultRoot + QStringLiteral("/Room A/results/fmu_outputs.tsv"));
	const QStringList tableB = tableLines(defaultRoot + QStringLiteral("/Room_.._B/results/fmu_outputs.tsv"));
	ASSERT_EQ(tableA.size(), 4); // caption, hours 0, 1, 2
	ASSERT_EQ(tableB.size(), 4);
	// The last row belongs to 7200 s, when the temperature was read. The table holds degrees
	// Celsius in its second column, the output kelvin, hence the 273.15; 1e-4 leaves room for
	// rounded digits.
	EXPECT_NEAR(tableA.back().split(QLatin1Char('\t'))[1].toDouble(), airA - 273.15, 1e-4);
	EXPECT_NEAR(tableB.back().split(QLatin1Char('\t'))[1].toDouble(), airB - 273.15, 1e-4);
	EXPECT_NE(g_log.find("FMU outputs written to '" + defaultRoot.toStdString() + "/Room A/results/fmu_outputs.tsv'"),
			  std::string::npos) << g_log;

	// two instances handed the same root: the second freed does not replace the first one's table, and says so
	QTemporaryDir dir;
	const std::string shared = dir.path().toStdString();
	g_log.clear();
	// With an explicit root there is no folder per instance: both tables are headed for
	// results/fmu_outputs.tsv directly below it.
	fmi2Component c = startCoSimulation(fmu, "same", resources, FmuTestSetup::TOLERANCE, shared.c_str());
	fmi2Component d = startCoSimulation(fmu, "same", resources, FmuTestSetup::TOLERANCE, shared.c_str());
	ASSERT_TRUE(simulate(fmu, c, 0, 3600));
	ASSERT_TRUE(simulate(fmu, d, 0, 7200));
	// The order of freeing decides who gets the plain file name. The different run lengths tell
	// the tables apart: one hour gives a caption and two rows, so 3 lines, and two hours give 4.
	fmu.freeInstance(c);
	fmu.freeInstance(d);
	EXPECT_EQ(tableLines(dir.filePath(QStringLiteral("results/fmu_outputs.tsv"))).size(), 3);
	EXPECT_EQ(tableLines(dir.filePath(QStringLiteral("results/fmu_outputs_2.tsv"))).size(), 4);
	EXPECT_NE(g_log.find("holds the table of another instance or run; the outputs of this instance went to '"
						 + shared + "/results/fmu_outputs_2.tsv'"), std::string::npos) << g_log;

	// a root that cannot be written is an error of fmi2Terminate, not a success
	QFile blocker(dir.filePath(QStringLiteral("blocked")));
	// A plain file stands where the root folder should be, so "results" cannot be created below
	// it.
	ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	const std::string blocked = shared + "/blocked";
	fmi2Component e = startCoSimulation(fmu, "blocked", resources, FmuTestSetup::TOLERANCE, blocked.c_str());
	// The steps still succeed; the unusable root is reported only when the table is to be written.
	ASSERT_TRUE(simulate(fmu, e, 0, 3600));
	g_log.clear();
	EXPECT_EQ(fmu.terminate(e), fmi2Error);
	EXPECT_NE(g_log.find("Cannot write the FMU outputs to '" + blocked + "/results'"), std::string::npos) << g_log;
	fmu.freeInstance(e);
}


// Checks that the experiment's tolerance really reaches the integrator: each tighter value must
// bring the hourly temperatures closer to those of a very accurate run.
TEST(FmuInstance, TighterToleranceComesCloserToTheReference) {
	FmuLibrary fmu(FmuTestSetup::FMU_BINARY);
	const std::string resources = FmuTestSetup::RESOURCE_LOCATION;
	// the largest hourly difference of the room air temperature over a day to a run at 1e-9
	auto hourly = [&](double tolerance) {
		// Collects 24 values, at the end of hours 1 to 24. Each pass continues the same instance
		// from where the last one stopped, and a null instance gives an empty list after the
		// failure is recorded.
		std::vector<double> air;
		fmi2Component c = startCoSimulation(fmu, "tolerance", resources, tolerance);
		EXPECT_NE(c, nullptr);
		for (double t = 0; t < 86400 && c != nullptr; t += 3600) {
			EXPECT_TRUE(simulate(fmu, c, t, t + 3600));
			air.push_back(airTemperature(fmu, c));
		}
		fmu.freeInstance(c);
		return air;
	};
	const std::vector<double> reference = hourly(1e-9);
	auto deviation = [&reference](const std::vector<double> & air) {
		double d = 0;
		for (std::size_t h = 0; h < reference.size() && h < air.size(); ++h)
			d = std::max(d, std::fabs(air[h] - reference[h]));
		return d;
	};
	const double coarse = deviation(hourly(1e-2));
	const double standard = deviation(hourly(3e-6));
	const double fine = deviation(hourly(1e-7));
	EXPECT_LT(standard, coarse);
	EXPECT_LT(fine, standard);
	// Besides the order of the three deviations, the finest run has to stay within 0.005 K of the
	// reference at each hour.
	EXPECT_LT(fine, 0.005);
	// no tolerance: the model's own accuracy, the one of 3e-6 (RZ::REFERENCE_TOLERANCE)
	EXPECT_EQ(hourly(-1), hourly(3e-6));

	// a tolerance beyond the sane range is clamped, with a warning
	g_log.clear();
	// No step is taken, so the warning must already come during set-up or initialisation.
	fmi2Component c = startCoSimulation(fmu, "tolerance", resources, 0.5);
	EXPECT_NE(g_log.find("The tolerance 0.5 lies outside"), std::string::npos) << g_log;
	fmu.freeInstance(c);
}


// Passes one value reference at a time to a function that must refuse it, and checks that the
// logged text gives the specific reason.
TEST(FmuInstance, RefusedValueReferencesSayWhy) {
	FmuLibrary fmu(FmuTestSetup::FMU_BINARY);
	fmi2Component c = startCoSimulation(fmu, "references", FmuTestSetup::RESOURCE_LOCATION);
	ASSERT_NE(c, nullptr);
	// The instance created through FmuLibrary is handed to functions from this handle, so both
	// must refer to the same loaded library. dlopen on a file that is already loaded returns that
	// library and raises its count, which dlclose lowers again.
	void * handle = dlopen(FmuTestSetup::FMU_BINARY, RTLD_NOW | RTLD_LOCAL);
	ASSERT_NE(handle, nullptr);
	auto setInteger = reinterpret_cast<fmi2SetIntegerTYPE *>(dlsym(handle, "fmi2SetInteger"));
	auto getString = reinterpret_cast<fmi2GetStringTYPE *>(dlsym(handle, "fmi2GetString"));
	fmi2Real v = 1;
	fmi2Integer i = 1;
	fmi2String s = "text";
	// The message is matched as a part of the log, so a case may leave out the function name. The
	// calls capture the test's locals by reference and must not outlive them.
	struct Case { fmi2ValueReference m_vr; std::function<fmi2Status(const fmi2ValueReference *)> m_call; const char * m_message; };
	// The references cover outputs, a state derivative, variables of another type, variables known
	// by name but not exported here, and the unknown number 7.
	const Case cases[] = {
		{ 1001, [&](const fmi2ValueReference * vr) { return fmu.setReal(c, vr, 1, &v); },
		  "fmi2SetReal: variable 1001 (RoomAirTemperature) is an output and cannot be set." },
		{ 1010, [&](const fmi2ValueReference * vr) { return fmu.setReal(c, vr, 1, &v); },
		  "variable 1010 (OperativeTemperature) is an output and cannot be set." },
		{ 200000, [&](const fmi2ValueReference * vr) { return fmu.setReal(c, vr, 1, &v); },
		  "variable 200000 is a state derivative and cannot be set." },
		{ 42, [&](const fmi2ValueReference * vr) { return fmu.setReal(c, vr, 1, &v); },
		  "fmi2SetReal: variable 42 (ResultRootDir) is a String variable (use fmi2SetString)." },
		{ 42, [&](const fmi2ValueReference * vr) { return fmu.getReal(c, vr, 1, &v); },
		  "fmi2GetReal: variable 42 (ResultRootDir) is a String variable (use fmi2GetString)." },
		{ 1001, [&](const fmi2ValueReference * vr) { return fmu.setString(c, vr, 1, &s); },
		  "fmi2SetString: variable 1001 is a Real variable (use fmi2SetReal)." },
		{ 2001, [&](const fmi2ValueReference * vr) { return getString(c, vr, 1, &s); },
		  "fmi2GetString: variable 2001 is a Real variable (use fmi2GetReal)." },
		{ 2001, [&](const fmi2ValueReference * vr) { return setInteger(c, vr, 1, &i); },
		  "fmi2SetInteger: variable 2001 is a Real variable (use fmi2SetReal)." },
		{ 2002, [&](const fmi2ValueReference * vr) { return fmu.setReal(c, vr, 1, &v); },
		  "variable 2002 (VapourSourceInput) is not part of this FMU: it is exported only with the moisture balance "
		  "and the hygrothermal interface." },
		{ 1020, [&](const fmi2ValueReference * vr) { return fmu.getReal(c, vr, 1, &v); },
		  "variable 1020 (RoomAirRelativeHumidity) is not part of this FMU" },
		{ 7, [&](const fmi2ValueReference * vr) { return fmu.getReal(c, vr, 1, &v); },
		  "fmi2GetReal: unknown value reference 7." },
		{ 7, [&](const fmi2ValueReference * vr) { return setInteger(c, vr, 1, &i); },
		  "fmi2SetInteger: unknown value reference 7 (the FMU has no variables of this type)." },
	};
	for (const Case & k : cases) {
		// Without this a message from an earlier case could satisfy the search, since several
		// cases share a reference.
		g_log.clear();
		EXPECT_EQ(k.m_call(&k.m_vr), fmi2Error) << k.m_message;
		EXPECT_NE(g_log.find(k.m_message), std::string::npos) << g_log;
	}
	fmu.freeInstance(c);
	dlclose(handle);
}
