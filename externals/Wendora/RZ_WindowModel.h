// Solar transmission and conduction of a window without thermal mass.
#ifndef RZ_WindowModelH
#define RZ_WindowModelH

#include <vector>

#include "ZUL_LinearSpline.h"

namespace RZ {

/*! Window of area A_w with glass fraction f, U-value U_w and normal g-value g_n.

	Angle-dependent g: g(theta) = g_n * s(theta), s the relative table over the incidence angle (deg),
	interpolated linearly. Isotropic diffuse and ground-reflected radiation see the hemispherical mean
		g_dif = int_0^{pi/2} g(theta) 2 sin(theta) cos(theta) dtheta.
	Transmitted solar heat [W]:
		Q_sol = A_w f z (g(theta) I_dir z_F + g_dif (I_dif + I_refl))
	with z the movable shading factor and z_F the sunlit fraction from structural shading.
	Conduction [W], positive into the room: Q_cond = U_w A_w (T_out - T_room).
*/
class WindowModel {
public:
	/*! Sets the parameters. The angle table (degrees, relative values 0..1) may be empty: then g is g_n up to
		90 degrees (no angle dependence). Throws ZUL::Exception for values outside their ranges. */
	void setup(double area, double glassFraction, double uValue, double gValue,
			   const std::vector<double> & anglesDeg, const std::vector<double> & relativeG);

	/*! g-value at incidence angle theta [deg]; 0 beyond 90 degrees. */
	double g(double incidenceAngleDeg) const;
	/*! Hemispherical mean g-value for diffuse radiation. */
	double gDiffuse() const { return m_gDiffuse; }

	/*! Transmitted solar heat [W]; irradiances in W/m2 on the window plane. */
	double transmittedSolar(double directOnPlane, double incidenceAngleDeg, double diffuseOnPlane,
							double reflectedOnPlane, double movableShadingFactor, double sunlitFraction) const;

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
	double				m_area = 0;
	double				m_glassFraction = 1;
	double				m_uValue = 0;
	double				m_gValue = 0;
	ZUL::LinearSpline	m_relativeG;
	bool				m_hasTable = false;
	double				m_gDiffuse = 0;
};

} // namespace RZ

#endif // RZ_WindowModelH
