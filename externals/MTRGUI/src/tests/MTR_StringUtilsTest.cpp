/*
 * Checks the string helpers: splitting, replacing, comparing without case and converting to
 * numbers. The splitting and list functions fill or return vectors, and the number conversions
 * throw ZUL::Exception on text they cannot take.
 */
#include <gtest/gtest.h>

#include "ZUL_Exception.h"

#include "MTR_StringUtils.h"

using namespace MTR;

TEST(StringUtils, explodeMaxAndCSV) {
	// The limit ends the search after two tokens; the rest is dropped, not appended to the last
	// one.
	EXPECT_EQ(explodeMax("a;b;;c", ';', 2), (std::vector<std::string>{ "a", "b" }));
	// With -1 there is no limit. Empty tokens are skipped, in the middle and at the end.
	EXPECT_EQ(explodeMax("a;b;;c;", ';', -1), (std::vector<std::string>{ "a", "b", "c" }));
	EXPECT_TRUE(explodeMax("", ';', 1).empty());

	std::vector<std::string> fields;
	// Quotes protect the comma and stay in the field. The empty field in the middle is kept, the
	// one after the last comma is not.
	explodeCSV("a,\"b,c\",,d,", fields);
	EXPECT_EQ(fields, (std::vector<std::string>{ "a", "\"b,c\"", "", "d" }));
	// The vector still holds four fields, so this also shows that it is cleared.
	explodeCSV("", fields);
	EXPECT_TRUE(fields.empty());
}

TEST(StringUtils, replaceString) {
	EXPECT_EQ(replace_string("2010-01-01", "-", " ", RM_All), "2010 01 01");
	EXPECT_EQ(replace_string("2010-01-01", "-", " ", RM_First), "2010 01-01");
	EXPECT_EQ(replace_string("2010-01-01", "-", " ", RM_Last), "2010-01 01");
	EXPECT_EQ(replace_string("2010-01-01", "-", " ", RM_None), "2010-01-01");
	// a replacement containing the searched text must not recurse
	EXPECT_EQ(replace_string("a-b", "-", "--", RM_All), "a--b");
	EXPECT_EQ(replace_string("abc", "", "x", RM_All), "abc");
}

TEST(StringUtils, string2valueVector) {
	std::vector<double> v;
	string2valueVector(" 1\t2.5 \r\n-3 ", v);
	EXPECT_EQ(v, (std::vector<double>{ 1, 2.5, -3 }));
	string2valueVector("1e3 .5 -0", v);
	// -0 compares equal to 0, so the sign is not checked.
	EXPECT_EQ(v, (std::vector<double>{ 1000, 0.5, 0 }));
	// every token must be a number as a whole; the message names token and position
	const std::pair<const char *, const char *> bad[] = {
		{ "1 2 x3 4", "Invalid number 'x3' at position 4." },
		{ "1 12abc", "Invalid number '12abc' at position 2." },
		{ " nan", "Invalid number 'nan' at position 1." },
		{ "-", "Invalid number '-' at position 0." }
	};
	// Positions are offsets from 0 with blanks counted: in "1 2 x3 4" the token x3 starts at 4.
	for (const auto & b : bad) {
		try {
			string2valueVector(b.first, v);
			ADD_FAILURE() << b.first;
		}
		catch (ZUL::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), b.second);
		}
	}
}

TEST(StringUtils, nocaseEqual) {
	EXPECT_TRUE(string_nocase_equal("EPW", "epw"));
	EXPECT_TRUE(string_nocase_equal("", ""));
	EXPECT_FALSE(string_nocase_equal("epw", "epwx"));
	EXPECT_FALSE(string_nocase_equal("epw", "eqw"));
}

TEST(StringUtils, truncatedInt) {
	// Cut towards zero; rounding down would give -4.
	EXPECT_EQ(string2truncatedInt("-3.7"), -3);
	EXPECT_EQ(string2truncatedInt("13"), 13);
	EXPECT_EQ(string2truncatedInt("1.0 h"), 1);
	// values no int can hold are conversion errors, not undefined casts
	for (const char * bad : { "1.#QNAN", "nan", "1e300", "-1e10", "x", "" })
		EXPECT_THROW(string2truncatedInt(bad), ZUL::Exception) << bad;
}
