#include "RZ_ShadingGeometry.h"

#include <cmath>

namespace RZ {

void ShadingGeometry::sunInWindowCoordinates(double surfaceAzimuthDeg, double inclinationDeg,
											 double sunAzimuthDeg, double sunAltitudeDeg,
											 double & sx, double & sy, double & sz)
{
	const double DEG = 3.14159265358979323846/180;
	double a = surfaceAzimuthDeg*DEG, beta = inclinationDeg*DEG;
	double gs = sunAzimuthDeg*DEG, as = sunAltitudeDeg*DEG;
	// sun in east/north/up
	double se = std::sin(gs)*std::cos(as), sn = std::cos(gs)*std::cos(as), su = std::sin(as);
	// outward normal, in-plane up and right vectors of the surface
	double ne = std::sin(beta)*std::sin(a), nn = std::sin(beta)*std::cos(a), nu = std::cos(beta);
	double ue = -std::cos(beta)*std::sin(a), un = -std::cos(beta)*std::cos(a), uu = std::sin(beta);
	double re = -std::cos(a), rn = std::sin(a), ru = 0; // = up x normal
	sx = se*re + sn*rn + su*ru;
	sy = se*ne + sn*nn + su*nu;
	sz = se*ue + sn*un + su*uu;
}


double ShadingGeometry::sunlitFraction(double surfaceAzimuthDeg, double inclinationDeg,
									   double sunAzimuthDeg, double sunAltitudeDeg) const
{
	double sx, sy, sz;
	sunInWindowCoordinates(surfaceAzimuthDeg, inclinationDeg, sunAzimuthDeg, sunAltitudeDeg, sx, sy, sz);
	return sunlitFraction(sx, sy, sz);
}


double ShadingGeometry::sunlitFraction(double sx, double sy, double sz) const {
	if (sy <= 1e-9 || !hasDevice())
		return 1;
	const double b = m_windowWidth, h = m_windowHeight;
	unsigned int N = m_gridPoints < 20 ? 20 : m_gridPoints;
	// the rays leave the window towards the sun: the distance along a ray to a plate's plane by one
	// multiplication per point (the divisions by the sun's direction taken once)
	const bool overhang = m_overhang.m_present && sz > 0, finA = m_finA.m_present && sx < 0,
			finB = m_finB.m_present && sx > 0;
	const double invSz = sz != 0 ? 1/sz : 0, invSx = sx != 0 ? 1/sx : 0;
	unsigned int lit = 0;
	if (!finA && !finB) {
		// the overhang alone: the points of a row it shades are one run of columns (their ray's x grows with the
		// column), its ends estimated and then settled by the test of the points there
		if (!overhang)
			return 1;
		const double centre = 0.5*b + m_overhang.m_offset, halfLength = 0.5*m_overhang.m_length;
		for (unsigned int j = 0; j < N; ++j) {
			const double pz = (j + 0.5)*h/N;
			const double s = (h + m_overhang.m_distance - pz)*invSz;
			const double sxs = s*sx;
			if (!(s*sy <= m_overhang.m_depth) || !std::isfinite(sxs)) {
				lit += N;
				continue;
			}
			// (the test of the general case below, term by term)
			auto shaded = [&](long i) {
				return std::fabs((i + 0.5)*b/N + sxs - 0.5*b - m_overhang.m_offset) <= 0.5*m_overhang.m_length;
			};
			auto column = [N](double i) { return i < 0 ? 0L : i > N - 1 ? long(N - 1) : long(i); };
			long first = column(std::ceil((centre - halfLength - sxs)*N/b - 0.5));
			long last = column(std::floor((centre + halfLength - sxs)*N/b - 0.5));
			while (first > 0 && shaded(first - 1))
				--first;
			while (first <= last && !shaded(first))
				++first;
			while (last + 1 < (long)N && shaded(last + 1))
				++last;
			while (last >= first && !shaded(last))
				--last;
			lit += N - (unsigned int)(last >= first ? last - first + 1 : 0);
		}
		return double(lit)/(N*N);
	}
	for (unsigned int i = 0; i < N; ++i) {
		const double px = (i + 0.5)*b/N;
		for (unsigned int j = 0; j < N; ++j) {
			const double pz = (j + 0.5)*h/N;
			bool shaded = false;
			if (overhang) {
				const double s = (h + m_overhang.m_distance - pz)*invSz;
				const double y = s*sy, x = px + s*sx;
				shaded = (y <= m_overhang.m_depth && std::fabs(x - 0.5*b - m_overhang.m_offset) <= 0.5*m_overhang.m_length);
			}
			if (!shaded && finA) {
				const double s = (-m_finA.m_distance - px)*invSx;
				const double y = s*sy, z = pz + s*sz;
				shaded = (y <= m_finA.m_depth && std::fabs(z - 0.5*h - m_finA.m_offset) <= 0.5*m_finA.m_length);
			}
			if (!shaded && finB) {
				const double s = (b + m_finB.m_distance - px)*invSx;
				const double y = s*sy, z = pz + s*sz;
				shaded = (y <= m_finB.m_depth && std::fabs(z - 0.5*h - m_finB.m_offset) <= 0.5*m_finB.m_length);
			}
			if (!shaded)
				++lit;
		}
	}
	return double(lit)/(N*N);
}

double ShadingGeometry::diffuseFraction(bool sky, double inclinationDeg) const {
	if (!hasDevice())
		return 1;
	const double PI = 3.14159265358979323846, beta = inclinationDeg*PI/180;
	// the world's up direction in window coordinates
	const double uy = std::cos(beta), uz = std::sin(beta);
	// directions around the normal: polar angle t from the normal, azimuth p around it (midpoint rule); each
	// carries cos t sin t dt dp of the irradiance
	const unsigned int NT = 12, NP = 36;
	double seen = 0, all = 0;
	for (unsigned int i = 0; i < NT; ++i) {
		const double t = (i + 0.5)*0.5*PI/NT;
		const double w = std::cos(t)*std::sin(t);
		for (unsigned int j = 0; j < NP; ++j) {
			const double p = (j + 0.5)*2*PI/NP;
			const double dx = std::sin(t)*std::cos(p), dy = std::cos(t), dz = std::sin(t)*std::sin(p);
			const double up = dy*uy + dz*uz;
			if ((sky && up <= 0) || (!sky && up > 0))
				continue;
			all += w;
			seen += w*sunlitFraction(dx, dy, dz);
		}
	}
	return all > 0 ? seen/all : 1;
}

} // namespace RZ
