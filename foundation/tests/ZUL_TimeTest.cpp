// Tests of the time point texts, duration texts, version comparison, guarded log/pow and stopwatch.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "ZUL_Exception.h"
#include "ZUL_MathFunctions.h"
#include "ZUL_Time.h"
#include "ZUL_Version.h"
#include "ZUL_WallTimer.h"

// Checks the small value helpers and the stopwatch; the tests share no state. A time point is a
// year plus seconds, and each year has 365 days, that is 31536000 s, with no leap years. Most
// checks sit on the exact limits where a result changes, such as the last second of a day or the
// largest accepted exponent. The stopwatch tests really sleep, so they compare mainly with lower
// bounds or with a stopped timer.
TEST(TimeTest, NegativeSecondsBorrowYears) {
	const ZUL::Time t(2001, -10);
	EXPECT_EQ(t.m_year, 2000);
	EXPECT_DOUBLE_EQ(t.m_sec, 31536000 - 10);

	// Years are borrowed until the seconds are no longer negative: -2 years and -5 s need three,
	// which gives year -3 and 31536000 - 5 s.
	const ZUL::Time t2(0, -2 * 31536000.0 - 5);
	EXPECT_EQ(t2.m_year, -3);
	EXPECT_DOUBLE_EQ(t2.m_sec, 31536000 - 5);

	// a year or more is kept as given
	const ZUL::Time t3(0, 2 * 31536000.0);
	EXPECT_EQ(t3.m_year, 0);
	EXPECT_DOUBLE_EQ(t3.m_sec, 2 * 31536000.0);

	// nothing to borrow from an infinite time; must not hang
	const ZUL::Time t4(0, -std::numeric_limits<double>::infinity());
	// Adding a year to minus infinity leaves minus infinity, so a loop that borrows until the
	// value is positive would never end.
	EXPECT_EQ(t4.m_year, 0);
	EXPECT_EQ(t4.toDateTimeString(), "");
}


TEST(TimeTest, DateAndTimeTexts) {
	struct Case {
		int			year;
		double		seconds;
		const char	*dateTime;
	};
	// Fractions are cut, not rounded: 32703.9 s is 9 * 3600 + 5 * 60 + 3. March starts after 31 +
	// 28 days, at 59 * 86400 = 5097600 s. The year is shown by its last two digits, so 2007 plus
	// three years gives "10".
	const Case cases[] = {
		{ 0,	0,					"01.01.00  0:00:00" },
		{ 0,	32703.9,			"01.01.00  9:05:03" },	// whole seconds only
		{ 0,	50703,				"01.01.00 14:05:03" },
		{ 0,	86399,				"01.01.00 23:59:59" },
		{ 0,	86400,				"02.01.00  0:00:00" },
		{ 0,	2678399,			"31.01.00 23:59:59" },
		{ 0,	2678400,			"01.02.00  0:00:00" },
		{ 0,	5097600,			"01.03.00  0:00:00" },	// no leap day
		{ 0,	31535999,			"31.12.00 23:59:59" },
		{ 0,	31536000,			"01.01.01  0:00:00" },
		{ 2007,	3 * 31536000.0 + 3600,	"01.01.10  1:00:00" },
		{ 1999,	0,					"01.01.99  0:00:00" },
		{ 2001,	-3600,				"31.12.00 23:00:00" },
	};
	for (const Case & c : cases) {
		const ZUL::Time t(c.year, c.seconds);
		EXPECT_EQ(t.toDateTimeString(), c.dateTime) << c.year << " " << c.seconds;
		// The date takes eight characters and a blank follows; the hour is padded to two columns,
		// so the time of day starts at index 9 in each row.
		EXPECT_EQ(t.toTimeOfDayString(), std::string(c.dateTime).substr(9)) << c.year << " " << c.seconds;
	}
}


TEST(TimeTest, SuggestedTimeUnit) {
	// Each limit still belongs to the smaller unit: 3 minutes, 30 minutes, 12 hours and 180 days
	// are the last values in s, min, h and d.
	const std::pair<double, const char *> cases[] = {
		{ 0, "ms" }, { 1, "ms" }, { 1.5, "s" }, { 180, "s" }, { 181, "min" }, { 1800, "min" },
		{ 1801, "h" }, { 43200, "h" }, { 43201, "d" }, { 15552000, "d" }, { 15552001, "a" }
	};
	for (const auto & c : cases)
		EXPECT_EQ(ZUL::Time::suggestedTimeUnit(c.first), c.second) << c.first;
}


TEST(TimeTest, FormatDuration) {
	// The duration is passed in seconds and converted to the unit, then right-aligned in seven
	// columns with three decimals; ms has none.
	EXPECT_EQ(ZUL::Time::formatDuration(12.5, "s"),		" 12.500 s   ");
	EXPECT_EQ(ZUL::Time::formatDuration(0.25, "ms"),	"    250 ms  ");
	EXPECT_EQ(ZUL::Time::formatDuration(90, "min"),		"  1.500 min");
	EXPECT_EQ(ZUL::Time::formatDuration(7200, "h"),		"  2.000 h   ");
	EXPECT_EQ(ZUL::Time::formatDuration(31536000, "a"),	"  1.000 a   ");
	EXPECT_EQ(ZUL::Time::formatDuration(1e9, "d"),		"11574.074 d   ");	// not cut
	EXPECT_THROW(ZUL::Time::formatDuration(1, "minutes"), ZUL::Exception);
	EXPECT_THROW(ZUL::Time::formatDuration(1, "m"), ZUL::Exception);	// not a time unit
}


TEST(VersionTest, LesserVersionNumber) {
	struct Case {
		const char	*first;
		const char	*second;
		bool		lesser;
	};
	// The parts are compared as numbers: as text, "1.2.10" would come before "1.2.9". Dropping the
	// empty part turns "1..2.3" into 1.2.3.
	const Case cases[] = {
		{ "1.2.10",		"1.2.9",	false },
		{ "1.2.9",		"1.2.10",	true },
		{ "2.0.0",		"10.0.0",	true },
		{ "1.2.3",		"1.2.3",	false },
		{ "1.2.3.99",	"1.2.3.1",	false },	// a fourth part is ignored
		{ " 1 . 3 .0\n", "1.3.1",	true },
		{ "1..2.3",		"1.2.4",	true },		// empty parts are dropped
		{ "0.9.9",		"1.0.0",	true },
	};
	for (const Case & c : cases)
		EXPECT_EQ(ZUL::Version::lesserVersionNumber(c.first, c.second), c.lesser) << c.first << " " << c.second;

	for (const char * bad : { "1.2", "", "a.b.c", "1.x.3" }) {
		try {
			ZUL::Version::lesserVersionNumber(bad, "1.0.0");
			FAIL() << bad;
		}
		catch (ZUL::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Bad version numbers.");
		}
	}
	unsigned int major = 0, minor = 0, patch = 0;
	EXPECT_TRUE(ZUL::Version::parseVersionNumbers("3.14.159", major, minor, patch));
	EXPECT_EQ(major, 3u);
	EXPECT_EQ(minor, 14u);
	EXPECT_EQ(patch, 159u);
	// Here bad input is reported by the return value, not by an exception. A minus sign needs
	// explicit rejection, because the standard conversions to unsigned accept "-1" and wrap it
	// round.
	EXPECT_FALSE(ZUL::Version::parseVersionNumbers("3.-1.0", major, minor, patch));
}


TEST(MathFunctionsTest, GuardedLogAndPower) {
	EXPECT_DOUBLE_EQ(ZUL::f_log10(100), 2);
	// 50 is the largest exponent accepted; 50.5 below already throws.
	EXPECT_DOUBLE_EQ(ZUL::f_pow10(50), 1e50);
	EXPECT_DOUBLE_EQ(ZUL::f_pow10(-3), 1e-3);
	try {
		ZUL::f_log10(0);
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Negative or zero value in log function, x = 0");
		EXPECT_EQ(ex.messages().back().second, "[ZUL::f_log10]");
	}
	EXPECT_THROW(ZUL::f_log10(-1), ZUL::Exception);
	try {
		ZUL::f_pow10(50.5);
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Exponent too large in power function, exponent = 50.5");
		EXPECT_EQ(ex.messages().back().second, "[ZUL::f_pow10]");
	}
	// NaN passes both guards because comparisons with it are false, and it reaches the result. A
	// guard turned round into !(x > 0) would throw instead.
	EXPECT_TRUE(std::isnan(ZUL::f_log10(std::nan(""))));
	EXPECT_TRUE(std::isnan(ZUL::f_pow10(std::nan(""))));
}


TEST(WallTimerTest, StopAndRestart) {
	ZUL::WallTimer timer;
	std::this_thread::sleep_for(std::chrono::milliseconds(20));
	const double stopped = timer.stop();
	EXPECT_GE(stopped, 20);
	std::this_thread::sleep_for(std::chrono::milliseconds(5));
	// Exact equality is right here: a stopped timer must return the same number however much time
	// goes by.
	EXPECT_EQ(timer.difference(), stopped);

	timer.start();
	const double early = timer.difference();
	EXPECT_LT(early, stopped);
	std::this_thread::sleep_for(std::chrono::milliseconds(5));
	EXPECT_GT(timer.difference(), early);
}


TEST(WallTimerTest, IntervalMarkAdvancesOneIntervalPerCall) {
	ZUL::WallTimer timer;
	timer.setInterval(0.03);
	EXPECT_FALSE(timer.intervalPassed());
	std::this_thread::sleep_for(std::chrono::milliseconds(100));
	timer.stop();	// freeze the elapsed time
	// difference() is in milliseconds, while the interval was set in seconds.
	const double elapsed = timer.difference() / 1000;
	int passed = 0;
	// Each true result moves the mark on by one interval, and the loop ends because the timer is
	// stopped. The expected count is the number of marks strictly below the elapsed time: for 0.1
	// s, ceil(3.33) - 1 = 3.
	while (timer.intervalPassed())
		++passed;
	// the mark catches up in steps of one interval: 0.03, 0.06, 0.09 for 0.1 s
	EXPECT_EQ(passed, static_cast<int>(std::ceil(elapsed / 0.03)) - 1);
	// The sleep lasts at least 0.1 s, which is beyond the third mark, so a slow machine can only
	// raise the count.
	EXPECT_GE(passed, 3);
}
