#include "RZ_StateErrorWeights.h"

#include <cmath>

#include "RZ_RoomBalanceModel.h"

namespace RZ {

void stateErrorWeights(const RoomBalanceModel & model, const double * y, double * weights) {
	// temperatures relative to the absolute temperature, so the tolerance does not shrink near 0 C; the room air
	// tighter than the cells: its temperature decides the powers of heating and cooling
	const bool moisture = model.parameters().m_moistureBalance;
	for (unsigned int i = 0; i < model.n(); ++i) {
		if (i == 0)
			weights[i] = 1/(REFERENCE_TOLERANCE*(std::fabs(y[i]) + 273.15));
		else if (moisture && i == 1)
			weights[i] = 1/(3e-4*std::fabs(y[i]) + 3e-7);
		else
			weights[i] = 1/(3e-5*(std::fabs(y[i]) + 273.15));
	}
}

} // namespace RZ
