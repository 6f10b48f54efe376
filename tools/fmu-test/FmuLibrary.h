// Run-time binding to the FMI 2.0 binary of an unpacked FMU.
#ifndef FmuLibraryH
#define FmuLibraryH

#include <string>

#include "FMI2_Functions.h"

/*! Opens the shared library of an unpacked FMU and resolves the FMI 2.0 functions that the
	test drivers call. The library stays loaded for the lifetime of this object.
*/
class FmuLibrary {
public:
	/*! Loads the binary; throws ZUL::Exception when the file cannot be loaded or lacks a function. */
	explicit FmuLibrary(const std::string & binaryPath);
	~FmuLibrary();

	FmuLibrary(const FmuLibrary &) = delete;
	FmuLibrary & operator=(const FmuLibrary &) = delete;

	fmi2InstantiateTYPE *                 instantiate = nullptr;
	fmi2FreeInstanceTYPE *                freeInstance = nullptr;
	fmi2TerminateTYPE *                   terminate = nullptr;
	fmi2SetupExperimentTYPE *             setupExperiment = nullptr;
	fmi2EnterInitializationModeTYPE *     enterInitializationMode = nullptr;
	fmi2ExitInitializationModeTYPE *      exitInitializationMode = nullptr;
	fmi2SetRealTYPE *                     setReal = nullptr;
	fmi2GetRealTYPE *                     getReal = nullptr;
	fmi2SetStringTYPE *                   setString = nullptr;
	fmi2SetTimeTYPE *                     setTime = nullptr;
	fmi2GetContinuousStatesTYPE *         getContinuousStates = nullptr;
	fmi2SetContinuousStatesTYPE *         setContinuousStates = nullptr;
	fmi2GetDerivativesTYPE *              getDerivatives = nullptr;
	fmi2CompletedIntegratorStepTYPE *     completedIntegratorStep = nullptr;
	fmi2GetFMUstateTYPE *                 getFMUstate = nullptr;
	fmi2SetFMUstateTYPE *                 setFMUstate = nullptr;
	fmi2FreeFMUstateTYPE *                freeFMUstate = nullptr;
	fmi2DoStepTYPE *                      doStep = nullptr;

private:
	void * resolve(const char * name);

	void *		m_handle = nullptr;
	std::string	m_binaryPath;
};

#endif // FmuLibraryH
