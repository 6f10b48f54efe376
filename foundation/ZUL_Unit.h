// ZUL::Unit: a small handle naming a unit of the unit table by its id.
#ifndef ZUL_UnitH
#define ZUL_UnitH

#include <string>

namespace ZUL {

/*! A unit of the process-wide unit table (ZUL::UnitList), held as its id. The default unit is
	"undefined" (id 0). Ids are stable across all libraries of the system.
*/
class Unit {
public:
	/*! The unit "undefined". */
	Unit() : m_id(0) {}
	/*! The unit of this name; throws ZUL::Exception "Unit '%1' not found." when the table has
		no such unit.
	*/
	explicit Unit(const std::string & name);

	/*! This unit becomes the unit of that name; throws ZUL::Exception when there is none. */
	void set(const std::string & name);

	unsigned int id() const { return m_id; }
	/*! The unit's name in the table. */
	const std::string & name() const;
	/*! Id of the unit's base unit. */
	unsigned int base_id() const;

	bool operator==(const Unit & other) const { return m_id == other.m_id; }
	bool operator!=(const Unit & other) const { return m_id != other.m_id; }

private:
	/*! Position in the unit table. */
	unsigned int	m_id;
};

} // namespace ZUL

#endif // ZUL_UnitH
