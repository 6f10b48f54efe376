// Tests of the result table reader: captions, rows, and the errors of broken tables.
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "ZUL_Exception.h"

#include "TableReader.h"

namespace {

std::string tablePath(const std::string & name) {
	return std::string(TEST_DATA_DIR) + "/tables/" + name;
}

} // namespace


TEST(TableReaderTest, ReadsCaptionsAndRows) {
	TableReader t;
	t.read(std::string(TEST_DATA_DIR) + "/run/results/wall_states.tsv");
	ASSERT_EQ(t.m_nColumns, 7u);
	EXPECT_EQ(t.m_captions[0], "Time [d]");
	EXPECT_EQ(t.m_captions[3], "Wall 1 outside surface temperature [C]");
	ASSERT_EQ(t.m_nRows, 4u);
	ASSERT_EQ(t.m_rows.size(), 4u);
	// Rows and columns count from 0 without the caption line, so column 3 of a row belongs to
	// m_captions[3].
	EXPECT_DOUBLE_EQ(t.m_rows[2][0], 0.5);
	EXPECT_DOUBLE_EQ(t.m_rows[2][3], 18.5);

	// an empty caption between two tabs is dropped; numbers beyond the captions are ignored
	t.read(tablePath("extra_numbers.tsv"));
	// The same reader is used again, and read() must replace the old table: 2 rows below, not 6.
	ASSERT_EQ(t.m_nColumns, 3u);
	EXPECT_EQ(t.m_captions[1], "a [C]");
	ASSERT_EQ(t.m_rows.size(), 2u);
	EXPECT_EQ(t.m_rows[1], (std::vector<double>{ 0.5, 3, 4 }));
}


TEST(TableReaderTest, BrokenTables) {
	struct Case { const char * file; const char * error; };
	const Case cases[] = {
		{ "missing.tsv",                    "File doesn't exist or cannot open/access file." },
		{ ".",                              "File doesn't exist or cannot open/access file." }, // a directory
		{ "short_line.tsv",                 "Error reading value in columnr 2 in line #3." },
		{ "empty_line.tsv",                 "Error reading value in columnr 0 in line #3." },
		{ "empty_line_at_end.tsv",          "Error reading value in columnr 0 in line #4." },
		{ "empty_line_after_captions.tsv",  "Error reading value in columnr 0 in line #2." },
		{ "bad_number.tsv",                 "Error reading value in columnr 2 in line #2." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.file);
		TableReader t;
		try {
			t.read(tablePath(c.file));
			// Unlike FAIL(), this doesn't leave the test, so the remaining cases still run.
			ADD_FAILURE() << "no error";
		}
		catch (ZUL::Exception & ex) {
			// The cause comes first, then the message that names the file.
			EXPECT_EQ(ex.messageStack(), std::string(c.error) + " \nError reading file '" + tablePath(c.file) + "'.");
		}
	}

	// no regular file: a FIFO would block the reading, a device never end
	char dir[] = "/tmp/tablereader-XXXXXX";
	// mkdtemp() writes the final name over the X characters, so dir has to be a writable array.
	ASSERT_NE(::mkdtemp(dir), nullptr);
	const std::string fifo = std::string(dir) + "/wall_states.tsv";
	ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
	// The explicit std::string gives both list elements one type, which the loop needs to deduce
	// the list.
	for (const std::string & special : { fifo, std::string("/dev/zero") }) {
		TableReader t;
		try {
			t.read(special);
			ADD_FAILURE() << special << " was read";
		}
		catch (ZUL::Exception & ex) {
			EXPECT_EQ(ex.messages().front().first, "File doesn't exist or cannot open/access file.") << special;
		}
	}
	::unlink(fifo.c_str());
	::rmdir(dir);
}
