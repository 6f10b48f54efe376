/*	Distribution of report frames over pages.  */
#ifndef Ornex_ReportPaginationH
#define Ornex_ReportPaginationH

#include <QRectF>
#include <QVector>

namespace Ornex {

/*! A piece of a frame on a page: the frame's part from m_top to m_bottom (frame coordinates) is drawn at the
	height m_y of the page's content area, scaled by m_scale (1 unless a single band is taller than a page). */
struct ReportPageSlice {
	int		m_frame = 0;
	double	m_top = 0;
	double	m_bottom = 0;
	int		m_page = 0;
	double	m_y = 0;
	double	m_scale = 1;
};

/*! Puts frames one below the other on pages of a given content height. A frame that does not fit the rest of
	a page starts the next one; a frame taller than a page fills the rest of the page and is split between its
	bands (subFrames), the space between two bands left out at the break. A single band taller than a page gets
	a page of its own, scaled down to fit: nothing runs off a page.
*/
class ReportPagination {
public:
	explicit ReportPagination(double pageHeight);

	/*! Places the next frame: its height and its bands (relative to its top, any order). */
	void addFrame(double height, const QVector<QRectF>& bands);

	const QVector<ReportPageSlice>& slices() const { return m_slices; }
	/*! Pages used so far, at least 1. */
	int pageCount() const { return m_page + 1; }

private:
	void newPage();
	void place(double top, double bottom, double scale);
	/*! The bands sorted, inside the frame, overlapping ones joined. */
	static QVector<QPair<double, double> > normalized(double height, const QVector<QRectF>& bands);

	double						m_pageHeight;
	int							m_frame = -1;
	int							m_page = 0;
	double						m_y = 0;
	QVector<ReportPageSlice>	m_slices;
};

} // namespace Ornex

#endif // Ornex_ReportPaginationH
