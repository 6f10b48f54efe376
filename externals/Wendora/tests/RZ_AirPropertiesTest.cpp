// Density of the room air at the site's pressure, against the ideal gas law by hand.
#include <gtest/gtest.h>

#include "RZ_AirProperties.h"

using namespace RZ;

TEST(AirProperties, DensityAtTheSitesPressure) {
	// rho = p / (R T): 101325 / (287.05 x 293.15) = 1.2041; Denver, 83700 Pa: 0.99467 kg/m3
	EXPECT_NEAR(AirProperties::density(101325, 20), 1.20412, 1e-5);
	EXPECT_NEAR(AirProperties::density(83700, 20), 0.994668, 1e-6);
	EXPECT_NEAR(AirProperties::density(101325, 0), 1.29228, 1e-5);
	// the room air: at 20 C and the mean pressure of the hours; without pressures the sea-level value 1.2
	EXPECT_NEAR(AirProperties::roomAirDensity({83000, 84400}), AirProperties::density(83700, 20), 1e-12);
	EXPECT_DOUBLE_EQ(AirProperties::roomAirDensity({}), 1.2);
}
