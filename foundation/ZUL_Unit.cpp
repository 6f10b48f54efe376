/*
 * Connects the unit handle to the process-wide table. A name is searched once and only its id is
 * kept; name() and base_id() read the table entry again on each call.
 */
#include "ZUL_Unit.h"

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_UnitList.h"

namespace ZUL {

Unit::Unit(const std::string & name) {
	const char * const FUNC_ID = "[Unit::Unit]";
	const UnitData * u = UnitList::instance().retrieveByName(name);
	if (u == nullptr)
		throw Exception(ArgString("Unit '%1' not found.").arg(name), FUNC_ID);
	m_id = static_cast<unsigned int>(u->m_id);
}


void Unit::set(const std::string & name) {
	const char * const FUNC_ID = "[Unit::set]";
	const UnitData * u = UnitList::instance().retrieveByName(name);
	// The throw comes before the assignment, so an unknown name leaves the handle at its former
	// unit.
	if (u == nullptr)
		throw Exception(ArgString("Unit '%1' not found.").arg(name), FUNC_ID);
	m_id = static_cast<unsigned int>(u->m_id);
}


const std::string & Unit::name() const {
	return UnitList::instance().retrieve(m_id).m_name;
}


unsigned int Unit::base_id() const {
	return UnitList::instance().retrieve(m_id).m_baseId;
}

} // namespace ZUL
