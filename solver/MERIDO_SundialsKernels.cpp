#include "MERIDO_SundialsKernels.h"

#include <algorithm>
#include <cmath>

#include <nvector/nvector_serial.h>
#include <sunmatrix/sunmatrix_band.h>

namespace MERIDO {

namespace {

// *** Serial vectors. Where SUNDIALS' kernel factors out a coefficient (a == +-b), so does this one. ***

/*! The vector kernels are built twice where the toolchain can choose a version when the program starts: for
	processors with AVX2 (twice the numbers per instruction, about 5 % of an annual run) and for all others. Both
	versions do the same floating-point operations (no fused multiply-add, sums in a fixed order), so results do not
	depend on the processor. */
#if defined(__GNUC__) && defined(__x86_64__) && defined(__ELF__)
#define MERIDO_VECTOR_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define MERIDO_VECTOR_KERNEL
#endif

inline double * data(N_Vector v) { return NV_DATA_S(v); }
inline sunindextype length(N_Vector v) { return NV_LENGTH_S(v); }

/*! z = a x + b y */
MERIDO_VECTOR_KERNEL
void linearSum(double a, N_Vector x, double b, N_Vector y, N_Vector z) {
	const sunindextype n = length(z);
	const double * xd = data(x);
	const double * yd = data(y);
	double * zd = data(z);
	if (a == b) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = a*(xd[i] + yd[i]);
	}
	else if (a == -b) {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = a*(xd[i] - yd[i]);
	}
	else {
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = a*xd[i] + b*yd[i];
	}
}

/*! z = c */
MERIDO_VECTOR_KERNEL
void constant(double c, N_Vector z) {
	std::fill(data(z), data(z) + length(z), c);
}

/*! z_i = f(x_i) */
template <class F>
void unary(N_Vector x, N_Vector z, F f) {
	const sunindextype n = length(z);
	const double * xd = data(x);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i)
		zd[i] = f(xd[i]);
}

/*! z_i = f(x_i, y_i) */
template <class F>
void binary(N_Vector x, N_Vector y, N_Vector z, F f) {
	const sunindextype n = length(z);
	const double * xd = data(x);
	const double * yd = data(y);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i)
		zd[i] = f(xd[i], yd[i]);
}

MERIDO_VECTOR_KERNEL void product(N_Vector x, N_Vector y, N_Vector z) { binary(x, y, z, [](double a, double b) { return a*b; }); }
MERIDO_VECTOR_KERNEL void quotient(N_Vector x, N_Vector y, N_Vector z) { binary(x, y, z, [](double a, double b) { return a/b; }); }
MERIDO_VECTOR_KERNEL void scale(double c, N_Vector x, N_Vector z) { unary(x, z, [c](double a) { return c*a; }); }
MERIDO_VECTOR_KERNEL void absolute(N_Vector x, N_Vector z) { unary(x, z, [](double a) { return std::fabs(a); }); }
MERIDO_VECTOR_KERNEL void inverse(N_Vector x, N_Vector z) { unary(x, z, [](double a) { return 1.0/a; }); }
MERIDO_VECTOR_KERNEL void addConstant(N_Vector x, double b, N_Vector z) { unary(x, z, [b](double a) { return a + b; }); }
/*! z_i = 1 where |x_i| >= c, else 0 */
MERIDO_VECTOR_KERNEL void compare(double c, N_Vector x, N_Vector z) { unary(x, z, [c](double a) { return std::fabs(a) >= c ? 1.0 : 0.0; }); }

/*! sqrt(sum_i (x_i w_i)^2 / n) */
MERIDO_VECTOR_KERNEL
double weightedRmsNorm(N_Vector x, N_Vector w) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	const double * wd = data(w);
	// four partial sums, element i into sum i mod 4: CVODE takes this norm several times a step, and one sum
	// would wait for each addition (the same order on every processor, so the results still do not depend on it)
	double part[4] = {0, 0, 0, 0};
	sunindextype i = 0;
	for (; i + 4 <= n; i += 4)
		for (int k = 0; k < 4; ++k) {
			const double p = xd[i + k]*wd[i + k];
			part[k] += p*p;
		}
	for (int k = 0; i < n; ++i, ++k) {
		const double p = xd[i]*wd[i];
		part[k] += p*p;
	}
	double sum = (part[0] + part[1]) + (part[2] + part[3]);
	sum /= n;
	return sum <= 0 ? 0.0 : std::sqrt(sum);
}

/*! max_i |x_i| */
MERIDO_VECTOR_KERNEL
double maxNorm(N_Vector x) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double m = 0;
	for (sunindextype i = 0; i < n; ++i)
		m = std::max(m, std::fabs(xd[i]));
	return m;
}

/*! z = sum_i c_i X_i, accumulated vector by vector as SUNDIALS does without fused kernels (X_i may be z). */
MERIDO_VECTOR_KERNEL
int linearCombination(int nvec, double * c, N_Vector * X, N_Vector z) {
	const sunindextype n = length(z);
	double * zd = data(z);
	scale(c[0], X[0], z);
	for (int k = 1; k < nvec; ++k) {
		const double ck = c[k];
		const double * xd = data(X[k]);
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = ck*xd[i] + zd[i];
	}
	return 0;
}

/*! Z_i = a_i x + Y_i */
MERIDO_VECTOR_KERNEL
int scaleAddMulti(int nvec, double * a, N_Vector x, N_Vector * Y, N_Vector * Z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	for (int k = 0; k < nvec; ++k) {
		const double ak = a[k];
		const double * yd = data(Y[k]);
		double * zd = data(Z[k]);
		for (sunindextype i = 0; i < n; ++i)
			zd[i] = ak*xd[i] + yd[i];
	}
	return 0;
}


// *** Band matrices (SUNDIALS' storage: column j holds rows j - s_mu .. j + ml, the diagonal at s_mu) ***

int bandZero(SUNMatrix A) {
	std::fill(SM_DATA_B(A), SM_DATA_B(A) + SM_LDATA_B(A), 0.0);
	return SUNMAT_SUCCESS;
}

/*! B = A; the fill-in rows of B are zero afterwards, as with SUNDIALS' copy. */
int bandCopy(SUNMatrix A, SUNMatrix B) {
	if (SUNMatGetID(B) != SUNMATRIX_BAND || SM_COLUMNS_B(A) != SM_COLUMNS_B(B) || SM_ROWS_B(A) != SM_ROWS_B(B)
		|| SM_UBAND_B(A) != SM_UBAND_B(B) || SM_LBAND_B(A) != SM_LBAND_B(B) || SM_SUBAND_B(A) != SM_SUBAND_B(B))
		return SUNMatCopy_Band(A, B); // other widths: SUNDIALS widens B
	bandZero(B);
	const sunindextype mu = SM_UBAND_B(A), ml = SM_LBAND_B(A);
	for (sunindextype j = 0; j < SM_COLUMNS_B(A); ++j)
		std::copy(SM_COLUMN_B(A, j) - mu, SM_COLUMN_B(A, j) + ml + 1, SM_COLUMN_B(B, j) - mu);
	return SUNMAT_SUCCESS;
}

/*! A = c A + I */
int bandScaleAddI(double c, SUNMatrix A) {
	const sunindextype mu = SM_UBAND_B(A), ml = SM_LBAND_B(A);
	for (sunindextype j = 0; j < SM_COLUMNS_B(A); ++j) {
		double * col = SM_COLUMN_B(A, j);
		for (sunindextype i = -mu; i <= ml; ++i)
			col[i] *= c;
		col[0] += 1.0;
	}
	return SUNMAT_SUCCESS;
}

SUNMatrix bandClone(SUNMatrix A) {
	SUNMatrix B = SUNMatClone_Band(A);
	if (B != nullptr)
		useCompiledBandMatrixKernels(B);
	return B;
}

} // namespace


void useCompiledVectorKernels(N_Vector v) {
	if (v == nullptr || N_VGetVectorID(v) != SUNDIALS_NVEC_SERIAL)
		return;
	N_Vector_Ops ops = v->ops;
	ops->nvlinearsum = linearSum;
	ops->nvconst = constant;
	ops->nvprod = product;
	ops->nvdiv = quotient;
	ops->nvscale = scale;
	ops->nvabs = absolute;
	ops->nvinv = inverse;
	ops->nvaddconst = addConstant;
	ops->nvwrmsnorm = weightedRmsNorm;
	ops->nvmaxnorm = maxNorm;
	ops->nvcompare = compare;
	ops->nvlinearcombination = linearCombination;
	ops->nvscaleaddmulti = scaleAddMulti;
}


void useCompiledBandMatrixKernels(SUNMatrix A) {
	if (A == nullptr || SUNMatGetID(A) != SUNMATRIX_BAND)
		return;
	A->ops->zero = bandZero;
	A->ops->copy = bandCopy;
	A->ops->scaleaddi = bandScaleAddI;
	A->ops->clone = bandClone;
}


} // namespace MERIDO
