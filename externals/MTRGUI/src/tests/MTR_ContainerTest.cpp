#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <streambuf>

#include "MTR_BinaryIO.h"
#include "MTR_ClimateDataLoader.h"
#include "MTR_TestHelpers.h"

using MTR::ClimateDataLoader;
using namespace MTRTest;

namespace {

/*! Builds container bytes by hand. */
struct Bytes {
	std::string s;
	Bytes & raw(const std::string & text) { s += text; return *this; }
	Bytes & u32(uint32_t v) { s.append(reinterpret_cast<const char *>(&v), 4); return *this; }
	Bytes & str(const std::string & text) { u32(static_cast<uint32_t>(text.size())); s += text; return *this; }
	Bytes & vec(const std::vector<double> & v) {
		u32(static_cast<uint32_t>(v.size()));
		s.append(reinterpret_cast<const char *>(v.data()), v.size() * sizeof(double));
		return *this;
	}
	/*! Framing with version 1 and the given records. */
	static Bytes header(const std::vector<std::string> & records, uint32_t version = 1) {
		Bytes b;
		b.raw("CLDF").raw("RLZ!").u32(version).u32(0).u32(static_cast<uint32_t>(records.size()));
		for (const std::string & r : records)
			b.str(r);
		return b;
	}
	/*! Nine series of the given lengths (values 0, 1, 2, ...) and a time block. */
	Bytes & blocks(const std::vector<unsigned int> & lengths, unsigned int timePoints = 0) {
		for (unsigned int n : lengths) {
			std::vector<double> v(n);
			for (unsigned int i = 0; i < n; ++i)
				v[i] = i;
			vec(v);
		}
		std::vector<double> t(timePoints);
		for (unsigned int i = 0; i < timePoints; ++i)
			t[i] = 3600.0 * i;
		return vec(t);
	}
};

void readBytes(ClimateDataLoader & loader, const Bytes & b, bool headerOnly = false) {
	std::istringstream in(b.s);
	loader.readClimateDataZUL(in, headerOnly);
}

bool sameBits(const std::vector<double> & a, const std::vector<double> & b) {
	return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

/*! A stream buffer that cannot seek, as a network or pipe stream. */
class NonSeekableBuf : public std::streambuf {
public:
	explicit NonSeekableBuf(const std::string & data) : m_data(data) {
		char * p = &m_data[0];
		setg(p, p, p + m_data.size());
	}
private:
	std::string m_data;
};

const std::vector<unsigned int> NINE_EMPTY(9, 0);

} // namespace


TEST(Container, roundTripBitForBit) {
	ClimateDataLoader loader;
	loader.m_city = "M\xC3\xBCnchen|de:M\xC3\xBCnchen";
	loader.m_country = "Germany";
	loader.m_wmoCode = "10865";
	loader.m_source = "made up";
	loader.m_comment = "first line\nT=20 \xC2\xB0" "C";
	loader.m_timeZone = -3;
	loader.m_latitude = 51.123456;
	loader.m_longitude = 13.7372;
	loader.m_elevation = 1000000;
	loader.m_startYear = 2010;
	for (unsigned int i = 0; i < ClimateDataLoader::NUM_CLIMATE_COMPONENTS; ++i) {
		loader.m_data[i] = { i * 0.1, -9999, 1e-310, -0.0, std::numeric_limits<double>::quiet_NaN(),
							 std::numeric_limits<double>::infinity(), 1.0 / 3 };
	}
	loader.m_timePoints = { 0, 1800, 3600.5, 7200, 1e7, 2e7, 31536000 };
	loader.m_cloudCover = { 1, 2 };

	std::string fname = scratchFile("roundtrip.mvb");
	loader.writeClimateDataZUL(ZUL::Path(fname));

	ClimateDataLoader back;
	back.readClimateData(ZUL::Path(fname));
	EXPECT_EQ(back.m_city, loader.m_city);
	EXPECT_EQ(back.m_country, loader.m_country);
	EXPECT_EQ(back.m_wmoCode, loader.m_wmoCode);
	EXPECT_EQ(back.m_source, loader.m_source);
	EXPECT_EQ(back.m_comment, loader.m_comment);
	EXPECT_EQ(back.m_timeZone, -3);
	EXPECT_EQ(back.m_startYear, 2010);
	// numbers of the header travel as text with 6 significant digits
	EXPECT_DOUBLE_EQ(back.m_latitude, 51.1235);
	EXPECT_DOUBLE_EQ(back.m_longitude, 13.7372);
	EXPECT_DOUBLE_EQ(back.m_elevation, 1e6);
	for (unsigned int i = 0; i < ClimateDataLoader::NUM_CLIMATE_COMPONENTS; ++i)
		EXPECT_TRUE(sameBits(back.m_data[i], loader.m_data[i])) << i;
	EXPECT_TRUE(sameBits(back.m_timePoints, loader.m_timePoints));
	// the cloud cover is not stored
	EXPECT_TRUE(back.m_cloudCover.empty());
	EXPECT_EQ(back.m_dataStatus[0], ClimateDataLoader::DS_Missing | ClimateDataLoader::DS_Implausible);
}

TEST(Container, fileLayout) {
	ClimateDataLoader loader;
	loader.m_city = "X";
	loader.m_timeZone = 1;
	loader.m_latitude = std::numeric_limits<double>::quiet_NaN();
	loader.m_elevation = 99.4;
	loader.m_data[3] = { 1.5 };
	std::string fname = scratchFile("layout.mvb");
	loader.writeClimateDataZUL(ZUL::Path(fname));

	Bytes expected = Bytes::header({ "COUNTRY=", "CITY=X", "WMO=", "SOURCE=", "TIMEZONE=1", "LATITUDE=1.#QNAN",
									 "LONGITUDE=0", "STARTYEAR=2007", "ELEVATION=99.4", "COMMENT=" });
	for (unsigned int i = 0; i < 9; ++i)
		expected.vec(i == 3 ? std::vector<double>{ 1.5 } : std::vector<double>());
	expected.vec({});

	std::ifstream in(fname, std::ios_base::binary);
	std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	EXPECT_EQ(written, expected.s);
	// no temporary file is left behind
	EXPECT_FALSE(std::filesystem::exists(fname + ".tmp"));
}

TEST(Container, writeFailureIsReported) {
	ClimateDataLoader loader;
	std::string noDir = scratchFile("no/such/dir/x.mvb");
	EXPECT_MESSAGES(loader.writeClimateDataZUL(ZUL::Path(noDir)),
					"Cannot create climate data file '" + noDir + "'.");

	// the target is a directory: nothing may be left behind
	std::string dir = scratchFile("dir.mvb");
	std::filesystem::create_directories(dir + "/inside");
	EXPECT_THROW(loader.writeClimateDataZUL(ZUL::Path(dir)), ZUL::Exception);
	EXPECT_TRUE(std::filesystem::is_directory(dir + "/inside"));
	EXPECT_FALSE(std::filesystem::exists(dir + ".tmp"));
}

TEST(Container, versions) {
	for (uint32_t version : { 1u, 257u, 513u }) {
		ClimateDataLoader loader;
		EXPECT_NO_THROW(readBytes(loader, Bytes::header({ "CITY=A" }, version).blocks(NINE_EMPTY))) << version;
	}
	for (uint32_t version : { 0u, 2u, 256u }) {
		ClimateDataLoader loader;
		EXPECT_MESSAGES(readBytes(loader, Bytes::header({ "CITY=A" }, version)), "Unsupported file version.");
	}
	ClimateDataLoader loader;
	EXPECT_MESSAGES(readBytes(loader, Bytes()), "Wrong first magic number!");
	EXPECT_MESSAGES(readBytes(loader, Bytes().raw("CLDFRLZ?")), "Wrong second magic number!");
}

TEST(Container, headerRecords) {
	{
		ClimateDataLoader loader;
		loader.m_comment = "old";
		loader.m_country = "kept";
		readBytes(loader, Bytes::header({ "COMMENT", "TIMEZONE=-3.7", "STARTYEAR=2007.9", "ALTITUDE=5", "=5",
										  " CITY = Berlin " }), true);
		EXPECT_EQ(loader.m_comment, "");
		EXPECT_EQ(loader.m_timeZone, -3);
		EXPECT_EQ(loader.m_startYear, 2007);
		EXPECT_EQ(loader.m_city, "Berlin");
		EXPECT_EQ(loader.m_country, "kept");	// no COUNTRY record
	}
	{
		ClimateDataLoader loader;
		readBytes(loader, Bytes::header({ "COMMENT=T=20 \xC2\xB0" "C", "CITY=A" }), true);
		EXPECT_EQ(loader.m_comment, "T=20 \xC2\xB0" "C");
		readBytes(loader, Bytes::header({ "COMMENT=a = b==c", "CITY=A" }), true);
		EXPECT_EQ(loader.m_comment, "a=b=c");
	}
	const char * const invalid[] = { "CITY", "CITY=Berlin=Mitte" };
	for (const char * rec : invalid) {
		ClimateDataLoader loader;
		EXPECT_MESSAGES(readBytes(loader, Bytes::header({ rec })), "Invalid key-value format.");
	}
	ClimateDataLoader loader;
	EXPECT_MESSAGES(readBytes(loader, Bytes::header({ "STARTYEAR=x" })), "Could not convert 'x' into value.");
	EXPECT_MESSAGES(readBytes(loader, Bytes::header({ std::string(2001, 'a') })), "String length exceeds given maximum!");
	// a record that ends before its length
	EXPECT_MESSAGES(readBytes(loader, Bytes().raw("CLDFRLZ!").u32(1).u32(0).u32(1).u32(5).raw("CITY")),
					"Error reading from input stream!");
}

TEST(Container, missingCity) {
	for (const std::vector<std::string> & records : { std::vector<std::string>{ "CITY=" }, std::vector<std::string>{} }) {
		ClimateDataLoader loader;
		readBytes(loader, Bytes::header(records).blocks(NINE_EMPTY));
		EXPECT_EQ(loader.m_city, "---");
		for (unsigned int i = 0; i < ClimateDataLoader::NUM_CLIMATE_COMPONENTS; ++i)
			EXPECT_EQ(loader.m_dataStatus[i], ClimateDataLoader::DS_NoData);
	}
}

TEST(Container, blockLengths) {
	ClimateDataLoader loader;
	EXPECT_MESSAGES(readBytes(loader, Bytes::header({ "CITY=A" }).blocks({ 8760, 8760, 8759, 8760, 8760, 8760, 8760, 8760, 8760 })),
					"Error reading data file, data vector #2 has length 8759, but should have length 8760 as all previous vectors.");
	// time points belong one to one to the values
	EXPECT_THROW(readBytes(loader, Bytes::header({ "CITY=A" }).blocks(std::vector<unsigned int>(9, 24), 23)), ZUL::Exception);
	EXPECT_NO_THROW(readBytes(loader, Bytes::header({ "CITY=A" }).blocks(std::vector<unsigned int>(9, 24), 24)));
	EXPECT_EQ(loader.m_timePoints.size(), 24u);
	EXPECT_EQ(loader.m_data[8][23], 23);

	// a stream that ends after the header records reads fine header-only, and fails in a full read
	Bytes truncated = Bytes::header({ "CITY=A" });
	EXPECT_NO_THROW(readBytes(loader, truncated, true));
	EXPECT_MESSAGES(readBytes(loader, truncated), "Error reading from input stream!");
}

TEST(Container, hostileCountsAllocateNothing) {
	// a count of up to the maximum with only a few bytes behind it
	Bytes b = Bytes::header({ "CITY=A" }).u32(10000000).u32(1).u32(2);
	ClimateDataLoader loader;
	try {
		readBytes(loader, b);
		FAIL();
	}
	catch (ZUL::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("exceeds"), std::string::npos) << ex.what();
	}
	EXPECT_TRUE(loader.m_data[0].capacity() < 1000);

	Bytes tooLong = Bytes::header({ "CITY=A" }).u32(10000001);
	EXPECT_MESSAGES(readBytes(loader, tooLong), "Vector length exceeds given maximum!");

	// the same without a seekable stream: the data grow only as bytes arrive, then the read fails
	NonSeekableBuf buf(b.s);
	std::istream in(&buf);
	EXPECT_MESSAGES(loader.readClimateDataZUL(in), "Error reading from input stream!");

	// a complete container reads through a non-seekable stream as well
	NonSeekableBuf good(Bytes::header({ "CITY=A" }).blocks(std::vector<unsigned int>(9, 70000)).s);
	std::istream goodIn(&good);
	loader.readClimateDataZUL(goodIn);
	ASSERT_EQ(loader.m_data[8].size(), 70000u);
	EXPECT_EQ(loader.m_data[8][69999], 69999);
}

TEST(Container, missingFile) {
	ClimateDataLoader loader;
	std::string fname = scratchFile("missing.MVB");
	EXPECT_MESSAGES(loader.readClimateData(ZUL::Path(fname)),
					"Climate data file '" + fname + "' does not exist or is not accessible.",
					"Error reading climate data file.");
}
