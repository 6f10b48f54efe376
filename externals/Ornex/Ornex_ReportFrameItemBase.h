/*	A piece of a report frame that the framework lays out, breaks across pages and draws.  */
#ifndef Ornex_ReportFrameItemBaseH
#define Ornex_ReportFrameItemBaseH

#include <QRectF>
#include <QVector>

class QPainter;
class QPaintDevice;

namespace Ornex {

/*! A piece of a frame (a text, a table, a chart), stacked below the one before it. The item lays itself out
	for the device and width it was made for (layout()) and draws itself (draw()); the frame places it and
	keeps spaceBefore above and spaceAfter below it (device units).

	An item may be split across pages between the bands of subFrames(), unless it keeps together (a chart):
	then it goes to the next page whole.
*/
class ReportFrameItemBase {
public:
	ReportFrameItemBase(QPaintDevice* device, double width, double spaceBefore, double spaceAfter, bool keepTogether);
	virtual ~ReportFrameItemBase();

	ReportFrameItemBase(const ReportFrameItemBase&) = delete;
	ReportFrameItemBase& operator=(const ReportFrameItemBase&) = delete;

	/*! Lays the item out for device() and width(); returns its size. */
	virtual QSizeF layout() = 0;
	/*! Draws the last layout with its top left at the point. With a clip on the painter an item that may be
		split draws only what lies inside it. */
	virtual void draw(QPainter* painter, const QPointF& topLeft) = 0;
	/*! Bands across the item, top to bottom, relative to its top left, between which it may be split across
		pages. The default: the whole item. */
	virtual QVector<QRectF> subFrames() const;
	/*! Height of the item's header (the header rows of a table), from its top: a page that continues the item
		repeats it. The default: 0, no header. */
	virtual double headerHeight() const { return 0; }
	/*! True for items that stay on the page of the item after them when a page ends below them
		(headings). The default: false. */
	virtual bool keepWithNext() const { return false; }

	QPaintDevice* device() const { return m_device; }
	double width() const { return m_width; }
	double spaceBefore() const { return m_spaceBefore; }
	double spaceAfter() const { return m_spaceAfter; }
	bool keepTogether() const { return m_keepTogether; }

	/*! Where the frame placed the item, relative to the frame's top left (set when the frame lays out). */
	const QRectF& rect() const { return m_rect; }
	void setRect(const QRectF& rect) { m_rect = rect; }

private:
	QPaintDevice*	m_device;
	double			m_width;
	double			m_spaceBefore;
	double			m_spaceAfter;
	bool			m_keepTogether;
	QRectF			m_rect;
};

} // namespace Ornex

#endif // Ornex_ReportFrameItemBaseH
