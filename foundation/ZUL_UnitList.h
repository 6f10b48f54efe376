// ZUL::UnitList: the process-wide table of physical units and the conversions between them.
#ifndef ZUL_UnitListH
#define ZUL_UnitListH

#include <iosfwd>
#include <string>

#include "ZUL_ptr_list.h"
#include "ZUL_UnitData.h"

namespace ZUL {

class Unit;

/*! The unit table: every unit belongs to a base unit and is related to it by a factor or an
	offset, so values convert between any two units of the same base:
	\code
	double v = 20;
	ZUL::UnitList::instance().convert(ZUL::Unit("C"), ZUL::Unit("K"), v);   // v = 293.15
	\endcode
	The built-in table is compiled in; its order fixes the unit ids, which other libraries
	store ("undefined" 0, "m" 1, "s" 14, "K" 191, "C" 192, ...), so entries are only ever
	appended. instance() reads it on first use.

	Table text: one line per base unit, the base unit's name followed by triples of operation
	character ('*', '/', '+', '-', '%'), factor and name of each related unit.
*/
class UnitList : public ptr_list<UnitData> {
public:
	/*! The process-wide table, built on first use (thread-safe) and kept to program exit. */
	static UnitList & instance();

	/*! Reads the built-in table and sets up the unit-name aliases ("l/m2h" for "L/m2h", ...). */
	UnitList();
	~UnitList() override;

	/*! Reads a unit table text. Without overwrite a non-empty list stays as it is (returns true);
		with overwrite the units are replaced. Returns true when the list then holds units,
		false for a failed stream. A name defined twice throws ZUL::Exception.
	*/
	bool read(std::istream & in, bool overwrite);

	/*! The unit with this id; throws ZUL::Exception for an index out of range. */
	const UnitData & retrieve(unsigned int index) const;
	/*! The unit of this name (after the alias map), or null. */
	const UnitData * retrieveByName(const std::string & name) const;

	/*! How values convert from one unit to another: operation UnitData::OP_Base (nothing to do),
		OP_Add (add the factor), OP_Multiply (multiply by the factor) or OP_Special
		(convert_special()). Throws ZUL::Exception for units of different base units, for mixed
		additive and multiplicative relations and for a zero divisor.
	*/
	void relate_units(const UnitData & from, const UnitData & to, double & factor, unsigned int & operation) const;

	/*! Converts a value in place; throws as relate_units() and convert_special(). */
	void convert(const UnitData & from, const UnitData & to, double & value) const;
	/*! The same for unit ids. */
	void convert(unsigned int fromId, unsigned int toId, double & value) const;
	/*! The same for unit handles. */
	void convert(const Unit & from, const Unit & to, double & value) const;

	/*! Conversion through a special unit: to the base unit (square, power of ten), then to the
		target (square root, decimal logarithm). Throws ZUL::Exception for a negative value under
		the root and a value at or below 0 under the logarithm.
	*/
	void convert_special(const UnitData & from, const UnitData & to, double & value) const;
};

} // namespace ZUL

#endif // ZUL_UnitListH
