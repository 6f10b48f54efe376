/*
 * Splits climate text into tokens, replaces substrings and turns text into numbers. The two
 * splitters walk the text once and collect characters in a buffer that is stored at a separator,
 * while the number list reader finds the bounds of each token and passes them to a strict
 * converter. Text that is no usable number ends in a ZUL::Exception. No state is kept between
 * calls.
 */
#include "MTR_StringUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_StringUtils.h"

namespace MTR {

namespace {

/*! Converts a whole token: it must hold at least one digit and consist of nothing but one
	decimal number ('.' as decimal point whatever the locale). */
bool wholeTokenValue(const char * first, const char * last, double & val) {
	// std::from_chars also accepts words such as "inf" and "nan"; asking for a digit first turns
	// these away.
	if (std::find_if(first, last, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) == last)
		return false;
	std::from_chars_result res = std::from_chars(first, last, val);
	// from_chars stops at the first character that does not fit, so "9O" would yield 9 with ptr on
	// the 'O'. A number too large for a double fails through ec.
	return res.ec == std::errc() && res.ptr == last;
}

} // namespace


int string2truncatedInt(const std::string & str) {
	const char * const FUNC_ID = "[string2val]";
	// Truncating before the range check lets a value such as 2147483647.9 pass as 2147483647.
	double val = std::trunc(ZUL::string2val<double>(str));
	// casting NaN or a value beyond the int range would be undefined
	if (!(val >= std::numeric_limits<int>::min() && val <= std::numeric_limits<int>::max()))
		throw ZUL::Exception(ZUL::ArgString("Could not convert '%1' into value.").arg(str), FUNC_ID);
	return static_cast<int>(val);
}


std::vector<std::string> explodeMax(const std::string & str, char delim, int maxTokens) {
	std::vector<std::string> tokens;
	std::string token;
	for (char c : str) {
		// Checked before each character, so a limit of 0 gives no tokens and text after the last
		// allowed token is dropped: "a,b,c" with limit 2 gives "a" and "b".
		if (maxTokens >= 0 && tokens.size() >= static_cast<size_t>(maxTokens))
			return tokens;
		if (c == delim) {
			if (!token.empty()) {
				tokens.push_back(token);
				token.clear();
			}
		}
		else
			token += c;
	}
	if (!token.empty() && (maxTokens < 0 || tokens.size() < static_cast<size_t>(maxTokens)))
		tokens.push_back(token);
	return tokens;
}


void explodeCSV(const std::string & str, std::vector<std::string> & tokens) {
	tokens.clear();
	std::string field;
	bool insideQuotes = false;
	for (char c : str) {
		if (c == '"') {
			insideQuotes = !insideQuotes;
			field += c;
		}
		else if (c == ',' && !insideQuotes) {
			// Stored even when empty: "a,,b" gives "a", "" and "b", whereas "a," gives just "a"
			// because of the check after the loop.
			tokens.push_back(field);
			field.clear();
		}
		else
			field += c;
	}
	if (!field.empty())
		tokens.push_back(field);
}


std::string replace_string(const std::string & str, const std::string & old_str,
						   const std::string & new_str, int mode)
{
	// An empty search text matches at every position, so the RM_All loop would never end.
	if (old_str == new_str || old_str.empty())
		return str;
	std::string res = str;
	switch (mode) {
		case RM_All : {
			size_t pos = res.find(old_str);
			while (pos != std::string::npos) {
				res.replace(pos, old_str.size(), new_str);
				// Continues behind the inserted text; otherwise replacing "a" by "aa" would find
				// its own result forever.
				pos = res.find(old_str, pos + new_str.size());
			}
		} break;
		case RM_First : {
			size_t pos = res.find(old_str);
			if (pos != std::string::npos)
				res.replace(pos, old_str.size(), new_str);
		} break;
		case RM_Last : {
			size_t pos = res.rfind(old_str);
			if (pos != std::string::npos)
				res.replace(pos, old_str.size(), new_str);
		} break;
		default : ; // RM_None and unknown modes leave the text unchanged
	}
	return res;
}


void string2valueVector(const std::string & str, std::vector<double> & vec) {
	const char * const FUNC_ID = "[ZUL::string2valueVector]";
	// Cleared first, so after an exception the vector holds the numbers read before the broken
	// token.
	vec.clear();
	const char * const SEPARATORS = " \t\n\r";
	size_t pos = str.find_first_not_of(SEPARATORS);
	while (pos != std::string::npos) {
		size_t end = str.find_first_of(SEPARATORS, pos);
		const size_t len = (end == std::string::npos ? str.size() : end) - pos;
		double val;
		// the whole token must be a number: "9O" in a number list is a broken value, not 9
		if (!wholeTokenValue(str.data() + pos, str.data() + pos + len, val)) {
			std::string token = str.substr(pos, len);
			throw ZUL::Exception(ZUL::ArgString("Invalid number '%1' at position %2.")
								 .arg(token).arg(static_cast<unsigned int>(pos)), FUNC_ID);
		}
		vec.push_back(val);
		if (end == std::string::npos)
			break;
		pos = str.find_first_not_of(SEPARATORS, end);
	}
}


bool string_nocase_equal(const std::string & a, const std::string & b) {
	if (a.size() != b.size())
		return false;
	for (size_t i = 0; i < a.size(); ++i) {
		// std::tolower is undefined for negative char values, hence the casts.
		if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
			return false;
	}
	return true;
}

} // namespace MTR
