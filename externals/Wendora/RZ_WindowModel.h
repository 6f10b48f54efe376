// Solar transmission and conduction of a window without thermal mass.
#ifndef RZ_WindowModelH
#define RZ_WindowModelH

#include <algorithm>

namespace RZ {

/*! Window of area A_w with glass fraction f and U-value U_w. The g-values come from the window type:
	g(theta) for direct radiation at the incidence angle theta, and its hemispherical mean g_dif for the
	isotropic diffuse and ground-reflected radiation.
	Transmitted solar heat [W]:
		Q_sol = A_w f z (g(theta) I_dir z_F + g_dif (I_dif + I_refl))
	with z the movable shading factor and z_F the sunlit fraction from structural shading.
	Conduction: through the glazing conductance G_w = 1/(1/U_w - 0.13) between the outdoor air and the window's
	room side, whose balance with the room the room model solves.
*/
class WindowModel {
public:
	/*! Sets the parameters. Throws ZUL::Exception for values outside their ranges. */
	void setup(double area, double glassFraction, double uValue);

	/*! Transmitted solar heat [W]; irradiances in W/m2 on the window plane, gDirect = g(theta). */
	double transmittedSolar(double directOnPlane, double gDirect, double diffuseOnPlane, double reflectedOnPlane,
							double gDiffuse, double movableShadingFactor, double sunlitFraction) const;

	/*! Inside surface resistance that the U-value of a window stands for [m2K/W]. */
	static constexpr double STANDARD_RSI = 0.13;
	/*! Least resistance between the room side of the glazing and the outdoor air [m2K/W]. */
	static constexpr double MIN_GLAZING_RESISTANCE = 0.01;

	/*! Conductance from the room side of the glazing to the outdoor air, 1/(1/U_w - Rsi) [W/(m2 K)]: the U-value
		without its standard inside surface resistance (the room model computes the inside exchange itself). */
	double glazingConductance() const {
		if (!(m_uValue > 0))
			return 0;
		return 1/std::max(1/m_uValue - STANDARD_RSI, MIN_GLAZING_RESISTANCE);
	}

	double area() const { return m_area; }
	double uValue() const { return m_uValue; }

private:
	friend class BalanceModelImage;	// stores and restores the members exactly
	double				m_area = 0;
	double				m_glassFraction = 1;
	double				m_uValue = 0;
};

} // namespace RZ

#endif // RZ_WindowModelH
