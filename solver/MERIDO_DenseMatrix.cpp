#include "MERIDO_DenseMatrix.h"

#include <algorithm>
#include <cmath>

namespace MERIDO {

DenseMatrix::DenseMatrix(unsigned int n) {
	resize(n);
}


void DenseMatrix::resize(unsigned int n) {
	m_n = n;
	m_data.assign(static_cast<std::size_t>(n)*n, 0.0);
	m_pivots.assign(n, 0);
}


void DenseMatrix::setZero() {
	std::fill(m_data.begin(), m_data.end(), 0.0);
}


int DenseMatrix::lu() {
	const unsigned int n = m_n;
	for (unsigned int k = 0; k < n; ++k) {
		double * colK = &m_data[static_cast<std::size_t>(k)*n];
		// pivot: largest magnitude at or below the diagonal, the first one on ties
		unsigned int p = k;
		for (unsigned int i = k + 1; i < n; ++i)
			if (std::fabs(colK[i]) > std::fabs(colK[p]))
				p = i;
		m_pivots[k] = static_cast<int>(p);
		if (colK[p] == 0)
			return static_cast<int>(k) + 1;
		if (p != k) {
			for (unsigned int j = 0; j < n; ++j)
				std::swap(m_data[p + static_cast<std::size_t>(j)*n], m_data[k + static_cast<std::size_t>(j)*n]);
		}
		// multipliers l_ik = a_ik / a_kk
		const double pivotInv = 1.0/colK[k];
		for (unsigned int i = k + 1; i < n; ++i)
			colK[i] *= pivotInv;
		// a_ij -= l_ik a_kj for the remaining columns
		for (unsigned int j = k + 1; j < n; ++j) {
			double * colJ = &m_data[static_cast<std::size_t>(j)*n];
			const double akj = colJ[k];
			if (akj != 0) {
				for (unsigned int i = k + 1; i < n; ++i)
					colJ[i] -= akj*colK[i];
			}
		}
	}
	return 0;
}


void DenseMatrix::backsolve(double * b) const {
	const unsigned int n = m_n;
	// row swaps in the order of factorisation
	for (unsigned int k = 0; k < n; ++k) {
		unsigned int p = static_cast<unsigned int>(m_pivots[k]);
		if (p != k)
			std::swap(b[k], b[p]);
	}
	// L z = P b (unit lower triangle)
	for (unsigned int k = 0; k < n; ++k) {
		const double * colK = &m_data[static_cast<std::size_t>(k)*n];
		for (unsigned int i = k + 1; i < n; ++i)
			b[i] -= colK[i]*b[k];
	}
	// U x = z, column by column from the last
	for (unsigned int k = n; k-- > 0;) {
		const double * colK = &m_data[static_cast<std::size_t>(k)*n];
		b[k] /= colK[k];
		for (unsigned int i = 0; i < k; ++i)
			b[i] -= colK[i]*b[k];
	}
}

} // namespace MERIDO
