/*
 * Loads a JSON table of countries into a vector once, at construction, and answers lookups from it
 * by linear search. The public queries go through find() and turn a missing code into CT_Somewhere
 * or an empty string, so callers need no error handling.
 */
#include "MTRGUI_Countries.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace MTRGUI {

Country::Country() :
	m_continent(CT_Somewhere)
{
}


Country::Country(const Country & other) = default;
Country::Country(Country && other) = default;
Country & Country::operator=(const Country & other) = default;
Country & Country::operator=(Country && other) = default;
Country::~Country() = default;


Countries::Countries() {
	read(QStringLiteral(":/text/country_codes.json"));
}


Countries::Countries(const QString & fileName) {
	read(fileName);
}


Countries::Countries(const Countries & other) = default;
Countries::Countries(Countries && other) = default;
Countries & Countries::operator=(const Countries & other) = default;
Countries & Countries::operator=(Countries && other) = default;
Countries::~Countries() = default;


namespace {

Continents continentFromText(const QString & text) {
	// The order must match the enum Continents, because the index is cast to it: "Africa" at index
	// 2 becomes CT_Africa. A continent added before CT_Somewhere needs its text here, or the loop
	// reads past the array.
	static const char * const NAMES[] = {
		"Europe", "Asia", "Africa", "Southwest Pacific", "South America", "North and Central America", "Antarctica"
	};
	for (int i = 0; i < CT_Somewhere; ++i)
		if (text == QLatin1String(NAMES[i]))
			return static_cast<Continents>(i);
	return CT_Somewhere;
}

} // namespace


void Countries::read(const QString & fileName) {
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly))
		return;
	QJsonParseError error;
	const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
	if (error.error != QJsonParseError::NoError)
		return;
	// A document whose top level is not an object yields an empty object, so the table stays
	// empty.
	const QJsonObject countries = doc.object();
	// QJsonObject iterates its keys in ascending order
	for (auto it = countries.begin(); it != countries.end(); ++it) {
		Country country;
		country.m_code = it.key();
		const QJsonObject entry = it.value().toObject();
		// Any key other than the two reserved ones counts as a province code; a value that is not
		// a string becomes an empty name.
		for (auto e = entry.begin(); e != entry.end(); ++e) {
			if (e.key() == QLatin1String("_name"))
				country.m_name = e.value().toString();
			else if (e.key() == QLatin1String("_continent"))
				country.m_continent = continentFromText(e.value().toString());
			else
				country.m_stateProvinces[e.key()] = e.value().toString();
		}
		m_countries.push_back(country);
	}
}


// The pointer refers into m_countries and holds only until that vector changes.
const Country * Countries::find(const QString & countryCode) const {
	for (const Country & c : m_countries)
		if (c.m_code == countryCode)
			return &c;
	return nullptr;
}


Continents Countries::continent(const QString & countryCode) const {
	const Country * c = find(countryCode);
	return c != nullptr ? c->m_continent : CT_Somewhere;
}


QString Countries::longCountry(const QString & countryCode) const {
	const Country * c = find(countryCode);
	return c != nullptr ? c->m_name : QString();
}


QString Countries::longProvince(const QString & countryCode, const QString & provinceCode) const {
	const Country * c = find(countryCode);
	if (c == nullptr)
		return QString();
	auto it = c->m_stateProvinces.find(provinceCode);
	return it != c->m_stateProvinces.end() ? it->second : QString();
}

} // namespace MTRGUI
