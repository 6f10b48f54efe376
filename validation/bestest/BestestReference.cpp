/*
 * Parses a comma-separated table into a map keyed by case and quantity, and answers lookups from
 * it. The constructor does all the reading and checks each row against the caption's width, so a
 * malformed row throws before any lookup is possible. Cases are also kept in a list, because the
 * map would sort them as text.
 */
#include "BestestReference.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::vector<std::string> split(const std::string & line) {
	std::vector<std::string> fields;
	std::stringstream strm(line);
	std::string f;
	while (std::getline(strm, f, ','))
		fields.push_back(f);
	// getline yields no field after a final comma; without this "a,b," would count as two columns
	// and rows with empty limits would fail the width check.
	if (!line.empty() && line.back() == ',')
		fields.push_back(std::string());
	return fields;
}

/*! The number at the start of a field ("3.166(26-Nov:8)" is 3.166); false for an empty field. */
bool number(const std::string & field, double & value) {
	if (field.empty())
		return false;
	std::size_t used = 0;
	// Throws when the field starts with no number; the constructor turns that into a message with
	// the line.
	value = std::stod(field, &used);
	return used > 0;
}

} // namespace


double BestestReferenceValue::minimum() const {
	// Needs at least one program value; the six-column minimum of the caption ensures it for rows
	// read from the table.
	return *std::min_element(m_programs.begin(), m_programs.end());
}


double BestestReferenceValue::maximum() const {
	return *std::max_element(m_programs.begin(), m_programs.end());
}


BestestReference::BestestReference(const std::string & file) {
	std::ifstream in(file);
	if (!in)
		throw std::runtime_error("Cannot read the reference results '" + file + "'.");
	std::string line;
	unsigned int lineNo = 0, columns = 0;
	while (std::getline(in, line)) {
		++lineNo;
		// Comes before the empty test, so that a blank line with a CRLF ending is skipped too.
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		if (line.empty() || line[0] == '#')
			continue;
		const std::vector<std::string> f = split(line);
		if (columns == 0) { // the caption: case, quantity, unit, the programs, lower_limit, upper_limit
			columns = (unsigned int)f.size();
			if (columns < 6)
				throw std::runtime_error(file + ", line " + std::to_string(lineNo) + ": caption with too few columns.");
			continue;
		}
		if (f.size() != columns)
			throw std::runtime_error(file + ", line " + std::to_string(lineNo) + ": " + std::to_string(f.size())
									 + " columns, the caption has " + std::to_string(columns) + ".");
		BestestReferenceValue v;
		v.m_unit = f[2];
		try {
			// With 8 columns i runs from 3 to 5; the last two fields are the limits.
			for (unsigned int i = 3; i + 2 < columns; ++i) {
				double x;
				if (!number(f[i], x))
					throw std::invalid_argument("empty value");
				v.m_programs.push_back(x);
			}
			// One empty limit is enough to leave the row without limits.
			v.m_hasLimits = number(f[columns - 2], v.m_lower) && number(f[columns - 1], v.m_upper);
		}
		catch (std::exception &) {
			throw std::runtime_error(file + ", line " + std::to_string(lineNo) + ": a value is not a number.");
		}
		if (std::find(m_cases.begin(), m_cases.end(), f[0]) == m_cases.end())
			m_cases.push_back(f[0]);
		// A repeated case and quantity replaces the earlier row.
		m_values[std::make_pair(f[0], f[1])] = v;
	}
	if (m_values.empty())
		throw std::runtime_error("The reference results '" + file + "' hold no values.");
}


const BestestReferenceValue * BestestReference::value(const std::string & caseName, const std::string & quantity) const {
	auto it = m_values.find(std::make_pair(caseName, quantity));
	return it == m_values.end() ? nullptr : &it->second;
}
