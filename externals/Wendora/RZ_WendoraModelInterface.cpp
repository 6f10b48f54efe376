#include "RZ_WendoraModelInterface.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_NotificationHandler.h"

#include <cvode/cvode.h>

#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_LESSparse.h"
#include "MERIDO_LESDense.h"

#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_ModelExports.h"
#include "RZ_ProjectCheck.h"
#include "RZ_StateErrorWeights.h"

namespace RZ {

namespace {

/*! Construction flux kinds kept per construction in the flow vector (ConstructionFlowKind 0..8). */
const unsigned int FLUX_KINDS = OutputManager::WindowPart2 + 1;

/*! Steps between refreshes of Jacobian and matrix that CVODE does by itself: never. */
const long FREQUENCY_NEVER = 1000000000L;

/*! The heat flows into the room air, integrated as states (in this order in front of the room's states); equipment,
	occupancy and solar gains enter the air with their convective fractions. */
const RoomBalanceModel::FlowIndex AIR_FLOWS[] = {
	RoomBalanceModel::F_NaturalVentilation, RoomBalanceModel::F_Heating, RoomBalanceModel::F_Cooling,
	RoomBalanceModel::F_MechanicalVentilation, RoomBalanceModel::F_Equipment, RoomBalanceModel::F_Occupancy,
	RoomBalanceModel::F_ConstructionConvection, RoomBalanceModel::F_External, RoomBalanceModel::F_WindowSolar
};
const unsigned int AIR_FLOW_COUNT = sizeof(AIR_FLOWS)/sizeof(AIR_FLOWS[0]);

/*! Hour of the year whose constant inputs hold just before t (the hour ending at t when t is a full hour). */
unsigned int hourEndingAt(double t) {
	double h = t/3600;
	double fl = std::floor(h + 1e-9);
	if (t > 0 && std::fabs(h - fl) < 1e-9)
		return RoomBalanceModel::hourOfYear((fl - 0.5)*3600);
	return RoomBalanceModel::hourOfYear(t);
}

} // namespace


WendoraModelInterface::WendoraModelInterface() {
}


WendoraModelInterface::~WendoraModelInterface() {
}


void WendoraModelInterface::init(const RZ::Database & db) {
	const char * const FUNC_ID = "[WendoraModelInterface::init]";
	RoomBalanceModel::Parameters p;
	try {
		checkProject(m_room, db);
		buildParameters(db, p);
		m_balance.setup(std::move(p));
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, "Error initializing room model.", FUNC_ID);
	}
	// the integrated air flows in front of the room's states
	m_airFlowStateCount = AIR_FLOW_COUNT;
	const unsigned int K = m_airFlowStateCount;
	std::vector<double> room;
	m_balance.initialStates(room);
	m_y0.assign(K, 0.0);
	m_y0.insert(m_y0.end(), room.begin(), room.end());
	m_y = m_y0;
	m_work.resize(m_y0.size());
	m_airFlowsAtLastOutput.assign(K + 1, 0.0);
	// the integrated flows are as accurate as the heat stored in the air (its tolerance, REFERENCE_TOLERANCE of the
	// absolute temperature times its heat capacity): the hourly energies of the flows then match the reference
	// to about 1 % of the largest flow, without it they take up the error of the implicit formula at every
	// jump of an hourly input, since the step sizes follow the states alone
	m_airFlowTolerance = REFERENCE_TOLERANCE*293.15*m_balance.parameters().m_airHeatCapacity;
	m_airFlowsAtRecordStart.assign(K + 1, 0.0);
	// the Jacobian's pattern: the room's, shifted behind the integrated flows, whose rows depend on the air and
	// the inside cells as the air node's row does
	{
		std::vector<unsigned int> rows, columns;
		std::vector<int> roomGroups;
		m_balance.jacobianPattern(rows, columns, roomGroups);
		for (unsigned int & i : rows)
			i += K;
		for (unsigned int & j : columns)
			j += K;
		std::vector<int> groups(K, -1);
		groups.insert(groups.end(), roomGroups.begin(), roomGroups.end());
		const std::size_t roomElements = rows.size();
		for (std::size_t e = 0; e < roomElements; ++e)
			if (rows[e] == K) // an element of the air node's row
				for (unsigned int k = 0; k < K; ++k) {
					rows.push_back(k);
					columns.push_back(columns[e]);
				}
		m_jacobian.setup((unsigned int)m_y0.size(), rows, columns, groups,
						 [this](double t, const double * y, double * ydot) {
							 return MERIDO::IntegratorSundialsCVODE::evaluateModel(this, t, y, ydot);
						 });
		m_keptJacobians.assign(RoomJacobian::KEPT, JacobianRegime());
		m_jacobian.m_atEvaluationPoint = [this](unsigned int kept) {
			JacobianRegime & r = m_keptJacobians[kept];
			r.m_regime = m_balance.m_regime;
			r.m_convection = m_balance.convectiveCoefficients();
			r.m_inputs = m_balance.jacobianInputs(m_lastHour);
			m_jacobianRegime = r;
		};
		// a Jacobian the integrator asks for after a restart or a failed step is often the last one still, and
		// when the controls return to an earlier regime, the one formed there
		m_jacobian.m_stillValid = [this](unsigned int kept) {
			const JacobianRegime & r = m_keptJacobians[kept];
			return m_balance.m_regime == r.m_regime && !convectionChanged(m_balance.convectiveCoefficients(), r)
					&& m_balance.jacobianInputs(m_lastHour) == r.m_inputs;
		};
		// the integrator's last evaluation (none by evaluateFlows() since) at the same time and states
		m_jacobian.m_evaluatedAt = [this](double t, const double * y) {
			return std::isnan(m_evaluatedTime) && t == m_t && std::memcmp(y, m_y.data(), m_y.size()*sizeof(double)) == 0;
		};
		m_jacobian.m_reused = [this](unsigned int kept) {
			m_jacobianRegime = m_keptJacobians[kept];
		};
		m_jacobianRefreshRequested = false;
	}
	m_t = 0;
	m_tEnd = SECONDS_PER_YEAR*(m_room.m_twoYearRun ? 2 : 1);
	m_outputStart = m_room.m_twoYearRun ? SECONDS_PER_YEAR : 0;
	m_runningMean = runningMeanOutdoorTemperature();
	m_rhsCount = 0;
	m_stepsSinceClockReading = CLOCK_READING_STEPS - 1;

	m_flowCount = RoomBalanceModel::NUM_F + FLUX_KINDS*m_modelConstructionCount;
	m_integrationStarted = false;
	m_recordStarted = false;
	m_sinceOutput.assign(m_flowCount, 0.0);
	m_cumulated.assign(m_flowCount, 0.0);
	m_fA.assign(m_flowCount, 0.0);
	m_fM.assign(m_flowCount, 0.0);
	m_fB.assign(m_flowCount, 0.0);
	m_yLeft = m_yM = m_yB = m_y0;
	m_midSampled = false;
	m_pendingOutputs.clear();
	m_tLeft = m_tLastOutput = 0;

	const DIN4108_2Assessment & din = m_room.m_din4108_2Assessment;
	m_outputManager.setup(m_modelConstructionCount, din.referenceRoomTemperature(), din.overtemperatureHours(),
						  m_room.m_overtemperatureLimit, usageHours());

	// solver choices
	m_les.reset();
	m_cvode.reset();
	QString les = m_lesSolver.trimmed();
	if (les.isEmpty() || les == "Band" || les == "BTridiag") {
		// the state order makes the Jacobian a band: air and vapour, then cells interleaved from the room side;
		// eliminated on its pattern from the outermost cells inwards the chains of cells cause no fill-in, so the
		// factors keep the three non-zeros per row of the Jacobian instead of filling the band (a band
		// elimination with pivoting where a pivot is small); the integrated air flows in front follow by
		// substitution
		m_les.reset(new MERIDO::LESSparse(m_airFlowStateCount));
	}
	else if (les == "Dense")
		m_les.reset(new MERIDO::LESDense);
	else
		throw ZUL::Exception(ZUL::ArgString("Linear equation solver '%1' is not available for the room model "
											"(use 'Dense' or 'Band').").arg(les.toStdString()), FUNC_ID);
	QString integrator = m_integrator.trimmed();
	if (!integrator.isEmpty() && integrator != "CVODE")
		throw ZUL::Exception(ZUL::ArgString("Integrator '%1' is not available for the room model (use 'CVODE').")
							 .arg(integrator.toStdString()), FUNC_ID);
	m_cvode.reset(new MERIDO::IntegratorSundialsCVODE);
	// BDF orders 4 and 5 are unstable for oscillating modes near the imaginary axis: the loops of the
	// dehumidification and cooling controls with the air moisture rang with steps of several minutes (the room
	// air humidity jumped from 45 % to over 100 % and back within an hour); order 3 keeps them damped and, with
	// the hourly stops, takes even fewer steps
	m_cvode->maxOrder = 3;
	if (!m_preconditioner.trimmed().isEmpty())
		ZUL::sendMessage(ZUL::ArgString("Preconditioner '%1' ignored: the direct linear equation solvers need none.\n")
						 .arg(m_preconditioner.toStdString()), ZUL::Warning, FUNC_ID, 1);
}


bool WendoraModelInterface::convectionChanged(const std::vector<double> & h, const JacobianRegime & jacobian) {
	// natural convection changes the Jacobian smoothly: a new one once a coefficient moved by a third
	const std::vector<double> & hJ = jacobian.m_convection;
	if (h.size() != hJ.size())
		return true;
	for (std::size_t i = 0; i < h.size(); ++i)
		if (std::fabs(h[i] - hJ[i]) > 0.3*hJ[i])
			return true;
	return false;
}


unsigned int WendoraModelInterface::n() const {
	return (unsigned int)m_y0.size();
}


const double * WendoraModelInterface::y0() const {
	return m_y0.data();
}


double WendoraModelInterface::t0() const {
	return 0;
}


double WendoraModelInterface::dt0() const {
	return 10;
}


double WendoraModelInterface::tEnd() const {
	return m_tEnd;
}


MERIDO::ModelInterface::CalculationResult WendoraModelInterface::setTime(double t) {
	m_t = t;
	return CalculationSuccess;
}


double WendoraModelInterface::t() const {
	return m_t;
}


MERIDO::ModelInterface::CalculationResult WendoraModelInterface::setY(const double * y) {
	std::memcpy(m_y.data(), y, m_y.size()*sizeof(double));
	return CalculationSuccess;
}


MERIDO::ModelInterface::CalculationResult WendoraModelInterface::ydot(double * ydot) {
	++m_rhsCount;
	const unsigned int K = m_airFlowStateCount;
	// the step that ends at a full hour where the hourly inputs jump belongs to the hour it ends: its end is
	// evaluated with that hour's inputs (the next step starts with the new ones)
	unsigned int hour = RoomBalanceModel::hourOfYear(m_t);
	if (m_cvode && m_cvode->stopTime > 0 && std::fabs(m_t - m_cvode->stopTime) < 1e-6)
		hour = hourEndingAt(m_t);
	m_lastHour = hour;
	m_evaluatedTime = std::numeric_limits<double>::quiet_NaN();
	// a non-finite derivative lets CVODE retry with a smaller step
	if (!m_balance.evaluate(m_t, hour, m_y.data() + K, ydot + K))
		return CalculationRecoverableError;
	for (unsigned int k = 0; k < K; ++k)
		ydot[k] = m_balance.m_flows[AIR_FLOWS[k]];
	return CalculationSuccess;
}


void WendoraModelInterface::evaluateFlows(double t, unsigned int hour, const double * y, std::vector<double> & flows) {
	m_balance.evaluate(t, hour, y + m_airFlowStateCount, m_work.data());
	m_evaluatedTime = t;
	m_evaluatedHour = hour;
	std::copy(m_balance.m_flows, m_balance.m_flows + RoomBalanceModel::NUM_F, flows.begin());
	for (unsigned int c = 0; c < m_modelConstructionCount; ++c) {
		const RoomBalanceModel::ComponentResults & r = m_balance.m_componentResults[c];
		double * f = flows.data() + RoomBalanceModel::NUM_F + c*FLUX_KINDS;
		f[OutputManager::RoomSidePart1] = r.m_insideFlux;
		f[OutputManager::OuterSidePart1] = r.m_outsideConvectiveFlux;
		f[OutputManager::RoomSideConvection] = r.m_insideConvectiveFlux;
		f[OutputManager::RoomSideLongWave] = r.m_insideLongWaveFlux;
		f[OutputManager::RoomSideRadiantLoad] = r.m_insideRadiantLoad;
		f[OutputManager::OuterSidePart2] = r.m_outsideRadiativeFlux;
		f[OutputManager::RoomSidePart2] = 0;
		f[OutputManager::WindowPart1] = r.m_windowConduction;
		f[OutputManager::WindowPart2] = r.m_windowSolar;
	}
}


void WendoraModelInterface::stepCompleted(double t, const double * y) {
	const char * const FUNC_ID = "[WendoraModelInterface::stepCompleted]";
	if (m_abort)
		throw ZUL::Exception("Simulation aborted.", FUNC_ID);
	const unsigned int nState = n();
	if (!m_integrationStarted && m_cvode && m_cvode->cvodeMem() != nullptr) {
		// the stop at every full hour shortens the hour's last step; with CVODE's default (a change of gamma by
		// 30 %) each stop costs two new factorisations, although the old matrix still lets Newton converge:
		// allow a change by 100 % (about 30 % less solver time, same tolerances)
		CVodeSetDeltaGammaMaxLSetup(m_cvode->cvodeMem(), 1.0);
		// the Jacobian is exact and constant while the controls keep their pieces (see below): no periodic
		// refresh of the Jacobian or the matrix
		CVodeSetJacEvalFrequency(m_cvode->cvodeMem(), FREQUENCY_NEVER);
		CVodeSetLSetupFrequency(m_cvode->cvodeMem(), FREQUENCY_NEVER);
	}
	// the regime of the controls at the end of the step (its last evaluation), before the samples below
	const unsigned int regime = m_balance.m_regime;
	const unsigned int hour = m_lastHour;
	m_stepConvection = m_balance.convectiveCoefficients();
	if (!m_integrationStarted || t <= m_tLeft) {
		m_tLeft = m_tLastOutput = t;
		std::copy(y, y + nState, m_yLeft.begin());
		evaluateFlows(t, RoomBalanceModel::hourOfYear(t), y, m_fA);
		m_midSampled = false;
		m_integrationStarted = true;
	}
	else {
		// states inside the step from the integrator's interpolation; without it (the model driven by
		// someone else) linear between the step ends
		const bool dense = m_cvode && std::fabs(m_cvode->t() - t) < 1e-6;
		const double tStart = m_tLeft;
		auto stateAt = [&](double x, std::vector<double> & yx) {
			x = std::min(x, t);
			if (dense) {
				const double * yi = m_cvode->y_out(x);
				std::copy(yi, yi + nState, yx.begin());
			}
			else {
				double alpha = (x - tStart)/(t - tStart);
				for (unsigned int i = 0; i < nState; ++i)
					yx[i] = (1 - alpha)*m_yLeft[i] + alpha*y[i];
			}
		};
		// Simpson's rule over each output interval from its start, middle and end, sampled as the steps pass them
		// (the flows at the start are those at the end of the previous interval with the new hour's inputs)
		for (;;) {
			const double a = m_tLastOutput, b = MERIDO::OutputScheduler::nextOutputTime(a), mid = 0.5*(a + b);
			if (!m_midSampled && mid <= t + 1e-8) {
				stateAt(mid, m_yM);
				evaluateFlows(mid, RoomBalanceModel::hourOfYear(mid), m_yM.data(), m_fM);
				m_midSampled = true;
			}
			if (b > t + 1e-8)
				break;
			stateAt(b, m_yB);
			evaluateFlows(b, hourEndingAt(b), m_yB.data(), m_fB);
			const double w = (b - a)/6;
			for (unsigned int k = 0; k < m_flowCount; ++k) {
				const double I = w*(m_fA[k] + 4*m_fM[k] + m_fB[k]);
				m_sinceOutput[k] += I;
				m_cumulated[k] += I;
			}
			HourIntegrals hi;
			hi.m_time = b;
			hi.m_duration = b - a;
			hi.m_firstRecorded = false;
			if (b >= m_outputStart - 1e-6 && !m_recordStarted) {
				std::fill(m_cumulated.begin(), m_cumulated.end(), 0.0);
				hi.m_firstRecorded = true;
				m_recordStarted = true;
			}
			hi.m_integrals = m_sinceOutput;
			hi.m_cumulated = m_cumulated;
			m_pendingOutputs.push_back(hi);
			std::fill(m_sinceOutput.begin(), m_sinceOutput.end(), 0.0);
			m_tLastOutput = b;
			m_midSampled = false;
			const unsigned int next = RoomBalanceModel::hourOfYear(b);
			if (m_balance.inputsJumpAt(next))
				evaluateFlows(b, next, m_yB.data(), m_fA);
			else
				m_fA.swap(m_fB);
		}
		m_tLeft = t;
		std::copy(y, y + nState, m_yLeft.begin());
	}
	if (m_cvode && m_cvode->cvodeMem() != nullptr) {
		// the Jacobian is constant while no control or switch changes its piece, and changes slowly with the
		// natural convection: a new one only then (and a new factorisation only when the step size changes much)
		void * mem = m_cvode->cvodeMem();
		if (m_jacobianRefreshRequested) {
			CVodeSetJacEvalFrequency(mem, FREQUENCY_NEVER);
			CVodeSetLSetupFrequency(mem, FREQUENCY_NEVER);
			m_jacobianRefreshRequested = false;
		}
		if (regime != m_jacobianRegime.m_regime || convectionChanged(m_stepConvection, m_jacobianRegime)
			|| m_balance.jacobianInputs(hour) != m_jacobianRegime.m_inputs) {
			CVodeSetJacEvalFrequency(mem, 1);
			CVodeSetLSetupFrequency(mem, 1);
			m_jacobianRefreshRequested = true;
		}
	}
	// no step crosses a full hour at which an hourly input jumps (the history of the implicit formula would
	// smear the jump over the following steps)
	if (m_cvode) {
		// a step that stopped at a jump: the integrator restarts from here, with the new inputs and no history
		// of the old ones (which would smear the jump over the following steps)
		if (t > 0 && std::fabs(t - m_cvode->stopTime) < 1e-6 && t < m_tEnd)
			m_cvode->reinitRequested = true;
		const double next = m_balance.nextInputJump(t);
		m_cvode->stopTime = next < m_tEnd ? next : m_tEnd;
	}
	// progress at most every 50 ms of wall-clock time (the GUI processes its events there), and at the end; the
	// clock is read every few steps only (a step takes microseconds, a reading of the clock a good part of that)
	if (m_notificationHandler != nullptr && (++m_stepsSinceClockReading >= CLOCK_READING_STEPS || t >= m_tEnd)) {
		m_stepsSinceClockReading = 0;
		auto now = std::chrono::steady_clock::now();
		if (now - m_lastNotification >= std::chrono::milliseconds(50) || t >= m_tEnd) {
			m_lastNotification = now;
			m_notificationHandler->notify(t);
		}
	}
}


void WendoraModelInterface::cacheOutputs(double t, const double * y) {
	// the integrals of the ending hour were prepared by stepCompleted(); the start point has none
	const HourIntegrals * hi = nullptr;
	while (!m_pendingOutputs.empty() && m_pendingOutputs.front().m_time < t - 1e-6)
		m_pendingOutputs.erase(m_pendingOutputs.begin());
	if (!m_pendingOutputs.empty() && std::fabs(m_pendingOutputs.front().m_time - t) <= 1e-6)
		hi = &m_pendingOutputs.front();
	if (t < m_outputStart - 1e-6) {
		if (hi != nullptr)
			m_pendingOutputs.erase(m_pendingOutputs.begin());
		return; // pre-conditioning year of a two-year run: nothing enters the record
	}
	const bool first = m_outputManager.m_timePoints.empty() || (hi != nullptr && hi->m_firstRecorded);
	std::vector<double> means(m_flowCount), cumulated(m_flowCount, 0.0);
	unsigned int hour;
	if (first) {
		// start of the record: instantaneous values, integrals 0
		hour = RoomBalanceModel::hourOfYear(t);
		evaluateFlows(t, hour, y, means);
		m_recordStarted = true;
		if (hi == nullptr)
			std::fill(m_cumulated.begin(), m_cumulated.end(), 0.0);
	}
	else if (hi != nullptr) {
		hour = hourEndingAt(t);
		// the balance model's results (temperatures) of the hour ending at t: the samples of the step left them
		// there unless an input jumps at t
		if (!(m_evaluatedTime == t && m_evaluatedHour == hour))
			evaluateFlows(t, hour, y, m_fB);
		for (unsigned int k = 0; k < m_flowCount; ++k)
			means[k] = hi->m_integrals[k]/hi->m_duration;
		cumulated = hi->m_cumulated;
	}
	else {
		// an output time that no accepted step reached (a driver without steps): the values at t
		hour = hourEndingAt(t);
		evaluateFlows(t, hour, y, means);
		cumulated = m_cumulated;
	}
	if (hi != nullptr)
		m_pendingOutputs.erase(m_pendingOutputs.begin());
	// the integrated air flows and the heat stored in the air: exact differences of their states
	const unsigned int K = m_airFlowStateCount;
	if (K > 0 && first) {
		std::copy(y, y + K + 1, m_airFlowsAtRecordStart.begin());
		std::copy(y, y + K + 1, m_airFlowsAtLastOutput.begin());
	}
	else if (K > 0 && hi != nullptr) {
		const double C = m_balance.parameters().m_airHeatCapacity;
		for (unsigned int k = 0; k <= K; ++k) {
			const unsigned int f = k < K ? AIR_FLOWS[k] : RoomBalanceModel::F_AirStorage;
			const double c = k < K ? 1 : C;
			if (hi->m_duration > 0)
				means[f] = c*(y[k] - m_airFlowsAtLastOutput[k])/hi->m_duration;
			cumulated[f] = c*(y[k] - m_airFlowsAtRecordStart[k]);
		}
		std::copy(y, y + K + 1, m_airFlowsAtLastOutput.begin());
	}
	const unsigned int nc = m_modelConstructionCount;
	std::vector<double> cflows(OutputManager::NUM_CFK*nc, 0.0), ctemps(OutputManager::NUM_CTK*nc, 0.0);
	for (unsigned int c = 0; c < nc; ++c) {
		for (unsigned int k = 0; k < FLUX_KINDS; ++k) {
			unsigned int idx = RoomBalanceModel::NUM_F + c*FLUX_KINDS + k;
			cflows[k*nc + c] = means[idx];
			cflows[(OutputManager::NUM_FLUX_CFK + k)*nc + c] = cumulated[idx];
		}
		const RoomBalanceModel::ComponentResults & r = m_balance.m_componentResults[c];
		ctemps[OutputManager::InsideSurfaceTemperature*nc + c] = r.m_insideSurfaceTemperature;
		ctemps[OutputManager::MeanTemperature*nc + c] = r.m_meanTemperature;
		ctemps[OutputManager::OutsideSurfaceTemperature*nc + c] = r.m_outsideSurfaceTemperature;
	}
	const double rm = m_runningMean.empty() ? 0 : m_runningMean[(hour/24) % m_runningMean.size()];
	const double occupants = m_balance.parameters().m_inputs.m_occupants[hour];
	m_outputManager.appendPoint((t - m_outputStart)/86400, m_balance.m_airTemperature, m_balance.m_operativeTemperature,
								m_balance.m_relativeHumidity*100, rm, occupants, means[RoomBalanceModel::F_AirChangeRate],
								means.data(), cumulated.data(), cflows, ctemps);
}


double WendoraModelInterface::nextOutputTime(double t) {
	return MERIDO::OutputScheduler::nextOutputTime(t);
}


MERIDO::LESInterface * WendoraModelInterface::lesInterface() {
	return m_les.get();
}


MERIDO::IntegratorInterface * WendoraModelInterface::integratorInterface() {
	return m_cvode.get();
}


MERIDO::PrecondInterface * WendoraModelInterface::preconditionerInterface() {
	return nullptr;
}


MERIDO::JacobianInterface * WendoraModelInterface::jacobianInterface() {
	return &m_jacobian;
}


MERIDO::ModelInterface::CalculationResult WendoraModelInterface::calculateErrorWeights(const double * y, double * weights) {
	// the room's states as the model keeps them; the integrated air flows as accurate as the heat stored in the air
	const unsigned int K = m_airFlowStateCount;
	for (unsigned int k = 0; k < K; ++k)
		weights[k] = 1/m_airFlowTolerance;
	stateErrorWeights(m_balance, y + K, weights + K);
	if (m_toleranceFactor != 1)
		for (unsigned int i = 0; i < n(); ++i)
			weights[i] /= m_toleranceFactor;
	return CalculationSuccess;
}


bool WendoraModelInterface::hasErrorWeightsFunction() {
	return true;
}


std::size_t WendoraModelInterface::serializationSize() const {
	return (7 + m_yLeft.size() + 4*(std::size_t)m_flowCount + m_airFlowsAtLastOutput.size()
			+ m_airFlowsAtRecordStart.size())*sizeof(double);
}


void WendoraModelInterface::serialize(void* & dataPtr) const {
	// the integration of the flows restarts from here (output times are communication points, so no
	// prepared hour is pending then)
	double * d = static_cast<double*>(dataPtr);
	*d++ = (double)m_flowCount;
	*d++ = m_t;
	*d++ = m_integrationStarted ? 1 : 0;
	*d++ = m_recordStarted ? 1 : 0;
	*d++ = m_tLeft;
	*d++ = m_tLastOutput;
	d = std::copy(m_yLeft.begin(), m_yLeft.end(), d);
	d = std::copy(m_sinceOutput.begin(), m_sinceOutput.end(), d);
	d = std::copy(m_cumulated.begin(), m_cumulated.end(), d);
	*d++ = m_midSampled ? 1 : 0;
	d = std::copy(m_fA.begin(), m_fA.end(), d);
	d = std::copy(m_fM.begin(), m_fM.end(), d);
	d = std::copy(m_airFlowsAtLastOutput.begin(), m_airFlowsAtLastOutput.end(), d);
	d = std::copy(m_airFlowsAtRecordStart.begin(), m_airFlowsAtRecordStart.end(), d);
	dataPtr = d;
}


void WendoraModelInterface::deserialize(void* & dataPtr) {
	const char * const FUNC_ID = "[WendoraModelInterface::deserialize]";
	double * d = static_cast<double*>(dataPtr);
	// compared as doubles: a damaged image may hold NaN or a huge count, whose cast would be undefined
	if (!(d[0] == static_cast<double>(m_flowCount)))
		throw ZUL::Exception("Model state does not match the model (different number of outputs).", FUNC_ID);
	++d;
	m_t = *d++;
	m_integrationStarted = *d++ != 0;
	m_recordStarted = *d++ != 0;
	m_tLeft = *d++;
	m_tLastOutput = *d++;
	std::copy(d, d + m_yLeft.size(), m_yLeft.begin());
	d += m_yLeft.size();
	std::copy(d, d + m_flowCount, m_sinceOutput.begin());
	d += m_flowCount;
	std::copy(d, d + m_flowCount, m_cumulated.begin());
	d += m_flowCount;
	m_midSampled = *d++ != 0;
	std::copy(d, d + m_flowCount, m_fA.begin());
	d += m_flowCount;
	std::copy(d, d + m_flowCount, m_fM.begin());
	d += m_flowCount;
	std::copy(d, d + m_airFlowsAtLastOutput.size(), m_airFlowsAtLastOutput.begin());
	d += m_airFlowsAtLastOutput.size();
	std::copy(d, d + m_airFlowsAtRecordStart.size(), m_airFlowsAtRecordStart.begin());
	d += m_airFlowsAtRecordStart.size();
	m_pendingOutputs.clear();
	dataPtr = d;
}


void WendoraModelInterface::writeMetrics(double wallClockSeconds, std::ostream * summary) {
	(void)wallClockSeconds;
	if (summary != nullptr) {
		*summary << "Room model: " << m_balance.n() << " states and " << m_airFlowStateCount << " integrated air flows, ";
		if (const MERIDO::LESSparse * band = dynamic_cast<const MERIDO::LESSparse *>(m_les.get()))
			*summary << "band linear solver (" << n() << " unknowns, half-widths " << band->upperBandwidth() << "/"
					 << band->lowerBandwidth() << ") eliminated on the Jacobian's pattern (" << band->elements()
					 << " elements, fill-in " << band->fillIn() << ")";
		else
			*summary << "dense linear solver (" << n() << " unknowns)";
		*summary << " with the model's Jacobian, " << m_rhsCount << " right-hand-side evaluations, "
				 << m_jacobian.evaluations() << " Jacobians\n";
	}
}


bool WendoraModelInterface::export2FMU(const ZUL::Path & installDir, const ZUL::Path & projectFile,
									   const ZUL::Path & fmuFile, const ZUL::Path & resultRootDir)
{
	return exportFMU(*this, installDir, projectFile, fmuFile, resultRootDir);
}


void WendoraModelInterface::export2Modelica(const ZUL::Path & target) const {
	exportModelica(*this, target);
}

} // namespace RZ
