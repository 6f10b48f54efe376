// Where the transmitted solar radiation ends, against the sums over the reflections by hand.
#include <gtest/gtest.h>

#include <numeric>

#include "RZ_SolarDistribution.h"

using namespace RZ;

TEST(SolarDistribution, BeamOnTheFloorAndReflectionsThroughTheWindow) {
	// floor 48 m2 and walls 100 m2 (alpha 0.6), a window of 12 m2 that lets out 0.7 of the diffuse radiation:
	// S = 48 x 0.6 + 100 x 0.6 + 12 x 0.7 = 97.2
	std::vector<SolarDistribution::Surface> s(3);
	s[0].m_area = 48;  s[0].m_absorptance = 0.6; s[0].m_floor = true;
	s[1].m_area = 100; s[1].m_absorptance = 0.6;
	s[2].m_area = 12;  s[2].m_transmittance = 0.7; s[2].m_window = true;
	SolarDistribution d;
	d.setup(s);
	const double S = 97.2;
	EXPECT_NEAR(d.diffuseAbsorbed()[0], 28.8/S, 1e-12);
	EXPECT_NEAR(d.diffuseAbsorbed()[1], 60/S, 1e-12);
	EXPECT_NEAR(d.diffuseLost()[2], 8.4/S, 1e-12);
	// the beam: 0.6 absorbed by the floor at once, its reflected 0.4 shared as diffuse radiation
	EXPECT_NEAR(d.directAbsorbed()[0], 0.6 + 0.4*28.8/S, 1e-12);
	EXPECT_NEAR(d.directAbsorbed()[1], 0.4*60/S, 1e-12);
	EXPECT_NEAR(d.directLost()[2], 0.4*8.4/S, 1e-12);
	EXPECT_DOUBLE_EQ(d.directAbsorbed()[2], 0);
	for (const std::vector<double> * a : {&d.directAbsorbed(), &d.diffuseAbsorbed()}) {
		const std::vector<double> & lost = a == &d.directAbsorbed() ? d.directLost() : d.diffuseLost();
		EXPECT_NEAR(std::accumulate(a->begin(), a->end(), 0.0) + std::accumulate(lost.begin(), lost.end(), 0.0), 1, 1e-12);
	}
	// without a floor the beam counts as diffuse
	s[0].m_floor = false;
	d.setup(s);
	EXPECT_NEAR(d.directAbsorbed()[0], 28.8/S, 1e-12);
	EXPECT_NEAR(d.directLost()[2], 8.4/S, 1e-12);
}
