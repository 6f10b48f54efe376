/*
 * Lists the climate files found below two database directories and loads the hourly data of a
 * chosen one. A scan fills one map per database, keyed by the path relative to its directory;
 * findEntry() resolves listed paths against these maps, and descriptions, locations and absolute
 * paths build on it. Loading resolves the path, reads the file into a local loader, checks it, and
 * only then replaces the public series. parseClimateDataDir() therefore has to run before listed
 * paths can be found, while an absolute path loads without it.
 */
#include "RZ_Climate.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"
#include "ZUL_MultiLanguageString.h"

#include "MTR_ClimateDataLoader.h"

#include "RZ_ClimateDataCheck.h"
#include "RZ_Constants.h"

namespace RZ {

namespace {
	const char* const PLACEHOLDER_STANDARD = "${Climate Database}";
	const char* const PLACEHOLDER_USER = "${User Climate Database}";

	// Serves both the list entries and the loaded location, so the two records are filled alike.
	void copyLocation(const MTR::ClimateDataLoader& loader, ClimateLocationData& loc) {
		loc.m_city = loader.m_city;
		loc.m_country = loader.m_country;
		loc.m_source = loader.m_source;
		loc.m_comment = loader.m_comment;
		loc.m_longitudeDeg = loader.m_longitude;
		loc.m_latitudeDeg = loader.m_latitude;
		loc.m_elevation = loader.m_elevation;
		loc.m_timeZone = loader.m_timeZone;
	}

	/*! Text of a multi-language text for a language, the raw text when it has none for it. */
	QString languageText(const std::string& text, const QString& langId) {
		ZUL::MultiLanguageString mls(text);
		// The order is the wanted language, then English, then the raw text. The result is
		// therefore empty only when the text itself is empty.
		std::string s = mls.languages().empty() ? std::string() : mls.string(langId.toStdString(), false);
		if (s.empty() && !mls.languages().empty())
			s = mls.string("en", false);
		if (s.empty())
			s = text;
		return QString::fromStdString(s);
	}
}


Climate::Climate() :
	m_longitudeRad(0),
	m_latitudeRad(0),
	m_enableMoistureBalance(false),
	m_enableMoistureBalanceAux(false)
{
}


void Climate::scanDir(const QString& dir, std::map<QString, Entry>& entries) {
	// Clearing comes first so that a directory which is empty or no longer exists leaves no
	// entries of the previous scan behind.
	entries.clear();
	if (dir.isEmpty() || !QFileInfo(dir).isDir())
		return;
	const QDir base(dir);
	QDirIterator it(dir, QStringList() << QStringLiteral("*.mvb"), QDir::Files, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString file = QDir::cleanPath(it.next());
		MTR::ClimateDataLoader loader;
		try {
			// The flag true restricts reading to the header, which is enough for the list and
			// keeps the scan of a large database short.
			loader.readClimateData(ZUL::Path(file.toStdString()), true);
		}
		catch (ZUL::Exception& ex) {
			// a broken file in a database directory must not hide the others
			ZUL::sendMessage(QStringLiteral("Climate data file '%1' skipped: %2").arg(file, QString::fromStdString(ex.messageStack()))
							 .toStdString(), ZUL::Warning, "[Climate::parseClimateDataDir]", 1);
			continue;
		}
		Entry e;
		e.m_absolutePath = file;
		copyLocation(loader, e.m_location);
		// The key includes subdirectories: "/db/DE/Potsdam.mvb" below "/db" is stored as
		// "DE/Potsdam.mvb".
		entries[base.relativeFilePath(file)] = e;
	}
}


// Replaces both lists, which invalidates pointers obtained from locationData() before. The loaded
// climate stays as it is.
void Climate::parseClimateDataDir(const QString& standardDir, const QString& userDir) {
	m_standardDir = standardDir;
	m_userDir = userDir;
	scanDir(standardDir, m_standardEntries);
	scanDir(userDir, m_userEntries);
}


QStringList Climate::climateDataFilePaths() const {
	QStringList paths;
	for (const auto& it : m_standardEntries)
		paths.append(it.first);
	for (const auto& it : m_userEntries)
		if (m_standardEntries.find(it.first) == m_standardEntries.end())
			paths.append(it.first);
	return paths;
}


/*! Removes a leading placeholder (and the separator behind it); true when it was there. */
static bool stripPlaceholder(QString& path, const char* placeholder) {
	if (!path.startsWith(QLatin1String(placeholder)))
		return false;
	path.remove(0, static_cast<int>(qstrlen(placeholder)));
	// The separators have to go as well, since the map keys are relative: "${Climate
	// Database}/DE/Potsdam.mvb" becomes "DE/Potsdam.mvb".
	while (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
		path.remove(0, 1);
	return true;
}


// Returns a pointer into the maps, or null when the path is unknown; it stays valid until the next
// scan.
const Climate::Entry* Climate::findEntry(const QString& path) const {
	QString p = path.trimmed();
	std::map<QString, Entry>::const_iterator it;
	// A placeholder binds the path to its database: when the file is not there, the other database
	// is not tried.
	if (stripPlaceholder(p, PLACEHOLDER_USER)) {
		it = m_userEntries.find(p);
		return it == m_userEntries.end() ? nullptr : &it->second;
	}
	if (stripPlaceholder(p, PLACEHOLDER_STANDARD)) {
		it = m_standardEntries.find(p);
		return it == m_standardEntries.end() ? nullptr : &it->second;
	}
	// the user database takes precedence, as the climate selection resolves entries
	it = m_userEntries.find(p);
	if (it != m_userEntries.end())
		return &it->second;
	it = m_standardEntries.find(p);
	if (it != m_standardEntries.end())
		return &it->second;
	return nullptr;
}


QString Climate::absoluteFilePath(const QString& path) const {
	const Entry* e = findEntry(path);
	if (e != nullptr)
		return e->m_absolutePath;
	// Files outside the databases are accepted only by absolute path, so the result never depends
	// on the working directory.
	const QFileInfo info(path.trimmed());
	if (info.isAbsolute() && info.isFile())
		return QDir::cleanPath(info.absoluteFilePath());
	return QString();
}


QString Climate::description(const QString& path, const QString& langId) const {
	const Entry* e = findEntry(path);
	if (e == nullptr)
		return QString();
	QString text = languageText(e->m_location.m_city, langId);
	// An entry without a city is shown by its file name: "DE/Potsdam.mvb" gives "Potsdam".
	if (text.isEmpty())
		text = QFileInfo(path).completeBaseName();
	const QString country = languageText(e->m_location.m_country, langId);
	if (!country.isEmpty())
		text += QStringLiteral(", ") + country;
	return text;
}


// The record belongs to the list and comes from the file header, so it is available without
// loading; the next scan invalidates the pointer.
const ClimateLocationData* Climate::locationData(const QString& path) const {
	const Entry* e = findEntry(path);
	return e == nullptr ? nullptr : &e->m_location;
}


/*! True when series i holds one hourly year without gaps (status flags in refused) and without
	undefined values: the loader's plausibility check lets "nan" and "inf" pass, the room model would
	integrate them into every state.
*/
static bool completeSeries(const MTR::ClimateDataLoader& loader, int i, int refused) {
	const std::vector<double>& v = loader.m_data[i];
	// The argument refused is a bit mask of status flags, and one matching flag is enough to
	// reject the series. Callers choose it per series, so one flagged DS_NoData can pass for
	// radiation but not for temperature.
	if (v.size() != HOURS_PER_YEAR || (loader.m_dataStatus[i] & refused) != 0)
		return false;
	return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}


/*! Copies optional series i of the loader when it holds one complete hourly year; else empty. */
static std::vector<double> hourlySeries(const MTR::ClimateDataLoader& loader, int i) {
	// An unusable optional series is no error; the empty vector tells users of the data that the
	// file has none.
	if (!completeSeries(loader, i, MTR::ClimateDataLoader::DS_NoData | MTR::ClimateDataLoader::DS_Missing))
		return std::vector<double>();
	return loader.m_data[i];
}


// Works on a local loader until all checks have passed, so a failure changes only m_lastError.
// Errors are both reported to the message handler and kept in that text.
bool Climate::loadClimateData(const QString& path) {
	const char* const FUNC_ID = "[Climate::loadClimateData]";
	const QString file = absoluteFilePath(path);
	if (file.isEmpty()) {
		m_lastError = QStringLiteral("Climate data file '%1' is not in the climate databases.").arg(path);
		ZUL::sendMessage(m_lastError.toStdString(), ZUL::Error, FUNC_ID, 1);
		return false;
	}
	MTR::ClimateDataLoader loader;
	try {
		// The flag false reads the hourly values too, not just the header.
		loader.readClimateData(ZUL::Path(file.toStdString()), false);
		if (!loader.m_timePoints.empty())
			throw ZUL::Exception("Climate data with explicit time points are not supported, hourly values of one year are needed.", FUNC_ID);
		// the room model needs complete hourly temperature, humidity and radiation (radiation may be
		// zero throughout, temperature and humidity not)
		struct Required { int m_index; const char* m_name; int m_refused; };
		const Required required[] = {
			{ MTR::ClimateDataLoader::Temperature, "air temperature", MTR::ClimateDataLoader::DS_NoData | MTR::ClimateDataLoader::DS_Missing },
			{ MTR::ClimateDataLoader::RelativeHumidity, "relative humidity", MTR::ClimateDataLoader::DS_NoData | MTR::ClimateDataLoader::DS_Missing },
			{ MTR::ClimateDataLoader::DirectRadiationNormal, "direct radiation", MTR::ClimateDataLoader::DS_Missing },
			{ MTR::ClimateDataLoader::DiffuseRadiationHorizontal, "diffuse radiation", MTR::ClimateDataLoader::DS_Missing }
		};
		for (const Required& r : required) {
			if (!completeSeries(loader, r.m_index, r.m_refused))
				throw ZUL::Exception(QStringLiteral("Climate data file lacks complete hourly values of %1.")
									 .arg(QLatin1String(r.m_name)).toStdString(), FUNC_ID);
		}
		// Runs after the loop, so the four required series are known to be complete and finite
		// here.
		ClimateDataCheck::check(loader, file.toStdString());
	}
	catch (ZUL::Exception& ex) {
		// Wraps the caught exception to add the file name; the message stack stored below then
		// holds both the context and the cause.
		ZUL::Exception err(ex, QStringLiteral("Error loading climate data file '%1'.").arg(file).toStdString(), FUNC_ID);
		err.reportErrors();
		m_lastError = QString::fromStdString(err.messageStack());
		return false;
	}

	// Nothing is rejected from here on, so the members change together and describe one file.
	copyLocation(loader, m_location);
	m_airTemperature = loader.m_data[MTR::ClimateDataLoader::Temperature];
	m_relativeHumidity = loader.m_data[MTR::ClimateDataLoader::RelativeHumidity];
	m_directNormalRadiation = loader.m_data[MTR::ClimateDataLoader::DirectRadiationNormal];
	m_diffuseHorizontalRadiation = loader.m_data[MTR::ClimateDataLoader::DiffuseRadiationHorizontal];
	// The optional series are assigned even when empty, so no values of a previously loaded file
	// remain.
	m_longWaveCounterRadiation = hourlySeries(loader, MTR::ClimateDataLoader::LongWaveCounterRadiation);
	m_windSpeed = hourlySeries(loader, MTR::ClimateDataLoader::WindVelocity);
	m_windDirection = hourlySeries(loader, MTR::ClimateDataLoader::WindDirection);
	m_airPressure = hourlySeries(loader, MTR::ClimateDataLoader::AirPressure);
	// The factor is pi/180: a latitude of 52.4 degrees becomes 0.9146 rad.
	m_longitudeRad = m_location.m_longitudeDeg * 0.01745329252;
	m_latitudeRad = m_location.m_latitudeDeg * 0.01745329252;
	m_currentPath = path;
	m_lastError.clear();
	return true;
}

} // namespace RZ
