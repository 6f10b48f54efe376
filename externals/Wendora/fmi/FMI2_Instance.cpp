/*
 * Runs one room model behind the FMI 2.0 calls, for model exchange and co-simulation. create()
 * checks the GUID and loads the model; the instance then passes from instantiated through
 * initialization and running to terminated, and reset() leads back to the start. Setters of time,
 * states and inputs store the value and clear m_evaluated, and evaluate() brings the model up to
 * date once derivatives or outputs are needed. doStep() integrates by itself, whereas in model
 * exchange the importer does. Table rows gather in m_records and are written by terminate(); saved
 * states allow going back.
 */
#include "FMI2_Instance.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

#include "RZ_FMUModelDescription.h"
#include "RZ_FMUResources.h"
#include "RZ_StateErrorWeights.h"

#include "FMI2_MessageForwarder.h"
#include "FMI2_ResourceLocation.h"
#include "FMI2_ResultFile.h"
#include "FMI2_RoomModel.h"
#include "FMI2_StepModel.h"

namespace FMI2 {

namespace {

typedef RZ::FMUModelDescription MD;

/*! Latent heat of evaporation of water at 20 degC [J/kg]. */
const double LATENT_HEAT_EVAPORATION = 2.45e6;
// The model and its states work in C, but the temperature outputs of getReal() are in K: 20 C is
// returned as 293.15.
const double CELSIUS_OFFSET = 273.15;
/*! No state of a room is hotter [C]. */
const double MAX_TEMPERATURE = 10000;

/*! First bytes of a serialised FMU state, and its layout version. */
const char STATE_MAGIC[8] = { 'W', 'F', 'M', 'U', 'S', 'T', 'A', 'T' };
// Guards the byte layout written by serialize(): deserialize() refuses any other number, so a
// changed layout needs a new one.
const std::uint32_t STATE_VERSION = 1;

/*! Relative tolerances the co-simulation accepts from fmi2SetupExperiment: beyond 1e-2 the room air temperature
	is off by kelvins, below 1e-9 the steps drown in round-off. */
const double MIN_TOLERANCE = 1e-9;
const double MAX_TOLERANCE = 1e-2;

std::string trimmed(const std::string & text) {
	const std::size_t first = text.find_first_not_of(" \t\r\n");
	if (first == std::string::npos)
		return std::string();
	// The second search cannot fail, since the first found a character to keep. For " ab\n" first
	// is 1 and the last is 2, which gives the length 2.
	return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool equalNoCase(const std::string & a, const std::string & b) {
	// The sizes are compared first because std::equal reads as many characters of b as a has. The
	// casts are needed since tolower() is undefined for negative char values.
	return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
		return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
	});
}

/*! The content of a resource file; throws with "Cannot read the <what> of the FMU resources in '<dir>'." when it is
	no regular file (a FIFO or a device would block or never end) or cannot be read. */
std::string readResource(const std::string & dir, const char * name, const char * what) {
	const std::string file = dir + "/" + name;
	std::error_code ec;
	std::ifstream in;
	if (std::filesystem::is_regular_file(file, ec))
		in.open(file, std::ios::binary);
	std::stringstream content;
	if (in)
		content << in.rdbuf();
	if (!in || in.bad())
		throw ZUL::Exception(ZUL::ArgString("Cannot read the %1 of the FMU resources in '%2'.").arg(what).arg(dir),
							 "[Instance::init]");
	return content.str();
}

/*! A folder name from an instance name: characters other than letters, digits, ' ', '-', '_' and '.' become '_',
	so the name can neither leave the result root nor climb out of it. */
std::string folderName(const std::string & instanceName) {
	std::string name;
	// "Room/1:a" becomes "Room_1_a": path separators and drive colons are replaced, so the result
	// is one single path component.
	for (char c : instanceName)
		name += (std::isalnum((unsigned char)c) || c == ' ' || c == '-' || c == '_' || c == '.') ? c : '_';
	name = trimmed(name);
	// A name made of dots alone passes the loop above, yet "." would mean the result root itself
	// and ".." its parent. An empty name would mean the root as well.
	if (name.empty() || name.find_first_not_of('.') == std::string::npos)
		name = "instance";
	return name;
}

} // namespace


// Dereferences functions, so create() tests it for null beforehand. The object is not usable until
// init() has set m_model.
Instance::Instance(fmi2String instanceName, fmi2Type fmuType, const fmi2CallbackFunctions * functions, bool loggingOn) :
	m_name(instanceName != nullptr ? instanceName : ""),
	m_type(fmuType),
	m_callbacks(*functions),
	m_loggingOn(loggingOn)
{
}


Instance::~Instance() {
	// states the importer did not free die with their instance
	for (const State * state : m_states)
		delete state;
}


// Gives the caller a ready instance to own, or null after logging the reason. Until the release()
// at the end inst holds the object, so each early return also deletes it.
Instance * Instance::create(fmi2String instanceName, fmi2Type fmuType, fmi2String guid, fmi2String resourceLocation,
							const fmi2CallbackFunctions * functions, bool loggingOn)
{
	if (functions == nullptr || functions->logger == nullptr)
		return nullptr; // without a logger the reason of any failure could not be told
	std::unique_ptr<Instance> inst(new Instance(instanceName, fmuType, functions, loggingOn));
	MessageForwarder::Scope scope(inst.get());
	if (fmuType != fmi2ModelExchange && fmuType != fmi2CoSimulation) {
		inst->log(fmi2Error, "logStatusError", "Unknown FMU type.");
		return nullptr;
	}
	if (guid == nullptr || resourceLocation == nullptr) {
		inst->log(fmi2Error, "logStatusError", "Missing GUID or resource location.");
		return nullptr;
	}
	// Failures of init() end here as log messages and a null result. ZUL::Exception has a handler
	// of its own because it carries a list of messages.
	try {
		inst->init(guid, resourceLocation);
	}
	catch (ZUL::Exception & ex) {
		inst->logException(ex);
		return nullptr;
	}
	catch (std::exception & ex) {
		inst->log(fmi2Error, "logStatusError", ex.what());
		return nullptr;
	}
	return inst.release();
}


void Instance::init(const std::string & guid, const std::string & resourceLocation) {
	const char * const FUNC_ID = "[Instance::init]";
	const std::string resources = resourceDirectory(resourceLocation);

	const std::string expected = trimmed(readResource(resources, RZ::FMUResources::GUID_FILE, "GUID"));
	// GUIDs are hexadecimal, so "AB12" and "ab12" mean the same. The check comes before the model
	// is loaded, so an FMU description paired with foreign resources is refused early.
	if (!equalNoCase(expected, trimmed(guid)))
		throw ZUL::Exception(ZUL::ArgString("GUID '%1' does not match the GUID '%2' of the FMU resources.")
							 .arg(guid).arg(expected), FUNC_ID);

	// The model has to exist before the next steps: the moisture setting below comes from its
	// parameters, and reset() takes the initial states from it.
	m_model.reset(new RoomModel(readResource(resources, RZ::FMUResources::MODEL_IMAGE_FILE, "room model")));

	const std::string flagsText = trimmed(readResource(resources, RZ::FMUResources::CONNECTOR_FLAGS_FILE,
													   "connector flags"));
	char * end = nullptr;
	const long flags = std::strtol(flagsText.c_str(), &end, 10);
	// strtol() stops at the first character it cannot use, so *end != 0 catches "12x". The empty
	// text needs its own test, as it would pass as 0. A number too large for long comes back as
	// the largest long and fails the 0xffff limit.
	if (flagsText.empty() || *end != 0 || flags < 0 || flags > 0xffff)
		throw ZUL::Exception(ZUL::ArgString("The connector flags '%1' of the FMU resources are no number.")
							 .arg(flagsText), FUNC_ID);
	// Both sources feed the vapour balance of the room, so without the moisture balance neither
	// connector exists, whatever the flags say.
	const bool moisture = m_model->balance().parameters().m_moistureBalance;
	m_hasVapourSource = moisture && (flags & MD::CF_HygrothermalInterface) != 0;
	m_hasLiquidSource = moisture && (flags & MD::CF_LiquidSourceImport) != 0;

	// the default result root of the export, with a folder per instance: two instances (or two importers in one
	// working directory) never share a table
	std::string root;
	try {
		root = trimmed(readResource(resources, RZ::FMUResources::RESULT_ROOT_FILE, "result root"));
	}
	catch (ZUL::Exception &) {
		// without a default root the FMU writes its table only where the importer sets one
	}
	// With an empty root m_resultRootDir stays empty, and writeResults() takes that as "write no
	// table" until setString() sets a folder.
	if (!root.empty())
		m_resultRootDir = root + "/" + folderName(m_name);
	// Comes last, because it sizes and fills the state vector from m_model.
	reset();
}


void Instance::log(fmi2Status status, const char * category, const std::string & message) const {
	// With logging switched off, errors and fatal errors still get through; only the lesser
	// messages are dropped.
	if (!m_loggingOn && status != fmi2Error && status != fmi2Fatal)
		return;
	// the logger takes the message as a printf format: a '%' of a path, GUID or name the importer
	// handed in must reach it as text, not as a directive that reads arguments never passed
	std::string text;
	text.reserve(message.size());
	for (char c : message) {
		// Each '%' goes out twice, so "50%" is sent as "50%%" and printed as "50%".
		text += c;
		if (c == '%')
			text += '%';
	}
	m_callbacks.logger(m_callbacks.componentEnvironment, m_name.c_str(), status, category, text.c_str());
}


void Instance::logException(const ZUL::Exception & ex) const {
	// Each entry becomes a log message of its own, with m.second, where it is set, in front of the
	// text.
	for (const ZUL::Exception::MessageEntry & m : ex.messages())
		log(fmi2Error, "logStatusError", (m.second.empty() ? "" : m.second + " ") + m.first);
}


// Logs and returns the status in one, so that a check can end with "return refuse(...)".
fmi2Status Instance::refuse(const std::string & message) const {
	log(fmi2Error, "logStatusError", message);
	return fmi2Error;
}


fmi2Status Instance::nullArgument(const char * function) const {
	return refuse(ZUL::ArgString("%1: null pointer passed for an array or result.").arg(function).str());
}


// Shared check of the functions that take a whole state array; the copies they make afterwards
// rely on nx being equal to m_y.size(). A null pointer is refused even for nx = 0. The reason is
// already logged when this returns false.
bool Instance::checkStateArray(const void * x, size_t nx, const char * function) const {
	if (x == nullptr) {
		nullArgument(function);
		return false;
	}
	if (nx == m_y.size())
		return true;
	refuse(ZUL::ArgString("%1: the FMU has %2 states, not %3.").arg(function).arg(m_y.size()).arg(nx).str());
	return false;
}


bool Instance::inPhase(Phase phase, const char * function) const {
	if (m_phase == phase)
		return true;
	// Indexed with Phase values, so the texts must stand in the order of its enumerators.
	static const char * const PHASE_NAMES[] = { "after instantiation", "in initialization mode",
												"after initialization", "after termination" };
	refuse(ZUL::ArgString("%1 may only be called %2, but the FMU is %3.").arg(function)
		   .arg(PHASE_NAMES[phase]).arg(PHASE_NAMES[m_phase]).str());
	return false;
}


// Called once a get or set function has found no use for vr. It does not change anything, but
// works out which mistake was made, logs the fitting message and returns fmi2Error.
fmi2Status Instance::misusedReference(fmi2ValueReference vr, const char * function) const {
	const std::string f(function);
	// The kind of access is read from the function's name: "fmi2SetInteger" gives set = true and
	// realFunction = false. Callers must therefore pass the exact FMI name.
	const bool set = f.compare(0, 7, "fmi2Set") == 0;
	const bool realFunction = f.find("Real") != std::string::npos;
	const char * name = MD::connectorName(vr);
	// The humidity counts as an output, and the two sources below as inputs, only if this FMU has
	// the connector; otherwise they reach the "not part of this FMU" messages.
	const bool output = vr == MD::VR_RoomAirTemperature || vr == MD::VR_OperativeTemperature
			|| (vr == MD::VR_RoomAirRelativeHumidity && m_hasVapourSource);
	const bool input = vr == MD::VR_HeatFlowInput || (vr == MD::VR_VapourSourceInput && m_hasVapourSource)
			|| (vr == MD::VR_LiquidSourceInput && m_hasLiquidSource);
	const bool state = vr >= MD::STATE_REFERENCE_START && vr < MD::STATE_REFERENCE_START + m_y.size();
	const bool derivative = vr >= MD::DERIVATIVE_REFERENCE_START && vr < MD::DERIVATIVE_REFERENCE_START + m_y.size();
	std::string message;
	// The order of the branches matters: wrong type first, then wrong direction, then absent
	// connectors, then unknown numbers. A vapour or liquid reference that gets as far as the
	// absent connectors belongs to none this FMU has, since existing ones were served by the
	// caller or caught before. Setting the room air temperature with fmi2SetReal, for example,
	// ends at "is an output".
	if (vr == MD::VR_ResultRootDir && f.find("String") == std::string::npos)
		message = ZUL::ArgString("%1: variable %2 (%3) is a String variable (use %4String).").arg(f).arg(vr)
				  .arg(name).arg(set ? "fmi2Set" : "fmi2Get").str();
	else if ((output || input || state || derivative) && !realFunction)
		message = ZUL::ArgString("%1: variable %2 is a Real variable (use %3Real).").arg(f).arg(vr)
				  .arg(set ? "fmi2Set" : "fmi2Get").str();
	else if (output && set)
		message = ZUL::ArgString("%1: variable %2 (%3) is an output and cannot be set.").arg(f).arg(vr).arg(name).str();
	else if (derivative && set)
		message = ZUL::ArgString("%1: variable %2 is a state derivative and cannot be set.").arg(f).arg(vr).str();
	else if (vr == MD::VR_VapourSourceInput || vr == MD::VR_RoomAirRelativeHumidity)
		message = ZUL::ArgString("%1: variable %2 (%3) is not part of this FMU: it is exported only with the moisture "
								 "balance and the hygrothermal interface.").arg(f).arg(vr).arg(name).str();
	else if (vr == MD::VR_LiquidSourceInput)
		message = ZUL::ArgString("%1: variable %2 (%3) is not part of this FMU: it is exported only with the moisture "
								 "balance and the liquid source import.").arg(f).arg(vr).arg(name).str();
	else if (realFunction || f.find("String") != std::string::npos)
		message = ZUL::ArgString("%1: unknown value reference %2.").arg(f).arg(vr).str();
	else
		message = ZUL::ArgString("%1: unknown value reference %2 (the FMU has no variables of this type).")
				  .arg(f).arg(vr).str();
	return refuse(message);
}


// The stop time is accepted but not used, hence the unnamed parameters. The tolerance matters only
// to doStep(); in model exchange the importer controls its own error.
fmi2Status Instance::setupExperiment(bool toleranceDefined, double tolerance, double startTime, bool, double) {
	if (!inPhase(P_Instantiated, "fmi2SetupExperiment"))
		return fmi2Error;
	if (!std::isfinite(startTime))
		return refuse("The start time is not a finite number.");
	m_tolerance = RZ::REFERENCE_TOLERANCE;
	if (toleranceDefined) {
		// Written as !(tolerance > 0) so that NaN is refused along with zero and negative values.
		if (!(tolerance > 0) || !std::isfinite(tolerance)) {
			log(fmi2Error, "logStatusError", "The tolerance must be a positive number.");
			return fmi2Error;
		}
		// A tolerance outside the limits is moved to the nearer one and reported, not refused: 0.1
		// becomes 0.01, while 1e-6 stays as it is.
		m_tolerance = std::min(std::max(tolerance, MIN_TOLERANCE), MAX_TOLERANCE);
		if (m_tolerance != tolerance)
			log(fmi2Warning, "logStatusWarning", ZUL::ArgString("The tolerance %1 lies outside %2 to %3; the FMU "
				"integrates with %4.").arg(tolerance).arg(MIN_TOLERANCE).arg(MAX_TOLERANCE).arg(m_tolerance).str());
	}
	m_t = startTime;
	m_evaluated = false;
	return fmi2OK;
}


fmi2Status Instance::enterInitializationMode() {
	if (!inPhase(P_Instantiated, "fmi2EnterInitializationMode"))
		return fmi2Error;
	m_phase = P_Initialization;
	return fmi2OK;
}


fmi2Status Instance::exitInitializationMode() {
	if (!inPhase(P_Initialization, "fmi2ExitInitializationMode"))
		return fmi2Error;
	// Evaluating before the phase changes makes unusable start values fail here, with the FMU
	// still in initialization mode. The first table row follows from the same evaluation.
	if (!evaluate())
		return fmi2Error;
	record();
	m_phase = P_Running;
	return fmi2OK;
}


fmi2Status Instance::terminate() {
	// A repeated call is harmless and does not write the table again. As the phase is set before
	// writing, a failed write is not tried again either.
	if (m_phase == P_Terminated)
		return fmi2OK;
	m_phase = P_Terminated;
	return writeResults() ? fmi2OK : fmi2Error;
}


// Puts time, states, inputs, records and phase back to their start values; init() uses it for the
// first setup too. The result folder and m_resultFile are kept, so a later run still knows which
// file this instance wrote.
fmi2Status Instance::reset() {
	const double * y0 = m_model->y0();
	m_y.assign(y0, y0 + m_model->n());
	m_ydot.assign(m_y.size(), 0.0);
	m_t = m_model->t0();
	m_inputs[0] = m_inputs[1] = m_inputs[2] = 0;
	m_evaluated = false;
	m_records.clear();
	m_nextRecordTime = m_t;
	m_phase = P_Instantiated;
	return fmi2OK;
}


void Instance::record() {
	// The small slack lets a time that misses the mark by round-off still count. evaluate() runs
	// only when a row is due, and a failed evaluation adds none.
	if (m_t < m_nextRecordTime - 1e-6 || !evaluate())
		return;
	const RZ::RoomBalanceModel & balance = m_model->balance();
	// Rows are stored flat as time in s, air temperature and operative temperature.
	// writeResults(), restoreState() and plausible() rely on groups of three.
	m_records.insert(m_records.end(), { m_t, balance.m_airTemperature, balance.m_operativeTemperature });
	// Next full hour strictly after m_t: 5400 s gives 7200, and so does 3600. The 1e-9 makes a
	// time just short of an hour by round-off count as that hour. Steps longer than an hour give
	// one row per step.
	m_nextRecordTime = (std::floor(m_t/3600 + 1e-9) + 1)*3600;
}


bool Instance::writeResults() {
	// Having no folder or no rows is not a failure, so terminate() still succeeds.
	if (m_resultRootDir.empty() || m_records.empty())
		return true;
	std::string text("Time [h]\tRoomAirTemperature [C]\tOperativeTemperature [C]\n");
	char line[96];
	for (size_t i = 0; i + 2 < m_records.size(); i += 3) {
		std::snprintf(line, sizeof(line), "%.4f\t%.4f\t%.4f\n", m_records[i]/3600, m_records[i + 1], m_records[i + 2]);
		text += line;
	}
	try {
		const std::string dir = m_resultRootDir + "/results";
		// Passing the file of the previous write tells writeResultFile() which table is this
		// instance's own. The path it returns can differ from the plain name, which the next lines
		// check.
		const std::string written = writeResultFile(dir, "fmu_outputs", ".tsv", text, m_resultFile);
		// Only a first write warns about another name; later the differing name is already known
		// from m_resultFile.
		if (m_resultFile.empty() && written != dir + "/fmu_outputs.tsv")
			log(fmi2Warning, "logStatusWarning", ZUL::ArgString("'%1' holds the table of another instance or run; "
				"the outputs of this instance went to '%2'.").arg(dir + "/fmu_outputs.tsv").arg(written).str());
		else
			log(fmi2OK, "logAll", ZUL::ArgString("FMU outputs written to '%1'.").arg(written).str());
		m_resultFile = written;
	}
	catch (ZUL::Exception & ex) {
		logException(ex);
		return false;
	}
	return true;
}


void Instance::applyInputs() {
	RZ::RoomBalanceModel & balance = m_model->balance();
	// Liquid water evaporates in the room: it takes its latent heat from the heat balance and adds
	// its mass to the vapour source. A liquid source of 0.0001 kg/s lowers the heat flow by 245 W.
	balance.m_externalHeatFlow = m_inputs[0] - m_inputs[2]*LATENT_HEAT_EVAPORATION;
	balance.m_externalVapourSource = m_inputs[1] + m_inputs[2];
}


// Brings the model in line with m_t, m_y and m_inputs, and does nothing if they have not changed
// since the last success. Whatever changes one of them must clear m_evaluated, or outputs and
// derivatives would be stale.
bool Instance::evaluate() {
	if (m_evaluated)
		return true;
	applyInputs();
	try {
		// Time and states must be set before the derivatives are computed, and || stops at the
		// first call that fails. m_evaluated then stays false, so the next request tries again.
		if (m_model->setTime(m_t) != MERIDO::ModelInterface::CalculationSuccess
			|| m_model->setY(m_y.data()) != MERIDO::ModelInterface::CalculationSuccess
			|| m_model->ydot(m_ydot.data()) != MERIDO::ModelInterface::CalculationSuccess)
		{
			log(fmi2Error, "logStatusError", ZUL::ArgString("The room model cannot be evaluated at t = %1 s "
															"(states out of range).").arg(m_t).str());
			return false;
		}
	}
	catch (ZUL::Exception & ex) {
		logException(ex);
		return false;
	}
	m_evaluated = true;
	return true;
}


fmi2Status Instance::getReal(const fmi2ValueReference vr[], size_t nvr, fmi2Real value[]) {
	// An empty request is valid even with null arrays, so this test comes before the one for null.
	if (nvr == 0)
		return fmi2OK;
	if (vr == nullptr || value == nullptr)
		return nullArgument("fmi2GetReal");
	for (size_t i = 0; i < nvr; ++i) {
		const fmi2ValueReference r = vr[i];
		// States and inputs are answered from the stored values, without evaluating the model.
		if (r >= MD::STATE_REFERENCE_START && r < MD::STATE_REFERENCE_START + m_y.size()) {
			value[i] = m_y[r - MD::STATE_REFERENCE_START];
			continue;
		}
		// Here continue goes on with the next reference of the loop, while break only leaves the
		// switch. A source this FMU lacks thus falls through to misusedReference() below.
		switch (r) {
			case MD::VR_HeatFlowInput:		value[i] = m_inputs[0]; continue;
			case MD::VR_VapourSourceInput:	if (m_hasVapourSource) { value[i] = m_inputs[1]; continue; } break;
			case MD::VR_LiquidSourceInput:	if (m_hasLiquidSource) { value[i] = m_inputs[2]; continue; } break;
			default: break;
		}
		const bool derivative = r >= MD::DERIVATIVE_REFERENCE_START && r < MD::DERIVATIVE_REFERENCE_START + m_y.size();
		const bool output = r == MD::VR_RoomAirTemperature || r == MD::VR_OperativeTemperature
				|| (r == MD::VR_RoomAirRelativeHumidity && m_hasVapourSource);
		if (!derivative && !output)
			return misusedReference(r, "fmi2GetReal");
		// Costs time only for the first output or derivative after a change; the others in the
		// same call use the finished result.
		if (!evaluate())
			return fmi2Error;
		// The model's relative humidity is a fraction and is handed out in percent: 0.5 becomes
		// 50.
		const RZ::RoomBalanceModel & balance = m_model->balance();
		if (derivative)
			value[i] = m_ydot[r - MD::DERIVATIVE_REFERENCE_START];
		else if (r == MD::VR_RoomAirTemperature)
			value[i] = balance.m_airTemperature + CELSIUS_OFFSET;
		else if (r == MD::VR_OperativeTemperature)
			value[i] = balance.m_operativeTemperature + CELSIUS_OFFSET;
		else
			value[i] = balance.m_relativeHumidity*100;
	}
	return fmi2OK;
}


fmi2Status Instance::setReal(const fmi2ValueReference vr[], size_t nvr, const fmi2Real value[]) {
	if (nvr == 0)
		return fmi2OK;
	if (vr == nullptr || value == nullptr)
		return nullArgument("fmi2SetReal");
	for (size_t i = 0; i < nvr; ++i) {
		const fmi2ValueReference r = vr[i];
		// NaN and infinity are stopped before the reference is looked at, so they cannot reach the
		// states or the inputs.
		if (!std::isfinite(value[i])) {
			log(fmi2Error, "logStatusError", ZUL::ArgString("Value of reference %1 is not a finite number.").arg(r).str());
			return fmi2Error;
		}
		if (r >= MD::STATE_REFERENCE_START && r < MD::STATE_REFERENCE_START + m_y.size())
			m_y[r - MD::STATE_REFERENCE_START] = value[i];
		else if (r == MD::VR_HeatFlowInput)
			m_inputs[0] = value[i];
		else if (r == MD::VR_VapourSourceInput && m_hasVapourSource)
			m_inputs[1] = value[i];
		else if (r == MD::VR_LiquidSourceInput && m_hasLiquidSource)
			m_inputs[2] = value[i];
		else
			return misusedReference(r, "fmi2SetReal");
		// Cleared for every value taken, so the next output or derivative is computed from the new
		// data.
		m_evaluated = false;
	}
	return fmi2OK;
}


fmi2Status Instance::getString(const fmi2ValueReference vr[], size_t nvr, fmi2String value[]) {
	if (nvr != 0 && (vr == nullptr || value == nullptr))
		return nullArgument("fmi2GetString");
	for (size_t i = 0; i < nvr; ++i) {
		if (vr[i] != MD::VR_ResultRootDir)
			return misusedReference(vr[i], "fmi2GetString");
		// Points into the member string: it holds until the folder is set again or the instance is
		// freed.
		value[i] = m_resultRootDir.c_str();
	}
	return fmi2OK;
}


fmi2Status Instance::setString(const fmi2ValueReference vr[], size_t nvr, const fmi2String value[]) {
	if (nvr != 0 && (vr == nullptr || value == nullptr))
		return nullArgument("fmi2SetString");
	for (size_t i = 0; i < nvr; ++i) {
		if (vr[i] != MD::VR_ResultRootDir)
			return misusedReference(vr[i], "fmi2SetString");
		// The text is copied, so the importer may release its buffer afterwards. Null counts as
		// empty and switches the table off.
		m_resultRootDir = value[i] != nullptr ? value[i] : "";
	}
	return fmi2OK;
}


fmi2Status Instance::setTime(double t) {
	if (!std::isfinite(t)) {
		log(fmi2Error, "logStatusError", "The time is not a finite number.");
		return fmi2Error;
	}
	// Earlier times are accepted too, which an importer's integrator needs when it rejects a step
	// and goes back.
	m_t = t;
	m_evaluated = false;
	return fmi2OK;
}


fmi2Status Instance::setContinuousStates(const fmi2Real x[], size_t nx) {
	if (!checkStateArray(x, nx, "fmi2SetContinuousStates"))
		return fmi2Error;
	// every state but the vapour density is a temperature in C: one below absolute zero (or hotter than any room)
	// is no state of the room, but an importer's integration that has run away
	const bool moisture = m_model->balance().parameters().m_moistureBalance;
	// The whole array is checked before the copy below, so a refused call leaves the old states
	// untouched.
	for (size_t i = 0; i < nx; ++i) {
		if (!std::isfinite(x[i])) {
			log(fmi2Error, "logStatusError", ZUL::ArgString("State %1 is not a finite number.").arg(i + 1).str());
			return fmi2Error;
		}
		// With the moisture balance index 1 is the vapour density and is exempt from the
		// temperature limits. For the others 25 passes and -300 is refused. The messages count
		// states from 1, hence i + 1.
		if (!(moisture && i == 1) && !(x[i] > -CELSIUS_OFFSET && x[i] < MAX_TEMPERATURE))
			return refuse(ZUL::ArgString("fmi2SetContinuousStates: state %1 is a temperature of %2 C, outside -273.15 "
										 "to %3 C (the integration has run away).").arg(i + 1).arg(x[i])
						  .arg(MAX_TEMPERATURE).str());
	}
	std::copy(x, x + nx, m_y.begin());
	m_evaluated = false;
	return fmi2OK;
}


fmi2Status Instance::getContinuousStates(fmi2Real x[], size_t nx) const {
	if (!checkStateArray(x, nx, "fmi2GetContinuousStates"))
		return fmi2Error;
	std::copy(m_y.begin(), m_y.end(), x);
	return fmi2OK;
}


fmi2Status Instance::getDerivatives(fmi2Real dx[], size_t nx) {
	if (!checkStateArray(dx, nx, "fmi2GetDerivatives"))
		return fmi2Error;
	if (!evaluate())
		return fmi2Error;
	std::copy(m_ydot.begin(), m_ydot.end(), dx);
	return fmi2OK;
}


fmi2Status Instance::getNominalsOfContinuousStates(fmi2Real nominals[], size_t nx) const {
	if (!checkStateArray(nominals, nx, "fmi2GetNominalsOfContinuousStates"))
		return fmi2Error;
	// All states share the nominal value 1, so the importer gets no scaling between them.
	for (size_t i = 0; i < nx; ++i)
		nominals[i] = 1;
	return fmi2OK;
}


fmi2Status Instance::newDiscreteStates(fmi2EventInfo * eventInfo) const {
	if (eventInfo == nullptr)
		return nullArgument("fmi2NewDiscreteStates");
	// schedules and climate data change their slope or value at full hours: time events there
	eventInfo->newDiscreteStatesNeeded = fmi2False;
	eventInfo->terminateSimulation = fmi2False;
	eventInfo->nominalsOfContinuousStatesChanged = fmi2False;
	eventInfo->valuesOfContinuousStatesChanged = fmi2False;
	eventInfo->nextEventTimeDefined = fmi2True;
	// Same formula as in record(), so an importer that stops at these events also lands on the
	// times of the table rows. The result lies after m_t: at 3600 s it is 7200, not 3600 again,
	// which would hold the importer at the same event.
	eventInfo->nextEventTime = (std::floor(m_t/3600 + 1e-9) + 1)*3600;
	return fmi2OK;
}


fmi2Status Instance::completedIntegratorStep(fmi2Boolean * enterEventMode, fmi2Boolean * terminateSimulation) {
	if (!inPhase(P_Running, "fmi2CompletedIntegratorStep"))
		return fmi2Error;
	// Rows are taken only here in model exchange after initialization, once a step is accepted;
	// trial states the integrator sets in between do not enter the table.
	record();
	if (enterEventMode != nullptr)
		*enterEventMode = fmi2False;
	if (terminateSimulation != nullptr)
		*terminateSimulation = fmi2False;
	return fmi2OK;
}


fmi2Status Instance::doStep(double currentCommunicationPoint, double communicationStepSize) {
	if (!inPhase(P_Running, "fmi2DoStep"))
		return fmi2Error;
	// NaN would pass the comparison with the FMU's time below, an infinite step never ends
	if (!std::isfinite(currentCommunicationPoint) || !std::isfinite(communicationStepSize))
		return refuse("The communication point and step size must be finite numbers.");
	// The step must be strictly positive: a step of zero is refused just as a negative one.
	if (!(communicationStepSize > 0)) {
		log(fmi2Error, "logStatusError", "The communication step size must be positive.");
		return fmi2Error;
	}
	// The allowed gap grows with the time, as the round-off of summed steps does: 1e-8 s up to t =
	// 1 s, but 0.036 s at 3,600,000 s.
	if (std::fabs(currentCommunicationPoint - m_t) > 1e-8*std::max(1.0, std::fabs(m_t))) {
		log(fmi2Error, "logStatusError", ZUL::ArgString("Communication point %1 s differs from the FMU's time %2 s.")
			.arg(currentCommunicationPoint).arg(m_t).str());
		return fmi2Error;
	}
	// The step below uses the model directly and not through evaluate(), so the current inputs
	// have to be passed on here.
	applyInputs();
	try {
		const RZ::RoomBalanceModel & balance = m_model->balance();
		StepModel step(m_model.get(), m_t, communicationStepSize, m_y.data(), m_tolerance,
					   (int)balance.upperBandwidth(), (int)balance.lowerBandwidth());
		step.run();
		// States are taken over only once run() has succeeded; after an exception m_y and m_t
		// still hold the start of the step.
		m_y = step.result();
	}
	catch (ZUL::Exception & ex) {
		logException(ex);
		// The integration may have left the model at some trial state, so earlier results no
		// longer count even though m_y is unchanged.
		m_evaluated = false;
		return fmi2Error;
	}
	// Built from the importer's communication point instead of m_t, so that small differences
	// between the two clocks do not add up.
	m_t = currentCommunicationPoint + communicationStepSize;
	m_evaluated = false;
	if (!evaluate())
		return fmi2Error;
	record();
	return fmi2OK;
}


// Size of the model image in doubles, rounded up: 17 bytes need (17 + 7)/8 = 3.
std::size_t Instance::modelDataSize() const {
	return (m_model->serializationSize() + 7)/8;
}


std::vector<double> Instance::modelImage() const {
	// Filled with zeros, so bytes after the end of the image have a fixed value as well.
	std::vector<double> image(modelDataSize(), 0.0);
	void * p = image.data();
	m_model->serialize(p);
	return image;
}


Instance::State * Instance::newState() {
	std::unique_ptr<State> state(new State);
	// Registered while the unique_ptr still owns it, so nothing leaks if the insertion throws.
	// Through m_states the destructor finds states that were not freed.
	m_states.insert(state.get());
	return state.release();
}


// The state must belong to this instance: one of another instance would stay in that instance's
// set and be deleted a second time.
void Instance::freeState(State * state) {
	m_states.erase(state);
	delete state;
}


// Null asks for a new state; otherwise the given one is overwritten, so an importer can reuse a
// state step after step.
Instance::State * Instance::saveState(State * state) {
	if (state == nullptr)
		state = newState();
	state->m_t = m_t;
	state->m_y = m_y;
	std::memcpy(state->m_inputs, m_inputs, sizeof(m_inputs));
	// Only the number of records is kept, not the rows, which stay with the instance. It is a
	// double because the serialized form holds doubles after its header.
	state->m_recordCount = (double)m_records.size();
	state->m_nextRecordTime = m_nextRecordTime;
	state->m_modelData = modelImage();
	return state;
}


fmi2Status Instance::restoreState(const State & state) {
	// Checked before anything is changed: the model reads its image without being given a length,
	// so the sizes must fit.
	if (state.m_y.size() != m_y.size() || state.m_modelData.size() != modelDataSize()) {
		log(fmi2Error, "logStatusError", "The FMU state belongs to another model.");
		return fmi2Error;
	}
	try {
		// The model reads from a copy, so the saved state stays as it is and can be restored
		// again.
		std::vector<double> data(state.m_modelData);
		void * p = data.data();
		m_model->deserialize(p);
	}
	catch (ZUL::Exception & ex) {
		logException(ex);
		return fmi2Error;
	}
	// The instance's own values follow only after the model has accepted its image; if that
	// throws, time, states and inputs are still the old ones.
	m_t = state.m_t;
	m_y = state.m_y;
	std::memcpy(m_inputs, state.m_inputs, sizeof(m_inputs));
	// records made after the saved state are undone (none can be missing: records only grow)
	if (state.m_recordCount < m_records.size())
		m_records.resize((size_t)state.m_recordCount);
	m_nextRecordTime = state.m_nextRecordTime;
	// The derivatives are not part of the saved state and must be computed anew.
	m_evaluated = false;
	return fmi2OK;
}


std::vector<char> Instance::serialize(const State & state) const {
	// magic, version, state count, model data count, then t, y, inputs, records, model data (all doubles)
	const std::uint64_t n = state.m_y.size(), m = state.m_modelData.size();
	// The header takes 8 + 4 + 16 = 28 bytes. With 3 states and 10 model doubles there are 1 + 3 +
	// 3 + 2 + 10 = 19 doubles, so 28 + 152 = 180 bytes in total.
	std::vector<char> bytes(sizeof(STATE_MAGIC) + sizeof(std::uint32_t) + 2*sizeof(std::uint64_t)
							+ (1 + n + 3 + 2 + m)*sizeof(double));
	char * p = bytes.data();
	// Copies bytes and moves p on, so the order of these calls is the format and must match that
	// in deserialize(). memcpy is needed since the doubles after the 28-byte header are not
	// aligned.
	auto put = [&p](const void * src, std::size_t size) { std::memcpy(p, src, size); p += size; };
	put(STATE_MAGIC, sizeof(STATE_MAGIC));
	put(&STATE_VERSION, sizeof(STATE_VERSION));
	put(&n, sizeof(n));
	put(&m, sizeof(m));
	put(&state.m_t, sizeof(double));
	put(state.m_y.data(), n*sizeof(double));
	put(state.m_inputs, 3*sizeof(double));
	put(&state.m_recordCount, sizeof(double));
	put(&state.m_nextRecordTime, sizeof(double));
	put(state.m_modelData.data(), m*sizeof(double));
	return bytes;
}


// Counterpart of serialize(). Returns a state registered with this instance, or null after
// logging; the running model is not touched until restoreState().
Instance::State * Instance::deserialize(const char * data, size_t size) {
	const std::size_t header = sizeof(STATE_MAGIC) + sizeof(std::uint32_t) + 2*sizeof(std::uint64_t);
	std::uint32_t version = 0;
	std::uint64_t n = 0, m = 0;
	// The header is read only if it is complete; otherwise the zeros stay and the next test
	// refuses the data.
	if (data != nullptr && size >= header) {
		std::memcpy(&version, data + sizeof(STATE_MAGIC), sizeof(version));
		std::memcpy(&n, data + sizeof(STATE_MAGIC) + sizeof(version), sizeof(n));
		std::memcpy(&m, data + sizeof(STATE_MAGIC) + sizeof(version) + sizeof(n), sizeof(m));
	}
	// The order protects the later tests: null and length come before the memcmp, and both counts
	// must match this model before they enter the size sum, so absurd counts cannot overflow it.
	if (data == nullptr || size < header || std::memcmp(data, STATE_MAGIC, sizeof(STATE_MAGIC)) != 0
		|| version != STATE_VERSION || n != m_y.size() || m != modelDataSize()
		|| size != header + (1 + n + 3 + 2 + m)*sizeof(double))
	{
		log(fmi2Error, "logStatusError", "The serialized FMU state does not belong to this FMU.");
		return nullptr;
	}
	std::unique_ptr<State> state(new State);
	const char * p = data + header;
	auto get = [&p](void * dst, std::size_t bytes) { std::memcpy(dst, p, bytes); p += bytes; };
	get(&state->m_t, sizeof(double));
	state->m_y.resize(n);
	get(state->m_y.data(), n*sizeof(double));
	get(state->m_inputs, 3*sizeof(double));
	get(&state->m_recordCount, sizeof(double));
	get(&state->m_nextRecordTime, sizeof(double));
	state->m_modelData.resize(m);
	get(state->m_modelData.data(), m*sizeof(double));
	// Checked before the state is registered; on refusal the unique_ptr deletes it.
	if (!plausible(*state)) {
		log(fmi2Error, "logStatusError", "The serialized FMU state is damaged.");
		return nullptr;
	}
	State * result = state.release();
	m_states.insert(result);
	return result;
}


// Tests a deserialized state for values that saveState() would not produce. The vector sizes must
// already match the model, as deserialize() has made sure.
bool Instance::plausible(const State & state) const {
	// every value of a state the FMU wrote is finite: times, states, inputs, run data
	auto finite = [](double v) { return std::isfinite(v); };
	if (!finite(state.m_t) || !finite(state.m_nextRecordTime)
		|| !std::all_of(state.m_y.begin(), state.m_y.end(), finite)
		|| !std::all_of(state.m_inputs, state.m_inputs + 3, finite)
		|| !std::all_of(state.m_modelData.begin(), state.m_modelData.end(), finite))
		return false;
	// records are time/temperature triples
	const double count = state.m_recordCount;
	// !(count >= 0) also refuses NaN. Up to 9e15 a double still holds whole numbers exactly, so
	// the test for triples is reliable: 6 passes, 7 does not.
	if (!(count >= 0) || count > 9e15 || count != std::floor(count) || std::fmod(count, 3) != 0)
		return false;
	// the model's image starts with the number of its outputs, the same in every state of one model
	const std::vector<double> own = modelImage();
	// Tells apart images of equal length that come from different models. The first test keeps the
	// access to element 0 valid, since both images have the same length.
	return own.empty() || state.m_modelData[0] == own[0];
}

} // namespace FMI2
