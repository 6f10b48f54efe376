// Smooth switches of the room model (ventilation, heat recovery bypass).
#ifndef RZ_ControlsH
#define RZ_ControlsH

#include <algorithm>

namespace RZ {
namespace Controls {

/*! Width of the linear ramp of switched ventilation [K]. */
constexpr double SWITCH_RAMP = 0.5;

/*! Linear ramp 0 -> 1 for x from 0 to width; continuous, so no solver step sees a jump. */
inline double ramp(double x, double width = SWITCH_RAMP) {
	return std::min(1.0, std::max(0.0, x/width));
}

/*! Piece of the ramp that x lies on: 0 below, 1 on the slope, 2 above (the slope of the ramp changes
	between the pieces). */
inline unsigned int rampPiece(double x, double width = SWITCH_RAMP) {
	return x <= 0 ? 0u : (x < width ? 1u : 2u);
}

} // namespace Controls
} // namespace RZ

#endif // RZ_ControlsH
