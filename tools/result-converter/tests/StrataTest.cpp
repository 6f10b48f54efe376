// Tests of the data-output writer: file name rules, header bytes of both forms, records.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include <QTemporaryDir>

#include "ZUL_Exception.h"

#include "Strata.h"

namespace {

// 2040-01-01 00:00:00 UTC: beyond the range of a 32-bit time.
const std::time_t CREATED_2040 = 2208988800;
// Has the signature of Strata::m_currentTime, so SetUp() can install it and CREATED becomes a
// constant that the expected headers can spell out.
std::time_t clock2040() { return CREATED_2040; }

std::string fileContent(const std::string & fname) {
	// Binary mode keeps line ends as they are on disk. A file that can't be opened gives an empty
	// string.
	std::ifstream in(fname, std::ios_base::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// little-endian pieces of the expected binary header
std::string u32(uint32_t v) {
	// Shifting makes the byte order independent of the machine: u32(0x01020304) gives the bytes 04
	// 03 02 01.
	return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
}
std::string str(const std::string & s) {
	// The length comes first and no closing zero follows: str("h") is 01 00 00 00 68 in hex.
	return u32(uint32_t(s.size())) + s;
}

class StrataTest : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		// m_currentTime is static, so all Strata objects share it; the old pointer is saved first
		// so that TearDown() can restore it for later tests.
		m_savedClock = Strata::m_currentTime;
		Strata::m_currentTime = clock2040;
	}
	void TearDown() override {
		Strata::m_currentTime = m_savedClock;
	}
	std::string path(const std::string & name) const {
		return m_dir.path().toStdString() + "/" + name;
	}
	/*! The message stack of the exception that writeHeader() throws. */
	static std::string headerError(Strata & w) {
		try {
			w.writeHeader();
		}
		catch (ZUL::Exception & ex) {
			return ex.messageStack();
		}
		return "no error";
	}

	QTemporaryDir	m_dir;
	std::time_t		(*m_savedClock)();
};

} // namespace


TEST_F(StrataTest, FileNameMustMatchForm) {
	struct Case { const char * name; bool binary; const char * suggestion; };
	// A null suggestion marks a valid name. The other form's extension and .out are replaced
	// (x.out to x.kqr), while .txt stays and gets the right one appended (x.txt to x.txt.kqr).
	const Case cases[] = {
		{ "x.kqr", false, nullptr },
		{ "x.kqb", true,  nullptr },
		{ "x.kqr", true,  "x.kqb" },
		{ "x.out", false, "x.kqr" },
		{ "x.txt", false, "x.txt.kqr" },
		{ "x",     true,  "x.kqb" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.name) + (c.binary ? " binary" : " ASCII"));
		Strata w;
		// The ASCII form refuses an undefined type, so without this the valid x.kqr would throw
		// for a reason unrelated to its name.
		w.m_type = Strata::T_FIELD;
		w.m_isBinary = c.binary;
		w.m_filename = path(c.name);
		if (c.suggestion == nullptr) {
			EXPECT_NO_THROW(w.writeHeader());
		}
		else {
			EXPECT_EQ(headerError(w), "Invalid filename (extension) of output file '" + path(c.name)
					  + "', should have been '" + path(c.suggestion) + "'!\n");
		}
	}
	Strata w;
	EXPECT_EQ(headerError(w), "Invalid filename or no filename set.");
	// m_isBinary keeps its default, binary, so this name passes the extension check and fails only
	// on the missing directory, which writeHeader() doesn't create.
	w.m_filename = path("missing/x.kqb");
	EXPECT_EQ(headerError(w), "Couldn't open output file '" + path("missing/x.kqb") + "'.");
	EXPECT_THROW(w.appendData(0, nullptr), ZUL::Exception); // nothing open after the failure
}


TEST_F(StrataTest, EmptyBinaryHeaderIs80Bytes) {
	Strata w;
	w.m_filename = path("empty.kqb");
	w.writeHeader(); // the undefined type is written as 3 in the binary form
	const unsigned char expected[80] = {
		'K','Q','R','B', 'R','L','Z','!', 7,0,0,0, 0,0,0,0,
		80,0,0,0,               // header size
		1,0,0,0,                // values per record (not SINGLE: one)
		3,0,0,0,                // TYPE undefined
		0,0,0,0, 0,0,0,0,       // PROJECT_FILE, GEO_FILE
		0,0,0,0,                // GEO_FILE_HASH
		0x80,0x7E,0xAA,0x83,0,0,0,0, // CREATED 2040-01-01, not sign-extended from 32 bits
		0,0,0,0, 0,0,0,0,       // QUANTITY, QUANTITY_KW
		3,0,0,0, 3,0,0,0,       // SPACE_TYPE, TIME_TYPE
		0,0,0,0, 0,0,0,0,       // VALUE_UNIT, TIME_UNIT
		0xF0,0xD8,0xFF,0xFF,    // START_YEAR -10000
		0,0,0,0                 // no indices
	};
	// The length is passed because the header holds zero bytes: from the pointer alone the string
	// would end after 9 bytes, at the zero behind the 7.
	EXPECT_EQ(fileContent(path("empty.kqb")), std::string(reinterpret_cast<const char*>(expected), 80));
}


TEST_F(StrataTest, BinaryHeaderAndRecords) {
	Strata w;
	w.m_filename = path("q.kqb");
	w.m_type = Strata::T_FLUX;
	w.m_headerProjectFile = "/p/a.rmxml";
	w.m_geoFile = ZUL::Path("/p/a.kqgb");
	w.m_geoFileHash = 0x01020304;
	w.m_quantity = "Heat flux density (convection)";
	w.m_quantityKeyword = "HeatFlux";
	w.m_spaceType = Strata::ST_SINGLE;
	w.m_timeType = Strata::TT_MEAN;
	w.m_valueUnit = "W/m2";
	w.m_timeUnit = "h";
	w.m_startYear = 2000;
	w.m_indices = { 1, 7 };
	w.writeHeader();
	// SINGLE stores one value per index, so the indices 1 and 7 give two.
	EXPECT_EQ(w.m_nValues, 2u);

	std::string header = "KQRB" "RLZ!" + u32(7) + u32(0);
	const std::string rest = u32(2) + u32(1) + str("/p/a.rmxml") + str("/p/a.kqgb") + u32(0x01020304)
			+ u32(0x83AA7E80) + u32(0) + str("Heat flux density (convection)") + str("HeatFlux")
			+ u32(0) + u32(1) + str("W/m2") + str("h") + u32(2000) + u32(2) + u32(1) + u32(7);
	// The size counts the whole header, itself included: 16 bytes before it, 4 for the field and
	// 130 in rest make 150.
	header += u32(uint32_t(16 + 4 + rest.size())) + rest;
	EXPECT_EQ(fileContent(path("q.kqb")), header);

	// 7200 s in hours is 2; the doubles follow in IEEE little-endian form
	const double values[2] = { 1.0, -2.0 };
	w.appendData(7200, values);
	// Each double is two 32-bit words, low word first: 1.0 is 0x3FF0000000000000, so a zero word
	// precedes 0x3FF00000. Time and two values take 24 bytes, with no separator.
	const std::string record = u32(0) + u32(0x40000000) + u32(0) + u32(0x3FF00000) + u32(0) + u32(0xC0000000);
	EXPECT_EQ(fileContent(path("q.kqb")), header + record);
}


TEST_F(StrataTest, ASCIIHeaderAndRecords) {
	Strata w;
	w.m_filename = path("t.kqr");
	w.m_isBinary = false;
	w.m_type = Strata::T_FIELD;
	w.m_headerProjectFile = "C:/p/a.rmxml";
	w.m_quantity = "Surface temperature";
	w.m_quantityKeyword = "Temperature";
	w.m_spaceType = Strata::ST_MEAN;
	w.m_timeType = Strata::TT_NONE;
	w.m_valueUnit = "C";
	w.m_timeUnit = "d";
	w.m_startYear = 2000;
	w.m_indices = { 1, 2, 3 };
	w.writeHeader();
	EXPECT_EQ(w.m_nValues, 1u); // MEAN: one value for all three indices

	std::time_t created = CREATED_2040;
	// With the empty line that ends it the header has 15 lines, the number records() in
	// ExampleRunTest.cpp skips. std::ctime() ends its text with a newline, so CREATED needs none
	// of its own.
	const std::string header =
			"KQRARLZ! 007.000\n"
			"TYPE          = FIELD\n"
			"PROJECT_FILE  = C:/p/a.rmxml\n"
			"CREATED       = " + std::string(std::ctime(&created)) +
			"GEO_FILE      = \n"
			"GEO_FILE_HASH = 0\n"
			"QUANTITY      = Surface temperature\n"
			"QUANTITY_KW   = Temperature\n"
			"SPACE_TYPE    = MEAN\n"
			"TIME_TYPE     = NONE\n"
			"VALUE_UNIT    = C\n"
			"TIME_UNIT     = d\n"
			"START_YEAR    = 2000\n"
			"INDICES       = 1 2 3 \n"
			"\n";
	EXPECT_EQ(fileContent(path("t.kqr")), header);
	EXPECT_NE(header.find("2040"), std::string::npos);

	const double v1 = 21.5, v2 = -3.25;
	// 86400 s is 1 d and 3600 s is 0.0416667 d. The second time is the earlier one: records keep
	// the order of the calls. Times are padded to 13 characters and values to 15, each followed by
	// a tab.
	w.appendData(86400, &v1);
	w.appendData(3600, &v2);
	EXPECT_EQ(fileContent(path("t.kqr")), header +
			  "1            \t21.5           \t\n"
			  "0.0416667    \t-3.25          \t\n");
}


TEST_F(StrataTest, ASCIIRecordNotation) {
	struct Case { int format; int precision; const char * line; };
	// Precision counts decimals for FIXED and SCIENTIFIC but significant digits for NONE: with 3,
	// the value 1234567.89 becomes 1.235e+06 or 1.23e+06. A precision of -1 gives six decimals
	// here.
	const Case cases[] = {
		{ Strata::FF_FIXED,      2,  "0.50         \t1234567.89     \t\n" },
		{ Strata::FF_SCIENTIFIC, 3,  "5.000e-01    \t1.235e+06      \t\n" },
		{ Strata::FF_NONE,       3,  "0.5          \t1.23e+06       \t\n" },
		{ Strata::FF_FIXED,      -1, "0.500000     \t1234567.890000 \t\n" },
	};
	for (const Case & c : cases) {
		Strata w;
		w.m_filename = path("n.kqr");
		w.m_isBinary = false;
		w.m_type = Strata::T_FIELD;
		w.m_spaceType = Strata::ST_SINGLE;
		w.m_timeUnit = "d";
		w.m_indices = { 1 };
		w.m_floatFormat = c.format;
		w.m_precision = c.precision;
		w.writeHeader();
		// Read before the record is appended, so that its length marks where the record starts.
		const std::string header = fileContent(path("n.kqr"));
		const double v = 1234567.89;
		w.appendData(43200, &v);
		EXPECT_EQ(fileContent(path("n.kqr")).substr(header.size()), c.line);
	}
}


TEST_F(StrataTest, Failures) {
	// no file open
	Strata w;
	const double v = 1;
	try {
		w.appendData(0, &v);
		FAIL() << "appendData without a file";
	}
	catch (ZUL::Exception & ex) {
		EXPECT_STREQ(ex.what(), "File not opened for writing.");
	}

	// an empty time unit makes every record fail, the unit table's message kept below
	w.m_filename = path("u.kqb");
	w.m_type = Strata::T_FIELD;
	w.writeHeader();
	// The second round shows that a failed record leaves the file open: the error is again the
	// unit, not "File not opened for writing."
	for (int i = 0; i < 2; ++i) {
		try {
			w.appendData(0, &v);
			FAIL() << "appendData with empty time unit";
		}
		catch (ZUL::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Invalid time unit in Strata container.");
			EXPECT_EQ(ex.messageStack(), "Unit '' not found. \nInvalid time unit in Strata container.");
		}
	}

	// the ASCII form refuses an undefined type after writing its first line
	{
		Strata a;
		a.m_filename = path("u.kqr");
		a.m_isBinary = false;
		EXPECT_EQ(headerError(a), "Invalid/undefined type.");
	}
	EXPECT_EQ(fileContent(path("u.kqr")), "KQRARLZ! 007.000\n");

	// writing the header again starts the file anew
	Strata a;
	a.m_filename = path("u.kqr");
	a.m_isBinary = false;
	EXPECT_EQ(headerError(a), "Invalid/undefined type.");
	a.m_type = Strata::T_REFERENCE;
	a.m_timeUnit = "s";
	// The same object can be used after the failed attempt once its type is set. The match at
	// position 0 below shows that the first line isn't there twice.
	a.writeHeader();
	a.clear();
	EXPECT_EQ(fileContent(path("u.kqr")).find("KQRARLZ! 007.000\nTYPE          = REFERENCE\n"), 0u);
}
