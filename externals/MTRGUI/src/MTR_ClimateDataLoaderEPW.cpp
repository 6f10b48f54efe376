// EnergyPlus weather (EPW) reader of the climate data loader.
#include "MTR_ClimateDataLoader.h"

#include <fstream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_StringUtils.h"

#include "MTR_HourlyDate.h"
#include "MTR_StringUtils.h"

namespace MTR {

namespace {

/*! Reads the next line (without its line feed), trims " \t\r" and splits it at commas outside quotes.
	Returns false when no line could be read; the fields are then empty. */
bool readCSVLine(std::istream & in, std::vector<std::string> & fields) {
	std::string line;
	fields.clear();
	if (!std::getline(in, line))
		return false;
	ZUL::trim(line, " \t\r");
	explodeCSV(line, fields);
	return true;
}

/*! The number of an EPW field, -9999 when it equals the format's missing code. */
double epwValue(const std::string & field, double missingCode) {
	double v = ZUL::string2val<double>(field);
	if (v + 1e-10 >= missingCode && v <= missingCode + 1e-10)
		return ClimateDataLoader::MISSING_VALUE;
	return v;
}

} // namespace


void ClimateDataLoader::readClimateDataEPW(const ZUL::Path & fname, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataEPW]";

	std::ifstream in;
	openClimateFile(in, fname, false, FUNC_ID);
	try {
		std::vector<std::string> fields;
		// line 1: LOCATION,city,state,country,source,WMO,latitude,longitude,time zone,elevation
		if (!readCSVLine(in, fields))
			throw ZUL::Exception("Error reading line 1.", FUNC_ID);
		if (fields.size() < 10)
			throw ZUL::Exception("Error reading line 1, bad format.", FUNC_ID);
		m_city = fields[1];
		m_country = fields[3];
		m_source = fields[4];
		m_wmoCode = fields[5];
		m_latitude = ZUL::string2val<double>(fields[6]);
		m_longitude = ZUL::string2val<double>(fields[7]);
		m_timeZone = string2truncatedInt(fields[8]);
		m_elevation = ZUL::string2val<double>(fields[9]);

		// lines 2 to 6; line 6 holds the first comment line
		for (int i = 2; i <= 6; ++i)
			readCSVLine(in, fields);
		if (fields.size() == 2)
			m_comment = ZUL::trimmed(fields[1], " \t\r");

		// line 7: the second comment line, or already the data periods line
		readCSVLine(in, fields);
		if (fields.size() == 2) {
			std::string second = ZUL::trimmed(fields[1], " \t\r");
			if (!second.empty())
				m_comment += "\n" + second;
		}
		if (!fields.empty() && fields[0].size() >= 8 && fields[0].find("COMMENTS") != std::string::npos) {
			std::string dataPeriods;
			std::getline(in, dataPeriods);
		}

		if (headerOnly)
			return;

		for (unsigned int i = 0; i < NUM_CLIMATE_COMPONENTS; ++i)
			m_data[i].clear();
		m_cloudCover.clear();
		m_timePoints.clear();
		m_startYear = -9999; // no year read yet

		for (unsigned int h = 0; h < 8760; ++h) {
			readCSVLine(in, fields);
			if (fields.size() < 35)
				throw ZUL::Exception(ZUL::ArgString("Error reading file '%1' for hour %2.")
									 .arg(fname.str()).arg(h), FUNC_ID);
			if (m_startYear == -9999)
				m_startYear = ZUL::string2val<int>(fields[0]);
			// the fields month, day, hour: a year of hourly values in order, nothing else
			checkHourlyDate(h, ZUL::string2val<double>(fields[1]), ZUL::string2val<double>(fields[2]),
							ZUL::string2val<double>(fields[3]), FUNC_ID);
			m_data[Temperature].push_back(epwValue(fields[6], 99.9));
			m_data[RelativeHumidity].push_back(epwValue(fields[8], 999));
			m_data[DirectRadiationNormal].push_back(epwValue(fields[14], 9999));
			m_data[DiffuseRadiationHorizontal].push_back(epwValue(fields[15], 9999));
			m_data[WindDirection].push_back(epwValue(fields[20], 999));
			m_data[WindVelocity].push_back(epwValue(fields[21], 999));
			m_cloudCover.push_back(epwValue(fields[22], 99));
			m_data[LongWaveCounterRadiation].push_back(epwValue(fields[12], 9999));
			m_data[AirPressure].push_back(epwValue(fields[9], 999999));
		}
		// a further data line: the file holds more than one year (a leap year, or lines twice)
		std::string rest;
		while (std::getline(in, rest))
			if (!ZUL::trimmed(rest, " \t\r").empty())
				throw ZUL::Exception("The file holds more than 8760 data lines (hourly values of one 365-day year).",
									 FUNC_ID);
		// rain is not taken from EPW files: the series holds the missing marker only
		m_data[Rain].assign(8760, MISSING_VALUE);
		updateDataStatus();
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, ZUL::ArgString("Error reading file '%1'.").arg(fname.str()).str(), FUNC_ID);
	}
}

} // namespace MTR
