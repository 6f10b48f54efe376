// The engine's room model as the solver framework integrates it.
#ifndef RZ_WendoraModelInterfaceH
#define RZ_WendoraModelInterfaceH

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include <QString>

#include "MERIDO_ModelInterface.h"
#include "MERIDO_OutputScheduler.h"

#include "ZUL_Path.h"

#include "RZ_WendoraModel.h"
#include "RZ_OutputManager.h"
#include "RZ_RoomBalanceModel.h"
#include "RZ_RoomJacobian.h"

namespace ZUL {
class NotificationHandler;
}

namespace MERIDO {
class LESInterface;
class IntegratorSundialsCVODE;
}

namespace RZ {

class Database;

/*! The room model (RoomBalanceModel built from the project by WendoraModel) behind MERIDO's model interface.

	Time runs from 0 to one or two years (31536000 s each); in a two-year run the first year only pre-conditions
	the room and the output manager receives the second year alone, counted from its start.
	Hourly constant inputs (schedules) jump at full hours: no integrator step crosses a full hour at which one
	of them changes its value (the model sets CVODE's stop time to the next such hour, evaluates the step's end
	with the ending hour's inputs and restarts the integrator there, so that no history of the old inputs smears
	the jump). The climate values between the hours are smooth (RoomBalanceModel::HourlyPosition), so steps
	cross the other full hours, and the outputs at full hours come from the integrator's interpolation.

	The heat flows of the room air are integrated as additional states in front of the room's states:
	dQ_k/dt = F_k. The integrator's formula is linear, and the Jacobian rows of these
	states add up to the air node's row times its heat capacity (RoomJacobian), so the integrated flows stay
	consistent with the stored heat in every hour, whatever the step sizes, tolerances or corners of the
	controls; their hourly means are the differences at the output times. The other flows (construction
	fluxes, moisture) come from Simpson's rule over each hour (the states at its start, middle and end from the
	integrator's interpolation), with the inputs of the starting hour at the start and those of the ending hour
	at the end.
*/
class WendoraModelInterface : public MERIDO::ModelInterface, public MERIDO::OutputScheduler, public RZ::WendoraModel {
public:
	WendoraModelInterface();
	~WendoraModelInterface() override;

	/*! Builds the model from m_room and m_climate with the component database; ready to integrate.
		Throws ZUL::Exception for an invalid project (the message names the component) or an unknown solver choice. */
	void init(const RZ::Database & db);

	// MERIDO::ModelInterface
	unsigned int n() const override;
	const double * y0() const override;
	double t0() const override;
	double dt0() const override;
	double tEnd() const override;
	CalculationResult setTime(double t) override;
	double t() const override;
	CalculationResult setY(const double * y) override;
	CalculationResult ydot(double * ydot) override;
	void cacheOutputs(double t, const double * y) override;
	void stepCompleted(double t, const double * y) override;
	MERIDO::LESInterface * lesInterface() override;
	MERIDO::IntegratorInterface * integratorInterface() override;
	MERIDO::PrecondInterface * preconditionerInterface() override;
	MERIDO::JacobianInterface * jacobianInterface() override;
	CalculationResult calculateErrorWeights(const double * y, double * weights) override;
	bool hasErrorWeightsFunction() override;
	std::size_t serializationSize() const override;
	void serialize(void* & dataPtr) const override;
	void deserialize(void* & dataPtr) override;
	void writeMetrics(double wallClockSeconds, std::ostream * summary) override;

	// MERIDO::OutputScheduler
	double nextOutputTime(double t) override;

	/*! Writes an FMI 2.0 archive of the model; true when the FMU was written. */
	bool export2FMU(const ZUL::Path & installDir, const ZUL::Path & projectFile, const ZUL::Path & fmuFile,
					const ZUL::Path & resultRootDir);
	/*! Writes a Modelica package of the model; throws ZUL::Exception. */
	void export2Modelica(const ZUL::Path & target) const;

	/*! The balance model (valid after init). */
	const RoomBalanceModel & balanceModel() const { return m_balance; }
	/*! The balance model, for the FMU binary that sets its external inputs. */
	RoomBalanceModel & balanceModel() { return m_balance; }
	/*! Number of right-hand-side evaluations of the run. */
	unsigned long rhsEvaluations() const { return m_rhsCount; }
	/*! Number of Jacobian evaluations of the run. */
	unsigned long jacobianEvaluations() const { return m_jacobian.evaluations(); }
	/*! Number of integrated air flows in front of the room's states in y. */
	unsigned int airFlowStateCount() const { return m_airFlowStateCount; }

	/*! Factor on the integrator's tolerances (1 = the default accuracy; a tight reference run uses 1e-3). */
	double						m_toleranceFactor = 1;

	/*! Progress receiver, called with the run time after accepted steps (at most every 50 ms, and at the end);
		not owned, may be null. */
	ZUL::NotificationHandler *	m_notificationHandler = nullptr;
	/*! Set (from the GUI) to end the integration at the next step with an exception. */
	bool						m_abort = false;
	/*! Results of the last run. */
	RZ::OutputManager			m_outputManager;
	/*! Result directory of the run. */
	QString						m_resultDir;
	/*! Solver choice texts: linear solver "Dense", "Band" (default); integrator "CVODE" (default);
		preconditioner (only with iterative linear solvers, none available). */
	QString						m_lesSolver;
	QString						m_integrator;
	QString						m_preconditioner;

private:
	/*! What a Jacobian depends on besides the network: the regime of the controls (RoomBalanceModel::m_regime),
		the convective coefficients and the hourly inputs at the point where it was formed. */
	struct JacobianRegime {
		unsigned int			m_regime = 0;
		std::vector<double>		m_convection;
		std::array<double, 4>	m_inputs = {{ 0, 0, 0, 0 }};
	};

	/*! True when a convective coefficient h (of an evaluation) differs much from that of the Jacobian. */
	static bool convectionChanged(const std::vector<double> & h, const JacobianRegime & jacobian);
	/*! Flows of one evaluation: the balance model's room flows followed by the construction fluxes. */
	void evaluateFlows(double t, unsigned int hour, const double * y, std::vector<double> & flows);

	/*! Integrals of the hour that ends at an output time, handed from stepCompleted() to cacheOutputs(). */
	struct HourIntegrals {
		double				m_time;			///< the output time
		double				m_duration;		///< seconds since the previous output time
		bool				m_firstRecorded;///< first time point of the record: integrals restart at 0
		std::vector<double>	m_integrals;	///< integrals since the previous output time
		std::vector<double>	m_cumulated;	///< integrals since the first recorded time point
	};

	RoomBalanceModel						m_balance;
	RoomJacobian							m_jacobian;
	/*! Number of integrated air flows (states 0 .. m_airFlowStateCount - 1). */
	unsigned int							m_airFlowStateCount = 0;
	/*! The integrated air flows, followed by the air temperature, at the last output time and at the start
		of the record. */
	std::vector<double>						m_airFlowsAtLastOutput;
	std::vector<double>						m_airFlowsAtRecordStart;
	/*! The regime of the Jacobian in use, those of the kept Jacobians (RoomJacobian), and whether a new
		Jacobian was requested for the next step because the regime changed. */
	JacobianRegime							m_jacobianRegime;
	std::vector<JacobianRegime>				m_keptJacobians;
	/*! Hour whose inputs the last evaluation of the derivatives used. */
	unsigned int							m_lastHour = 0;
	/*! Time and hour of the last evaluation by evaluateFlows() (NaN after one by the integrator). */
	double									m_evaluatedTime = 0;
	unsigned int							m_evaluatedHour = 0;
	bool									m_jacobianRefreshRequested = false;
	/*! Absolute tolerance of the integrated air flows [J]. */
	double									m_airFlowTolerance = 0;
	std::vector<double>						m_y0;
	std::vector<double>						m_y;
	std::vector<double>						m_work;
	double									m_t = 0;
	double									m_tEnd = 0;
	double									m_outputStart = 0;	///< first output time that enters the record
	unsigned long							m_rhsCount = 0;
	std::vector<double>						m_runningMean;		///< per day
	unsigned int							m_flowCount = 0;	///< room flows + construction fluxes

	// integration of the flows over the accepted steps (serialised for the FMU rollback)
	bool									m_integrationStarted = false;
	bool									m_recordStarted = false;
	double									m_tLeft = 0;		///< integrals are complete up to here
	std::vector<double>						m_yLeft;			///< state at m_tLeft
	double									m_tLastOutput = 0;
	std::vector<double>						m_sinceOutput;		///< integrals since the last output time
	std::vector<double>						m_cumulated;		///< integrals since the first recorded output
	std::vector<HourIntegrals>				m_pendingOutputs;
	/*! The flows at the start and (once a step passed it) the middle of the current output interval, and at
		its end (work array). */
	std::vector<double>						m_fA, m_fM, m_fB;
	bool									m_midSampled = false;
	std::vector<double>						m_yM, m_yB;			///< work arrays
	/*! Convective coefficients at the end of the last step. */
	std::vector<double>						m_stepConvection;

	std::chrono::steady_clock::time_point	m_lastNotification;
	/*! Steps between readings of the clock for the progress notification; the first step reads it. */
	static constexpr unsigned int			CLOCK_READING_STEPS = 16;
	unsigned int							m_stepsSinceClockReading = CLOCK_READING_STEPS - 1;

	std::unique_ptr<MERIDO::LESInterface>				m_les;
	std::unique_ptr<MERIDO::IntegratorSundialsCVODE>	m_cvode;
};

} // namespace RZ

#endif // RZ_WendoraModelInterfaceH
