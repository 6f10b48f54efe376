#include "RZ_LongWaveExchange.h"

#include <cmath>

namespace RZ {
namespace LongWaveExchange {

double blackBodyCoefficient(double meanTemperature) {
	const double T = meanTemperature + 273.15;
	return 4*SIGMA*T*T*T;
}


std::vector<double> starCoefficients(const std::vector<double> & areas, const std::vector<double> & emissivities,
									 double hbb)
{
	const std::size_t n = areas.size();
	std::vector<double> F(n, 1.0), h(n, 0.0);
	// fixed point of F_i = 1/(1 - A_i F_i / sum A_j F_j); it converges fast unless one surface is most of the
	// enclosure, where the relaxation keeps it stable
	for (int it = 0; it < 200; ++it) {
		double sum = 0;
		for (std::size_t i = 0; i < n; ++i)
			sum += areas[i]*F[i];
		if (!(sum > 0))
			return h;
		double change = 0;
		for (std::size_t i = 0; i < n; ++i) {
			const double share = areas[i]*F[i]/sum;
			const double next = share < 0.99 ? 1/(1 - share) : 100;
			const double relaxed = 0.5*(F[i] + next);
			change = std::fmax(change, std::fabs(relaxed - F[i]));
			F[i] = relaxed;
		}
		if (change < 1e-12)
			break;
	}
	for (std::size_t i = 0; i < n; ++i)
		if (areas[i] > 0 && emissivities[i] > 0)
			h[i] = hbb/(1/F[i] + (1 - emissivities[i])/emissivities[i]);
	return h;
}

} // namespace LongWaveExchange
} // namespace RZ
