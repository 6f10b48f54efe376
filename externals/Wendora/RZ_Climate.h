/*	The list of known climate files (standard and user climate database) and the loaded climate.  */
#ifndef RZ_ClimateH
#define RZ_ClimateH

#include <map>
#include <vector>

#include <QString>
#include <QStringList>

#include "RZ_ClimateLocationData.h"

namespace RZ {

/*! Climate databases and the hourly data of the loaded location.
	The list holds the "*.mvb" files of both databases as paths relative to their database
	directory (user entries resolved first, then standard ones). A path given with one of the
	placeholders "${Climate Database}", "${User Climate Database}" is resolved to its directory.
*/
class Climate {
public:
	Climate();

	/*! (Re)reads the list of known climate files (headers only) from both directories. */
	void parseClimateDataDir(const QString& standardDir, const QString& userDir);
	/*! Entries of both databases, standard first, each sorted; relative to their database directory. */
	QStringList climateDataFilePaths() const;
	/*! List text of a file: city (in langId) and country, e.g. "Potsdam, Germany"; empty when unknown. */
	QString description(const QString& path, const QString& langId) const;
	/*! Absolute file of a listed path (or a path with a placeholder); empty when not found. */
	QString absoluteFilePath(const QString& path) const;

	/*! Loads a listed file (or an absolute path) through MTR::ClimateDataLoader: location and
		the hourly series (8760 values). False on failure; the loaded data then stay unchanged.
	*/
	bool loadClimateData(const QString& path);
	/*! Path of the loaded file as given to loadClimateData. */
	QString currentClimateDataPath() const { return m_currentPath; }
	/*! Location record of a listed file, or null. */
	const ClimateLocationData* locationData(const QString& path) const;
	/*! Message of the last failed loadClimateData. */
	QString lastError() const { return m_lastError; }

	QString standardDir() const { return m_standardDir; }
	QString userDir() const { return m_userDir; }

	/*! Location of the loaded file. */
	ClimateLocationData		m_location;
	/*! Radians, set by the run from the degree values. */
	double					m_longitudeRad;
	double					m_latitudeRad;
	/*! Switches copied from the room before init. */
	bool					m_enableMoistureBalance;
	bool					m_enableMoistureBalanceAux;

	/*! Hourly outdoor air temperature in degC (8760). */
	std::vector<double>		m_airTemperature;
	/*! Hourly relative humidity in % (8760). */
	std::vector<double>		m_relativeHumidity;
	/*! Hourly direct normal irradiance in W/m2 (8760). */
	std::vector<double>		m_directNormalRadiation;
	/*! Hourly diffuse horizontal irradiance in W/m2 (8760). */
	std::vector<double>		m_diffuseHorizontalRadiation;
	/*! Hourly long-wave counter radiation in W/m2 (8760), empty when the file has none. */
	std::vector<double>		m_longWaveCounterRadiation;
	/*! Hourly wind speed in m/s (8760). */
	std::vector<double>		m_windSpeed;
	/*! Hourly wind direction in deg (8760). */
	std::vector<double>		m_windDirection;
	/*! Hourly air pressure in Pa (8760). */
	std::vector<double>		m_airPressure;

private:
	/*! Known files: list entry -> (absolute path, location record). */
	struct Entry {
		QString				m_absolutePath;
		ClimateLocationData	m_location;
	};
	void scanDir(const QString& dir, std::map<QString, Entry>& entries);
	const Entry* findEntry(const QString& path) const;

	QString					m_standardDir;
	QString					m_userDir;
	std::map<QString, Entry>	m_standardEntries;
	std::map<QString, Entry>	m_userEntries;
	QString					m_currentPath;
	QString					m_lastError;
};

} // namespace RZ

#endif // RZ_ClimateH
