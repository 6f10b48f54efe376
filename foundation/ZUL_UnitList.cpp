/*
 * Parses the built-in table text into entries whose position in the list is their id, and converts
 * values between entries that share a base unit. A conversion goes from handles to ids to entries;
 * relate_units() then reduces the pair to a single factor or offset, or passes it on to
 * convert_special(), which works through the base unit. Name lookup first goes through an alias
 * map that all lists share and the constructor fills.
 */
#include "ZUL_UnitList.h"

#include <cmath>
#include <istream>
#include <map>
#include <set>
#include <sstream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MathFunctions.h"
#include "ZUL_Unit.h"

namespace ZUL {

namespace {

/*! The built-in unit table; "\xC2\xB5" is the micro sign in UTF-8. Ids follow the reading
	order, so new units go to the end only.
*/
const char * const BUILTIN_UNITS =
	"undefined\n"
	"m * 1e+03 mm * 1e+02 cm * 1e+01 dm\n"
	"m2 * 1e+06 mm2 * 1e+04 cm2 * 1e+02 dm2\n"
	"m3 * 1e+09 mm3 * 1e+06 cm3 * 1e+03 dm3 * 1e+03 L\n"
	"s / 60 min / 3600 h / 86400 d / 3.1536e+07 a % 0 sqrt(s) % 0 sqrt(h) * 1000 ms\n"
	"s/s / 60 min/s / 3600 h/s / 86400 d/s / 3.1536e+07 a/s\n"
	"m/s * 100 cm/s * 360000 cm/h * 8.64e+06 cm/d\n"
	"m2/s * 10000 cm2/s * 3600 m2/h * 3.6e+07 cm2/h\n"
	"m/s2\n"
	"s/m * 1 kg/m2sPa\n"
	"s2/m2\n"
	"kg * 1000 g * 1e+06 mg / 1000 t\n"
	"kg/ms\n"
	"kg/s * 3600 kg/h * 86400 kg/d * 1000 g/s * 3.6e6 g/h * 8.64e+07 g/d * 31536e6 g/a * 1e6 mg/s * 1e9 \xC2\xB5g/s\n"
	"kg/m2 / 100 kg/dm2 * 10 g/dm2 / 10 g/cm2 * 1e6 mg/m2\n"
	"kg/m2s * 1000 g/m2s * 3.6e+06 g/m2h * 86.4e+06 g/m2d * 3600 kg/m2h * 1e6 mg/m2s * 1e9 \xC2\xB5g/m2s * 3.6e9 mg/m2h * 3.6e12 \xC2\xB5g/m2h\n"
	"kg/m3 / 1000 kg/dm3 * 1 g/dm3 / 1000 g/cm3 * 1000 g/m3 * 1e6 mg/m3 / 1000 kg/L * 1 g/L * 1000 mg/L * 1e9 \xC2\xB5g/m3 % 0 log(kg/m3) % 0 log(g/m3) % 0 log(mg/m3) % 0 log(\xC2\xB5g/m3)\n"
	"kg/m3s * 1000 g/m3s * 3.6e+06 g/m3h * 3600 kg/m3h * 1e6 mg/m3s * 1e9 \xC2\xB5g/m3s * 3.6e9 mg/m3h * 3.6e12 \xC2\xB5g/m3h\n"
	"kg/m * 1000 g/m * 1 g/mm / 1000 kg/mm\n"
	"kg/kg * 1000 g/kg * 1e6 mg/kg\n"
	"kg/m2s05 * 60 kg/m2h05\n"
	"J / 1000 kJ / 1e+06 MJ / 3.6e+09 MWh / 3.6e+06 kWh / 3600 Wh\n"
	"J/m2 / 1000 kJ/m2 / 1e+06 MJ/m2 / 1e+09 GJ/m2 / 1e+02 J/dm2 / 1e+04 J/cm2 / 3.6e+06 kWh/m2\n"
	"J/m3 * 1 Ws/m3 / 1000 kJ/m3 / 1e+06 MJ/m3 / 1e+09 GJ/m3 / 1e+03 J/dm3 / 1e+06 J/cm3 / 3.6e+06 kWh/m3\n"
	"J/m3s / 1000 kJ/m3s / 1e+06 MJ/m3s / 1000 J/dm3s / 1e+06 J/cm3s * 3600 J/m3h * 1 W/m3 / 1000 kW/m3 / 1e+06 MW/m3 / 1000 W/dm3 / 1e+06 W/cm3 / 1e+09 W/mm3\n"
	"J/m3K / 1000 kJ/m3K\n"
	"J/s * 3600 J/h * 86400 J/d * 86.4 kJ/d * 1 W / 1000 kW / 1e+06 MW * 1 Nm/s\n"
	"J/kg / 1000 kJ/kg\n"
	"J/kgK / 1000 kJ/kgK * 1 Ws/kgK / 1000 J/gK / 1000 Ws/gK\n"
	"J/K / 1000 kJ/K\n"
	"J/m2s * 1 W/m2 / 1000 kW/m2 / 1e+06 MW/m2 / 100 W/dm2 / 10000 W/cm2\n"
	"W/mK / 1000 kW/mK\n"
	"W/m2K\n"
	"W/m2K2\n"
	"W/mK2\n"
	"L/m2s * 3600 L/m2h * 86400 L/m2d * 86400 mm/d * 3600 mm/h\n"
	"L/m3s * 3600 L/m3h\n"
	"m3/m2s * 3600 m3/m2h * 1000 dm3/m2s * 3.6e+06 dm3/m2h\n"
	"m3/m2sPa * 3600 m3/m2hPa\n"
	"m3/s * 3600 m3/h * 1000 dm3/s * 3.6e+06 dm3/h * 86400 m3/d * 31536000 m3/a\n"
	"m3/m3 * 100 Vol%\n"
	"m3/m3d * 100 Vol%/d\n"
	"--- * 100 % * 1 1 * 10 1/10 * 8 1/8\n"
	"---/d * 100 %/d\n"
	"K - 273.15 C\n"
	"1/K\n"
	"K/m\n"
	"m2s/kg\n"
	"Pa / 100 hPa / 1000 kPa * 1e-02 mbar * 1e-02 mBar * 1e-05 bar * 1e-05 Bar * 0.000145038 PSI * 0.00750062 Torr\n"
	"1/Pa\n"
	"Pa/m / 1000 kPa/m\n"
	"Lux / 1000 kLux\n"
	"Rad * 57.2958 Deg\n"
	"m2/kg\n"
	"m2K/W\n"
	"1/m / 100 1/cm\n"
	"logcm\n"
	"logm\n"
	"logPa\n"
	"K/Pa\n"
	"mol/kg / 1000 mol/g\n"
	"eq/kg * 1000 meq/kg\n"
	"kg/mol * 1000 g/mol\n"
	"J/mol / 1000 kJ/mol\n"
	"1/logcm\n"
	"mol/m3 / 1000 mol/L / 1000 mol/dm3 / 1e+06 mol/cm3 / 1 mmol/L / 1 mM\n"
	"mol/s * 1e+03 mmol/s * 3600 mol/h * 86400 mol/d * 31536000 mol/a\n"
	"mol * 1e+03 mmol / 1000 kmol\n"
	"mol/m3s\n"
	"1/m3s\n"
	"eq / 1000 keq\n"
	"-\n"
	"mm/mK / 1000 m/mK\n"
	"m3m/m3m * 1000 m3mm/m3m * 1 m/m * 1000 mm/m\n"
	"kg/m3sK * 1000 g/m3sK * 3.6e+06 g/m3hK * 3600 kg/m3hK * 1e6 mg/m3sK * 1e9 \xC2\xB5g/m3sK * 3.6e9 mg/m3hK * 3.6e12 \xC2\xB5g/m3hK\n"
	"1/s * 60 1/min * 3600 1/h\n"
	"W/m2s * 3600.0000000 W/m2h / 1000.0000000 kW/m2s / 1.000000e+06 MW/m2s / 100.0000000 W/dm2s / 10000.0000000 W/cm2s\n"
	"Person/m2\n"
	"m2/Person\n"
	"W/Person / 1000 kW/Person\n"
	"W/K\n"
	"kWh/m2a\n"
	"kWh/a\n"
	"m2/m3\n"
	"Kh\n"
	"Pas\n";

/*! The special units with their conversion functions. */
const char * const SQRT_S		= "sqrt(s)";
// These names are compared byte for byte with the table entries, so a special unit renamed in the
// table must be renamed here too, or convert_special() throws for it.
const char * const SQRT_H		= "sqrt(h)";
const char * const LOG_KG_M3	= "log(kg/m3)";
const char * const LOG_G_M3		= "log(g/m3)";
const char * const LOG_MG_M3	= "log(mg/m3)";
// The micro sign must have the same two bytes as in the table text.
const char * const LOG_UG_M3	= "log(\xC2\xB5g/m3)";

/*! Unit-name aliases; filled when the table is built. */
std::map<std::string, std::string> & unitNameAliases() {
	// A function-local static exists from the first call on, so the map is ready even when a list
	// is built during static initialization.
	static std::map<std::string, std::string> aliases;
	return aliases;
}

// A base unit passes both this test and isAdditive(): it acts as factor 1 here and as offset 0
// there, so it can pair with either kind of relation.
bool isMultiplicative(int op) {
	return op == UnitData::OP_Base || op == UnitData::OP_Multiply || op == UnitData::OP_Divide;
}

bool isAdditive(int op) {
	return op == UnitData::OP_Base || op == UnitData::OP_Add || op == UnitData::OP_Subtract;
}

int operationFromChar(char c) {
	switch (c) {
		case '%' : return UnitData::OP_Special;
		case '*' : return UnitData::OP_Multiply;
		case '+' : return UnitData::OP_Add;
		case '-' : return UnitData::OP_Subtract;
		case '/' : return UnitData::OP_Divide;
		default  : return UnitData::OP_Base;	// converts like a base unit
	}
}

} // namespace


UnitList & UnitList::instance() {
	static UnitList list;
	return list;
}


UnitList::UnitList() {
	std::istringstream in(BUILTIN_UNITS);
	// The aliases play no part in reading; the duplicate check sees only the names in the text.
	read(in, true);
	std::map<std::string, std::string> & aliases = unitNameAliases();
	// The map is shared, so each further list that is built empties and refills it.
	aliases.clear();
	aliases["l/m2s"] = "L/m2s";
	aliases["l/m2h"] = "L/m2h";
	aliases["l/m2d"] = "L/m2d";
	aliases["l/m3s"] = "L/m3s";
	aliases["l/m3h"] = "L/m3h";
}


UnitList::~UnitList() {
}


bool UnitList::read(std::istream & in, bool overwrite) {
	const char * const FUNC_ID = "[UnitList::read]";
	// A filled list is kept without looking at the stream, so even a failed stream gives true
	// here.
	if (!overwrite && !empty())
		return true;
	if (!in)
		return false;
	if (overwrite)
		clear();

	// The list is empty at this point, either cleared or never filled, so this set covers all
	// names the list will hold.
	std::set<std::string> names;
	unsigned int nextId = 0;
	unsigned int baseId = 0;
	std::string line;
	while (in.good() && std::getline(in, line)) {
		std::istringstream lineStrm(line);
		std::string name;
		if (!(lineStrm >> name))
			continue;	// an empty line uses no id
		if (!names.insert(name).second)
			throw Exception(ArgString("Duplicate unit '%1' defined.").arg(name), FUNC_ID);
		// baseId equals nextId here, which gives the base unit its own id as base. Ids must rise
		// by one with each add(), because retrieve() uses the id as the list position.
		add(new UnitData(static_cast<int>(nextId), name, baseId, 1, UnitData::OP_Base));
		unsigned int lastId = nextId++;

		char opChar;
		double factor;
		// Extraction skips blanks and a name runs to the next blank, so names may contain operator
		// characters: in "--- * 100 % * 1 1" the related units are "%" with factor 100 and "1"
		// with factor 1. An incomplete triple ends the loop and the rest of the line is ignored.
		while (lineStrm >> opChar >> factor >> name) {
			if (!names.insert(name).second)
				throw Exception(ArgString("Duplicate unit '%1' defined.").arg(name), FUNC_ID);
			add(new UnitData(static_cast<int>(nextId), name, baseId, factor, operationFromChar(opChar)));
			lastId = nextId++;
		}
		nextId = lastId + 1;
		baseId = nextId;
	}
	return !empty();
}


const UnitData & UnitList::retrieve(unsigned int index) const {
	const char * const FUNC_ID = "[UnitList::retrieve]";
	// The signed cast makes the upper limit in the message -1 for an empty list instead of a huge
	// unsigned number.
	if (index >= size())
		throw Exception(ArgString("[UnitList::retrieve]  Unit index %1 out of range 0..%2!")
						.arg(index).arg(static_cast<long long>(size()) - 1), FUNC_ID);
	return *(*this)[index];
}


// Searches the entries from the front, after replacing an alias by its table name: "l/m2h" is
// searched as "L/m2h". The cost grows with the table, so code that converts often does better to
// keep a Unit or its id.
const UnitData * UnitList::retrieveByName(const std::string & name) const {
	const std::map<std::string, std::string> & aliases = unitNameAliases();
	std::map<std::string, std::string>::const_iterator alias = aliases.find(name);
	const std::string & lookedUp = (alias != aliases.end()) ? alias->second : name;
	for (const UnitData * u : *this) {
		if (u->m_name == lookedUp)
			return u;
	}
	return nullptr;
}


void UnitList::relate_units(const UnitData & from, const UnitData & to, double & factor, unsigned int & operation) const {
	const char * const FUNC_ID = "[UnitList::relate_units]";
	// Both outputs are set before any test, so the return for identical units already means "leave
	// the value alone". This also covers a special unit converted to itself.
	operation = UnitData::OP_Base;
	factor = 1;
	if (from.m_id == to.m_id)
		return;
	// Ids differ from here on, and units of one line have a single base, so at most one of the two
	// can be the base unit.
	if (from.m_baseId != to.m_baseId)
		throw Exception("Can't relate unit [" + from.m_name + "] to [" + to.m_name + "]!", FUNC_ID);

	// Must come before the tests below, which accept no special unit. The factor stays 1 and has
	// no meaning for this operation; the factor 0 of the special entries in the table is never
	// used.
	if (from.m_operation == UnitData::OP_Special || to.m_operation == UnitData::OP_Special) {
		operation = UnitData::OP_Special;
		return;
	}

	if (isMultiplicative(from.m_operation) && isMultiplicative(to.m_operation)) {
		// value_to = value_from * (from -> base multiplier) * (base -> to multiplier)
		if ((from.m_operation == UnitData::OP_Multiply && from.m_factor == 0) ||
			(to.m_operation == UnitData::OP_Divide && to.m_factor == 0))
		{
			// Only the two factors that are divided by below are tested: that of a '*' source and
			// that of a '/' target.
			throw Exception("Div by zero! (tried to convert [" + from.m_name + "] to [" + to.m_name + "] )!", FUNC_ID);
		}
		// For "min" to "h" the source gives 60 and the target 1/3600, together 1/60, so 90 min
		// become 1.5 h.
		double fromToBase = 1;
		if (from.m_operation == UnitData::OP_Multiply)
			fromToBase = 1 / from.m_factor;
		else if (from.m_operation == UnitData::OP_Divide)
			fromToBase = from.m_factor;
		double baseToTo = 1;
		if (to.m_operation == UnitData::OP_Multiply)
			baseToTo = to.m_factor;
		else if (to.m_operation == UnitData::OP_Divide)
			baseToTo = 1 / to.m_factor;
		factor = fromToBase * baseToTo;
		operation = UnitData::OP_Multiply;
		return;
	}

	if (isAdditive(from.m_operation) && isAdditive(to.m_operation)) {
		// value_to = value_from + (from -> base offset) + (base -> to offset)
		double fromToBase = 0;
		// Going to the base undoes the relation, hence the reversed signs. "C" is "K" minus
		// 273.15, so "C" to "K" adds 273.15 and 20 becomes 293.15; "K" to "C" adds -273.15.
		if (from.m_operation == UnitData::OP_Add)
			fromToBase = -from.m_factor;
		else if (from.m_operation == UnitData::OP_Subtract)
			fromToBase = from.m_factor;
		double baseToTo = 0;
		if (to.m_operation == UnitData::OP_Add)
			baseToTo = to.m_factor;
		else if (to.m_operation == UnitData::OP_Subtract)
			baseToTo = -to.m_factor;
		factor = fromToBase + baseToTo;
		operation = UnitData::OP_Add;
		return;
	}

	// One unit is additive and the other multiplicative here, and neither is the base, since a
	// base unit would have passed one of the pairs above. The source decides which message is
	// thrown.
	if (isAdditive(from.m_operation))
		throw Exception("* and / operations not allowed when using + and - operations! (tried to convert ["
						+ from.m_name + "] to [" + to.m_name + "] )!", FUNC_ID);
	throw Exception("+ and - operations not allowed when using * and / operations! (tried to convert ["
					+ from.m_name + "] to [" + to.m_name + "] )!", FUNC_ID);
}


void UnitList::convert(const UnitData & from, const UnitData & to, double & value) const {
	double factor;
	unsigned int operation;
	// Throws for units that cannot be related, before the value is touched.
	relate_units(from, to, factor, operation);
	switch (operation) {
		case UnitData::OP_Add		: value += factor; break;
		case UnitData::OP_Multiply	: value *= factor; break;
		case UnitData::OP_Special	: convert_special(from, to, value); break;
		default : break;
	}
}


void UnitList::convert(unsigned int fromId, unsigned int toId, double & value) const {
	// retrieve() checks both ids, so an id outside the table throws instead of reading past the
	// list.
	convert(retrieve(fromId), retrieve(toId), value);
}


void UnitList::convert(const Unit & from, const Unit & to, double & value) const {
	convert(from.id(), to.id(), value);
}


// Works in two steps, source to base and base to target, so each special unit needs only its
// relation to the base. Expects both units to share a base; convert() has that checked by
// relate_units() before it calls this. The calls back to convert() cannot recurse endlessly,
// because each pairs a non-special unit with the base unit.
void UnitList::convert_special(const UnitData & from, const UnitData & to, double & value) const {
	const char * const FUNC_ID = "[UnitList::convert_special]";
	const UnitData & base = retrieve(from.m_baseId);

	// to the base unit
	if (from.m_operation == UnitData::OP_Special) {
		// The value is a root or a logarithm, so it is squared or raised to a power of ten and
		// then scaled to the base: 2 in "sqrt(h)" gives 4 * 3600 = 14400 s, and 3 in "log(g/m3)"
		// gives 1000 / 1000 = 1 kg/m3.
		const std::string & n = from.m_name;
		if (n == SQRT_S)
			value = value * value;
		else if (n == SQRT_H)
			value = value * value * 3600;
		else if (n == LOG_KG_M3)
			value = f_pow10(value);
		else if (n == LOG_G_M3)
			value = f_pow10(value) / 1000;
		else if (n == LOG_MG_M3)
			value = f_pow10(value) / 1e6;
		else if (n == LOG_UG_M3)
			value = f_pow10(value) / 1e9;
		else
			throw Exception("No conversion defined for special unit [" + n + "]!", FUNC_ID);
	}
	else {
		// A source that is itself the base comes back unchanged, as identical ids need no
		// conversion.
		convert(from, base, value);
	}

	// from the base unit to the target
	if (to.m_operation != UnitData::OP_Special) {
		convert(base, to, value);
		return;
	}
	const std::string & n = to.m_name;
	if (n == SQRT_S || n == SQRT_H) {
		// The value is in seconds by now, so the test applies to the converted time and not to the
		// number passed in.
		if (value < 0)
			throw Exception("Trying to take square root of negative number!", FUNC_ID);
		// Scaling to hours must happen under the root: 14400 s / 3600 is 4, which gives 2 in
		// "sqrt(h)".
		value = (n == SQRT_S) ? std::sqrt(value) : std::sqrt(value / 3600);
	}
	else if (n == LOG_KG_M3 || n == LOG_G_M3 || n == LOG_MG_M3 || n == LOG_UG_M3) {
		// Zero is refused as well, since it has no logarithm; a concentration of 0 therefore
		// throws instead of giving minus infinity.
		if (value <= 0)
			throw Exception("Trying to take logarithm of zero or negative number!", FUNC_ID);
		// The scales match the factors of the plain units "g/m3", "mg/m3" and "\xC2\xB5g/m3" in
		// the table and the divisors used above; all three places must agree or a round trip
		// changes the value. 1 kg/m3 in "log(mg/m3)" is the logarithm of 1e6, which is 6.
		double scale = 1;
		if (n == LOG_G_M3)
			scale = 1000;
		else if (n == LOG_MG_M3)
			scale = 1e6;
		else if (n == LOG_UG_M3)
			scale = 1e9;
		value = f_log10(value * scale);
	}
	else {
		// Reached by a '%' entry whose name has no formula here: a new special unit needs a branch
		// in both halves of this method.
		throw Exception("No conversion defined for special unit [" + n + "]!", FUNC_ID);
	}
}

} // namespace ZUL
