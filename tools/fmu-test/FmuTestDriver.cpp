/*
 * Carries both drivers from loading the library to the exit code. runDriver() loads the FMU and
 * runs the driver's body, which gets its instance from startInstance() and hands it to an
 * InstanceGuard. Errors that the FMU logs are counted in g_loggedErrors, and the next
 * checkStatus() turns that count or a bad status into an exception. The exception unwinds through
 * the guard, which frees the instance, to runDriver(), which reports it and returns 1. The counter
 * is shared by the whole process, so it cannot tell instances apart.
 */
#include "FmuTestDriver.h"

#include <exception>
#include <iomanip>
#include <iostream>
#include <ostream>

#include "ZUL_ArgString.h"

#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"

#include "FmuTestSetup.h"

namespace FmuTestDriver {

namespace {

/*! Does nothing: the drivers do not wait for asynchronous steps. */
void stepFinished(fmi2ComponentEnvironment, fmi2Status) {}

const double CELSIUS_OFFSET = 273.15;

/*! Error messages the FMU logged since the last checked call. */
int g_loggedErrors = 0;

const char * statusName(fmi2Status status) {
	switch (status) {
		case fmi2OK:		return "fmi2OK";
		case fmi2Warning:	return "fmi2Warning";
		case fmi2Discard:	return "fmi2Discard";
		case fmi2Error:		return "fmi2Error";
		case fmi2Fatal:		return "fmi2Fatal";
		case fmi2Pending:	return "fmi2Pending";
		default:			return "unknown";
	}
}

} // namespace


void noteLoggedStatus(fmi2Status status) {
	if (status == fmi2Error || status == fmi2Fatal)
		++g_loggedErrors;
}


void checkStatus(fmi2Status status, const char * function) {
	// Copied and cleared before either throw, so a logged error is charged to one call only: with
	// status fmi2OK and one logged error, this call throws and the next starts from 0.
	const int logged = g_loggedErrors;
	g_loggedErrors = 0;
	if (status != fmi2OK && status != fmi2Warning)
		throw ZUL::Exception(ZUL::ArgString("%1 failed (status %2).").arg(function).arg(statusName(status)), "[main]");
	if (logged > 0)
		throw ZUL::Exception(ZUL::ArgString("%1 reported an error.").arg(function), "[main]");
}


void checkLog(const char * function) {
	checkStatus(fmi2OK, function);
}


// Calls the FMU without checkStatus(), because an exception leaving a destructor ends the program,
// and this one may run while another exception unwinds.
InstanceGuard::~InstanceGuard() {
	if (m_freed)
		return;
	if (m_state != nullptr)
		m_fmu.freeFMUstate(m_c, &m_state);
	m_fmu.freeInstance(m_c);
}


void InstanceGuard::free() {
	// Set before the checked calls: if one of them throws, the destructor must not free the same
	// instance again.
	m_freed = true;
	if (m_state != nullptr)
		checkStatus(m_fmu.freeFMUstate(m_c, &m_state), "fmi2FreeFMUstate");
	m_fmu.freeInstance(m_c);
	checkLog("fmi2FreeInstance");
}


double scheduledInput(double t) {
	// Half-open interval on absolute time: 21000 s gives 300, 21600 s gives 0, and 86400 s gives
	// 300 again for good, as t is not reduced to the hour of the day.
	return (t >= 21600 && t < 86400) ? 0 : 300;
}


int startInstance(const FmuLibrary & fmu, fmi2Type type, const char * resultDir,
				  fmi2CallbackLogger logger, fmi2Component & c)
{
	const char * const FUNC_ID = "[main]";
	// the record must outlive the instance: FMUs may keep a pointer to it (one instance per run)
	static const fmi2CallbackFunctions callbacks = { logger, nullptr, nullptr, stepFinished, nullptr };

	// The last argument turns logging on; checkStatus() relies on the logger to learn of errors
	// that a status does not show.
	c = fmu.instantiate(FmuTestSetup::INSTANCE_NAME, type, FmuTestSetup::FMU_GUID,
						FmuTestSetup::RESOURCE_LOCATION, &callbacks, fmi2True, fmi2True);
	if (c == nullptr) {
		ZUL::sendMessage("Error instantiating model.", ZUL::Error, FUNC_ID, -1);
		return 1;
	}
	// Drops errors logged while instantiating, which would otherwise be charged to fmi2SetString.
	g_loggedErrors = 0;

	const fmi2ValueReference resultRootRef = FmuTestSetup::VR_RESULTS_ROOT;
	const fmi2String resultRoot = resultDir;
	checkStatus(fmu.setString(c, &resultRootRef, 1, &resultRoot), "fmi2SetString");

	checkStatus(fmu.setupExperiment(c, fmi2True, FmuTestSetup::TOLERANCE, FmuTestSetup::START_TIME,
									fmi2True, FmuTestSetup::STOP_TIME), "fmi2SetupExperiment");

	const fmi2Status entered = fmu.enterInitializationMode(c);
	if (entered != fmi2OK) {
		// the instance is left as it is, like the FMI importers we test against
		ZUL::sendMessage(ZUL::ArgString("fmi2EnterInitializationMode failed (status %1).").arg(statusName(entered)),
						 ZUL::Error, FUNC_ID, -1);
		return 1;
	}
	g_loggedErrors = 0;

	const fmi2ValueReference inputRef = FmuTestSetup::VR_TEST_INPUT;
	const fmi2Real input = FmuTestSetup::INITIAL_INPUT;
	checkStatus(fmu.setReal(c, &inputRef, 1, &input), "fmi2SetReal");
	return 0;
}


void writeOutputs(const FmuLibrary & fmu, fmi2Component c, double t, std::ostream & file, std::ostream & console) {
	const fmi2ValueReference outputRefs[2] = { FmuTestSetup::VR_OUTPUT_1, FmuTestSetup::VR_OUTPUT_2 };
	fmi2Real y[2] = { 0, 0 };
	checkStatus(fmu.getReal(c, outputRefs, 2, y), "fmi2GetReal");
	const double hours = t / 3600;
	// The width holds for one value only and is set anew each time. At t = 600 the hours print as
	// 0.17, and a file line has 8 + 10 + 10 = 28 characters.
	console << "t = " << std::setw(8) << std::setprecision(2) << hours << " h"
			<< std::setw(10) << y[1] - CELSIUS_OFFSET << std::endl;
	file << std::setw(8) << std::setprecision(2) << hours
		 << std::setw(10) << y[0] - CELSIUS_OFFSET
		 << std::setw(10) << y[1] - CELSIUS_OFFSET << std::endl;
}


bool openOutputFile(std::ofstream & out, const char * fileName) {
	out.open(fileName, std::ios_base::out | std::ios_base::trunc);
	if (!out) {
		ZUL::sendMessage(ZUL::ArgString("Cannot create output file '%1'.").arg(fileName), ZUL::Error, "[main]", -1);
		return false;
	}
	// Without fixed notation, the precision of 2 in writeOutputs() would mean significant digits,
	// and 47.83 would print as 48.
	out << std::fixed;
	std::cout << std::fixed;
	return true;
}


int closeOutputFile(std::ofstream & out, const char * fileName) {
	out.close();
	// Closing flushes the buffer, and the stream keeps earlier write failures, so this one test
	// covers all lines.
	if (!out) {
		ZUL::sendMessage(ZUL::ArgString("Error writing output file '%1'.").arg(fileName), ZUL::Error, "[main]", -1);
		return 1;
	}
	return 0;
}


int runDriver(int (*body)(const FmuLibrary & fmu)) {
	try {
		// Local to the try block, so the body's guard has freed its instance before the library
		// object goes.
		FmuLibrary fmu(FmuTestSetup::FMU_BINARY);
		return body(fmu);
	}
	catch (ZUL::Exception & ex) {
		ex.reportErrors();
		return 1;
	}
	catch (std::exception & ex) {
		ZUL::sendMessage(ex.what(), ZUL::Error, "[main]", -1);
		return 1;
	}
}

} // namespace FmuTestDriver
