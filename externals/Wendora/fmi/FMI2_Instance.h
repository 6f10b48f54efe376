// One instance of the room FMU: the engine's room model behind the FMI 2.0 functions.
#ifndef FMI2_InstanceH
#define FMI2_InstanceH

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FMI2_Functions.h"
#include "RZ_StateErrorWeights.h"

namespace ZUL {
class Exception;
}

namespace FMI2 {

class RoomModel;

/*! An instance of the room FMU, for model exchange or co-simulation.

	At instantiation the GUID handed in must equal the one the export stored in the resources
	("guid.txt"); then the room model is built from the image of its parameters in the resources
	("roomModel.bin", see RoomModel).

	Result root (value reference 42; by default the directory given at the export with a folder
	named after the instance, so instances never share one): when the instance is terminated or
	freed, the outputs recorded at the first time at or after every full hour are written to
	"<root>/results/fmu_outputs.tsv" (time in h, room air and operative temperature in degC), or to
	the first free "fmu_outputs_<n>.tsv" when that file is there already (another instance's or an
	earlier run's table is never replaced); the log says where. A rollback removes the records
	after the restored time.

	Model exchange: the importer sets time and states and integrates dx/dt = f(t, x, u) itself;
	every get of derivatives or outputs evaluates the model at the last set time, states and
	inputs (once, until one of them changes).
	Co-simulation: doStep integrates [t, t + h] with the solver framework, CVODE re-initialised at
	every communication point, inputs held constant over the step.
	An FMU state (State) holds time, states, inputs and the model's own run data; restoring it and
	repeating a step gives exactly the result of that step.

	Inputs: the heat flow to the room air Q [W]; with the hygrothermal interface a vapour source
	G_v [kg/s]; with the liquid source import a liquid water source G_l [kg/s] that evaporates in
	the room air. The room model then sees Q_ext = Q - G_l L_v and G_ext = G_v + G_l with the
	latent heat of evaporation L_v = 2.45e6 J/kg (at 20 degC).
*/
class Instance {
public:
	/*! Saved FMU state (fmi2FMUstate). */
	struct State {
		double					m_t = 0;
		std::vector<double>		m_y;
		double					m_inputs[3] = {0, 0, 0};
		std::vector<double>		m_modelData;	///< the model's serialisation, rounded up to doubles
		double					m_recordCount = 0;
		double					m_nextRecordTime = 0;
	};

	/*! Where the instance is in the FMI calling sequence: the functions that advance or set up the
		model are refused out of turn (the model would integrate from an undefined state). */
	enum Phase {
		P_Instantiated,		///< after fmi2Instantiate and fmi2Reset
		P_Initialization,	///< between fmi2EnterInitializationMode and fmi2ExitInitializationMode
		P_Running,			///< continuous-time/event mode or step mode
		P_Terminated		///< after fmi2Terminate
	};

	/*! Creates and initialises an instance; returns null after logging the reason through the
		callbacks (wrong GUID, unreadable resources, invalid model). */
	static Instance * create(fmi2String instanceName, fmi2Type fmuType, fmi2String guid,
							 fmi2String resourceLocation, const fmi2CallbackFunctions * functions, bool loggingOn);
	~Instance();

	Instance(const Instance &) = delete;
	Instance & operator=(const Instance &) = delete;

	/*! Sends a message through the importer's logger (errors always, else only with logging on). */
	void log(fmi2Status status, const char * category, const std::string & message) const;
	/*! Logs an error and returns fmi2Error. */
	fmi2Status refuse(const std::string & message) const;
	/*! Reports a null array or result pointer of an FMI call. */
	fmi2Status nullArgument(const char * function) const;
	/*! Switches the messages below errors on or off (fmi2SetDebugLogging). */
	void setLogging(bool loggingOn) { m_loggingOn = loggingOn; }

	fmi2Status setupExperiment(bool toleranceDefined, double tolerance, double startTime, bool stopTimeDefined, double stopTime);
	fmi2Status enterInitializationMode();
	fmi2Status exitInitializationMode();
	fmi2Status terminate();
	fmi2Status reset();

	fmi2Status getReal(const fmi2ValueReference vr[], size_t nvr, fmi2Real value[]);
	fmi2Status setReal(const fmi2ValueReference vr[], size_t nvr, const fmi2Real value[]);
	fmi2Status getString(const fmi2ValueReference vr[], size_t nvr, fmi2String value[]);
	fmi2Status setString(const fmi2ValueReference vr[], size_t nvr, const fmi2String value[]);

	// model exchange
	fmi2Status setTime(double t);
	fmi2Status setContinuousStates(const fmi2Real x[], size_t nx);
	fmi2Status getContinuousStates(fmi2Real x[], size_t nx) const;
	fmi2Status getDerivatives(fmi2Real dx[], size_t nx);
	fmi2Status getNominalsOfContinuousStates(fmi2Real nominals[], size_t nx) const;
	fmi2Status newDiscreteStates(fmi2EventInfo * eventInfo) const;
	fmi2Status completedIntegratorStep(fmi2Boolean * enterEventMode, fmi2Boolean * terminateSimulation);

	// co-simulation
	fmi2Status doStep(double currentCommunicationPoint, double communicationStepSize);
	double time() const { return m_t; }

	// FMU states
	State * saveState(State * state);
	fmi2Status restoreState(const State & state);
	/*! Byte image of a state: magic, version, sizes, then the values. */
	std::vector<char> serialize(const State & state) const;
	/*! Reads an image written by serialize() for this model into a new state of this instance;
		null after logging when it does not fit or holds values no state of the FMU can have. */
	State * deserialize(const char * data, size_t size);

	fmi2Type type() const { return m_type; }
	Phase phase() const { return m_phase; }

	/*! True for a state that this instance handed out and that was not freed yet: handles from
		elsewhere (another instance, a freed state, an uninitialised variable) are refused. */
	bool ownsState(const State * state) const { return m_states.count(state) != 0; }
	/*! Hands out a new state of this instance. */
	State * newState();
	/*! Frees a state of this instance. */
	void freeState(State * state);

	/*! Writes the recorded outputs into the result root (see above); false after logging an error
		when they cannot be written. */
	bool writeResults();

	/*! Refuses a value reference that the calling get/set function cannot take, saying why (an
		output set, a String read as Real, a connector this export does not have, an unknown one). */
	fmi2Status misusedReference(fmi2ValueReference vr, const char * function) const;

private:
	Instance(fmi2String instanceName, fmi2Type fmuType, const fmi2CallbackFunctions * functions, bool loggingOn);

	/*! Reads the resources and initialises the model; throws ZUL::Exception. */
	void init(const std::string & guid, const std::string & resourceLocation);
	/*! Evaluates the model at the current time, states and inputs when something changed since the
		last evaluation; false after logging when the model fails. */
	bool evaluate();
	/*! Records the outputs when the time has reached the next full hour. */
	void record();
	/*! Hands the inputs to the room balance. */
	void applyInputs();
	/*! Sends every message of the exception, oldest first, as an error. */
	void logException(const ZUL::Exception & ex) const;
	/*! True for an array of the states' size, else false after logging. */
	bool checkStateArray(const void * x, size_t nx, const char * function) const;
	/*! Number of doubles that hold the model's serialisation. */
	std::size_t modelDataSize() const;
	/*! The model's serialisation (its run data), rounded up to doubles. */
	std::vector<double> modelImage() const;
	/*! True in the given phase, else false after logging that the call is out of turn. */
	bool inPhase(Phase phase, const char * function) const;
	/*! False for a deserialised state with values that no saved state can have. */
	bool plausible(const State & state) const;

	std::string							m_name;
	fmi2Type							m_type;
	fmi2CallbackFunctions				m_callbacks;
	bool								m_loggingOn;
	Phase								m_phase = P_Instantiated;
	/*! The FMU states handed out and not yet freed; freed with the instance at the latest. */
	std::set<const State *>				m_states;

	std::unique_ptr<RoomModel>			m_model;
	bool								m_hasVapourSource = false;
	bool								m_hasLiquidSource = false;

	double								m_t = 0;
	std::vector<double>					m_y;
	std::vector<double>					m_ydot;
	/*! Inputs: heat flow [W], vapour source [kg/s], liquid source [kg/s]. */
	double								m_inputs[3] = {0, 0, 0};
	/*! True while m_ydot and the model's outputs belong to m_t, m_y and the inputs. */
	bool								m_evaluated = false;
	std::string							m_resultRootDir;
	/*! The table this instance wrote (it replaces only this one), empty before the first. */
	std::string							m_resultFile;
	/*! Recorded outputs: time [s], room air and operative temperature [C], one triple per record. */
	std::vector<double>					m_records;
	double								m_nextRecordTime = 0;
	double								m_tolerance = RZ::REFERENCE_TOLERANCE;
};

} // namespace FMI2

#endif // FMI2_InstanceH
