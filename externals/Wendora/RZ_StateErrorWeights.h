// Error weights of the room model's states: the accuracy the integrator keeps them to.
#ifndef RZ_StateErrorWeightsH
#define RZ_StateErrorWeightsH

namespace RZ {

class RoomBalanceModel;

/*! Writes the error weight w_i = 1/(rtol_i |y_i| + atol_i) of every state of the model (CVODE accepts a step when
	the weighted root-mean-square of its local errors is below 1):
	  room air temperature   1e-5 relative to the absolute temperature (about 3 mK)
	  cell temperatures      1e-4 relative to the absolute temperature (about 0.03 K)
	  vapour density         1e-3 relative plus 1e-6 kg/m3 (below 0.1 % relative humidity)
	These are the model's own tolerances; an importer's relative tolerance scales them (REFERENCE_TOLERANCE). */
void stateErrorWeights(const RoomBalanceModel & model, const double * y, double * weights);

/*! The relative tolerance that the weights of stateErrorWeights() stand for (that of the room air). */
constexpr double REFERENCE_TOLERANCE = 1e-5;

} // namespace RZ

#endif // RZ_StateErrorWeightsH
