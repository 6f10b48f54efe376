/*
 * Checks the MTR unit helpers: lookup by index, factor and operation between two units, lists of
 * convertible units and conversion of whole vectors. The tests build their own units and vectors,
 * while the expected results rest on the unit list behind ZUL::UnitList::instance(). Failing calls
 * are checked by message text or exception type.
 */
#include <gtest/gtest.h>

#include "ZUL_UnitData.h"
#include "ZUL_UnitList.h"

#include "MTR_TestHelpers.h"
#include "MTR_UnitUtils.h"

using ZUL::Unit;

TEST(UnitUtils, unitFromIndex) {
	EXPECT_EQ(MTR::unitFromIndex(0).name(), "undefined");
	EXPECT_EQ(MTR::unitFromIndex(192).name(), "C");
	unsigned int n = static_cast<unsigned int>(ZUL::UnitList::instance().size());
	// The size n is the first invalid index, as counting starts at 0.
	EXPECT_MESSAGES(MTR::unitFromIndex(n), "Unit index " + std::to_string(n) + " out of range 0.." + std::to_string(n - 1) + ".");
}

TEST(UnitUtils, relateAndList) {
	double factor;
	unsigned int op;
	MTR::relate_to(Unit("C"), Unit("C"), factor, op);
	EXPECT_EQ(factor, 1);
	EXPECT_EQ(op, static_cast<unsigned int>(ZUL::UnitData::OP_Multiply));
	MTR::relate_to(Unit("h"), Unit("s"), factor, op);
	EXPECT_DOUBLE_EQ(factor, 3600);
	EXPECT_EQ(op, static_cast<unsigned int>(ZUL::UnitData::OP_Multiply));
	EXPECT_THROW(MTR::relate_to(Unit("m"), Unit("s"), factor, op), ZUL::Exception);

	std::vector<Unit> units;
	EXPECT_TRUE(MTR::convertible_units(units, Unit("C"), false));
	bool hasK = false, hasC = false;
	for (const Unit & u : units) {
		EXPECT_EQ(u.base_id(), Unit("C").base_id());
		hasK |= u.name() == "K";
		hasC |= u.name() == "C";
	}
	EXPECT_TRUE(hasK && hasC);
	// The vector still holds C from the first call, so the check below passes only if the list is
	// rebuilt, not extended.
	MTR::convertible_units(units, Unit("C"), true);
	for (const Unit & u : units)
		EXPECT_NE(u.name(), "C");
}

TEST(UnitUtils, convertVectors) {
	ZUL::UnitVector temps;
	temps.m_unit = Unit("C");
	temps.m_data = { 0, 20 };
	MTR::convert(temps, Unit("K"));
	EXPECT_EQ(temps.m_unit, Unit("K"));
	EXPECT_DOUBLE_EQ(temps.m_data[1], 293.15);

	ZUL::UnitVector roots;
	roots.m_unit = Unit("sqrt(h)");
	roots.m_data = { 1, 2 };
	MTR::convert(roots, Unit("sqrt(s)"));
	// 1 h is 3600 s, so values of the root units scale by sqrt(3600) = 60.
	EXPECT_DOUBLE_EQ(roots.m_data[0], 60);
	EXPECT_DOUBLE_EQ(roots.m_data[1], 120);

	ZUL::UnitVector logs;
	logs.m_unit = Unit("log(g/m3)");
	logs.m_data = { -60, 0 };
	MTR::convert(logs, Unit("log(kg/m3)"));
	// From g to kg the decimal logarithm drops by 3: 0 gives -3, while -60 is expected as -50
	// instead of -63.
	EXPECT_DOUBLE_EQ(logs.m_data[0], -50);	// too small to show
	EXPECT_DOUBLE_EQ(logs.m_data[1], -3);

	ZUL::UnitVector secs;
	secs.m_unit = Unit("s");
	double v = -5;
	EXPECT_MESSAGES(MTR::convert_special(secs, Unit("sqrt(s)"), v), "Conversion error (square-root of negative number)!");
}
