// Checks of the room balance equations against steady-state and analytic solutions.
#include <gtest/gtest.h>

#include <cmath>

#include "RZ_LongWaveExchange.h"
#include "RZ_RoomBalanceModel.h"
#include "RZ_SurfaceExchange.h"
#include "RZ_Psychrometrics.h"

#include "ZUL_Exception.h"

using namespace RZ;

namespace {

const std::vector<WallGrid::Layer> BRICK_WALL = {
	{0.015, 0.87, 1800, 1000},
	{0.24, 0.6, 1500, 1000},
	{0.10, 0.035, 50, 1030},
	{0.0125, 0.25, 800, 1000}
};

void fill(std::vector<double> & v, double value) { v.assign(8760, value); }

// A room with constant climate and inputs; components are added by the tests.
RoomBalanceModel::Parameters baseParameters(double Te) {
	RoomBalanceModel::Parameters p;
	p.m_volume = 50;
	p.m_airHeatCapacity = 1.2*1006*50;
	fill(p.m_outdoorTemperature, Te);
	RoomBalanceModel::HourlyInputs & in = p.m_inputs;
	for (auto * v : {&in.m_equipment, &in.m_occupancyHeat, &in.m_occupants, &in.m_moistureLoad, &in.m_baseAirChange,
					 &in.m_increasedAirChange, &in.m_increasedTemperatureDifference, &in.m_mechanicalFlow})
		fill(*v, 0);
	fill(in.m_heatingSetPoint, 20);
	fill(in.m_coolingSetPoint, 26);
	fill(in.m_rhSetPoint, 0.6);
	fill(in.m_increasedMinTemperature, 23);
	fill(in.m_mechanicalSetPoint, 24);
	return p;
}

RoomBalanceModel::Component component(const std::string & name, int boundary, double area,
									  const std::vector<WallGrid::Layer> & layers) {
	RoomBalanceModel::Component c;
	c.m_name = name;
	c.m_boundary = boundary;
	c.m_opaqueArea = area;
	c.m_grid.build(layers, 0.02, c.m_rse, c.m_rsi);
	fill(c.m_outsideRadiation, 0);
	c.m_oppositeTemperature = {20};
	return c;
}

// Classic RK4 over [0, tEnd] (the model's time constants are well above dt).
void integrate(RoomBalanceModel & m, std::vector<double> & y, double tEnd, double dt) {
	unsigned int n = m.n();
	std::vector<double> k1(n), k2(n), k3(n), k4(n), tmp(n);
	for (double t = 0; t < tEnd - 1e-9; t += dt) {
		unsigned int h = RoomBalanceModel::hourOfYear(t);
		m.evaluate(t, h, y.data(), k1.data());
		for (unsigned int i = 0; i < n; ++i) tmp[i] = y[i] + 0.5*dt*k1[i];
		m.evaluate(t + 0.5*dt, h, tmp.data(), k2.data());
		for (unsigned int i = 0; i < n; ++i) tmp[i] = y[i] + 0.5*dt*k2[i];
		m.evaluate(t + 0.5*dt, h, tmp.data(), k3.data());
		for (unsigned int i = 0; i < n; ++i) tmp[i] = y[i] + dt*k3[i];
		m.evaluate(t + dt, h, tmp.data(), k4.data());
		for (unsigned int i = 0; i < n; ++i) y[i] += dt/6*(k1[i] + 2*k2[i] + 2*k3[i] + k4[i]);
	}
}

// Newton iteration on the cell states with the air temperature held (dense difference-quotient Jacobian).
void steadyCells(RoomBalanceModel & m, std::vector<double> & y) {
	unsigned int n = m.n(), k = n - 1;
	std::vector<double> f(n), f2(n), J(k*k), dx(k);
	for (int it = 0; it < 20; ++it) {
		m.evaluate(0, 0, y.data(), f.data());
		for (unsigned int j = 0; j < k; ++j) {
			double h = 1e-6;
			y[j+1] += h;
			m.evaluate(0, 0, y.data(), f2.data());
			y[j+1] -= h;
			for (unsigned int i = 0; i < k; ++i) J[i*k + j] = (f2[i+1] - f[i+1])/h;
		}
		for (unsigned int i = 0; i < k; ++i) dx[i] = -f[i+1];
		// Gaussian elimination with partial pivoting
		for (unsigned int c = 0; c < k; ++c) {
			unsigned int piv = c;
			for (unsigned int r = c+1; r < k; ++r) if (std::fabs(J[r*k+c]) > std::fabs(J[piv*k+c])) piv = r;
			for (unsigned int cc = 0; cc < k; ++cc) std::swap(J[c*k+cc], J[piv*k+cc]);
			std::swap(dx[c], dx[piv]);
			for (unsigned int r = c+1; r < k; ++r) {
				double fac = J[r*k+c]/J[c*k+c];
				for (unsigned int cc = c; cc < k; ++cc) J[r*k+cc] -= fac*J[c*k+cc];
				dx[r] -= fac*dx[c];
			}
		}
		for (int r = (int)k-1; r >= 0; --r) {
			for (unsigned int cc = r+1; cc < k; ++cc) dx[r] -= J[r*k+cc]*dx[cc];
			dx[r] /= J[r*k+r];
		}
		for (unsigned int i = 0; i < k; ++i) y[i+1] += dx[i];
	}
}

} // namespace


TEST(RoomBalanceModel, SteadyStateWallFluxEqualsUValue) {
	// the wall faces a room whose other surfaces are at the air temperature (a huge partition held at 20 C),
	// so the combined inside coefficient 1/rsi applies as in the U-value (a given Rsi: convection 1/rsi - h_r)
	RoomBalanceModel::Parameters p = baseParameters(-5);
	p.m_airHeatCapacity = 1e20; // holds the air at 20 C
	p.m_components.push_back(component("wall", RoomBalanceModel::BK_Outside, 10, BRICK_WALL));
	p.m_components.back().m_rsi = 0.125;
	p.m_components.push_back(component("partition", RoomBalanceModel::BK_FixedTemperature, 1e6, {{0.001, 1000, 0, 0}}));
	p.m_components.back().m_rsi = 0.13;
	RoomBalanceModel m;
	m.setup(p);
	std::vector<double> y;
	m.initialStates(y);
	steadyCells(m, y);
	std::vector<double> ydot(m.n());
	m.evaluate(0, 0, y.data(), ydot.data());
	for (unsigned int i = 1; i < m.n(); ++i)
		EXPECT_NEAR(ydot[i], 0, 1e-9);
	double U = p.m_components[0].m_grid.uValue(0.04, 0.125);
	const RoomBalanceModel::ComponentResults & r = m.m_componentResults[0];
	EXPECT_NEAR(r.m_insideFlux*10, U*10*25, 0.005*U*10*25);
	double outer = (r.m_outsideConvectiveFlux + r.m_outsideRadiativeFlux)*10;
	EXPECT_NEAR(outer, -U*10*25, 0.005*U*10*25); // the same heat leaves through the outer surface
}


TEST(RoomBalanceModel, FreeFloatingRoomRelaxesWithTimeConstant) {
	// only quasi-steady constructions and ventilation: T_a(t) = T_e + (T_0 - T_e) exp(-t/tau),
	// tau = C_a / (A / (1/h_c + R + rse) + n V rho cp). All surfaces share one temperature, so no long-wave
	// exchange takes place and only the convection couples them to the air: with Rsi 0.125 h_c = 8 - 0.9 h_bb.
	RoomBalanceModel::Parameters p = baseParameters(0);
	p.m_initialTemperature = 20;
	p.m_components.push_back(component("window wall", RoomBalanceModel::BK_Outside, 30, {{0.05, 0.5, 0, 0}}));
	p.m_components.back().m_rsi = 0.125;
	fill(p.m_inputs.m_baseAirChange, 0.5/3600);
	RoomBalanceModel m;
	m.setup(p);
	ASSERT_EQ(m.n(), 1u);
	double hc = 8 - LongWaveExchange::OPAQUE_EMISSIVITY*LongWaveExchange::blackBodyCoefficient();
	double H = 30/(1/hc + 0.1 + 0.04) + 0.5/3600*50*1.2*1006;
	double tau = p.m_airHeatCapacity/H;
	std::vector<double> y;
	m.initialStates(y);
	integrate(m, y, tau, tau/2000);
	EXPECT_NEAR(y[0], 20*std::exp(-1.0), 1e-4);
}


TEST(RoomBalanceModel, HeatingHoldsSetPointWithinBand) {
	RoomBalanceModel::Parameters p = baseParameters(-10);
	p.m_initialTemperature = 5;
	p.m_heatingMaxPower = 6000; // air node time constant C_a band / P_max = 2 s
	p.m_components.push_back(component("wall", RoomBalanceModel::BK_Outside, 40, {{0.05, 0.5, 0, 0}}));
	p.m_components.push_back(component("floor", RoomBalanceModel::BK_Inside, 20, {{0.1, 2.0, 2400, 1000}}));
	RoomBalanceModel m;
	m.setup(p);
	std::vector<double> y;
	m.initialStates(y);
	integrate(m, y, 3*86400, 1);
	EXPECT_LE(y[0], 20.0);
	EXPECT_GE(y[0], 20.0 - 0.2);
	EXPECT_GT(m.m_flows[RoomBalanceModel::F_Heating], 0);
	EXPECT_LT(m.m_flows[RoomBalanceModel::F_Heating], 6000);
	// in steady state the heating covers the losses through the wall
	EXPECT_NEAR(m.m_flows[RoomBalanceModel::F_Heating] + m.m_flows[RoomBalanceModel::F_ConstructionConvection], 0, 1e-3);
}


TEST(RoomBalanceModel, EnergyOfAllGainsEndsUpStored) {
	// with solar and internal gains, ventilation and cooling, the rate of change of the stored heat (air and
	// cells) equals the flows over the system boundary: nothing is lost in the star node or the distribution
	RoomBalanceModel::Parameters p = baseParameters(12);
	p.m_coolingMaxPower = 500;
	fill(p.m_inputs.m_equipment, 300);
	fill(p.m_inputs.m_occupancyHeat, 160);
	fill(p.m_inputs.m_baseAirChange, 0.3/3600);
	p.m_convectiveFractionInternal = 0.4;
	p.m_convectiveFractionSolar = 0.2;
	p.m_components.push_back(component("south", RoomBalanceModel::BK_Outside, 8, BRICK_WALL));
	RoomBalanceModel::Component & s = p.m_components.back();
	fill(s.m_outsideRadiation, 150);
	s.m_hasWindow = true;
	s.m_window.setup(4, 0.7, 1.1);
	fill(s.m_windowSolar, 900);
	p.m_components.push_back(component("floor", RoomBalanceModel::BK_Inside, 20, {{0.18, 2.0, 2400, 1000}}));
	p.m_components.push_back(component("neighbour", RoomBalanceModel::BK_FixedTemperature, 12, BRICK_WALL));
	p.m_components.push_back(component("roof", RoomBalanceModel::BK_Outside, 20, {{0.2, 0.04, 0, 0}}));
	RoomBalanceModel m;
	m.setup(p);
	std::vector<double> y, ydot(m.n());
	m.initialStates(y);
	for (unsigned int i = 0; i < m.n(); ++i)
		y[i] += 6*std::sin(1.0 + i); // some arbitrary state
	m.evaluate(0, 0, y.data(), ydot.data());
	double dU = p.m_airHeatCapacity*ydot[0];
	for (unsigned int c = 0; c < p.m_components.size(); ++c) {
		const WallGrid & g = p.m_components[c].m_grid;
		for (unsigned int i = 0; i < g.cellCount(); ++i)
			dU += p.m_components[c].m_opaqueArea*g.m_capacities[i]*ydot[m.cellIndex(c, i)];
	}
	double boundary = 0;
	using RBM = RoomBalanceModel;
	for (RBM::FlowIndex f : {RBM::F_NaturalVentilation, RBM::F_Cooling, RBM::F_Equipment, RBM::F_Occupancy,
							 RBM::F_WindowConduction, RBM::F_WindowSolar})
		boundary += m.m_flows[f];
	for (unsigned int c = 0; c < p.m_components.size(); ++c) {
		if (p.m_components[c].m_boundary == RBM::BK_Inside)
			continue; // both sides belong to the room
		const RBM::ComponentResults & r = m.m_componentResults[c];
		double qOut = (p.m_components[c].m_grid.cellCount() > 0) ? r.m_outsideConvectiveFlux + r.m_outsideRadiativeFlux : 0;
		if (p.m_components[c].m_grid.cellCount() == 0)
			qOut = r.m_insideFlux*-1; // quasi-steady: what enters inside leaves outside
		boundary += p.m_components[c].m_opaqueArea*(p.m_components[c].m_grid.cellCount() > 0 ? qOut : qOut);
	}
	EXPECT_NEAR(dU, boundary, 1e-6*std::fabs(boundary) + 1e-6);
	EXPECT_GT(m.upperBandwidth(), 0u);
	EXPECT_LE(m.upperBandwidth(), 5u); // air/vapour plus one cell per construction
}


TEST(RoomBalanceModel, RefusesInvalidInputs) {
	RoomBalanceModel::Parameters p = baseParameters(0);
	p.m_components.push_back(component("wall", RoomBalanceModel::BK_Outside, 10, BRICK_WALL));
	p.m_inputs.m_equipment[100] = std::nan("");
	RoomBalanceModel m;
	try {
		m.setup(p);
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("Equipment load schedule"), std::string::npos);
	}
	p = baseParameters(0);
	p.m_volume = 0;
	EXPECT_THROW(m.setup(p), ZUL::Exception);
	p = baseParameters(0);
	p.m_components.push_back(component("wall", RoomBalanceModel::BK_Outside, 10, BRICK_WALL));
	p.m_components[0].m_outsideRadiation.resize(10);
	try {
		m.setup(p);
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("'wall'"), std::string::npos);
	}
}


TEST(RoomBalanceModel, MoistureBalanceSteadyStateAndDehumidification) {
	// vapour balance with ventilation and occupants: rho = rho_e + G / (n V) in steady state
	RoomBalanceModel::Parameters p = baseParameters(20);
	p.m_moistureBalance = true;
	p.m_initialTemperature = 20;
	p.m_initialVapourDensity = 0.007;
	fill(p.m_outdoorVapourDensity, 0.006);
	fill(p.m_inputs.m_baseAirChange, 1.0/3600);
	fill(p.m_inputs.m_occupants, 2);
	p.m_moistureBufferFactor = 2; // buffering slows the approach, not the steady state
	p.m_components.push_back(component("wall", RoomBalanceModel::BK_Inside, 40, {{0.05, 0.5, 0, 0}}));
	RoomBalanceModel m;
	m.setup(p);
	ASSERT_EQ(m.n(), 2u);
	std::vector<double> y;
	m.initialStates(y);
	integrate(m, y, 2*86400, 30);
	const double G = 2*50e-3/3600;
	EXPECT_NEAR(y[1], 0.006 + G/(1.0/3600*50), 1e-6);
	EXPECT_NEAR(m.m_flows[RoomBalanceModel::F_OccupancyMoisture], G, 1e-12);
	EXPECT_NEAR(m.m_flows[RoomBalanceModel::F_NaturalVentilationMoisture], -G, 1e-8);
	EXPECT_NEAR(m.m_flows[RoomBalanceModel::F_SurfaceVapour], 0, 1e-9);
	EXPECT_NEAR(m.m_relativeHumidity, Psychrometrics::relativeHumidity(20, y[1]), 1e-12);

	// a strong moisture source with dehumidifying cooling: the humidity settles at its set point, and the
	// removed vapour balances the sources (the capacity does not decide the result once it covers them)
	p.m_coolingMaxPower = 3000;
	p.m_dehumidification = true;
	fill(p.m_inputs.m_moistureLoad, 500e-3/3600); // 500 g/h
	fill(p.m_inputs.m_rhSetPoint, 0.5);
	m.setup(p);
	m.initialStates(y);
	integrate(m, y, 2*86400, 30);
	EXPECT_NEAR(m.m_relativeHumidity, 0.5, 1e-6);
	const double removed = m.m_flows[RoomBalanceModel::F_CoolingDehumidification];
	EXPECT_NEAR(removed, -(m.m_flows[RoomBalanceModel::F_OccupancyMoisture] + 500e-3/3600
						   + m.m_flows[RoomBalanceModel::F_NaturalVentilationMoisture]), 1e-10);
	p.m_coolingMaxPower = 1e6;
	m.setup(p);
	m.initialStates(y);
	integrate(m, y, 2*86400, 30);
	EXPECT_NEAR(m.m_flows[RoomBalanceModel::F_CoolingDehumidification], removed, 1e-3*std::fabs(removed));
	EXPECT_NEAR(m.m_flows[RoomBalanceModel::F_DehumidificationEnergy],
				m.m_flows[RoomBalanceModel::F_CoolingDehumidification]*Psychrometrics::LATENT_HEAT, 1e-9);
}
