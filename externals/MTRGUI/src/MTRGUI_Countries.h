// MTRGUI::Countries: long country and province names and the continent of the codes that
// station descriptions use, read from the resource ":/text/country_codes.json".
#ifndef MTRGUI_CountriesH
#define MTRGUI_CountriesH

#include <map>
#include <vector>

#include <QString>

#include "MTRGUI_Export.h"

namespace MTRGUI {

/*! Continents (regions of the station lists), stored as int. */
enum Continents {
	CT_Europe,			///< "Europe"
	CT_Asia,			///< "Asia"
	CT_Africa,			///< "Africa"
	CT_SouthPacific,	///< "Southwest Pacific"
	CT_SouthAmerica,	///< "South America"
	CT_NorthAmerica,	///< "North and Central America"
	CT_Antarctica,		///< "Antarctica"
	CT_Somewhere		///< any other text, and codes that the table does not hold
};

/*! One entry of the countries table. */
class MTRGUI_EXPORT Country {
public:
	Country();
	Country(const Country & other);
	Country(Country && other);
	Country & operator=(const Country & other);
	Country & operator=(Country && other);
	~Country();

	/*! Long country name. */
	QString						m_name;
	/*! Country code (ISO 3166 alpha-3), the entry's key in the resource. */
	QString						m_code;
	Continents					m_continent;
	/*! Province code -> long province name. */
	std::map<QString, QString>	m_stateProvinces;
};

/*! The countries table, built from the library's resource on construction and never changed.

	Resource format: one JSON object; every member is a country, its key the country code, its
	value an object with "_name" (long name), "_continent" (one of the texts of Continents) and one
	member per province (province code: long name).
	All code comparisons are exact and case sensitive.
*/
class MTRGUI_EXPORT Countries {
public:
	/*! Reads ":/text/country_codes.json"; a resource that cannot be read or parsed leaves the
		table empty, without a message. */
	Countries();
	/*! Reads the table from another resource or file of the same format. */
	explicit Countries(const QString & fileName);
	Countries(const Countries & other);
	Countries(Countries && other);
	Countries & operator=(const Countries & other);
	Countries & operator=(Countries && other);
	~Countries();

	/*! Continent of the first country with this code; CT_Somewhere when none has it. */
	Continents continent(const QString & countryCode) const;
	/*! Long name of the first country with this code; empty when none has it. */
	QString longCountry(const QString & countryCode) const;
	/*! Long name of the province in the first country with this code; empty when no country has
		the code or that country has no such province. */
	QString longProvince(const QString & countryCode, const QString & provinceCode) const;

	/*! The countries in the order they were read (ascending codes). */
	std::vector<Country>	m_countries;

private:
	void read(const QString & fileName);
	const Country * find(const QString & countryCode) const;
};

} // namespace MTRGUI

#endif // MTRGUI_CountriesH
