/*
 * Checks Time, which holds a year and the seconds since its start, built from numbers, from a date
 * text or by a format. Numeric months and days count from 0, those in texts from 1. Constructors
 * and text readers answer bad values with an invalid time, while set throws. Apart from the leap
 * year switch of the formatted reader, a year has 365 days.
 */
#include <gtest/gtest.h>

#include "ZUL_Exception.h"

#include "MTR_Time.h"
#include "MTR_TestHelpers.h"

using MTR::Time;

TEST(Time, calendar) {
	EXPECT_FALSE(Time().isValid());
	Time t(2010, 1, 0, 3600);	// 1 February, 01:00
	EXPECT_TRUE(t.isValid());
	EXPECT_EQ(t.year(), 2010);
	EXPECT_DOUBLE_EQ(t.seconds(), 31 * 86400.0 + 3600);
	// day numbers up to 32 pass
	EXPECT_DOUBLE_EQ(Time(2010, 0, 31, 0).seconds(), 2678400);
	// bad values make the time invalid instead of throwing
	EXPECT_FALSE(Time(2010, 12, 0, 0).isValid());
	EXPECT_FALSE(Time(2010, -1, 0, 0).isValid());
	// Index 31 passes in the line for day numbers above and lands on the first second of February
	// (31 * 86400 = 2678400); index 32 is the first one refused.
	EXPECT_FALSE(Time(2010, 0, 32, 0).isValid());
	// The seconds of a day end below 86400; midnight belongs to the next day as 0.
	EXPECT_FALSE(Time(2010, 0, 0, 86400).isValid());

	Time s;
	EXPECT_MESSAGES(s.set(2010, 12, 0, 0), "Invalid month");
	EXPECT_MESSAGES(s.set(2010, 0, -1, 0), "Invalid day");
	EXPECT_MESSAGES(s.set(2010, 0, 0, 86400), "Invalid seconds");

	// One 365-day year of 31536000 s plus 3600 s; swapping the two times only changes the sign.
	EXPECT_DOUBLE_EQ(Time(2010, 0.0).secondsUntil(Time(2011, 3600.0)), 31539600);
	EXPECT_DOUBLE_EQ(Time(2011, 3600.0).secondsUntil(Time(2010, 0.0)), -31539600);
}

TEST(Time, dateTimeText) {
	Time t = Time::fromDateTimeText("31.12.2010 23:00:00");
	EXPECT_EQ(t.year(), 2010);
	EXPECT_DOUBLE_EQ(t.seconds(), 31532400);
	// Midnight at the end of a day must be written as 0:00 of the next day.
	EXPECT_FALSE(Time::fromDateTimeText("01.01.2010 24:00:00").isValid());
	EXPECT_FALSE(Time::fromDateTimeText("01.13.2010 00:00:00").isValid());
	EXPECT_FALSE(Time::fromDateTimeText("00.01.2010 00:00:00").isValid());
	EXPECT_FALSE(Time::fromDateTimeText("01.01.2010").isValid());
	EXPECT_DOUBLE_EQ(Time::fromDateTimeText("32.01.2010 00:00:00").seconds(), 2678400);
}

TEST(Time, dateTimeTextWritesFourDigitYearsAndRollsOver) {
	// The hour is padded with a blank, not a zero.
	EXPECT_EQ(Time(2007, 3600.0).toDateTimeText('.'), "01.01.2007  1:00:00");
	EXPECT_EQ(Time(2007, 31536000.0).toDateTimeText('.'), "01.01.2008  0:00:00");
	EXPECT_EQ(Time(2007, 31532400.0 + 3599).toDateTimeText('.'), "31.12.2007 23:59:59");
	// Three whole years lead from year 7 to 10, and 4060800 s are 47 days: 31 for January and 16
	// more, so 17 February.
	EXPECT_EQ(Time(7, 3 * 31536000.0 + 4060800).toDateTimeText('/'), "17/02/0010  0:00:00");
	EXPECT_EQ(Time().toDateTimeText('.'), "");
	// the text reads back as the same time
	Time t = Time::fromDateTimeText(Time(2010, 31532400.0).toDateTimeText('.'));
	EXPECT_EQ(t.year(), 2010);
	EXPECT_DOUBLE_EQ(t.seconds(), 31532400);
}

TEST(Time, formattedText) {
	// Each position is the offset of the field's first letter, -1 without the field. Case
	// separates MM (month) from mm (minutes), and yyyy does not count as yy.
	Time::FieldPositions pos = Time::analyzeFormat("yyyy-MM-dd hh:mm");
	EXPECT_EQ(pos.yyyy, 0);
	EXPECT_EQ(pos.yy, -1);
	EXPECT_EQ(pos.MM, 5);
	EXPECT_EQ(pos.dd, 8);
	EXPECT_EQ(pos.hh, 11);
	EXPECT_EQ(pos.mm, 14);
	EXPECT_EQ(pos.ss, -1);

	Time t = Time::fromFormattedText("2010-03-01 12:30", pos, false);
	EXPECT_EQ(t.year(), 2010);
	EXPECT_DOUBLE_EQ(t.seconds(), 59 * 86400 + 12 * 3600 + 30 * 60);
	// The last argument switches leap days on: 60 days precede 1 March instead of 59.
	EXPECT_DOUBLE_EQ(Time::fromFormattedText("2012-03-01 12:30", pos, true).seconds(), 60 * 86400 + 12 * 3600 + 30 * 60);
	// Fields are read at fixed offsets, so a month written with one digit spoils the text.
	EXPECT_FALSE(Time::fromFormattedText("2010-3-1 12:30", pos, false).isValid());
	EXPECT_FALSE(Time::fromFormattedText("2010-13-01 00:00", pos, false).isValid());
	EXPECT_FALSE(Time::fromFormattedText("2010-0a-01 00:00", pos, false).isValid());

	// both year forms, or none at all: no fields
	Time::FieldPositions both = Time::analyzeFormat("yyyy yy MM");
	// A contradictory format clears the other fields as well, so any text read with it is invalid.
	EXPECT_EQ(both.yyyy, -1);
	EXPECT_EQ(both.MM, -1);
	EXPECT_FALSE(Time::fromFormattedText("2010 10 01", both, false).isValid());
	EXPECT_EQ(Time::analyzeFormat("").yyyy, -1);

	// two-digit year, and a lone field written with one digit
	Time::FieldPositions yy = Time::analyzeFormat("dd.MM.yy");
	Time t2 = Time::fromFormattedText("02.01.10", yy, false);
	// Two-digit years count from 2000.
	EXPECT_EQ(t2.year(), 2010);
	EXPECT_DOUBLE_EQ(t2.seconds(), 86400);
	Time::FieldPositions yearOnly = Time::analyzeFormat("yy");
	EXPECT_EQ(Time::fromFormattedText("7", yearOnly, false).year(), 2007);
	// fields without year give no valid time
	EXPECT_FALSE(Time::fromFormattedText("12:30", Time::analyzeFormat("hh:mm"), false).isValid());
}
