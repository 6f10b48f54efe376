/*
 * Implements a custom SUNDIALS matrix whose storage is one value per element of a shared, constant
 * pattern. The MatrixPattern constructor merges the model's positions with the diagonal and
 * numbers them; create then wraps a value array of that length in a SUNMatrix and installs the
 * operations. SUNDIALS reaches the values through these operations, while the solver uses values()
 * with the pattern's element numbers.
 */
#include "MERIDO_PatternMatrix.h"

#include <algorithm>
#include <map>
#include <new>
#include <utility>

namespace MERIDO {

MatrixPattern::MatrixPattern(unsigned int n, const std::vector<unsigned int> & rows,
							 const std::vector<unsigned int> & columns) :
	m_n(n)
{
	// (column, row) -> element, the elements numbered column by column
	std::map<std::pair<unsigned int, unsigned int>, unsigned int> element;
	// The zeros are placeholders: the map first collects and sorts the distinct positions, and
	// numbers follow once it is complete.
	for (unsigned int i = 0; i < n; ++i)
		element[std::make_pair(i, i)] = 0;
	for (std::size_t k = 0; k < rows.size() && k < columns.size(); ++k)
		element[std::make_pair(columns[k], rows[k])] = 0;
	unsigned int e = 0;
	// For n = 2 and inputs (0,1), (1,1), (0,1) as row and column, the elements are (0,0), (0,1),
	// (1,1). This gives m_diagonal = {0, 2} and m_elementOf = {1, 2, 1}, the duplicate sharing
	// element 1.
	for (auto & p : element) {
		p.second = e++;
		m_columns.push_back(p.first.first);
		m_rows.push_back(p.first.second);
	}
	m_diagonal.resize(n);
	for (unsigned int i = 0; i < n; ++i)
		m_diagonal[i] = element[std::make_pair(i, i)];
	m_elementOf.resize(std::min(rows.size(), columns.size()));
	for (std::size_t k = 0; k < m_elementOf.size(); ++k)
		m_elementOf[k] = element[std::make_pair(columns[k], rows[k])];
}


namespace PatternMatrix {

namespace {

struct Content {
	std::shared_ptr<const MatrixPattern>	m_pattern;
	std::vector<double>						m_values;
};

Content * content(SUNMatrix A) {
	return static_cast<Content *>(A->content);
}

SUNMatrix_ID getID(SUNMatrix) {
	return SUNMATRIX_CUSTOM;
}

SUNMatrix clone(SUNMatrix A) {
	// The clone starts with zeros; its values follow only through a separate copy.
	return create(content(A)->m_pattern, A->sunctx);
}

void destroy(SUNMatrix A) {
	if (A == nullptr)
		return;
	// The content holds C++ members and needs delete; SUNMatFreeEmpty then releases only the
	// generic shell.
	delete content(A);
	A->content = nullptr;
	SUNMatFreeEmpty(A);
}

int zero(SUNMatrix A) {
	std::vector<double> & v = content(A)->m_values;
	std::fill(v.begin(), v.end(), 0.0);
	return SUNMAT_SUCCESS;
}

/*! B = A */
int copy(SUNMatrix A, SUNMatrix B) {
	// Patterns are compared by pointer, so equal patterns built separately are refused; clones
	// pass.
	if (!isPatternMatrix(B) || content(A)->m_pattern != content(B)->m_pattern)
		return SUNMAT_ILL_INPUT;
	content(B)->m_values = content(A)->m_values;
	return SUNMAT_SUCCESS;
}

/*! A = c A + I */
int scaleAddI(double c, SUNMatrix A) {
	Content & a = *content(A);
	// Called with c = -gamma on J this yields M: for gamma = 0.1 and J_ii = -20 the diagonal
	// becomes 2 + 1 = 3. The pattern contains the whole diagonal, so the addition never needs a
	// new element.
	for (double & v : a.m_values)
		v *= c;
	for (unsigned int d : a.m_pattern->m_diagonal)
		a.m_values[d] += 1.0;
	return SUNMAT_SUCCESS;
}

int space(SUNMatrix A, long int * lenrw, long int * leniw) {
	const Content & a = *content(A);
	*lenrw = (long int)a.m_values.size();
	*leniw = (long int)(2*a.m_values.size() + a.m_pattern->m_diagonal.size());
	return SUNMAT_SUCCESS;
}

} // namespace


SUNMatrix create(std::shared_ptr<const MatrixPattern> pattern, SUNContext context) {
	if (!pattern)
		return nullptr;
	SUNMatrix A = SUNMatNewEmpty(context);
	if (A == nullptr)
		return nullptr;
	Content * c = new (std::nothrow) Content;
	if (c == nullptr) {
		SUNMatFreeEmpty(A);
		return nullptr;
	}
	c->m_pattern = std::move(pattern);
	try {
		c->m_values.assign(c->m_pattern->m_rows.size(), 0.0);
	}
	catch (std::bad_alloc &) {
		delete c;
		SUNMatFreeEmpty(A);
		return nullptr;
	}
	A->content = c;
	A->ops->getid = getID;
	A->ops->clone = clone;
	A->ops->destroy = destroy;
	A->ops->zero = zero;
	A->ops->copy = copy;
	A->ops->scaleaddi = scaleAddI;
	A->ops->space = space;
	return A;
}


bool isPatternMatrix(SUNMatrix A) {
	// The function pointer is compared because other custom matrices may return the same
	// SUNMATRIX_CUSTOM identifier.
	return A != nullptr && A->ops != nullptr && A->ops->getid == getID;
}


const MatrixPattern & pattern(SUNMatrix A) {
	return *content(A)->m_pattern;
}


double * values(SUNMatrix A) {
	return content(A)->m_values.data();
}

} // namespace PatternMatrix

} // namespace MERIDO
