// Tests of the split, trim and case helpers and of the UTF-8 <-> wide conversions.
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZUL_StringUtils.h"

using namespace ZUL;

typedef std::vector<std::string> Tokens;

TEST(StringUtils, Explode) {
	Tokens t;
	EXPECT_EQ(explode("/a//b/", t, '/'), 2u);
	EXPECT_EQ(t, (Tokens{"a", "b"}));
	EXPECT_EQ(explode("", t, '/'), 1u);
	EXPECT_EQ(t, (Tokens{""}));
	EXPECT_EQ(explode("/", t, '/'), 1u);
	EXPECT_EQ(t, (Tokens{""}));
	EXPECT_EQ(explode(" a , b ", t, ',', true), 2u);
	EXPECT_EQ(t, (Tokens{"a", "b"}));
	EXPECT_EQ(explode("a, ,b", t, ',', true), 3u);	// trimmed-empty tokens are kept
	EXPECT_EQ(t, (Tokens{"a", "", "b"}));

	std::list<std::string> l;
	EXPECT_EQ(explodeList("en: x | de: y ", l, '|', true), 2u);
	EXPECT_EQ(l, (std::list<std::string>{"en: x", "de: y"}));
}


TEST(StringUtils, ExplodeQuoted) {
	Tokens t;
	EXPECT_EQ(explodeQuoted("a,\"b,c\",d", t, ",", EF_UseQuotes), 3u);
	EXPECT_EQ(t, (Tokens{"a", "b,c", "d"}));
	EXPECT_EQ(explodeQuoted("a,,b", t, ",", EF_KeepEmptyTokens), 3u);
	EXPECT_EQ(t, (Tokens{"a", "", "b"}));
	EXPECT_EQ(explodeQuoted("a,,b", t, ",", 0), 2u);
	EXPECT_EQ(t, (Tokens{"a", "b"}));
	EXPECT_EQ(explodeQuoted("", t, ",", 0), 0u);
	EXPECT_EQ(explodeQuoted(" 1 . 2 .3\n", t, ".", EF_TrimTokens), 3u);
	EXPECT_EQ(t, (Tokens{"1", "2", "3"}));
	// with empty tokens kept, the text after the last separator is a token too
	EXPECT_EQ(explodeQuoted("a\tb\t", t, "\t", EF_KeepEmptyTokens), 3u);
	EXPECT_EQ(t, (Tokens{"a", "b", ""}));
	// an escaped quote does not open quotes and keeps its backslash
	EXPECT_EQ(explodeQuoted("x\\\"y,z", t, ",", EF_UseQuotes), 2u);
	EXPECT_EQ(t, (Tokens{"x\\\"y", "z"}));
}


TEST(StringUtils, TrimAndCase) {
	std::string s = " \t\r  \r";
	trim(s);
	EXPECT_EQ(s, "");
	s = " x y ";
	trim(s, " ");
	EXPECT_EQ(s, "x y");
	EXPECT_EQ(trimmed("\tab\r"), "ab");
	EXPECT_EQ(tolower_string("AbC1"), "abc1");
	EXPECT_EQ(toupper_string("AbC1"), "ABC1");
}


TEST(StringUtils, Utf8WideRoundTrip) {
	EXPECT_EQ(UTF8ToWstring(""), L"");
	const std::string text = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x8C\xA1"; // Grüße € U+1F321
	std::wstring wide = UTF8ToWstring(text);
	EXPECT_EQ(wide.size(), 9u);
	EXPECT_EQ(wide[2], L'\u00FC');
	EXPECT_EQ(WstringToUTF8(wide), text);
	// invalid bytes do not fail, they become U+FFFD; the text ends at its first NUL
	EXPECT_EQ(UTF8ToWstring(std::string("a\xFF" "b", 3)), L"a\uFFFDb");
	EXPECT_EQ(UTF8ToWstring(std::string("a\0b", 3)), L"a");
	if (sizeof(wchar_t) == 4) {
		std::wstring bad(1, static_cast<wchar_t>(0x110000));
		EXPECT_THROW(WstringToUTF8(bad), Exception);
	}
}
