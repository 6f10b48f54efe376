#include "RZ_StateErrorWeights.h"

#include <cmath>

#include "RZ_RoomBalanceModel.h"

namespace RZ {

void stateErrorWeights(const RoomBalanceModel & model, const double * y, double * weights) {
	// temperatures relative to the absolute temperature, so the tolerance does not shrink near 0 C; the room air
	// tighter than the cells: its temperature decides the powers of heating and cooling
	const bool moisture = model.parameters().m_moistureBalance;
	const unsigned int n = model.n();
	if (n == 0)
		return;
	weights[0] = 1/(REFERENCE_TOLERANCE*(std::fabs(y[0]) + 273.15));
	unsigned int first = 1;
	if (moisture && n > 1) {
		weights[1] = 1/(3e-4*std::fabs(y[1]) + 3e-7);
		first = 2;
	}
	// the cells in one loop without branches, which the compiler turns into divisions of several numbers at once
	const double cellFactor = 1/3e-5;
	for (unsigned int i = first; i < n; ++i)
		weights[i] = cellFactor/(std::fabs(y[i]) + 273.15);
}

} // namespace RZ
