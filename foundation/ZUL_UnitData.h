// ZUL::UnitData: one entry of the unit table (name and relation to its base unit).
#ifndef ZUL_UnitDataH
#define ZUL_UnitDataH

#include <string>

namespace ZUL {

/*! A unit of the unit table and its relation to the base unit of its line.
	With the factor f, a value in this unit is the value in the base unit
	times f ('*'), divided by f ('/'), plus f ('+') or minus f ('-');
	special units ('%', such as "sqrt(h)" or "log(g/m3)") convert through a function chosen by
	their name.
*/
class UnitData {
public:
	/*! Relation to the base unit. */
	enum Operation {
		OP_Base			= 0,
		OP_Add			= 1,
		OP_Subtract		= 2,
		OP_Multiply		= 3,
		OP_Divide		= 4,
		OP_Special		= 5
	};

	UnitData(int id, const std::string & name, unsigned int baseId, double factor, int operation) :
		m_id(id), m_name(name), m_baseId(baseId), m_factor(factor), m_operation(operation)
	{}

	/*! Position in the table, from 0. */
	int				m_id;
	/*! Name (UTF-8), compared byte by byte and case-sensitively. */
	std::string		m_name;
	/*! Id of the base unit; a base unit has its own id. */
	unsigned int	m_baseId;
	/*! Number of the relation; 1 for a base unit. */
	double			m_factor;
	/*! One of Operation. */
	int				m_operation;
};

} // namespace ZUL

#endif // ZUL_UnitDataH
