/*
 * Loads a location's climate data into the loader's members, writes them as a binary container and
 * judges their quality. readClimateData picks one of four readers by file extension; the container
 * reader checks the framing, takes over the key=value records and then reads nine equally long
 * series and the optional time points. Its order must mirror writeClimateDataZUL, because nothing
 * but position tells the vectors apart. Once the values are in, updateDataStatus derives flags and
 * first bad rows, which go stale when m_data is changed directly. The time point checks and the
 * radiation conversion serve data already loaded.
 */
#include "MTR_ClimateDataLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileStreams.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_StringUtils.h"

#include "MTR_BinaryIO.h"
#include "MTR_PathUtils.h"
#include "MTR_SolarRadiationModel.h"
#include "MTR_StringUtils.h"

namespace MTR {

const double ClimateDataLoader::MISSING_VALUE = -9999;

namespace {

// Container framing: two magic words, version (major in bits 0-7, minor in bits 8-15), reserved word.
const char MAGIC_FIRST[4]  = { 'C', 'L', 'D', 'F' };
const char MAGIC_SECOND[4] = { 'R', 'L', 'Z', '!' };
const uint32_t CONTAINER_VERSION = 1;		// major 1, minor 0
// Limit in bytes for a whole header record, key and '=' included.
const unsigned int MAX_RECORD_LENGTH = 2000;
// Largest element count accepted for each series and for the time points, equal to 80,000,000
// bytes of doubles.
const unsigned int MAX_VECTOR_LENGTH = 10000000;

// Plausible ranges (inclusive) of the nine series, in series order.
const double PLAUSIBLE_MIN[ClimateDataLoader::NUM_CLIMATE_COMPONENTS] = { -100, 0, 0, 0, 0, 0, 0, 0, 0 };
const double PLAUSIBLE_MAX[ClimateDataLoader::NUM_CLIMATE_COMPONENTS] = { 100, 100, 1500, 1500, 360, 120, 1500, 200000, 100 };

} // namespace


ClimateDataLoader::ClimateDataLoader() :
	m_longitude(0),
	m_latitude(0),
	m_elevation(0),
	m_timeZone(0),
	m_startYear(2007)
{
	// Until updateDataStatus has evaluated a series, it counts as having no data.
	for (unsigned int i = 0; i < NUM_CLIMATE_COMPONENTS; ++i) {
		m_dataStatus[i] = DS_NoData;
		m_badRows[i] = std::make_pair(0, 0);
	}
}


// -9999.7 truncates to -9999 and is missing, while -9998.9 gives -9998 and -10000 stays itself, so
// these two are ordinary values.
bool ClimateDataLoader::isMissing(double val) {
	// the integer part, truncated toward zero, marks a missing value
	return std::trunc(val) == MISSING_VALUE;
}


// i is used directly as an index and must be below NUM_CLIMATE_COMPONENTS.
void ClimateDataLoader::plausibleRange(unsigned int i, double & minVal, double & maxVal) {
	minVal = PLAUSIBLE_MIN[i];
	maxVal = PLAUSIBLE_MAX[i];
}


void ClimateDataLoader::readClimateData(const ZUL::Path & fname, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateData]";
	// an unusable path raises the error of the file name part unchanged
	std::string ext = extension(fname);
	// A ZUL::Exception raised from here on, the one for an unsupported format included, gets the
	// general message on top; other exception types pass through as they are.
	try {
		if (string_nocase_equal(ext, "epw")) {
			readClimateDataEPW(fname, headerOnly);
		}
		else if (string_nocase_equal(ext, "mvb")) {
			// The container reader works on a stream, so the file is opened here, in binary mode
			// and under that reader's function identifier for the error message.
			std::ifstream in;
			openClimateFile(in, fname, true, "[ClimateDataLoader::readClimateDataZUL]");
			readClimateDataZUL(in, headerOnly);
		}
		else if (string_nocase_equal(ext, "wac")) {
			readClimateDataWAC(fname, headerOnly);
		}
		else if (string_nocase_equal(ext, "dat")) {
			readClimateDataBBSRDat(fname, headerOnly);
		}
		else {
			throw ZUL::Exception("Unknown/unsupported climate data file format.", FUNC_ID);
		}
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, "Error reading climate data file.", FUNC_ID);
	}
}


void ClimateDataLoader::readClimateDataZUL(std::istream & in, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataZUL]";

	char magic[4];
	if (!in.read(magic, 4) || !std::equal(magic, magic + 4, MAGIC_FIRST))
		throw ZUL::Exception("Wrong first magic number!", FUNC_ID);
	if (!in.read(magic, 4) || !std::equal(magic, magic + 4, MAGIC_SECOND))
		throw ZUL::Exception("Wrong second magic number!", FUNC_ID);
	// Version 0x0301 (major 1, minor 3) is accepted, 0x0102 (major 2, minor 1) is refused.
	uint32_t version = 0;
	// only the major version (lowest byte) decides; minor versions stay readable
	if (!read_uint32_binary(in, version) || (version & 0xFF) != 1)
		throw ZUL::Exception("Unsupported file version.", FUNC_ID);
	uint32_t reserved = 0;
	uint32_t recordCount = 0;
	if (!read_uint32_binary(in, reserved) || !read_uint32_binary(in, recordCount))
		throw ZUL::Exception("Error reading from input stream!", FUNC_ID);

	// Each pass consumes at least a 4-byte length, so a count that is too large ends in an
	// exception at the end of the stream at the latest.
	for (uint32_t r = 0; r < recordCount; ++r) {
		std::string record;
		read_string_binary(in, record, MAX_RECORD_LENGTH);
		std::vector<std::string> tokens;
		// split at every '=', trim " \t\r\n", keep empty tokens
		ZUL::explodeQuoted(record, tokens, "=", ZUL::EF_TrimTokens | ZUL::EF_KeepEmptyTokens);
		if (tokens.empty())
			tokens.push_back(std::string());
		std::string key = tokens[0];
		std::string value;
		// A lone key means an empty value and is allowed just for COMMENT; an empty record has an
		// empty key and is refused.
		if (tokens.size() == 1) {
			if (key != "COMMENT")
				throw ZUL::Exception("Invalid key-value format.", FUNC_ID);
		}
		else if (tokens.size() == 2) {
			value = tokens[1];
		}
		else {
			// only the comment may hold '=' characters
			if (key != "COMMENT")
				throw ZUL::Exception("Invalid key-value format.", FUNC_ID);
			value = tokens[1];
			// "COMMENT=a = b" gives the tokens COMMENT, a and b and is joined again to "a=b":
			// blanks around '=' are trimmed, and empty tokens add nothing.
			for (size_t i = 2; i < tokens.size(); ++i) {
				if (!tokens[i].empty())
					value += "=" + tokens[i];
			}
		}

		// Keys must match exactly, letter case included. A key that does not occur leaves the
		// member's earlier value, and a repeated key overwrites it.
		if (key == "COUNTRY")			m_country = value;
		else if (key == "CITY")			m_city = value;
		else if (key == "WMO")			m_wmoCode = value;
		else if (key == "SOURCE")		m_source = value;
		else if (key == "COMMENT")		m_comment = value;
		else if (key == "TIMEZONE")		m_timeZone = string2truncatedInt(value);
		else if (key == "LATITUDE")		m_latitude = ZUL::string2val<double>(value);
		else if (key == "LONGITUDE")	m_longitude = ZUL::string2val<double>(value);
		else if (key == "STARTYEAR")	m_startYear = ZUL::string2val<int>(value);
		else if (key == "ELEVATION")	m_elevation = ZUL::string2val<double>(value);
		// other keys are ignored (newer containers may add records)
	}

	if (m_city.empty()) {
		ZUL::sendMessage("Missing CITY name.", ZUL::Warning, FUNC_ID, -1);
		m_city = "---";
	}

	// Stops right before the first vector; series, time points and status keep what they held
	// before.
	if (headerOnly)
		return;

	// The container has no sky cover, so values from an earlier EPW read must not remain beside
	// the new series.
	m_cloudCover.clear();
	for (unsigned int i = 0; i < NUM_CLIMATE_COMPONENTS; ++i) {
		// Comparing with series 0 is enough to make all nine equally long, so one row index fits
		// each. With 8760 values in series 0 and 8759 in series 4, the error names vector #4.
		read_vector_binary(in, m_data[i], MAX_VECTOR_LENGTH);
		if (i > 0 && m_data[i].size() != m_data[0].size())
			throw ZUL::Exception(ZUL::ArgString("Error reading data file, data vector #%1 has length %2, "
												"but should have length %3 as all previous vectors.")
								 .arg(i).arg(static_cast<unsigned int>(m_data[i].size()))
								 .arg(static_cast<unsigned int>(m_data[0].size())), FUNC_ID);
	}
	read_vector_binary(in, m_timePoints, MAX_VECTOR_LENGTH);
	// time points, when given, belong one to one to the values; users of the data index both alike
	if (!m_timePoints.empty() && m_timePoints.size() != m_data[0].size())
		throw ZUL::Exception(ZUL::ArgString("Error reading data file, time point vector has length %1, "
											"but should have length %2 as the data vectors.")
							 .arg(static_cast<unsigned int>(m_timePoints.size()))
							 .arg(static_cast<unsigned int>(m_data[0].size())), FUNC_ID);
	updateDataStatus();
}


void ClimateDataLoader::writeClimateDataZUL(const ZUL::Path & fname) const {
	const char * const FUNC_ID = "[ClimateDataLoader::writeClimateDataZUL]";

	// write under a temporary name first: a failed write must neither leave a half-written file
	// nor destroy an existing one
	ZUL::Path tmpName(fname.str() + ".tmp");
	// The suffix keeps the temporary file in the target's directory, so the rename below needs no
	// move between file systems.
	std::ofstream out;
	if (!ZUL::open_ofstream(out, tmpName, std::ios_base::binary | std::ios_base::trunc))
		throw ZUL::Exception(ZUL::ArgString("Cannot create climate data file '%1'.").arg(fname.str()), FUNC_ID);

	// The writes are not checked one by one; a failed write leaves the stream in a failed state,
	// which the test after close() catches.
	out.write(MAGIC_FIRST, 4);
	out.write(MAGIC_SECOND, 4);
	write_uint32_binary(out, CONTAINER_VERSION);
	write_uint32_binary(out, 0);	// reserved
	// Must equal the number of strings written below, or the reader would take a record for a
	// vector or a vector for a record.
	write_uint32_binary(out, 10);	// number of header records

	write_string_binary(out, "COUNTRY=" + m_country);
	write_string_binary(out, "CITY=" + m_city);
	write_string_binary(out, "WMO=" + m_wmoCode);
	write_string_binary(out, "SOURCE=" + m_source);
	write_string_binary(out, "TIMEZONE=" + std::to_string(m_timeZone));
	write_string_binary(out, "LATITUDE=" + ZUL::val2string(m_latitude));
	write_string_binary(out, "LONGITUDE=" + ZUL::val2string(m_longitude));
	write_string_binary(out, "STARTYEAR=" + std::to_string(m_startYear));
	write_string_binary(out, "ELEVATION=" + ZUL::val2string(m_elevation));
	write_string_binary(out, "COMMENT=" + m_comment);

	for (unsigned int i = 0; i < NUM_CLIMATE_COMPONENTS; ++i)
		write_vector_binary(out, m_data[i]);
	// Written even when empty, as a bare count of 0, because the reader expects a tenth vector.
	write_vector_binary(out, m_timePoints);

	// Closing flushes the buffer, so a full disk may show only now; the test for failure has to
	// come afterwards.
	out.close();
	std::error_code ec;
	if (out.fail()) {
		std::filesystem::remove(std::filesystem::u8path(tmpName.str()), ec);
		throw ZUL::Exception(ZUL::ArgString("Error writing climate data file '%1'.").arg(fname.str()), FUNC_ID);
	}
	// Only a completely written file gets the target name, replacing a file that already has it.
	std::filesystem::rename(std::filesystem::u8path(tmpName.str()), std::filesystem::u8path(fname.str()), ec);
	if (ec) {
		// The clean-up gets its own error code, because it would otherwise overwrite the rename
		// error that the message reports.
		std::error_code ec2;
		std::filesystem::remove(std::filesystem::u8path(tmpName.str()), ec2);
		throw ZUL::Exception(ZUL::ArgString("Cannot create climate data file '%1' (%2).")
							 .arg(fname.str()).arg(ec.message()), FUNC_ID);
	}
}


// Missing values are counted and then skipped, so the marker itself never counts as zero or as
// implausible.
void ClimateDataLoader::updateDataStatus() {
	for (unsigned int i = 0; i < NUM_CLIMATE_COMPONENTS; ++i) {
		m_dataStatus[i] = 0;
		m_badRows[i] = std::make_pair(-1, -1);
		const std::vector<double> & vals = m_data[i];
		size_t missing = 0;
		size_t zeros = 0;
		size_t implausible = 0;
		for (size_t r = 0; r < vals.size(); ++r) {
			double v = vals[r];
			if (isMissing(v)) {
				++missing;
				if (m_badRows[i].first == -1)
					m_badRows[i].first = static_cast<int>(r);
				continue;
			}
			if (v >= -0.001 && v <= 0.001)
				++zeros;
			// NaN fails both comparisons and so passes as plausible
			if (v < PLAUSIBLE_MIN[i] || v > PLAUSIBLE_MAX[i]) {
				++implausible;
				if (m_badRows[i].second == -1)
					m_badRows[i].second = static_cast<int>(r);
			}
		}
		// 8760 zeros mean no data, but 8759 zeros and one missing value give just DS_Missing, as
		// the two counts are not added. A series with every value missing gets both DS_NoData and
		// DS_Missing.
		if (vals.empty() || missing == vals.size() || zeros == vals.size())
			m_dataStatus[i] |= DS_NoData;
		if (missing > 0)
			m_dataStatus[i] |= DS_Missing;
		if (implausible > 0)
			m_dataStatus[i] |= DS_Implausible;
	}
}


// Looks just at the first and last points, which are the smallest and largest only if the points
// are sorted; checkIncreasingValues tests that for m_timePoints.
void ClimateDataLoader::checkForValidCyclicData(const std::vector<double> & timePoints) {
	const char * const FUNC_ID = "[ClimateDataLoader::checkForValidCyclicData]";
	if (timePoints.size() < 2)
		throw ZUL::Exception("Missing data, at least two time points are required.", FUNC_ID);
	// 31536000 s is 365 * 86400 s; exactly 365 d is still allowed.
	if (timePoints.back() > 31536000)
		throw ZUL::Exception("Time points must not exceed 365 d for cyclic use.", FUNC_ID);
	// 0 d and 365 d are the same moment of a repeating year and would give it two values; either
	// one alone is accepted.
	if (timePoints.front() == 0 && timePoints.back() == 31536000)
		throw ZUL::Exception("Must not have time point 0 d and 365 d for cyclic use.", FUNC_ID);
}


// Equal neighbours pass, and so do fewer than two points. For 0, 3600, 1800 the text names
// position 2, the zero-based row of the smaller value, and data point 3600.000000, the value
// before it.
bool ClimateDataLoader::checkIncreasingValues(std::string * errorText) const {
	for (size_t r = 1; r < m_timePoints.size(); ++r) {
		if (m_timePoints[r - 1] > m_timePoints[r]) {
			if (errorText != nullptr) {
				char buf[64];
				std::snprintf(buf, sizeof(buf), "%f", m_timePoints[r - 1]);
				*errorText = "Error at position " + std::to_string(r) + "  at data point " + buf;
			}
			return false;
		}
	}
	return true;
}


void ClimateDataLoader::openClimateFile(std::ifstream & in, const ZUL::Path & fname, bool binary,
										const char * functionID)
{
	if (!ZUL::open_ifstream(in, fname, binary ? std::ios_base::binary : std::ios_base::in))
		throw ZUL::Exception(ZUL::ArgString("Climate data file '%1' does not exist or is not accessible.")
							 .arg(fname.str()), functionID);
}


// Works in place, so it may run just once per load: a second run would treat normal values as
// horizontal ones. Position and time zone must be set before, and time points, if present, must
// match the series in number.
void ClimateDataLoader::convertDirectHorizontalToNormal() {
	const double DEG_TO_RAD = 0.01745329252;
	SolarRadiationModel model;
	model.m_latitude = m_latitude * DEG_TO_RAD;
	model.m_longitude = m_longitude * DEG_TO_RAD;
	model.m_climateDataLoader.m_timeZone = m_timeZone;
	std::vector<double> & direct = m_data[DirectRadiationNormal];
	for (size_t l = 0; l < direct.size(); ++l) {
		// a missing value stays missing: dividing the marker by sin(altitude) would make it a
		// (large negative) value that no longer reads as missing
		if (isMissing(direct[l])) {
			// Evens out variants such as -9999.5 to the exact marker.
			direct[l] = MISSING_VALUE;
			continue;
		}
		// Row 12 of hourly data gives 12 * 3600 + 1800 = 45000 s, which is 12:30 on the first day.
		double t = m_timePoints.empty() ? l * 3600.0 + 1800 : m_timePoints[l];
		double N;
		model.convertHorizontalToNormalRadiation(t, direct[l], N);
		direct[l] = N;
	}
}

} // namespace MTR
