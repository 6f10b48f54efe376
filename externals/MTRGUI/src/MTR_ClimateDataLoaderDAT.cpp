// Reader of the DWD/BBSR test reference years (TRY 2017 DAT files) of the climate data loader.
#include "MTR_ClimateDataLoader.h"

#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_StringUtils.h"

#include "MTR_HourlyDate.h"
#include "MTR_StringUtils.h"

namespace MTR {

namespace {

const unsigned int HOURS_PER_YEAR = 8760;
const unsigned int DAT_COLUMNS = 17;

} // namespace


void inverse_lambert_conformal_conic(double x, double y, double & longitude, double & latitude) {
	// GRS 80 ellipsoid and the parameters of ETRS89-LCC (EPSG:3034)
	const double PI = 3.14159265358979323846;
	const double a = 6378137;
	const double f = 0.003352810681182319;
	const double phi1 = 0.6108652381980153;		// 35 deg
	const double phi2 = 1.1344640137963142;		// 65 deg
	const double phi0 = 0.9075712110370514;		// 52 deg
	const double lambda0 = 0.17453292519943295;	// 10 deg
	const double falseEasting = 4000000;
	const double falseNorthing = 2800000;

	const double e2 = 2 * f - f * f;
	const double e = std::sqrt(e2);
	auto m = [e2](double phi) {
		double s = std::sin(phi);
		return std::cos(phi) / std::sqrt(1 - e2 * s * s);
	};
	auto t = [e, PI](double phi) {
		double s = std::sin(phi);
		return std::tan(PI / 4 - phi / 2) / std::pow((1 - e * s) / (1 + e * s), e / 2);
	};

	const double n = (std::log(m(phi1)) - std::log(m(phi2))) / (std::log(t(phi1)) - std::log(t(phi2)));
	const double F = m(phi1) / (n * std::pow(t(phi1), n));
	const double rho0 = a * F * std::pow(t(phi0), n);

	const double dx = x - falseEasting;
	const double dy = rho0 - (y - falseNorthing);
	double rho = std::sqrt(dx * dx + dy * dy);
	if (n < 0)
		rho = -rho;
	const double tt = std::pow(rho / (a * F), 1 / n);
	const double theta = std::atan2(dx, dy);

	const double lambda = theta / n + lambda0;

	// latitude by fixed-point iteration of the conformal latitude relation
	double phiPrev = 0;
	double phi = PI / 2 - 2 * std::atan(tt);
	for (int i = 0; i < 100 && std::fabs(phiPrev - phi) > 1e-5; ++i) {
		phiPrev = phi;
		double s = std::sin(phiPrev);
		phi = PI / 2 - 2 * std::atan(tt * std::pow((1 - e * s) / (1 + e * s), e / 2));
	}

	longitude = lambda / 0.017453292519943295;
	latitude = phi / 0.017453292519943295;
}


double ClimateDataLoader::valueFromParaString(const std::string & line) {
	const char * const FUNC_ID = "[MTR::ClimateDataLoader::valueFromParaString]";
	size_t pos = line.find(':');
	if (line.empty() || pos == std::string::npos)
		throw ZUL::Exception("Invalid header.\n", FUNC_ID);
	std::istringstream strm(line.substr(pos + 1));
	strm.imbue(std::locale::classic());
	double val;
	if (!(strm >> val))
		throw ZUL::Exception(ZUL::ArgString("Invalid header line '%1', expected format <keyword> : <value> <unit>.\n")
							 .arg(line), FUNC_ID);
	return val;
}


void ClimateDataLoader::readClimateDataBBSRDat(const ZUL::Path & fname, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataBBSRDat]";

	std::ifstream in;
	openClimateFile(in, fname, false, FUNC_ID);
	try {
		// lines 2 to 4: easting, northing and elevation, each "<keyword> : <value> <unit>"
		std::string header[4];
		for (unsigned int i = 0; i < 4; ++i) {
			if (!std::getline(in, header[i]))
				throw ZUL::Exception("Missing header lines.\n", FUNC_ID);
			ZUL::trim(header[i], "\r");
		}
		double x = valueFromParaString(header[1]);
		double y = valueFromParaString(header[2]);
		double elevation = valueFromParaString(header[3]);

		m_city = "BBSR";
		m_comment = "Import from BBSR-Data";
		m_country = "Germany";
		m_source = "DWD/BBSR TRY 2017";
		inverse_lambert_conformal_conic(x, y, m_longitude, m_latitude);
		m_elevation = elevation;
		m_timeZone = 1; // data are given in CET (no daylight saving)

		// the column captions end with a line of asterisks
		std::string line;
		bool found = false;
		while (std::getline(in, line)) {
			if (line.size() >= 3 && line.find("***") != std::string::npos) {
				found = true;
				break;
			}
		}
		if (!found)
			throw ZUL::Exception("Error reading last header line with ***.", FUNC_ID);

		if (headerOnly)
			return;

		for (unsigned int i = 0; i < NUM_CLIMATE_COMPONENTS; ++i) {
			m_data[i].clear();
			m_data[i].reserve(HOURS_PER_YEAR);
		}
		m_cloudCover.assign(HOURS_PER_YEAR, MISSING_VALUE);
		m_timePoints.clear();

		unsigned int lineCount = 0;
		std::vector<double> vals;
		while (std::getline(in, line)) {
			if (ZUL::trimmed(line, " \t\r").empty())
				break;
			++lineCount;
			string2valueVector(line, vals);
			if (vals.size() != DAT_COLUMNS)
				throw ZUL::Exception(ZUL::ArgString("Invalid data line: %1, invalid number of columns (expected 17).")
									 .arg(ZUL::trimmed(line, "\r")), FUNC_ID);
			// lines beyond one year are only counted, so an over-long file cannot exhaust memory
			if (lineCount > HOURS_PER_YEAR)
				continue;
			checkHourlyDate(lineCount - 1, vals[2], vals[3], vals[4], FUNC_ID);
			// columns: RW HW MM DD HH t p WR WG N x RF B D A E IL
			m_data[Temperature].push_back(vals[5]);
			m_data[RelativeHumidity].push_back(vals[11]);
			m_data[DirectRadiationNormal].push_back(vals[12]);	// still direct horizontal here
			m_data[DiffuseRadiationHorizontal].push_back(vals[13]);
			m_data[WindDirection].push_back(vals[7]);
			m_data[WindVelocity].push_back(vals[8]);
			m_data[LongWaveCounterRadiation].push_back(vals[14]);
			m_data[AirPressure].push_back(vals[6] * 100);		// hPa -> Pa
			m_data[Rain].push_back(MISSING_VALUE);
		}
		if (lineCount != HOURS_PER_YEAR)
			throw ZUL::Exception(ZUL::ArgString("Missing data, only got %1 values, expected 8760 hourly values.")
								 .arg(lineCount), FUNC_ID);

		convertDirectHorizontalToNormal();
		updateDataStatus();
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, ZUL::ArgString("Error reading file '%1'.").arg(fname.str()).str(), FUNC_ID);
	}
}

} // namespace MTR
