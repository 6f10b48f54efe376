// Moist air relations: saturation pressure (Magnus), vapour density and relative humidity.
#ifndef RZ_PsychrometricsH
#define RZ_PsychrometricsH

namespace RZ {
namespace Psychrometrics {

/*! Gas constant of water vapour [J/(kg K)]. */
constexpr double R_VAPOUR = 461.52;
/*! Latent heat of evaporation at 20 C [J/kg]. */
constexpr double LATENT_HEAT = 2.45e6;

/*! Saturation vapour pressure over water [Pa] (Magnus): p_sat = 611.2 exp(17.62 T/(243.12 + T)), T in C. */
double saturationPressure(double temperature);

/*! Vapour density [kg/m3] from temperature [C] and relative humidity (0..1): rho_v = phi p_sat/(R_v T). */
double vapourDensity(double temperature, double relativeHumidity);

/*! Relative humidity (0..1, not capped) from temperature [C] and vapour density [kg/m3]. */
double relativeHumidity(double temperature, double vapourDensity);

} // namespace Psychrometrics
} // namespace RZ

#endif // RZ_PsychrometricsH
