#include "RZ_InsideConvection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace RZ {

InsideConvection::InsideConvection(double insideTilt, double rsi, double radiative) {
	if (std::fabs(rsi - DEFAULT_RSI) > 1e-9) {
		m_fixed = std::max(MIN_COEFFICIENT, 1/rsi - radiative);
		return;
	}
	m_natural = true;
	const double cosTilt = std::cos(insideTilt*3.14159265358979323846/180);
	const double upwards = 9.482/(7.238 - std::fabs(cosTilt)), downwards = 1.810/(1.382 + std::fabs(cosTilt));
	// a surface facing up gives its heat upwards when it is warmer than the air, one facing down when it is colder
	const bool facingUp = cosTilt > 0;
	m_warmer = facingUp ? upwards : downwards;
	m_colder = facingUp ? downwards : upwards;
}


namespace {

/*! x^(1/3) for x > 0 by two Halley steps from a guess within a few per cent (the exponent divided by three in
	the bits of the number): to about 1e-13, a fraction of the time of std::cbrt, which the room model needs for
	every inside surface in every evaluation. */
double cubeRoot(double x) {
	std::uint64_t bits;
	std::memcpy(&bits, &x, sizeof(bits));
	bits = bits/3 + 0x2A9F7893782DA1CEULL;
	double y;
	std::memcpy(&y, &bits, sizeof(y));
	for (int i = 0; i < 2; ++i) {
		const double y3 = y*y*y;
		y *= (y3 + 2*x)/(2*y3 + x);
	}
	return y;
}

} // namespace


double InsideConvection::coefficient(double dT) const {
	if (!m_natural)
		return m_fixed;
	const double r2 = dT*dT + SMOOTHING*SMOOTHING;
	// the direction blended smoothly: dT/sqrt(dT^2 + d^2) runs from -1 to 1
	const double r = std::sqrt(r2);
	const double s = dT/r;
	const double factor = 0.5*(m_warmer + m_colder) + 0.5*(m_warmer - m_colder)*s;
	return factor*cubeRoot(r);
}

} // namespace RZ
