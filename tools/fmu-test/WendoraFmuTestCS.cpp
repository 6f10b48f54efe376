// WendoraFmuTestCS: drives the test FMU through FMI 2.0 co-simulation in communication steps of
// 600 s over two days, rolling back two of every three steps through the saved FMU state, and
// writes "OutputValues_CS.txt".
#include <fstream>
#include <iostream>

#include "ZUL_MessageHandler.h"

#include "FmuTestDriver.h"
#include "FmuTestSetup.h"

namespace {

/*! FMI logger of the co-simulation driver: errors as errors, every other status as a progress
	line; the text is passed on as it is (its printf placeholders are not filled). */
void logHandler(fmi2ComponentEnvironment, fmi2String, fmi2Status status, fmi2String, fmi2String message, ...) {
	FmuTestDriver::noteLoggedStatus(status);
	const std::string text = message != nullptr ? message : "";
	if (status == fmi2Error)
		ZUL::sendMessage(text, ZUL::Error, "[logHandler]", -1);
	else
		ZUL::sendMessage(text + "\n", ZUL::Progress, "[logHandler]", -1);
}


int simulate(const FmuLibrary & fmu) {
	const double COMMUNICATION_STEP = 600;
	fmi2Component c = nullptr;
	int res = FmuTestDriver::startInstance(fmu, fmi2CoSimulation, FmuTestSetup::RESULT_DIR_CS, logHandler, c);
	if (res != 0)
		return res;
	FmuTestDriver::InstanceGuard instance(fmu, c);
	FmuTestDriver::checkStatus(fmu.exitInitializationMode(c), "fmi2ExitInitializationMode");

	const char * const OUTPUT_FILE = "OutputValues_CS.txt";
	std::ofstream out;
	if (!FmuTestDriver::openOutputFile(out, OUTPUT_FILE))
		return 1;

	const fmi2ValueReference inputRef = FmuTestSetup::VR_TEST_INPUT;
	// the loop runs on past the stop time of the experiment: the FMU keeps stepping
	const long stepCount = static_cast<long>(FmuTestSetup::SIMULATED_SPAN / COMMUNICATION_STEP);
	for (long k = 0; k < stepCount; ++k) {
		const double t = COMMUNICATION_STEP * k;
		const fmi2Real input = FmuTestDriver::scheduledInput(t);
		FmuTestDriver::checkStatus(fmu.setReal(c, &inputRef, 1, &input), "fmi2SetReal");
		FmuTestDriver::checkStatus(fmu.getFMUstate(c, &instance.m_state), "fmi2GetFMUstate");
		// two steps that are rolled back, then the one that stands
		FmuTestDriver::checkStatus(fmu.doStep(c, t, COMMUNICATION_STEP, fmi2False), "fmi2DoStep");
		FmuTestDriver::checkStatus(fmu.setFMUstate(c, instance.m_state), "fmi2SetFMUstate");
		FmuTestDriver::checkStatus(fmu.doStep(c, t, COMMUNICATION_STEP, fmi2False), "fmi2DoStep");
		FmuTestDriver::checkStatus(fmu.setFMUstate(c, instance.m_state), "fmi2SetFMUstate");
		FmuTestDriver::checkStatus(fmu.doStep(c, t, COMMUNICATION_STEP, fmi2True), "fmi2DoStep");
		FmuTestDriver::writeOutputs(fmu, c, t, out, std::cout);
	}

	instance.free();
	return FmuTestDriver::closeOutputFile(out, OUTPUT_FILE);
}

} // namespace


int main() {
	return FmuTestDriver::runDriver(simulate);
}
