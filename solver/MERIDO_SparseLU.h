// LU factorisation with a fixed pivot order on a known sparsity pattern.
#ifndef MERIDO_SparseLUH
#define MERIDO_SparseLUH

#include <vector>

namespace MERIDO {

/*! A = L U of a sparse n x n matrix whose non-zeros lie on a known pattern, with the unknowns eliminated from the
	last to the first and the pivots on the diagonal (no row exchanges).

	analyse() finds the fill-in of that order once and writes the factorisation as a list of operations on the
	pattern's elements; factorize() then runs the list, which costs the few multiplications the pattern needs
	instead of sweeping a whole band. Matrices I - gamma J of diffusive networks (diagonally dominant) need no
	row exchanges; factorize() refuses a pivot that is small against its row, and the caller then takes a
	factorisation with pivoting.
*/
class SparseLU {
public:
	/*! Structure of the matrix: element k at (rows[k], columns[k]) (indices 0 .. n-1; duplicates and the
		diagonal, which is always part of it, allowed). */
	void analyse(unsigned int n, const std::vector<unsigned int> & rows, const std::vector<unsigned int> & columns);

	/*! True after analyse(). */
	bool analysed() const { return m_n > 0; }

	/*! Factorises the matrix with elements a(i, j) (a callable returning the element at row i, column j; only the
		pattern's elements are asked for). False when a pivot is smaller than 1e-10 times the largest element of its
		row: the factors are then not usable. */
	template <class Element>
	bool factorize(Element a) {
		for (std::size_t e = 0; e < m_value.size(); ++e)
			m_value[e] = m_original[e] < 0 ? 0.0 : a(m_rowOf[e], m_columnOf[e]);
		return eliminate();
	}

	/*! Solves A x = b with the factors of the last successful factorize(); b holds x on return. */
	void solve(double * b) const;

	/*! Number of elements of the factors (pattern and fill-in). */
	std::size_t elements() const { return m_value.size(); }

private:
	bool eliminate();

	unsigned int				m_n = 0;
	/*! Elements of the factors: their row and column in the matrix (original indices) and whether they are
		elements of the matrix (>= 0) or fill-in (-1). */
	std::vector<unsigned int>	m_rowOf, m_columnOf;
	std::vector<int>			m_original;
	std::vector<double>			m_value;
	/*! Per elimination step k (unknown p_k = n-1-k): its pivot element, its multipliers (elements of column p_k
		below it in the order), the row's elements right of it, and the updates value[target] -= value[l]*value[u]. */
	std::vector<unsigned int>	m_pivot;
	std::vector<unsigned int>	m_lStart, m_lElement, m_lRow;
	std::vector<unsigned int>	m_uStart, m_uElement, m_uColumn;
	std::vector<unsigned int>	m_updateStart, m_updateTarget, m_updateL, m_updateU;
	/*! For solve(): the rows the multipliers act on and the columns of the row elements (matrix indices), the
		factors' values in that order and the inverse pivots, written by a successful factorisation. */
	std::vector<unsigned int>	m_lTarget, m_uSource;
	std::vector<double>			m_lValue, m_uValue, m_inversePivot;
};

} // namespace MERIDO

#endif // MERIDO_SparseLUH
