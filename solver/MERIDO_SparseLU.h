// LU factorisation with a fixed pivot order on a known sparsity pattern.
#ifndef MERIDO_SparseLUH
#define MERIDO_SparseLUH

#include <vector>

namespace MERIDO {

/*! A = L U of a sparse n x n matrix whose non-zeros lie on a known pattern, with the unknowns eliminated from the
	last to the first and the pivots on the diagonal (no row exchanges).

	analyse() finds the fill-in of that order once and writes the factorisation as a list of operations on the
	pattern's elements; factorize() then runs the list, which costs the few multiplications the pattern needs
	instead of sweeping a whole band, and the substitutions run as two flat lists of multiply-adds. Matrices
	I - gamma J of diffusive networks (diagonally dominant) need no row exchanges; factorize() refuses a pivot
	that is small against its row, and the caller then takes a factorisation with pivoting.
*/
class SparseLU {
public:
	/*! Structure of the matrix: input element k at (rows[k], columns[k]) (indices 0 .. n-1). The diagonal is always
		part of the factors (zero where no input element lies on it); duplicate positions are summed. */
	void analyse(unsigned int n, const std::vector<unsigned int> & rows, const std::vector<unsigned int> & columns);

	/*! True after analyse(). */
	bool analysed() const { return m_n > 0; }

	/*! Factorises the matrix whose input elements (in the order of analyse()) have the given values. False when a
		pivot is smaller than 1e-10 times the largest element of its row: the factors are then not usable. */
	bool factorizeValues(const double * values);

	/*! Factorises the matrix with elements a(i, j) (a callable returning the element at row i, column j; each
		position of the pattern and the diagonal is asked for once). Returns as factorizeValues(). */
	template <class Element>
	bool factorize(Element a) {
		for (std::size_t e = 0; e < m_value.size(); ++e)
			m_value[e] = m_original[e] == FILL_IN ? 0.0 : a(m_rowOf[e], m_columnOf[e]);
		return eliminate();
	}

	/*! Solves A x = b with the factors of the last successful factorize(); b holds x on return. */
	void solve(double * b) const;

	/*! Number of elements of the factors (pattern and fill-in). */
	std::size_t elements() const { return m_value.size(); }
	/*! Number of fill-in elements among them. */
	std::size_t fillIn() const { return m_fillIn; }

private:
	/*! m_original of a fill-in element and of a diagonal element without input element. */
	static constexpr int FILL_IN = -1;
	static constexpr int EMPTY_DIAGONAL = -2;

	bool eliminate();


	unsigned int				m_n = 0;
	std::size_t					m_fillIn = 0;
	/*! Elements of the factors: their row and column in the matrix (original indices) and the input element that
		gives their value (FILL_IN, EMPTY_DIAGONAL); further input elements at the same
		position are added from m_duplicateOf/m_duplicateTarget. */
	std::vector<unsigned int>	m_rowOf, m_columnOf;
	std::vector<int>			m_original;
	std::vector<unsigned int>	m_duplicateOf, m_duplicateTarget;
	std::vector<double>			m_value;
	/*! Per elimination step k (unknown p_k = n-1-k): its pivot element, its multipliers (elements of column p_k
		below it in the order), the row's elements right of it, and the updates value[target] -= value[l]*value[u]. */
	std::vector<unsigned int>	m_pivot;
	std::vector<unsigned int>	m_lStart, m_lElement;
	std::vector<unsigned int>	m_uStart, m_uElement;
	std::vector<unsigned int>	m_updateStart, m_updateTarget, m_updateL, m_updateU;
	/*! For solve(), in the matrix's own indices: the forward substitution as one list b[lTarget] -= lValue b[lSource]
		in the order of the elimination, the inverse pivots of every unknown, and the backward substitution as one list
		b[uTarget] -= uValue b[uSource] in the reverse order with the rows of U divided by their pivots; the values
		are written by a successful factorisation. */
	std::vector<unsigned int>	m_lTarget, m_lSource, m_uTarget, m_uSource;
	std::vector<double>			m_lValue, m_uValue, m_inversePivot;
	/*! The largest element of each row (work array of the factorisation). */
	std::vector<double>			m_rowMax;
};

} // namespace MERIDO

#endif // MERIDO_SparseLUH
