// ZUL::LinearSpline: a table of (x, y) points with linear interpolation between them.
#ifndef ZUL_LinearSplineH
#define ZUL_LinearSplineH

#include <cstdint>
#include <string>
#include <vector>

namespace ZUL {

/*! Tabulated property y(x) with linear interpolation between the points and constant or linear
	extrapolation beyond them. Between the points x[i-1] < x <= x[i]:
		y(x) = (1 - t) y[i-1] + t y[i],   t = (x - x[i-1]) / (x[i] - x[i-1])
	The x values are strictly increasing; setValues() removes repeated x values with warnings
	and refuses unsorted tables.

	The engine's material and window-type records embed this class and copy it as a whole, so
	its member layout is kept as it is: extrapolation mode, two reserved words, equidistant
	step and start, x, y, slopes, valid flag.
*/
class LinearSpline {
public:
	/*! Behaviour outside the table. */
	enum ExtrapolationMode {
		/*! The first or last y value. */
		EM_Constant = 0,
		/*! Continuation of the first or last segment. */
		EM_Linear = 1
	};

	/*! An empty, invalid spline with constant extrapolation. */
	LinearSpline();

	/*! Replaces the table. Repeated x values are removed first (eliminateConsecutive()); the
		extrapolation mode is reset to constant. Throws ZUL::Exception for vectors of different
		length or without points (the spline is then unchanged) and for x values that do not
		strictly increase (the spline then holds the points but is not valid).
	*/
	void setValues(const std::vector<double> & x, const std::vector<double> & y);

	/*! Checks the stored table (x strictly increasing, same length as y) and computes the
		slopes. Returns false with the reason in errmsg, leaving the spline invalid.
	*/
	bool generate(std::string & errmsg);

	/*! The interpolated y at x. The spline must hold at least one point (an empty spline
		gives 0).
	*/
	double value(double x) const;

	/*! Number of points. */
	unsigned int size() const { return static_cast<unsigned int>(m_x.size()); }

	/*! Copies the points without repeated x values: of a run of equal x values the first
		point's y remains, except at the end of the table, where the last point's y wins.
		Each repeated value and the total are reported as warnings (verbosity 3).
		x and y must be non-empty and of equal length (else the outputs stay empty).
	*/
	static void eliminateConsecutive(const std::vector<double> & x, const std::vector<double> & y,
									 std::vector<double> & xOut, std::vector<double> & yOut);

	/*! EM_Constant or EM_Linear, 32 bits; set it after setValues(), which resets it. */
	std::int32_t			m_extrapolationMethod;
	/*! Reserved for the layout of the engine's records; always 0. */
	std::uint64_t			m_reserved1;
	std::uint64_t			m_reserved2;
	/*! Spacing of equidistant x values; 0 = not equidistant (only set in engine records). */
	double					m_step;
	/*! First x value of an equidistant table. */
	double					m_xStart;
	std::vector<double>		m_x;
	std::vector<double>		m_y;
	/*! (y[i+1] - y[i]) / (x[i+1] - x[i]) per segment. */
	std::vector<double>		m_slope;
	/*! True after a successful setValues()/generate(); the x and y values may be read
		directly, changing them needs setValues() (or generate()) again.
	*/
	bool					m_valid;
};

} // namespace ZUL

#endif // ZUL_LinearSplineH
