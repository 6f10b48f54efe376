#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <QTemporaryDir>

#include "ZUL_MessageHandler.h"
#include "ZUL_MessageRouter.h"

#include "ConsoleSolverNotify.h"

namespace {

/*! Sends the messages of a block of code into a log file and returns the file's content. */
class LogCapture {
public:
	LogCapture() {
		m_file = m_dir.path().toStdString() + "/capture.txt";
		std::string errmsg;
		ZUL::MessageRouter::instance().currentHandler()->openLogFile(m_file, false, errmsg);
	}
	~LogCapture() {
		ZUL::MessageRouter::instance().currentHandler()->closeLogFile();
	}
	std::string content() const {
		std::ifstream in(m_file);
		std::stringstream strm;
		strm << in.rdbuf();
		return strm.str();
	}
private:
	QTemporaryDir	m_dir;
	std::string		m_file;
};

} // namespace


TEST(ConsoleSolverNotify, WritesOneLineWhenTwoSecondsHavePassed) {
	LogCapture log;
	ConsoleSolverNotify notifier;
	EXPECT_EQ(notifier.m_t, 0);

	// a quick run: no line within the first 2 s
	for (int i = 0; i < 100; ++i)
		notifier.notify(i*3600.0);
	EXPECT_EQ(log.content().find("[ConsoleSolverNotify::notify]"), std::string::npos);

	std::this_thread::sleep_for(std::chrono::milliseconds(2100));
	notifier.notify(40*86400.0); // 10 February, 0:00
	notifier.notify(41*86400.0); // the next line is due only after another 2 s
	EXPECT_EQ(notifier.m_t, 41*86400.0);

	std::string text = log.content();
	std::string::size_type pos = text.find("[ConsoleSolverNotify::notify]");
	ASSERT_NE(pos, std::string::npos) << text;
	EXPECT_EQ(text.find("[ConsoleSolverNotify::notify]", pos + 1), std::string::npos) << text;
	// simulated duration left-aligned in 11 characters, date of the 365-day year, elapsed time
	EXPECT_NE(text.find("40.000 d    10.02.00  0:00:00  2."), std::string::npos) << text;
	EXPECT_NE(text.find(" s   \n"), std::string::npos) << text;
}
