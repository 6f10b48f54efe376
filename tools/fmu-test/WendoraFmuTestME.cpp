// WendoraFmuTestME: drives the test FMU through FMI 2.0 model exchange, integrating its states
// with explicit Euler steps of 1 s over two days, and writes "OutputValues_ME.txt".
#include <fstream>
#include <iostream>
#include <vector>

#include "ZUL_MessageHandler.h"

#include "FmuTestDriver.h"
#include "FmuTestSetup.h"

namespace {

/*! FMI logger of the model-exchange driver: only errors are shown; the text is passed on as
	it is (its printf placeholders are not filled). */
void logHandler(fmi2ComponentEnvironment, fmi2String, fmi2Status status, fmi2String, fmi2String message, ...) {
	FmuTestDriver::noteLoggedStatus(status);
	if (status == fmi2Error)
		ZUL::sendMessage(message != nullptr ? message : "", ZUL::Error, "[logHandler]", -1);
}


int simulate(const FmuLibrary & fmu) {
	fmi2Component c = nullptr;
	int res = FmuTestDriver::startInstance(fmu, fmi2ModelExchange, FmuTestSetup::RESULT_DIR_ME, logHandler, c);
	if (res != 0)
		return res;

	FmuTestDriver::InstanceGuard instance(fmu, c);
	const size_t n = FmuTestSetup::STATE_COUNT;
	std::vector<fmi2Real> x(n, 0.0);
	std::vector<fmi2Real> dx(n, 0.0);
	FmuTestDriver::checkStatus(fmu.setTime(c, 0), "fmi2SetTime");
	FmuTestDriver::checkStatus(fmu.getContinuousStates(c, x.data(), n), "fmi2GetContinuousStates");
	FmuTestDriver::checkStatus(fmu.getDerivatives(c, dx.data(), n), "fmi2GetDerivatives");
	FmuTestDriver::checkStatus(fmu.exitInitializationMode(c), "fmi2ExitInitializationMode");

	const char * const OUTPUT_FILE = "OutputValues_ME.txt";
	std::ofstream out;
	if (!FmuTestDriver::openOutputFile(out, OUTPUT_FILE))
		return 1;

	const fmi2ValueReference inputRef = FmuTestSetup::VR_TEST_INPUT;
	// the loop runs on past the stop time of the experiment
	for (long k = 0; k < static_cast<long>(FmuTestSetup::SIMULATED_SPAN); ++k) {
		const double t = static_cast<double>(k);
		// explicit Euler with the derivatives of the previous round: the time set here lags the
		// states by one step, as in the importers this driver imitates
		for (size_t i = 0; i < n; ++i)
			x[i] += dx[i];
		FmuTestDriver::checkStatus(fmu.setTime(c, t), "fmi2SetTime");
		FmuTestDriver::checkStatus(fmu.setContinuousStates(c, x.data(), n), "fmi2SetContinuousStates");
		const fmi2Real input = FmuTestDriver::scheduledInput(t);
		FmuTestDriver::checkStatus(fmu.setReal(c, &inputRef, 1, &input), "fmi2SetReal");
		FmuTestDriver::checkStatus(fmu.getDerivatives(c, dx.data(), n), "fmi2GetDerivatives");
		fmi2Boolean enterEventMode = fmi2False;
		fmi2Boolean terminateSimulation = fmi2False;
		FmuTestDriver::checkStatus(fmu.completedIntegratorStep(c, fmi2True, &enterEventMode, &terminateSimulation),
								   "fmi2CompletedIntegratorStep");
		if (k % 60 == 0)
			FmuTestDriver::writeOutputs(fmu, c, t, out, std::cout);
	}

	instance.free();
	return FmuTestDriver::closeOutputFile(out, OUTPUT_FILE);
}

} // namespace


int main() {
	return FmuTestDriver::runDriver(simulate);
}
