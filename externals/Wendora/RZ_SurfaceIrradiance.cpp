/*
 * Splits the radiation on a tilted plane into direct, sky-diffuse and ground-reflected parts. The
 * incidence angle comes first, since the direct part and the circumsolar term both depend on it.
 * Diffuse radiation is then taken from an isotropic sky or, if asked for and possible, from the
 * Perez model.
 */
#include "RZ_SurfaceIrradiance.h"

#include <algorithm>
#include <cmath>

namespace RZ {

namespace {
const double PI = 3.14159265358979323846;
const double DEG = PI/180;

// Perez et al. (1990), brightness coefficients per sky clearness bin: f11 f12 f13 f21 f22 f23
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
const double PEREZ_EPSILON_BOUNDS[7] = {1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2};
}


void SurfaceIrradiance::compute(double surfaceAzimuthDeg, double inclinationDeg, double sunAzimuthDeg,
								double sunAltitudeDeg, double directNormal, double diffuseHorizontal, double albedo,
								bool perez, double dayOfYear)
{
	const double beta = inclinationDeg*DEG;
	const double Z = (90 - sunAltitudeDeg)*DEG;
	const double In = sunAltitudeDeg > 0 ? std::max(0.0, directNormal) : 0;
	const double Idh = std::max(0.0, diffuseHorizontal);
	double cosTheta = std::cos(Z)*std::cos(beta) + std::sin(Z)*std::sin(beta)*std::cos((sunAzimuthDeg - surfaceAzimuthDeg)*DEG);
	// A steep plane can face a sun below the horizon; the cap keeps the reported angle at 90 deg
	// or more.
	if (sunAltitudeDeg <= 0)
		cosTheta = std::min(cosTheta, 0.0);
	m_incidenceAngleDeg = std::acos(std::max(-1.0, std::min(1.0, cosTheta)))/DEG;
	m_direct = In*std::max(0.0, cosTheta);
	double globalHorizontal = In*std::max(0.0, std::cos(Z)) + Idh;
	m_reflected = albedo*globalHorizontal*0.5*(1 - std::cos(beta));

	double fSky = 0.5*(1 + std::cos(beta));
	// The Perez formulas divide by the diffuse radiation and need the sun above the horizon, so
	// other hours use the isotropic sky.
	if (!perez || Idh <= 0 || sunAltitudeDeg <= 0) {
		m_diffuse = Idh*fSky;
		return;
	}
	// sky clearness and brightness
	const double kappa = 1.041;
	double Z3 = Z*Z*Z;
	double eps = ((Idh + In)/Idh + kappa*Z3)/(1 + kappa*Z3);
	double E0 = 1367*(1 + 0.033*std::cos(2*PI*dayOfYear/365));
	double airMass = 1/(std::cos(Z) + 0.50572*std::pow(std::max(0.1, 96.07995 - Z/DEG), -1.6364));
	double delta = Idh*airMass/E0;
	unsigned int bin = 0;
	// With eps = 1.3 the bounds 1.065 and 1.23 are passed and 1.5 is not, so row 2 applies. Values
	// from 6.2 upwards end in row 7, the last.
	while (bin < 7 && eps >= PEREZ_EPSILON_BOUNDS[bin])
		++bin;
	const double * f = PEREZ_F[bin];
	double F1 = std::max(0.0, f[0] + f[1]*delta + f[2]*Z);
	double F2 = f[3] + f[4]*delta + f[5]*Z;
	double a = std::max(0.0, cosTheta);
	// The lower bound keeps a/b from growing without limit when the sun is near the horizon.
	double b = std::max(std::cos(85*DEG), std::cos(Z));
	m_diffuse = std::max(0.0, Idh*((1 - F1)*fSky + F1*a/b + F2*std::sin(beta)));
}

} // namespace RZ
