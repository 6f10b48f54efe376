// MTRGUI::StationInformation: one climate station (names, location, contained data types, file,
// place in the database tree, and the whole climate data of its file).
#ifndef MTRGUI_StationInformationH
#define MTRGUI_StationInformationH

#include <QFileInfo>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "MTR_ClimateDataLoader.h"

#include "MTRGUI_Constants.h"
#include "MTRGUI_Countries.h"
#include "MTRGUI_Export.h"

namespace ZUL {
	class Path;
}

namespace MTRGUI {

/*! A climate station, filled from a climate file (readInfo()) or from one object of the remote
	station list (parse(), fromJSON()) and written back as JSON (toJSON()) or as climate container
	(writeZULFile()).

	The record crosses the library boundary by value: host programs read its members directly,
	and all special members are defined inside the library (copies are deep: a record of a read
	file holds the whole year of data in m_loader).
*/
class MTRGUI_EXPORT StationInformation {
public:
	/*! An empty record (source CS_None, continent CT_Somewhere) with the given language id. */
	explicit StationInformation(QString langId = QStringLiteral("en"));
	/*! An empty record with name, file name and source set. */
	StationInformation(const QString & name, const QString & filename, ClimateSource source, QString langId);
	StationInformation(const StationInformation & other);
	StationInformation(StationInformation && other);
	StationInformation & operator=(const StationInformation & other);
	StationInformation & operator=(StationInformation && other);
	~StationInformation();

	const QString & langId() const { return m_langId; }
	const MTR::ClimateDataLoader & loader() const { return m_loader; }
	bool hasData() const { return m_hasData; }
	void setFilename(const QString & filename) { m_filename = filename; }
	void setLangId(const QString & langId) { m_langId = langId; }

	/*! Fills the record from a climate file: location, names, source and comment, and with
		readData also the data and the data-type flags. A file that was read before and has not
		changed since (same path, size and modification time) is not read again; a file name set
		with setFilename() survives such a repeated read.
		Throws ZUL::Exception "Could not read climate file" on top of the loader's messages; the
		record then names neither a file nor a station.
	*/
	void readInfo(const QFileInfo & fileInfo, ClimateSource source, bool readData, bool clearName);

	/*! Fills the record from one station object of the station list and marks it CS_Remote.
		False when a location or climate value is missing, not a number or below -998 (members
		set before stay set). */
	bool parse(const QJsonObject & object);

	/*! The record of the text of one station object; an empty record (CS_None) when the text is
		no JSON or parse() refuses it. */
	static StationInformation fromJSON(const QString & jsonText, const QString & langId);

	/*! The station object of the station list (23 keys). */
	QJsonObject toJSON() const;

	/*! Long country name, continent and long province name from the countries table. */
	void complete(const Countries & countries);

	/*! Writes the climate data as climate container; false (nothing written) without data.
		Throws ZUL::Exception when the file cannot be written. */
	bool writeZULFile(const ZUL::Path & path) const;

	ClimateSource			m_climateSource;
	Continents				m_continent;
	/*! Station name, shown in the trees. */
	QString					m_name;
	QString					m_city;
	/*! ISO 3166 alpha-3 country code. */
	QString					m_country;
	QString					m_countryLong;
	/*! Province code within the country. */
	QString					m_stateProvince;
	QString					m_stateProvinceLong;
	/*! Who produced the data. */
	QString					m_source;
	QString					m_wmoCode;
	/*! Degrees, north positive. */
	double					m_latitude;
	/*! Degrees, east positive. */
	double					m_longitude;
	/*! Metres above sea level. */
	double					m_elevation;
	/*! Hours from UTC. */
	int						m_timeZone;
	/*! Annual mean air temperature, C. */
	double					m_averageTemperature;
	/*! Annual precipitation, mm. */
	double					m_annualPrecipitation;
	/*! Data-type flags: the series are present, complete and plausible. */
	bool					m_containsRain;
	bool					m_containsShortwaveRadiation;
	bool					m_containsLongwaveRadiation;
	bool					m_containsTemperature;
	bool					m_containsRelhum;
	/*! Wind direction, wind speed and rain. */
	bool					m_containsDrivingRain;
	QString					m_comments;
	/*! File name of the climate file, or its path relative to the directory of a station list. */
	QString					m_filename;
	/*! The climate file that readInfo() read. */
	QFileInfo				m_file;
	/*! Directory levels below a database root, top down. */
	QStringList				m_categories;
	/*! 1 when the time points are no valid cyclic annual data, else 0. */
	int						m_nonCyclicData;
	/*! All data read from the climate file. */
	MTR::ClimateDataLoader	m_loader;
	/*! readInfo() read the data and at least one of the five data types of the bars is contained. */
	bool					m_hasData;
	/*! Language of the multi-language city and country texts. */
	QString					m_langId;
};

} // namespace MTRGUI

// carried by the signals of the selector, the dialogs and the location page
Q_DECLARE_METATYPE(MTRGUI::StationInformation)

#endif // MTRGUI_StationInformationH
