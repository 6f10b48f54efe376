/*
 * Forms the Jacobian by difference quotients, one evaluation of the right-hand side per column
 * group, and keeps the results in a ring of KEPT slots. The pattern must be set with the
 * five-argument setup() first. A request first looks for a kept Jacobian that still holds and
 * forms a new one only when there is none.
 */
#include "RZ_RoomJacobian.h"

#include <algorithm>
#include <cmath>

namespace RZ {

// Drops all kept Jacobians and counters. Column groups {0, 1, 0, -1} give two groups with the
// columns {0, 2} and {1}.
void RoomJacobian::setup(unsigned int n, const std::vector<unsigned int> & rows, const std::vector<unsigned int> & columns,
						 const std::vector<int> & columnGroup, Function f)
{
	m_n = n;
	m_rows = rows;
	m_columns = columns;
	m_f = f;
	int groups = 0;
	for (int g : columnGroup)
		groups = std::max(groups, g + 1);
	m_groupElements.assign((std::size_t)groups, std::vector<unsigned int>());
	m_groupColumns.assign((std::size_t)groups, std::vector<unsigned int>());
	for (unsigned int j = 0; j < columnGroup.size(); ++j)
		if (columnGroup[j] >= 0)
			m_groupColumns[(std::size_t)columnGroup[j]].push_back(j);
	m_upper = m_lower = 0;
	for (unsigned int k = 0; k < m_rows.size(); ++k) {
		// A column that has an element must have a group of 0 or more, as the group is used as an
		// index here.
		m_groupElements[(std::size_t)columnGroup[m_columns[k]]].push_back(k);
		if (m_columns[k] > m_rows[k])
			m_upper = std::max(m_upper, m_columns[k] - m_rows[k]);
		else
			m_lower = std::max(m_lower, m_rows[k] - m_columns[k]);
	}
	m_y.resize(n);
	m_f2.resize(n);
	m_increments.resize(n);
	m_values.assign(m_rows.size(), 0.0);
	m_kept.assign(KEPT, std::vector<double>(m_rows.size(), 0.0));
	m_valid.assign(KEPT, false);
	m_current = m_nextKept = 0;
	m_evaluations = m_reuses = 0;
}


void RoomJacobian::init(MERIDO::ModelInterface * /*model*/) {
}


int RoomJacobian::setup(double t, const double * y, const double * ydot, const double * /*userData*/, double /*gamma*/) {
	return elements(t, y, ydot, m_values.data());
}


// Jv is cleared before v is read, so the two arrays must not overlap.
int RoomJacobian::jacTimesVec(const double * v, double * Jv) {
	std::fill(Jv, Jv + m_n, 0.0);
	for (unsigned int k = 0; k < m_rows.size(); ++k)
		Jv[m_rows[k]] += m_values[k]*v[m_columns[k]];
	return 0;
}


void RoomJacobian::elementPositions(unsigned int * rows, unsigned int * columns) const {
	std::copy(m_rows.begin(), m_rows.end(), rows);
	std::copy(m_columns.begin(), m_columns.end(), columns);
}


int RoomJacobian::elements(double t, const double * y, const double * ydot, double * values) {
	// a new Jacobian replaces the oldest kept one
	const unsigned int slot = m_nextKept;
	if (m_atEvaluationPoint || m_stillValid) {
		// The callbacks below judge the model's present regime, so its last evaluation must be at
		// (t, y) and not at a shifted point.
		if (!m_evaluatedAt || !m_evaluatedAt(t, y)) {
			const int res = m_f(t, y, m_f2.data());
			if (res != 0)
				return res;
		}
		if (m_stillValid)
			// the one handed out last first, then the others from the newest
			for (unsigned int i = 0; i <= KEPT; ++i) {
				// With m_nextKept 3 and m_current 0 the order is 0, 2, 1, 31, 30 and so on down to
				// 3, the oldest.
				const unsigned int k = i == 0 ? m_current : (m_nextKept + KEPT - i) % KEPT;
				if ((i > 0 && k == m_current) || !m_valid[k] || !m_stillValid(k))
					continue;
				++m_reuses;
				m_current = k;
				if (m_reused)
					m_reused(k);
				std::copy(m_kept[k].begin(), m_kept[k].end(), m_values.begin());
				std::copy(m_values.begin(), m_values.end(), values);
				return 0;
			}
		if (m_atEvaluationPoint)
			m_atEvaluationPoint(slot);
	}
	++m_evaluations;
	// The slot stays invalid if f fails below, and m_nextKept does not advance, so the next
	// attempt fills the same slot.
	m_valid[slot] = false;
	std::copy(y, y + m_n, m_y.begin());
	for (std::size_t g = 0; g < m_groupColumns.size(); ++g) {
		// the increment of the direct solvers' difference quotients
		for (unsigned int j : m_groupColumns[g]) {
			// The constant part keeps the divisor above zero: y = 0 gives 1e-8, y = 293.15 about
			// 2.9325e-5.
			m_increments[j] = std::fabs(y[j])*1e-7 + 1e-8;
			m_y[j] = y[j] + m_increments[j];
		}
		const int res = m_f(t, m_y.data(), m_f2.data());
		for (unsigned int j : m_groupColumns[g])
			m_y[j] = y[j];
		if (res != 0)
			return res;
		// Columns of a group share no row, so the change in a row belongs to one column alone.
		// ydot must be f(t, y).
		for (unsigned int k : m_groupElements[g])
			values[k] = (m_f2[m_rows[k]] - ydot[m_rows[k]])/m_increments[m_columns[k]];
	}
	if (values != m_values.data())
		std::copy(values, values + m_values.size(), m_values.begin());
	std::copy(m_values.begin(), m_values.end(), m_kept[slot].begin());
	m_valid[slot] = true;
	m_current = slot;
	m_nextKept = (slot + 1) % KEPT;
	return 0;
}

} // namespace RZ
