#include "RZ_SolarDistribution.h"

namespace RZ {

void SolarDistribution::setup(const std::vector<Surface> & surfaces) {
	const std::size_t n = surfaces.size();
	m_directAbsorbed.assign(n, 0.0);
	m_diffuseAbsorbed.assign(n, 0.0);
	m_directLost.assign(n, 0.0);
	m_diffuseLost.assign(n, 0.0);
	// diffuse radiation, summed over its reflections
	double S = 0, floorArea = 0;
	for (const Surface & s : surfaces) {
		S += s.m_area*(s.m_window ? s.m_transmittance : s.m_absorptance);
		if (s.m_floor && !s.m_window)
			floorArea += s.m_area;
	}
	if (!(S > 0))
		return; // nothing absorbs or lets out: the caller gives the radiation to the air
	for (std::size_t i = 0; i < n; ++i) {
		const Surface & s = surfaces[i];
		(s.m_window ? m_diffuseLost : m_diffuseAbsorbed)[i] = s.m_area*(s.m_window ? s.m_transmittance : s.m_absorptance)/S;
	}
	// the direct beam: absorbed by the floors, the rest reflected as diffuse radiation
	double reflected = 1;
	if (floorArea > 0) {
		reflected = 0;
		for (std::size_t i = 0; i < n; ++i) {
			const Surface & s = surfaces[i];
			if (!s.m_floor || s.m_window)
				continue;
			const double share = s.m_area/floorArea;
			m_directAbsorbed[i] = share*s.m_absorptance;
			reflected += share*(1 - s.m_absorptance);
		}
	}
	for (std::size_t i = 0; i < n; ++i) {
		m_directAbsorbed[i] += reflected*m_diffuseAbsorbed[i];
		m_directLost[i] = reflected*m_diffuseLost[i];
	}
}

} // namespace RZ
