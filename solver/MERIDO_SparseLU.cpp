#include "MERIDO_SparseLU.h"

#include <algorithm>
#include <cmath>

namespace MERIDO {

void SparseLU::analyse(unsigned int n, const std::vector<unsigned int> & rows, const std::vector<unsigned int> & columns) {
	m_n = n;
	// the elimination order: unknown n-1 first; work in positions q = n-1-index, eliminated 0, 1, ...
	std::vector<std::vector<int> > at(n, std::vector<int>(n, -1)); // element number at (q_row, q_column)
	m_rowOf.clear();
	m_columnOf.clear();
	m_original.clear();
	m_duplicateOf.clear();
	m_duplicateTarget.clear();
	auto add = [&](unsigned int qi, unsigned int qj, int original) {
		int & e = at[qi][qj];
		if (e >= 0) {
			if (original >= 0) {
				if (m_original[(std::size_t)e] == EMPTY_DIAGONAL)
					m_original[(std::size_t)e] = original;
				else {
					m_duplicateOf.push_back((unsigned int)original);
					m_duplicateTarget.push_back((unsigned int)e);
				}
			}
			return;
		}
		e = (int)m_rowOf.size();
		m_rowOf.push_back(n - 1 - qi);
		m_columnOf.push_back(n - 1 - qj);
		m_original.push_back(original);
	};
	for (unsigned int i = 0; i < n; ++i)
		add(n - 1 - i, n - 1 - i, EMPTY_DIAGONAL);
	for (std::size_t e = 0; e < rows.size(); ++e)
		add(n - 1 - rows[e], n - 1 - columns[e], (int)e);
	const std::size_t matrixElements = m_rowOf.size();
	// symbolic elimination: step k fills (i, j) wherever (i, k) and (k, j) are elements
	m_pivot.assign(n, 0);
	m_lStart.assign(1, 0);
	m_uStart.assign(1, 0);
	m_updateStart.assign(1, 0);
	m_lElement.clear(); m_uElement.clear();
	m_lTarget.clear(); m_lSource.clear(); m_uTarget.clear(); m_uSource.clear();
	m_updateTarget.clear(); m_updateL.clear(); m_updateU.clear();
	for (unsigned int k = 0; k < n; ++k) {
		m_pivot[k] = (unsigned int)at[k][k];
		std::vector<unsigned int> below, right;
		for (unsigned int i = k + 1; i < n; ++i)
			if (at[i][k] >= 0)
				below.push_back(i);
		for (unsigned int j = k + 1; j < n; ++j)
			if (at[k][j] >= 0)
				right.push_back(j);
		for (unsigned int i : below) {
			m_lElement.push_back((unsigned int)at[i][k]);
			m_lTarget.push_back(n - 1 - i);
			m_lSource.push_back(n - 1 - k);
			for (unsigned int j : right) {
				add(i, j, FILL_IN);
				m_updateTarget.push_back((unsigned int)at[i][j]);
				m_updateL.push_back((unsigned int)at[i][k]);
				m_updateU.push_back((unsigned int)at[k][j]);
			}
		}
		for (unsigned int j : right)
			m_uElement.push_back((unsigned int)at[k][j]);
		m_lStart.push_back((unsigned int)m_lElement.size());
		m_uStart.push_back((unsigned int)m_uElement.size());
		m_updateStart.push_back((unsigned int)m_updateTarget.size());
	}
	m_fillIn = m_rowOf.size() - matrixElements;
	m_value.assign(m_rowOf.size(), 0.0);
	m_rowMax.assign(n, 0.0);
	// the backward substitution runs from the last elimination step to the first
	std::vector<unsigned int> uOrdered;
	for (unsigned int k = n; k-- > 0;)
		for (unsigned int u = m_uStart[k]; u < m_uStart[k + 1]; ++u) {
			uOrdered.push_back(m_uElement[u]);
			m_uTarget.push_back(n - 1 - k);
			m_uSource.push_back(m_columnOf[m_uElement[u]]);
		}
	m_uElement = uOrdered;
	m_lValue.assign(m_lElement.size(), 0.0);
	m_uValue.assign(m_uElement.size(), 0.0);
	m_inversePivot.assign(n, 0.0);
}


bool SparseLU::factorizeValues(const double * values) {
	for (std::size_t e = 0; e < m_value.size(); ++e)
		m_value[e] = m_original[e] < 0 ? 0.0 : values[m_original[e]];
	for (std::size_t d = 0; d < m_duplicateOf.size(); ++d)
		m_value[m_duplicateTarget[d]] += values[m_duplicateOf[d]];
	return eliminate();
}


bool SparseLU::eliminate() {
	// the largest element of each row (original order), to judge the pivots
	std::fill(m_rowMax.begin(), m_rowMax.end(), 0.0);
	for (std::size_t e = 0; e < m_value.size(); ++e)
		m_rowMax[m_rowOf[e]] = std::max(m_rowMax[m_rowOf[e]], std::fabs(m_value[e]));
	for (unsigned int k = 0; k < m_n; ++k) {
		const double pivot = m_value[m_pivot[k]];
		if (!(std::fabs(pivot) > 1e-10*m_rowMax[m_n - 1 - k]))
			return false;
		const double inverse = 1/pivot;
		m_inversePivot[m_n - 1 - k] = inverse;
		for (unsigned int l = m_lStart[k]; l < m_lStart[k + 1]; ++l)
			m_value[m_lElement[l]] *= inverse;
		for (unsigned int u = m_updateStart[k]; u < m_updateStart[k + 1]; ++u)
			m_value[m_updateTarget[u]] -= m_value[m_updateL[u]]*m_value[m_updateU[u]];
	}
	// the factors in the order of the substitutions, U divided by its pivots
	for (std::size_t l = 0; l < m_lElement.size(); ++l)
		m_lValue[l] = m_value[m_lElement[l]];
	for (std::size_t u = 0; u < m_uElement.size(); ++u)
		m_uValue[u] = m_value[m_uElement[u]]*m_inversePivot[m_uTarget[u]];
	return true;
}


void SparseLU::solve(double * b) const {
	// forward: L y = b, the multipliers of each step applied to the rows below it in the order
	const std::size_t nl = m_lValue.size();
	const double * lValue = m_lValue.data();
	const unsigned int * lTarget = m_lTarget.data(), * lSource = m_lSource.data();
	for (std::size_t l = 0; l < nl; ++l)
		b[lTarget[l]] -= lValue[l]*b[lSource[l]];
	// backward: x = D^-1 y - (D^-1 U') x, U' the part of U right of the diagonal
	for (unsigned int i = 0; i < m_n; ++i)
		b[i] *= m_inversePivot[i];
	const std::size_t nu = m_uValue.size();
	const double * uValue = m_uValue.data();
	const unsigned int * uTarget = m_uTarget.data(), * uSource = m_uSource.data();
	for (std::size_t u = 0; u < nu; ++u)
		b[uTarget[u]] -= uValue[u]*b[uSource[u]];
}

} // namespace MERIDO
