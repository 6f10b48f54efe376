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

/*! Runs a driver body: loads the FMU binary, reports load errors and failed calls, returns the exit code. */
int runDriver(int (*body)(const FmuLibrary & fmu));

/*! Notes the status of an FMU log message (the drivers' loggers call it): an error or fatal message
	makes the FMI call during which it came a failed one (checkStatus(), checkLog()). */
void noteLoggedStatus(fmi2Status status);

/*! Ends the driver (ZUL::Exception, exit code 1) after an FMI call that failed: a status other than
	fmi2OK and fmi2Warning ("%1 failed (status %2)."), or an error the FMU logged during the call
	("%1 reported an error."), with the function's name. A driver that went on would write frozen or
	undefined outputs and end as if it had succeeded. */
void checkStatus(fmi2Status status, const char * function);

/*! checkStatus() for a function without status (fmi2FreeInstance): the errors logged during it. */
void checkLog(const char * function);

/*! Frees an instance (and its saved FMU state) when the driver ends with a failed call. */
class InstanceGuard {
public:
	InstanceGuard(const FmuLibrary & fmu, fmi2Component c) : m_fmu(fmu), m_c(c) {}
	~InstanceGuard();
	/*! The state saved with fmi2GetFMUstate, freed before the instance. */
	fmi2FMUstate	m_state = nullptr;
	/*! Frees state and instance now, checking both calls (the regular end of a driver). */
	void free();
private:
	const FmuLibrary &	m_fmu;
	fmi2Component		m_c;
	bool				m_freed = false;
};

} // namespace FmuTestDriver

#endif // FmuTestDriverH
