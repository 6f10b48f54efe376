// Steps shared by the model-exchange and the co-simulation test driver.
#ifndef FmuTestDriverH
#define FmuTestDriverH

#include <fstream>
#include <iosfwd>

#include "FmuLibrary.h"

namespace FmuTestDriver {

/*! Input heat flow of the test schedule at time t in s: 0 W within the hours 6 to 24 of the
	first day, 300 W otherwise. */
double scheduledInput(double t);

/*! Instantiates the test FMU, hands it the result directory, sets up the experiment, enters the
	initialisation mode and sets the initial input. Returns the exit code of a failed start
	(1) or 0 when the instance is ready in initialisation mode (then \a c holds it). */
int startInstance(const FmuLibrary & fmu, fmi2Type type, const char * resultDir,
				  fmi2CallbackLogger logger, fmi2Component & c);

/*! Reads both outputs and writes the file line and the console line for time t in s. */
void writeOutputs(const FmuLibrary & fmu, fmi2Component c, double t, std::ostream & file, std::ostream & console);

/*! Opens a driver's output file in the working directory, truncated, fixed notation for it and
	the console. False after an error message when it cannot be created. */
bool openOutputFile(std::ofstream & out, const char * fileName);

/*! Closes the output file: 0 when every line reached it, else 1 after an error message (a
	driver whose file lost lines has not done its job). */
int closeOutputFile(std::ofstream & out, const char * fileName);

/*! Runs a driver body: loads the FMU binary, reports load errors, returns the exit code. */
int runDriver(int (*body)(const FmuLibrary & fmu));

} // namespace FmuTestDriver

#endif // FmuTestDriverH
