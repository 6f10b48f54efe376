// Long-wave exchange through the star node against the exact solutions of two parallel plates and of a cube.
#include <gtest/gtest.h>

#include <cmath>

#include "RZ_LongWaveExchange.h"

using namespace RZ;

TEST(LongWaveExchange, ParallelPlatesAndCube) {
	const double hbb = LongWaveExchange::blackBodyCoefficient(20);
	EXPECT_NEAR(hbb, 4*5.67e-8*std::pow(293.15, 3), 1e-12); // 5.713 W/(m2 K)

	// two large parallel plates, glass 0.84 and wall 0.9: q/A = h_bb dT / (1/0.84 + 1/0.9 - 1), the two
	// coefficients to the star node in series
	std::vector<double> h = LongWaveExchange::starCoefficients({10, 10}, {0.84, 0.9}, hbb);
	ASSERT_EQ(h.size(), 2u);
	EXPECT_NEAR(1/(1/h[0] + 1/h[1]), hbb/(1/0.84 + 1/0.9 - 1), 1e-9);

	// a black cube: one face 1 K warmer than the other five exchanges h_bb A dT with them (view factors 1/5 each)
	h = LongWaveExchange::starCoefficients(std::vector<double>(6, 4.0), std::vector<double>(6, 1.0), hbb);
	double sumAh = 0, sumAhT = 0;
	for (int i = 0; i < 6; ++i) {
		sumAh += 4*h[i];
		sumAhT += 4*h[i]*(i == 0 ? 1.0 : 0.0);
	}
	const double Tstar = sumAhT/sumAh;
	EXPECT_NEAR(4*h[0]*(1 - Tstar), hbb*4*1.0, 1e-9);

	// a surface of no area exchanges nothing and leaves the others as they were
	std::vector<double> h3 = LongWaveExchange::starCoefficients({10, 10, 0}, {0.84, 0.9, 0.9}, hbb);
	EXPECT_DOUBLE_EQ(h3[2], 0);
	EXPECT_NEAR(h3[0], LongWaveExchange::starCoefficients({10, 10}, {0.84, 0.9}, hbb)[0], 1e-9);
}
