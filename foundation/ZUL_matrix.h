// ZUL::matrix: a rectangular table of values addressed as (row, column), e.g. a pasted block of
// climate values.
#ifndef ZUL_matrixH
#define ZUL_matrixH

#include <cstddef>
#include <vector>

namespace ZUL {

/*! A rectangular table of rows() x cols() values, stored row by row.

	\code
	ZUL::matrix<double> m(2, 3);	// 2 rows, 3 columns, all 0
	m(1, 2) = 5;					// last element
	\endcode
*/
template <typename T>
class matrix {
public:
	/*! An empty table (0 x 0). */
	matrix() : m_rows(0), m_cols(0) {}
	/*! rows x cols values, each set to val. */
	matrix(std::size_t rows, std::size_t cols, const T & val = T()) :
		m_rows(rows), m_cols(cols), m_data(rows * cols, val)
	{}

	std::size_t rows() const { return m_rows; }
	std::size_t cols() const { return m_cols; }
	bool empty() const { return m_data.empty(); }

	/*! Element in row r and column c; both must lie inside the table. */
	T & operator()(std::size_t r, std::size_t c) { return m_data[r * m_cols + c]; }
	const T & operator()(std::size_t r, std::size_t c) const { return m_data[r * m_cols + c]; }

	/*! New size; elements inside both the old and the new size keep their values, new ones are val. */
	void resize(std::size_t rows, std::size_t cols, const T & val = T()) {
		std::vector<T> data(rows * cols, val);
		for (std::size_t r = 0; r < rows && r < m_rows; ++r)
			for (std::size_t c = 0; c < cols && c < m_cols; ++c)
				data[r * cols + c] = m_data[r * m_cols + c];
		m_data.swap(data);
		m_rows = rows;
		m_cols = cols;
	}

private:
	std::size_t		m_rows;
	std::size_t		m_cols;
	std::vector<T>	m_data;
};

} // namespace ZUL

#endif // ZUL_matrixH
