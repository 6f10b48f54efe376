/*
 * Checks the path functions on ZUL::Path values: splitting off drive and extension, relating one
 * path to another, cutting out levels and creating directories. The first three tests use made-up
 * paths; the last one creates directories and a file below the test's scratch directory. An empty
 * path is tried throughout, and the reaction differs: an exception, a reason text, an empty path
 * or false.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MTR_PathUtils.h"
#include "MTR_TestHelpers.h"

using ZUL::Path;

TEST(PathUtils, driveAndExtension) {
	EXPECT_EQ(MTR::drive(Path("C:/x")), "C:");
	EXPECT_EQ(MTR::drive(Path("/x")), "");
	EXPECT_EQ(MTR::drive(Path("x")), "");
	EXPECT_EQ(MTR::extension(Path("a/b.tar.gz")), "gz");
	EXPECT_EQ(MTR::extension(Path("a/b.")), "");
	// A dot in a directory name does not count, only one in the last level.
	EXPECT_EQ(MTR::extension(Path("dir.old/file")), "");
	// A leading dot counts as a separator too, unlike in std::filesystem, where this name has no
	// extension.
	EXPECT_EQ(MTR::extension(Path(".profile")), "profile");
	EXPECT_MESSAGES(MTR::extension(Path()), "Invalid path: ''");
}

TEST(PathUtils, relativePath) {
	struct Case {
		const char * path;
		const char * dir;
		const char * relative;
	};
	const Case cases[] = {
		{ "/data/climate/x.mvb", "/data/project", "../climate/x.mvb" },
		{ "/data", "/data/project/sub", "../.." },
		{ "/data/x.mvb", "/data", "x.mvb" },
		{ "/data/x", "/data/x", "/data/x" },		// relative to itself: unchanged
		{ "/Data/x", "/data", "../Data/x" }			// letter case counts
	};
	for (const Case & c : cases)
		EXPECT_EQ(MTR::relativePath(Path(c.path), Path(c.dir)).str(), c.relative) << c.path;

	std::string reason;
	EXPECT_FALSE(MTR::canCreateRelativePath(Path(), Path("/a"), reason));
	EXPECT_EQ(reason, "Empty/invalid path.");
	EXPECT_FALSE(MTR::canCreateRelativePath(Path("/a"), Path(), reason));
	EXPECT_EQ(reason, "Other path argument is an empty/invalid path.");
	EXPECT_TRUE(MTR::canCreateRelativePath(Path("/a"), Path("/b"), reason));
	// An empty path comes back empty here instead of throwing.
	EXPECT_EQ(MTR::relativePath(Path(), Path("/b")).str(), "");
}

TEST(PathUtils, subBranch) {
	Path p("/a/b/c");	// levels "/", a, b, c
	EXPECT_EQ(MTR::subBranch(p, 1, 2).str(), "a/b");
	// A count of 0 takes all levels from the start index to the end.
	EXPECT_EQ(MTR::subBranch(p, 1, 0).str(), "a/b/c");
	EXPECT_EQ(MTR::subBranch(p, 0, 2).str(), "/a");
	EXPECT_EQ(MTR::subBranch(p, 0, 0).str(), "/a/b/c");
	EXPECT_MESSAGES(MTR::subBranch(p, 0, 5), "Insufficient branches for given count.");
	EXPECT_MESSAGES(MTR::subBranch(p, 4, 0), "Illegal index for branch start.");
	// Index 3 and count 2 are each allowed for four levels, but together they reach past the end.
	EXPECT_MESSAGES(MTR::subBranch(p, 3, 2), "Start index or count too large.");
	EXPECT_MESSAGES(MTR::subBranch(Path(), 1, 0), "Invalid path: ''");
}

TEST(PathUtils, makePath) {
	std::string base = MTRTest::scratchDir();
	Path deep(base + "/x/y/z");
	EXPECT_TRUE(MTR::makePath(deep));
	EXPECT_TRUE(std::filesystem::is_directory(base + "/x/y/z"));
	EXPECT_TRUE(MTR::makePath(deep));	// exists already
	std::string file = MTRTest::writeLines(base + "/file", { "x" });
	// A regular file in the way, as the target or as a parent, gives false and no exception.
	EXPECT_FALSE(MTR::makePath(Path(file)));
	EXPECT_FALSE(MTR::makePath(Path(file + "/below")));
	EXPECT_FALSE(MTR::makePath(Path()));
}
