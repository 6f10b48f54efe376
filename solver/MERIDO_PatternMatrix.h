// A SUNDIALS matrix that holds only the elements of a fixed sparsity pattern.
#ifndef MERIDO_PatternMatrixH
#define MERIDO_PatternMatrixH

#include <memory>
#include <vector>

#include <sundials/sundials_context.h>
#include <sundials/sundials_matrix.h>

namespace MERIDO {

/*! The positions of a matrix's structural non-zeros: the model's Jacobian elements and the diagonal, each
	position once, column by column.
*/
struct MatrixPattern {
	/*! The pattern of n x n matrices with elements at (rows[k], columns[k]) (duplicates allowed) and on the
		diagonal. */
	MatrixPattern(unsigned int n, const std::vector<unsigned int> & rows, const std::vector<unsigned int> & columns);

	unsigned int				m_n = 0;
	/*! Row and column of each element. */
	std::vector<unsigned int>	m_rows, m_columns;
	/*! Element of the diagonal position of each row. */
	std::vector<unsigned int>	m_diagonal;
	/*! Element of each input position (rows[k], columns[k]) of the constructor. */
	std::vector<unsigned int>	m_elementOf;
};


/*! A SUNDIALS matrix (SUNMATRIX_CUSTOM) with the values of a MatrixPattern's elements and nothing else.

	Why: the direct solvers that CVODE drives zero the matrix before each Jacobian, copy it to and from its
	saved Jacobian and form I - gamma J in it at every set-up. On a band or dense matrix that touches all of
	its storage (a band of a hundred unknowns holds twenty times the elements of a room model's Jacobian);
	here it touches the pattern's elements alone, and a solver can factorise them without a copy.
	Clones share the pattern. Supports the operations CVODE's linear solver interface uses: clone, destroy,
	zero, copy (between matrices of one pattern), A = c A + I and space.
*/
namespace PatternMatrix {

/*! A new matrix of zeros on pattern (null when out of memory). */
SUNMatrix create(std::shared_ptr<const MatrixPattern> pattern, SUNContext context);

/*! True when A is such a matrix. */
bool isPatternMatrix(SUNMatrix A);

/*! The pattern of A (A must be a pattern matrix). */
const MatrixPattern & pattern(SUNMatrix A);

/*! The element values of A, in the order of its pattern. */
double * values(SUNMatrix A);

} // namespace PatternMatrix

} // namespace MERIDO

#endif // MERIDO_PatternMatrixH
