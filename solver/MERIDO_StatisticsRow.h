// One row of a step statistics table, formatted without streams.
#ifndef MERIDO_StatisticsRowH
#define MERIDO_StatisticsRowH

#include <iosfwd>

namespace MERIDO {

/*! Builds a table row from right-aligned fields, as std::setw with std::fixed or std::scientific would print
	them. std::to_chars is many times cheaper than stream manipulators or printf for the thousands of rows of
	an annual run. Fields that do not fit into the row are dropped.
*/
class StatisticsRow {
public:
	/*! v with 'precision' decimals, right-aligned in 'width' characters. */
	StatisticsRow & fixed(double v, int width, int precision);
	/*! v as d.ddde-xx with 'precision' decimals, right-aligned in 'width' characters. */
	StatisticsRow & scientific(double v, int width, int precision);
	/*! v right-aligned in 'width' characters. */
	StatisticsRow & integer(long v, int width);
	/*! A single character (separator or end of line). */
	StatisticsRow & put(char c);
	/*! Writes the row to out. */
	void writeTo(std::ostream & out) const;

private:
	template <class Format> StatisticsRow & field(int width, Format format);

	char	m_text[512];
	int		m_length = 0;
};

} // namespace MERIDO

#endif // MERIDO_StatisticsRowH
