// Continuous control laws of the room model (ideal heating/cooling, smooth switches).
#ifndef RZ_ControlsH
#define RZ_ControlsH

#include <algorithm>

namespace RZ {
namespace Controls {

/*! Proportional band of the ideal heating and cooling controllers [K]. */
constexpr double PROPORTIONAL_BAND = 0.2;
/*! Width of the linear ramp of switched ventilation [K]. */
constexpr double SWITCH_RAMP = 0.5;

/*! Linear ramp 0 -> 1 for x from 0 to width; continuous, so no solver step sees a jump. */
inline double ramp(double x, double width = SWITCH_RAMP) {
	return std::min(1.0, std::max(0.0, x/width));
}

/*! Ideal heating [W] >= 0: P = P_max clamp((T_set - T_air)/band, 0, 1). */
inline double heatingPower(double airTemperature, double setPoint, double maxPower,
						   double band = PROPORTIONAL_BAND) {
	return maxPower*ramp(setPoint - airTemperature, band);
}

/*! Ideal cooling [W] <= 0 (heat removed): P = -P_max clamp((T_air - T_set)/band, 0, 1). */
inline double coolingPower(double airTemperature, double setPoint, double maxPower,
						   double band = PROPORTIONAL_BAND) {
	return -maxPower*ramp(airTemperature - setPoint, band);
}

} // namespace Controls
} // namespace RZ

#endif // RZ_ControlsH
