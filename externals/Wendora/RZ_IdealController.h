// Ideal heating and cooling of the room air: the power that holds the air at its set point, within the capacity.
#ifndef RZ_IdealControllerH
#define RZ_IdealControllerH

namespace RZ {

/*! An ideal thermostat on a well-mixed capacity C (the room air).

	In every evaluation it supplies the power that, together with all other gains Q_other, moves the air
	towards its set point with the time constant tau, limited by the capacity:
		P_needed(T_set) = C (T_set - T) / tau - Q_other
		heating = clamp(P_needed(T_heat), 0, P_heat,max)      cooling = clamp(P_needed(T_cool), -P_cool,max, 0)
	While a controller is within its limits the air follows dT/dt = (T_set - T)/tau, so the result no longer
	depends on the capacity once it covers the demand; a proportional band would need a gain of P_max per
	tenth of a kelvin, which grows with the capacity (a 1 MW heater: 5 MW/K) until Newton converges falsely
	across the saturation corner. Here the slopes on both sides of a corner are those of the room itself
	(-1/tau on the controlled side). With T_cool > T_heat at most one of the two is active.
	The same law holds the vapour density of the air at the humidity set point (dehumidification).
*/
class IdealController {
public:
	/*! Time constant tau [s] of the approach to the set point. */
	static constexpr double TIME_CONSTANT = 300;

	/*! Which limit (if any) binds. */
	enum State {
		Off,		///< clamped at zero
		Active,		///< within its limits: holds the set point
		Saturated	///< clamped at the capacity
	};

	/*! Demand P_needed [W] (or kg/s) for the set point. */
	static double demand(double capacity, double value, double setPoint, double otherGains) {
		return capacity*(setPoint - value)/TIME_CONSTANT - otherGains;
	}

	/*! Heating power >= 0 (heat added) for the demand, at most maxPower. */
	static double heating(double demand, double maxPower, State * state = nullptr) {
		return clamp(demand, 0, maxPower, state);
	}
	/*! Cooling power <= 0 (heat removed) for the demand, at most maxPower removed. */
	static double cooling(double demand, double maxPower, State * state = nullptr) {
		return -clamp(-demand, 0, maxPower, state);
	}

private:
	static double clamp(double x, double lower, double upper, State * state) {
		State s = Active;
		if (!(x > lower)) {
			x = lower;
			s = Off;
		}
		else if (x >= upper) {
			x = upper;
			s = Saturated;
		}
		if (state != nullptr)
			*state = s;
		return x;
	}
};

} // namespace RZ

#endif // RZ_IdealControllerH
