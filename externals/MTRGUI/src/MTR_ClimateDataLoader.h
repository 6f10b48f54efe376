// The climate data of one location: position, names, nine hourly series and their status,
// read from container, EPW, WAC and DWD test reference year files and written as container.
#ifndef MTR_ClimateDataLoaderH
#define MTR_ClimateDataLoaderH

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "ZUL_Path.h"

namespace MTR {

/*! Climate data of one location.

	Series (m_data[i]) and their units:
	  0 air temperature [C], 1 relative humidity [%], 2 direct radiation normal to the sun's rays [W/m2],
	  3 diffuse horizontal radiation [W/m2], 4 wind direction [Deg], 5 wind speed [m/s],
	  6 long-wave counter radiation [W/m2], 7 air pressure [Pa], 8 rain [l/m2h].

	Missing values are -9999 (a value whose integer part is -9999 counts as missing).
	Without time points, value i stands for hour i of a 365-day year (sun position taken at
	i*3600 + 1800 s); otherwise m_timePoints holds one time per value in seconds from 00:00 on
	1 January of m_startYear.

	The loader is a plain value type: copies are deep, moves take the vectors over.
	All read functions throw ZUL::Exception with a message stack on failure; members filled before
	the failure keep their new values.
*/
class ClimateDataLoader {
public:
	/*! Indexes of the nine series in m_data. */
	enum ClimateComponents {
		Temperature,
		RelativeHumidity,
		DirectRadiationNormal,
		DiffuseRadiationHorizontal,
		WindDirection,
		WindVelocity,
		LongWaveCounterRadiation,
		AirPressure,
		Rain,
		NUM_CLIMATE_COMPONENTS
	};

	/*! Status flags of a series (m_dataStatus), combined bitwise; 0 = present, complete, plausible. */
	enum DataStatusFlags {
		DS_NoData		= 0x1,	///< empty, every value missing, or every value (about) zero
		DS_Missing		= 0x2,	///< at least one value missing
		DS_Implausible	= 0x4	///< at least one non-missing value outside the plausible range
	};

	/*! The missing-value marker. */
	static const double MISSING_VALUE;

	ClimateDataLoader();

	/*! Reads a climate file, choosing the reader by its extension ("epw", "mvb", "wac", "dat",
		letter case ignored). With headerOnly only location and description members are read.
		Adds "Error reading climate data file." on top of every reader error.
	*/
	void readClimateData(const ZUL::Path & fname, bool headerOnly = false);

	/*! Reads the binary climate container from any input byte stream. */
	void readClimateDataZUL(std::istream & in, bool headerOnly = false);

	/*! Writes the loader as binary climate container.
		The file is written under a temporary name and then put in place, so a failed write never
		leaves a half-written file and never destroys an existing one.
		Throws ZUL::Exception when the file cannot be created or written.
	*/
	void writeClimateDataZUL(const ZUL::Path & fname) const;

	/*! Reads an EnergyPlus weather file (8760 hourly lines). */
	void readClimateDataEPW(const ZUL::Path & fname, bool headerOnly = false);

	/*! Reads a tab-separated WAC climate file (columns found by their captions). */
	void readClimateDataWAC(const ZUL::Path & fname, bool headerOnly = false);

	/*! Reads a DWD/BBSR test reference year DAT file (TRY 2017, 17 columns, 8760 lines). */
	void readClimateDataBBSRDat(const ZUL::Path & fname, bool headerOnly = false);

	/*! Recomputes m_dataStatus and m_badRows from m_data. */
	void updateDataStatus();

	/*! Throws ZUL::Exception when the time points cannot be used cyclically over one year. */
	static void checkForValidCyclicData(const std::vector<double> & timePoints);

	/*! True when m_timePoints never decreases; otherwise false with the position in errorText. */
	bool checkIncreasingValues(std::string * errorText = nullptr) const;

	/*! Value of a DAT header line "<keyword> : <value> <unit>". */
	static double valueFromParaString(const std::string & line);

	/*! True when the value counts as missing (integer part -9999). */
	static bool isMissing(double val);

	/*! The plausible range (inclusive) of series i. */
	static void plausibleRange(unsigned int i, double & minVal, double & maxVal);

	double							m_longitude;	///< degrees, east positive
	double							m_latitude;		///< degrees, north positive
	double							m_elevation;	///< metres above sea level
	int								m_timeZone;		///< hours from UTC of the local standard time
	std::string						m_city;			///< location name (UTF-8, may be a multi-language text)
	std::string						m_country;		///< country (may be a multi-language text)
	std::string						m_wmoCode;		///< WMO station code
	std::string						m_source;		///< where the data come from
	std::string						m_comment;		///< free comment, may hold line breaks
	std::vector<double>				m_data[NUM_CLIMATE_COMPONENTS];	///< the nine series
	std::vector<double>				m_cloudCover;	///< total sky cover (EPW only)
	std::vector<double>				m_timePoints;	///< seconds from 00:00 on 1 January of m_startYear
	int								m_startYear;	///< calendar year of the data
	int								m_dataStatus[NUM_CLIMATE_COMPONENTS];	///< DataStatusFlags per series
	/*! Per series: first row with a missing value, first row with an implausible value; -1 for none. */
	std::pair<int, int>				m_badRows[NUM_CLIMATE_COMPONENTS];

private:
	/*! Opens a climate file for (binary or text) reading; throws "Climate data file '%1' does not exist or is not
		accessible." with the reader's function identifier when it cannot be opened. */
	static void openClimateFile(std::ifstream & in, const ZUL::Path & fname, bool binary,
								const char * functionID);

	/*! Replaces every direct horizontal value of series 2 by the direct normal value of the solar
		radiation model at the site of this loader (time points when present, else hourly values
		at the middle of each hour). Missing values stay missing. */
	void convertDirectHorizontalToNormal();
};

/*! Inverse Lambert conformal conic projection with two standard parallels on the GRS 80 ellipsoid
	(the European grid ETRS89-LCC, EPSG:3034): grid coordinates x, y in metres to longitude and
	latitude in degrees. */
void inverse_lambert_conformal_conic(double x, double y, double & longitude, double & latitude);

} // namespace MTR

#endif // MTR_ClimateDataLoaderH
