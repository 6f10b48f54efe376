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
	auto add = [&](unsigned int qi, unsigned int qj, int original) {
		if (at[qi][qj] >= 0)
			return;
		at[qi][qj] = (int)m_rowOf.size();
		m_rowOf.push_back(n - 1 - qi);
		m_columnOf.push_back(n - 1 - qj);
		m_original.push_back(original);
	};
	for (unsigned int i = 0; i < n; ++i)
		add(n - 1 - i, n - 1 - i, 1);
	for (std::size_t e = 0; e < rows.size(); ++e)
		add(n - 1 - rows[e], n - 1 - columns[e], 1);
	// symbolic elimination: step k fills (i, j) wherever (i, k) and (k, j) are elements
	m_pivot.assign(n, 0);
	m_lStart.assign(1, 0);
	m_uStart.assign(1, 0);
	m_updateStart.assign(1, 0);
	m_lElement.clear(); m_lRow.clear(); m_uElement.clear(); m_uColumn.clear();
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
			m_lRow.push_back(i);
			for (unsigned int j : right) {
				add(i, j, -1);
				m_updateTarget.push_back((unsigned int)at[i][j]);
				m_updateL.push_back((unsigned int)at[i][k]);
				m_updateU.push_back((unsigned int)at[k][j]);
			}
		}
		for (unsigned int j : right) {
			m_uElement.push_back((unsigned int)at[k][j]);
			m_uColumn.push_back(j);
		}
		m_lStart.push_back((unsigned int)m_lElement.size());
		m_uStart.push_back((unsigned int)m_uElement.size());
		m_updateStart.push_back((unsigned int)m_updateTarget.size());
	}
	m_value.assign(m_rowOf.size(), 0.0);
	// the substitutions in the matrix's own indices
	m_lTarget.resize(m_lRow.size());
	for (std::size_t l = 0; l < m_lRow.size(); ++l)
		m_lTarget[l] = n - 1 - m_lRow[l];
	m_uSource.resize(m_uColumn.size());
	for (std::size_t u = 0; u < m_uColumn.size(); ++u)
		m_uSource[u] = n - 1 - m_uColumn[u];
	m_lValue.assign(m_lElement.size(), 0.0);
	m_uValue.assign(m_uElement.size(), 0.0);
	m_inversePivot.assign(n, 0.0);
}


bool SparseLU::eliminate() {
	// the largest element of each row (original order), to judge the pivots
	std::vector<double> rowMax(m_n, 0.0);
	for (std::size_t e = 0; e < m_value.size(); ++e)
		rowMax[m_rowOf[e]] = std::max(rowMax[m_rowOf[e]], std::fabs(m_value[e]));
	for (unsigned int k = 0; k < m_n; ++k) {
		const double pivot = m_value[m_pivot[k]];
		if (!(std::fabs(pivot) > 1e-10*rowMax[m_n - 1 - k]))
			return false;
		const double inverse = 1/pivot;
		m_inversePivot[k] = inverse;
		for (unsigned int l = m_lStart[k]; l < m_lStart[k + 1]; ++l)
			m_value[m_lElement[l]] *= inverse;
		for (unsigned int u = m_updateStart[k]; u < m_updateStart[k + 1]; ++u)
			m_value[m_updateTarget[u]] -= m_value[m_updateL[u]]*m_value[m_updateU[u]];
	}
	// the factors in the order of the substitutions
	for (std::size_t l = 0; l < m_lElement.size(); ++l)
		m_lValue[l] = m_value[m_lElement[l]];
	for (std::size_t u = 0; u < m_uElement.size(); ++u)
		m_uValue[u] = m_value[m_uElement[u]];
	return true;
}


void SparseLU::solve(double * b) const {
	const unsigned int n = m_n;
	// forward: step k (unknown n-1-k) subtracts its multiples from the rows below it in the order
	const double * lValue = m_lValue.data();
	const unsigned int * lTarget = m_lTarget.data();
	for (unsigned int k = 0; k < n; ++k) {
		const double bk = b[n - 1 - k];
		const unsigned int end = m_lStart[k + 1];
		if (bk != 0.0)
			for (unsigned int l = m_lStart[k]; l < end; ++l)
				b[lTarget[l]] -= lValue[l]*bk;
	}
	// backward, the pivots as their inverses
	const double * uValue = m_uValue.data();
	const unsigned int * uSource = m_uSource.data();
	for (unsigned int k = n; k-- > 0;) {
		double r = b[n - 1 - k];
		const unsigned int end = m_uStart[k + 1];
		for (unsigned int u = m_uStart[k]; u < end; ++u)
			r -= uValue[u]*b[uSource[u]];
		b[n - 1 - k] = r*m_inversePivot[k];
	}
}

} // namespace MERIDO
