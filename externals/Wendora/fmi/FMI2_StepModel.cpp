/*
 * Integrates a borrowed model over one interval with a CVODE integrator and a linear solver of its
 * own. run() hands the object to the solver framework as both model and output scheduler. The
 * equations go on to the wrapped model, while cacheOutputs() catches the state at the end, which
 * becomes the result.
 */
#include "FMI2_StepModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZUL_Exception.h"

#include "MERIDO_IntegratorSundialsCVODE.h"
#include "MERIDO_LESBand.h"
#include "MERIDO_LESDense.h"
#include "MERIDO_SolverControlFramework.h"

#include "RZ_StateErrorWeights.h"

namespace FMI2 {

StepModel::StepModel(MERIDO::ModelInterface * model, double t0, double h, const double * y0, double relTol,
					 int upperBandwidth, int lowerBandwidth) :
	m_model(model),
	m_t0(t0),
	m_tEnd(t0 + h),
	m_y0(y0, y0 + model->n()),
	m_weightScale(RZ::REFERENCE_TOLERANCE/relTol),
	m_integrator(new MERIDO::IntegratorSundialsCVODE)
{
	// CVODE stops exactly at the communication point and never steps beyond the step
	m_integrator->stopTime = m_tEnd;
	m_integrator->dtMax = h;
	m_integrator->relTol = relTol;
	if (upperBandwidth >= 0 && lowerBandwidth >= 0)
		m_les.reset(new MERIDO::LESBand(upperBandwidth, lowerBandwidth));
	else
		m_les.reset(new MERIDO::LESDense);
}


StepModel::~StepModel() {
}


void StepModel::run() {
	const char * const FUNC_ID = "[StepModel::run]";
	m_result.clear();
	MERIDO::SolverControlFramework framework(this);
	framework.setOutputScheduler(this);
	framework.restartMode = 0;
	framework.restart(0);
	if (m_result.size() != m_y0.size())
		throw ZUL::Exception("The integration did not reach the end of the communication step.", FUNC_ID);
}


unsigned int StepModel::n() const {
	return (unsigned int)m_y0.size();
}


double StepModel::dt0() const {
	return std::min(m_model->dt0(), m_tEnd - m_t0);
}


void StepModel::cacheOutputs(double t, const double * y) {
	// Allows for rounding in the time reached: the margin is 3.6e-5 for an end at 3600, and 1e-8
	// for ends between -1 and 1.
	if (t >= m_tEnd - 1e-8*std::max(1.0, std::abs(m_tEnd)))
		m_result.assign(y, y + m_y0.size());
}


MERIDO::ModelInterface::CalculationResult StepModel::calculateErrorWeights(const double * y, double * weights) {
	CalculationResult res = m_model->calculateErrorWeights(y, weights);
	// With relTol at a tenth of the reference tolerance the weights become ten times as large, so
	// the same error counts ten times as much.
	for (unsigned int i = 0; i < n(); ++i)
		weights[i] *= m_weightScale;
	return res;
}


// The qualified call to nextOutputTime() takes the base class's schedule, since the override here
// knows no time but the end of the step.
void StepModel::stepCompleted(double t, const double *) {
	// the room model's rule: no integrator step crosses a full hour, where the hourly inputs jump
	const double nextFullHour = MERIDO::OutputScheduler::nextOutputTime(t);
	m_integrator->stopTime = nextFullHour < m_tEnd ? nextFullHour : m_tEnd;
}


MERIDO::LESInterface * StepModel::lesInterface() {
	return m_les.get();
}


MERIDO::IntegratorInterface * StepModel::integratorInterface() {
	return m_integrator.get();
}


double StepModel::nextOutputTime(double t) {
	if (t < m_tEnd)
		return m_tEnd;
	return std::numeric_limits<double>::max();
}

} // namespace FMI2
