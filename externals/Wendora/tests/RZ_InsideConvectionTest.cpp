// Convective coefficients of the inside surfaces: natural convection by the direction of the heat flow (Walton's
// correlations), or the project's value from its Rsi.
#include <gtest/gtest.h>

#include <cmath>

#include "RZ_InsideConvection.h"
#include "RZ_LongWaveExchange.h"

using namespace RZ;

TEST(InsideConvection, NaturalConvectionByDirectionOrFromTheGivenRsi) {
	const double hr = 0.9*LongWaveExchange::blackBodyCoefficient(); // 5.14 W/(m2 K)
	const InsideConvection floor(0, 0.13, hr), ceiling(180, 0.13, hr), wall(90, 0.13, hr);
	// far from dT = 0 the correlations by hand: a floor 8 K warmer than the air gives its heat upwards,
	// 9.482 x 2 / (7.238 - 1) = 3.040; 8 K colder it takes heat flowing down, 1.810 x 2 / 2.382 = 1.520;
	// a ceiling the other way round; a wall 1.31 x 2 either way
	const double r = std::cbrt(std::sqrt(64 + 0.25)); // (dT^2 + 0.5^2)^(1/6), 2.0026
	EXPECT_NEAR(floor.coefficient(8), 9.482/6.238*r, 2e-3);
	EXPECT_NEAR(floor.coefficient(-8), 1.810/2.382*r, 2e-3);
	EXPECT_NEAR(ceiling.coefficient(8), 1.810/2.382*r, 2e-3);
	EXPECT_NEAR(ceiling.coefficient(-8), 9.482/6.238*r, 2e-3);
	EXPECT_NEAR(wall.coefficient(8), 9.482/7.238*r, 1e-5);
	EXPECT_NEAR(wall.coefficient(-8), 1.810/1.382*r, 1e-5);
	EXPECT_NEAR(9.482/7.238, 1.810/1.382, 2e-3); // the two meet at the wall
	EXPECT_TRUE(floor.natural());
	// smooth through dT = 0: the mean of the directions times 0.5^(1/3), the heat flow without a step
	EXPECT_NEAR(floor.coefficient(0), 0.5*(9.482/6.238 + 1.810/2.382)*std::cbrt(0.5), 1e-12);
	EXPECT_NEAR(floor.coefficient(1e-6)*1e-6, 0, 1e-5);
	EXPECT_LT(floor.coefficient(-0.1), floor.coefficient(0.1));
	// a roof window of 30 deg inclination faces down
	EXPECT_LT(InsideConvection(150, 0.13, hr).coefficient(5), InsideConvection(150, 0.13, hr).coefficient(-5));
	// another Rsi is the project's: h_c = 1/Rsi - h_r in either direction, at least 0.5
	const InsideConvection given(0, 0.10, hr);
	EXPECT_FALSE(given.natural());
	EXPECT_NEAR(given.coefficient(1), 10 - hr, 1e-12);
	EXPECT_NEAR(given.coefficient(-1), 10 - hr, 1e-12);
	EXPECT_DOUBLE_EQ(InsideConvection(90, 0.25, hr).coefficient(0), InsideConvection::MIN_COEFFICIENT);
}
