/*
 * Builds messages from a format text with numbered placeholders. The constructor cuts the format
 * into tokens once, each arg() call appends one finished text to m_args, and str() joins both,
 * with %1 standing for the first argument added. Arguments are inserted as they are and not
 * searched for placeholders, so a '%' in a file name does no harm.
 */
#include "ZUL_ArgString.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "ZUL_Path.h"
#include "ZUL_StringUtils.h"

namespace ZUL {

ArgString::ArgString(const std::string & format) {
	std::string literal;
	std::string::size_type i = 0;
	const std::string::size_type len = format.size();
	while (i < len) {
		if (format[i] != '%') {
			// the text up to the next '%' at once
			std::string::size_type next = format.find('%', i);
			if (next == std::string::npos)
				next = len;
			literal.append(format, i, next - i);
			i = next;
			continue;
		}
		// Number 0 marks a text token. "100%% of %1" becomes the texts "100" and "% of " and the
		// placeholder 1.
		if (!literal.empty()) {
			m_tokens.push_back(Token{literal, 0});
			literal.clear();
		}
		++i; // the '%'
		if (i < len && format[i] == '%') {
			literal = "%";
			++i;
		}
		else if (i < len && std::isdigit(static_cast<unsigned char>(format[i]))) {
			// Takes all digits that follow: "%12" is placeholder 12, not placeholder 1 followed by
			// a "2".
			std::string::size_type digitsEnd = i;
			while (digitsEnd < len && std::isdigit(static_cast<unsigned char>(format[digitsEnd])))
				++digitsEnd;
			// read directly (a string stream would cost ten times the rest); a number out of range is
			// reported by string2val()
			unsigned int number = 0;
			const char * digits = format.data() + i;
			if (std::from_chars(digits, format.data() + digitsEnd, number).ec != std::errc())
				number = string2val<unsigned int>(format.substr(i, digitsEnd - i));
			m_tokens.push_back(Token{std::string(), number});
			i = digitsEnd;
		}
		else {
			// a lone '%' (also at the very end) is kept as text
			literal = "%";
		}
	}
	if (!literal.empty())
		m_tokens.push_back(Token{literal, 0});
}


ArgString & ArgString::arg(const std::string & text, int width, std::ios_base::fmtflags alignment) {
	// Longer texts are kept whole, not cut. The negative width is sorted out here, before the cast
	// to an unsigned size below.
	if (width <= 0 || static_cast<int>(text.size()) >= width) {
		m_args.push_back(text);
		return *this;
	}
	std::string padding(static_cast<std::size_t>(width) - text.size(), ' ');
	if (alignment == std::ios_base::left)
		m_args.push_back(text + padding);
	else
		m_args.push_back(padding + text);
	return *this;
}


ArgString & ArgString::arg(const char * text, int width, std::ios_base::fmtflags alignment) {
	// A std::string must not be built from a null pointer, so null becomes an empty argument. The
	// explicit std::string also selects the other overload instead of calling this one again.
	return arg(std::string(text == nullptr ? "" : text), width, alignment);
}


ArgString & ArgString::arg(const Path & path) {
	m_args.push_back(path.str());
	return *this;
}


template <typename T>
ArgString & ArgString::argInteger(T value, int width) {
	std::stringstream strm;
	// The width is a minimum: 42 with width 5 gets three blanks in front, a longer number is
	// written in full.
	if (width > 0)
		strm.width(width);
	strm << value;
	m_args.push_back(strm.str());
	return *this;
}


ArgString & ArgString::arg(int value, int width) { return argInteger(value, width); }
ArgString & ArgString::arg(unsigned int value, int width) { return argInteger(value, width); }
ArgString & ArgString::arg(long value, int width) { return argInteger(value, width); }
ArgString & ArgString::arg(unsigned long value, int width) { return argInteger(value, width); }
ArgString & ArgString::arg(long long value, int width) { return argInteger(value, width); }
ArgString & ArgString::arg(unsigned long long value, int width) { return argInteger(value, width); }


ArgString & ArgString::arg(double value, int width, char format, int precision, char fill) {
	// A precision the caller asks for is honoured also in the short default form.
	if (format == 'g' && width == 0 && precision < 0) {
		m_args.push_back(val2string(value));
		return *this;
	}
	std::stringstream strm;
	// Any other format letter leaves the stream's general notation, where precision counts
	// significant digits instead of decimals.
	if (format == 'f')
		strm.setf(std::ios_base::fixed, std::ios_base::floatfield);
	else if (format == 'e' || format == 'E')
		strm.setf(std::ios_base::scientific, std::ios_base::floatfield);
	strm.width(width);
	if (precision >= 0)
		strm.precision(precision);
	strm.fill(fill);
	// Right alignment puts the fill in front: 3.14159 with width 6, 'f', precision 2 and fill '0'
	// gives "003.14".
	strm.setf(std::ios_base::right, std::ios_base::adjustfield);
	strm << value;
	m_args.push_back(strm.str());
	return *this;
}


std::string ArgString::str() const {
	std::string text;
	for (const Token & t : m_tokens) {
		// The text test separates real text from a "%0" in the format, which also has number 0 but
		// an empty text.
		if (t.m_number == 0 && !t.m_text.empty()) {
			text += t.m_text;
		}
		else if (t.m_number >= 1 && t.m_number <= m_args.size()) {
			text += m_args[t.m_number - 1];
		}
		else {
			// A placeholder without an argument stays visible: "%3" with two arguments is written
			// as "%3".
			text += "%" + val2string(t.m_number);
		}
	}
	return text;
}

} // namespace ZUL
