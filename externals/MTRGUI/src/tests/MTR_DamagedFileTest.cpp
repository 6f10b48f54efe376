// Damaged climate files: every reader, fed truncated or garbled copies of real files, either reads
// them or throws ZUL::Exception; nothing else may escape and nothing may crash or hang.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "MTR_ClimateDataLoader.h"
#include "MTR_TestHelpers.h"

using MTR::ClimateDataLoader;
using namespace MTRTest;

namespace {

std::string join(const std::vector<std::string> & lines) {
	std::string s;
	for (const std::string & l : lines)
		s += l + "\n";
	return s;
}

std::string readBytes(const std::string & fname) {
	std::ifstream in(fname, std::ios_base::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/*! Cut positions: densely through the header, sparsely through the data, and the last bytes. */
std::vector<size_t> cutPositions(size_t size, size_t headerBytes) {
	std::vector<size_t> cuts;
	for (size_t p = 0; p < headerBytes && p < size; p += 13)
		cuts.push_back(p);
	for (size_t p = headerBytes; p < size; p += size / 5 + 1)
		cuts.push_back(p);
	for (size_t k = 1; k < 6 && k <= size; ++k)
		cuts.push_back(size - k);
	return cuts;
}

/*! Reads the bytes as a file with that extension (whole, and header only when the damage lies in the
	header); fails the test on any other outcome than a clean read or a ZUL::Exception, and on a
	clean whole read when mustFail is set. */
void readDamaged(const std::string & bytes, const std::string & ext, const std::string & what, bool inHeader,
				 bool mustFail = false)
{
	const std::string fname = scratchFile("damaged." + ext);
	{
		std::ofstream out(fname, std::ios_base::binary | std::ios_base::trunc);
		out << bytes;
	}
	for (bool headerOnly : { true, false }) {
		if (headerOnly && !inHeader)
			continue;
		ClimateDataLoader loader;
		try {
			loader.readClimateData(ZUL::Path(fname), headerOnly);
			if (mustFail && !headerOnly)
				ADD_FAILURE() << what << ": read as if complete";
		}
		catch (ZUL::Exception & ex) {
			EXPECT_FALSE(ex.messages().empty()) << what;
			EXPECT_EQ(ex.messages().back().first, "Error reading climate data file.") << what;
		}
		catch (std::exception & ex) {
			ADD_FAILURE() << what << " (header only " << headerOnly << "): " << ex.what();
		}
	}
}

/*! Truncated copies and copies with single bytes replaced by characters that upset parsers. */
void checkDamagedCopies(const std::string & bytes, size_t headerBytes, const std::string & ext) {
	// a file cut before its last line lacks values: it is never read as if complete
	const size_t lastLine = bytes.size() - 200;
	for (size_t cut : cutPositions(bytes.size(), headerBytes))
		readDamaged(bytes.substr(0, cut), ext, ext + " cut at " + std::to_string(cut), cut < headerBytes, cut < lastLine);
	const char garbage[] = { '\0', '\n', ',', '\t', '-', '9', '\xff' };
	size_t k = 0;
	for (size_t p = 0; p < bytes.size(); p += (p < headerBytes ? 89 : bytes.size() / 4 + 1), ++k) {
		std::string damaged = bytes;
		damaged[p] = garbage[k % sizeof(garbage)];
		readDamaged(damaged, ext, ext + " byte " + std::to_string(p) + " replaced", p < headerBytes);
	}
}

size_t headerSize(const std::vector<std::string> & lines, unsigned int headerLines) {
	size_t n = 0;
	for (unsigned int i = 0; i < headerLines + 2 && i < lines.size(); ++i)
		n += lines[i].size() + 1;
	return n;
}

} // namespace


TEST(DamagedClimateFile, TextReaders) {
	const std::vector<std::string> epw = expandedYear("Mannheim_TMYx_excerpt.epw", 8);
	checkDamagedCopies(join(epw), headerSize(epw, 8), "epw");
	const std::vector<std::string> wac = expandedYear("WAC_hourly_excerpt.wac", 12);
	checkDamagedCopies(join(wac), headerSize(wac, 12), "wac");
	checkDamagedCopies(readBytes(dataFile("WAC_halfhourly.wac")), 400, "wac");
	const std::vector<std::string> dat = expandedYear("TRY2015_Potsdam_Jahr_excerpt.dat", 34);
	checkDamagedCopies(join(dat), headerSize(dat, 34), "dat");
}


TEST(DamagedClimateFile, Container) {
	// a container written by the library itself, from the real EPW excerpt
	const std::string epw = writeLines(scratchFile("source.epw"), expandedYear("Mannheim_TMYx_excerpt.epw", 8));
	ClimateDataLoader loader;
	loader.readClimateData(ZUL::Path(epw));
	const std::string mvb = scratchFile("source.mvb");
	loader.writeClimateDataZUL(ZUL::Path(mvb));
	const std::string bytes = readBytes(mvb);
	checkDamagedCopies(bytes, 400, "mvb");
	// the header's record count and the first vector's length replaced by huge numbers: behind the
	// framing (magic words, version, reserved word, count) stand the ten length-prefixed records
	size_t firstVector = 20;
	for (int r = 0; r < 10; ++r) {
		uint32_t len = 0;
		std::memcpy(&len, bytes.data() + firstVector, 4);
		firstVector += 4 + len;
	}
	ASSERT_LT(firstVector + 4, bytes.size());
	for (size_t pos : { size_t(16), firstVector }) {
		std::string damaged = bytes;
		damaged.replace(pos, 4, std::string(4, '\xff'));
		readDamaged(damaged, "mvb", "mvb with 0xffffffff at " + std::to_string(pos), true, true);
	}
}
