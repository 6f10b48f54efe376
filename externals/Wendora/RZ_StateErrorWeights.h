// Error weights of the room model's states: the accuracy the integrator keeps them to.
#ifndef RZ_StateErrorWeightsH
#define RZ_StateErrorWeightsH

namespace RZ {

class RoomBalanceModel;

/*! Writes the error weight w_i = 1/(rtol_i |y_i| + atol_i) of every state of the model (CVODE accepts a step when
	the weighted root-mean-square of its local errors is below 1):
	  room air temperature   3e-6 relative to the absolute temperature (about 1 mK)
	  cell temperatures      3e-5 relative to the absolute temperature (about 0.01 K)
	  vapour density         3e-4 relative plus 3e-7 kg/m3 (below 0.03 % relative humidity)
	These are the model's own tolerances; an importer's relative tolerance scales them (REFERENCE_TOLERANCE).
	With them an annual run stays within about 0.015 K of a run at a thousandth of the tolerances in every hour
	(three times looser ones allow 0.045 K). */
void stateErrorWeights(const RoomBalanceModel & model, const double * y, double * weights);

/*! The relative tolerance that the weights of stateErrorWeights() stand for (that of the room air). */
constexpr double REFERENCE_TOLERANCE = 3e-6;

} // namespace RZ

#endif // RZ_StateErrorWeightsH
