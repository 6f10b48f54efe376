/*
 * Wraps RZ::RoomBalanceModel so that an integrator can drive it. The constructor reads the image
 * and takes the initial states, whose count is from then on the size of the state vector. A caller
 * passes time and states through setTime() and setY(), in either order, before ydot() evaluates
 * the derivatives from them.
 */
#include "FMI2_RoomModel.h"

#include <algorithm>

#include "ZUL_Exception.h"

#include "RZ_BalanceModelImage.h"
#include "RZ_StateErrorWeights.h"

namespace FMI2 {

RoomModel::RoomModel(const std::string & image) {
	m_balance.setup(RZ::BalanceModelImage::read(image));
	m_balance.initialStates(m_y0);
	m_y = m_y0;
}


double RoomModel::tEnd() const {
	return 31536000; // one year; a co-simulation step sets its own end
}


MERIDO::ModelInterface::CalculationResult RoomModel::setTime(double t) {
	m_t = t;
	return CalculationSuccess;
}


MERIDO::ModelInterface::CalculationResult RoomModel::setY(const double * y) {
	std::copy(y, y + m_y.size(), m_y.begin());
	return CalculationSuccess;
}


MERIDO::ModelInterface::CalculationResult RoomModel::ydot(double * ydot) {
	if (!m_balance.evaluate(m_t, RZ::RoomBalanceModel::hourOfYear(m_t), m_y.data(), ydot))
		return CalculationRecoverableError;
	return CalculationSuccess;
}


MERIDO::ModelInterface::CalculationResult RoomModel::calculateErrorWeights(const double * y, double * weights) {
	RZ::stateErrorWeights(m_balance, y, weights);
	return CalculationSuccess;
}

void RoomModel::serialize(void* & dataPtr) const {
	double * d = static_cast<double*>(dataPtr);
	*d++ = (double)n();
	// The pointer is left behind the value written, so the caller can append further data.
	// deserialize() moves it likewise, but only after the count has matched.
	dataPtr = d;
}


void RoomModel::deserialize(void* & dataPtr) {
	double * d = static_cast<double*>(dataPtr);
	// compared as doubles: a damaged image may hold NaN or a huge count, whose cast would be undefined
	if (!(*d == static_cast<double>(n())))
		throw ZUL::Exception("Model state does not match the model (different number of states).",
							 "[RoomModel::deserialize]");
	dataPtr = d + 1;
}

} // namespace FMI2
