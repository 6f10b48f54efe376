/*	How the window-type editor changes the angle table of the solar heat gain coefficient.  */
#ifndef ShgcTableRulesH
#define ShgcTableRulesH

#include <vector>

class QString;

namespace ZUL {
	class LinearSpline;
}

/*! The angle table of a window type's solar heat gain coefficient (SHGC): x the incidence angles in
	degrees (strictly increasing, the first 0 and the last 90), y the SHGC relative to the g-value
	(0..1). The editor's three edits work on copies of the points and build the new table into a
	separate spline, so a refused edit leaves the window type's table as it is.
*/
class ShgcTableRules {
public:
	/*! Limits of the number of points (those of the editor's spin box). */
	static const int MIN_POINTS = 2;
	static const int MAX_POINTS = 99;

	/*! Outcome of a cell edit. */
	enum EditResult {
		/*! Not a number, out of range or out of order: nothing stored, the cell stays marked. */
		ER_Refused,
		/*! The stored value again (within 1e-10): nothing to store. */
		ER_Unchanged,
		/*! The new table is in the spline. */
		ER_Taken
	};

	/*! Changes the number of points to count (kept within MIN_POINTS..MAX_POINTS). A table of fewer
		than two points starts from (0 deg, first value) and (90 deg, last value). While there are
		too many points the second-to-last goes, so the 90 deg point stays. While there are too few,
		a point is inserted before the last one, at the mean of the last two angles and with the last
		value; when that mean lies within 1e-6 deg of one of the two (the last interval has been
		halved too often) the widest interval is split in its middle instead, with the mean of its
		two values. Returns true with the new table in spline; false (spline unchanged) when the
		points give no valid table.
	*/
	static bool resize(std::vector<double>& x, std::vector<double>& y, int count, ZUL::LinearSpline& spline);

	/*! Angle cell of row typed as text, read in the C number format only (a decimal point).
		Refused unless it is a finite number in 0..90, 0 in the first row and 90 in the last row
		(within 1e-10), and the angles stay strictly increasing; an angle equal to the next one
		is dropped with that point by the spline. On ER_Taken x holds the new angle.
	*/
	static EditResult editAngle(std::vector<double>& x, const std::vector<double>& y, int row, const QString& text,
								ZUL::LinearSpline& spline);

	/*! Value cell of row typed as text, read in the default locale and else in the C format.
		Refused unless it is a finite number in 0..1. On ER_Taken y holds the new value.
	*/
	static EditResult editValue(const std::vector<double>& x, std::vector<double>& y, int row, const QString& text,
								ZUL::LinearSpline& spline);

	/*! Builds spline from the points; false (spline unchanged) when setValues() throws or the
		result is not valid.
	*/
	static bool buildSpline(const std::vector<double>& x, const std::vector<double>& y, ZUL::LinearSpline& spline);
};

#endif // ShgcTableRulesH
