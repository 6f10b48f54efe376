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
	// the digits in two halves of five in 32-bit arithmetic, the pairs from the table; room behind them for the
	// copies of fixed size below
	char digits[20];
	std::memset(digits + 10, '0', 10);
	const std::uint32_t high = std::uint32_t(M/100000), low = std::uint32_t(M - std::uint64_t(high)*100000);
	auto fiveDigits = [](char * d, std::uint32_t v) {
		const std::uint32_t first = v/1000, rest = v - first*1000, second = rest/10;
		std::memcpy(d, DIGIT_PAIRS.m_text + 2*first, 2);
		std::memcpy(d + 2, DIGIT_PAIRS.m_text + 2*second, 2);
		d[4] = char('0' + (rest - second*10));
	};
	fiveDigits(digits, high);
	fiveDigits(digits + 5, low);
	int last = 9; // the last significant digit
	while (last > 0 && digits[last] == '0')
		--last;
	// the digits are copied in blocks of fixed size (no library call), the text ends where it should; what lies
	// behind its end stays within MAX_LENGTH and is overwritten by the next text
	char * p = out;
	if (negative)
		*p++ = '-';
	if (X >= -4 && X < 10) {
		if (X >= 0) {
			std::memcpy(p, digits, 10);
			p += X + 1;
			if (last > X) {
				*p = '.';
				std::memcpy(p + 1, digits + X + 1, 9);
				p += last - X + 1;
			}
		}
		else {
			std::memcpy(p, "0.000", 5);
			p += 2 + (-X - 1);
			std::memcpy(p, digits, 10);
			p += last + 1;
		}
		return p;
	}
	*p++ = digits[0];
	if (last > 0) {
		*p = '.';
		std::memcpy(p + 1, digits + 1, 9);
		p += last + 1;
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
