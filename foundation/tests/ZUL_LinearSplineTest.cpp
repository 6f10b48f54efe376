// Tests of the linear spline: table checks, repair of repeated x values, interpolation and
// extrapolation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZUL_Exception.h"
#include "ZUL_LinearSpline.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"

namespace {

/*! Collects the texts of warnings sent while it is the current handler. */
class WarningCollector : public ZUL::MessageHandler {
public:
	// Registration happens on construction, so the collector must exist before the call whose
	// warnings are to be caught.
	WarningCollector() { ZUL::MessageRouter::instance().setCurrentHandler(this); }
	// The router holds a pointer to this object, so it is put back to the default handler here,
	// which also happens when an exception leaves the scope.
	~WarningCollector() override { ZUL::MessageRouter::instance().resetToDefault(); }

	// This overrides the handler's output, so nothing is printed while a collector is current, and
	// other message types are dropped. The checks run inside the callback and so cover each
	// warning, not only the last one.
	void msg(const std::string & text, ZUL::MessageType t, const char * functionID, int verboseLevel) override {
		if (t == ZUL::Warning) {
			m_warnings.push_back(text);
			EXPECT_STREQ(functionID, "[LinearSpline::eliminateConsecutive]");
			EXPECT_EQ(verboseLevel, 3);
		}
	}

	std::vector<std::string> m_warnings;
};

typedef std::vector<double> Vec;

} // namespace


TEST(LinearSplineTest, RepeatedXValuesAreRemoved) {
	struct Case {
		Vec							x, y;
		Vec							xClean, yClean;
		std::vector<std::string>	warnings;
	};
	// The first y of a repeated x wins, except at the end of the table. In the first row x = 1
	// keeps 10 and loses 11; in the second the repeat is the last point, so 11 replaces 10 and the
	// spline still ends on the table's last value. In the third, 0.5 occurs three times but is
	// reported once, while the total counts each dropped point: 2 + 1 = 3.
	const Case cases[] = {
		{ {0, 1, 1, 2}, {0, 10, 11, 20}, {0, 1, 2}, {0, 10, 20},
		  { "Duplicate x-value 1 found (and skipped).",
			"Skipped a total of 1 values because of duplicate x-values." } },
		{ {0, 1, 1}, {0, 10, 11}, {0, 1}, {0, 11},
		  { "Duplicate x-value 1 found (and skipped).",
			"Duplicate x-value found at the end. End y value 11 copied to the new spline (old y value: 10.",
			"Skipped a total of 1 values because of duplicate x-values." } },
		{ {0, 0.5, 0.5, 0.5, 2, 2, 3}, {1, 2, 3, 4, 5, 6, 7}, {0, 0.5, 2, 3}, {1, 2, 5, 7},
		  { "Duplicate x-value 0.5 found (and skipped).",
			"Duplicate x-value 2 found (and skipped).",
			"Skipped a total of 3 values because of duplicate x-values." } },
		{ {0, 1}, {5, 6}, {0, 1}, {5, 6}, {} },
	};
	for (const Case & c : cases) {
		// A new collector for each row starts with an empty list, so the whole sequence of texts
		// can be compared, order included.
		WarningCollector collector;
		ZUL::LinearSpline spline;
		spline.setValues(c.x, c.y);
		EXPECT_TRUE(spline.m_valid);
		EXPECT_EQ(spline.m_x, c.xClean);
		EXPECT_EQ(spline.m_y, c.yClean);
		EXPECT_EQ(collector.m_warnings, c.warnings);
	}
}


TEST(LinearSplineTest, BadTables) {
	ZUL::LinearSpline spline;
	// A valid two-point table comes first, so that the checks after the two rejected calls can
	// tell "unchanged" from "cleared".
	spline.setValues({0, 10}, {0, 100});

	try {
		spline.setValues({0, 1}, {0});
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "X and Y vector size mismatch.");
		EXPECT_EQ(ex.messages().back().second, "[LinearSpline::setValues]");
	}
	try {
		spline.setValues({}, {});
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Input vectors are empty.");
	}
	// unchanged by both
	EXPECT_TRUE(spline.m_valid);
	EXPECT_EQ(spline.size(), 2u);

	try {
		// The reported index is that of the left point of the falling pair: x[1] = 2 is followed
		// by 1.
		spline.setValues({0, 2, 1}, {0, 1, 2});
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error generating spline for linear interpolation: "
					 "X values are not strictly monotonic increasing (at position/index 1).");
	}
	// the points are kept, but the spline is not valid
	EXPECT_FALSE(spline.m_valid);
	EXPECT_EQ(spline.m_x, Vec({0, 2, 1}));

	std::string errmsg;
	// Called directly, generate() reports by return value and text; the prefix seen above is added
	// on the way through setValues().
	EXPECT_FALSE(spline.generate(errmsg));
	EXPECT_EQ(errmsg, "X values are not strictly monotonic increasing (at position/index 1).");

	EXPECT_THROW(spline.setValues({1, 0}, {0, 1}), ZUL::Exception);
	// A comparison with NaN is false, so a check that only looks for x[i] >= x[i+1] would accept
	// this table.
	EXPECT_THROW(spline.setValues({0, std::nan(""), 2}, {0, 1, 2}), ZUL::Exception);
}


TEST(LinearSplineTest, InterpolationAndExtrapolation) {
	ZUL::LinearSpline spline;
	spline.setValues({0, 10, 20}, {0, 100, 50});
	struct Case {
		double x, constant, linear;
	};
	// The two columns differ only outside 0..20. Inside, 12.5 gives 100 - 5 * 2.5 = 87.5; outside,
	// linear mode gives 50 - 5 * 10 = 0 at 30 and 0 - 10 * 5 = -50 at -5.
	const Case cases[] = {
		{ 0,	0,		0 },
		{ 5,	50,		50 },
		{ 10,	100,	100 },
		{ 12.5,	87.5,	87.5 },
		{ 20,	50,		50 },
		{ 30,	50,		0 },	// last segment's slope -5
		{ -5,	0,		-50 },	// first segment's slope 10
	};
	for (int mode = 0; mode < 2; ++mode) {
		// The mode has to be set after setValues(), which resets it. It takes effect on the next
		// value() call without generating the spline again.
		spline.m_extrapolationMethod = mode == 0 ? ZUL::LinearSpline::EM_Constant : ZUL::LinearSpline::EM_Linear;
		for (const Case & c : cases)
			EXPECT_DOUBLE_EQ(spline.value(c.x), mode == 0 ? c.constant : c.linear) << "mode " << mode << " x " << c.x;
	}
	// There is one slope per segment, so three points give two: 100 / 10 and -50 / 10.
	EXPECT_EQ(spline.m_slope, Vec({10, -5}));

	// setValues resets the mode to constant
	spline.setValues({0, 10}, {0, 100});
	EXPECT_EQ(spline.m_extrapolationMethod, ZUL::LinearSpline::EM_Constant);
	// Linear mode, left over from the loop, would give 200 here.
	EXPECT_DOUBLE_EQ(spline.value(20), 100);
}


TEST(LinearSplineTest, SinglePointAndEmptySpline) {
	ZUL::LinearSpline spline;
	EXPECT_FALSE(spline.m_valid);
	EXPECT_EQ(spline.size(), 0u);
	EXPECT_DOUBLE_EQ(spline.value(1), 0);

	spline.setValues({2}, {5});
	EXPECT_TRUE(spline.m_valid);
	// A single point has no segment, so value() must answer without a slope, in both modes.
	EXPECT_TRUE(spline.m_slope.empty());
	for (int mode = 0; mode < 2; ++mode) {
		spline.m_extrapolationMethod = mode == 0 ? ZUL::LinearSpline::EM_Constant : ZUL::LinearSpline::EM_Linear;
		for (double x : { -10.0, 2.0, 10.0 })
			EXPECT_DOUBLE_EQ(spline.value(x), 5);
	}
}


TEST(LinearSplineTest, EquidistantTable) {
	// engine records may mark a table as equidistant; the segment then follows from the step
	ZUL::LinearSpline spline;
	spline.setValues({0, 10, 20}, {0, 100, 50});
	// The step must equal the spacing of the x values, because the segment is derived from it: x =
	// 15 falls into segment 1 and gives 100 - 5 * 5 = 75.
	spline.m_step = 10;
	const ZUL::LinearSpline copy = spline;
	EXPECT_DOUBLE_EQ(copy.value(5), 50);
	EXPECT_DOUBLE_EQ(copy.value(15), 75);
	// 20 / 10 is 2, one past the last segment, so the end of the table needs its own handling.
	EXPECT_DOUBLE_EQ(copy.value(20), 50);
	// 1e300 / 10 fits no integer type, and converting it would be undefined behaviour; the range
	// has to be checked before an index is computed.
	EXPECT_DOUBLE_EQ(copy.value(1e300), 50);
	EXPECT_DOUBLE_EQ(copy.value(-5), 0);
}
