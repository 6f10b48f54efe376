// Tests of the exception message stack, the text-to-value conversions and the stream openers.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <utility>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileStreams.h"
#include "ZUL_MessageRouter.h"
#include "ZUL_Path.h"
#include "ZUL_StringUtils.h"
#include "ZUL_TestDirectory.h"

using namespace ZUL;

TEST(Exception, ChainingKeepsInnermostFirst) {
	Exception inner("M1", "[A::b]");
	Exception outer(inner, "M2", "[C::d]");
	// what() gives the newest message, while messageStack() lists them from the innermost
	// outwards.
	EXPECT_STREQ(outer.what(), "M2");
	EXPECT_EQ(outer.messageStack(), "M1 \nM2");
	// the previous exception is unchanged
	EXPECT_STREQ(inner.what(), "M1");
	EXPECT_EQ(inner.messages().size(), 1u);

	Exception formatted(outer, ArgString("M%1").arg(3), "[E::f]");
	EXPECT_EQ(formatted.messageStack(), "M1 \nM2 \nM3");
	// caught as standard exception
	try {
		throw formatted;
	}
	catch (std::exception & ex) {
		EXPECT_STREQ(ex.what(), "M3");
	}
}


TEST(Exception, ReportErrorsWritesOneErrorLinePerPairOldestFirst) {
	TestDirectory dir;
	MessageHandler handler;
	// Without a time stamp the log lines are the same in every run and can be compared as whole
	// text.
	handler.setTimeStampFormat("");
	std::string err;
	ASSERT_TRUE(handler.openLogFile(dir.path("e.log"), false, err));
	// The router is given the address of a local handler, so it has to be reset before the handler
	// goes out of scope at the end of the test.
	MessageRouter::instance().setCurrentHandler(&handler);

	::testing::internal::CaptureStdout();
	// Standard output gets the messages only; the function ids appear just in the log file.
	Exception(Exception("M1", "[I1::x]"), "M2", "[I2::y]").reportErrors();
	EXPECT_EQ(::testing::internal::GetCapturedStdout(), "M1\nM2\n");
	MessageRouter::instance().resetToDefault();

	// The function id column is 40 characters wide: "[I1::x]" has 7, which leaves 33 blanks before
	// the tab.
	const std::string pad1(40 - 7, ' ');
	EXPECT_EQ(TestDirectory::readFile(dir.path("e.log")),
			  "[Error   ]\t[I1::x]" + pad1 + "\tM1\n"
			  "[Error   ]\t[I2::y]" + pad1 + "\tM2\n");
}


TEST(String2Val, NumbersAtTheStartOfTheText) {
	EXPECT_EQ(string2val<unsigned int>(" 42"), 42u);
	EXPECT_EQ(string2val<unsigned int>("12abc"), 12u);
	EXPECT_EQ(string2val<int>("-7"), -7);
	// Reading an integer stops at the dot, so the fraction is dropped and not rounded: 2007.9
	// gives 2007.
	EXPECT_EQ(string2val<int>("2007.9"), 2007);
	EXPECT_DOUBLE_EQ(string2val<double>("12abc"), 12.0);
	EXPECT_DOUBLE_EQ(string2val<double>("-1.5e3x"), -1500.0);
	EXPECT_DOUBLE_EQ(string2val<double>("2.5e"), 2.5);		// incomplete exponent is not part of the number
	EXPECT_DOUBLE_EQ(string2val<double>(".25"), 0.25);
	EXPECT_TRUE(std::isnan(string2val<double>("1.#QNAN")));
	EXPECT_TRUE(std::isnan(string2val<double>("nan")));
}


TEST(String2Val, TextsThatMustNotConvert) {
	struct Case { const char * text; const char * type; };
	// The double conversion is stricter than the integer one: it refuses a leading blank, which "
	// 42" as unsigned may have. "-1" must fail for unsigned, where a plain stream read would wrap
	// it to a large value. "inf" is refused although "nan" converts.
	const Case cases[] = {
		{ "", "unsigned" }, { "x", "unsigned" }, { "-1", "unsigned" }, { "99999999999", "unsigned" },
		{ "abc", "int" }, { "99999999999", "int" },
		{ "", "double" }, { "abc", "double" }, { " 1.5", "double" }, { "-", "double" }, { ".", "double" },
		{ "+1", "double" }, { "1e999", "double" }, { "inf", "double" }
	};
	for (const Case & c : cases) {
		const std::string type = c.type;
		try {
			if (type == "unsigned")
				string2val<unsigned int>(c.text);
			else if (type == "int")
				string2val<int>(c.text);
			else
				string2val<double>(c.text);
			// Reached only when a conversion did not throw. ADD_FAILURE records the failure and
			// lets the loop go on to the remaining cases.
			ADD_FAILURE() << "'" << c.text << "' converted into " << type;
		}
		catch (Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), "Could not convert '" + std::string(c.text) + "' into value.");
			// The conversion into double reports its own function id; the two integer types share
			// the general one.
			EXPECT_EQ(ex.messages().back().second, type == "double" ? "[ZUL::string2val<double>]" : "[string2val]");
		}
	}
}


TEST(Val2String, DefaultStreamFormat) {
	EXPECT_EQ(val2string(42), "42");
	EXPECT_EQ(val2string(42u), "42");
	EXPECT_EQ(val2string(0.1), "0.1");
	// Six significant digits are kept, so 1234567 becomes 1.23457e+06 and does not convert back to
	// the same number.
	EXPECT_EQ(val2string(1234567.0), "1.23457e+06");
	EXPECT_EQ(val2string(std::nan("")), "1.#QNAN");
	// the forms of printf's %g (the stream's default) wherever they differ
	const std::pair<double, const char *> CASES[] = { { -0.0, "-0" }, { 1e-5, "1e-05" }, { 0.000123456, "0.000123456" },
		{ 123456.0, "123456" }, { 999999.5, "1e+06" }, { -2.5e-300, "-2.5e-300" }, { 31536000.0, "3.1536e+07" },
		{ 1.0/0.0, "inf" }, { -1.0/0.0, "-inf" }, { std::numeric_limits<double>::max(), "1.79769e+308" } };
	for (const auto & c : CASES) {
		// The stream is checked against the literal first, so each row proves its own expected
		// text before val2string() has to match it.
		std::ostringstream strm;
		strm << c.first;
		EXPECT_EQ(strm.str(), c.second);
		EXPECT_EQ(val2string(c.first), c.second);
	}
}


TEST(FileStreams, OpenersReportFailureWithoutThrowing) {
	TestDirectory dir;
	const Path fname(dir.path("data.txt"));

	// The caller owns the returned stream and has to check its state, since a failed opening is
	// not reported by an exception.
	std::unique_ptr<std::ofstream> out(create_ofstream(fname));
	ASSERT_TRUE(out->good());
	*out << "line\n";
	// a second writer on the same file at the same time
	std::unique_ptr<std::ofstream> out2(create_ofstream(fname, std::ios_base::app));
	EXPECT_TRUE(out2->good());
	// Destroying the writers flushes their buffers and closes the file, so the line is on disk
	// before it is read back below.
	out.reset();
	out2.reset();

	std::ifstream in;
	ASSERT_TRUE(open_ifstream(in, fname));
	std::string line;
	std::getline(in, line);
	EXPECT_EQ(line, "line");

	std::ifstream missing;
	EXPECT_FALSE(open_ifstream(missing, Path(dir.path("nothing.txt"))));
	EXPECT_TRUE(missing.fail());
	std::ifstream directory;
	// On Linux a plain ifstream can open a directory and fail only when reading, so the opener has
	// to refuse it by the kind of file.
	EXPECT_FALSE(open_ifstream(directory, Path(dir.path())));
	// what is no regular file never opens: a FIFO would block until a writer comes, a device never ends
	ASSERT_EQ(::mkfifo(dir.path("fifo").c_str(), 0600), 0);
	// Names starting with a slash are used as they are; "fifo" is looked up in the test directory,
	// where it was just created.
	for (const char * special : { "fifo", "/dev/zero", "/dev/null" }) {
		std::ifstream s;
		EXPECT_FALSE(open_ifstream(s, Path(special[0] == '/' ? std::string(special) : dir.path(special)))) << special;
	}
	// a link to a regular file is read
	std::filesystem::create_symlink(fname.str(), dir.path("link.txt"));
	std::ifstream linked;
	EXPECT_TRUE(open_ifstream(linked, Path(dir.path("link.txt"))));

	std::ofstream badOut;
	// The parent directories do not exist, and opening must fail instead of creating them.
	EXPECT_FALSE(open_ofstream(badOut, Path(dir.path("no/such/dir/x.txt"))));
	std::unique_ptr<std::ofstream> badCreated(create_ofstream(Path(dir.path("no/such/dir/x.txt"))));
	// Even after a failed opening the pointer refers to a stream object, whose fail state carries
	// the result.
	EXPECT_TRUE(badCreated->fail());
}
