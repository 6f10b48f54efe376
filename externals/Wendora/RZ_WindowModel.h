// Solar transmission and conduction of a window without thermal mass.
#ifndef RZ_WindowModelH
#define RZ_WindowModelH

namespace RZ {

/*! Window of area A_w with glass fraction f and U-value U_w. The g-values come from the window type:
	g(theta) for direct radiation at the incidence angle theta, and its hemispherical mean g_dif for the
	isotropic diffuse and ground-reflected radiation.
	Transmitted solar heat [W]:
		Q_sol = A_w f z (g(theta) I_dir z_F + g_dif (I_dif + I_refl))
	with z the movable shading factor and z_F the sunlit fraction from structural shading.
	Conduction [W], positive into the room: Q_cond = U_w A_w (T_out - T_room).
*/
class WindowModel {
public:
	/*! Sets the parameters. Throws ZUL::Exception for values outside their ranges. */
	void setup(double area, double glassFraction, double uValue);

	/*! Transmitted solar heat [W]; irradiances in W/m2 on the window plane, gDirect = g(theta). */
	double transmittedSolar(double directOnPlane, double gDirect, double diffuseOnPlane, double reflectedOnPlane,
							double gDiffuse, double movableShadingFactor, double sunlitFraction) const;

	/*! Conduction heat flow into the room [W]. */
	double conduction(double outdoorTemperature, double roomTemperature) const {
		return m_uValue*m_area*(outdoorTemperature - roomTemperature);
	}

	/*! Inside surface temperature [C] from the window flux with the inside surface resistance rsi (0.13). */
	double insideSurfaceTemperature(double outdoorTemperature, double roomTemperature, double rsi = 0.13) const {
		return roomTemperature - rsi*m_uValue*(roomTemperature - outdoorTemperature);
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
