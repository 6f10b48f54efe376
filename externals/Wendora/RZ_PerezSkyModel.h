// Anisotropic diffuse sky radiation on a tilted surface (Perez et al. 1990).
#ifndef RZ_PerezSkyModelH
#define RZ_PerezSkyModelH

namespace RZ {
namespace PerezSkyModel {

/*! Diffuse sky radiation on a plane of inclination beta [W/m2]:
		I_dif = I_dh ((1 - F1)(1 + cos beta)/2 + F1 a/b + F2 sin beta),
		a = max(0, cos theta), b = max(cos 85 deg, cos Z)
	with the circumsolar and horizon brightening coefficients F1, F2 from the sky clearness
		eps = ((I_dh + I_n)/I_dh + 1.041 Z^3)/(1 + 1.041 Z^3)
	and the sky brightness Delta = m I_dh / E_0 (air mass m, extraterrestrial radiation E_0).
	Without diffuse radiation or with the sun below the horizon the isotropic value is returned.
	\param sunAltitude, inclination in rad; cosIncidence = cos theta of the plane; dayOfYear 0..365
*/
double diffuseOnTiltedSurface(double diffuseHorizontal, double directNormal, double sunAltitude,
							  double cosIncidence, double inclination, double dayOfYear);

/*! The same diffuse radiation split into its circumsolar part I_dh F1 a/b, which comes from around the sun (a window
	takes it at the sun's incidence angle, and a shading device shades it like the beam), and the rest (the
	isotropic sky and the horizon band) [W/m2]. */
void diffuseComponents(double diffuseHorizontal, double directNormal, double sunAltitude, double cosIncidence,
					   double inclination, double dayOfYear, double & circumsolar, double & rest);

} // namespace PerezSkyModel
} // namespace RZ

#endif // RZ_PerezSkyModelH
