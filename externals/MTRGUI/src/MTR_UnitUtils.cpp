/*
 * Looks up units in the shared unit table and converts single values or whole vectors between
 * them. A vector conversion asks the table for a factor and an operation, then adds, multiplies
 * or, for units with no linear relation, sends every value through the base unit. The vector takes
 * its new unit last, because the special conversion still reads the old one from it.
 */
#include "MTR_UnitUtils.h"

#include <cmath>
#include <string>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_UnitData.h"
#include "ZUL_UnitList.h"

namespace MTR {

namespace {

/*! Scale of a logarithmic density unit to kg/m3 (log10 of value * scale), 0 for other units. */
double logDensityScale(const std::string & name) {
	if (name == "log(kg/m3)")				return 1;
	if (name == "log(g/m3)")				return 1000;
	if (name == "log(mg/m3)")				return 1e6;
	if (name == "log(\xC2\xB5g/m3)")		return 1e9;
	return 0;
}

// Smallest density the logarithmic units show; below it the value reads -50.
const double SMALLEST_DENSITY = 1e-50;

} // namespace


ZUL::Unit unitFromIndex(unsigned int index) {
	const char * const FUNC_ID = "[Unit::Unit]";
	const ZUL::UnitList & list = ZUL::UnitList::instance();
	if (index >= list.size())
		throw ZUL::Exception(ZUL::ArgString("Unit index %1 out of range 0..%2.")
							 .arg(index).arg(static_cast<unsigned int>(list.size() - 1)), FUNC_ID);
	return ZUL::Unit(list.retrieve(index).m_name);
}


void relate_to(const ZUL::Unit & from, const ZUL::Unit & target, double & factor, unsigned int & operation) {
	// Equal units are settled without the table.
	if (from == target) {
		factor = 1;
		operation = ZUL::UnitData::OP_Multiply;
		return;
	}
	const ZUL::UnitList & list = ZUL::UnitList::instance();
	list.relate_units(list.retrieve(from.id()), list.retrieve(target.id()), factor, operation);
}


bool convertible_units(std::vector<ZUL::Unit> & units, const ZUL::Unit & unit, bool excludeSelf) {
	units.clear();
	const ZUL::UnitList & list = ZUL::UnitList::instance();
	const unsigned int baseId = unit.base_id();
	for (unsigned int i = 0; i < list.size(); ++i) {
		const ZUL::UnitData & data = list.retrieve(i);
		// Units are convertible into each other when they share the base unit.
		if (data.m_baseId != baseId)
			continue;
		if (excludeSelf && i == unit.id())
			continue;
		units.push_back(ZUL::Unit(data.m_name));
	}
	return !units.empty();
}


void convert(ZUL::UnitVector & vec, const ZUL::Unit & target) {
	if (vec.m_unit == target)
		return;
	double factor;
	unsigned int operation;
	relate_to(vec.m_unit, target, factor, operation);
	switch (operation) {
		case ZUL::UnitData::OP_Add :
			for (double & v : vec.m_data)
				v += factor;
			break;
		case ZUL::UnitData::OP_Multiply :
			for (double & v : vec.m_data)
				v *= factor;
			break;
		case ZUL::UnitData::OP_Special :
			// Each value is replaced in place; vec.m_unit must stay the source unit until the loop
			// has ended.
			for (double & v : vec.m_data)
				convert_special(vec, target, v);
			break;
		default : ;
	}
	vec.m_unit = target;
}


void convert_special(const ZUL::UnitVector & vec, const ZUL::Unit & target, double & value) {
	const char * const FUNC_ID = "[UnitVector::convert_special]";
	try {
		const ZUL::UnitList & list = ZUL::UnitList::instance();
		const ZUL::UnitData & from = list.retrieve(vec.m_unit.id());
		const ZUL::UnitData & base = list.retrieve(from.m_baseId);
		const ZUL::UnitData & to = list.retrieve(target.id());

		// to the base unit
		double scale = logDensityScale(from.m_name);
		// Example: -3 in log(g/m3) is 0.001 / 1000 = 1e-6 kg/m3, which is log10(1e-6 * 1e6) = 0 in
		// log(mg/m3). A value of -50 or less becomes the smallest density whatever the scale, so
		// it reads -50 again in any logarithmic unit.
		if (scale != 0)
			value = (value <= -50) ? SMALLEST_DENSITY : std::pow(10.0, value) / scale;
		else if (from.m_name == "sqrt(s)")
			value = value * value;
		else if (from.m_name == "sqrt(h)")
			value = value * value * 3600;
		else
			list.convert(from, base, value);

		// from the base unit to the target
		scale = logDensityScale(to.m_name);
		if (scale != 0) {
			value = (value <= SMALLEST_DENSITY) ? -50 : std::log10(value * scale);
		}
		else if (to.m_name == "sqrt(s)" || to.m_name == "sqrt(h)") {
			// Checked before std::sqrt, which would return NaN. Through the base unit, 2 sqrt(h)
			// is 4 * 3600 = 14400 s and then 120 sqrt(s).
			if (value < 0)
				throw ZUL::Exception("Conversion error (square-root of negative number)!", FUNC_ID);
			value = (to.m_name == "sqrt(s)") ? std::sqrt(value) : std::sqrt(value / 3600);
		}
		else {
			list.convert(base, to, value);
		}
	}
	catch (ZUL::Exception & ex) {
		// The square-root error raised above passes unchanged; errors from the unit table are
		// wrapped with the context of this function.
		if (ex.messages().back().second == FUNC_ID)
			throw;
		throw ZUL::Exception(ex, "Conversion error.", FUNC_ID);
	}
}

} // namespace MTR
