// Files replaced whole or not at all, alone or as a set: on a full disk the previous files stay as they were.
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ZUL_Exception.h"
#include "ZUL_FileSetReplacement.h"

#include "ZUL_FileSizeLimit.h"
#include "ZUL_TestDirectory.h"

using namespace ZUL;

namespace {

std::string content(const std::string & file) {
	std::ifstream in(file, std::ios::binary);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

/*! Everything in the directory: name -> content. */
std::map<std::string, std::string> files(const std::string & dir) {
	std::map<std::string, std::string> res;
	for (const auto & e : std::filesystem::directory_iterator(dir))
		res[e.path().filename().string()] = content(e.path().string());
	return res;
}

void writeSet(const std::string & dir, const std::string & a, const std::string & b, const std::string & c) {
	FileSetReplacement set;
	set.add(dir + "/a.tsv", a);
	set.add(dir + "/b.tsv", b);
	// a file written by a stream, which its writer checks
	std::ofstream out(set.add(dir + "/c.txt"));
	out << c;
	out.close();
	if (!out)
		throw ZUL::Exception("Stream failed.", "[writeSet]");
	set.commit();
}

std::string firstMessage(const std::function<void()> & f) {
	try {
		f();
	}
	catch (ZUL::Exception & ex) {
		return ex.messages().front().first;
	}
	return std::string();
}

} // namespace


TEST(FileSetReplacement, NewAndReplacedSetsAreComplete) {
	TestDirectory dir;
	writeSet(dir.path(), "a1", "b1", "c1");
	EXPECT_EQ(files(dir.path()), (std::map<std::string, std::string>{ {"a.tsv", "a1"}, {"b.tsv", "b1"}, {"c.txt", "c1"} }));
	std::filesystem::permissions(dir.path("b.tsv"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
	writeSet(dir.path(), "a2", "b2", std::string(100000, 'c'));
	EXPECT_TRUE(files(dir.path()) == (std::map<std::string, std::string>{ {"a.tsv", "a2"}, {"b.tsv", "b2"},
																		  {"c.txt", std::string(100000, 'c')} }));
	// a replaced file keeps its permissions, a new one is readable for everyone
	EXPECT_EQ(std::filesystem::status(dir.path("b.tsv")).permissions(),
			  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
	EXPECT_EQ(std::filesystem::status(dir.path("a.tsv")).permissions() & std::filesystem::perms::others_read,
			  std::filesystem::perms::others_read);
	// a set that is not committed leaves nothing behind
	{
		FileSetReplacement set;
		set.add(dir.path("a.tsv"), "never");
	}
	EXPECT_EQ(files(dir.path()).size(), 3u);
	EXPECT_EQ(content(dir.path("a.tsv")), "a2");
}


TEST(FileSetReplacement, FullDiskKeepsThePreviousSetWhole) {
	TestDirectory dir;
	writeSet(dir.path(), "a1", "b1", "c1");
	const auto before = files(dir.path());
	// the third file does not fit: nothing is replaced
	{
		ZULTest::FileSizeLimit limit(50000);
		EXPECT_EQ(firstMessage([&]() { writeSet(dir.path(), "a2", "b2", std::string(100000, 'c')); }), "Stream failed.");
	}
	EXPECT_TRUE(files(dir.path()) == before);
	{
		ZULTest::FileSizeLimit limit(50000);
		const std::string message = firstMessage([&]() {
			FileSetReplacement set;
			set.add(dir.path("a.tsv"), "a2");
			set.add(dir.path("b.tsv"), std::string(100000, 'b'));
			set.commit();
		});
		EXPECT_EQ(message.find("Cannot write file '" + dir.path()), 0u) << message;
		EXPECT_NE(message.find("-b.tsv' (File too large)."), std::string::npos) << message;
	}
	EXPECT_TRUE(files(dir.path()) == before);

	// a target that is a directory: refused before any target changes
	std::filesystem::remove(dir.path("b.tsv"));
	std::filesystem::create_directory(dir.path("b.tsv"));
	const std::string message = firstMessage([&]() { writeSet(dir.path(), "a3", "b3", "c3"); });
	EXPECT_EQ(message, "Cannot write file '" + dir.path("b.tsv") + "' (Is a directory).");
	EXPECT_EQ(content(dir.path("a.tsv")), "a1");
	EXPECT_EQ(content(dir.path("c.txt")), "c1");
	EXPECT_EQ(files(dir.path()).size(), 3u);
}
