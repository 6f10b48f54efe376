// Long-wave radiation between the inside surfaces of the room, windows included, through a radiant star node.
#ifndef RZ_LongWaveExchangeH
#define RZ_LongWaveExchangeH

#include <vector>

namespace RZ {
namespace LongWaveExchange {

/*! Stefan-Boltzmann constant [W/(m2 K4)]. */
constexpr double SIGMA = 5.67e-8;
/*! Long-wave emissivity of opaque inside surfaces (plaster, paint, wood, concrete). */
constexpr double OPAQUE_EMISSIVITY = 0.9;
/*! Long-wave emissivity of the room side of a window (uncoated glass: the coatings face the cavities). */
constexpr double GLASS_EMISSIVITY = 0.84;
/*! Mean surface temperature at which the exchange is linearised [C]. */
constexpr double MEAN_TEMPERATURE = 20;

/*! Linearised black-body coefficient h_bb = 4 sigma T^3 at the mean temperature [W/(m2 K)]: 5.7 at 20 C. */
double blackBodyCoefficient(double meanTemperature = MEAN_TEMPERATURE);

/*! Coefficients h_i [W/(m2 K)] between each surface and the star node of an enclosure (Carroll's mean radiant
	temperature network): surface i exchanges A_i h_i (T_i - T_star), the star node holds no heat, so
	T_star = sum A_i h_i T_i / sum A_i h_i. The view of surface i on the others is balanced by
		F_i = 1 / (1 - A_i F_i / sum_j A_j F_j)      (surface i does not see itself),
	its emissivity adds the surface resistance (1 - eps_i)/eps_i:
		h_i = h_bb / (1/F_i + (1 - eps_i)/eps_i).
	Exact for two parallel plates (h_bb / (1/eps_1 + 1/eps_2 - 1)) and for a surface facing equal others, such as
	one face of a cube. Surfaces of zero area get 0. */
std::vector<double> starCoefficients(const std::vector<double> & areas, const std::vector<double> & emissivities,
									 double hbb);

} // namespace LongWaveExchange
} // namespace RZ

#endif // RZ_LongWaveExchangeH
