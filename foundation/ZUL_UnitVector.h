// ZUL::UnitVector: a named series of values with one unit (chart and climate series).
#ifndef ZUL_UnitVectorH
#define ZUL_UnitVectorH

#include <cstddef>
#include <string>
#include <vector>

#include "ZUL_Unit.h"

namespace ZUL {

/*! A named series of values in one unit, e.g. 8760 hourly temperatures in "C".
	The member layout (name, unit, values) is shared with the chart library, which takes unit
	vectors by reference.
*/
class UnitVector {
public:
	/*! Empty name, unit "undefined", no values. */
	UnitVector() {}
	/*! Empty name, n values 0. */
	UnitVector(std::size_t n, const Unit & unit) :
		m_unit(unit), m_data(n, 0.0)
	{}
	/*! Empty name, the values of the range [first, last) copied. */
	template <typename InputIterator>
	UnitVector(InputIterator first, InputIterator last, const Unit & unit) :
		m_unit(unit), m_data(first, last)
	{}

	std::string				m_name;
	Unit					m_unit;
	std::vector<double>		m_data;
};

} // namespace ZUL

#endif // ZUL_UnitVectorH
