// Sunlit fraction of a window shaded by an overhang and two side fins (structural shading).
#ifndef RZ_ShadingGeometryH
#define RZ_ShadingGeometryH

namespace RZ {

/*! Geometry of an overhang and two side fins in front of a rectangular window.

	Window coordinates: x along the facade to the right as seen from outside, z upward in the window plane,
	y along the outward normal; the window covers 0 <= x <= b, 0 <= z <= h.
	- Overhang: a plate in the plane z = h + d_over, 0 <= y <= w_over, of length l_over centred on the
	  window and shifted by the offset o_over along x: |x - b/2 - o_over| <= l_over/2.
	- Fin A (left): a plate in the plane x = -d_A, 0 <= y <= w_A, of height h_A centred on the window and
	  shifted by o_A along z: |z - h/2 - o_A| <= h_A/2. Fin B (right) likewise in the plane x = b + d_B.
	A point P of the window is sunlit when the ray P + s S (s > 0) towards the sun S hits no plate.
	The sunlit fraction is the share of sunlit points of a regular grid over the window area
	(cell centres, at least 20 x 20).
*/
class ShadingGeometry {
public:
	struct Plate {
		bool	m_present = false;
		double	m_depth = 0;	///< w: depth out of the facade, m
		double	m_length = 0;	///< l (overhang) or h (fin), m
		double	m_offset = 0;	///< o, m
		double	m_distance = 0;	///< d, m
	};

	double	m_windowWidth = 1;	///< b, m
	double	m_windowHeight = 1;	///< h, m
	Plate	m_overhang;
	Plate	m_finA;
	Plate	m_finB;
	unsigned int m_gridPoints = 20; ///< sample points per window side

	/*! Sunlit fraction 0..1 for the sun direction given in window coordinates (x, y, z), not normalised.
		Returns 1 when the sun is behind the window plane (no direct radiation reaches it then anyway). */
	double sunlitFraction(double sx, double sy, double sz) const;

	/*! Sunlit fraction for a window in a surface of azimuth (deg, 0 north, 90 east) and inclination
		(deg, 90 vertical), with the sun at azimuth and altitude (deg). */
	double sunlitFraction(double surfaceAzimuthDeg, double inclinationDeg,
						  double sunAzimuthDeg, double sunAltitudeDeg) const;

	/*! Share of the isotropic diffuse radiation from the sky (sky true) or from the ground (false) that reaches the
		window past the plates, relative to the unshaded window: the sunlit fraction of every direction of that part
		of the hemisphere in front of the window, weighted with the cosine of its angle to the normal (the window's
		inclination in deg, 90 vertical, tells sky from ground). 1 without plates. */
	double diffuseFraction(bool sky, double inclinationDeg) const;

	/*! Sun direction in window coordinates (x right, y outward normal, z up in the plane). */
	static void sunInWindowCoordinates(double surfaceAzimuthDeg, double inclinationDeg,
									   double sunAzimuthDeg, double sunAltitudeDeg,
									   double & sx, double & sy, double & sz);

	bool hasDevice() const { return m_overhang.m_present || m_finA.m_present || m_finB.m_present; }
};

} // namespace RZ

#endif // RZ_ShadingGeometryH
