// Tests of the message formatter: tokenising, placeholder filling and argument formatting.
#include <cmath>

#include <gtest/gtest.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_Path.h"

using namespace ZUL;

TEST(ArgString, PlaceholderFilling) {
	EXPECT_EQ(ArgString("Value %1 of %2").arg(3).arg(7).str(), "Value 3 of 7");
	// A placeholder without an argument stays in the text as it was written.
	EXPECT_EQ(ArgString("Value %1 of %2").arg(3).str(), "Value 3 of %2");
	EXPECT_EQ(ArgString("%2 before %1").arg("a").arg("b").str(), "b before a");
	EXPECT_EQ(ArgString("%1 and %1").arg("x").str(), "x and x");
	EXPECT_EQ(ArgString("%1").arg("x").arg("surplus").str(), "x");
	// Ten arguments are needed to show that "%10" is read as placeholder ten and not as
	// placeholder one followed by a zero.
	EXPECT_EQ(ArgString("%10|%1").arg(1).arg(2).arg(3).arg(4).arg(5).arg(6).arg(7).arg(8).arg(9).arg(10).str(), "10|1");
	EXPECT_EQ(ArgString("file %1").arg(Path("a\\b")).str(), "file a/b");
	EXPECT_EQ(ArgString("%1").arg(std::size_t(12)).str(), "12");
}


TEST(ArgString, PercentSignsAndOddPlaceholders) {
	EXPECT_EQ(ArgString("100%% sure").str(), "100% sure");
	EXPECT_EQ(ArgString("50% off").str(), "50% off");
	EXPECT_EQ(ArgString("rate %").str(), "rate %");
	EXPECT_EQ(ArgString("%0").str(), "%0");
	// The digits are read as a number, so an unfilled "%01" comes back as "%1", without its
	// leading zero.
	EXPECT_EQ(ArgString("%01").str(), "%1");
	EXPECT_EQ(ArgString("").str(), "");
	// str() leaves the object unchanged
	ArgString s("%1%2");
	s.arg("a");
	EXPECT_EQ(s.str(), "a%2");
	EXPECT_EQ(s.arg("b").str(), "ab");
}


TEST(ArgString, PlaceholderNumberTooLargeThrows) {
	try {
		// No arg() or str() follows, so the constructor itself must convert the placeholder
		// numbers and throw when one is out of range.
		ArgString("x %99999999999");
		FAIL() << "no exception";
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Could not convert '99999999999' into value.");
	}
}


TEST(ArgString, NumberAndTextFormatting) {
	EXPECT_EQ(ArgString("%1").arg(12.3456, 5, 'f', 2).str(), "12.35");
	// "12.35" has five characters, so width 8 puts three fill characters in front.
	EXPECT_EQ(ArgString("%1").arg(12.3456, 8, 'f', 2, '0').str(), "00012.35");
	// An upper-case 'E' still prints a lower-case exponent.
	EXPECT_EQ(ArgString("%1").arg(1234.5, 0, 'E', 2).str(), "1.23e+03");
	EXPECT_EQ(ArgString("%1").arg(0.00001).str(), "1e-05");
	EXPECT_EQ(ArgString("%1").arg(std::nan("")).str(), "1.#QNAN");
	EXPECT_EQ(ArgString("%1").arg(3.14159265, 0, 'g', 3).str(), "3.14");	// precision is not dropped
	EXPECT_EQ(ArgString("%1").arg(42, 5).str(), "   42");
	EXPECT_EQ(ArgString("%1").arg(7u, 3).str(), "  7");
	EXPECT_EQ(ArgString("[%1]").arg("ab", 5, std::ios_base::left).str(), "[ab   ]");
	EXPECT_EQ(ArgString("[%1]").arg("ab", 5).str(), "[   ab]");
	// The width is a minimum: a longer text is neither cut nor padded.
	EXPECT_EQ(ArgString("[%1]").arg("abcdef", 3).str(), "[abcdef]");
}
