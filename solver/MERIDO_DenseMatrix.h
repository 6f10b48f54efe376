// Square dense matrix with LU factorisation, for integrators that build their own Newton matrix.
#ifndef MERIDO_DenseMatrixH
#define MERIDO_DenseMatrixH

#include <vector>

namespace MERIDO {

/*! An n x n matrix stored column by column (element (i, j) at index i + j n) with an LU factorisation
	with partial pivoting, P A = L U, that overwrites the matrix: unit lower triangle below the diagonal,
	U on and above it.
*/
class DenseMatrix {
public:
	explicit DenseMatrix(unsigned int n = 0);

	/*! Resizes to n x n and sets every element to 0. */
	void resize(unsigned int n);
	/*! Sets every element to 0. */
	void setZero();

	unsigned int n() const { return m_n; }
	double & operator()(unsigned int i, unsigned int j) { return m_data[i + j*m_n]; }
	double operator()(unsigned int i, unsigned int j) const { return m_data[i + j*m_n]; }

	/*! Factorises in place. Returns 0, or k + 1 when column k has no non-zero pivot (factorisation stops). */
	int lu();
	/*! Solves A x = b with the factors of lu(); b is overwritten with x. */
	void backsolve(double * b) const;

private:
	unsigned int		m_n = 0;
	std::vector<double>	m_data;
	std::vector<int>	m_pivots;
};

} // namespace MERIDO

#endif // MERIDO_DenseMatrixH
