#include "RZ_NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace RZ {
namespace NumberFormat {

namespace {

const std::uint64_t POW10[20] = {
	1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull, 1000000000ull,
	10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull, 100000000000000ull,
	1000000000000000ull, 10000000000000000ull, 100000000000000000ull, 1000000000000000000ull,
	10000000000000000000ull };

/*! 10^k for k = -40 .. 40 (exact up to 10^22, within a rounding beyond). */
struct Powers {
	double	m_value[81];
	Powers() {
		for (int k = -40; k <= 40; ++k)
			m_value[k + 40] = std::pow(10.0, k);
	}
};
const Powers POWERS;

/*! "00" "01" ... "99" */
struct DigitPairs {
	char m_text[200];
	DigitPairs() {
		for (int i = 0; i < 100; ++i) {
			m_text[2*i] = char('0' + i/10);
			m_text[2*i + 1] = char('0' + i % 10);
		}
	}
	char operator[](int i) const { return m_text[i]; }
};
const DigitPairs DIGIT_PAIRS;

char * standard(char * out, double v) {
	return std::to_chars(out, out + MAX_LENGTH, v, std::chars_format::general, 10).ptr;
}

} // namespace


char * formatGeneral10(char * out, double v) {
	std::uint64_t bits;
	std::memcpy(&bits, &v, sizeof(bits));
	const bool negative = (bits >> 63) != 0;
	// zeros fill many columns (a device off, a flow without a source): "0" or "-0" as printf writes them
	if ((bits << 1) == 0) {
		if (negative)
			*out++ = '-';
		*out++ = '0';
		return out;
	}
	// decimal exponent X of |v|: 10^X <= |v| < 10^(X+1), from the binary exponent (log10 2 = 1233/4096) and
	// corrected by the scaled value; not finite, subnormal, very large and small values take the standard way
	const int biased = int((bits >> 52) & 0x7ff);
	if (biased == 0 || biased == 0x7ff)
		return standard(out, v);
	const double a = negative ? -v : v;
	int X = ((biased - 1023)*1233) >> 12;
	if (X < -30 || X > 30)
		return standard(out, v);
	double m = a*POWERS.m_value[9 - X + 40];
	if (m >= 1e10) {
		++X;
		m = a*POWERS.m_value[9 - X + 40];
	}
	else if (m < 1e9) {
		--X;
		m = a*POWERS.m_value[9 - X + 40];
	}
	// the ten digits: m carries an error below 1e-5 (a rounding of the product and of the power), so only a
	// fraction that close to a tie can round either way: the library decides those
	std::uint64_t M = (std::uint64_t)m;
	const double fraction = m - (double)M;
	if (std::fabs(fraction - 0.5) < 1e-4)
		return standard(out, v);
	if (fraction > 0.5)
		++M;
	if (M >= POW10[10]) { // 9.9999999996... rounds up to the next power of ten
		M /= 10;
		++X;
	}
	// the digits two at a time
	char digits[10];
	for (int i = 8; i >= 0; i -= 2) {
		const unsigned int pair = unsigned(M % 100);
		M /= 100;
		digits[i] = DIGIT_PAIRS[2*pair];
		digits[i + 1] = DIGIT_PAIRS[2*pair + 1];
	}
	int last = 9; // the last significant digit
	while (last > 0 && digits[last] == '0')
		--last;
	char * p = out;
	if (negative)
		*p++ = '-';
	if (X >= -4 && X < 10) {
		if (X >= 0) {
			for (int i = 0; i <= X; ++i)
				*p++ = digits[i];
			if (last > X) {
				*p++ = '.';
				for (int i = X + 1; i <= last; ++i)
					*p++ = digits[i];
			}
		}
		else {
			*p++ = '0';
			*p++ = '.';
			for (int i = 0; i < -X - 1; ++i)
				*p++ = '0';
			for (int i = 0; i <= last; ++i)
				*p++ = digits[i];
		}
		return p;
	}
	*p++ = digits[0];
	if (last > 0) {
		*p++ = '.';
		for (int i = 1; i <= last; ++i)
			*p++ = digits[i];
	}
	*p++ = 'e';
	*p++ = X < 0 ? '-' : '+';
	const int ax = X < 0 ? -X : X;
	if (ax >= 100)
		*p++ = char('0' + ax/100);
	*p++ = char('0' + (ax/10) % 10);
	*p++ = char('0' + ax % 10);
	return p;
}

} // namespace NumberFormat
} // namespace RZ
