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

/*! The header of a table in a frame (frame coordinates): its rows from m_top to m_bottom are drawn again at the
	top of a page that continues the table's rows, which end at m_rowsBottom. */
struct ReportRepeatedHeader {
	double	m_top = 0;
	double	m_bottom = 0;
	double	m_rowsBottom = 0;
};

/*! Puts frames one below the other on pages of a given content height. A frame that does not fit the rest of
	a page starts the next one; a frame taller than a page fills the rest of the page and is split between its
	bands (subFrames), the space between two bands left out at the break. A single band taller than a page gets
	a page of its own, scaled down to fit: nothing runs off a page. A page that continues the rows of a table
	below its header starts with that header again (when the header and the next band fit the page).
*/
class ReportPagination {
public:
	explicit ReportPagination(double pageHeight);

	/*! Places the next frame: its height, its bands (relative to its top, any order) and the headers of its
		tables. */
	void addFrame(double height, const QVector<QRectF>& bands,
				  const QVector<ReportRepeatedHeader>& headers = QVector<ReportRepeatedHeader>());

	const QVector<ReportPageSlice>& slices() const { return m_slices; }
	/*! Pages used so far, at least 1. */
	int pageCount() const { return m_page + 1; }

private:
	void newPage();
	void place(double top, double bottom, double scale);
	/*! On a fresh page that continues the frame at start with a band ending at bandBottom: the header of the
		table whose rows it continues, when the header and the band fit the page. */
	void repeatHeader(double start, double bandBottom, const QVector<ReportRepeatedHeader>& headers);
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
