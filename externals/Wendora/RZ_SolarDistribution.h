// Where the short-wave radiation that enters through the windows ends: on the floor, the other surfaces, or outside.
#ifndef RZ_SolarDistributionH
#define RZ_SolarDistributionH

#include <vector>

namespace RZ {

/*! Shares of the transmitted solar radiation absorbed by each inside surface and lost back out through the windows.

	The direct beam falls on the floor first (shared by the floors' areas); the floor absorbs the share alpha of
	it and reflects the rest diffusely. Diffuse radiation (the transmitted sky and ground radiation and every
	reflection) reaches each surface in proportion to its area, again and again: an opaque surface absorbs the
	share alpha and reflects the rest, a window lets the share tau out and reflects the rest. Summed over all
	reflections, of each unit of diffuse radiation
		opaque surface i absorbs  A_i alpha_i / S,   window w lets out  A_w tau_w / S,   S = sum A_i alpha_i + sum A_w tau_w.
	Without a floor the beam counts as diffuse. The shares of a kind add up to one.
*/
class SolarDistribution {
public:
	/*! Short-wave absorptance of opaque inside surfaces. */
	static constexpr double INSIDE_ABSORPTANCE = 0.6;

	struct Surface {
		double	m_area = 0;				///< m2
		double	m_absorptance = 0;		///< opaque surface: alpha
		double	m_transmittance = 0;	///< window: tau of diffuse radiation from the room (0 for opaque surfaces)
		bool	m_window = false;
		bool	m_floor = false;		///< the direct beam falls here first
	};

	/*! Computes the shares for the surfaces. */
	void setup(const std::vector<Surface> & surfaces);

	/*! Share of the direct beam absorbed by surface i (0 for windows). */
	const std::vector<double> & directAbsorbed() const { return m_directAbsorbed; }
	/*! Share of diffuse radiation absorbed by surface i (0 for windows). */
	const std::vector<double> & diffuseAbsorbed() const { return m_diffuseAbsorbed; }
	/*! Share of the direct beam and of diffuse radiation that leaves through window i (0 for opaque surfaces). */
	const std::vector<double> & directLost() const { return m_directLost; }
	const std::vector<double> & diffuseLost() const { return m_diffuseLost; }

private:
	std::vector<double>	m_directAbsorbed;
	std::vector<double>	m_diffuseAbsorbed;
	std::vector<double>	m_directLost;
	std::vector<double>	m_diffuseLost;
};

} // namespace RZ

#endif // RZ_SolarDistributionH
