/*
 * Magnus curve and ideal gas law convert between vapour density and relative humidity; apart from
 * rounding, the two conversions are inverses of each other at the same temperature.
 */
#include "RZ_Psychrometrics.h"

#include <cmath>

namespace RZ {
namespace Psychrometrics {

double saturationPressure(double temperature) {
	return 611.2*std::exp(17.62*temperature/(243.12 + temperature));
}


double vapourDensity(double temperature, double relativeHumidity) {
	return relativeHumidity*saturationPressure(temperature)/(R_VAPOUR*(temperature + 273.15));
}


double relativeHumidity(double temperature, double vapourDensity) {
	return vapourDensity*R_VAPOUR*(temperature + 273.15)/saturationPressure(temperature);
}

} // namespace Psychrometrics
} // namespace RZ
