// Convective heat transfer at the inside surfaces: natural convection by the direction of the heat flow, or from the
// given Rsi.
#ifndef RZ_InsideConvectionH
#define RZ_InsideConvectionH

namespace RZ {

/*! Convective coefficient h_c [W/(m2 K)] between an inside surface and the room air.

	A component whose inside surface resistance is the standard value every new component starts with
	(Rsi = 0.13 m2K/W) gives no coefficient of its own: then the room air's natural convection at the surface
	decides, by the direction of the heat flow and the temperature difference dT = T_s - T_a (Walton's correlations
	for a surface of tilt S, ASHRAE Handbook of Fundamentals):
		heat flowing upwards (a floor warmer than the air, a ceiling colder):  h_c = 9.482 |dT|^(1/3) / (7.238 - |cos S|)
		heat flowing downwards (a floor colder, a ceiling warmer):           h_c = 1.810 |dT|^(1/3) / (1.382 + |cos S|)
	both 1.31 |dT|^(1/3) on a wall. With dT^2 + 0.5^2 K^2 in place of dT^2 and the two directions blended over
	about 0.5 K, h_c and the heat flow h_c dT are smooth in dT (the integrator meets no corner) and h_c never drops
	to zero: about 1 W/(m2 K) on a wall at dT = 0, 1.9 at 3 K; a sunlit floor 5 K warmer than the air 2.6.
	Any other Rsi is the project's value: h_c = 1/Rsi - h_r with the surface's radiative part h_r = eps h_bb (at
	least 0.5 W/(m2 K)), independent of the temperatures.
*/
class InsideConvection {
public:
	static constexpr double DEFAULT_RSI = 0.13;
	/*! Temperature difference that smooths the correlations at dT = 0 [K]. */
	static constexpr double SMOOTHING = 0.5;
	/*! Least convective coefficient taken from a given Rsi [W/(m2 K)]. */
	static constexpr double MIN_COEFFICIENT = 0.5;

	InsideConvection() {}
	/*! For a surface whose inside faces up (insideTilt 0 deg, a floor) to down (180 deg, a ceiling); rsi the
		component's inside surface resistance [m2K/W], radiative its radiative part eps h_bb [W/(m2 K)]. */
	InsideConvection(double insideTilt, double rsi, double radiative);

	/*! h_c for a surface temperature minus air temperature of dT [K]. */
	double coefficient(double dT) const;
	/*! True when the coefficient depends on the temperatures (natural convection). */
	bool natural() const { return m_natural; }

private:
	bool	m_natural = false;
	double	m_fixed = 0;		///< the coefficient from the given Rsi
	double	m_warmer = 0;		///< factor of (dT^2 + d^2)^(1/6) for a surface warmer than the air
	double	m_colder = 0;		///< ... colder than the air
};

} // namespace RZ

#endif // RZ_InsideConvectionH
