#include "RZ_WendoraModelInterface.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ostream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_NotificationHandler.h"

#include <cvode/cvode.h>

#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_LESBand.h"
#include "MERIDO_LESDense.h"

#include "RZ_Constants.h"
#include "RZ_Database.h"
#include "RZ_ModelExports.h"
#include "RZ_StateErrorWeights.h"

namespace RZ {

namespace {

/*! Construction flux kinds kept per construction in the flow vector (ConstructionFlowKind 0..8). */
const unsigned int FLUX_KINDS = OutputManager::WindowPart2 + 1;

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
		buildParameters(db, p);
		m_balance.setup(p);
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, "Error initializing room model.", FUNC_ID);
	}
	m_balance.initialStates(m_y0);
	m_y = m_y0;
	m_work.resize(m_y0.size());
	m_t = 0;
	m_tEnd = SECONDS_PER_YEAR*(m_room.m_twoYearRun ? 2 : 1);
	m_outputStart = m_room.m_twoYearRun ? SECONDS_PER_YEAR : 0;
	m_runningMean = runningMeanOutdoorTemperature();
	m_rhsCount = 0;

	m_flowCount = RoomBalanceModel::NUM_F + FLUX_KINDS*m_modelConstructionCount;
	m_integrationStarted = false;
	m_recordStarted = false;
	m_sinceOutput.assign(m_flowCount, 0.0);
	m_cumulated.assign(m_flowCount, 0.0);
	m_fA.assign(m_flowCount, 0.0);
	m_fM.assign(m_flowCount, 0.0);
	m_fB.assign(m_flowCount, 0.0);
	m_yLeft = m_yA = m_yM = m_yB = m_y0;
	m_fBEnd.m_valid = false;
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
		// eliminated from the outermost cells inwards the chains of cells cause no fill-in, so the factors
		// keep the three non-zeros per row of the Jacobian instead of filling the band
		m_les.reset(new MERIDO::LESBand((int)m_balance.upperBandwidth(), (int)m_balance.lowerBandwidth(), true));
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
	// a non-finite derivative lets CVODE retry with a smaller step
	if (!m_balance.evaluate(m_t, RoomBalanceModel::hourOfYear(m_t), m_y.data(), ydot))
		return CalculationRecoverableError;
	return CalculationSuccess;
}


void WendoraModelInterface::evaluateFlows(double t, unsigned int hour, const double * y, std::vector<double> & flows) {
	m_balance.evaluate(t, hour, y, m_work.data());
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


void WendoraModelInterface::integrateSegment(double a, double b, const double * ya, const double * ym, const double * yb) {
	// the hour's constant inputs hold on the whole segment: the right value at a, the left value at b
	const double mid = 0.5*(a + b);
	// the flows at a were evaluated as the end of the previous segment (the same state ya), unless a full
	// hour lies at a (the next hour's inputs hold now) or an importer changed the external inputs
	const unsigned int hourA = RoomBalanceModel::hourOfYear(a);
	if (m_fBEnd.m_valid && m_fBEnd.m_time == a && hourEndingAt(a) == hourA
		&& m_fBEnd.m_externalHeatFlow == m_balance.m_externalHeatFlow
		&& m_fBEnd.m_externalVapourSource == m_balance.m_externalVapourSource)
		m_fA.swap(m_fB);
	else
		evaluateFlows(a, hourA, ya, m_fA);
	evaluateFlows(mid, RoomBalanceModel::hourOfYear(mid), ym, m_fM);
	evaluateFlows(b, hourEndingAt(b), yb, m_fB);
	m_fBEnd.m_valid = true;
	m_fBEnd.m_time = b;
	m_fBEnd.m_externalHeatFlow = m_balance.m_externalHeatFlow;
	m_fBEnd.m_externalVapourSource = m_balance.m_externalVapourSource;
	const double w = (b - a)/6;
	for (unsigned int k = 0; k < m_flowCount; ++k) {
		double I = w*(m_fA[k] + 4*m_fM[k] + m_fB[k]);
		m_sinceOutput[k] += I;
		m_cumulated[k] += I;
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
		// a new Jacobian at least every second step: CVODE's default (every 20 steps, up to 20 h at night with
		// one-hour steps) kept the heating controller's gain of the proportional band in an old matrix after the
		// heating had saturated (or the reverse); Newton then moved the air temperature only a little per
		// iteration and passed its convergence test with the air temperature off by up to 1.7 K for hours
		// (band and dense runs disagreed by 1.2 K); the band matrix costs little, about 30 % more solver time
		CVodeSetLSetupFrequency(m_cvode->cvodeMem(), 2);
	}
	if (!m_integrationStarted || t <= m_tLeft) {
		m_tLeft = m_tLastOutput = t;
		std::copy(y, y + nState, m_yLeft.begin());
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
		double a = m_tLeft;
		m_yA = m_yLeft;
		while (a < t) {
			const double nextOut = MERIDO::OutputScheduler::nextOutputTime(a);
			const bool atOutput = nextOut <= t + 1e-8;
			const double b = atOutput ? nextOut : t;
			stateAt(0.5*(a + b), m_yM);
			stateAt(b, m_yB);
			integrateSegment(a, b, m_yA.data(), m_yM.data(), m_yB.data());
			if (atOutput) {
				HourIntegrals hi;
				hi.m_time = b;
				hi.m_duration = b - m_tLastOutput;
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
			}
			a = b;
			m_yA.swap(m_yB);
		}
		m_tLeft = t;
		std::copy(y, y + nState, m_yLeft.begin());
	}
	// no step may cross a full hour: the hourly constant inputs jump there, and the climate series have their
	// kinks there; steps ending at full hours keep the integrated flows consistent with the states (the energy
	// balance of the room closes to a few 0.01 %) and cost about a third more steps than free stepping
	if (m_cvode) {
		double next = MERIDO::OutputScheduler::nextOutputTime(t);
		m_cvode->stopTime = next < m_tEnd ? next : m_tEnd;
	}
	// progress at most every 50 ms of wall-clock time (the GUI processes its events there), and at the end
	if (m_notificationHandler != nullptr) {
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
		evaluateFlows(t, hour, y, m_fB); // the balance model's results now belong to the hour ending at t
		m_fBEnd.m_valid = false;
		for (unsigned int k = 0; k < m_flowCount; ++k)
			means[k] = hi->m_duration > 0 ? hi->m_integrals[k]/hi->m_duration : m_fB[k];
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
	return nullptr;
}


MERIDO::ModelInterface::CalculationResult WendoraModelInterface::calculateErrorWeights(const double * y, double * weights) {
	stateErrorWeights(m_balance, y, weights);
	return CalculationSuccess;
}


bool WendoraModelInterface::hasErrorWeightsFunction() {
	return true;
}


std::size_t WendoraModelInterface::serializationSize() const {
	return (6 + m_yLeft.size() + 2*(std::size_t)m_flowCount)*sizeof(double);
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
	m_pendingOutputs.clear();
	m_fBEnd.m_valid = false;
	dataPtr = d;
}


void WendoraModelInterface::writeMetrics(double wallClockSeconds, std::ostream * summary) {
	(void)wallClockSeconds;
	if (summary != nullptr)
		*summary << "Room model: " << n() << " states, Jacobian band half-width " << m_balance.upperBandwidth()
				 << ", " << m_rhsCount << " right-hand-side evaluations\n";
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
