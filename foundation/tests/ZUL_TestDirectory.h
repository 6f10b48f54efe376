// ZUL::TestDirectory: a fresh scratch directory for one test, removed afterwards.
#ifndef ZUL_TestDirectoryH
#define ZUL_TestDirectoryH

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace ZUL {

/*! Creates <tmp>/ZULTests-<pid>-<test name> (tests run in parallel processes) and removes it
	with everything in it when the test ends.
*/
class TestDirectory {
public:
	TestDirectory() {
		const ::testing::TestInfo * info = ::testing::UnitTest::GetInstance()->current_test_info();
		std::string name = std::string(info->test_suite_name()) + "." + info->name();
		for (char & c : name)
			if (c == '/')
				c = '_';
		m_dir = std::filesystem::temp_directory_path() / ("ZULTests-" + std::to_string(getpid()) + "-" + name);
		std::filesystem::remove_all(m_dir);
		std::filesystem::create_directories(m_dir);
	}
	~TestDirectory() {
		std::error_code ec;
		std::filesystem::remove_all(m_dir, ec);
	}

	/*! The directory as text, or a file name inside it. */
	std::string path(const std::string & name = std::string()) const {
		return name.empty() ? m_dir.string() : (m_dir / name).string();
	}

	/*! The whole content of a file ("" when it cannot be read). */
	static std::string readFile(const std::string & fname) {
		std::ifstream in(fname, std::ios_base::binary);
		std::stringstream strm;
		strm << in.rdbuf();
		return strm.str();
	}

	/*! Writes a file with the given content. */
	static void writeFile(const std::string & fname, const std::string & content) {
		std::ofstream out(fname, std::ios_base::binary);
		out << content;
	}

private:
	std::filesystem::path	m_dir;
};

} // namespace ZUL

#endif // ZUL_TestDirectoryH
