#include "RZ_RoomBalanceModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "ZUL_Exception.h"

#include "RZ_AirProperties.h"
#include "RZ_Controls.h"
#include "RZ_LongWaveExchange.h"
#include "RZ_IdealController.h"
#include "RZ_Psychrometrics.h"

namespace RZ {

namespace {

const unsigned int HOURS = 8760;

// Throws when an hourly series is not complete or holds a value that is not a number.
void checkSeries(const std::vector<double> & v, const std::string & what, bool allowSingle, const char * FUNC_ID) {
	if (v.size() != HOURS && !(allowSingle && v.size() == 1)) {
		std::stringstream strm;
		strm << what << ": expected " << HOURS << " hourly values, got " << v.size() << ".";
		throw ZUL::Exception(strm.str(), FUNC_ID);
	}
	for (unsigned int i = 0; i < v.size(); ++i) {
		if (!std::isfinite(v[i])) {
			std::stringstream strm;
			strm << what << ": invalid value (not a number) at hour " << i << ".";
			throw ZUL::Exception(strm.str(), FUNC_ID);
		}
	}
}

/*! The cells of a construction from its outer side (cell 0) to the room side: cell i holds
	C_i dT_i/dt = q_i - q_i+1 with q_i = (T_i-1 - T_i) G_i [W/m2], q_0 from the temperature behind it, the last flux
	to the inside surface at Ts. Writes the derivatives (when ydot is given) and the width-weighted mean
	temperature, returns q_0. A function of its own: the loop keeps its sums in registers. */
double cellChain(unsigned int cc, const unsigned int * idx, const double * G, const double * invC,
				 const double * meanWeight, double Tbehind, double Ts, const double * y, double * ydot,
				 double & meanTemperature)
{
	const double fluxIn = (Tbehind - y[idx[0]])*G[0];
	double fin = fluxIn;
	double Ti = y[idx[0]];
	double meanT = 0;
	for (unsigned int i = 0; i + 1 < cc; ++i) {
		const double Tnext = y[idx[i + 1]];
		const double fout = (Ti - Tnext)*G[i + 1];
		if (ydot)
			ydot[idx[i]] = (fin - fout)*invC[i];
		fin = fout;
		meanT += Ti*meanWeight[i];
		Ti = Tnext;
	}
	if (ydot)
		ydot[idx[cc - 1]] = (fin - (Ti - Ts)*G[cc])*invC[cc - 1];
	meanTemperature = meanT + Ti*meanWeight[cc - 1];
	return fluxIn;
}

} // namespace


unsigned int RoomBalanceModel::hourOfYear(double t) {
	double h = std::floor(t/3600);
	long long k = (long long)h % (long long)HOURS;
	if (k < 0)
		k += HOURS;
	return (unsigned int)k;
}


RoomBalanceModel::HourlyPosition::HourlyPosition(double t) {
	double h = t/3600;
	double fl = std::floor(h);
	const double u = h - fl;
	long long k = (long long)fl % (long long)HOURS;
	if (k < 0)
		k += HOURS;
	m_k[1] = (std::size_t)k;
	m_k[0] = (m_k[1] + HOURS - 1) % HOURS;
	m_k[2] = (m_k[1] + 1) % HOURS;
	m_k[3] = (m_k[1] + 2) % HOURS;
	// Hermite basis with the slopes (v[k+1] - v[k-1])/2 and (v[k+2] - v[k])/2
	const double u2 = u*u, u3 = u2*u;
	const double h00 = 2*u3 - 3*u2 + 1, h10 = u3 - 2*u2 + u, h01 = -2*u3 + 3*u2, h11 = u3 - u2;
	m_w[0] = -0.5*h10;
	m_w[1] = h00 - 0.5*h11;
	m_w[2] = h01 + 0.5*h10;
	m_w[3] = 0.5*h11;
}


void RoomBalanceModel::updateSolarDistribution(unsigned int hour) {
	// the distribution depends on the windows' transmittances alone, which change only with movable shading
	bool same = m_solarHour != (unsigned int)-1;
	for (std::size_t i = 0; i < m_surfaces.size(); ++i) {
		const std::vector<double> & tau = m_p.m_components[m_surfaces[i].m_component].m_windowTransmittance;
		const double transmittance = !m_surfaces[i].m_window || tau.empty() ? 0 : tau[tau.size() == 1 ? 0 : hour % tau.size()];
		same = same && transmittance == m_solarTransmittance[i];
		m_solarTransmittance[i] = transmittance;
	}
	m_solarHour = hour;
	if (same)
		return;
	std::vector<SolarDistribution::Surface> surfaces(m_surfaces.size());
	for (std::size_t i = 0; i < m_surfaces.size(); ++i) {
		const InsideSurface & s = m_surfaces[i];
		const Component & comp = m_p.m_components[s.m_component];
		SolarDistribution::Surface & d = surfaces[i];
		d.m_area = s.m_area;
		d.m_window = s.m_window;
		d.m_floor = !s.m_window && comp.m_insideTilt < 60;
		d.m_absorptance = s.m_window ? 0 : SolarDistribution::INSIDE_ABSORPTANCE;
		d.m_transmittance = m_solarTransmittance[i];
	}
	m_solar.setup(surfaces);
}


double RoomBalanceModel::nextInputJump(double t) const {
	const double next = std::floor(t/3600 + 1e-9) + 1; // the next full hour (in hours)
	const unsigned int dist = m_hoursToJump[hourOfYear(next*3600 + 1)];
	if (dist >= HOURS)
		return std::numeric_limits<double>::infinity();
	return (next + dist)*3600;
}


double RoomBalanceModel::interpolateHourly(const std::vector<double> & series, double t) {
	return HourlyPosition(t)(series);
}


void RoomBalanceModel::checkParameters(const Parameters & p) {
	const char * const FUNC_ID = "[RoomBalanceModel::setup]";
	if (!(p.m_volume > 0))
		throw ZUL::Exception("Room air volume must be positive.", FUNC_ID);
	if (!(p.m_airHeatCapacity > 0))
		throw ZUL::Exception("Heat capacity of the room air must be positive.", FUNC_ID);
	if (!(p.m_convectiveFractionInternal >= 0 && p.m_convectiveFractionInternal <= 1))
		throw ZUL::Exception("Convective fraction of internal loads must be between 0 and 1.", FUNC_ID);
	if (!(p.m_convectiveFractionSolar >= 0 && p.m_convectiveFractionSolar <= 1))
		throw ZUL::Exception("Convective fraction of solar loads must be between 0 and 1.", FUNC_ID);
	checkSeries(p.m_outdoorTemperature, "Outdoor air temperature", false, FUNC_ID);
	if (p.m_moistureBalance)
		checkSeries(p.m_outdoorVapourDensity, "Outdoor vapour density", false, FUNC_ID);
	const HourlyInputs & in = p.m_inputs;
	checkSeries(in.m_equipment, "Equipment load schedule", false, FUNC_ID);
	checkSeries(in.m_occupancyHeat, "Occupancy heat schedule", false, FUNC_ID);
	checkSeries(in.m_occupants, "Occupancy schedule", false, FUNC_ID);
	checkSeries(in.m_moistureLoad, "Moisture load schedule", false, FUNC_ID);
	checkSeries(in.m_heatingSetPoint, "Heating set point schedule", false, FUNC_ID);
	checkSeries(in.m_coolingSetPoint, "Cooling set point schedule", false, FUNC_ID);
	checkSeries(in.m_rhSetPoint, "Relative humidity set point schedule", false, FUNC_ID);
	checkSeries(in.m_baseAirChange, "Air change schedule", false, FUNC_ID);
	checkSeries(in.m_increasedAirChange, "Increased air change schedule", false, FUNC_ID);
	checkSeries(in.m_increasedMinTemperature, "Increased ventilation temperature", false, FUNC_ID);
	checkSeries(in.m_increasedTemperatureDifference, "Increased ventilation temperature difference", false, FUNC_ID);
	checkSeries(in.m_mechanicalFlow, "Mechanical ventilation air flow schedule", false, FUNC_ID);
	checkSeries(in.m_mechanicalSetPoint, "Mechanical ventilation set point schedule", false, FUNC_ID);

	for (const Component & c : p.m_components) {
		if (!(c.m_opaqueArea >= 0))
			throw ZUL::Exception("Component '" + c.m_name + "': opaque area must not be negative.", FUNC_ID);
		if (!(c.m_rsi > 0) || !(c.m_rse > 0))
			throw ZUL::Exception("Component '" + c.m_name + "': surface resistances must be positive.", FUNC_ID);
		if (c.m_grid.m_resistances.empty())
			throw ZUL::Exception("Component '" + c.m_name + "': construction grid not built.", FUNC_ID);
		if (c.m_boundary == BK_Outside)
			checkSeries(c.m_outsideRadiation, "Component '" + c.m_name + "': outside radiation", false, FUNC_ID);
		else if (c.m_boundary == BK_FixedTemperature)
			checkSeries(c.m_oppositeTemperature, "Component '" + c.m_name + "': opposite temperature", true, FUNC_ID);
		else if (c.m_boundary != BK_Inside)
			throw ZUL::Exception("Component '" + c.m_name + "': invalid construction kind.", FUNC_ID);
		if (c.m_hasWindow) {
			checkSeries(c.m_windowSolar, "Component '" + c.m_name + "': window solar gains", false, FUNC_ID);
			if (!c.m_windowSolarDirect.empty())
				checkSeries(c.m_windowSolarDirect, "Component '" + c.m_name + "': direct window solar gains", false, FUNC_ID);
			if (!c.m_windowTransmittance.empty())
				checkSeries(c.m_windowTransmittance, "Component '" + c.m_name + "': window transmittance", true, FUNC_ID);
		}
	}
}


void RoomBalanceModel::setup(const Parameters & p) {
	checkParameters(p);
	m_p = p;
	buildLayout();
}


void RoomBalanceModel::setup(Parameters && p) {
	checkParameters(p);
	m_p = std::move(p);
	buildLayout();
}


void RoomBalanceModel::buildLayout() {
	const Parameters & p = m_p;
	const HourlyInputs & in = m_p.m_inputs;
	m_inputsJump.assign(HOURS, false);
	for (const std::vector<double> * v : {&in.m_equipment, &in.m_occupancyHeat, &in.m_occupants, &in.m_moistureLoad,
			&in.m_heatingSetPoint, &in.m_coolingSetPoint, &in.m_rhSetPoint, &in.m_baseAirChange, &in.m_increasedAirChange,
			&in.m_increasedMinTemperature, &in.m_increasedTemperatureDifference, &in.m_mechanicalFlow,
			&in.m_mechanicalSetPoint})
		for (unsigned int h = 0; h < HOURS; ++h)
			if ((*v)[h] != (*v)[(h + HOURS - 1) % HOURS])
				m_inputsJump[h] = true;
	// the windows let out what the room reflects: their transmittance changes with the movable shading
	for (const Component & c : p.m_components)
		if (c.m_windowTransmittance.size() == HOURS)
			for (unsigned int h = 0; h < HOURS; ++h)
				if (c.m_windowTransmittance[h] != c.m_windowTransmittance[(h + HOURS - 1) % HOURS])
					m_inputsJump[h] = true;
	m_hoursToJump.assign(HOURS, HOURS);
	for (int pass = 0; pass < 2; ++pass) // twice round the cyclic year
		for (unsigned int h = HOURS; h-- > 0;) {
			if (m_inputsJump[h])
				m_hoursToJump[h] = 0;
			else if (m_hoursToJump[(h + 1) % HOURS] < HOURS)
				m_hoursToJump[h] = m_hoursToJump[(h + 1) % HOURS] + 1;
		}

	// state layout: air, vapour, then cells interleaved by depth from the room side
	unsigned int offset = p.m_moistureBalance ? 2 : 1;
	unsigned int nc = (unsigned int)p.m_components.size();
	m_cellIndex.assign(nc, std::vector<unsigned int>());
	unsigned int maxCells = 0;
	for (unsigned int c = 0; c < nc; ++c) {
		m_cellIndex[c].resize(p.m_components[c].m_grid.cellCount());
		maxCells = std::max(maxCells, p.m_components[c].m_grid.cellCount());
	}
	unsigned int idx = offset;
	for (unsigned int d = 0; d < maxCells; ++d) {
		for (unsigned int c = 0; c < nc; ++c) {
			unsigned int cc = p.m_components[c].m_grid.cellCount();
			if (cc > d)
				m_cellIndex[c][cc - 1 - d] = idx++;
		}
	}
	m_n = idx;
	m_cellConductances.assign(nc, std::vector<double>());
	m_inverseCapacities.assign(nc, std::vector<double>());
	m_meanWeights.assign(nc, std::vector<double>());
	for (unsigned int c = 0; c < nc; ++c) {
		const Component & comp = p.m_components[c];
		const WallGrid & g = comp.m_grid;
		if (g.cellCount() == 0)
			continue;
		for (unsigned int i = 0; i <= g.cellCount(); ++i)
			m_cellConductances[c].push_back(1/(g.m_resistances[i] + (i == 0 ? comp.m_rse : 0)));
		for (double C : g.m_capacities)
			m_inverseCapacities[c].push_back(1/C);
		// the mean temperature weighs the cells by their widths
		double width = 0;
		for (double w : g.m_widths)
			width += w;
		for (double w : g.m_widths)
			m_meanWeights[c].push_back(w/width);
	}

	// band half-width from the couplings that matter for the Newton iteration
	unsigned int bw = offset - 1;
	unsigned int minInside = m_n, maxInside = 0;
	for (unsigned int c = 0; c < nc; ++c) {
		unsigned int cc = p.m_components[c].m_grid.cellCount();
		if (cc == 0)
			continue;
		for (unsigned int i = 0; i + 1 < cc; ++i) {
			unsigned int a = m_cellIndex[c][i], b = m_cellIndex[c][i+1];
			bw = std::max(bw, a > b ? a - b : b - a);
		}
		unsigned int in = m_cellIndex[c][cc-1];
		bw = std::max(bw, in); // air node at 0
		minInside = std::min(minInside, in);
		maxInside = std::max(maxInside, in);
	}
	if (maxInside >= minInside && minInside < m_n)
		bw = std::max(bw, maxInside - minInside);
	m_bandwidth = bw;

	// inside surfaces: the opaque ones of the components, then the windows
	m_surfaces.clear();
	m_windowSurface.assign(nc, -1);
	std::vector<double> glazing; // conductance of each surface to its back node
	for (unsigned int c = 0; c < nc; ++c) {
		const Component & comp = p.m_components[c];
		InsideSurface s;
		s.m_component = c;
		s.m_area = comp.m_opaqueArea;
		s.m_emissivity = LongWaveExchange::OPAQUE_EMISSIVITY;
		m_surfaces.push_back(s);
		glazing.push_back(comp.m_grid.cellCount() > 0 ? 1/comp.m_grid.m_resistances.back()
													   : 1/(comp.m_grid.m_resistances.front() + comp.m_rse));
	}
	for (unsigned int c = 0; c < nc; ++c) {
		const Component & comp = p.m_components[c];
		if (!comp.m_hasWindow)
			continue;
		InsideSurface s;
		s.m_component = c;
		s.m_window = true;
		s.m_area = comp.m_window.area();
		s.m_emissivity = LongWaveExchange::GLASS_EMISSIVITY;
		m_windowSurface[c] = (int)m_surfaces.size();
		m_surfaces.push_back(s);
		glazing.push_back(comp.m_window.glazingConductance());
	}
	const std::size_t ns = m_surfaces.size();
	std::vector<double> areas(ns), emissivities(ns);
	double areaEmissivity = 0;
	m_totalSurfaceArea = 0;
	for (std::size_t i = 0; i < ns; ++i) {
		areas[i] = m_surfaces[i].m_area;
		emissivities[i] = m_surfaces[i].m_emissivity;
		areaEmissivity += areas[i]*emissivities[i];
		m_totalSurfaceArea += areas[i];
	}
	const double hbb = LongWaveExchange::blackBodyCoefficient();
	const std::vector<double> hr = LongWaveExchange::starCoefficients(areas, emissivities, hbb);
	std::vector<RadiantStarNode::Surface> star(ns);
	m_internalShare.assign(ns, 0.0);
	for (std::size_t i = 0; i < ns; ++i) {
		InsideSurface & s = m_surfaces[i];
		const Component & comp = p.m_components[s.m_component];
		// a window brings no inside surface resistance of its own: its U-value stands for the standard one
		s.m_convection = InsideConvection(comp.m_insideTilt, s.m_window ? InsideConvection::DEFAULT_RSI : comp.m_rsi,
										  s.m_emissivity*hbb);
		star[i].m_area = s.m_area;
		star[i].m_G = glazing[i];
		star[i].m_hr = hr[i];
		star[i].m_hc = s.m_convection.coefficient(0);
		s.m_guessFactor = 1/(star[i].m_G + star[i].m_hc + star[i].m_hr);
		if (areaEmissivity > 0)
			m_internalShare[i] = areas[i]*emissivities[i]/areaEmissivity;
	}
	m_star.setSurfaces(star);
	m_solarHour = (unsigned int)-1;
	m_solarTransmittance.assign(ns, 0.0);
	m_backTemperature.resize(ns);
	m_radiantLoad.resize(ns);
	m_surfaceTemperature.resize(ns);
	m_convectiveCoefficient.resize(ns);
	m_windowLost.assign(nc, 0.0);
	m_equivalentTemperature.resize(nc);
	m_externalResistance.resize(nc);
	m_componentResults.assign(nc, ComponentResults());
	std::fill(m_flows, m_flows + NUM_F, 0.0);
}


void RoomBalanceModel::initialStates(std::vector<double> & y0) const {
	y0.assign(m_n, m_p.m_initialTemperature);
	if (m_p.m_moistureBalance)
		y0[1] = m_p.m_initialVapourDensity;
}


void RoomBalanceModel::jacobianPattern(std::vector<unsigned int> & rows, std::vector<unsigned int> & columns,
									   std::vector<int> & columnGroup) const
{
	rows.clear();
	columns.clear();
	columnGroup.assign(m_n, -1);
	auto add = [&](unsigned int i, unsigned int j) {
		rows.push_back(i);
		columns.push_back(j);
	};
	const unsigned int nc = (unsigned int)m_cellIndex.size();
	// the inside cells couple with each other through the surfaces and the star node, and with the air
	std::vector<unsigned int> inside;
	for (unsigned int c = 0; c < nc; ++c)
		if (!m_cellIndex[c].empty())
			inside.push_back(m_cellIndex[c].back());
	int group = 0;
	// air column: air, vapour, inside cells
	columnGroup[0] = group++;
	add(0, 0);
	if (m_p.m_moistureBalance) {
		add(1, 0);
		columnGroup[1] = group++;
		add(1, 1);
	}
	for (unsigned int c = 0; c < nc; ++c) {
		const std::vector<unsigned int> & idx = m_cellIndex[c];
		if (idx.empty())
			continue;
		add(idx.back(), 0);
	}
	// inside cell columns: the air, every inside cell, the chain neighbour
	for (unsigned int c = 0; c < nc; ++c) {
		const std::vector<unsigned int> & idx = m_cellIndex[c];
		if (idx.empty())
			continue;
		const unsigned int j = idx.back();
		columnGroup[j] = group++;
		add(0, j);
		for (unsigned int i : inside)
			add(i, j);
		if (idx.size() > 1)
			add(idx[idx.size() - 2], j);
	}
	// the other cells: their chain neighbours; three groups by the distance from the inside surface
	for (unsigned int c = 0; c < nc; ++c) {
		const std::vector<unsigned int> & idx = m_cellIndex[c];
		const unsigned int cc = (unsigned int)idx.size();
		for (unsigned int i = 0; i + 1 < cc; ++i) {
			const unsigned int j = idx[i];
			columnGroup[j] = group + (int)((cc - 1 - i) % 3);
			if (i > 0)
				add(idx[i - 1], j);
			add(j, j);
			add(idx[i + 1], j);
		}
	}
}


std::vector<std::string> RoomBalanceModel::stateDescription() const {
	std::vector<std::string> d(m_n);
	d[0] = "room air temperature [C]";
	if (m_p.m_moistureBalance)
		d[1] = "room air vapour density [kg/m3]";
	for (unsigned int c = 0; c < m_cellIndex.size(); ++c)
		for (unsigned int i = 0; i < m_cellIndex[c].size(); ++i) {
			std::stringstream strm;
			strm << m_p.m_components[c].m_name << " cell " << i+1 << " (from outside) [C]";
			d[m_cellIndex[c][i]] = strm.str();
		}
	return d;
}


bool RoomBalanceModel::evaluate(double t, unsigned int hour, const double * y, double * ydot) {
	const Parameters & p = m_p;
	const HourlyInputs & in = p.m_inputs;
	const unsigned int nc = (unsigned int)p.m_components.size();
	const double Ta = y[0];
	// the hourly climate values are means of their hour: value h belongs to the middle of hour h
	const HourlyPosition climate(t - CLIMATE_VALUE_OFFSET);
	const double Te = climate(p.m_outdoorTemperature);
	m_airTemperature = Ta;
	m_outdoorTemperature = Te;
	std::fill(m_flows, m_flows + NUM_F, 0.0);

	// solar gains: the transmitted radiation, its direct part, and what the reflections in the room lose through
	// the windows; the rest is the net gain, its convective part heats the air, the surfaces absorb the rest
	if (hour != m_solarHour)
		updateSolarDistribution(hour);
	const std::size_t ns = m_surfaces.size();
	const std::vector<double> & directAbsorbed = m_solar.directAbsorbed(), & diffuseAbsorbed = m_solar.diffuseAbsorbed();
	double Qin = 0, Qdirect = 0;
	for (unsigned int c = 0; c < nc; ++c) {
		const Component & comp = p.m_components[c];
		if (!comp.m_hasWindow)
			continue;
		// (the smooth curve between the hourly values may dip below zero around sunrise)
		Qin += std::max(0.0, climate(comp.m_windowSolar));
		if (!comp.m_windowSolarDirect.empty())
			Qdirect += std::max(0.0, climate(comp.m_windowSolarDirect));
	}
	Qdirect = std::min(Qdirect, Qin);
	const double Qdiffuse = Qin - Qdirect;
	double Qlost = 0;
	for (unsigned int c = 0; c < nc; ++c)
		if (m_windowSurface[c] >= 0) {
			const std::size_t w = (std::size_t)m_windowSurface[c];
			m_windowLost[c] = Qdirect*m_solar.directLost()[w] + Qdiffuse*m_solar.diffuseLost()[w];
			Qlost += m_windowLost[c];
		}
	const double Qsol = Qin - Qlost;
	const double Qeq = in.m_equipment[hour];
	const double Qocc = in.m_occupancyHeat[hour];
	const double fSol = p.m_convectiveFractionSolar, fInt = p.m_convectiveFractionInternal;
	double QconvLoads = fSol*Qsol + fInt*(Qeq + Qocc);
	const double QradInternal = (1 - fInt)*(Qeq + Qocc);
	double absorbedLoads = 0;
	for (std::size_t i = 0; i < ns; ++i) {
		const double Q = (1 - fSol)*(Qdirect*directAbsorbed[i] + Qdiffuse*diffuseAbsorbed[i]) + QradInternal*m_internalShare[i];
		m_radiantLoad[i] = m_surfaces[i].m_area > 0 ? Q/m_surfaces[i].m_area : 0;
		absorbedLoads += m_surfaces[i].m_area > 0 ? Q : 0;
	}
	// what no surface takes (a room without surfaces, or without any that absorbs) heats the air
	QconvLoads += (1 - fSol)*Qsol + QradInternal - absorbedLoads;
	m_flows[F_WindowSolar] = Qsol;
	m_flows[F_Equipment] = Qeq;
	m_flows[F_Occupancy] = Qocc;

	// equivalent temperatures behind each construction (outside side), the back nodes of the inside surfaces
	std::vector<double> & Teq = m_equivalentTemperature;
	std::vector<double> & Rext = m_externalResistance;
	for (unsigned int c = 0; c < nc; ++c) {
		const Component & comp = p.m_components[c];
		Rext[c] = comp.m_rse;
		switch (comp.m_boundary) {
			case BK_Outside : Teq[c] = Te + comp.m_rse*climate(comp.m_outsideRadiation); break;
			case BK_Inside : Teq[c] = Ta; break;
			default : Teq[c] = climate(comp.m_oppositeTemperature); break;
		}
		unsigned int cc = comp.m_grid.cellCount();
		m_backTemperature[c] = cc > 0 ? y[m_cellIndex[c][cc-1]] : Teq[c];
		if (m_windowSurface[c] >= 0)
			m_backTemperature[(std::size_t)m_windowSurface[c]] = Te;
	}
	// the surface temperatures, with the natural convection of the temperature differences they come to: the
	// coefficients of a first guess (each surface's balance with the star node at the air temperature), then
	// updated once from a first solve (a smooth function of the states, within 0.1 % of the converged annual
	// energies; from a guess of no temperature difference they would be 0.8 % off)
	bool natural = false;
	const std::vector<RadiantStarNode::Surface> & star = m_star.surfaces();
	for (std::size_t i = 0; i < ns; ++i) {
		const InsideSurface & is = m_surfaces[i];
		double dT = 0;
		if (is.m_convection.natural()) {
			natural = true;
			dT = (star[i].m_G*(m_backTemperature[i] - Ta) + m_radiantLoad[i])*is.m_guessFactor;
		}
		m_convectiveCoefficient[i] = is.m_convection.coefficient(dT);
	}
	double Tstar = m_star.solve(m_backTemperature.data(), Ta, m_radiantLoad.data(), m_convectiveCoefficient.data(),
								m_surfaceTemperature.data());
	if (natural) {
		for (std::size_t i = 0; i < ns; ++i)
			m_convectiveCoefficient[i] = m_surfaces[i].m_convection.coefficient(m_surfaceTemperature[i] - Ta);
		Tstar = m_star.solve(m_backTemperature.data(), Ta, m_radiantLoad.data(), m_convectiveCoefficient.data(),
							 m_surfaceTemperature.data());
	}
	unsigned int regime = 0;

	double Qconstr = 0;
	double sumAT = 0; // for the mean radiant temperature
	for (std::size_t i = 0; i < ns; ++i) {
		Qconstr += m_surfaces[i].m_area*m_convectiveCoefficient[i]*(m_surfaceTemperature[i] - Ta);
		sumAT += m_surfaces[i].m_area*m_surfaceTemperature[i];
	}
	for (unsigned int c = 0; c < nc; ++c) {
		const Component & comp = p.m_components[c];
		const RadiantStarNode::Surface & s = m_star.surfaces()[c];
		ComponentResults & r = m_componentResults[c];
		const double Ts = m_surfaceTemperature[c];
		r.m_insideSurfaceTemperature = Ts;
		r.m_insideConvectiveFlux = m_convectiveCoefficient[c]*(Ta - Ts);
		r.m_insideLongWaveFlux = s.m_hr*(Tstar - Ts);
		r.m_insideRadiantLoad = m_radiantLoad[c];
		r.m_insideFlux = r.m_insideConvectiveFlux + r.m_insideLongWaveFlux + r.m_insideRadiantLoad;

		const WallGrid & g = comp.m_grid;
		unsigned int cc = g.cellCount();
		double fluxOut; // into the construction at its outer side, W/m2
		if (cc > 0) {
			// cell i: C_i dT_i/dt = q_i - q_i+1, q_i = (T_i-1 - T_i)/R_i [W/m2]; q_0 from T_eq through rse + R_0
			fluxOut = cellChain(cc, m_cellIndex[c].data(), m_cellConductances[c].data(), m_inverseCapacities[c].data(),
								m_meanWeights[c].data(), Teq[c], Ts, y, ydot, r.m_meanTemperature);
		}
		else {
			fluxOut = (Teq[c] - Ts)*s.m_G;
		}
		double Tso = Teq[c] - Rext[c]*fluxOut;
		r.m_outsideSurfaceTemperature = Tso;
		if (cc == 0)
			r.m_meanTemperature = 0.5*(Tso + Ts);
		if (comp.m_boundary == BK_Outside) {
			r.m_outsideConvectiveFlux = (Te - Tso)/comp.m_rse;
			r.m_outsideRadiativeFlux = fluxOut - r.m_outsideConvectiveFlux;
		}
		else {
			r.m_outsideConvectiveFlux = fluxOut;
			r.m_outsideRadiativeFlux = 0;
			if (comp.m_boundary == BK_Inside)
				Qconstr -= comp.m_opaqueArea*fluxOut; // the far side is heated by the room air as well
		}

		if (m_windowSurface[c] >= 0) {
			// the heat the window conducts into the room, and the solar gain it brings net of what leaves through it
			const std::size_t w = (std::size_t)m_windowSurface[c];
			const double A = comp.m_window.area();
			const double Tsw = m_surfaceTemperature[w];
			const double qc = m_star.surfaces()[w].m_G*(Te - Tsw);
			m_flows[F_WindowConduction] += qc*A;
			r.m_windowConduction = qc;
			r.m_windowSolar = A > 0 ? (std::max(0.0, climate(comp.m_windowSolar)) - m_windowLost[c])/A : 0;
			r.m_windowSurfaceTemperature = Tsw;
		}
	}
	m_flows[F_ConstructionConvection] = Qconstr;
	m_meanRadiantTemperature = m_totalSurfaceArea > 0 ? sumAT/m_totalSurfaceArea : Ta;
	m_operativeTemperature = 0.5*(Ta + m_meanRadiantTemperature);

	// natural ventilation: base rate plus the increased rate that opens smoothly with the room conditions
	const double rhoCp = p.m_airDensity*AirProperties::SPECIFIC_HEAT;
	const double rhoCpV = rhoCp*p.m_volume;
	double nBase = in.m_baseAirChange[hour];
	double nIncr = std::max(0.0, in.m_increasedAirChange[hour] - nBase);
	double nAir = nBase;
	// the pieces of the piecewise linear switches and controls: the Jacobian changes between them
	auto piece = [&regime](double x, double width) {
		regime = regime*3 + Controls::rampPiece(x, width);
		return Controls::ramp(x, width);
	};
	if (nIncr > 0)
		nAir += nIncr*piece(Ta - in.m_increasedMinTemperature[hour], Controls::SWITCH_RAMP)
				*piece(Ta - Te - in.m_increasedTemperatureDifference[hour], Controls::SWITCH_RAMP);
	m_flows[F_NaturalVentilation] = nAir*rhoCpV*(Te - Ta);

	// mechanical ventilation
	double mechFlow = 0;
	if (p.m_mechanicalKind == MK_HeatRecovery) {
		mechFlow = in.m_mechanicalFlow[hour];
		double eta = p.m_heatRecoveryEfficiency*(1 - piece(Ta - p.m_heatRecoveryBypassTemperature, Controls::SWITCH_RAMP));
		double Tsup = Te + eta*(Ta - Te);
		m_flows[F_MechanicalVentilation] = mechFlow*rhoCp*(Tsup - Ta);
	}
	else if (p.m_mechanicalKind == MK_FlowControlled) {
		const double Tsup = p.m_mechanicalSupplyTemperature;
		// supply air cools while the room is above its set point and the supply is colder than the room
		mechFlow = p.m_mechanicalMaxFlow*piece(Ta - in.m_mechanicalSetPoint[hour], Controls::SWITCH_RAMP)
				*piece(Ta - Tsup, Controls::SWITCH_RAMP);
		m_flows[F_MechanicalVentilation] = mechFlow*rhoCp*(Tsup - Ta);
		m_flows[F_SupplyAirCooling] = mechFlow*rhoCp*std::min(0.0, Tsup - Te);
	}
	m_flows[F_AirChangeRate] = (nAir + mechFlow/p.m_volume)*3600;

	m_flows[F_External] = m_externalHeatFlow;
	const double Qother = m_flows[F_NaturalVentilation] + m_flows[F_MechanicalVentilation] + QconvLoads + Qconstr
			+ m_flows[F_External];

	// ideal heating and cooling: the power that holds the air at its set point, within the capacity
	m_heatingState = m_coolingState = IdealController::Off;
	if (p.m_heatingMaxPower > 0)
		m_flows[F_Heating] = IdealController::heating(
				IdealController::demand(p.m_airHeatCapacity, Ta, in.m_heatingSetPoint[hour], Qother),
				p.m_heatingMaxPower, &m_heatingState);
	if (p.m_coolingMaxPower > 0)
		m_flows[F_Cooling] = IdealController::cooling(
				IdealController::demand(p.m_airHeatCapacity, Ta, in.m_coolingSetPoint[hour], Qother),
				p.m_coolingMaxPower, &m_coolingState);

	regime = (regime*3 + m_heatingState)*3 + m_coolingState;

	const double Qair = Qother + m_flows[F_Heating] + m_flows[F_Cooling];
	m_flows[F_AirStorage] = Qair;
	if (ydot)
		ydot[0] = Qair/p.m_airHeatCapacity;

	// moisture balance
	if (p.m_moistureBalance) {
		const double rho = y[1];
		const double rhoE = climate(p.m_outdoorVapourDensity);
		m_relativeHumidity = Psychrometrics::relativeHumidity(Ta, rho);
		double Gnat = nAir*p.m_volume*(rhoE - rho);
		double Gmech = p.m_mechanicalMoisture ? mechFlow*(rhoE - rho) : 0;
		double Gocc = in.m_occupants[hour]*50e-3/3600; // 50 g/h per person at rest
		double Gload = in.m_moistureLoad[hour];
		const double vapourCapacity = p.m_volume*(1 + p.m_moistureBufferFactor);
		const double Gother = Gnat + Gmech + Gocc + Gload + m_externalVapourSource;
		// dehumidification by the cooling device holds the humidity set point, within its capacity
		double Gdehum = 0;
		m_dehumidificationState = IdealController::Off;
		if (p.m_dehumidification && p.m_coolingMaxPower > 0)
			Gdehum = IdealController::cooling(IdealController::demand(vapourCapacity, rho,
					Psychrometrics::vapourDensity(Ta, in.m_rhSetPoint[hour]), Gother),
					p.m_coolingMaxPower/Psychrometrics::LATENT_HEAT, &m_dehumidificationState);
		regime = regime*3 + m_dehumidificationState;
		double G = Gother + Gdehum;
		double drho = G/vapourCapacity;
		if (ydot)
			ydot[1] = drho;
		m_flows[F_NaturalVentilationMoisture] = Gnat;
		m_flows[F_MechanicalVentilationMoisture] = Gmech;
		m_flows[F_OccupancyMoisture] = Gocc;
		m_flows[F_MoistureLoadEnthalpy] = (Gocc + Gload)*Psychrometrics::LATENT_HEAT;
		m_flows[F_CoolingDehumidification] = Gdehum;
		m_flows[F_DehumidificationEnthalpy] = Gdehum*Psychrometrics::LATENT_HEAT;
		m_flows[F_DehumidificationEnergy] = Gdehum*Psychrometrics::LATENT_HEAT;
		m_flows[F_ExternalVapour] = m_externalVapourSource;
		m_flows[F_SurfaceVapour] = -p.m_volume*p.m_moistureBufferFactor*drho;
	}
	else if (!p.m_outdoorVapourDensity.empty()) {
		m_relativeHumidity = Psychrometrics::relativeHumidity(Ta, climate(p.m_outdoorVapourDensity));
	}

	m_regime = regime;

	if (ydot) {
		// a NaN or an infinity in any derivative makes a sum NaN or infinite (four of them: no chain of additions
		// that waits for each)
		double sum[4] = {0, 0, 0, 0};
		unsigned int i = 0;
		for (; i + 4 <= m_n; i += 4)
			for (unsigned int k = 0; k < 4; ++k)
				sum[k] += ydot[i + k];
		for (; i < m_n; ++i)
			sum[0] += ydot[i];
		return std::isfinite(sum[0]) && std::isfinite(sum[1]) && std::isfinite(sum[2]) && std::isfinite(sum[3]);
	}
	return true;
}

} // namespace RZ
