/*
 * Collects one table row in a fixed character buffer, which writeTo() passes to the stream in a
 * single call. The number methods hand a std::to_chars call to field(), which pads and appends the
 * digits; each returns the row, so calls can be chained.
 */
#include "MERIDO_StatisticsRow.h"

#include <charconv>
#include <cstring>
#include <ostream>

namespace MERIDO {

template <class Format>
StatisticsRow & StatisticsRow::field(int width, Format format) {
	char digits[128];
	const std::to_chars_result r = format(digits, digits + sizeof(digits));
	// Digits that outgrow the buffer end here, such as 1e200 in fixed notation with its 201
	// digits.
	if (r.ec != std::errc())
		return *this;
	const int n = static_cast<int>(r.ptr - digits);
	// Seven digits in width 5 get no padding and keep their full length.
	const int pad = width > n ? width - n : 0;
	if (m_length + pad + n > static_cast<int>(sizeof(m_text)))
		return *this;
	std::memset(m_text + m_length, ' ', static_cast<std::size_t>(pad));
	std::memcpy(m_text + m_length + pad, digits, static_cast<std::size_t>(n));
	m_length += pad + n;
	return *this;
}


StatisticsRow & StatisticsRow::fixed(double v, int width, int precision) {
	return field(width, [=](char * first, char * last) {
		return std::to_chars(first, last, v, std::chars_format::fixed, precision);
	});
}


StatisticsRow & StatisticsRow::scientific(double v, int width, int precision) {
	return field(width, [=](char * first, char * last) {
		return std::to_chars(first, last, v, std::chars_format::scientific, precision);
	});
}


StatisticsRow & StatisticsRow::integer(long v, int width) {
	return field(width, [=](char * first, char * last) { return std::to_chars(first, last, v); });
}


StatisticsRow & StatisticsRow::put(char c) {
	if (m_length < static_cast<int>(sizeof(m_text)))
		m_text[m_length++] = c;
	return *this;
}


void StatisticsRow::writeTo(std::ostream & out) const {
	out.write(m_text, m_length);
}

} // namespace MERIDO
