// Tests of the multi-language text encoding "de:Haus|en:House".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZUL_Exception.h"
#include "ZUL_MultiLanguageString.h"

// Checks how an encoded text is split at '|' into versions, each made of a two-letter language id,
// a colon and a text. Parsing never fails in these cases: input that yields no usable version has
// no languages, and string() then returns either the whole encoded text or nothing, depending on
// its fallback flag.
TEST(MultiLanguageStringTest, Parsing) {
	struct Case {
		const char					*encoded;
		std::vector<std::string>	languages;
		const char					*en;	// text for "en" without fallback
	};
	// Ids are lowercased and listed in sorted order, texts are trimmed, only the first colon
	// separates, and a repeated language keeps its last text.
	const Case cases[] = {
		{ "de:Haus|en:House",			{ "de", "en" },	"House" },
		{ " DE : Haus ",				{},				"" },		// id "de " has three characters
		{ "Berlin",						{},				"" },
		{ "de:Haus|x",					{},				"" },		// short version: language-less
		{ "de:|en:House",				{ "en" },		"House" },
		{ "EN:\tHouse \r| de:Haus",		{ "de", "en" },	"House" },
		{ "en:Old|en:New",				{ "en" },		"New" },
		{ "en:House|Note|de:Haus",		{ "de", "en" },	"House" },	// version without ':' skipped
		{ "en:Berlin:Mitte",			{ "en" },		"Berlin:Mitte" },
		{ "",							{},				"" },
	};
	for (const Case & c : cases) {
		const ZUL::MultiLanguageString s(c.encoded);
		EXPECT_EQ(s.languages(), c.languages) << c.encoded;
		EXPECT_EQ(s.string("en", false), c.en) << c.encoded;
		// the whole text is always the fallback
		EXPECT_EQ(s.string("fr", true), c.encoded) << c.encoded;
		EXPECT_EQ(s.string("fr", false), "") << c.encoded;
	}
}


TEST(MultiLanguageStringTest, LanguageIdAnyCaseButNotAll) {
	const ZUL::MultiLanguageString s("de:Haus|en:House");
	EXPECT_EQ(s.string("EN", false), "House");
	EXPECT_EQ(s.string("De", true), "Haus");
	for (const char * id : { "all", "ALL" }) {
		try {
			// The reserved id throws even with the fallback allowed, in either case.
			s.string(id, true);
			FAIL() << id;
		}
		catch (ZUL::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Cannot use 'all' as language ID for MultiLanguageString.");
			EXPECT_EQ(ex.messages().back().second, "[MultiLanguageString::string]");
		}
	}
}
