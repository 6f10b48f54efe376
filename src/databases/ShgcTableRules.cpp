/*
 * Applies the edits of an angle table: the number of points, one angle or one value. Each edit
 * checks its input, changes a copy of the points and lets buildSpline decide whether they form a
 * valid table. Only then are the copies swapped into the caller's vectors, so points and spline
 * change together or not at all. Nothing is kept between calls.
 */
#include "ShgcTableRules.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QLocale>
#include <QString>

#include "ZUL_LinearSpline.h"

namespace {

/*! Typed values closer than this to the stored one change nothing. */
const double SAME_VALUE = 1e-10;
/*! A new angle closer than this to a neighbour makes no usable interval. */
const double SAME_ANGLE = 1e-6;

bool sameValue(double a, double b) {
	return std::fabs(a - b) <= SAME_VALUE;
}

// Guards the indexing in both cell edits: in a table of 5 points, rows -1 and 5 are refused, and
// so is any row when the two vectors differ in length.
bool validRow(const std::vector<double>& x, const std::vector<double>& y, int row) {
	return row >= 0 && static_cast<std::size_t>(row) < x.size() && x.size() == y.size();
}

} // namespace


bool ShgcTableRules::buildSpline(const std::vector<double>& x, const std::vector<double>& y, ZUL::LinearSpline& spline) {
	// setValues may throw or leave a table that isn't valid, so it works on a local spline and the
	// caller's is assigned last.
	ZUL::LinearSpline table;
	try {
		table.setValues(x, y);
	}
	catch (std::exception&) {
		// ZUL::Exception among them: sizes differ, no points, angles not increasing
		return false;
	}
	if (!table.m_valid)
		return false;
	spline = table;
	return true;
}


bool ShgcTableRules::resize(std::vector<double>& x, std::vector<double>& y, int count, ZUL::LinearSpline& spline) {
	// A count of 0 becomes 2 and 150 becomes 99. The lower limit also protects the loops below,
	// which need two points to erase at end() - 2 or read last - 1.
	count = std::max(MIN_POINTS, std::min(MAX_POINTS, count));
	std::vector<double> newX = x;
	std::vector<double> newY = y;
	// A single point (30, 0.8) becomes 0.8 at both 0 and 90 degrees, and an empty table gets 1.0
	// at both. Vectors of different length are rebuilt this way too, as their points can't be
	// paired.
	if (newX.size() < 2 || newX.size() != newY.size()) {
		const double first = newY.empty() ? 1.0 : newY.front();
		const double last = newY.empty() ? 1.0 : newY.back();
		newX = {0.0, 90.0};
		newY = {first, last};
	}
	while (newX.size() > static_cast<std::size_t>(count)) {
		// Angles 0, 30, 60, 90 cut to three points lose 60; cut to two, they lose 30 as well.
		newX.erase(newX.end() - 2);
		newY.erase(newY.end() - 2);
	}
	while (newX.size() < static_cast<std::size_t>(count)) {
		const std::size_t last = newX.size() - 1;
		const double mean = 0.5 * (newX[last - 1] + newX[last]);
		// From 0 and 90 the first new angles are 45 and then 67.5. After 26 insertions the next
		// mean would lie only about 6.7e-7 from its neighbours, so the 27th point goes into the
		// widest interval instead, here at 22.5.
		if (mean - newX[last - 1] > SAME_ANGLE && newX[last] - mean > SAME_ANGLE) {
			newX.insert(newX.begin() + last, mean);
			newY.insert(newY.begin() + last, newY[last]);
			continue;
		}
		std::size_t widest = 0;
		for (std::size_t i = 1; i < last; ++i) {
			// The strict comparison keeps the first of several equally wide intervals.
			if (newX[i + 1] - newX[i] > newX[widest + 1] - newX[widest])
				widest = i;
		}
		newX.insert(newX.begin() + widest + 1, 0.5 * (newX[widest] + newX[widest + 1]));
		newY.insert(newY.begin() + widest + 1, 0.5 * (newY[widest] + newY[widest + 1]));
	}
	if (!buildSpline(newX, newY, spline))
		return false;
	x.swap(newX);
	y.swap(newY);
	return true;
}


ShgcTableRules::EditResult ShgcTableRules::editAngle(std::vector<double>& x, const std::vector<double>& y, int row,
	const QString& text, ZUL::LinearSpline& spline)
{
	if (!validRow(x, y, row))
		return ER_Refused;
	bool ok = false;
	// angles in the C format only: a comma is never taken for a decimal separator here
	const double angle = text.toDouble(&ok);
	if (!ok || !std::isfinite(angle))
		return ER_Refused;
	// Tested before the rules for the end rows, so typing the stored angle again is reported as
	// unchanged, not refused.
	if (sameValue(angle, x[row]))
		return ER_Unchanged;
	// An unchanged angle has already returned, so a 0 gets past this line only when the first
	// angle was something else. The last row works the same way with 90.
	if (row == 0 && !sameValue(angle, 0))
		return ER_Refused;
	if (static_cast<std::size_t>(row) + 1 == x.size() && !sameValue(angle, 90))
		return ER_Refused;
	if (angle < 0 || angle > 90)
		return ER_Refused;

	std::vector<double> newX = x;
	newX[row] = angle;
	// The order of the angles is checked here: in 0, 30, 60, 90, typing 70 over the 30 is refused
	// because 60 follows.
	if (!buildSpline(newX, y, spline))
		return ER_Refused;
	x.swap(newX);
	return ER_Taken;
}


ShgcTableRules::EditResult ShgcTableRules::editValue(const std::vector<double>& x, std::vector<double>& y, int row,
	const QString& text, ZUL::LinearSpline& spline)
{
	if (!validRow(x, y, row))
		return ER_Refused;
	bool ok = false;
	// With a German locale "0,75" is read here; the C format is tried only when the locale can't
	// read the text.
	double value = QLocale().toDouble(text, &ok);
	if (!ok)
		value = text.toDouble(&ok);
	if (!ok || !std::isfinite(value) || value < 0 || value > 1)
		return ER_Refused;
	if (sameValue(value, y[row]))
		return ER_Unchanged;

	std::vector<double> newY = y;
	newY[row] = value;
	if (!buildSpline(x, newY, spline))
		return ER_Refused;
	y.swap(newY);
	return ER_Taken;
}
