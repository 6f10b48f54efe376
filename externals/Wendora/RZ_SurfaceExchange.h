// Heat exchange at the surfaces of a construction: the radiant star node of the inside surfaces, outside
// long-wave exchange with the sky.
#ifndef RZ_SurfaceExchangeH
#define RZ_SurfaceExchangeH

#include <vector>

namespace RZ {
namespace SurfaceExchange {

/*! Stefan-Boltzmann constant [W/(m2 K4)]. */
constexpr double SIGMA = 5.67e-8;
/*! Long-wave emissivity of outside surfaces. */
constexpr double OUTSIDE_EMISSIVITY = 0.9;

/*! Sky temperature [C]: from the long-wave counter radiation L [W/m2] as (L/sigma)^(1/4) when L > 0,
	else outdoor temperature - 11 K. */
double skyTemperature(double outdoorTemperature, double counterRadiation);

/*! Long-wave correction of an outside surface [W/m2], positive into the surface:
		q = eps F_sky h_re (T_sky - T_out),  F_sky = (1 + cos beta)/2,  h_re = 4 sigma T_out^3
	beta = inclination (0 = horizontal roof, 90 = wall). Temperatures in C. */
double skyLongWaveCorrection(double inclinationDeg, double outdoorTemperature, double skyTemperature);

} // namespace SurfaceExchange


/*! Algebraic balance of the inside surfaces with the radiant star node.

	Surface i (area A_i) sits between its back node (the adjacent cell, or the equivalent outside temperature
	of a construction without mass) with conductance G_i, the room air with h_c,i and the star node with
	h_r,i, and absorbs the radiant load q_i [W/m2]:
		G_i (T_b,i - T_s,i) + h_c,i (T_air - T_s,i) + h_r,i (T_star - T_s,i) + q_i = 0
	The star node carries no heat: sum_i A_i h_r,i (T_star - T_s,i) = 0, i.e. T_star is the A h_r-weighted
	mean surface temperature; long-wave exchange therefore conserves energy exactly.
	With T_s,i = a_i + b_i T_star the system has the closed solution
		T_star = sum w_i a_i / (sum w_i - sum w_i b_i),  w_i = A_i h_r,i.
*/
class RadiantStarNode {
public:
	struct Surface {
		double m_area;		///< m2
		double m_G;			///< conductance back node -> surface, W/(m2 K)
		double m_hc;		///< convective coefficient, W/(m2 K)
		double m_hr;		///< radiative coefficient, W/(m2 K)
	};

	/*! Sets up the surfaces (constant during a run). */
	void setSurfaces(const std::vector<Surface> & surfaces) {
		m_surfaces = surfaces;
		m_radiantShare.resize(surfaces.size());
	}

	/*! Solves for the surface temperatures.
		\param backTemperatures T_b,i in C
		\param airTemperature T_air in C
		\param radiantLoads q_i in W/m2 (into the surface)
		\param surfaceTemperatures receives T_s,i
		\return T_star in C (the air temperature when no surface exchanges radiation)
	*/
	double solve(const double * backTemperatures, double airTemperature, const double * radiantLoads,
				 double * surfaceTemperatures) const;
	/*! As above, with the convective coefficients h_c,i of this evaluation in place of the surfaces' own. */
	double solve(const double * backTemperatures, double airTemperature, const double * radiantLoads,
				 const double * convectiveCoefficients, double * surfaceTemperatures) const;

	const std::vector<Surface> & surfaces() const { return m_surfaces; }

private:
	std::vector<Surface>	m_surfaces;
	/*! Work array of solve(): h_r,i / (G_i + h_c,i + h_r,i). */
	mutable std::vector<double>	m_radiantShare;
};

} // namespace RZ

#endif // RZ_SurfaceExchangeH
