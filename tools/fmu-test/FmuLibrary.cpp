/*
 * Loads the shared library of an FMU and binds its FMI 2 functions to typed pointers, through
 * which callers then use the model. The constructor checks the file, opens it and looks up each
 * function, so an object exists only with the full set bound. The pointers are valid until the
 * destructor unloads the library.
 */
#include "FmuLibrary.h"

#include <dlfcn.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

#include "SharedObjectCheck.h"

FmuLibrary::FmuLibrary(const std::string & binaryPath) :
	m_binaryPath(binaryPath)
{
	const char * const FUNC_ID = "[FmuLibrary::FmuLibrary]";
	// a file cut short would be mapped all the same, and the first access beyond its end kills the program
	checkSharedObject(binaryPath);
	// RTLD_NOW makes unresolved functions fail here, with a reason, instead of at their first
	// call. RTLD_LOCAL keeps the fmi2 names of this binary from serving libraries loaded later.
	m_handle = dlopen(binaryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
	if (m_handle == nullptr) {
		// dlerror() clears its message when read, so it is called once and kept.
		const char * reason = dlerror();
		throw ZUL::Exception(ZUL::ArgString("Cannot load FMU binary '%1': %2")
							 .arg(binaryPath).arg(reason != nullptr ? reason : "unknown error"), FUNC_ID);
	}
	try {
		instantiate = reinterpret_cast<fmi2InstantiateTYPE *>(resolve("fmi2Instantiate"));
		freeInstance = reinterpret_cast<fmi2FreeInstanceTYPE *>(resolve("fmi2FreeInstance"));
		terminate = reinterpret_cast<fmi2TerminateTYPE *>(resolve("fmi2Terminate"));
		setupExperiment = reinterpret_cast<fmi2SetupExperimentTYPE *>(resolve("fmi2SetupExperiment"));
		enterInitializationMode = reinterpret_cast<fmi2EnterInitializationModeTYPE *>(resolve("fmi2EnterInitializationMode"));
		exitInitializationMode = reinterpret_cast<fmi2ExitInitializationModeTYPE *>(resolve("fmi2ExitInitializationMode"));
		setReal = reinterpret_cast<fmi2SetRealTYPE *>(resolve("fmi2SetReal"));
		getReal = reinterpret_cast<fmi2GetRealTYPE *>(resolve("fmi2GetReal"));
		setString = reinterpret_cast<fmi2SetStringTYPE *>(resolve("fmi2SetString"));
		setTime = reinterpret_cast<fmi2SetTimeTYPE *>(resolve("fmi2SetTime"));
		getContinuousStates = reinterpret_cast<fmi2GetContinuousStatesTYPE *>(resolve("fmi2GetContinuousStates"));
		setContinuousStates = reinterpret_cast<fmi2SetContinuousStatesTYPE *>(resolve("fmi2SetContinuousStates"));
		getDerivatives = reinterpret_cast<fmi2GetDerivativesTYPE *>(resolve("fmi2GetDerivatives"));
		completedIntegratorStep = reinterpret_cast<fmi2CompletedIntegratorStepTYPE *>(resolve("fmi2CompletedIntegratorStep"));
		getFMUstate = reinterpret_cast<fmi2GetFMUstateTYPE *>(resolve("fmi2GetFMUstate"));
		setFMUstate = reinterpret_cast<fmi2SetFMUstateTYPE *>(resolve("fmi2SetFMUstate"));
		freeFMUstate = reinterpret_cast<fmi2FreeFMUstateTYPE *>(resolve("fmi2FreeFMUstate"));
		doStep = reinterpret_cast<fmi2DoStepTYPE *>(resolve("fmi2DoStep"));
	}
	catch (...) {
		// The destructor does not run for an object whose constructor throws, so the handle is
		// released here.
		dlclose(m_handle);
		throw;
	}
}


FmuLibrary::~FmuLibrary() {
	dlclose(m_handle);
}


// Needs m_handle to be open. A null address counts as a missing function, and the exception names
// it.
void * FmuLibrary::resolve(const char * name) {
	const char * const FUNC_ID = "[FmuLibrary::resolve]";
	void * symbol = dlsym(m_handle, name);
	if (symbol == nullptr)
		throw ZUL::Exception(ZUL::ArgString("FMU binary '%1' does not provide the function '%2'.")
							 .arg(m_binaryPath).arg(name), FUNC_ID);
	return symbol;
}
