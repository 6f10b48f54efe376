// FMI calls an importer gets wrong: null pointers, wrong sizes, non-finite numbers, calls out of
// turn, foreign or damaged FMU states. Each must end with fmi2Error and a logged reason, never a crash.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "FMI2_Functions.h"
#include "FmuTestSetup.h"

namespace {

// Counts across all instances, so a test sets it to zero right before the call it checks.
int g_errors = 0;

// Counts fmi2Error alone; a warning or any other status does not pass as the logged reason.
void countErrors(fmi2ComponentEnvironment, fmi2String, fmi2Status status, fmi2String, fmi2String, ...) {
	if (status == fmi2Error)
		++g_errors;
}

const fmi2CallbackFunctions CALLBACKS = { countErrors, nullptr, nullptr, nullptr, nullptr };

/*! The FMI functions these tests call, resolved from the test FMU's binary. */
struct Fmu {
	// Loading can fail without notice here, so each test asserts m_handle before it looks up a
	// function. RTLD_NOW makes unresolved function symbols fail at load time instead of in the
	// middle of a test.
	Fmu() : m_handle(dlopen(FmuTestSetup::FMU_BINARY, RTLD_NOW | RTLD_LOCAL)) {}
	~Fmu() { if (m_handle != nullptr) dlclose(m_handle); }

	// T is a function type from the FMI headers, as in fn<fmi2DoStepTYPE>("fmi2DoStep"). The cast
	// is unchecked, so type and name must match, and a symbol that is not exported gives a null
	// pointer.
	template <typename T>
	T * fn(const char * name) const { return reinterpret_cast<T *>(dlsym(m_handle, name)); }

	/*! An instance of the given type, taken to the given phase (0 instantiated, 1 initialising, 2 running). */
	fmi2Component start(fmi2Type type, int phase) const {
		// Logging is switched off in the last argument, yet the tests count logged errors. Errors
		// must therefore reach the logger regardless of that flag.
		fmi2Component c = fn<fmi2InstantiateTYPE>("fmi2Instantiate")("misuse", type, FmuTestSetup::FMU_GUID,
			FmuTestSetup::RESOURCE_LOCATION, &CALLBACKS, fmi2False, fmi2False);
		// The phases build on each other: phase 2 passes through the calls of phase 1 and then
		// leaves initialisation mode. A failed instantiation skips them and is returned as null
		// for the caller to check.
		if (c != nullptr && phase >= 1) {
			fn<fmi2SetupExperimentTYPE>("fmi2SetupExperiment")(c, fmi2True, 1e-5, 0, fmi2True, 86400);
			fn<fmi2EnterInitializationModeTYPE>("fmi2EnterInitializationMode")(c);
		}
		if (c != nullptr && phase >= 2)
			fn<fmi2ExitInitializationModeTYPE>("fmi2ExitInitializationMode")(c);
		return c;
	}
	void free(fmi2Component c) const { fn<fmi2FreeInstanceTYPE>("fmi2FreeInstance")(c); }

	void *	m_handle;
};

/*! One misuse: the instance it needs and the call that must fail. */
struct Misuse {
	const char *	m_what;
	fmi2Type		m_type;
	int				m_phase;
	// Receives a fresh instance in the wanted phase and returns the status of the wrong call. It
	// must not free the instance, as the loop does that afterwards.
	std::function<fmi2Status(const Fmu &, fmi2Component)> m_call;
};

// Named constants rather than literals, because the FMI functions take values and references by
// address.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
const fmi2ValueReference INPUT = FmuTestSetup::VR_TEST_INPUT;
const fmi2ValueReference ROOT = FmuTestSetup::VR_RESULTS_ROOT;
const size_t N = FmuTestSetup::STATE_COUNT;

} // namespace


// Runs a table of wrong calls, each on an instance of its own. Each must return fmi2Error and log
// at least one error; the wording is not checked here.
TEST(FmuMisuse, RefusedWithLoggedReason) {
	Fmu fmu;
	ASSERT_NE(fmu.m_handle, nullptr);
	double v[2] = { 0, 0 };
	// One element more than there are states, so a call that claims N + 1 values still points at
	// enough memory and only the size is wrong.
	std::vector<double> x(N + 1, 0.0);
	fmi2String s[1] = { nullptr };
	// an address that is no FMU state of the instance
	double notAState[16] = {};
	// Apart from its misuse, a case mostly passes valid arguments, so that the refusal can be put
	// down to the fault it is named after.
	const Misuse cases[] = {
		{ "GetReal without values", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2GetRealTYPE>("fmi2GetReal")(c, &INPUT, 1, nullptr); } },
		{ "SetReal without references", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2SetRealTYPE>("fmi2SetReal")(c, nullptr, 1, v); } },
		{ "SetReal NaN", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			// Reference and count are valid; only the value is not finite.
			return f.fn<fmi2SetRealTYPE>("fmi2SetReal")(c, &INPUT, 1, &NaN); } },
		{ "GetString without values", fmi2CoSimulation, 0, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2GetStringTYPE>("fmi2GetString")(c, &ROOT, 1, nullptr); } },
		{ "SetString without references", fmi2CoSimulation, 0, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2SetStringTYPE>("fmi2SetString")(c, nullptr, 1, s); } },
		{ "SetupExperiment NaN start", fmi2CoSimulation, 0, [&](const Fmu & f, fmi2Component c) {
			// Tolerance and stop time are flagged as undefined, which leaves the NaN start time as
			// the only fault.
			return f.fn<fmi2SetupExperimentTYPE>("fmi2SetupExperiment")(c, fmi2False, 0, NaN, fmi2False, 0); } },
		{ "SetupExperiment after initialisation", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2SetupExperimentTYPE>("fmi2SetupExperiment")(c, fmi2False, 0, 0, fmi2False, 0); } },
		{ "EnterInitializationMode twice", fmi2CoSimulation, 1, [&](const Fmu & f, fmi2Component c) {
			// Phase 1 has already entered initialisation mode, so this is the second call.
			return f.fn<fmi2EnterInitializationModeTYPE>("fmi2EnterInitializationMode")(c); } },
		{ "ExitInitializationMode before entering", fmi2CoSimulation, 0, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2ExitInitializationModeTYPE>("fmi2ExitInitializationMode")(c); } },
		{ "DoStep before initialisation", fmi2CoSimulation, 0, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2DoStepTYPE>("fmi2DoStep")(c, 0, 600, fmi2True); } },
		{ "DoStep at NaN", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2DoStepTYPE>("fmi2DoStep")(c, NaN, 600, fmi2True); } },
		{ "DoStep of infinite size", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2DoStepTYPE>("fmi2DoStep")(c, 0, Inf, fmi2True); } },
		{ "DoStep on model exchange", fmi2ModelExchange, 2, [&](const Fmu & f, fmi2Component c) {
			// The arguments would suit a co-simulation instance; the call is wrong only because of
			// the instance's type.
			return f.fn<fmi2DoStepTYPE>("fmi2DoStep")(c, 0, 600, fmi2True); } },
		{ "SetTime on co-simulation", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2SetTimeTYPE>("fmi2SetTime")(c, 10); } },
		{ "SetTime NaN", fmi2ModelExchange, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2SetTimeTYPE>("fmi2SetTime")(c, NaN); } },
		{ "GetContinuousStates without array", fmi2ModelExchange, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2GetContinuousStatesTYPE>("fmi2GetContinuousStates")(c, nullptr, N); } },
		{ "GetDerivatives of a wrong size", fmi2ModelExchange, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2GetDerivativesTYPE>("fmi2GetDerivatives")(c, x.data(), N + 1); } },
		{ "GetNominals of a wrong size", fmi2ModelExchange, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2GetNominalsOfContinuousStatesTYPE>("fmi2GetNominalsOfContinuousStates")(c, x.data(), N + 1); } },
		{ "SetContinuousStates with NaN", fmi2ModelExchange, 2, [&](const Fmu & f, fmi2Component c) {
			// The array has the right length, so the size check cannot be what refuses it.
			std::vector<double> y(N, NaN);
			return f.fn<fmi2SetContinuousStatesTYPE>("fmi2SetContinuousStates")(c, y.data(), N); } },
		{ "NewDiscreteStates without event info", fmi2ModelExchange, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2NewDiscreteStatesTYPE>("fmi2NewDiscreteStates")(c, nullptr); } },
		{ "CompletedIntegratorStep before initialisation", fmi2ModelExchange, 1, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2CompletedIntegratorStepTYPE>("fmi2CompletedIntegratorStep")(c, fmi2True, nullptr, nullptr); } },
		{ "GetFMUstate without handle", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2GetFMUstateTYPE>("fmi2GetFMUstate")(c, nullptr); } },
		{ "GetFMUstate into a foreign handle", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			// In FMI 2 a handle that is not null asks for an existing state to be overwritten. The
			// FMU must notice that this address is none of its states before it writes there.
			fmi2FMUstate state = notAState;
			return f.fn<fmi2GetFMUstateTYPE>("fmi2GetFMUstate")(c, &state); } },
		{ "SetFMUstate of a foreign handle", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			return f.fn<fmi2SetFMUstateTYPE>("fmi2SetFMUstate")(c, notAState); } },
		{ "FreeFMUstate of a foreign handle", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			fmi2FMUstate state = notAState;
			// fmi2FreeFMUstate takes the address of the handle. If the foreign one were accepted,
			// the FMU would try to release memory on this test's stack.
			return f.fn<fmi2FreeFMUstateTYPE>("fmi2FreeFMUstate")(c, &state); } },
		{ "SerializedFMUstateSize of a null state", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			size_t size = 0;
			return f.fn<fmi2SerializedFMUstateSizeTYPE>("fmi2SerializedFMUstateSize")(c, nullptr, &size); } },
		{ "DeSerializeFMUstate of no bytes", fmi2CoSimulation, 2, [&](const Fmu & f, fmi2Component c) {
			fmi2FMUstate state = nullptr;
			// The size claims 100 bytes while the pointer is null, so the pointer has to be
			// checked before anything is read.
			return f.fn<fmi2DeSerializeFMUstateTYPE>("fmi2DeSerializeFMUstate")(c, nullptr, 100, &state); } },
	};
	for (const Misuse & m : cases) {
		// A new instance per case keeps the effects of one misuse out of the next.
		fmi2Component c = fmu.start(m.m_type, m.m_phase);
		ASSERT_NE(c, nullptr) << m.m_what;
		// Reset only after start, so that errors logged on the way to the wanted phase do not
		// count as the reason.
		g_errors = 0;
		EXPECT_EQ(m.m_call(fmu, c), fmi2Error) << m.m_what;
		EXPECT_GT(g_errors, 0) << m.m_what << ": no reason logged";
		fmu.free(c);
	}
}


// The FMU must recognise a handle as one of its living instances without reading the memory behind
// it, because that memory may be freed or belong to something else.
TEST(FmuMisuse, FreedOrForeignInstanceHandleIsRefused) {
	Fmu fmu;
	ASSERT_NE(fmu.m_handle, nullptr);
	auto doStep = fmu.fn<fmi2DoStepTYPE>("fmi2DoStep");
	fmi2Component c = fmu.start(fmi2CoSimulation, 2);
	ASSERT_NE(c, nullptr);
	fmu.free(c);
	// an importer that goes on with a freed handle, frees it twice or passes something else
	EXPECT_EQ(doStep(c, 0, 600, fmi2True), fmi2Error);
	// fmi2FreeInstance returns nothing, so the check here is simply that the test survives the
	// second call. The same goes for the foreign handle at the end.
	fmu.free(c);
	double notAnInstance[8] = {};
	EXPECT_EQ(doStep(notAnInstance, 0, 600, fmi2True), fmi2Error);
	fmu.free(notAnInstance);
}


// Serialises one good state, damages a single value per case and expects the image to be refused.
// The untouched image is restored at the end, which shows that the refusals come from the damage.
TEST(FmuMisuse, DamagedSerializedStatesAreRefused) {
	Fmu fmu;
	ASSERT_NE(fmu.m_handle, nullptr);
	auto getState = fmu.fn<fmi2GetFMUstateTYPE>("fmi2GetFMUstate");
	auto setState = fmu.fn<fmi2SetFMUstateTYPE>("fmi2SetFMUstate");
	auto stateSize = fmu.fn<fmi2SerializedFMUstateSizeTYPE>("fmi2SerializedFMUstateSize");
	auto serialize = fmu.fn<fmi2SerializeFMUstateTYPE>("fmi2SerializeFMUstate");
	auto deserialize = fmu.fn<fmi2DeSerializeFMUstateTYPE>("fmi2DeSerializeFMUstate");
	auto doStep = fmu.fn<fmi2DoStepTYPE>("fmi2DoStep");

	fmi2Component c = fmu.start(fmi2CoSimulation, 2);
	ASSERT_NE(c, nullptr);
	ASSERT_EQ(doStep(c, 0, 3600, fmi2True), fmi2OK);
	// Must start as null: fmi2GetFMUstate then creates a new state, whereas another value would be
	// taken as a state to reuse.
	fmi2FMUstate saved = nullptr;
	ASSERT_EQ(getState(c, &saved), fmi2OK);
	size_t size = 0;
	ASSERT_EQ(stateSize(c, saved, &size), fmi2OK);
	std::vector<fmi2Byte> good(size);
	ASSERT_EQ(serialize(c, saved, good.data(), size), fmi2OK);
	// a buffer one byte short is refused
	std::vector<fmi2Byte> shortBuffer(size - 1);
	// The true, shorter size is passed along, so the FMU can see that the image does not fit.
	EXPECT_EQ(serialize(c, saved, shortBuffer.data(), shortBuffer.size()), fmi2Error);

	// layout: magic 8, version 4, two counts 8 each, then t, the states, 3 inputs, record count,
	// next record time, the model data (doubles)
	const size_t header = 8 + 4 + 8 + 8;
	// Skips the time, N states and 3 inputs. With N = 10 this would be 28 + 14*8 = 140, which puts
	// the model data, two doubles further on, at 156. These offsets must follow any change of the
	// serialised layout.
	const size_t recordCount = header + (1 + N + 3)*sizeof(double);
	const size_t modelData = recordCount + 2*sizeof(double);
	struct Damage { const char * m_what; size_t m_offset; double m_value; };
	// The record count is stored as a double, so it can be negative, fractional or beyond any
	// integer size. Those three values are finite, and a test for NaN and infinity alone would let
	// them through.
	const Damage damages[] = {
		{ "time NaN", header, NaN },
		{ "state infinite", header + sizeof(double), Inf },
		{ "record count negative", recordCount, -3 },
		{ "record count not whole", recordCount, 1.5 },
		{ "record count huge", recordCount, 1e300 },
		{ "model data NaN", modelData, NaN },
		{ "model output count huge", modelData, 1e300 },
	};
	for (const Damage & d : damages) {
		// Each case damages its own copy, so the faults do not add up and the good image stays
		// intact for the end.
		std::vector<fmi2Byte> bytes(good);
		// The header is 28 bytes long, so the doubles behind it are not aligned to 8 bytes. They
		// are written with memcpy instead of through a double pointer.
		std::memcpy(bytes.data() + d.m_offset, &d.m_value, sizeof(double));
		g_errors = 0;
		// the handle is output only: an uninitialised one must not be freed
		double garbage = 0;
		fmi2FMUstate state = &garbage;
		EXPECT_EQ(deserialize(c, bytes.data(), bytes.size(), &state), fmi2Error) << d.m_what;
		EXPECT_GT(g_errors, 0) << d.m_what;
	}

	// the undamaged image still restores, into a handle that was never initialised
	fmi2FMUstate restored = &size;
	ASSERT_EQ(deserialize(c, good.data(), good.size(), &restored), fmi2OK);
	// Reading the image is not enough: the state made from it must also be accepted by the
	// instance.
	EXPECT_EQ(setState(c, restored), fmi2OK);
	// a state outlives no instance: the two left are freed with it
	fmu.free(c);
}


namespace {

// Holds the messages after formatting, unlike the error counter above, which ignores the text.
std::string g_formatted;

/*! A logger as importers write it: the message is a printf format for the arguments after it. */
void formattingLogger(fmi2ComponentEnvironment, fmi2String, fmi2Status, fmi2String, fmi2String message, ...) {
	// vsnprintf cuts a longer message to 1023 characters and ends it with a null, so the text
	// looked for must lie within that length.
	char buffer[1024];
	va_list args;
	va_start(args, message);
	// The message itself is the format string. A percent sign in quoted text reaches the buffer
	// intact only if the FMU doubles it or passes the text as an argument.
	std::vsnprintf(buffer, sizeof(buffer), message, args);
	va_end(args);
	g_formatted += buffer;
}

} // namespace


TEST(FmuMisuse, PercentSignsReachAFormattingLoggerAsText) {
	Fmu fmu;
	ASSERT_NE(fmu.m_handle, nullptr);
	const fmi2CallbackFunctions callbacks = { formattingLogger, nullptr, nullptr, nullptr, nullptr };
	g_formatted.clear();
	// the wrong GUID is quoted in the message: its directives must not read arguments
	fmi2Component c = fmu.fn<fmi2InstantiateTYPE>("fmi2Instantiate")("misuse", fmi2CoSimulation, "{%s%s%s%n}",
		FmuTestSetup::RESOURCE_LOCATION, &callbacks, fmi2False, fmi2False);
	// The GUID does not match that of the FMU, so there is no instance to free.
	EXPECT_EQ(c, nullptr);
	// The GUID must come out exactly as passed in. Had its directives been interpreted, %s would
	// have been replaced and %n would have vanished from the text.
	EXPECT_NE(g_formatted.find("'{%s%s%s%n}'"), std::string::npos) << g_formatted;
}
