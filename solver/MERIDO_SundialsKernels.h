// Compiled replacements for the vector and band-matrix kernels that CVODE calls in its inner loops.
#ifndef MERIDO_SundialsKernelsH
#define MERIDO_SundialsKernelsH

#include <sundials/sundials_matrix.h>
#include <sundials/sundials_nvector.h>

namespace MERIDO {

/*! Kernels with the results of SUNDIALS' own serial vector and band matrix operations.

	Why: the distribution's SUNDIALS libraries are built without optimisation, and a small model (n ~ 100)
	spends most of CVODE's time in these loops. The kernels keep SUNDIALS' storage and SUNDIALS' order of
	floating-point operations, so a run takes the same steps as with the library's own kernels.

	The ops tables are per object: CVODE's clones (N_VClone, SUNMatClone) copy them, so installing the
	kernels on the state vector before CVodeInit() and on the matrix before CVodeSetLinearSolver() covers
	every vector and matrix CVODE makes from them.
*/

/*! Installs the compiled kernels in the ops table of serial vector v (z = a x + b y, z = c, z = c x,
	z = x y, z = x / y, |x|, 1/x, x + b, weighted RMS and max norms, compare, linear combinations). */
void useCompiledVectorKernels(N_Vector v);

/*! Installs the compiled zero, copy, A = c A + I and clone operations in band matrix A. */
void useCompiledBandMatrixKernels(SUNMatrix A);

} // namespace MERIDO

#endif // MERIDO_SundialsKernelsH
