/*
 * Computes heat exchange at construction surfaces: sky temperature, the long-wave correction
 * outside, and the inside surface balance around a radiant star node. Each solve eliminates the
 * surface temperatures, finds the star temperature, then puts it back into them. The shorter solve
 * copies the stored convective coefficients and passes them to the longer one.
 */
#include "RZ_SurfaceExchange.h"

#include <algorithm>
#include <cmath>

namespace RZ {
namespace SurfaceExchange {

double skyTemperature(double outdoorTemperature, double counterRadiation) {
	// For example, 300 W/m2 gives (300/5.67e-8)^(1/4) = 269.7 K, about -3.5 C.
	if (counterRadiation > 0 && std::isfinite(counterRadiation))
		return std::pow(counterRadiation/SIGMA, 0.25) - 273.15;
	return outdoorTemperature - 11;
}


double skyLongWaveCorrection(double inclinationDeg, double outdoorTemperature, double skyTemperature) {
	double fSky = 0.5*(1 + std::cos(inclinationDeg*3.14159265358979323846/180));
	double TK = outdoorTemperature + 273.15;
	double hre = 4*SIGMA*TK*TK*TK;
	return OUTSIDE_EMISSIVITY*fSky*hre*(skyTemperature - outdoorTemperature);
}

} // namespace SurfaceExchange


double RadiantStarNode::solve(const double * backTemperatures, double airTemperature, const double * radiantLoads,
							  double * surfaceTemperatures) const
{
	std::vector<double> hc(m_surfaces.size());
	for (std::size_t i = 0; i < m_surfaces.size(); ++i)
		hc[i] = m_surfaces[i].m_hc;
	return solve(backTemperatures, airTemperature, radiantLoads, hc.data(), surfaceTemperatures);
}


double RadiantStarNode::solve(const double * backTemperatures, double airTemperature, const double * radiantLoads,
							  const double * convectiveCoefficients, double * surfaceTemperatures) const
{
	double sumW = 0, sumWa = 0, sumWb = 0;
	// The work array is shared by all calls on one object, so two solves must not overlap.
	double * share = m_radiantShare.data();
	for (unsigned int i = 0; i < m_surfaces.size(); ++i) {
		const Surface & s = m_surfaces[i];
		const double hc = convectiveCoefficients[i];
		// At least one of the three coefficients must be above zero for each surface.
		const double inverseD = 1/(s.m_G + hc + s.m_hr);
		const double a = (s.m_G*backTemperatures[i] + hc*airTemperature + radiantLoads[i])*inverseD;
		const double b = s.m_hr*inverseD;
		const double w = s.m_area*s.m_hr;
		sumW += w;
		sumWa += w*a;
		sumWb += w*b;
		surfaceTemperatures[i] = a; // b * T_star added below
		share[i] = b;
	}
	double Tstar = airTemperature;
	// Without radiating surfaces the quotient would be 0/0.
	if (sumW > 0)
		Tstar = sumWa/(sumW - sumWb);
	for (unsigned int i = 0; i < m_surfaces.size(); ++i)
		surfaceTemperatures[i] += share[i]*Tstar;
	return Tstar;
}

} // namespace RZ
