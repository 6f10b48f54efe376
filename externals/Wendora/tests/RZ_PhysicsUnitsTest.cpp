// Checks of the small physics units against hand calculations and analytic solutions.
#include <gtest/gtest.h>

#include <cmath>

#include "RZ_WallGrid.h"
#include "RZ_SurfaceExchange.h"
#include "RZ_WindowModel.h"
#include "RZ_ShadingGeometry.h"
#include "RZ_Controls.h"
#include "RZ_IdealController.h"
#include "RZ_Psychrometrics.h"

#include "ZUL_Exception.h"

using namespace RZ;

namespace {
const double PI = 3.14159265358979323846;
// outside first: plaster, brick, mineral wool, air layer, plaster board
const std::vector<WallGrid::Layer> WALL = {
	{0.015, 0.87, 1800, 1000},
	{0.24, 0.6, 1500, 1000},
	{0.10, 0.035, 50, 1030},
	{0.02, 0.13, 1.2, 1006},	// air layer: holds no state
	{0.0125, 0.25, 800, 1000}
};
}

TEST(WallGrid, CellsAndUValue) {
	WallGrid g;
	g.build(WALL, 0.02, 0.04, 0.13);
	// 1 + 12 + 5 + 0 + 1 cells; mineral wool (5 kJ/(m2K)) keeps its cells
	EXPECT_EQ(g.cellCount(), 19u);
	double R = 0.015/0.87 + 0.24/0.6 + 0.10/0.035 + 0.02/0.13 + 0.0125/0.25;
	EXPECT_NEAR(g.layerResistance(), R, 1e-12);
	EXPECT_NEAR(g.uValue(0.04, 0.13), 1/(0.17 + R), 1e-12);
	double Rsum = 0;
	for (double r : g.m_resistances) Rsum += r;
	EXPECT_NEAR(Rsum, R, 1e-12); // the series chain adds up to the layer resistance
	double C = 0.015*1800e3 + 0.24*1500e3 + 0.1*50*1030 + 0.0125*800e3;
	EXPECT_NEAR(g.totalCapacity(), C, 1e-6);
}

TEST(WallGrid, StiffAndMasslessLayers) {
	// a 1 mm steel sheet between two aluminium sheets would have a time constant of 0.06 s: it is merged into a
	// neighbour, its capacity and resistance stay in the construction
	const std::vector<WallGrid::Layer> sandwich = {{0.01, 200, 2700, 900}, {0.001, 50, 7800, 450}, {0.01, 200, 2700, 900}};
	WallGrid g;
	g.build(sandwich, 0.02, 0.04, 0.13);
	EXPECT_EQ(g.cellCount(), 2u);
	EXPECT_NEAR(g.totalCapacity(), 2*0.01*2700*900 + 0.001*7800*450, 1e-6);
	EXPECT_NEAR(g.m_resistances[0] + g.m_resistances[1] + g.m_resistances[2], 2*0.01/200 + 0.001/50, 1e-12);
	for (unsigned int i = 0; i < g.cellCount(); ++i) {
		double rl = g.m_resistances[i] + (i == 0 ? 0.04 : 0), rr = g.m_resistances[i+1] + (i+1 == g.cellCount() ? 0.13 : 0);
		EXPECT_GE(g.m_capacities[i]/(1/rl + 1/rr), 1.0);
	}
	// with a higher minimum time constant everything merges until the construction conducts quasi-steadily
	g.build(sandwich, 0.02, 0.04, 0.13, 1e5);
	EXPECT_EQ(g.cellCount(), 0u);
	ASSERT_EQ(g.m_resistances.size(), 1u);
	EXPECT_NEAR(g.m_resistances[0], 2*0.01/200 + 0.001/50, 1e-12);
	// only an air layer: quasi-steady construction
	g.build({{0.05, 0.3, 1.2, 1000}}, 0.02, 0.04, 0.13);
	EXPECT_EQ(g.cellCount(), 0u);
}

TEST(WallGrid, RejectsInvalidLayers) {
	WallGrid g;
	EXPECT_THROW(g.build({}, 0.02, 0.04, 0.13), ZUL::Exception);
	try {
		g.build({{0.1, 1, 1000, 1000}, {0.1, 0, 1000, 1000}}, 0.02, 0.04, 0.13);
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("Layer #2"), std::string::npos);
	}
}

TEST(WallGrid, SemiInfiniteStepResponse) {
	// 1 m concrete whose outer surface jumps from 0 to 10 C (tiny rse): after 24 h the temperature at depth x
	// follows T = 10 erfc(x / (2 sqrt(a t))). Explicit RK4 on the cell equations.
	const double lambda = 2.0, rho = 2400, cp = 1000, a = lambda/(rho*cp);
	WallGrid g;
	const double rse = 1e-4;
	g.build({{1.0, lambda, rho, cp}}, 0.01, rse, 0.13);
	unsigned int n = g.cellCount();
	std::vector<double> T(n, 0.0), k1(n), k2(n), k3(n), k4(n), tmp(n);
	auto rhs = [&](const std::vector<double> & y, std::vector<double> & dy) {
		for (unsigned int i = 0; i < n; ++i) {
			double fin = (i == 0) ? (10 - y[0])/(rse + g.m_resistances[0]) : (y[i-1] - y[i])/g.m_resistances[i];
			double fout = (i + 1 < n) ? (y[i] - y[i+1])/g.m_resistances[i+1] : 0; // adiabatic far end
			dy[i] = (fin - fout)/g.m_capacities[i];
		}
	};
	const double dt = 10, tEnd = 86400;
	for (double t = 0; t < tEnd - 1e-9; t += dt) {
		rhs(T, k1);
		for (unsigned int i = 0; i < n; ++i) tmp[i] = T[i] + 0.5*dt*k1[i];
		rhs(tmp, k2);
		for (unsigned int i = 0; i < n; ++i) tmp[i] = T[i] + 0.5*dt*k2[i];
		rhs(tmp, k3);
		for (unsigned int i = 0; i < n; ++i) tmp[i] = T[i] + dt*k3[i];
		rhs(tmp, k4);
		for (unsigned int i = 0; i < n; ++i) T[i] += dt/6*(k1[i] + 2*k2[i] + 2*k3[i] + k4[i]);
	}
	for (double x : {0.005, 0.055, 0.105, 0.205}) {
		unsigned int i = (unsigned int)(x/0.01);
		double expected = 10*std::erfc(x/(2*std::sqrt(a*tEnd)));
		EXPECT_NEAR(T[i], expected, 0.05) << "depth " << x;
	}
}

TEST(SurfaceExchange, Sky) {
	// sky temperature from counter radiation of a black body at 0 C, else outdoor - 11 K
	EXPECT_NEAR(SurfaceExchange::skyTemperature(5, SurfaceExchange::SIGMA*std::pow(273.15, 4)), 0, 1e-9);
	EXPECT_DOUBLE_EQ(SurfaceExchange::skyTemperature(5, 0), -6);
	double hre = 4*SurfaceExchange::SIGMA*std::pow(273.15, 3);
	EXPECT_NEAR(SurfaceExchange::skyLongWaveCorrection(0, 0, -11), 0.9*hre*-11, 1e-9);
	EXPECT_NEAR(SurfaceExchange::skyLongWaveCorrection(90, 0, -11), 0.5*0.9*hre*-11, 1e-9);
}

TEST(RadiantStarNode, ConservesEnergyAndMatchesTwoSurfaceSolution) {
	RadiantStarNode star;
	star.setSurfaces({{10, 2.0, 2.7, 5}, {30, 0.5, 2.7, 5}, {5, 1.0, 1.0, 3.0}});
	double Tb[3] = {18, 5, 25}, q[3] = {4, 4, 4}, Ts[3];
	double Tstar = star.solve(Tb, 21, q, Ts);
	double sum = 0;
	for (unsigned int i = 0; i < 3; ++i) {
		const RadiantStarNode::Surface & s = star.surfaces()[i];
		sum += s.m_area*s.m_hr*(Tstar - Ts[i]);
		// surface balance holds
		EXPECT_NEAR(s.m_G*(Tb[i] - Ts[i]) + s.m_hc*(21 - Ts[i]) + s.m_hr*(Tstar - Ts[i]) + q[i], 0, 1e-10);
	}
	EXPECT_NEAR(sum, 0, 1e-10);

	// two equal surfaces without convection and load: symmetric exchange, T_star = mean
	star.setSurfaces({{1, 1, 1e-12, 4}, {1, 1, 1e-12, 4}});
	double Tb2[2] = {10, 30}, q2[2] = {0, 0}, Ts2[2];
	Tstar = star.solve(Tb2, 0, q2, Ts2);
	EXPECT_NEAR(Tstar, 20, 1e-9);
	// each surface: G (Tb - Ts) = hr (Ts - Tstar) -> Ts = (Tb + 4*20)/5
	EXPECT_NEAR(Ts2[0], (10 + 80)/5.0, 1e-9);
	EXPECT_NEAR(Ts2[1], (30 + 80)/5.0, 1e-9);
}

TEST(WindowModel, TransmissionAndConduction) {
	WindowModel w;
	w.setup(2.0, 0.7, 1.3);
	// 2 m2 x 0.7 x z 0.5 x (0.6 x 400 x 0.8 + 0.55 x (100 + 20))
	EXPECT_NEAR(w.transmittedSolar(400, 0.6, 100, 20, 0.55, 0.5, 0.8), 2*0.7*0.5*(0.6*400*0.8 + 0.55*120), 1e-9);
	// the U-value without its standard inside surface resistance: 1/(1/1.3 - 0.13)
	EXPECT_NEAR(w.glazingConductance(), 1/(1/1.3 - 0.13), 1e-12);
	w.setup(1.0, 1.0, 9.5); // beyond 1/0.13: no negative resistance
	EXPECT_NEAR(w.glazingConductance(), 1/WindowModel::MIN_GLAZING_RESISTANCE, 1e-9);
	w.setup(2.0, 0.7, 1.3);
	EXPECT_THROW(w.setup(1, 1.5, 1), ZUL::Exception);
	EXPECT_THROW(w.setup(-1, 0.5, 1), ZUL::Exception);
}

TEST(ShadingGeometry, OverhangAndFinsAgainstAnalyticShadows) {
	ShadingGeometry sg;
	sg.m_windowWidth = 1.5;
	sg.m_windowHeight = 1.2;
	sg.m_gridPoints = 200;
	EXPECT_DOUBLE_EQ(sg.sunlitFraction(180, 90, 180, 40), 1.0); // no device
	sg.m_overhang.m_present = true;
	sg.m_overhang.m_depth = 0.5;
	sg.m_overhang.m_length = 100; // practically endless
	sg.m_overhang.m_distance = 0.1;
	// south window, sun due south at altitude 45 deg: shadow line (depth x tan 45) - distance = 0.4 m below the top
	EXPECT_NEAR(sg.sunlitFraction(180, 90, 180, 45), 1 - 0.4/1.2, 0.01);
	// sun at 70 deg: shadow 0.5 tan 70 - 0.1 = 1.27 m > window height: fully shaded
	EXPECT_NEAR(sg.sunlitFraction(180, 90, 180, 70), 0.0, 1e-12);
	// sun behind the facade: factor 1 (no direct radiation anyway)
	EXPECT_DOUBLE_EQ(sg.sunlitFraction(180, 90, 0, 30), 1.0);

	// fin A (left, seen from outside) of a south window shades when the sun stands in the east...
	ShadingGeometry fin;
	fin.m_windowWidth = 1.0;
	fin.m_windowHeight = 1.0;
	fin.m_gridPoints = 200;
	fin.m_finA.m_present = true;
	fin.m_finA.m_depth = 0.3;
	fin.m_finA.m_length = 100;
	// looking at a south facade from outside, east is on the right: the sun in the west (azimuth 225, horizontal
	// angle 45 deg from the normal) throws the shadow of the left fin: width 0.3 tan 45 = 0.3 m
	EXPECT_NEAR(fin.sunlitFraction(180, 90, 225, 0.0), 0.7, 0.01);
	EXPECT_DOUBLE_EQ(fin.sunlitFraction(180, 90, 135, 0.0), 1.0);
	fin.m_finB = fin.m_finA;
	EXPECT_NEAR(fin.sunlitFraction(180, 90, 135, 0.0), 0.7, 0.01);
}

TEST(ShadingGeometry, AnOverhangAloneShadesTheSamePointsAsInTheGeneralCase) {
	// a short overhang off the window's centre, the sun from many directions: the runs of shaded points per row
	// of the overhang alone against the point by point test of the general case (forced by a fin that never
	// shades: no depth, far away)
	ShadingGeometry alone;
	alone.m_windowWidth = 1.3;
	alone.m_windowHeight = 1.7;
	alone.m_gridPoints = 37;
	alone.m_overhang.m_present = true;
	alone.m_overhang.m_depth = 0.8;
	alone.m_overhang.m_length = 0.9;
	alone.m_overhang.m_offset = 0.35;
	alone.m_overhang.m_distance = 0.2;
	ShadingGeometry general = alone;
	for (ShadingGeometry::Plate * fin : { &general.m_finA, &general.m_finB }) {
		fin->m_present = true;
		fin->m_depth = 0;
		fin->m_length = 0;
		fin->m_offset = 1e3;
	}
	int partly = 0;
	for (double azimuth = 95; azimuth < 270; azimuth += 7.5)
		for (double altitude = 2; altitude < 89; altitude += 6.5) {
			const double f = alone.sunlitFraction(180, 90, azimuth, altitude);
			EXPECT_DOUBLE_EQ(f, general.sunlitFraction(180, 90, azimuth, altitude)) << azimuth << " " << altitude;
			if (f > 0.01 && f < 0.99)
				++partly;
		}
	EXPECT_GT(partly, 50);
}

TEST(Controls, Ramps) {
	EXPECT_DOUBLE_EQ(Controls::ramp(-1), 0);
	EXPECT_DOUBLE_EQ(Controls::ramp(0.25), 0.5);
	EXPECT_DOUBLE_EQ(Controls::ramp(3), 1);
}

// Air of 100 kJ/K at 19 C, set point 20 C, losses 500 W: 100e3 * 1 K / 300 s + 500 W = 833.3 W while the
// capacity covers it; the same demand with 1 MW or 2 kW installed.
TEST(IdealController, HoldsTheSetPointIndependentOfTheCapacity) {
	const double C = 100e3, tau = IdealController::TIME_CONSTANT;
	const double demand = IdealController::demand(C, 19, 20, -500);
	EXPECT_NEAR(demand, C/tau + 500, 1e-9);
	IdealController::State state;
	EXPECT_DOUBLE_EQ(IdealController::heating(demand, 2000, &state), demand);
	EXPECT_EQ(state, IdealController::Active);
	EXPECT_DOUBLE_EQ(IdealController::heating(demand, 1e6), demand);
	EXPECT_DOUBLE_EQ(IdealController::heating(demand, 500, &state), 500);
	EXPECT_EQ(state, IdealController::Saturated);
	// with the heating active, the air moves towards the set point with tau: C dT/dt = Q_other + P
	EXPECT_NEAR((-500 + demand)/C, (20.0 - 19.0)/tau, 1e-12);
	// warm room: no heating; cooling removes what holds 26 C
	EXPECT_DOUBLE_EQ(IdealController::heating(IdealController::demand(C, 23, 20, -500), 2000, &state), 0);
	EXPECT_EQ(state, IdealController::Off);
	const double coolingDemand = IdealController::demand(C, 26, 26, 1200);
	EXPECT_DOUBLE_EQ(IdealController::cooling(coolingDemand, 5000, &state), -1200);
	EXPECT_EQ(state, IdealController::Active);
	EXPECT_DOUBLE_EQ(IdealController::cooling(coolingDemand, 1000, &state), -1000);
	EXPECT_EQ(state, IdealController::Saturated);
	EXPECT_DOUBLE_EQ(IdealController::cooling(IdealController::demand(C, 25, 26, 100), 5000, &state), 0);
	EXPECT_EQ(state, IdealController::Off);
}

TEST(Psychrometrics, MagnusAndRoundTrip) {
	EXPECT_NEAR(Psychrometrics::saturationPressure(20), 2339, 12); // tabulated 2339 Pa
	EXPECT_NEAR(Psychrometrics::saturationPressure(0), 611.2, 1e-9);
	double rho = Psychrometrics::vapourDensity(20, 0.5);
	EXPECT_NEAR(rho, 0.5*Psychrometrics::saturationPressure(20)/(461.52*293.15), 1e-12);
	EXPECT_NEAR(Psychrometrics::relativeHumidity(20, rho), 0.5, 1e-12);
}

#include "RZ_PerezSkyModel.h"

TEST(PerezSkyModel, AnisotropicDiffuse) {
	const double D = PI/180;
	// sun below the horizon or no diffuse radiation: isotropic value
	EXPECT_NEAR(PerezSkyModel::diffuseOnTiltedSurface(100, 0, -5*D, 0.5, 90*D, 172), 50, 1e-12);
	// overcast sky (epsilon = 1): close to isotropic on a wall facing the sun
	EXPECT_NEAR(PerezSkyModel::diffuseOnTiltedSurface(100, 0, 30*D, std::cos(30*D), 90*D, 172), 50, 15);
	// clear sky: the circumsolar region brightens a wall facing the sun, and the sky behind the wall is darker
	double facing = PerezSkyModel::diffuseOnTiltedSurface(80, 700, 30*D, std::cos(30*D), 90*D, 172);
	double away = PerezSkyModel::diffuseOnTiltedSurface(80, 700, 30*D, -std::cos(30*D), 90*D, 172);
	EXPECT_GT(facing, 40);
	EXPECT_LT(away, facing);
	// horizontal surface: F1 a/b with a = b = cos Z plus the (1 - F1) part gives the horizontal value back
	EXPECT_NEAR(PerezSkyModel::diffuseOnTiltedSurface(80, 700, 30*D, std::cos(60*D), 0, 172), 80, 1e-9);
}

TEST(PerezSkyModel, CircumsolarPartAndRest) {
	const double D = PI/180;
	double circumsolar, rest;
	PerezSkyModel::diffuseComponents(80, 700, 30*D, std::cos(30*D), 90*D, 172, circumsolar, rest);
	EXPECT_NEAR(circumsolar + rest, PerezSkyModel::diffuseOnTiltedSurface(80, 700, 30*D, std::cos(30*D), 90*D, 172), 1e-12);
	EXPECT_GT(circumsolar, 0);
	// facing away from the sun a plane sees nothing of the circumsolar region
	PerezSkyModel::diffuseComponents(80, 700, 30*D, -0.5, 90*D, 172, circumsolar, rest);
	EXPECT_DOUBLE_EQ(circumsolar, 0);
	EXPECT_GT(rest, 0);
}

TEST(ShadingGeometry, DiffuseSkyAndGroundBehindAnOverhang) {
	// an (infinitely) long overhang of depth w at distance d above a vertical window of height h: in the profile
	// plane a point at height z sees the sky up to the angle a with tan a = (h + d - z)/w, which is sin a of the
	// unshaded sky; averaged over the window (sqrt((h + d)^2 + w^2) - sqrt(d^2 + w^2))/h, 0.787 for h 2, d 0.5, w 1
	ShadingGeometry g;
	g.m_windowWidth = 6;
	g.m_windowHeight = 2;
	g.m_overhang.m_present = true;
	g.m_overhang.m_depth = 1;
	g.m_overhang.m_length = 1000;
	g.m_overhang.m_distance = 0.5;
	EXPECT_NEAR(g.diffuseFraction(true, 90), (std::sqrt(2.5*2.5 + 1) - std::sqrt(0.25 + 1))/2, 0.01);
	EXPECT_NEAR(g.diffuseFraction(false, 90), 1, 1e-12); // the ground below stays in view
	// fins beside the window hide part of both
	g.m_overhang.m_present = false;
	g.m_finA.m_present = g.m_finB.m_present = true;
	g.m_finA.m_depth = g.m_finB.m_depth = 1;
	g.m_finA.m_length = g.m_finB.m_length = 1000;
	EXPECT_LT(g.diffuseFraction(true, 90), 0.95);
	EXPECT_NEAR(g.diffuseFraction(false, 90), g.diffuseFraction(true, 90), 1e-3);
	// nothing in front: the whole sky
	g.m_finA.m_present = g.m_finB.m_present = false;
	EXPECT_DOUBLE_EQ(g.diffuseFraction(true, 90), 1);
}
