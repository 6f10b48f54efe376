// The FMI 2.0 functions of the room FMU binary: thin C entry points into FMI2::Instance.
#include <exception>
#include <mutex>
#include <set>
#include <vector>

#include "FMI2_Functions.h"
#include "FMI2_Instance.h"
#include "FMI2_MessageForwarder.h"

using FMI2::Instance;

namespace {

/*! The live instances of the binary. A handle is looked up here before it is used, so a freed
	or foreign handle (an importer's second fmi2FreeInstance, a stale pointer) is refused instead
	of being dereferenced. */
std::mutex g_instancesMutex;
// Guarded by g_instancesMutex. fmi2Instantiate adds a handle, fmi2FreeInstance removes it, and
// instanceOf() looks it up.
std::set<fmi2Component> g_instances;

/*! The instance of a component handle; null for a handle that is no live instance, which every
	function refuses. */
Instance * instanceOf(fmi2Component c) {
	// The lock covers the lookup only and is released before the instance is used, so a long step
	// of one instance does not hold up the others. An instance must therefore not be freed while
	// another thread is still inside a call on it.
	std::lock_guard<std::mutex> lock(g_instancesMutex);
	// The set compares addresses and does not dereference the handle. The cast is valid because
	// the stored pointers were Instance pointers when they were inserted.
	return g_instances.count(c) != 0 ? static_cast<Instance *>(c) : nullptr;
}

/*! Runs one FMI call on an instance: engine messages reach its logger, no C++ exception leaves
	the binary (it becomes fmi2Error with the reason logged). */
template <typename F>
fmi2Status call(fmi2Component c, F f) {
	Instance * inst = instanceOf(c);
	if (inst == nullptr)
		return fmi2Error;
	// Declared outside the try block, so it is still in force while the handlers below log the
	// exception.
	FMI2::MessageForwarder::Scope scope(inst);
	try {
		return f(*inst);
	}
	catch (std::exception & ex) {
		inst->log(fmi2Error, "logStatusError", ex.what());
	}
	catch (...) {
		inst->log(fmi2Error, "logStatusError", "Unexpected error in the FMU.");
	}
	// Reached only from the two handlers, after the reason was logged.
	return fmi2Error;
}

/*! call() for the functions of one interface type: refused, with a log message, on an instance of the other. */
template <typename F>
fmi2Status callFor(fmi2Type type, const char * function, fmi2Component c, F f) {
	// The type is checked inside call(), so an unknown handle is refused first and the message for
	// a wrong type reaches the logger of the instance concerned.
	return call(c, [=](Instance & inst) {
		if (inst.type() != type)
			return inst.refuse(std::string(function) + (type == fmi2ModelExchange
				? " is a model-exchange function, but the instance is for co-simulation."
				: " is a co-simulation function, but the instance is for model exchange."));
		return f(inst);
	});
}

// Shorthand for the model-exchange functions. The co-simulation side has a single user,
// fmi2DoStep, which goes through callFor() directly.
template <typename F>
fmi2Status callME(const char * function, fmi2Component c, F f) {
	return callFor(fmi2ModelExchange, function, c, f);
}

/*! The FMU state behind a handle of this instance, null after logging for a handle from elsewhere. */
Instance::State * stateOf(Instance & inst, fmi2FMUstate FMUstate, const char * function) {
	// The cast alone reads nothing. The pointer must not be dereferenced until ownsState() has
	// recognised it, since an importer may pass a state that is already freed.
	Instance::State * state = static_cast<Instance::State *>(FMUstate);
	if (FMUstate == nullptr)
		inst.nullArgument(function);
	else if (!inst.ownsState(state)) {
		inst.refuse(std::string(function) + ": the FMU state was not created by this instance or was freed.");
		return nullptr;
	}
	// Also reached with a null FMUstate, where state is null as well, so callers need to test for
	// null only.
	return state;
}

// Gives fmi2Error in both cases: with a message for a live instance, silently for an unknown
// handle, which has no logger.
fmi2Status notSupported(fmi2Component c, const char * function) {
	return call(c, [function](Instance & inst) {
		inst.log(fmi2Error, "logStatusError", std::string(function) + " is not supported by this FMU.");
		return fmi2Error;
	});
}

/*! Variables of a type the FMU has none of: only an empty request succeeds. */
fmi2Status noVariables(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const char * function) {
	// An empty request is answered before vr is looked at, so vr may be null here. The handle must
	// still be a live instance.
	if (nvr == 0)
		return instanceOf(c) != nullptr ? fmi2OK : fmi2Error;
	return call(c, [vr, function](Instance & inst) {
		if (vr == nullptr)
			return inst.nullArgument(function);
		// With nvr above zero there is at least one reference, and the first one stands for the
		// whole request in the message.
		return inst.misusedReference(vr[0], function);
	});
}

} // namespace


extern "C" {

// The text is a literal that lives as long as the binary is loaded; the importer must not free it.
// No instance is needed, so there is no handle to check.
const char * fmi2GetTypesPlatform(void) {
	return "default";
}

const char * fmi2GetVersion(void) {
	return "2.0";
}

fmi2Status fmi2SetDebugLogging(fmi2Component c, fmi2Boolean loggingOn, size_t, const fmi2String[]) {
	// one category for all messages: the category list is not needed
	return call(c, [=](Instance & inst) {
		// Only fmi2True switches logging on; another nonzero value counts as off. The other flags
		// in these functions are converted in the same way.
		inst.setLogging(loggingOn == fmi2True);
		return fmi2OK;
	});
}

fmi2Component fmi2Instantiate(fmi2String instanceName, fmi2Type fmuType, fmi2String fmuGUID,
							  fmi2String fmuResourceLocation, const fmi2CallbackFunctions * functions,
							  fmi2Boolean, fmi2Boolean loggingOn)
{
	// call() cannot be used here because there is no instance yet. This block takes its place in
	// keeping exceptions inside the binary, and a failure becomes the null handle.
	try {
		Instance * inst = Instance::create(instanceName, fmuType, fmuGUID, fmuResourceLocation, functions, loggingOn == fmi2True);
		if (inst != nullptr) {
			std::lock_guard<std::mutex> lock(g_instancesMutex);
			// From here on the other functions accept the handle. A null result of create() is not
			// registered, so a null handle stays refused everywhere.
			g_instances.insert(inst);
		}
		return inst;
	}
	catch (...) {
		return nullptr;
	}
}

// The order matters: the results are written while the handle is still registered, because call()
// refuses it afterwards. The status of that call is ignored, so a failed write does not keep the
// instance from being freed.
void fmi2FreeInstance(fmi2Component c) {
	// the outputs of an instance that was not terminated are written now (a failure is logged as an error)
	call(c, [](Instance & inst) {
		if (inst.phase() != Instance::P_Terminated)
			inst.writeResults();
		return fmi2OK;
	});
	{
		std::lock_guard<std::mutex> lock(g_instancesMutex);
		// The erase decides who deletes. Of two calls with the same handle one gets the count 1
		// and goes on, the other gets 0 and returns, so the instance is deleted once.
		if (g_instances.erase(c) == 0)
			return; // freed before, or never an instance of this binary
	}
	// Done after the lock is released, so the destructor does not block lookups for other
	// instances. No new call can find the handle any more.
	delete static_cast<Instance *>(c);
}

fmi2Status fmi2SetupExperiment(fmi2Component c, fmi2Boolean toleranceDefined, fmi2Real tolerance,
							   fmi2Real startTime, fmi2Boolean stopTimeDefined, fmi2Real stopTime)
{
	// Tolerance and stop time are passed on even when they are not defined; the flag in front of
	// each tells whether the number means anything.
	return call(c, [=](Instance & inst) {
		return inst.setupExperiment(toleranceDefined == fmi2True, tolerance, startTime, stopTimeDefined == fmi2True, stopTime);
	});
}

fmi2Status fmi2EnterInitializationMode(fmi2Component c) {
	return call(c, [](Instance & inst) { return inst.enterInitializationMode(); });
}

fmi2Status fmi2ExitInitializationMode(fmi2Component c) {
	return call(c, [](Instance & inst) { return inst.exitInitializationMode(); });
}

fmi2Status fmi2Terminate(fmi2Component c) {
	return call(c, [](Instance & inst) { return inst.terminate(); });
}

fmi2Status fmi2Reset(fmi2Component c) {
	return call(c, [](Instance & inst) { return inst.reset(); });
}

// Reading and writing variables goes through call() instead of callFor(), as these functions
// belong to both interface types.
fmi2Status fmi2GetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Real value[]) {
	return call(c, [=](Instance & inst) { return inst.getReal(vr, nvr, value); });
}

// The value array has no name because it is not touched: an empty request has nothing to deliver,
// and any other is refused.
fmi2Status fmi2GetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Integer[]) {
	return noVariables(c, vr, nvr, "fmi2GetInteger");
}

fmi2Status fmi2GetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2Boolean[]) {
	return noVariables(c, vr, nvr, "fmi2GetBoolean");
}

fmi2Status fmi2GetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, fmi2String value[]) {
	return call(c, [=](Instance & inst) { return inst.getString(vr, nvr, value); });
}

fmi2Status fmi2SetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Real value[]) {
	return call(c, [=](Instance & inst) { return inst.setReal(vr, nvr, value); });
}

fmi2Status fmi2SetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Integer[]) {
	return noVariables(c, vr, nvr, "fmi2SetInteger");
}

fmi2Status fmi2SetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2Boolean[]) {
	return noVariables(c, vr, nvr, "fmi2SetBoolean");
}

fmi2Status fmi2SetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr, const fmi2String value[]) {
	return call(c, [=](Instance & inst) { return inst.setString(vr, nvr, value); });
}

fmi2Status fmi2GetFMUstate(fmi2Component c, fmi2FMUstate * FMUstate) {
	// The lambda copies the pointer, not the handle it points to, so an assignment to *FMUstate
	// reaches the importer's variable.
	return call(c, [=](Instance & inst) {
		if (FMUstate == nullptr)
			return inst.nullArgument("fmi2GetFMUstate");
		// a null handle asks for a new state, any other must be one of this instance to update
		Instance::State * state = nullptr;
		// The assignment inside the condition is skipped for a null handle, which leaves state
		// null for saveState(). A refused handle returns before *FMUstate is changed.
		if (*FMUstate != nullptr && (state = stateOf(inst, *FMUstate, "fmi2GetFMUstate")) == nullptr)
			return fmi2Error;
		*FMUstate = inst.saveState(state);
		return fmi2OK;
	});
}

fmi2Status fmi2SetFMUstate(fmi2Component c, fmi2FMUstate FMUstate) {
	return call(c, [=](Instance & inst) {
		const Instance::State * state = stateOf(inst, FMUstate, "fmi2SetFMUstate");
		return state != nullptr ? inst.restoreState(*state) : fmi2Error;
	});
}

fmi2Status fmi2FreeFMUstate(fmi2Component c, fmi2FMUstate * FMUstate) {
	return call(c, [=](Instance & inst) {
		if (FMUstate == nullptr)
			return inst.nullArgument("fmi2FreeFMUstate");
		if (*FMUstate == nullptr)
			return fmi2OK; // nothing to free
		Instance::State * state = stateOf(inst, *FMUstate, "fmi2FreeFMUstate");
		if (state == nullptr)
			return fmi2Error;
		// The importer's handle is cleared afterwards, so freeing through the same variable again
		// ends at the null check above with fmi2OK.
		inst.freeState(state);
		*FMUstate = nullptr;
		return fmi2OK;
	});
}

fmi2Status fmi2SerializedFMUstateSize(fmi2Component c, fmi2FMUstate FMUstate, size_t * size) {
	return call(c, [=](Instance & inst) {
		if (size == nullptr)
			return inst.nullArgument("fmi2SerializedFMUstateSize");
		// The size comes from serializing the state in full and counting the bytes, so it follows
		// the format by itself when that changes.
		const Instance::State * state = stateOf(inst, FMUstate, "fmi2SerializedFMUstateSize");
		if (state == nullptr)
			return fmi2Error;
		*size = inst.serialize(*state).size();
		return fmi2OK;
	});
}

fmi2Status fmi2SerializeFMUstate(fmi2Component c, fmi2FMUstate FMUstate, fmi2Byte serializedState[], size_t size) {
	return call(c, [=](Instance & inst) {
		if (serializedState == nullptr)
			return inst.nullArgument("fmi2SerializeFMUstate");
		const Instance::State * state = stateOf(inst, FMUstate, "fmi2SerializeFMUstate");
		if (state == nullptr)
			return fmi2Error;
		const std::vector<char> bytes = inst.serialize(*state);
		// Checked before anything is copied: a buffer that is too small stays untouched. A larger
		// one is accepted, and the bytes behind the image keep their contents.
		if (size < bytes.size()) {
			inst.log(fmi2Error, "logStatusError", "The buffer for the serialized FMU state is too small.");
			return fmi2Error;
		}
		std::copy(bytes.begin(), bytes.end(), serializedState);
		return fmi2OK;
	});
}

fmi2Status fmi2DeSerializeFMUstate(fmi2Component c, const fmi2Byte serializedState[], size_t size, fmi2FMUstate * FMUstate) {
	return call(c, [=](Instance & inst) {
		if (FMUstate == nullptr)
			return inst.nullArgument("fmi2DeSerializeFMUstate");
		// The new state is built before the old one is freed, so an image that is refused leaves
		// the importer's handle and its state as they were.
		Instance::State * state = inst.deserialize(serializedState, size);
		if (state == nullptr)
			return fmi2Error;
		// the handle passed in is output only: it may be uninitialised, and is freed only when it
		// is a state of this instance
		if (inst.ownsState(static_cast<Instance::State *>(*FMUstate)))
			inst.freeState(static_cast<Instance::State *>(*FMUstate));
		*FMUstate = state;
		return fmi2OK;
	});
}

fmi2Status fmi2GetDirectionalDerivative(fmi2Component c, const fmi2ValueReference[], size_t,
										const fmi2ValueReference[], size_t, const fmi2Real[], fmi2Real[])
{
	return notSupported(c, "fmi2GetDirectionalDerivative");
}

// model exchange

fmi2Status fmi2EnterEventMode(fmi2Component c) {
	// The change of mode needs no work, so it is accepted without a look at the phase; only the
	// interface type is checked.
	return callME("fmi2EnterEventMode", c, [](Instance &) { return fmi2OK; });
}

fmi2Status fmi2NewDiscreteStates(fmi2Component c, fmi2EventInfo * eventInfo) {
	return callME("fmi2NewDiscreteStates", c, [=](Instance & inst) { return inst.newDiscreteStates(eventInfo); });
}

fmi2Status fmi2EnterContinuousTimeMode(fmi2Component c) {
	return callME("fmi2EnterContinuousTimeMode", c, [](Instance &) { return fmi2OK; });
}

fmi2Status fmi2CompletedIntegratorStep(fmi2Component c, fmi2Boolean, fmi2Boolean * enterEventMode,
									   fmi2Boolean * terminateSimulation)
{
	return callME("fmi2CompletedIntegratorStep", c, [=](Instance & inst) {
		return inst.completedIntegratorStep(enterEventMode, terminateSimulation);
	});
}

fmi2Status fmi2SetTime(fmi2Component c, fmi2Real time) {
	return callME("fmi2SetTime", c, [=](Instance & inst) { return inst.setTime(time); });
}

fmi2Status fmi2SetContinuousStates(fmi2Component c, const fmi2Real x[], size_t nx) {
	return callME("fmi2SetContinuousStates", c, [=](Instance & inst) { return inst.setContinuousStates(x, nx); });
}

fmi2Status fmi2GetDerivatives(fmi2Component c, fmi2Real derivatives[], size_t nx) {
	return callME("fmi2GetDerivatives", c, [=](Instance & inst) { return inst.getDerivatives(derivatives, nx); });
}

fmi2Status fmi2GetEventIndicators(fmi2Component c, fmi2Real[], size_t ni) {
	// A request for zero indicators is the correct one for this FMU and succeeds for both
	// interface types, even with a null array.
	if (ni == 0)
		return instanceOf(c) != nullptr ? fmi2OK : fmi2Error;
	return call(c, [](Instance & inst) { return inst.refuse("fmi2GetEventIndicators: the FMU has no event indicators."); });
}

fmi2Status fmi2GetContinuousStates(fmi2Component c, fmi2Real x[], size_t nx) {
	return callME("fmi2GetContinuousStates", c, [=](Instance & inst) { return inst.getContinuousStates(x, nx); });
}

fmi2Status fmi2GetNominalsOfContinuousStates(fmi2Component c, fmi2Real x_nominal[], size_t nx) {
	return callME("fmi2GetNominalsOfContinuousStates", c, [=](Instance & inst) {
		return inst.getNominalsOfContinuousStates(x_nominal, nx);
	});
}

// co-simulation

fmi2Status fmi2SetRealInputDerivatives(fmi2Component c, const fmi2ValueReference[], size_t,
									   const fmi2Integer[], const fmi2Real[])
{
	return notSupported(c, "fmi2SetRealInputDerivatives");
}

fmi2Status fmi2GetRealOutputDerivatives(fmi2Component c, const fmi2ValueReference[], size_t,
										const fmi2Integer[], fmi2Real[])
{
	return notSupported(c, "fmi2GetRealOutputDerivatives");
}

fmi2Status fmi2DoStep(fmi2Component c, fmi2Real currentCommunicationPoint, fmi2Real communicationStepSize,
					  fmi2Boolean)
{
	// The last flag has no name because it is not passed on; doStep() gets only the start and the
	// length of the step.
	return callFor(fmi2CoSimulation, "fmi2DoStep", c, [=](Instance & inst) {
		return inst.doStep(currentCommunicationPoint, communicationStepSize);
	});
}

fmi2Status fmi2CancelStep(fmi2Component c) {
	return notSupported(c, "fmi2CancelStep");
}

fmi2Status fmi2GetStatus(fmi2Component c, const fmi2StatusKind, fmi2Status * value) {
	return call(c, [=](Instance & inst) {
		if (value == nullptr)
			return inst.nullArgument("fmi2GetStatus");
		*value = fmi2OK; // steps run synchronously: never pending
		return fmi2OK;
	});
}

fmi2Status fmi2GetRealStatus(fmi2Component c, const fmi2StatusKind s, fmi2Real * value) {
	return call(c, [=](Instance & inst) {
		// fmi2Discard tells the importer that there is no such value; *value is not written then.
		// The time of the instance is the only real status offered.
		if (value == nullptr || s != fmi2LastSuccessfulTime)
			return fmi2Discard;
		*value = inst.time();
		return fmi2OK;
	});
}

fmi2Status fmi2GetIntegerStatus(fmi2Component c, const fmi2StatusKind, fmi2Integer *) {
	// No integer status exists, so nothing is written whatever kind is asked for. Only an unknown
	// handle makes it an error.
	return instanceOf(c) != nullptr ? fmi2Discard : fmi2Error;
}

fmi2Status fmi2GetBooleanStatus(fmi2Component c, const fmi2StatusKind s, fmi2Boolean * value) {
	return call(c, [=](Instance &) {
		// fmi2Terminated is the one boolean status offered, and the answer is fixed: the FMU does
		// not ask for the end of the simulation this way.
		if (value == nullptr || s != fmi2Terminated)
			return fmi2Discard;
		*value = fmi2False;
		return fmi2OK;
	});
}

fmi2Status fmi2GetStringStatus(fmi2Component c, const fmi2StatusKind, fmi2String *) {
	// Text would describe a pending step, and steps here finish before fmi2DoStep returns.
	return instanceOf(c) != nullptr ? fmi2Discard : fmi2Error;
}

} // extern "C"
