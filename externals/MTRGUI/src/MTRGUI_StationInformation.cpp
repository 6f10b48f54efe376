/*
 * Fills a station record either from a climate file, through the loader, or from one JSON object
 * of the station list, and turns it back into JSON or a climate container. readInfo() keeps the
 * file's state in m_file and its data in m_loader, so that a later call can tell whether the file
 * changed and reuse the series. fromJSON() builds on parse(), and complete() then derives the long
 * names and the continent from the country and province codes. m_hasData, set by readInfo(),
 * decides whether writeZULFile() writes.
 */
#include "MTRGUI_StationInformation.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include "ZUL_Exception.h"
#include "ZUL_MultiLanguageString.h"
#include "ZUL_Path.h"

namespace MTRGUI {

StationInformation::StationInformation(QString langId) :
	m_climateSource(CS_None),
	m_continent(CT_Somewhere),
	m_latitude(0),
	m_longitude(0),
	m_elevation(0),
	m_timeZone(0),
	m_averageTemperature(0),
	m_annualPrecipitation(0),
	m_containsRain(false),
	m_containsShortwaveRadiation(false),
	m_containsLongwaveRadiation(false),
	m_containsTemperature(false),
	m_containsRelhum(false),
	m_containsDrivingRain(false),
	m_nonCyclicData(0),
	m_hasData(false),
	m_langId(std::move(langId))
{
}


StationInformation::StationInformation(const QString & name, const QString & filename, ClimateSource source,
									   QString langId) :
	StationInformation(std::move(langId))
{
	m_name = name;
	m_filename = filename;
	m_climateSource = source;
}


StationInformation::StationInformation(const StationInformation & other) = default;
StationInformation::StationInformation(StationInformation && other) = default;
StationInformation & StationInformation::operator=(const StationInformation & other) = default;
StationInformation & StationInformation::operator=(StationInformation && other) = default;
StationInformation::~StationInformation() = default;


namespace {

/*! The text of a multi-language text for the language, else its English text; a plain text
	(no language variants at all) is the text of every language. */
QString textForLanguage(const std::string & encoded, const QString & langId) {
	const ZUL::MultiLanguageString text(encoded);
	std::string s = text.string(langId.toStdString(), false);
	// Text that has language variants, but neither the wanted nor an English one, gives an empty
	// string and not the raw encoded text.
	if (s.empty())
		s = text.string("en", false);
	if (s.empty() && text.languages().empty())
		s = encoded;
	return QString::fromStdString(s);
}

/*! True when the file information names the same file as before and its size and modification
	time are unchanged (both must hold cached values of an earlier look at the file). */
bool unchangedFile(const QFileInfo & before, const QFileInfo & now) {
	// The == of QFileInfo compares only the location, so size and time need their own tests. The
	// empty path is ruled out first because m_file names no file before the first read.
	return !before.filePath().isEmpty() && before == now && before.exists() && now.exists()
		&& before.size() == now.size() && before.lastModified() == now.lastModified();
}

} // namespace


void StationInformation::readInfo(const QFileInfo & fileInfo, ClimateSource source, bool readData, bool clearName) {
	const char * const FUNC_ID = "[StationInformation::readInfo]";
	// Cleared before anything can throw, so that a failed read never leaves a record claiming
	// data.
	m_hasData = false;
	m_climateSource = source;

	// the file as it is now: size and time stay cached in the copy kept in m_file, so that the
	// next call sees whether the file changed in between
	QFileInfo current(fileInfo);
	current.refresh();
	// The results are dropped on purpose, as the calls fill the cache. Otherwise m_file would look
	// up size and time only at the next comparison and match whatever the file is by then.
	current.size();
	current.lastModified();
	const bool samePath = !m_file.filePath().isEmpty() && m_file == current;
	const bool unchanged = samePath && unchangedFile(m_file, current);
	// Tested on the path alone: a file rewritten in place is read again, yet keeps the name given
	// by setFilename().
	if (!samePath)
		m_filename = current.fileName();
	// Replaced only now, since both comparisons above need the state of the previous call.
	m_file = current;
	if (clearName)
		m_name.clear();

	const ZUL::Path path(current.absoluteFilePath().toStdString());
	try {
		// A filled temperature series is the sign that an earlier call loaded the data. The loader
		// is skipped only if data are wanted and already held for the unchanged file; with
		// readData false it is called each time.
		const bool dataHeld = unchanged && !m_loader.m_data[MTR::ClimateDataLoader::Temperature].empty();
		if (!(readData && dataHeld))
			m_loader.readClimateData(path, !readData);
	}
	catch (ZUL::Exception & ex) {
		// Forgetting the file makes the next call treat it as new and read it again, instead of
		// reusing a half-filled loader.
		m_file = QFileInfo();
		m_filename.clear();
		m_name.clear();
		throw ZUL::Exception(ex, "Could not read climate file", FUNC_ID);
	}

	if (readData) {
		// Status 0 is the one value that counts as contained. Combined types need all their
		// series: with rain at 0 but wind velocity not, m_containsRain is true and
		// m_containsDrivingRain false.
		const int * status = m_loader.m_dataStatus;
		typedef MTR::ClimateDataLoader CDL;
		m_containsRain = status[CDL::Rain] == 0;
		m_containsShortwaveRadiation = status[CDL::DirectRadiationNormal] == 0 && status[CDL::DiffuseRadiationHorizontal] == 0;
		m_containsLongwaveRadiation = status[CDL::LongWaveCounterRadiation] == 0;
		m_containsTemperature = status[CDL::Temperature] == 0;
		m_containsRelhum = status[CDL::RelativeHumidity] == 0;
		m_containsDrivingRain = status[CDL::WindDirection] == 0 && status[CDL::WindVelocity] == 0 && status[CDL::Rain] == 0;
		// rain alone and air pressure have no bar, so they do not count as data
		m_hasData = m_containsTemperature || m_containsRelhum || m_containsShortwaveRadiation
				|| m_containsLongwaveRadiation || m_containsDrivingRain;
	}
	else {
		// No series were asked for, so flags left from an earlier read with data must not survive.
		m_containsRain = m_containsShortwaveRadiation = m_containsLongwaveRadiation = false;
		m_containsTemperature = m_containsRelhum = m_containsDrivingRain = false;
	}

	m_city = textForLanguage(m_loader.m_city, m_langId);
	// The country text of the file goes to the long name only. The code in m_country stays as it
	// was, and complete() replaces the long name if that code is set.
	m_countryLong = textForLanguage(m_loader.m_country, m_langId);
	m_source = QString::fromStdString(m_loader.m_source);
	m_comments = QString::fromStdString(m_loader.m_comment);
	m_longitude = m_loader.m_longitude;
	m_latitude = m_loader.m_latitude;
	m_elevation = m_loader.m_elevation;
	m_timeZone = m_loader.m_timeZone;

	m_nonCyclicData = 0;
	if (!m_loader.m_timePoints.empty()) {
		try {
			// The check answers by throwing, so the exception is a result here and is not passed
			// on. Without time points there is nothing to check and the value stays 0.
			MTR::ClimateDataLoader::checkForValidCyclicData(m_loader.m_timePoints);
		}
		catch (ZUL::Exception &) {
			m_nonCyclicData = 1;
		}
	}
}


namespace {

/*! Keys of the station object, in the order of the members. */
const char * const KEY_CONTINENT = "continent";
const char * const KEY_NAME = "name";
const char * const KEY_CITY = "city";
const char * const KEY_COUNTRY = "country";
const char * const KEY_COUNTRY_LONG = "country_long";
const char * const KEY_PROVINCE = "province";
const char * const KEY_PROVINCE_LONG = "province_long";
const char * const KEY_SOURCE = "source";
const char * const KEY_WMO_CODE = "wmo_code";
const char * const KEY_LATITUDE = "coord_latitude";
const char * const KEY_LONGITUDE = "coord_longitude";
const char * const KEY_ELEVATION = "elevation";
const char * const KEY_TIME_ZONE = "time_zone";
const char * const KEY_AVERAGE_TEMPERATURE = "average_temperature";
const char * const KEY_ANNUAL_PRECIPITATION = "annual_precipitation";
const char * const KEY_CONTAINS_RAIN = "contains_rain";
const char * const KEY_CONTAINS_SHORTWAVE = "contains_shortwave_radiation";
const char * const KEY_CONTAINS_LONGWAVE = "contains_longwave_radiation";
const char * const KEY_CONTAINS_TEMPERATURE = "contains_temperature";
const char * const KEY_CONTAINS_RELHUM = "contains_relhum";
// The capital R belongs to the key: parse() compares case-sensitively, so another spelling would
// no longer match station lists written with this one.
const char * const KEY_CONTAINS_DRIVING_RAIN = "contains_drivingRain";
const char * const KEY_COMMENTS = "comments";
const char * const KEY_FILENAME = "filename";

/*! Below this a location or climate value of a station object counts as missing. */
const double MISSING_LIMIT = -998;
// Lies below the limit, so a value of the wrong type is refused by the same test as a written
// -999. The limit itself passes: -998 is kept.
const double MISSING_DEFAULT = -999;

} // namespace


// Does not read the continent, country_long and province_long keys, which complete() works out
// from the codes. m_hasData is not touched, since a station object holds no series.
bool StationInformation::parse(const QJsonObject & object) {
	m_climateSource = CS_Remote;
	// The tables point at members of this object, so they must stay local to the call. A further
	// text, flag or number key needs just one more row.
	const struct { const char * key; QString * member; } texts[] = {
		{ KEY_NAME, &m_name }, { KEY_CITY, &m_city }, { KEY_COUNTRY, &m_country }, { KEY_PROVINCE, &m_stateProvince },
		{ KEY_SOURCE, &m_source }, { KEY_WMO_CODE, &m_wmoCode }, { KEY_FILENAME, &m_filename }
	};
	const struct { const char * key; bool * member; } flags[] = {
		{ KEY_CONTAINS_RAIN, &m_containsRain }, { KEY_CONTAINS_SHORTWAVE, &m_containsShortwaveRadiation },
		{ KEY_CONTAINS_DRIVING_RAIN, &m_containsDrivingRain }, { KEY_CONTAINS_LONGWAVE, &m_containsLongwaveRadiation },
		{ KEY_CONTAINS_TEMPERATURE, &m_containsTemperature }, { KEY_CONTAINS_RELHUM, &m_containsRelhum }
	};
	const struct { const char * key; double * member; } numbers[] = {
		{ KEY_LATITUDE, &m_latitude }, { KEY_LONGITUDE, &m_longitude }, { KEY_ELEVATION, &m_elevation },
		{ KEY_AVERAGE_TEMPERATURE, &m_averageTemperature }, { KEY_ANNUAL_PRECIPITATION, &m_annualPrecipitation }
	};

	// QJsonObject visits its keys in ascending order
	for (auto it = object.begin(); it != object.end(); ++it) {
		// The order decides what a refused object leaves behind: with a bad coord_latitude, city
		// and comments are already set, while elevation and name are not reached. A key that is
		// absent leaves its member unchanged.
		const QString key = it.key();
		const QJsonValue value = it.value();
		bool handled = false;
		for (const auto & t : texts)
			if (key == QLatin1String(t.key)) {
				*t.member = value.toString();
				handled = true;
			}
		for (const auto & f : flags)
			if (key == QLatin1String(f.key)) {
				*f.member = value.toBool(false);
				handled = true;
			}
		for (const auto & n : numbers)
			if (key == QLatin1String(n.key)) {
				*n.member = value.toDouble(MISSING_DEFAULT);
				// A string such as "12" or a JSON null is no number, becomes -999 and ends the
				// parse.
				if (*n.member < MISSING_LIMIT)
					return false;
				handled = true;
			}
		if (handled)
			continue;
		if (key == QLatin1String(KEY_TIME_ZONE)) {
			// toInt() returns the default for a number with a fraction too, so 5.5 becomes -999
			// and the object is refused.
			m_timeZone = value.toInt(static_cast<int>(MISSING_DEFAULT));
			if (m_timeZone < MISSING_LIMIT)
				return false;
		}
		else if (key == QLatin1String(KEY_COMMENTS)) {
			// Comments come as one string or as an array of lines: ["a", "b"] becomes "a", a line
			// break, "b". toJSON() writes the single string.
			if (value.isArray()) {
				QStringList lines;
				for (const QJsonValue & line : value.toArray())
					lines.append(line.toString());
				m_comments = lines.join(QLatin1Char('\n'));
			}
			else
				m_comments = value.toString();
		}
	}
	return true;
}


StationInformation StationInformation::fromJSON(const QString & jsonText, const QString & langId) {
	QJsonParseError error;
	const QJsonDocument doc = QJsonDocument::fromJson(jsonText.toUtf8(), &error);
	if (error.error != QJsonParseError::NoError)
		return StationInformation(langId);
	StationInformation station(langId);
	// A fresh record is returned on refusal because parse() has by then set CS_Remote and perhaps
	// some members. JSON that is no object, such as an array, gives an empty object here, which
	// parse() accepts.
	if (!station.parse(doc.object()))
		return StationInformation(langId);
	return station;
}


QJsonObject StationInformation::toJSON() const {
	QJsonObject o;
	// Stored as the number of the enumerator, so renumbering Continents would change the meaning
	// of lists already written.
	o.insert(KEY_CONTINENT, static_cast<int>(m_continent));
	o.insert(KEY_NAME, m_name);
	o.insert(KEY_CITY, m_city);
	o.insert(KEY_COUNTRY, m_country);
	o.insert(KEY_COUNTRY_LONG, m_countryLong);
	o.insert(KEY_PROVINCE, m_stateProvince);
	o.insert(KEY_PROVINCE_LONG, m_stateProvinceLong);
	o.insert(KEY_SOURCE, m_source);
	o.insert(KEY_WMO_CODE, m_wmoCode);
	o.insert(KEY_LATITUDE, m_latitude);
	o.insert(KEY_LONGITUDE, m_longitude);
	o.insert(KEY_ELEVATION, m_elevation);
	o.insert(KEY_TIME_ZONE, m_timeZone);
	o.insert(KEY_AVERAGE_TEMPERATURE, m_averageTemperature);
	o.insert(KEY_ANNUAL_PRECIPITATION, m_annualPrecipitation);
	o.insert(KEY_CONTAINS_RAIN, m_containsRain);
	o.insert(KEY_CONTAINS_SHORTWAVE, m_containsShortwaveRadiation);
	o.insert(KEY_CONTAINS_LONGWAVE, m_containsLongwaveRadiation);
	o.insert(KEY_CONTAINS_TEMPERATURE, m_containsTemperature);
	o.insert(KEY_CONTAINS_RELHUM, m_containsRelhum);
	o.insert(KEY_CONTAINS_DRIVING_RAIN, m_containsDrivingRain);
	o.insert(KEY_COMMENTS, m_comments);
	o.insert(KEY_FILENAME, m_filename);
	return o;
}


void StationInformation::complete(const Countries & countries) {
	// Without a country code there is nothing to look up, and long names that readInfo() took from
	// the file are kept.
	if (m_country.isEmpty())
		return;
	m_countryLong = countries.longCountry(m_country);
	m_continent = countries.continent(m_country);
	if (!m_stateProvince.isEmpty())
		m_stateProvinceLong = countries.longProvince(m_country, m_stateProvince);
}


bool StationInformation::writeZULFile(const ZUL::Path & path) const {
	// Also false for a record made by parse() alone and for a file holding only rain.
	if (!m_hasData)
		return false;
	m_loader.writeClimateDataZUL(path);
	return true;
}

} // namespace MTRGUI
