// Tests of the message handler: admission by verbosity, the exact log-file line layout,
// the console text, log file opening and the router.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "ZUL_ArgString.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_MessageIndentGuard.h"
#include "ZUL_MessageRouter.h"
#include "ZUL_TestDirectory.h"

using namespace ZUL;

namespace {

const std::string ID_COLUMN_X = "[X::y]                                  \t"; // 40 columns + tab
const std::string NO_ID_COLUMN = std::string(40, ' ') + "\t";

/*! A handler writing into a fresh log file without time stamps, so that lines compare exactly. */
class MessageHandlerTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_logName = m_dir.path("test.log");
		// With an empty format a line starts directly with the type column, without a time or its
		// tab.
		m_handler.setTimeStampFormat("");
		std::string err;
		// A fatal failure in SetUp() keeps the test body from running, so the tests can rely on an
		// open log file.
		ASSERT_TRUE(m_handler.openLogFile(m_logName, false, err)) << err;
	}

	/*! Sends a message and returns what reached the console. */
	std::string send(const std::string & text, int type, const char * id, int verbosity) {
		::testing::internal::CaptureStdout();
		// The type arrives as int so that a test can also pass a number that stands for no known
		// message type.
		m_handler.msg(text, static_cast<MessageType>(type), id, verbosity);
		return ::testing::internal::GetCapturedStdout();
	}

	// The file is read while the handler still has it open, so the comparisons hold only if each
	// message has been flushed by then.
	std::string logContent() const { return TestDirectory::readFile(m_logName); }

	// Members are destroyed in reverse order: declared first, the directory is removed only after
	// the handler is gone.
	TestDirectory	m_dir;
	std::string		m_logName;
	MessageHandler	m_handler;
};

} // namespace


TEST_F(MessageHandlerTest, VerbosityDecidesWhereProgressGoes) {
	struct Case { int verbosity; bool console; bool logfile; };
	// The fixture sets no levels, so the thresholds of 2 for the log file and 4 for the console
	// are the handler's defaults.
	const Case cases[] = {
		{ 3, true, false },		// above log level 2, within console level 4
		{ 2, true, true },
		{ 5, false, false },
		{ 0, true, false },		// level 0 never reaches the log file
		{ -1, true, true }		// negative levels pass every threshold
	};
	for (const Case & c : cases) {
		// The log file grows over the rows, so each row compares sizes before and after instead of
		// the content.
		std::string before = logContent();
		std::string console = send("p\n", Progress, "[X::y]", c.verbosity);
		EXPECT_EQ(console, c.console ? "p\n" : "") << "verbosity " << c.verbosity;
		EXPECT_EQ(logContent().size() > before.size(), c.logfile) << "verbosity " << c.verbosity;
	}
}


TEST_F(MessageHandlerTest, ErrorsAndDebugAlwaysPass) {
	// Level 99 lies above both thresholds. The text has no line break of its own; one is added on
	// the console and in the file.
	EXPECT_EQ(send("bad", Error, "[X::y]", 99), "bad\n");
	EXPECT_EQ(send("dbg", Debug, "[X::y]", 99), "dbg\n");
	EXPECT_EQ(logContent(), "[Error   ]\t" + ID_COLUMN_X + "bad\n" + "[Debug   ]\t" + ID_COLUMN_X + "dbg\n");
}


TEST_F(MessageHandlerTest, MultiLineWarningRepeatsHeaderOnEveryLine) {
	m_handler.increaseIndent();
	std::string console = send("A\nB", Warning, "[X::y]", 1);
	// The text is split at its line break and each part gets the type, the identifier column and
	// the indentation of two spaces per level.
	EXPECT_EQ(logContent(), "[Warning ]\t" + ID_COLUMN_X + "  A\n" + "[Warning ]\t" + ID_COLUMN_X + "  B\n");
	// console: indentation only before the first line, no header
	EXPECT_EQ(console, "  A\nB\n");
}


TEST_F(MessageHandlerTest, TrailingLineBreaksOfProgressText) {
	send("abc\n\n", Progress, "[X::y]", 1);
	// The last line break ends a line and the one before it leaves an empty line, which still gets
	// its header: two lines, not three.
	EXPECT_EQ(logContent(), "[Progress]\t" + ID_COLUMN_X + "abc\n" + "[Progress]\t" + ID_COLUMN_X + "\n");
}


TEST_F(MessageHandlerTest, IdentifierColumn) {
	// An identifier longer than the 40 columns is neither cut nor wrapped, and the tab follows it
	// directly. A null identifier fills the column with blanks, so the texts stay aligned.
	const std::string longId(50, 'x');
	send("a\n", Progress, nullptr, 1);
	send("b\n", Progress, longId.c_str(), 1);
	EXPECT_EQ(logContent(), "[Progress]\t" + NO_ID_COLUMN + "a\n" + "[Progress]\t" + longId + "\tb\n");
}


TEST_F(MessageHandlerTest, ContinuedIsRawText) {
	m_handler.increaseIndent();
	// Progress text gets no line break added, unlike warnings and errors, so the line stays open
	// for the continuation.
	send("Running ", Progress, "[X::y]", 1);
	// Continued text gets no header and no indentation although the level is 1; otherwise they
	// would land in the middle of the open line.
	std::string console = send("done\n", Continued, "[X::y]", 1);
	EXPECT_EQ(console, "done\n");
	EXPECT_EQ(logContent(), "[Progress]\t" + ID_COLUMN_X + "  Running done\n");
}


TEST_F(MessageHandlerTest, UnknownTypeWritesNothing) {
	// Verbosity -1 passes every threshold, so only the type can be what stops this message.
	EXPECT_EQ(send("x", 5, "[X::y]", -1), "");
	EXPECT_EQ(logContent(), "");
}


TEST_F(MessageHandlerTest, DefaultTimeStampLayout) {
	m_handler.setTimeStampFormat("%Y-%m-%d %H:%M:%S");
	m_handler.increaseIndent();
	send("text", Warning, "[X::y]", 1);
	// The clock value changes, so only its shape is matched. The identifier has 6 characters, and
	// 34 blanks fill it up to 40. regex_match() must cover the whole content, so an additional
	// line would fail too.
	const std::regex line("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\t\\[Warning \\]\t\\[X::y\\] {34}\t  text\n");
	EXPECT_TRUE(std::regex_match(logContent(), line)) << logContent();
}


TEST_F(MessageHandlerTest, IndentGuardRestoresLevelOnException) {
	// The guard is given no handler and works on the router's current one, so the fixture's
	// handler has to be registered first.
	MessageRouter::instance().setCurrentHandler(&m_handler);
	try {
		MessageIndentGuard guard;
		EXPECT_EQ(m_handler.indentation(), 1);
		// Stack unwinding destroys the guard before the catch block is entered, which is what
		// brings the level back to 0.
		throw 1;
	}
	catch (int) {}
	EXPECT_EQ(m_handler.indentation(), 0);
	// The router outlives this test, while the handler is destroyed with the fixture.
	MessageRouter::instance().resetToDefault();
}


TEST(MessageHandlerLogFile, OpenAppendTruncateAndFailure) {
	TestDirectory dir;
	const std::string fname = dir.path("log.txt");
	TestDirectory::writeFile(fname, "old\n");

	MessageHandler handler;
	std::string err;
	// empty path and switched-off log file open nothing
	EXPECT_TRUE(handler.openLogFile("", false, err));
	EXPECT_FALSE(handler.hasLogFile());
	// At log level 0, opening succeeds without touching the file: even with append switched off
	// the old content survives.
	handler.setLogfileVerbosity(0);
	EXPECT_TRUE(handler.openLogFile(fname, false, err));
	EXPECT_FALSE(handler.hasLogFile());
	EXPECT_EQ(TestDirectory::readFile(fname), "old\n");
	// The level is consulted when the file is opened, so it must be raised before the next call.
	handler.setLogfileVerbosity(2);

	EXPECT_TRUE(handler.openLogFile(fname, true, err));
	EXPECT_EQ(TestDirectory::readFile(fname), "old\n\n----------- continued -------------\n\n");

	EXPECT_TRUE(handler.openLogFile(fname, false, err));
	EXPECT_EQ(TestDirectory::readFile(fname), "");

	const std::string bad = dir.path("missing/dir/log.txt");
	EXPECT_FALSE(handler.openLogFile(bad, false, err));
	EXPECT_EQ(err, "Cannot open/create logfile '" + bad + "'.");
	// The handler had a working log file until this call; a failed opening leaves it with none
	// rather than with the previous one.
	EXPECT_FALSE(handler.hasLogFile());
	// still writes to the console
	::testing::internal::CaptureStdout();
	handler.msg("still here\n", Progress, nullptr, 1);
	EXPECT_EQ(::testing::internal::GetCapturedStdout(), "still here\n");
}


TEST(MessageRouter, SendMessageReachesCurrentHandlerAndFallsBack) {
	TestDirectory dir;
	MessageRouter & router = MessageRouter::instance();
	MessageHandler * defaultHandler = router.currentHandler();
	ASSERT_NE(defaultHandler, nullptr);
	{
		// The block ends the handler's life while it is still registered, so falling back cannot
		// depend on an explicit resetToDefault().
		MessageHandler handler;
		handler.setTimeStampFormat("");
		std::string err;
		ASSERT_TRUE(handler.openLogFile(dir.path("r.log"), false, err));
		router.setCurrentHandler(&handler);
		::testing::internal::CaptureStdout();
		sendMessage(ArgString("Value %1 of %2\n").arg(3).arg(7), Progress, "[X::y]", 1);
		EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Value 3 of 7\n");
		EXPECT_EQ(TestDirectory::readFile(dir.path("r.log")), "[Progress]\t" + ID_COLUMN_X + "Value 3 of 7\n");
	}
	// the destroyed handler is no longer current
	EXPECT_EQ(router.currentHandler(), defaultHandler);
}


TEST(MessageHandlerConsole, AnsiColourSequences) {
	EXPECT_EQ(ansiColorSequence(CC_BrightYellow), "\033[93m");
	EXPECT_EQ(ansiColorSequence(CC_BrightRed), "\033[91m");
	EXPECT_EQ(ansiColorSequence(CC_BrightMagenta), "\033[95m");
	// White is the reset sequence, which returns the terminal to its normal colours, not a bright
	// colour code like the others.
	EXPECT_EQ(ansiColorSequence(CC_BrightWhite), "\033[0m");
	// captured standard output is no terminal: no escape codes in coloured messages
	MessageHandler handler;
	::testing::internal::CaptureStdout();
	handler.msg("w", Warning, nullptr, 1);
	EXPECT_EQ(::testing::internal::GetCapturedStdout(), "w\n");
}
