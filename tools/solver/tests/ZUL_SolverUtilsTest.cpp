/*
 * Checks three helpers: the text form of durations, the decoding of 8-bit text into wide strings,
 * and the in-place conversion of a path to UTF-8. The tests share no state. Non-ASCII characters
 * are written as escapes, so the results don't depend on the encoding of this source.
 */
#include <gtest/gtest.h>

#include "ZUL_Exception.h"
#include "ZUL_Path.h"

#include "ZUL_SolverUtils.h"

TEST(DurationToString, UnitIsChosenBeforeRounding) {
	struct Case { double seconds; const char * text; };
	const Case cases[] = {
		{ 0,            "     0 ms" },
		{ 0.5,          "   500 ms" },
		{ 0.9994,       "   999 ms" },
		{ 1,            " 1.000 s" },
		{ 59.9996,      "60.000 s" },
		{ 90,           " 1.500 min" },
		{ 3600,         " 1.000 h" },
		{ 15*86400.0,   "15.000 d" },
		{ 31536000,     " 1.000 a" },
		{ 1000*31536000.0, "1000.000 a" }   // wider than the field: not cut
	};
	for (const Case & c : cases)
		EXPECT_EQ(ZUL::durationToString(c.seconds), c.text) << "seconds = " << c.seconds;
}


TEST(ANSIToWstring, DecodesValidTextAndRefusesInvalid) {
	EXPECT_TRUE(ZUL::ANSIToWstring("", ZUL::CodePageUTF8).empty());
	EXPECT_TRUE(ZUL::ANSIToWstring("", 12345).empty()); // empty text never reaches the conversion

	EXPECT_EQ(ZUL::ANSIToWstring("M\xC3\xBCller", ZUL::CodePageUTF8), std::wstring(L"M\u00FCller"));
	EXPECT_EQ(ZUL::ANSIToWstring("M\xFCller", ZUL::CodePageLatin1), std::wstring(L"M\u00FCller"));

	// a Latin-1 umlaut is no valid UTF-8; overlong forms and truncated sequences neither
	const char * invalidUTF8[] = { "M\xFCller", "\xC0\xAF", "abc\xE2\x82" };
	for (const char * s : invalidUTF8) {
		try {
			ZUL::ANSIToWstring(s, ZUL::CodePageUTF8);
			// FAIL returns from the test, so strings after the first one wrongly accepted are not
			// tried.
			FAIL() << "no exception for invalid text";
		}
		catch (ZUL::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Cannot create wide string from Ansi (local encoding) string.");
		}
	}
	EXPECT_THROW(ZUL::ANSIToWstring("abc", 12345), ZUL::Exception);
}


TEST(ANSIToWstring, ConvertPathKeepsUTF8AndEmptyPaths) {
	ZUL::Path empty;
	ZUL::convertANSIToUTF8(empty);
	EXPECT_FALSE(empty.isValid());

	// The literal is split after \x9F because a hex escape swallows every hex digit that follows,
	// and "e" is one.
	ZUL::Path p("/tmp/Gr\xC3\xBC\xC3\x9F" "e/a.rmxml");
	if (ZUL::systemCodePage() == ZUL::CodePageUTF8) {
		ZUL::convertANSIToUTF8(p);
		EXPECT_EQ(p.str(), "/tmp/Gr\xC3\xBC\xC3\x9F" "e/a.rmxml");
	}
}
