// LU factorisation of a band matrix with a solve that skips the zeros inside the band.
#ifndef MERIDO_BandLUH
#define MERIDO_BandLUH

#include <vector>

#include <sundials/sundials_matrix.h>

namespace MERIDO {

/*! P A = L U of a SUNDIALS band matrix A (n x n, bandwidths mu and ml, stored upper bandwidth s_mu >= mu + ml
	for the fill-in of the row exchanges), by Gaussian elimination with partial pivoting: SUNDIALS' band
	algorithm, compiled here because the distribution's library is built unoptimised.

	factorize() keeps the non-zero elements of the factors column by column, so a solve costs O(non-zeros of
	L and U) instead of O(n (s_mu + ml)). Skipping the zeros changes no floating-point result of the solve.

	With reversed elimination the unknowns are eliminated from the last to the first, i.e. R = E A E (E the
	exchange matrix, R a band with the bandwidths exchanged) is factorised: E A E (E x) = E b. That keeps the
	factors as sparse as A when the first unknowns couple densely with each other and chains of unknowns
	follow (a room air node and the surfaces first, the cells of the constructions interleaved behind them):
	eliminated from the far end, a chain produces no fill-in, while eliminated from the dense end it fills
	the whole band. The factors then stay in the solver's own storage and A keeps M.
*/
class BandLU {
public:
	explicit BandLU(bool reversedElimination = false) : m_reversed(reversedElimination) {}

	/*! Factorises A (in place unless reversed). Returns 0, or k + 1 when the pivot of elimination step k is
		zero (A is singular). */
	sunindextype factorize(SUNMatrix A);

	/*! Factorises the trailing block of A from row and column first on, whose bandwidths are mu and ml
		(at most A's), into the solver's own storage; solve() then solves with that block. Returns as
		factorize(), the step counted within the block. */
	sunindextype factorizeBlock(SUNMatrix A, sunindextype first, sunindextype mu, sunindextype ml);

	/*! Solves A x = b with the factors of the last successful factorize(); b holds x on return. */
	void solve(double * b) const;

	/*! Row exchanged with row k in elimination step k (of the reversed matrix with reversed elimination). */
	const std::vector<sunindextype> & pivots() const { return m_pivots; }

	/*! Number of non-zero elements of L and U, diagonal included. */
	std::size_t nonZeros() const {
		return m_diagonal.empty() ? 0 : (std::size_t)(m_lower.m_start.back() + m_upper.m_start.back()) + m_diagonal.size();
	}

private:
	/*! Non-zero elements of one triangle, column by column: column k holds m_row/m_value[m_start[k], m_start[k+1])
		(the arrays may be longer). */
	struct Columns {
		std::vector<sunindextype>	m_start;
		std::vector<sunindextype>	m_row;
		std::vector<double>			m_value;
	};

	/*! Elimination on band columns cols (cols[j][s_mu] the diagonal of column j). Returns as factorize(). */
	sunindextype eliminate(double ** cols, sunindextype n, sunindextype mu, sunindextype ml, sunindextype smu);
	/*! Copies the non-zeros of the factors in cols to m_lower, m_upper and m_diagonal. */
	void compress(double * const * cols, sunindextype n, sunindextype ml, sunindextype smu);
	void solveInOrder(double * b) const;

	bool						m_reversed;
	std::vector<sunindextype>	m_pivots;
	/*! Negated multipliers below the diagonal (L). */
	Columns						m_lower;
	/*! U above the diagonal. */
	Columns						m_upper;
	std::vector<double>			m_diagonal;
	/*! The copied matrix (reversed or a block; band storage of width s_mu + ml + 1 per column) and its
		column pointers. */
	std::vector<double>			m_reversedData;
	std::vector<double *>		m_reversedColumns;
};

} // namespace MERIDO

#endif // MERIDO_BandLUH
