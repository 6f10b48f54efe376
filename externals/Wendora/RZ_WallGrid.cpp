/*
 * Builds the cells and coupling resistances of a layered construction. A first pass walks the
 * layers from outside to inside and collects resistance until the next cell centre; a second pass
 * merges cells that react too fast. Through both passes there is one more resistance than there
 * are cells.
 */
#include "RZ_WallGrid.h"

#include <cmath>
#include <numeric>
#include <sstream>

#include "ZUL_Exception.h"

namespace RZ {

void WallGrid::build(const std::vector<Layer> & layers, double maxCellWidth, double rse, double rsi,
					 double minTimeConstant)
{
	const char * const FUNC_ID = "[WallGrid::build]";
	m_capacities.clear();
	m_resistances.clear();
	m_widths.clear();
	m_layerResistance = 0;
	if (layers.empty())
		throw ZUL::Exception("Construction without layers.", FUNC_ID);
	if (!(maxCellWidth > 0))
		throw ZUL::Exception("Maximum cell width must be positive.", FUNC_ID);

	double pending = 0; // resistance collected since the last cell centre (or the outside surface)
	for (unsigned int l = 0; l < layers.size(); ++l) {
		const Layer & lay = layers[l];
		if (!(lay.m_thickness > 0) || !(lay.m_lambda > 0) || !std::isfinite(lay.m_thickness) || !std::isfinite(lay.m_lambda)) {
			std::stringstream strm;
			strm << "Layer #" << l+1 << " has invalid thickness or thermal conductivity.";
			throw ZUL::Exception(strm.str(), FUNC_ID);
		}
		m_layerResistance += lay.m_thickness/lay.m_lambda;
		double rhoCp = (lay.m_rho > 0 && lay.m_cp > 0) ? lay.m_rho*lay.m_cp : 0;
		// A light layer leaves only its resistance, carried over to the next cell or to the inside
		// surface.
		if (rhoCp*lay.m_thickness < MIN_LAYER_HEAT_CAPACITY) {
			pending += lay.m_thickness/lay.m_lambda;
			continue;
		}
		// A 0.05 m layer with 0.02 m cells gives 2.5, hence 3 cells. The small deduction stops
		// rounding from adding a cell to exact multiples.
		unsigned int n = (unsigned int)std::max(1.0, std::ceil(lay.m_thickness/maxCellWidth - 1e-9));
		double dx = lay.m_thickness/n;
		for (unsigned int i = 0; i < n; ++i) {
			pending += 0.5*dx/lay.m_lambda;
			m_resistances.push_back(pending);
			m_capacities.push_back(rhoCp*dx);
			m_widths.push_back(dx);
			pending = 0.5*dx/lay.m_lambda;
		}
	}
	// The last half cell leads to the inside surface; without cells this is the whole layer
	// resistance.
	m_resistances.push_back(pending);

	// Merge cells that are too stiff. The end cells see the surface resistances as well.
	for (;;) {
		// Every merge removes one cell, so the loop must end. The stiffest cell goes first, and
		// all time constants are worked out again afterwards because the neighbours have changed.
		unsigned int n = cellCount();
		int worst = -1;
		double worstTau = minTimeConstant;
		for (unsigned int i = 0; i < n; ++i) {
			double rl = m_resistances[i] + (i == 0 ? rse : 0);
			double rr = m_resistances[i+1] + (i+1 == n ? rsi : 0);
			double tau = m_capacities[i]/(1/rl + 1/rr);
			if (tau < worstTau) {
				worstTau = tau;
				worst = (int)i;
			}
		}
		if (worst < 0)
			break;
		unsigned int i = (unsigned int)worst;
		// the capacity goes to the neighbour behind the smaller resistance (if there is one)
		bool toLeft;
		if (n == 1)
			toLeft = false; // no neighbour: the capacity is dropped, the construction becomes quasi-steady
		else if (i == 0)
			toLeft = false;
		else if (i+1 == n)
			toLeft = true;
		else
			toLeft = m_resistances[i] < m_resistances[i+1];
		if (n > 1) {
			unsigned int target = toLeft ? i-1 : i+1;
			m_capacities[target] += m_capacities[i];
			m_widths[target] += m_widths[i];
		}
		// Adding both resistances before erasing one leaves the total from surface to surface
		// unchanged.
		m_resistances[i] += m_resistances[i+1];
		m_resistances.erase(m_resistances.begin() + i + 1);
		m_capacities.erase(m_capacities.begin() + i);
		m_widths.erase(m_widths.begin() + i);
	}
}


double WallGrid::totalCapacity() const {
	return std::accumulate(m_capacities.begin(), m_capacities.end(), 0.0);
}

} // namespace RZ
