// Unit lookups and unit vector conversion used by the climate tables and charts.
#ifndef MTR_UnitUtilsH
#define MTR_UnitUtilsH

#include <vector>

#include "ZUL_Unit.h"
#include "ZUL_UnitVector.h"

namespace MTR {

/*! The unit with this index of the unit table; throws ZUL::Exception
	"Unit index %1 out of range 0..%2." when the index is not below the table size. */
ZUL::Unit unitFromIndex(unsigned int index);

/*! Factor and operation (ZUL::UnitData::Operation) that convert values of unit 'from' into
	'target'; the same unit gives factor 1 and OP_Multiply. Throws ZUL::Exception for units of
	different base units. */
void relate_to(const ZUL::Unit & from, const ZUL::Unit & target, double & factor, unsigned int & operation);

/*! All units of the table with the base unit of 'unit', in table order (without 'unit' itself
	when excludeSelf is set). Returns whether the list is not empty. */
bool convertible_units(std::vector<ZUL::Unit> & units, const ZUL::Unit & unit, bool excludeSelf);

/*! Converts all values of the vector into the target unit and sets the vector's unit. */
void convert(ZUL::UnitVector & vec, const ZUL::Unit & target);

/*! Converts one value from the vector's unit into the target unit through the base unit,
	where at least one side is a special unit. The logarithmic density units clamp at -50
	(a base value of at most 1e-50 counts as too small): 10^v is 1e-50 for v <= -50.
	Throws ZUL::Exception "Conversion error (square-root of negative number)!" for a negative
	value under a root. */
void convert_special(const ZUL::UnitVector & vec, const ZUL::Unit & target, double & value);

} // namespace MTR

#endif // MTR_UnitUtilsH
