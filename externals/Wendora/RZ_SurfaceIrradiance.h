// Solar irradiance on a tilted surface from direct normal and diffuse horizontal radiation.
#ifndef RZ_SurfaceIrradianceH
#define RZ_SurfaceIrradianceH

namespace RZ {

/*! Irradiance components on a plane of azimuth gamma (0 north, 90 east) and inclination beta (0 horizontal
	facing up, 90 vertical), for the sun at azimuth gamma_s and altitude alpha_s (zenith Z = 90 deg - alpha_s):
		cos(theta) = cos Z cos beta + sin Z sin beta cos(gamma_s - gamma)
		I_dir  = I_n max(0, cos theta)
		I_refl = rho_g (I_n cos Z + I_dh) (1 - cos beta)/2
		I_dif  = I_dh (1 + cos beta)/2                                  (isotropic sky)
		I_dif  = I_dh ((1 - F1)(1 + cos beta)/2 + F1 a/b + F2 sin beta) (Perez 1990, a = max(0, cos theta),
		                                                                 b = max(cos 85 deg, cos Z))
	All irradiances in W/m2.
*/
struct SurfaceIrradiance {
	double m_direct = 0;			///< direct radiation on the plane
	double m_diffuse = 0;			///< diffuse sky radiation on the plane
	double m_reflected = 0;			///< ground-reflected radiation on the plane
	double m_incidenceAngleDeg = 90;///< angle between the sun's rays and the plane normal

	double total() const { return m_direct + m_diffuse + m_reflected; }

	/*! Computes the components. dayOfYear (0..365) only serves the extraterrestrial radiation of the Perez model. */
	void compute(double surfaceAzimuthDeg, double inclinationDeg, double sunAzimuthDeg, double sunAltitudeDeg,
				 double directNormal, double diffuseHorizontal, double albedo, bool perez, double dayOfYear);
};

} // namespace RZ

#endif // RZ_SurfaceIrradianceH
