#include "RZ_NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>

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

char * standard(char * out, double v) {
	return std::to_chars(out, out + MAX_LENGTH, v, std::chars_format::general, 10).ptr;
}

} // namespace


char * formatGeneral10(char * out, double v) {
	if (!std::isfinite(v) || v == 0)
		return standard(out, v);
	const bool negative = v < 0;
	const double a = negative ? -v : v;
	// decimal exponent X of a: 10^X <= a < 10^(X+1), from the binary exponent (log10 2 = 1233/4096) and
	// corrected by the scaled value
	int e2;
	std::frexp(a, &e2);
	int X = ((e2 - 1)*1233) >> 12;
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
	char digits[10];
	for (int i = 9; i >= 0; --i) {
		digits[i] = char('0' + M % 10);
		M /= 10;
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
