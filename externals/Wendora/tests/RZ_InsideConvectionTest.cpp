// Convective coefficients of the inside surfaces by the direction of the heat flow (EN ISO 6946 values).
#include <gtest/gtest.h>

#include "RZ_InsideConvection.h"
#include "RZ_LongWaveExchange.h"

using namespace RZ;

TEST(InsideConvection, ByDirectionOfTheHeatFlowOrFromTheGivenRsi) {
	const double hr = 0.9*LongWaveExchange::blackBodyCoefficient(); // 5.14 W/(m2 K)
	// the standard Rsi: a floor (inside facing up) warmer than the air gives its heat upwards, colder it takes
	// heat flowing down; a ceiling the other way round; a wall horizontally
	const InsideConvection floor(0, 0.13, hr), ceiling(180, 0.13, hr), wall(90, 0.13, hr);
	EXPECT_DOUBLE_EQ(floor.coefficient(1), 5.0);
	EXPECT_DOUBLE_EQ(floor.coefficient(-1), 0.7);
	EXPECT_DOUBLE_EQ(ceiling.coefficient(1), 0.7);
	EXPECT_DOUBLE_EQ(ceiling.coefficient(-1), 5.0);
	EXPECT_DOUBLE_EQ(wall.coefficient(1), 2.5);
	EXPECT_DOUBLE_EQ(wall.coefficient(-1), 2.5);
	EXPECT_FALSE(wall.byDirection());
	// in between the directions linearly over +-0.3 K: at 0.15 K a quarter of the way from the mean to 5.0
	EXPECT_DOUBLE_EQ(floor.coefficient(0), 2.85);
	EXPECT_DOUBLE_EQ(floor.mean(), 2.85);
	EXPECT_NEAR(floor.coefficient(0.15), 2.85 + 0.25*(5.0 - 0.7), 1e-12);
	EXPECT_EQ(floor.piece(-0.5), 0u);
	EXPECT_EQ(floor.piece(0.1), 1u);
	EXPECT_EQ(floor.piece(0.5), 2u);
	// a roof window of 30 deg inclination faces down: ceiling values
	EXPECT_DOUBLE_EQ(InsideConvection(150, 0.13, hr).coefficient(1), 0.7);
	// another Rsi is the project's: h_c = 1/Rsi - h_r in either direction, at least 0.5
	const InsideConvection given(0, 0.10, hr);
	EXPECT_NEAR(given.coefficient(1), 10 - hr, 1e-12);
	EXPECT_NEAR(given.coefficient(-1), 10 - hr, 1e-12);
	EXPECT_DOUBLE_EQ(InsideConvection(90, 0.25, hr).coefficient(0), InsideConvection::MIN_COEFFICIENT);
}
