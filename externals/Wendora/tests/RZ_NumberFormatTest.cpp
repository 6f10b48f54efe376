// The text of the numbers in the result tables: exactly what "%.10g" prints.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "RZ_NumberFormat.h"

using namespace RZ;

namespace {

std::string text(double v) {
	char buf[NumberFormat::MAX_LENGTH];
	return std::string(buf, NumberFormat::formatGeneral10(buf, v));
}

std::string printed(double v) {
	char buf[64];
	std::snprintf(buf, sizeof(buf), "%.10g", v);
	return buf;
}

} // namespace

TEST(NumberFormat, TenSignificantDigitsAsPrintf) {
	for (double v : {0.0, -0.0, 1.0, -3.5, 20.0, 365.0, 1.0/24, 0.1, 1e-4, 1e-5, 123456.789012345, 9999999999.5,
					 9999999999.4, 1e10, 12345678901.0, 5e-324, 1e-300, 1e300, -2.5e-7, 0.00012345678905,
					 std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
		EXPECT_EQ(text(v), printed(v)) << v;
	// values of every magnitude a table holds, and rounded values near the ties of the tenth digit
	std::mt19937_64 rng(14);
	std::uniform_real_distribution<double> mantissa(-1, 1), exponent(-15, 15);
	for (int i = 0; i < 200000; ++i) {
		const double v = mantissa(rng)*std::pow(10.0, exponent(rng));
		ASSERT_EQ(text(v), printed(v)) << std::to_string(v);
		const double tie = std::round(mantissa(rng)*1e10)/1e5 + 5e-6;
		ASSERT_EQ(text(tie), printed(tie)) << std::to_string(tie);
	}
	EXPECT_EQ(text(std::nan("")).substr(text(std::nan("")).size() - 3), "nan");
}
