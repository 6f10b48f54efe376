// Finite-volume grid of one multi-layer construction (1D heat conduction through its layers).
#ifndef RZ_WallGridH
#define RZ_WallGridH

#include <vector>

namespace RZ {

/*! Discretises a layered construction into finite-volume cells, outside first.

	Each massive layer of thickness d is split into n = max(1, ceil(d / maxCellWidth)) equal cells of width
	dx = d/n with heat capacity C = rho cp dx [J/(m2 K)]. Neighbouring cell centres are coupled by the
	half-cell resistances in series, R = dx_l/(2 lambda_l) + dx_r/(2 lambda_r) [m2 K/W]; a layer with a heat
	capacity below MIN_LAYER_HEAT_CAPACITY (air layer, foil, no density) holds no cell and only adds its
	resistance d/lambda between its neighbours.

	Per unit area the cell balances are
		C_i dT_i/dt = (T_{i-1} - T_i)/R_i - (T_i - T_{i+1})/R_{i+1}
	where R_0 couples the outside surface to cell 0 and R_n the last cell to the inside surface.

	A cell whose time constant C_i / (1/R_i + 1/R_{i+1}) (surface resistances included at the ends) is below
	the minimum time constant is merged into its better-coupled neighbour (its capacity moves there, its two
	resistances join), so that no state is stiffer than that (explicit Euler with 1 s steps stays stable).
	A construction without any cell conducts quasi-steadily: m_resistances holds a single resistance.
*/
class WallGrid {
public:
	/*! One material layer (SI units). */
	struct Layer {
		double m_thickness;	///< d in m
		double m_lambda;	///< thermal conductivity in W/(m K)
		double m_rho;		///< density in kg/m3
		double m_cp;		///< specific heat capacity in J/(kg K)
	};

	/*! Layers below this heat capacity per area [J/(m2 K)] hold no state. */
	static constexpr double MIN_LAYER_HEAT_CAPACITY = 1000;

	/*! Builds the grid. Throws ZUL::Exception for a non-positive thickness or conductivity of a layer
		(the message names the layer, counted from the outside, starting at 1) or a construction without layers.
		\param rse, rsi Surface resistances [m2 K/W] used only for the time-constant check of the end cells.
	*/
	void build(const std::vector<Layer> & layers, double maxCellWidth, double rse, double rsi,
			   double minTimeConstant = 1.0);

	/*! Number of cells (states). */
	unsigned int cellCount() const { return (unsigned int)m_capacities.size(); }

	/*! Surface-to-surface thermal resistance of all layers [m2 K/W]. */
	double layerResistance() const { return m_layerResistance; }

	/*! Thermal transmittance U = 1/(rse + R + rsi) [W/(m2 K)]. */
	double uValue(double rse, double rsi) const { return 1.0/(rse + m_layerResistance + rsi); }

	/*! Total heat capacity per area [J/(m2 K)]. */
	double totalCapacity() const;

	/*! Cell heat capacities [J/(m2 K)], outside first. */
	std::vector<double>	m_capacities;
	/*! Series resistances [m2 K/W], cellCount()+1 values: outside surface -> cell 0, cell i-1 -> cell i,
		last cell -> inside surface. */
	std::vector<double>	m_resistances;
	/*! Cell widths [m] (for the thickness-weighted mean temperature); a merged cell keeps the sum. */
	std::vector<double>	m_widths;

private:
	friend class BalanceModelImage;	// stores and restores the members exactly
	double				m_layerResistance = 0;
};

} // namespace RZ

#endif // RZ_WallGridH
