/*
 * Computes how much diffuse sky radiation reaches a tilted plane, as a part from around the sun
 * and a remainder. diffuseComponents() does the whole calculation: it starts from the isotropic
 * value, returns with that when there is no diffuse radiation or no sun, and otherwise picks a
 * coefficient row by sky clearness. diffuseOnTiltedSurface() adds the two parts, so total and
 * split agree.
 */
#include "RZ_PerezSkyModel.h"

#include <algorithm>
#include <cmath>

namespace RZ {
namespace PerezSkyModel {

namespace {
const double PI = 3.14159265358979323846;

// Perez et al. (1990), coefficients per sky clearness bin: f11 f12 f13 f21 f22 f23
const double PEREZ_F[8][6] = {
	{-0.008,  0.588, -0.062, -0.060,  0.072, -0.022},
	{ 0.130,  0.683, -0.151, -0.019,  0.066, -0.029},
	{ 0.330,  0.487, -0.221,  0.055, -0.064, -0.026},
	{ 0.568,  0.187, -0.295,  0.109, -0.152, -0.014},
	{ 0.873, -0.392, -0.362,  0.226, -0.462,  0.001},
	{ 1.132, -1.237, -0.412,  0.288, -0.823,  0.056},
	{ 1.060, -1.600, -0.359,  0.264, -1.127,  0.131},
	{ 0.678, -0.327, -0.250,  0.156, -1.377,  0.251}
};
const double EPSILON_BOUNDS[7] = {1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2};
}


void diffuseComponents(double diffuseHorizontal, double directNormal, double sunAltitude, double cosIncidence,
					   double inclination, double dayOfYear, double & circumsolar, double & rest)
{
	const double Idh = std::max(0.0, diffuseHorizontal);
	const double fSky = 0.5*(1 + std::cos(inclination));
	// Both outputs are set before the early return; past it Idh is positive and can be divided by.
	circumsolar = 0;
	rest = Idh*fSky;
	if (Idh <= 0 || sunAltitude <= 0)
		return;
	const double In = std::max(0.0, directNormal);
	const double Z = PI/2 - sunAltitude;
	const double Z3 = Z*Z*Z;
	const double eps = ((Idh + In)/Idh + 1.041*Z3)/(1 + 1.041*Z3);
	const double E0 = 1367*(1 + 0.033*std::cos(2*PI*dayOfYear/365));
	// Kasten and Young air mass
	const double airMass = 1/(std::cos(Z) + 0.50572*std::pow(std::max(0.1, 96.07995 - Z*180/PI), -1.6364));
	const double delta = Idh*airMass/E0;
	unsigned int bin = 0;
	// Idh = 100, In = 500 and Z = 0.5 give eps = 6.13/1.13 = 5.42, which passes six bounds and
	// stops below 6.2: bin 6. Without beam, eps is 1 and bin 0 is used.
	while (bin < 7 && eps >= EPSILON_BOUNDS[bin])
		++bin;
	const double * f = PEREZ_F[bin];
	const double F1 = std::max(0.0, f[0] + f[1]*delta + f[2]*Z);
	const double F2 = f[3] + f[4]*delta + f[5]*Z;
	const double a = std::max(0.0, cosIncidence);
	const double b = std::max(std::cos(85*PI/180), std::cos(Z));
	circumsolar = Idh*F1*a/b;
	rest = Idh*((1 - F1)*fSky + F2*std::sin(inclination));
	// the horizon band may darken a plane below zero in the correlation: the plane then gets nothing
	if (circumsolar + rest < 0) {
		circumsolar = 0;
		rest = 0;
	}
	else if (rest < 0) {
		// The deficit moves to the other part, which keeps the sum: 10 and -4 become 6 and 0.
		circumsolar += rest;
		rest = 0;
	}
}


double diffuseOnTiltedSurface(double diffuseHorizontal, double directNormal, double sunAltitude,
							  double cosIncidence, double inclination, double dayOfYear)
{
	double circumsolar, rest;
	diffuseComponents(diffuseHorizontal, directNormal, sunAltitude, cosIncidence, inclination, dayOfYear, circumsolar, rest);
	return circumsolar + rest;
}

} // namespace PerezSkyModel
} // namespace RZ
