// The compiled vector and band-matrix kernels and the band LU give SUNDIALS' own results.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sunlinsol/sunlinsol_band.h>
#include <sunmatrix/sunmatrix_band.h>

#include "MERIDO_BandLU.h"
#include "MERIDO_SundialsKernels.h"

using namespace MERIDO;

namespace {

// Owns the SUNDIALS context of one test. It is declared first, so it outlives the vectors,
// matrices and solvers created from it, which each test frees by hand at its end.
struct Context {
	Context() { SUNContext_Create(nullptr, &m_ctx); }
	~Context() { SUNContext_Free(&m_ctx); }
	SUNContext m_ctx = nullptr;
};

// A band matrix whose sub-diagonal elements exceed the diagonal: the factorisation must exchange rows.
void fillPivotingBand(SUNMatrix A, sunindextype n, sunindextype mu, sunindextype ml) {
	// The diagonal stays small (0.1 to 0.26 for n = 17) while every other band element is at least
	// 1.0 - 0.2 = 0.8. Column 0 holds 0.1, 1.91 and 3.02 in rows 0 to 2, so partial pivoting takes
	// row 2. The bounds of i keep SM_ELEMENT_B inside the stored band.
	for (sunindextype j = 0; j < n; ++j)
		for (sunindextype i = std::max<sunindextype>(0, j - mu); i <= std::min(n - 1, j + ml); ++i)
			SM_ELEMENT_B(A, i, j) = (i == j) ? 0.1 + 0.01*j : 1.0 + 0.37*((3*i + 7*j) % 11) - 0.2*(i > j);
}

} // namespace


TEST(BandLU, RowExchangesAndResultsEqualSundials) {
	Context c;
	const sunindextype n = 17, mu = 3, ml = 2;
	SUNMatrix A = SUNBandMatrix(n, mu, ml, c.m_ctx);
	// SUNLinSolSetup overwrites its matrix with the factors, so BandLU gets a matrix of its own
	// with equal values.
	SUNMatrix B = SUNBandMatrix(n, mu, ml, c.m_ctx);
	fillPivotingBand(A, n, mu, ml);
	fillPivotingBand(B, n, mu, ml);
	N_Vector b = N_VNew_Serial(n, c.m_ctx), x = N_VNew_Serial(n, c.m_ctx);
	for (sunindextype i = 0; i < n; ++i)
		NV_Ith_S(b, i) = 1.0 + 0.5*i;

	SUNLinearSolver ls = SUNLinSol_Band(b, B, c.m_ctx);
	ASSERT_EQ(SUNLinSolSetup(ls, B), SUNLS_SUCCESS);
	// The band solver copies b to x and solves there, so b is still the right-hand side for BandLU
	// below. A direct solver ignores the tolerance 0.
	ASSERT_EQ(SUNLinSolSolve(ls, B, x, b, 0), SUNLS_SUCCESS);

	BandLU lu;
	ASSERT_EQ(lu.factorize(A), 0);
	const std::vector<sunindextype> & pivots = lu.pivots();
	// The array belongs to ls and is valid until SUNLinSolFree. Entry k is the row exchanged with
	// row k; an entry equal to k means no exchange.
	const sunindextype * sundialsPivots = static_cast<SUNLinearSolverContent_Band>(ls->content)->pivots;
	bool exchanged = false;
	for (sunindextype k = 0; k < n; ++k) {
		EXPECT_EQ(pivots[k], sundialsPivots[k]) << "column " << k;
		exchanged = exchanged || pivots[k] != k;
	}
	// Without one real exchange the comparison of the pivots would prove nothing.
	EXPECT_TRUE(exchanged);
	// solve() replaces the right-hand side by the solution. The comparison is exact, so BandLU has
	// to round as SUNDIALS does, not merely come close.
	std::vector<double> y(NV_DATA_S(b), NV_DATA_S(b) + n);
	lu.solve(y.data());
	for (sunindextype i = 0; i < n; ++i)
		EXPECT_EQ(y[i], NV_Ith_S(x, i)) << "row " << i;

	// a zero column is reported with its 1-based number
	for (sunindextype i = 0; i < n; ++i)
		if (i >= 4 - mu && i <= 4 + ml)
			SM_ELEMENT_B(A, i, 4) = 0;
	// Elimination only adds multiples of the column's own zeros, so column 4 still has no pivot
	// when its turn comes: 4 + 1 = 5.
	EXPECT_EQ(lu.factorize(A), 5);

	SUNLinSolFree(ls);
	SUNMatDestroy(A);
	SUNMatDestroy(B);
	N_VDestroy(b);
	N_VDestroy(x);
}


// Room-model pattern: unknowns 0..m couple densely, then m chains interleaved (unknown i couples to i +- m).
TEST(BandLU, ReversedEliminationKeepsChainsSparseAndSolves) {
	Context c;
	// n = 25: the dense block is 0..4, and the chain from unknown 1 runs 1, 5, 9, 13, 17, 21.
	const sunindextype m = 4, n = 1 + m*6;
	SUNMatrix A = SUNBandMatrix(n, m, m, c.m_ctx);
	for (sunindextype i = 0; i < n; ++i)
		SM_ELEMENT_B(A, i, i) = 3.0 + 0.1*i;
	for (sunindextype i = 0; i <= m; ++i)
		for (sunindextype j = 0; j <= m; ++j)
			if (i != j)
				SM_ELEMENT_B(A, i, j) = -0.2 - 0.01*(i + 2*j);
	// Starts at 1 because the pair (0, m) already belongs to the dense block.
	for (sunindextype i = 1; i + m < n; ++i) {
		SM_ELEMENT_B(A, i, i + m) = -1.1;
		SM_ELEMENT_B(A, i + m, i) = -0.9;
	}
	// The solution is chosen first and b computed as A x, so the error of both solves is known.
	std::vector<double> x(n), b(n, 0.0);
	for (sunindextype i = 0; i < n; ++i)
		x[i] = std::sin(1.0 + i);
	for (sunindextype j = 0; j < n; ++j)
		for (sunindextype i = std::max<sunindextype>(0, j - m); i <= std::min(n - 1, j + m); ++i)
			b[i] += SM_ELEMENT_B(A, i, j)*x[j];
	// 25 diagonal, 20 dense and 2*20 chain elements give 85.
	std::size_t nonZerosA = 0;
	for (sunindextype j = 0; j < n; ++j)
		for (sunindextype i = std::max<sunindextype>(0, j - m); i <= std::min(n - 1, j + m); ++i)
			nonZerosA += SM_ELEMENT_B(A, i, j) != 0;

	BandLU forward, reversed(true);
	// SUNMatClone takes over the structure only; the values need SUNMatCopy.
	SUNMatrix B = SUNMatClone(A);
	SUNMatCopy(A, B);
	ASSERT_EQ(reversed.factorize(A), 0);
	ASSERT_EQ(forward.factorize(B), 0);
	// From the end, unknown 24 couples only to 20, so eliminating it changes just the diagonal of
	// 20. Forward, eliminating 1 links 5 to 2, 3 and 4, and this fill spreads down the band beyond
	// 85 + 50 = 135 elements.
	EXPECT_LE(reversed.nonZeros(), nonZerosA); // no fill-in
	EXPECT_GT(forward.nonZeros(), nonZerosA + 2*n); // the dense block fills the band
	for (const BandLU * lu : { &forward, &reversed }) {
		std::vector<double> y = b;
		lu->solve(y.data());
		for (sunindextype i = 0; i < n; ++i)
			EXPECT_NEAR(y[i], x[i], 1e-12) << "row " << i << (lu == &reversed ? " reversed" : " forward");
	}
	SUNMatDestroy(A);
	SUNMatDestroy(B);
}


TEST(SundialsKernels, VectorAndMatrixOpsEqualSundials) {
	Context c;
	const sunindextype n = 9;
	N_Vector x = N_VNew_Serial(n, c.m_ctx), y = N_VNew_Serial(n, c.m_ctx);
	N_Vector z = N_VNew_Serial(n, c.m_ctx), w = N_VNew_Serial(n, c.m_ctx);
	N_Vector fast = N_VClone(x);
	useCompiledVectorKernels(fast);
	N_Vector fastZ = N_VClone(fast); // clones carry the kernels
	for (sunindextype i = 0; i < n; ++i) {
		// Runs from -0.35 to 0.45, so the norms meet both signs.
		NV_Ith_S(x, i) = 0.1*i - 0.35;
		NV_Ith_S(y, i) = 1.0/(i + 3.0);
		NV_Ith_S(w, i) = 10.0 + i;
	}
	N_VScale(1.0, x, fast);
	// the coefficient pairs of SUNDIALS' special cases (a = b and a = -b factor out the coefficient)
	const double pairs[][2] = { {1, 1}, {1, -1}, {-1, 1}, {0.3, 1}, {1, 0.3}, {-1, 0.3}, {0.3, -1},
								{0.7, 0.7}, {0.7, -0.7}, {0.3, 0.45} };
	// Comparison is exact: 0.7*(x + y) and 0.7*x + 0.7*y can differ in the last bit, so the
	// kernels must treat the special cases alike. N_VLinearSum takes its kernel from the output
	// vector, hence fastZ.
	for (const auto & p : pairs) {
		N_VLinearSum(p[0], x, p[1], y, z);
		N_VLinearSum(p[0], fast, p[1], y, fastZ);
		for (sunindextype i = 0; i < n; ++i)
			EXPECT_EQ(NV_Ith_S(fastZ, i), NV_Ith_S(z, i)) << p[0] << " " << p[1] << " element " << i;
	}
	EXPECT_EQ(N_VWrmsNorm(fast, w), N_VWrmsNorm(x, w));
	EXPECT_EQ(N_VMaxNorm(fast), N_VMaxNorm(x));
	double coefficients[3] = { 0.5, -1.25, 2 };
	N_Vector X[3] = { x, y, w }, fastX[3] = { fast, y, w };
	N_VLinearCombination(3, coefficients, X, z);
	N_VLinearCombination(3, coefficients, fastX, fastZ);
	for (sunindextype i = 0; i < n; ++i)
		EXPECT_EQ(NV_Ith_S(fastZ, i), NV_Ith_S(z, i)) << "element " << i;

	// band matrix: A = c A + I on a copy and on a clone
	SUNMatrix A = SUNBandMatrix(n, 2, 1, c.m_ctx), F = SUNBandMatrix(n, 2, 1, c.m_ctx);
	useCompiledBandMatrixKernels(F);
	fillPivotingBand(A, n, 2, 1);
	SUNMatCopy(A, F);
	SUNMatrix G = SUNMatClone(F);
	SUNMatCopy(F, G);
	// Both become -0.3 A + I; the first diagonal element, for example, goes from 0.1 to 0.97.
	SUNMatScaleAddI(-0.3, A);
	SUNMatScaleAddI(-0.3, G);
	for (sunindextype j = 0; j < n; ++j)
		for (sunindextype i = std::max<sunindextype>(0, j - 2); i <= std::min(n - 1, j + 1); ++i)
			EXPECT_EQ(SM_ELEMENT_B(G, i, j), SM_ELEMENT_B(A, i, j)) << i << "," << j;
	// Equal values alone would not show whether the clone kept the compiled kernel.
	EXPECT_EQ(G->ops->scaleaddi, F->ops->scaleaddi);

	for (N_Vector v : { x, y, z, w, fast, fastZ })
		N_VDestroy(v);
	SUNMatDestroy(A);
	SUNMatDestroy(F);
	SUNMatDestroy(G);
}
