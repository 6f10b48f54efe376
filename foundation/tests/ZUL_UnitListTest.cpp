// Tests of the unit table, unit handles, unit vectors and the conversions between units.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "ZUL_Exception.h"
#include "ZUL_ptr_list.h"
#include "ZUL_Unit.h"
#include "ZUL_UnitList.h"
#include "ZUL_UnitVector.h"

namespace {

// convert() overwrites its third argument. Here that is this function's own copy, so the caller's
// number stays unchanged. An unknown name throws from the Unit constructor.
double converted(const char * from, const char * to, double value) {
	ZUL::UnitList::instance().convert(ZUL::Unit(from), ZUL::Unit(to), value);
	return value;
}

/*! Message of the exception thrown by converting value from one unit to another. */
std::string conversionError(const char * from, const char * to, double value) {
	try {
		converted(from, to, value);
	}
	catch (ZUL::Exception & ex) {
		return ex.what();
	}
	// Returned as text, so that a conversion that wrongly succeeds shows up as a string mismatch
	// in the caller's EXPECT_EQ.
	return "no exception";
}

} // namespace


TEST(UnitListTest, BuiltInTableIds) {
	const ZUL::UnitList & list = ZUL::UnitList::instance();
	// Fatal, since the ids below and the out-of-range text further down rest on this table size.
	ASSERT_EQ(list.size(), 281u);
	const std::pair<const char *, unsigned int> ids[] = {
		{ "undefined", 0 }, { "m", 1 }, { "dm", 4 }, { "s", 14 }, { "ms", 21 }, { "kg", 39 },
		{ "log(\xC2\xB5g/m3)", 80 }, { "J", 98 }, { "W", 137 }, { "L/m2s", 161 }, { "L/m2h", 162 },
		{ "---", 184 }, { "%", 185 }, { "K", 191 }, { "C", 192 }, { "Pa", 196 }, { "-", 247 },
		{ "1/h", 264 }, { "W/m2h", 266 }, { "Pas", 280 },
		{ "l/m2h", 162 }, { "l/m3h", 167 }	// aliases
	};
	for (const auto & c : ids) {
		EXPECT_EQ(ZUL::Unit(c.first).id(), c.second) << c.first;
		// The entry's own id must equal the index it is stored at; the cast is needed because m_id
		// is signed and the argument is not.
		EXPECT_EQ(list.retrieve(c.second).m_id, static_cast<int>(c.second));
	}
	// C refers to K as its base, and K, being a base unit, refers to itself.
	EXPECT_EQ(list.retrieve(192).m_baseId, 191u);
	EXPECT_EQ(list.retrieve(191).m_baseId, 191u);
	EXPECT_EQ(list.retrieve(247).m_baseId, 247u);	// "-" is unrelated to "---"
	EXPECT_EQ(ZUL::Unit("C").name(), "C");
	EXPECT_EQ(ZUL::Unit("min").base_id(), 14u);
	EXPECT_EQ(ZUL::Unit().name(), "undefined");
	// Two units whose names differ in case alone must stay separate entries.
	EXPECT_EQ(list.retrieveByName("mBar")->m_id, 200);
	EXPECT_EQ(list.retrieveByName("mbar")->m_id, 199);
	// A lookup by name reports an unknown unit with a null pointer, whereas the Unit constructor
	// and set() throw.
	EXPECT_EQ(list.retrieveByName("celsius"), nullptr);

	try {
		ZUL::Unit u("celsius");
		// Reached only when the constructor did not throw; FAIL() then ends the test.
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Unit 'celsius' not found.");
		EXPECT_EQ(ex.messages().back().second, "[Unit::Unit]");
	}
	ZUL::Unit u;
	u.set("Deg");
	EXPECT_EQ(u.id(), 211u);
	EXPECT_THROW(u.set("deg"), ZUL::Exception);	// names are case-sensitive
	// A refused name leaves the unit as it was, so the id is still that of Deg.
	EXPECT_EQ(u.id(), 211u);

	try {
		// With 281 entries the last valid index is 280, so this is the first one outside.
		list.retrieve(281);
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "[UnitList::retrieve]  Unit index 281 out of range 0..280!");
	}
}


TEST(UnitListTest, Conversions) {
	struct Case {
		const char	*from;
		const char	*to;
		double		value;
		double		expected;
	};
	// The special units go through their base: 4 sqrt(h) is 4² = 16 h, hence 57600 s, and 0
	// log(mg/m3) is 1 mg/m3 = 1e-6 kg/m3, hence -6. In the plain rows a factor applies, as in 4 of
	// 1/8 = 0.5 = 50 %.
	const Case cases[] = {
		{ "C",			"K",			20,			293.15 },
		{ "K",			"C",			300,		26.85 },
		{ "h",			"min",			2,			120 },
		{ "h",			"s",			1,			3600 },
		{ "a",			"s",			1,			31536000 },
		{ "s",			"ms",			0.25,		250 },
		{ "kWh",		"MJ",			1,			3.6 },
		{ "W",			"kW",			1,			0.001 },
		{ "bar",		"Pa",			1,			1e5 },
		{ "Rad",		"Deg",			1,			57.2958 },
		{ "mol/m3",		"mmol/L",		1,			1 },
		{ "m3/m3",		"Vol%",			1,			100 },
		{ "---",		"%",			0.5,		50 },
		{ "1/8",		"%",			4,			50 },
		{ "1/h",		"1/s",			3600,		1 },
		{ "kg/m2s",		"g/m2h",		1,			3.6e6 },
		{ "g/dm3",		"mg/L",			2,			2000 },
		{ "l/m2h",		"mm/h",			3,			3 },
		{ "J/m2s",		"W/m2",			7,			7 },
		{ "kJ/d",		"W",			86.4,		1 },
		{ "\xC2\xB5g/m3", "mg/m3",		1000,		1 },
		{ "m",			"m",			4,			4 },
		// special units
		{ "sqrt(h)",	"s",			4,			57600 },
		{ "s",			"sqrt(h)",		3600,		1 },
		{ "sqrt(h)",	"sqrt(s)",		1,			60 },
		{ "sqrt(s)",	"min",			60,			60 },
		{ "g/m3",		"log(g/m3)",	100,		2 },
		{ "log(g/m3)",	"kg/m3",		3,			1 },
		{ "log(mg/m3)",	"log(kg/m3)",	0,			-6 },
		{ "mg/m3",		"log(\xC2\xB5g/m3)", 1,		3 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
		const double v = converted(c.from, c.to, c.value);
		// The tolerance is relative above 1 and absolute below: 3.6e6 may be off by 3.6e-6, 0.001
		// by 1e-12. For Rad to Deg this demands the rounded factor 57.2958; the exact 57.29577951
		// would fail.
		EXPECT_NEAR(v, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected)));
		// and back
		EXPECT_NEAR(converted(c.to, c.from, v), c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
	}
	// by ids
	double v = 1;
	// Id 14 is s, and one unit of id 15 must give 60 of it.
	ZUL::UnitList::instance().convert(15u, 14u, v);
	EXPECT_DOUBLE_EQ(v, 60);
}


TEST(UnitListTest, EveryUnitRoundTripsThroughItsBase) {
	const ZUL::UnitList & list = ZUL::UnitList::instance();
	for (unsigned int i = 0; i < list.size(); ++i) {
		const ZUL::UnitData & u = list.retrieve(i);
		const ZUL::UnitData & base = list.retrieve(u.m_baseId);
		// A base has to be its own base, so one step from any unit ends the chain.
		EXPECT_EQ(base.m_baseId, base.m_id) << u.m_name;
		// The start value is positive, so that neither a square root nor a logarithm is refused on
		// the way back.
		double v = 1.5;
		list.convert(u, base, v);
		EXPECT_TRUE(std::isfinite(v)) << u.m_name;
		list.convert(base, u, v);
		EXPECT_NEAR(v, 1.5, 1e-12) << u.m_name;
	}
}


TEST(UnitListTest, IncompatibleUnitsAndBadValues) {
	EXPECT_EQ(conversionError("m", "s", 1), "Can't relate unit [m] to [s]!");
	// Both units exist in the table, but they belong to different bases (191 for C), so no factor
	// can link them.
	EXPECT_EQ(conversionError("C", "%", 1), "Can't relate unit [C] to [%]!");
	EXPECT_EQ(conversionError("-", "---", 1), "Can't relate unit [-] to [---]!");
	EXPECT_EQ(conversionError("s", "sqrt(s)", -1), "Trying to take square root of negative number!");
	EXPECT_EQ(conversionError("kg/m3", "log(kg/m3)", 0), "Trying to take logarithm of zero or negative number!");
	EXPECT_EQ(conversionError("log(kg/m3)", "kg/m3", 51), "Exponent too large in power function, exponent = 51");

	// mixed additive and multiplicative relations of one base (table text with a '+' unit)
	ZUL::UnitList list;
	// K gets id 0 and is the base, C is id 1 and R is id 2. C is linked to K by an offset and R by
	// a factor.
	std::istringstream table("K - 273.15 C * 1.8 R\n");
	ASSERT_TRUE(list.read(table, true));
	double factor;
	unsigned int op;
	try {
		// The result is a single factor with a single operation, which cannot express an offset
		// followed by a multiplication; so C to R must throw, and R to C below as well.
		list.relate_units(list.retrieve(1), list.retrieve(2), factor, op);
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "* and / operations not allowed when using + and - operations! (tried to convert [C] to [R] )!");
		EXPECT_EQ(ex.messages().back().second, "[UnitList::relate_units]");
	}
	EXPECT_THROW(list.relate_units(list.retrieve(2), list.retrieve(1), factor, op), ZUL::Exception);
	// From the base to R one relation is enough, so the same table still converts here.
	list.relate_units(list.retrieve(0), list.retrieve(2), factor, op);
	EXPECT_EQ(op, 3u);
	EXPECT_DOUBLE_EQ(factor, 1.8);

	// x to m would have to undo a multiplication by 0, and m to y divides by 0 directly; both must
	// be refused instead of giving infinity.
	std::istringstream zero("m * 0 x / 0 y\n");
	ASSERT_TRUE(list.read(zero, true));
	try {
		list.relate_units(list.retrieve(1), list.retrieve(0), factor, op);
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Div by zero! (tried to convert [x] to [m] )!");
	}
	EXPECT_THROW(list.relate_units(list.retrieve(0), list.retrieve(2), factor, op), ZUL::Exception);

	// a special unit without a conversion function of its own
	std::istringstream special("s % 0 cbrt(s)\n");
	// The % operation marks a special unit. cbrt(s) can be read into the table, but converting it
	// fails in both directions.
	ASSERT_TRUE(list.read(special, true));
	double v = 8;
	EXPECT_THROW(list.convert(1u, 0u, v), ZUL::Exception);
	EXPECT_THROW(list.convert(0u, 1u, v), ZUL::Exception);
}


TEST(UnitListTest, ReadTableText) {
	ZUL::UnitList list;
	// A default-constructed list already holds the built-in table.
	ASSERT_EQ(list.size(), 281u);
	// without overwrite the table stays
	std::istringstream other("x * 2 y\n");
	// Keeping the old table counts as success, so the result is true although nothing was taken
	// over.
	EXPECT_TRUE(list.read(other, false));
	EXPECT_EQ(list.size(), 281u);

	// empty lines use no id; ids and base ids follow the reading order
	std::istringstream table("\n a * 2 b / 3 c\n\nd\t+ 1 e junk\n");
	// The ids become a 0, b 1, c 2, d 3 and e 4. Each filled line starts a new base, tabs separate
	// like blanks, and the trailing "junk" adds no unit.
	EXPECT_TRUE(list.read(table, true));
	ASSERT_EQ(list.size(), 5u);
	EXPECT_EQ(list.retrieve(2).m_name, "c");
	EXPECT_EQ(list.retrieve(2).m_operation, ZUL::UnitData::OP_Divide);
	// c follows b in the line but refers to a, the first unit of the line.
	EXPECT_EQ(list.retrieve(2).m_baseId, 0u);
	EXPECT_EQ(list.retrieve(4).m_baseId, 3u);
	EXPECT_EQ(list.retrieve(4).m_operation, ZUL::UnitData::OP_Add);

	// b appears in two lines with different bases, so its name would be ambiguous.
	std::istringstream duplicate("a * 2 b\nc * 3 b\n");
	try {
		list.read(duplicate, true);
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Duplicate unit 'b' defined.");
		EXPECT_EQ(ex.messages().back().second, "[UnitList::read]");
	}

	std::istringstream failed;
	// A stream that has already failed and one without content both give false, even with
	// overwrite requested.
	failed.setstate(std::ios::failbit);
	EXPECT_FALSE(list.read(failed, true));
	std::istringstream empty("");
	EXPECT_FALSE(list.read(empty, true));
}


TEST(UnitListTest, PointerListRefusesDuplicates) {
	ZUL::ptr_list<int> list;
	int * p = new int(3);
	list.add(p);
	// A null pointer is accepted and counts as an entry, so the size is 2 after the refused second
	// add of p.
	list.add(nullptr);
	EXPECT_THROW(list.add(p), ZUL::Exception);
	EXPECT_EQ(list.size(), 2u);
}


TEST(UnitVectorTest, Construction) {
	const ZUL::UnitVector empty;
	EXPECT_TRUE(empty.m_name.empty());
	// Id 0 is the unit "undefined".
	EXPECT_EQ(empty.m_unit.id(), 0u);
	EXPECT_TRUE(empty.m_data.empty());

	const ZUL::UnitVector zeros(48, ZUL::Unit("C"));
	EXPECT_EQ(zeros.m_data, std::vector<double>(48, 0.0));
	EXPECT_EQ(zeros.m_unit, ZUL::Unit("C"));

	const double values[] = { 1, 2, 3 };
	// The constructor takes a half-open range, so values + 3 points one past the last element.
	const ZUL::UnitVector copy(values, values + 3, ZUL::Unit("W/m2"));
	EXPECT_EQ(copy.m_data, std::vector<double>({ 1, 2, 3 }));
	EXPECT_EQ(copy.m_unit.name(), "W/m2");
}
