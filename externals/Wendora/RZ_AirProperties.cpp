/*
 * Computes dry air density from the ideal gas law, for one state or the mean of a pressure series.
 */
#include "RZ_AirProperties.h"

#include <numeric>

namespace RZ {
namespace AirProperties {

double density(double pressure, double temperature) {
	// 101325 Pa at 20 C gives 101325/(287.05*293.15) = 1.204.
	return pressure/(GAS_CONSTANT*(temperature + 273.15));
}


double roomAirDensity(const std::vector<double> & pressures) {
	if (pressures.empty())
		return DEFAULT_DENSITY;
	const double mean = std::accumulate(pressures.begin(), pressures.end(), 0.0)/pressures.size();
	return density(mean, REFERENCE_TEMPERATURE);
}

} // namespace AirProperties
} // namespace RZ
