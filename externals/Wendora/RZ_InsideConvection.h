// Convective heat transfer at the inside surfaces: by the direction of the heat flow, or from the given Rsi.
#ifndef RZ_InsideConvectionH
#define RZ_InsideConvectionH

namespace RZ {

/*! Convective coefficient h_c [W/(m2 K)] between an inside surface and the room air.

	A component whose inside surface resistance is the standard value every new component starts with
	(Rsi = 0.13 m2K/W, the value for horizontal heat flow) gives no coefficient of its own: then h_c follows the
	direction of the heat flow (EN ISO 6946): 2.5 for heat flowing horizontally (walls, within 30 deg of the
	vertical), 5.0 for heat flowing upwards (a floor warmer than the air, a ceiling colder than it) and 0.7 for
	heat flowing downwards (a ceiling warmer than the air, a floor colder than it). Between a surface 0.3 K colder
	and 0.3 K warmer than the air the coefficient changes linearly, so the heat flow h_c (T_s - T_a) has no jump.
	Any other Rsi is the project's value: h_c = 1/Rsi - h_r with the surface's radiative part h_r = eps h_bb (at
	least 0.5 W/(m2 K)), independent of the direction.
*/
class InsideConvection {
public:
	static constexpr double DEFAULT_RSI = 0.13;
	static constexpr double HORIZONTAL_FLOW = 2.5;
	static constexpr double UPWARD_FLOW = 5.0;
	static constexpr double DOWNWARD_FLOW = 0.7;
	/*! Half width of the change between the directions [K]. */
	static constexpr double TRANSITION = 0.3;
	/*! Least convective coefficient taken from a given Rsi [W/(m2 K)]. */
	static constexpr double MIN_COEFFICIENT = 0.5;

	InsideConvection() {}
	/*! For a surface whose inside faces up (insideTilt 0 deg, a floor) to down (180 deg, a ceiling); rsi the
		component's inside surface resistance [m2K/W], radiative its radiative part eps h_bb [W/(m2 K)]. */
	InsideConvection(double insideTilt, double rsi, double radiative);

	/*! h_c for a surface temperature minus air temperature of dT [K]. */
	double coefficient(double dT) const {
		if (m_warmer == m_colder)
			return m_warmer;
		const double x = dT/TRANSITION;
		if (x >= 1)
			return m_warmer;
		if (x <= -1)
			return m_colder;
		return 0.5*(m_warmer + m_colder) + 0.5*x*(m_warmer - m_colder);
	}
	/*! The coefficient halfway between the directions (for the first estimate of the surface temperature). */
	double mean() const { return 0.5*(m_warmer + m_colder); }
	/*! Piece of the coefficient at dT (0 colder, 1 in the change, 2 warmer; 1 without direction). */
	unsigned int piece(double dT) const {
		if (m_warmer == m_colder)
			return 1;
		return dT <= -TRANSITION ? 0u : (dT < TRANSITION ? 1u : 2u);
	}
	/*! True when the coefficient depends on the direction of the heat flow. */
	bool byDirection() const { return m_warmer != m_colder; }

private:
	double	m_warmer = HORIZONTAL_FLOW;	///< surface warmer than the air
	double	m_colder = HORIZONTAL_FLOW;	///< surface colder than the air
};

} // namespace RZ

#endif // RZ_InsideConvectionH
