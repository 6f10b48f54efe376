/* A small FMI 2.0 co-simulation importer in plain C, for the test that an exported FMU runs from
   a copy in a fresh folder: loads <dir>/binaries/linux64/<model>.so, simulates one day in steps of
   600 s with the test input schedule, writes the FMU's table into <dir>, and checks every status.
   Arguments: unpacked FMU folder, model identifier, GUID. Exit code 0 when every call succeeded. */
#include <dlfcn.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "FMI2_Functions.h"

/* Prints the message text as received and leaves the variable arguments unread, so a placeholder
   such as %s shows up literally. */
static void logger(fmi2ComponentEnvironment env, fmi2String name, fmi2Status status, fmi2String category,
				   fmi2String message, ...) {
	(void)env; (void)name;
	printf("[%d %s] %s\n", (int)status, category, message);
}

/* Reports a missing symbol but lets the caller go on, so one run lists all missing functions
   before main() gives up. */
static void * resolve(void * lib, const char * name) {
	void * f = dlsym(lib, name);
	if (f == NULL)
		printf("missing function %s\n", name);
	return f;
}

/* Returns from the enclosing function, so it fits only where 1 is a valid return value. Any status
   but fmi2OK counts as failure, fmi2Warning included. */
#define CHECK(call, name) if ((call) != fmi2OK) { printf("%s failed\n", name); return 1; }

int main(int argc, char * argv[]) {
	char binary[4096], resources[4096];
	/* Wrong usage ends with 2, which keeps it apart from the 1 of a failed call. */
	if (argc != 4)
		return 2;
	snprintf(binary, sizeof(binary), "%s/binaries/linux64/%s.so", argv[1], argv[2]);
	snprintf(resources, sizeof(resources), "file://%s/resources", argv[1]);
	/* RTLD_NOW binds all symbols here, so a library with unresolved functions fails at loading and
	   not in the middle of the simulation. */
	void * lib = dlopen(binary, RTLD_NOW | RTLD_LOCAL);
	if (lib == NULL) {
		printf("dlopen failed: %s\n", dlerror());
		return 1;
	}
	fmi2InstantiateTYPE * instantiate = (fmi2InstantiateTYPE *)resolve(lib, "fmi2Instantiate");
	fmi2SetStringTYPE * setString = (fmi2SetStringTYPE *)resolve(lib, "fmi2SetString");
	fmi2SetupExperimentTYPE * setup = (fmi2SetupExperimentTYPE *)resolve(lib, "fmi2SetupExperiment");
	fmi2EnterInitializationModeTYPE * enter = (fmi2EnterInitializationModeTYPE *)resolve(lib, "fmi2EnterInitializationMode");
	fmi2ExitInitializationModeTYPE * exitInit = (fmi2ExitInitializationModeTYPE *)resolve(lib, "fmi2ExitInitializationMode");
	fmi2SetRealTYPE * setReal = (fmi2SetRealTYPE *)resolve(lib, "fmi2SetReal");
	fmi2GetRealTYPE * getReal = (fmi2GetRealTYPE *)resolve(lib, "fmi2GetReal");
	fmi2DoStepTYPE * doStep = (fmi2DoStepTYPE *)resolve(lib, "fmi2DoStep");
	fmi2TerminateTYPE * terminate = (fmi2TerminateTYPE *)resolve(lib, "fmi2Terminate");
	fmi2FreeInstanceTYPE * freeInstance = (fmi2FreeInstanceTYPE *)resolve(lib, "fmi2FreeInstance");
	if (!instantiate || !setString || !setup || !enter || !exitInit || !setReal || !getReal || !doStep || !terminate
		|| !freeInstance)
		return 1;

	/* Without a step-finished callback fmi2DoStep has to complete before it returns, which the
	   loop below relies on. */
	const fmi2CallbackFunctions callbacks = { logger, NULL, NULL, NULL, NULL };
	fmi2Component c = instantiate("isolated", fmi2CoSimulation, argv[3], resources, &callbacks, fmi2False, fmi2True);
	if (c == NULL) {
		printf("fmi2Instantiate failed\n");
		return 1;
	}
	const fmi2ValueReference root = 42, input = 2001, outputs[2] = { 1001, 1010 };
	const fmi2String rootDir = argv[1];
	CHECK(setString(c, &root, 1, &rootDir), "fmi2SetString");
	CHECK(setup(c, fmi2True, 1e-5, 0, fmi2True, 86400), "fmi2SetupExperiment");
	CHECK(enter(c), "fmi2EnterInitializationMode");
	const double initial = 500;
	/* The 500 counts for the initialization only; the loop sets 300 before the first step. */
	CHECK(setReal(c, &input, 1, &initial), "fmi2SetReal");
	CHECK(exitInit(c), "fmi2ExitInitializationMode");
	double y[2] = { 0, 0 };
	for (int k = 0; k < 144; ++k) {
		const double t = 600.0*k;
		/* Gives 300 for k = 0 to 35 and 0 from k = 36 (21600 s) on; the last step starts at 85800
		   s. */
		const double u = (t >= 21600 && t < 86400) ? 0 : 300;
		CHECK(setReal(c, &input, 1, &u), "fmi2SetReal");
		CHECK(doStep(c, t, 600, fmi2True), "fmi2DoStep");
		CHECK(getReal(c, outputs, 2, y), "fmi2GetReal");
		/* Written as a negated range so that NaN, for which every comparison is false, is refused
		   too. */
		if (!(y[0] > 273.15 - 30 && y[0] < 273.15 + 60 && y[1] > 273.15 - 30 && y[1] < 273.15 + 60)) {
			printf("implausible outputs %g %g K at %g s\n", y[0], y[1], t + 600);
			return 1;
		}
	}
	CHECK(terminate(c), "fmi2Terminate");
	freeInstance(c);
	printf("after one day: room air %.2f C, operative %.2f C\n", y[0] - 273.15, y[1] - 273.15);
	return 0;
}
