// Tests of ZUL::Path: normalisation, joining, the parts of a path, absolute forms,
// file-system queries and moving.
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "ZUL_Exception.h"
#include "ZUL_MessageRouter.h"
#include "ZUL_Path.h"
#include "ZUL_TestDirectory.h"

using namespace ZUL;

namespace {

/*! Runs a test body inside another working directory and restores the previous one. */
class WorkingDirectory {
public:
	// The initializer list runs before the body, so the old directory is saved before the change.
	// The working directory belongs to the whole process, so it must be restored.
	explicit WorkingDirectory(const std::string & dir) : m_previous(std::filesystem::current_path()) {
		std::filesystem::current_path(dir);
	}
	~WorkingDirectory() { std::filesystem::current_path(m_previous); }
private:
	std::filesystem::path m_previous;
};

} // namespace


TEST(Path, Normalisation) {
	// In the first row blanks are trimmed, backslashes become slashes and one trailing separator
	// goes: "/data/x/" ends as "/data/x". The last row is absolute and would collapse to
	// "/$(HOME)/b", but a placeholder in the path prevents this.
	const std::pair<const char *, const char *> cases[] = {
		{ "  \\data\\x\\ \t", "/data/x" },
		{ "./a/b", "a/b" },
		{ "./", "." },
		{ "././a", "a" },
		{ ".//a", "a" },			// never turns into the absolute "/a"
		{ " \t\r ", "" },
		{ "a//", "a/" },			// only one trailing separator goes
		{ "/", "/" },
		{ "c:/Data", "c:/Data" },	// no drive letters: an ordinary relative name
		{ "/a/b/../c", "/a/c" },
		{ "/a/b/../../c", "/c" },
		{ "//a/../b", "/b" },
		{ "/../x", "/x" },			// above the root stays at the root
		{ "/a/./../b", "/b" },
		{ "a/../b", "a/../b" },		// relative paths are not collapsed
		{ "/a/b/..", "/a/b/.." },	// no "/../" inside
		{ "${Project Directory}/../x", "${Project Directory}/../x" },
		{ "/$(HOME)/a/../b", "/$(HOME)/a/../b" }
	};
	for (const auto & c : cases)
		EXPECT_EQ(Path(c.first).str(), c.second) << "'" << c.first << "'";
	EXPECT_FALSE(Path("   ").isValid());
	EXPECT_TRUE(Path("/a").isAbsolute());
	// Without drive letters, "C:" is only a directory name in a relative path.
	EXPECT_FALSE(Path("C:/a").isAbsolute());
	EXPECT_FALSE(Path("C:").isDrive());
}


TEST(Path, Joining) {
	// Joining puts exactly one separator between the parts, whether neither, one or the other side
	// brings it. A right side of ".", "" or "/" adds nothing.
	EXPECT_EQ((Path("/a") / "b").str(), "/a/b");
	EXPECT_EQ((Path("/a") / "/b").str(), "/a/b");
	EXPECT_EQ((Path(".") / "b").str(), "b");
	EXPECT_EQ((Path("/a") / ".").str(), "/a");
	EXPECT_EQ((Path("/a") / "").str(), "/a");
	EXPECT_EQ((Path("/a") / "/").str(), "/a");
	EXPECT_EQ((Path("/") / "b").str(), "/b");
	EXPECT_EQ((Path("a/") / "b").str(), "a/b");
	EXPECT_EQ((Path("/a") / Path("b\\c")).str(), "/a/b/c");
	// joining onto the empty path gives the name alone, relative, never a file in the root
	EXPECT_EQ((Path() / "b").str(), "b");
	EXPECT_EQ((Path() / "/b").str(), "b");
	EXPECT_FALSE((Path() / "summary.txt").isAbsolute());
	Path p("/p");
	p /= std::string("q");
	EXPECT_EQ(p.str(), "/p/q");

	EXPECT_EQ((Path("/p/f.rmxml") + ".bak").str(), "/p/f.rmxml.bak");
	// The appended text is trimmed before it is added, so no blanks end up inside the file name.
	EXPECT_EQ((Path("/p/f") + " .bak ").str(), "/p/f.bak");
	EXPECT_EQ(Path("f").addExtension("txt").str(), "f.txt");
	EXPECT_EQ(Path("f").addExtension(".txt").str(), "f.txt");
	// Trimming leaves a lone dot, which counts as no extension, so the name does not end in ".".
	EXPECT_EQ(Path("f").addExtension(" . ").str(), "f");
}


TEST(Path, PartsOfAPath) {
	EXPECT_EQ(Path("/a/b.txt").filename().str(), "b.txt");
	EXPECT_EQ(Path("b.txt").filename().str(), "b.txt");
	EXPECT_EQ(Path("/b").filename().str(), "b");
	// "." and "/" are valid paths without a file name and give an empty result; only the empty
	// path throws.
	EXPECT_EQ(Path(".").filename().str(), "");
	EXPECT_EQ(Path("/").filename().str(), "");

	EXPECT_EQ(Path("/a/b").parentPath().str(), "/a");
	EXPECT_EQ(Path("/a").parentPath().str(), "/");
	EXPECT_EQ(Path("a/b").parentPath().str(), "a");
	// A relative name without a directory has the current directory as parent, so the result is a
	// usable path and not an empty one.
	EXPECT_EQ(Path("a").parentPath().str(), ".");
	EXPECT_EQ(Path("C:").parentPath().str(), ".");

	// Only a dot in the last component counts, so the one in the directory name stays.
	EXPECT_EQ(Path("/x.y/file").withoutExtension().str(), "/x.y/file");
	EXPECT_EQ(Path("/x/file.tar.gz").withoutExtension().str(), "/x/file.tar");
	// The whole name ".cfg" is taken as extension, which leaves just the directory. ".." in the
	// next line is no name with an extension and stays.
	EXPECT_EQ(Path("a/.cfg").withoutExtension().str(), "a");
	EXPECT_EQ(Path("a/..").withoutExtension().str(), "a/..");
}


TEST(Path, ImpossibleOperationsThrow) {
	struct Case { std::function<void()> call; const char * message; const char * id; };
	// In the last row the id names filename(), because withoutExtension() calls it and the
	// exception comes from there.
	const Case cases[] = {
		{ [] { Path().filename(); }, "Invalid path: ''", "[Path::filename]" },
		{ [] { Path().parentPath(); }, "Invalid path: ''", "[Path::parentPath]" },
		{ [] { Path("/").parentPath(); }, "No parent possible.", "[Path::parentPath]" },
		{ [] { Path().withoutExtension(); }, "Invalid path: ''", "[Path::filename]" }
	};
	for (const Case & c : cases) {
		try {
			c.call();
			// ADD_FAILURE() records the failure and goes on with the next row, where FAIL() would
			// leave the test.
			ADD_FAILURE() << "no exception for " << c.message;
		}
		catch (Exception & ex) {
			EXPECT_STREQ(ex.what(), c.message);
			EXPECT_EQ(ex.messages().back().second, c.id);
		}
	}
}


TEST(Path, AbsoluteAndCurrent) {
	TestDirectory dir;
	std::filesystem::create_directories(dir.path("a/b"));
	// The temporary directory may be reached through a symbolic link, while the system reports the
	// real path as working directory; canonical() makes the two comparable.
	const std::string root = std::filesystem::canonical(dir.path()).string();
	// Declared after the scratch directory, this object is destroyed first, so the process has
	// left the directory before it is removed.
	WorkingDirectory cwd(root + "/a/b");

	EXPECT_EQ(Path::current().str(), root + "/a/b");
	EXPECT_EQ(Path(".").absolutePath().str(), root + "/a/b");
	EXPECT_EQ(Path("../x").absolutePath().str(), root + "/a/x");
	EXPECT_EQ(Path("./y").absolutePath().str(), root + "/a/b/y");
	// The join gives "/a/b/..", which plain normalisation leaves alone as there is no "/../"
	// inside; absolutePath() has to resolve this trailing part as well.
	EXPECT_EQ(Path("..").absolutePath().str(), root + "/a");
	EXPECT_EQ(Path("/q/../r").absolutePath().str(), "/r");
	// A path starting with a placeholder is not prefixed with the working directory, since the
	// placeholder may itself stand for an absolute path.
	EXPECT_EQ(Path("${Project Directory}/x").absolutePath().str(), "${Project Directory}/x");
	EXPECT_EQ(Path().absolutePath().str(), "");
}


TEST(Path, FileTypes) {
	TestDirectory dir;
	TestDirectory::writeFile(dir.path("f.txt"), "x");
	// The results are 0 for a directory, 1 for a file and 2 when nothing exists there.
	EXPECT_EQ(Path(dir.path()).fileType(), 0);
	EXPECT_EQ(Path(dir.path("f.txt")).fileType(), 1);
	EXPECT_EQ(Path(dir.path("none")).fileType(), 2);
	EXPECT_TRUE(Path(dir.path("f.txt")).isFile());
	EXPECT_TRUE(Path(dir.path()).exists());
	EXPECT_FALSE(Path(dir.path("none")).exists());
	EXPECT_FALSE(Path().exists());
}


TEST(Path, Move) {
	TestDirectory dir;
	std::filesystem::create_directories(dir.path("src/sub"));
	TestDirectory::writeFile(dir.path("src/sub/f.txt"), "content");

	// onto itself or into itself: false without a message
	MessageHandler quiet;
	MessageRouter::instance().setCurrentHandler(&quiet);
	::testing::internal::CaptureStdout();
	EXPECT_FALSE(Path(dir.path("src")).move(Path(dir.path("src"))));
	// "src/inner" does not exist, so the refusal has to come from comparing the paths, not from
	// looking at the file system.
	EXPECT_FALSE(Path(dir.path("src")).move(Path(dir.path("src/inner"))));
	EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

	// a directory moved to a new target becomes that target
	EXPECT_TRUE(Path(dir.path("src")).move(Path(dir.path("new/target"))));
	EXPECT_EQ(TestDirectory::readFile(dir.path("new/target/sub/f.txt")), "content");
	EXPECT_FALSE(Path(dir.path("src")).exists());

	// onto an existing directory it moves into it
	std::filesystem::create_directories(dir.path("existing"));
	// The target is a directory, so the file keeps its own name below it.
	EXPECT_TRUE(Path(dir.path("new/target/sub/f.txt")).move(Path(dir.path("existing"))));
	EXPECT_EQ(TestDirectory::readFile(dir.path("existing/f.txt")), "content");

	// a missing source: error message, false
	::testing::internal::CaptureStdout();
	EXPECT_FALSE(Path(dir.path("missing")).move(Path(dir.path("elsewhere"))));
	EXPECT_NE(::testing::internal::GetCapturedStdout().find("Error while move directory '"), std::string::npos);
	// The local handler must not stay registered in the router after the test.
	MessageRouter::instance().resetToDefault();
}


TEST(Path, LastErrorMessage) {
	EXPECT_EQ(lastErrorMessage(ENOENT), "No such file or directory");
	// An unknown number gets a text of its own instead of the C library's wording.
	EXPECT_EQ(lastErrorMessage(123456), "Cannot retrieve error message with id 123456");
}
