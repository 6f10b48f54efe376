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

} // namespace


double scheduledInput(double t) {
	return (t >= 21600 && t < 86400) ? 0 : 300;
}


int startInstance(const FmuLibrary & fmu, fmi2Type type, const char * resultDir,
				  fmi2CallbackLogger logger, fmi2Component & c)
{
	const char * const FUNC_ID = "[main]";
	// the record must outlive the instance: FMUs may keep a pointer to it (one instance per run)
	static const fmi2CallbackFunctions callbacks = { logger, nullptr, nullptr, stepFinished, nullptr };

	c = fmu.instantiate(FmuTestSetup::INSTANCE_NAME, type, FmuTestSetup::FMU_GUID,
						FmuTestSetup::RESOURCE_LOCATION, &callbacks, fmi2True, fmi2True);
	if (c == nullptr) {
		ZUL::sendMessage("Error instantiating model.", ZUL::Error, FUNC_ID, -1);
		return 1;
	}

	const fmi2ValueReference resultRootRef = FmuTestSetup::VR_RESULTS_ROOT;
	const fmi2String resultRoot = resultDir;
	fmu.setString(c, &resultRootRef, 1, &resultRoot);

	fmu.setupExperiment(c, fmi2True, FmuTestSetup::TOLERANCE, FmuTestSetup::START_TIME,
						fmi2True, FmuTestSetup::STOP_TIME);

	if (fmu.enterInitializationMode(c) != fmi2OK)
		return 1; // the instance is left as it is, like the FMI importers we test against

	const fmi2ValueReference inputRef = FmuTestSetup::VR_TEST_INPUT;
	const fmi2Real input = FmuTestSetup::INITIAL_INPUT;
	fmu.setReal(c, &inputRef, 1, &input);
	return 0;
}


void writeOutputs(const FmuLibrary & fmu, fmi2Component c, double t, std::ostream & file, std::ostream & console) {
	const fmi2ValueReference outputRefs[2] = { FmuTestSetup::VR_OUTPUT_1, FmuTestSetup::VR_OUTPUT_2 };
	fmi2Real y[2] = { 0, 0 };
	fmu.getReal(c, outputRefs, 2, y);
	const double hours = t / 3600;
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
	out << std::fixed;
	std::cout << std::fixed;
	return true;
}


int closeOutputFile(std::ofstream & out, const char * fileName) {
	out.close();
	if (!out) {
		ZUL::sendMessage(ZUL::ArgString("Error writing output file '%1'.").arg(fileName), ZUL::Error, "[main]", -1);
		return 1;
	}
	return 0;
}


int runDriver(int (*body)(const FmuLibrary & fmu)) {
	try {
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
