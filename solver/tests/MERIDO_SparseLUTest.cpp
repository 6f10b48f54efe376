// The LU factorisation on a fixed pattern solves like a dense elimination and refuses a vanishing pivot.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MERIDO_SparseLU.h"

using namespace MERIDO;

namespace {

// A diagonally dominant matrix of a network: a chain with some long couplings (causing fill-in).
struct Network {
	explicit Network(unsigned int n) : m_n(n), m_a(n*n, 0.0) {
		for (unsigned int i = 0; i < n; ++i) {
			couple(i, (i + 1) % n, 1.0 + 0.1*i);
			if (i % 4 == 0)
				couple(i, (i + 7) % n, 0.3 + 0.05*i);
		}
		for (unsigned int i = 0; i < n; ++i)
			at(i, i) += 0.5 + 0.01*i;
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int j = 0; j < n; ++j)
				if (i != j && at(i, j) != 0.0) {
					m_rows.push_back(i);
					m_columns.push_back(j);
				}
	}
	void couple(unsigned int i, unsigned int j, double g) {
		at(i, i) += g; at(j, j) += g; at(i, j) -= g; at(j, i) -= 0.9*g;
	}
	double & at(unsigned int i, unsigned int j) { return m_a[i*m_n + j]; }

	unsigned int				m_n;
	std::vector<double>			m_a;
	std::vector<unsigned int>	m_rows, m_columns;
};

// Gaussian elimination with partial pivoting on a dense copy.
std::vector<double> denseSolve(unsigned int n, std::vector<double> a, std::vector<double> b) {
	for (unsigned int k = 0; k < n; ++k) {
		unsigned int p = k;
		for (unsigned int i = k + 1; i < n; ++i)
			if (std::fabs(a[i*n + k]) > std::fabs(a[p*n + k]))
				p = i;
		for (unsigned int j = 0; j < n; ++j)
			std::swap(a[k*n + j], a[p*n + j]);
		std::swap(b[k], b[p]);
		for (unsigned int i = k + 1; i < n; ++i) {
			const double f = a[i*n + k]/a[k*n + k];
			for (unsigned int j = k; j < n; ++j)
				a[i*n + j] -= f*a[k*n + j];
			b[i] -= f*b[k];
		}
	}
	for (unsigned int k = n; k-- > 0;) {
		for (unsigned int j = k + 1; j < n; ++j)
			b[k] -= a[k*n + j]*b[j];
		b[k] /= a[k*n + k];
	}
	return b;
}

} // namespace


TEST(SparseLU, SolvesLikeDenseEliminationOnThePattern) {
	const unsigned int n = 23;
	Network net(n);
	SparseLU lu;
	lu.analyse(n, net.m_rows, net.m_columns);
	ASSERT_TRUE(lu.analysed());
	EXPECT_GT(lu.elements(), net.m_rows.size() + n); // the long couplings fill in

	unsigned int asked = 0;
	ASSERT_TRUE(lu.factorize([&net, &asked](unsigned int i, unsigned int j) { ++asked; return net.at(i, j); }));
	EXPECT_EQ(asked, net.m_rows.size() + n); // only the pattern's elements

	std::vector<double> b(n);
	for (unsigned int i = 0; i < n; ++i)
		b[i] = 1.0 + 0.5*i - 0.03*i*i;
	const std::vector<double> expected = denseSolve(n, net.m_a, b);
	std::vector<double> x = b;
	lu.solve(x.data());
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_NEAR(x[i], expected[i], 1e-12*std::fabs(expected[i]) + 1e-14) << "unknown " << i;

	// factorised again with other values on the same pattern
	for (double & v : net.m_a)
		v *= 2;
	ASSERT_TRUE(lu.factorize([&net](unsigned int i, unsigned int j) { return net.at(i, j); }));
	x = b;
	lu.solve(x.data());
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_NEAR(x[i], expected[i]/2, 1e-12*std::fabs(expected[i]) + 1e-14) << "unknown " << i;
}


TEST(SparseLU, RefusesAVanishingPivot) {
	// [[1 1] [1 1]] eliminated from the last unknown: the second pivot is zero
	SparseLU lu;
	lu.analyse(2, {0, 1}, {1, 0});
	EXPECT_FALSE(lu.factorize([](unsigned int, unsigned int) { return 1.0; }));
	// a zero on the diagonal of the unknown eliminated first
	EXPECT_FALSE(lu.factorize([](unsigned int i, unsigned int j) { return (i == 1 && j == 1) ? 0.0 : 1.0; }));
	EXPECT_TRUE(lu.factorize([](unsigned int i, unsigned int j) { return i == j ? 3.0 : 1.0; }));
	std::vector<double> x = {4.0, 5.0};
	lu.solve(x.data());
	EXPECT_NEAR(x[0], 7.0/8, 1e-15);
	EXPECT_NEAR(x[1], 11.0/8, 1e-15);
}


TEST(SparseLU, FactorisesFromInputValuesAndSumsDuplicatePositions) {
	// [[3 1] [1 3]] given as input elements, the diagonal of row 0 and the element (1, 0) each in two parts
	SparseLU lu;
	lu.analyse(2, {0, 0, 1, 0, 1, 1}, {0, 0, 0, 1, 1, 0});
	EXPECT_EQ(lu.elements(), 4u);
	EXPECT_EQ(lu.fillIn(), 0u);
	const double values[] = { 1.0, 2.0, 0.25, 1.0, 3.0, 0.75 };
	ASSERT_TRUE(lu.factorizeValues(values));
	std::vector<double> x = {4.0, 5.0};
	lu.solve(x.data());
	EXPECT_NEAR(x[0], 7.0/8, 1e-15);
	EXPECT_NEAR(x[1], 11.0/8, 1e-15);
}
