#include "MERIDO_BandLU.h"

#include <algorithm>
#include <cmath>

#include <sunmatrix/sunmatrix_band.h>

namespace MERIDO {

sunindextype BandLU::factorize(SUNMatrix A) {
	const sunindextype n = SM_COLUMNS_B(A), mu = SM_UBAND_B(A), ml = SM_LBAND_B(A), smu = SM_SUBAND_B(A);
	if (!m_reversed)
		return eliminate(SM_COLS_B(A), n, mu, ml, smu);
	return factorizeBlock(A, 0, mu, ml);
}


sunindextype BandLU::factorizeBlock(SUNMatrix A, sunindextype first, sunindextype mu, sunindextype ml) {
	const sunindextype n = SM_COLUMNS_B(A) - first;
	// the copy B(i, j) = A(first + i, first + j), reversed: R(i, j) = B(n-1-i, n-1-j) with the bandwidths
	// exchanged; its stored upper width takes the fill-in of the row exchanges
	const sunindextype upper = m_reversed ? ml : mu, lower = m_reversed ? mu : ml;
	const sunindextype smu = mu + ml;
	const sunindextype ldim = smu + lower + 1;
	// every element of the band is written below, the fill-in rows are cleared by eliminate()
	m_reversedData.resize((std::size_t)(n*ldim));
	m_reversedColumns.resize((std::size_t)n);
	for (sunindextype j = 0; j < n; ++j) {
		m_reversedColumns[j] = m_reversedData.data() + j*ldim;
		double * rj = m_reversedColumns[j] + smu - j; // rj[i] = R(i, j)
		const sunindextype ja = first + (m_reversed ? n - 1 - j : j);
		const double * aj = SM_COLUMN_B(A, ja) - ja; // aj[i] = A(i, ja)
		for (sunindextype i = std::max<sunindextype>(0, j - upper); i <= std::min(n - 1, j + lower); ++i)
			rj[i] = aj[first + (m_reversed ? n - 1 - i : i)];
	}
	return eliminate(m_reversedColumns.data(), n, upper, lower, smu);
}


sunindextype BandLU::eliminate(double ** cols, sunindextype n, sunindextype mu, sunindextype ml, sunindextype smu) {
	m_pivots.assign((std::size_t)n, 0);
	// the rows above the band take the fill-in of the row exchanges
	for (sunindextype c = 0; c < n; ++c)
		std::fill(cols[c], cols[c] + (smu - mu), 0.0);
	for (sunindextype k = 0; k + 1 < n; ++k) {
		double * diag = cols[k] + smu;
		const sunindextype lastRow = std::min(n - 1, k + ml);
		// pivot: the largest element of column k on or below the diagonal (the first of equal ones)
		sunindextype l = k;
		double maxAbs = std::fabs(diag[0]);
		for (sunindextype i = k + 1; i <= lastRow; ++i)
			if (std::fabs(diag[i - k]) > maxAbs) {
				l = i;
				maxAbs = std::fabs(diag[i - k]);
			}
		m_pivots[k] = l;
		if (diag[l - k] == 0.0)
			return k + 1;
		const bool swap = l != k;
		if (swap)
			std::swap(diag[l - k], diag[0]);
		// multipliers -a(i,k)/a(k,k) below the diagonal
		const double mult = -1.0/diag[0];
		for (sunindextype i = k + 1; i <= lastRow; ++i)
			diag[i - k] *= mult;
		// row i -= a(i,k)/a(k,k) row k, column by column
		const sunindextype lastCol = std::min(k + smu, n - 1);
		for (sunindextype j = k + 1; j <= lastCol; ++j) {
			double * colj = cols[j] + smu - j; // colj[i] = a(i, j)
			const double akj = colj[l];
			if (swap) {
				colj[l] = colj[k];
				colj[k] = akj;
			}
			if (akj != 0.0)
				for (sunindextype i = k + 1; i <= lastRow; ++i)
					colj[i] += akj*diag[i - k];
		}
	}
	m_pivots[n - 1] = n - 1;
	if (cols[n - 1][smu] == 0.0)
		return n;
	compress(cols, n, ml, smu);
	return 0;
}


void BandLU::compress(double * const * cols, sunindextype n, sunindextype ml, sunindextype smu) {
	// room for a full band; the arrays only grow (the column starts delimit what is in use)
	m_diagonal.resize((std::size_t)n);
	for (Columns * t : { &m_lower, &m_upper }) {
		const std::size_t capacity = (std::size_t)(n*(t == &m_lower ? ml : smu));
		t->m_start.resize((std::size_t)n + 1);
		if (t->m_row.size() < capacity) {
			t->m_row.resize(capacity);
			t->m_value.resize(capacity);
		}
	}
	sunindextype nl = 0, nu = 0;
	for (sunindextype k = 0; k < n; ++k) {
		const double * diag = cols[k] + smu;
		m_diagonal[k] = diag[0];
		m_lower.m_start[k] = nl;
		for (sunindextype i = k + 1; i <= std::min(n - 1, k + ml); ++i)
			if (diag[i - k] != 0.0) {
				m_lower.m_row[nl] = i;
				m_lower.m_value[nl++] = diag[i - k];
			}
		m_upper.m_start[k] = nu;
		for (sunindextype i = std::max<sunindextype>(0, k - smu); i < k; ++i)
			if (diag[i - k] != 0.0) {
				m_upper.m_row[nu] = i;
				m_upper.m_value[nu++] = diag[i - k];
			}
	}
	m_lower.m_start[n] = nl;
	m_upper.m_start[n] = nu;
}


void BandLU::solve(double * b) const {
	const sunindextype n = (sunindextype)m_diagonal.size();
	if (m_reversed)
		std::reverse(b, b + n);
	solveInOrder(b);
	if (m_reversed)
		std::reverse(b, b + n);
}


void BandLU::solveInOrder(double * b) const {
	const sunindextype n = (sunindextype)m_diagonal.size();
	// L y = P b
	for (sunindextype k = 0; k + 1 < n; ++k) {
		const sunindextype l = m_pivots[k];
		const double mult = b[l];
		if (l != k) {
			b[l] = b[k];
			b[k] = mult;
		}
		for (sunindextype e = m_lower.m_start[k]; e < m_lower.m_start[k + 1]; ++e)
			b[m_lower.m_row[e]] += mult*m_lower.m_value[e];
	}
	// U x = y
	for (sunindextype k = n - 1; k >= 0; --k) {
		b[k] /= m_diagonal[k];
		const double mult = -b[k];
		for (sunindextype e = m_upper.m_start[k]; e < m_upper.m_start[k + 1]; ++e)
			b[m_upper.m_row[e]] += mult*m_upper.m_value[e];
	}
}

} // namespace MERIDO
