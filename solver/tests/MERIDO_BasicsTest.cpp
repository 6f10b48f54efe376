// Output scheduler, timer slots and the dense LU factorisation.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "MERIDO_DenseMatrix.h"
#include "MERIDO_OutputScheduler.h"
#include "MERIDO_SolverTimers.h"

using namespace MERIDO;

TEST(OutputScheduler, DefaultGivesNextFullHour) {
	OutputScheduler s;
	struct { double t; double expected; } cases[] = {
		{ 0, 3600 }, { 3600, 7200 }, { 3599.9, 3600 }, { 5000, 7200 },
		// negative times: within 1e-8 h below a full hour counts as that hour
		{ 3600 - 1e-5, 3600 }, { -1e-5, 3600 }, { -3600 - 1e-5, 0 }, { -100, 0 },
		// two-year runs: the end of the second year
		{ 2*31536000.0 - 3600, 2*31536000.0 }
	};
	for (const auto & c : cases)
		EXPECT_DOUBLE_EQ(s.nextOutputTime(c.t), c.expected) << "t = " << c.t;
}


TEST(SolverTimers, SecondStopChangesNothing) {
	solverTimerReset(7);
	solverTimerStart(7);
	std::this_thread::sleep_for(std::chrono::milliseconds(2));
	double d = solverTimerStop(7);
	EXPECT_GT(d, 0.0);
	EXPECT_DOUBLE_EQ(solverTimerTotal(7), d);
	EXPECT_DOUBLE_EQ(solverTimerStop(7), d);
	EXPECT_DOUBLE_EQ(solverTimerTotal(7), d);
	solverTimerStart(7);
	double d2 = solverTimerStop(7);
	EXPECT_DOUBLE_EQ(solverTimerTotal(7), d + d2);
	solverTimerResetAll();
	EXPECT_EQ(solverTimerTotal(7), 0.0);
}


// The timers count processor ticks: what they report are seconds of the steady clock.
TEST(SolverTimers, MeasureSecondsOfTheSteadyClock) {
	for (int i = 0; i < 3; ++i) {
		solverTimerStart(7);
		const auto start = std::chrono::steady_clock::now();
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
		const double expected = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		const double d = solverTimerStop(7);
		EXPECT_NEAR(d, expected, 0.1*expected + 1e-3) << "measurement " << i;
	}
}


TEST(DenseMatrix, LUSolvesWithPivoting) {
	// a zero first pivot forces a row swap
	const double A[3][3] = { { 0, 2, 1 }, { 1, 1, 1 }, { 4, -1, 3 } };
	DenseMatrix m(3);
	for (unsigned int i = 0; i < 3; ++i)
		for (unsigned int j = 0; j < 3; ++j)
			m(i, j) = A[i][j];
	ASSERT_EQ(m.lu(), 0);
	const double x[3] = { 1, -2, 3 };
	double b[3];
	for (int i = 0; i < 3; ++i)
		b[i] = A[i][0]*x[0] + A[i][1]*x[1] + A[i][2]*x[2];
	m.backsolve(b);
	for (int i = 0; i < 3; ++i)
		EXPECT_NEAR(b[i], x[i], 1e-14);
}


TEST(DenseMatrix, SingularColumnReported) {
	// second column zero: factorisation stops there, 1-based column reported
	DenseMatrix m(3);
	m(0, 0) = 2; m(0, 2) = 1;
	m(1, 0) = 4; m(1, 2) = 1;
	m(2, 0) = 1; m(2, 2) = 5;
	EXPECT_EQ(m.lu(), 2);
}
