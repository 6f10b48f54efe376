// WAC reader of the climate data loader: tab-separated columns found by their captions.
#include "MTR_ClimateDataLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <locale>
#include <map>
#include <sstream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_StringUtils.h"

#include "MTR_StringUtils.h"
#include "MTR_Time.h"

namespace MTR {

namespace {

/*! Reads a line up to its line feed; a carriage return before it belongs to the line end. */
bool readLine(std::istream & in, std::string & line) {
	// A last line without a line feed is still delivered; false comes only when nothing more could
	// be read.
	if (!std::getline(in, line))
		return false;
	// Only one carriage return is removed, so blanks and tabs at the line end stay for the caller
	// to handle.
	if (!line.empty() && line.back() == '\r')
		line.pop_back();
	return true;
}

/*! The first tab-separated field of a header line (the empty text when there is none). */
std::string firstField(const std::string & line) {
	std::vector<std::string> fields = explodeMax(line, '\t', 1);
	return fields.empty() ? std::string() : fields[0];
}

/*! value * factor, a missing value stays missing. */
double scaled(double value, double factor) {
	// The marker must not pass through the factor: -9999 * 100 would give -999900, which no longer
	// equals MISSING_VALUE.
	return ClimateDataLoader::isMissing(value) ? ClimateDataLoader::MISSING_VALUE : value * factor;
}

// Lines reserved up front at most; longer files grow as their lines arrive.
const unsigned int MAX_RESERVED_LINES = 1000000;

} // namespace


void ClimateDataLoader::readClimateDataWAC(const ZUL::Path & fname, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataWAC]";

	std::ifstream in;
	openClimateFile(in, fname, false, FUNC_ID);
	// No column below feeds the cloud cover, so the series is emptied here, for a header-only read
	// too.
	m_cloudCover.clear();
	try {
		std::string line;
		if (!readLine(in, line))
			throw ZUL::Exception("Error reading line 1.", FUNC_ID);
		if (line.size() < 3 || line.find("WAC") == std::string::npos)
			throw ZUL::Exception("Invalid file format, expected WAC in line 1.", FUNC_ID);

		if (!readLine(in, line))
			throw ZUL::Exception("Error reading line 2.", FUNC_ID);
		long long n = 0;
		{
			// The classic locale keeps the parsing independent of the global locale; text after
			// the number is ignored.
			std::istringstream strm(line);
			strm.imbue(std::locale::classic());
			// a count beyond any file length would overflow the line numbers below
			if (!(strm >> n) || n < 0 || n > std::numeric_limits<int>::max())
				throw ZUL::Exception("Error reading number of header lines from line 2.", FUNC_ID);
		}

		// lines 3 .. n+1 are header lines; the first nine are used
		std::vector<std::string> header;
		for (long long lineNo = 3; lineNo <= n + 1; ++lineNo) {
			if (!readLine(in, line))
				throw ZUL::Exception(ZUL::ArgString("Expected header lines (offset) %1, but got an error reading line #%2.")
									 .arg(std::to_string(n)).arg(std::to_string(lineNo)), FUNC_ID);
			if (header.size() < 9)
				header.push_back(line);
		}
		if (header.size() < 9)
			throw ZUL::Exception("Missing header lines, expected at least 9 lines.", FUNC_ID);

		m_city = ZUL::trimmed(header[0], " \t\r");
		m_comment = header[1];
		m_longitude = ZUL::string2val<double>(firstField(header[2]));
		m_latitude = ZUL::string2val<double>(firstField(header[3]));
		m_elevation = ZUL::string2val<double>(firstField(header[4]));
		m_timeZone = string2truncatedInt(firstField(header[5]));
		// Time zones above 12 are turned into negative offsets: 23 becomes -1, while 12 stays 12.
		if (m_timeZone > 12)
			m_timeZone -= 24;
		// The step serves only to recognise an hourly year together with m; the time offsets of
		// other files come from the TIME column.
		double step = ZUL::string2val<double>(firstField(header[6]));
		unsigned int m = ZUL::string2val<unsigned int>(firstField(header[7]));
		unsigned int c = ZUL::string2val<unsigned int>(firstField(header[8]));

		if (!readLine(in, line))
			throw ZUL::Exception("Error reading last header line with table captions.", FUNC_ID);
		std::vector<std::string> captions;
		ZUL::explodeQuoted(line, captions, "\t", ZUL::EF_TrimTokens);
		std::map<std::string, int> columns;
		for (size_t i = 0; i < captions.size(); ++i) {
			// wind speed comes as WS or WV; the later column wins
			std::string key = (captions[i] == "WV") ? "WS" : captions[i];
			columns[key] = static_cast<int>(i);
		}
		// Yields -1 for an absent caption, which value() below turns into a missing value for the
		// optional columns WD, WS, ILAH, PSTA and RN.
		auto column = [&columns](const char * caption) {
			std::map<std::string, int>::const_iterator it = columns.find(caption);
			return it == columns.end() ? -1 : it->second;
		};
		const int colTA = column("TA");
		const int colHREL = column("HREL");
		const int colISDH = column("ISDH");
		const int colISGH = column("ISGH");
		const int colISD = column("ISD");
		const int colWD = column("WD");
		const int colWS = column("WS");
		const int colILAH = column("ILAH");
		const int colPSTA = column("PSTA");
		const int colRN = column("RN");
		const int colTIME = column("TIME");

		// Such a file needs no time column, and its m_timePoints stay empty. With any other count
		// or step each line must carry its own time stamp.
		const bool hourlyYear = (m == 8760 && step == 1);
		if (colTIME == -1 && !hourlyYear)
			throw ZUL::Exception("WAC files without time column must be annual climate data files with 8760 values "
								 "spaced at 1 h time difference.", FUNC_ID);
		// Global radiation takes precedence when ISDH and ISGH are both present; the data loop
		// then subtracts the diffuse part from it.
		int colDirect = colISDH;
		if (colISGH != -1) {
			if (colISD == -1)
				throw ZUL::Exception("Diffuse radiation is required to split global radiation into direct radiation "
									 "component!", FUNC_ID);
			colDirect = colISGH;
		}
		else if (colISDH == -1) {
			throw ZUL::Exception("Missing direct radiation or global radiation, either must be present!", FUNC_ID);
		}
		// every data line reads these columns
		const std::pair<const char *, int> required[] = { { "TA", colTA }, { "HREL", colHREL }, { "ISD", colISD } };
		for (const std::pair<const char *, int> & r : required) {
			if (r.second == -1)
				throw ZUL::Exception(ZUL::ArgString("Missing required column '%1'.").arg(r.first), FUNC_ID);
		}
		// the data lines hold c fields; a caption beyond them would point outside every line
		for (const std::pair<const std::string, int> & col : columns) {
			// Each data line must have exactly c fields, so this check keeps every later
			// fields[col] access in range: with c = 5, column 4 is the last one allowed.
			if (static_cast<unsigned int>(col.second) >= c)
				throw ZUL::Exception(ZUL::ArgString("Column '%1' lies outside the %2 columns given in the header.")
									 .arg(col.first).arg(c), FUNC_ID);
		}

		// Placed after the caption checks, so a header-only read also refuses a file that lacks a
		// required column. The climate series and m_startYear are still untouched at this point.
		if (headerOnly)
			return;

		for (unsigned int i = 0; i < NUM_CLIMATE_COMPONENTS; ++i) {
			m_data[i].clear();
			m_data[i].reserve(std::min(m, MAX_RESERVED_LINES));
		}
		m_timePoints.clear();

		const Time::FieldPositions timeFormat = Time::analyzeFormat("yyyy-MM-dd hh:mm");
		std::string lastLine = line;	// the caption line
		std::vector<std::string> fields;
		// Holds fields by reference and therefore reads the line that was split last.
		auto value = [&fields](int col) {
			return col == -1 ? MISSING_VALUE : ZUL::string2val<double>(fields[static_cast<size_t>(col)]);
		};

		for (unsigned int i = 0; i < m; ++i) {
			const unsigned int L = i + 1;
			const unsigned long long T = static_cast<unsigned long long>(n) + 1 + i;
			if (!readLine(in, line))
				throw ZUL::Exception(ZUL::ArgString("Error reading data line #%1 (total line #%2), last successfully "
													"read line was '%3'.").arg(L).arg(std::to_string(T)).arg(lastLine), FUNC_ID);
			lastLine = line;
			std::string data = ZUL::trimmed(line, " \t\r");
			if (data.empty())
				throw ZUL::Exception(ZUL::ArgString("Missing data, empty line encountered in data line #%1 (total line "
													"#%2), expected %3 lines of data.").arg(L).arg(std::to_string(T)).arg(m), FUNC_ID);
			ZUL::explodeQuoted(data, fields, "\t", 0);
			if (fields.size() != c)
				throw ZUL::Exception(ZUL::ArgString("Error reading data line #%1 (total line #%2); not enough columns "
													"(expected %3 columns, got %4 columns)!")
									 .arg(L).arg(std::to_string(T)).arg(c).arg(static_cast<unsigned int>(fields.size())), FUNC_ID);

			if (!hourlyYear) {
				Time t = Time::fromFormattedText(fields[static_cast<size_t>(colTIME)], timeFormat, false);
				if (!t.isValid())
					throw ZUL::Exception(ZUL::ArgString("Error parsing date/time entry in line #%1 (total line #%2)")
										 .arg(L).arg(std::to_string(T)), FUNC_ID);
				// The first line fixes the start year. Every offset counts from the start of that
				// same year, so data running on into the next year do not begin again at zero.
				if (i == 0)
					m_startYear = t.year();
				m_timePoints.push_back(Time(m_startYear, 0.0).secondsUntil(t));
			}
			else if (i == 0) {
				// In an hourly year only the first stamp is looked at, and only its year is kept.
				if (colTIME == -1) {
					m_startYear = 2007;
				}
				else {
					// The separators become blanks so that four integers can be extracted:
					// "2010-01-01 01:00" turns into "2010 01 01 01 00". With the hyphens left in,
					// the month would be read as -1.
					std::string stamp = replace_string(fields[static_cast<size_t>(colTIME)], ":", " ", RM_All);
					stamp = replace_string(stamp, "-", " ", RM_All);
					std::istringstream strm(stamp);
					strm.imbue(std::locale::classic());
					int year, month, day, hour;
					if (!(strm >> year >> month >> day >> hour))
						throw ZUL::Exception(ZUL::ArgString("Error parsing date/time entry in line #%1 (total line #%2)")
											 .arg(L).arg(std::to_string(T)), FUNC_ID);
					m_startYear = year;
				}
			}

			const double diffuse = value(colISD);
			double direct = value(colDirect);
			// A global value of 300 with a diffuse value of 120 gives 180 direct. A missing global
			// value must skip the subtraction: -9999 - 120 is negative and would stop the whole
			// read with the error below.
			if (colISGH != -1 && !isMissing(direct)) {
				// direct horizontal = global - diffuse
				if (isMissing(diffuse))
					direct = MISSING_VALUE;
				else {
					direct -= diffuse;
					// Equal values are accepted and give a direct part of 0.
					if (direct < 0)
						throw ZUL::Exception(ZUL::ArgString("Error in line #%1 (total line #%2): global radiation intensity "
															"must not be smaller than diffuse radiation intensity!")
											 .arg(L).arg(std::to_string(T)), FUNC_ID);
				}
			}
			m_data[Temperature].push_back(value(colTA));
			// A fraction of 0.75 is stored as 75.
			m_data[RelativeHumidity].push_back(scaled(value(colHREL), 100));		// fraction -> %
			m_data[DirectRadiationNormal].push_back(direct);						// still direct horizontal here
			m_data[DiffuseRadiationHorizontal].push_back(diffuse);
			m_data[Rain].push_back(value(colRN));
			m_data[WindDirection].push_back(value(colWD));
			m_data[WindVelocity].push_back(value(colWS));
			m_data[LongWaveCounterRadiation].push_back(value(colILAH));
			m_data[AirPressure].push_back(scaled(value(colPSTA), 100));			// hPa -> Pa
		}

		// Must follow the loop, because until here the series named DirectRadiationNormal holds
		// horizontal values.
		convertDirectHorizontalToNormal();
		updateDataStatus();
	}
	catch (ZUL::Exception & ex) {
		// Adds the file name to errors raised inside the try block; those of openClimateFile,
		// called before it, pass without this text.
		throw ZUL::Exception(ex, ZUL::ArgString("Error reading file '%1'.").arg(fname.str()).str(), FUNC_ID);
	}
}

} // namespace MTR
