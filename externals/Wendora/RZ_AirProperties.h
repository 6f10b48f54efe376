// Properties of the room air: density at the site's air pressure.
#ifndef RZ_AirPropertiesH
#define RZ_AirPropertiesH

#include <vector>

namespace RZ {
namespace AirProperties {

/*! Specific gas constant of dry air [J/(kg K)]. */
constexpr double GAS_CONSTANT = 287.05;
/*! Specific heat capacity of air at constant pressure [J/(kg K)]. */
constexpr double SPECIFIC_HEAT = 1006;
/*! Density taken without air pressures [kg/m3] (sea level, about 20 C). */
constexpr double DEFAULT_DENSITY = 1.2;
/*! Temperature of the room air at which its density is taken [C]. */
constexpr double REFERENCE_TEMPERATURE = 20;

/*! Density of dry air as an ideal gas, rho = p / (R T) [kg/m3]; p in Pa, T in C. */
double density(double pressure, double temperature);

/*! Density of the room air at a site: at the mean of the hourly air pressures [Pa] and REFERENCE_TEMPERATURE, or
	DEFAULT_DENSITY when there are no pressures. At 1600 m above sea level (about 83.7 kPa) it is a sixth lower
	than at sea level: the room air stores and the ventilation carries a sixth less heat. */
double roomAirDensity(const std::vector<double> & pressures);

} // namespace AirProperties
} // namespace RZ

#endif // RZ_AirPropertiesH
