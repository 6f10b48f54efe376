/*
 * Checks a table of points, computes one slope per segment and evaluates the table at any x.
 * setValues() cleans the input, stores it and calls generate(), which alone sets the valid flag.
 * value() reads the stored vectors without looking at that flag; it uses the slopes for
 * equidistant tables and linear extrapolation, and the points themselves for ordinary
 * interpolation.
 */
#include "ZUL_LinearSpline.h"

#include <algorithm>
#include <cmath>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_MessageHandler.h"

namespace ZUL {

LinearSpline::LinearSpline() :
	m_extrapolationMethod(EM_Constant),
	m_reserved1(0),
	m_reserved2(0),
	m_step(0),
	m_xStart(0),
	m_valid(false)
{
}


void LinearSpline::setValues(const std::vector<double> & x, const std::vector<double> & y) {
	const char * const FUNC_ID = "[LinearSpline::setValues]";
	if (x.size() != y.size())
		throw Exception("X and Y vector size mismatch.", FUNC_ID);
	if (x.empty())
		throw Exception("Input vectors are empty.", FUNC_ID);

	// Cleaning works on local vectors, so the stored table is replaced only after the input checks
	// have passed.
	std::vector<double> xClean, yClean;
	eliminateConsecutive(x, y, xClean, yClean);
	if (xClean.empty())
		throw Exception("Input vectors are empty.", FUNC_ID);

	m_extrapolationMethod = EM_Constant;
	m_reserved1 = 0;
	m_reserved2 = 0;
	m_step = 0;
	m_xStart = 0;
	m_slope.clear();
	m_valid = false;
	m_x.swap(xClean);
	m_y.swap(yClean);

	std::string errmsg;
	if (!generate(errmsg))
		throw Exception(ArgString("Error generating spline for linear interpolation: %1").arg(errmsg), FUNC_ID);
}


bool LinearSpline::generate(std::string & errmsg) {
	m_valid = false;
	m_slope.clear();
	if (m_x.empty() || m_x.size() != m_y.size()) {
		errmsg = "Invalid vector dimensions.";
		return false;
	}
	for (std::size_t k = 0; k + 1 < m_x.size(); ++k) {
		// written as "not less" so that NaN values fail the test as well
		if (!(m_x[k] < m_x[k + 1])) {
			errmsg = ArgString("X values are not strictly monotonic increasing (at position/index %1).")
					 .arg(static_cast<unsigned int>(k)).str();
			return false;
		}
	}
	// A single point passes with no slopes, and n points give n - 1.
	for (std::size_t i = 0; i + 1 < m_x.size(); ++i)
		m_slope.push_back((m_y[i + 1] - m_y[i]) / (m_x[i + 1] - m_x[i]));
	m_valid = true;
	return true;
}


double LinearSpline::value(double x) const {
	if (m_y.empty() || m_x.size() != m_y.size())
		return 0;

	// equidistant table: the segment follows from the step
	if (m_step > 0 && x >= m_xStart) {
		const double segment = std::floor((x - m_xStart) / m_step);
		// Tested before the conversion, since a double too large for the integer type must not be
		// cast. With step 2, start 0 and x = 3 the segment is 1 and the result y[1] + 1 *
		// slope[1].
		if (!(segment < static_cast<double>(m_slope.size())))
			return m_y.back();
		const std::size_t i = static_cast<std::size_t>(segment);
		return m_y[i] + (x - m_xStart - static_cast<double>(i) * m_step) * m_slope[i];
	}

	if (m_x.size() == 1)
		return m_y[0];

	// Without slopes, as after a failed generate(), the linear mode falls back to the constant end
	// values.
	const bool linear = (m_extrapolationMethod == EM_Linear) && !m_slope.empty();
	if (x > m_x.back()) {
		if (linear)
			return m_y.back() + (x - m_x.back()) * m_slope.back();
		return m_y.back();
	}

	// Finds the first point with m_x[i] >= x; the check above guarantees that one exists for x up
	// to the last point. With x = {0, 10, 20}, y = {0, 5, 25} and the argument 15, i is 2, t is
	// 0.5 and the result 15.
	const std::size_t i = static_cast<std::size_t>(std::lower_bound(m_x.begin(), m_x.end(), x) - m_x.begin());
	if (i == 0) {
		if (linear)
			return m_y[0] + (x - m_x[0]) * m_slope[0];
		return m_y[0];
	}
	const double t = (x - m_x[i - 1]) / (m_x[i] - m_x[i - 1]);
	return (1 - t) * m_y[i - 1] + t * m_y[i];
}


void LinearSpline::eliminateConsecutive(const std::vector<double> & x, const std::vector<double> & y,
										std::vector<double> & xOut, std::vector<double> & yOut)
{
	const char * const FUNC_ID = "[LinearSpline::eliminateConsecutive]";
	xOut.clear();
	yOut.clear();
	if (x.empty() || x.size() != y.size())
		return;

	xOut.push_back(x[0]);
	yOut.push_back(y[0]);
	unsigned int skipped = 0;
	bool lastReported = false;
	for (std::size_t i = 1; i < x.size(); ++i) {
		// Only neighbours are compared, so 1, 2, 1 passes through here and is refused later by
		// generate().
		if (x[i] == xOut.back()) {
			++skipped;
			// One warning per run of equal values; the flag is reset when a new x is kept.
			if (!lastReported) {
				sendMessage(ArgString("Duplicate x-value %1 found (and skipped).").arg(x[i]), Warning, FUNC_ID, 3);
				lastReported = true;
			}
			continue;
		}
		xOut.push_back(x[i]);
		yOut.push_back(y[i]);
		lastReported = false;
	}
	// If the last x was not repeated, both y values are the same and nothing happens. For x = {1,
	// 1, 2, 2} and y = {5, 6, 7, 8} the loop keeps y = {5, 7}, and this step turns the 7 into 8.
	if (x.back() == xOut.back() && y.back() != yOut.back()) {
		sendMessage(ArgString("Duplicate x-value found at the end. End y value %1 copied to the new spline (old y value: %2.")
					.arg(y.back()).arg(yOut.back()), Warning, FUNC_ID, 3);
		yOut.back() = y.back();
	}
	if (skipped > 0)
		sendMessage(ArgString("Skipped a total of %1 values because of duplicate x-values.").arg(skipped), Warning, FUNC_ID, 3);
}

} // namespace ZUL
