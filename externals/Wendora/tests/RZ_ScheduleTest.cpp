#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QString>

#include "RZ_Schedule.h"

using RZ::Schedule;

namespace {

/*! Cycle with value = 100 * tag + hour of day, so a value tells which cycle and hour produced it. */
std::vector<double> taggedCycle(int tag) {
	std::vector<double> c(24);
	for (int h = 0; h < 24; ++h)
		c[static_cast<size_t>(h)] = 100 * tag + h;
	return c;
}

} // namespace


TEST(ScheduleTest, ConstantIsTheSameEveryHour) {
	Schedule s(21.5);
	EXPECT_EQ(s.value(0, 0), 21.5);
	EXPECT_EQ(s.value(8759, 8759 * 3600.0), 21.5);
	EXPECT_EQ(s.value(8760 + 5, 0), 21.5);
}


TEST(ScheduleTest, WinterSummerSeasonBoundaries) {
	Schedule s;
	s.m_type = Schedule::ST_DailyCycleWinterSummer;
	s.m_winterCycle = taggedCycle(1);
	s.m_summerCycle = taggedCycle(2);
	s.m_summerStartDay = 120;
	s.m_winterStartDay = 273;
	struct Case { int hour; double expected; };
	const Case cases[] = {
		{ 0, 100 },					// 1 January 00:00, winter
		{ 119 * 24 + 23, 123 },		// last winter hour before summer starts
		{ 120 * 24, 200 },			// first summer hour
		{ 272 * 24 + 23, 223 },		// last summer hour
		{ 273 * 24, 100 },			// winter again
		{ 8759, 123 },				// 31 December 23:00
		{ 8760 + 120 * 24 + 5, 205 }// second year repeats the first
	};
	for (const Case& c : cases)
		EXPECT_EQ(s.value(c.hour, c.hour * 3600.0), c.expected) << "hour " << c.hour;

	// summer across the year's end (southern hemisphere style)
	s.m_summerStartDay = 300;
	s.m_winterStartDay = 60;
	EXPECT_EQ(s.value(0, 0), 200);
	EXPECT_EQ(s.value(59 * 24 + 1, 0), 201);
	EXPECT_EQ(s.value(60 * 24 + 1, 0), 101);
	EXPECT_EQ(s.value(300 * 24 + 2, 0), 202);
}


TEST(ScheduleTest, WeekdayWeekendBoundaries) {
	Schedule s;
	s.m_type = Schedule::ST_DailyCycleWeekdayWeekend;
	s.m_weekdayCycle = taggedCycle(1);
	s.m_weekendCycle = taggedCycle(2);
	// default weekend: Saturday and Sunday; 1 January of the reference year is a Monday
	EXPECT_EQ(s.value(0, 0), 100);				// Monday 00:00
	EXPECT_EQ(s.value(4 * 24 + 23, 0), 123);	// Friday 23:00
	EXPECT_EQ(s.value(5 * 24, 0), 200);			// Saturday 00:00
	EXPECT_EQ(s.value(6 * 24 + 23, 0), 223);	// Sunday 23:00
	EXPECT_EQ(s.value(7 * 24, 0), 100);			// next Monday
	EXPECT_EQ(s.value(364 * 24 + 12, 0), 112);	// 31 December is a Monday again
	// Wednesday as an extra weekend day
	s.m_weekendDays[2] = true;
	EXPECT_EQ(s.value(2 * 24 + 3, 0), 203);
}


TEST(ScheduleTest, AnnualHourlyValuesAndYearWrap) {
	Schedule s;
	s.m_type = Schedule::ST_AnnualHourly;
	EXPECT_EQ(s.value(10, 0), 0);	// no values yet
	s.m_annualValues.resize(8760);
	for (size_t i = 0; i < 8760; ++i)
		s.m_annualValues[i] = static_cast<double>(i);
	EXPECT_EQ(s.value(0, 0), 0);
	EXPECT_EQ(s.value(8759, 0), 8759);
	EXPECT_EQ(s.value(8760, 0), 0);
	EXPECT_EQ(s.value(8760 + 17, 0), 17);
	// a negative hour takes the hour from t
	EXPECT_EQ(s.value(-1, 3600.0 * 42 + 10), 42);
	// times before the start and beyond any integer wrap as well; an undefined time is hour 0
	EXPECT_EQ(s.value(-1, -1800.0), 8759);
	EXPECT_EQ(s.value(-1, 3600.0 * (8760.0 * 1e9 + 5)), 5);
	EXPECT_EQ(s.value(-1, std::nan("")), 0);
	EXPECT_EQ(s.value(-1, -std::numeric_limits<double>::infinity()), 0);
	QString msg;
	EXPECT_TRUE(s.isValid(msg));
	s.m_annualValues.pop_back();
	EXPECT_FALSE(s.isValid(msg));
}
