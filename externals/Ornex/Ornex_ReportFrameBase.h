/*	A section of a report: laid out for a device and width, drawn, broken across pages.  */
#ifndef Ornex_ReportFrameBaseH
#define Ornex_ReportFrameBaseH

#include <vector>

#include <QRectF>
#include <QVector>

#include "Ornex_ReportPagination.h"

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace Ornex {

class Report;
class ReportFrameItemBase;

/*! A section of a report, in one of two forms:
	- an item frame: its update() adds items (texts, tables, charts) with addItem() and then calls the base
	  update(), which stacks them and sets the frame's size; the base print() draws them, and the base
	  subFrames() lets the frame break between the items' bands (text lines, table rows);
	- a member frame: it keeps its own texts and tables, sets m_wholeFrameRect in update() and draws itself in
	  print(); a member frame that can be taller than a page reports in subFrames() where it may be split.

	The report clears the items before every update(), so each layout pass starts afresh. Lengths are device
	units of the device laid out for.
*/
class ReportFrameBase {
public:
	ReportFrameBase(Report* report, QTextDocument* document);
	virtual ~ReportFrameBase();

	ReportFrameBase(const ReportFrameBase&) = delete;
	ReportFrameBase& operator=(const ReportFrameBase&) = delete;

	/*! Lays the frame out for the device at the width. The base: stacks the items and sets m_wholeFrameRect
		to (0, 0, width, their height). */
	virtual void update(QPaintDevice* device, double width);
	/*! Draws the frame with its top left at the top left of rect. The base: draws the items. With a clip on
		the painter (a frame split across pages) only what lies inside it is drawn. */
	virtual void print(QPainter* painter, const QRectF& rect);
	/*! Number of subFrames(). */
	virtual int numberOfSubFrames() const;
	/*! Bands across the frame, top to bottom, relative to its top left: a frame taller than a page is split
		between two of them. The base: the bands of the items (a heading joined with what follows it), or the
		whole frame when it has no items. */
	virtual QVector<QRectF> subFrames() const;
	/*! The headers of the frame's tables, repeated at the top of a page that continues their rows. The base:
		those of the items (the header rows of the tables that may be split). */
	virtual QVector<ReportRepeatedHeader> repeatedHeaders() const;

	/*! Appends an item; the frame owns it. */
	void addItem(ReportFrameItemBase* item);
	/*! Deletes every item. */
	void clearItems();
	const std::vector<ReportFrameItemBase*>& items() const { return m_items; }

	/*! The report of the frame. */
	Report*			m_report;
	/*! The report's document: the looks (font, style sheet) of the frame's texts and tables. */
	QTextDocument*	m_textDocument;
	/*! A frame with nothing to show hides itself in update(). */
	bool			m_isHidden = false;
	/*! The frame's rectangle after update(), top left (0, 0). */
	QRectF			m_wholeFrameRect;

private:
	std::vector<ReportFrameItemBase*>	m_items;
};

} // namespace Ornex

#endif // Ornex_ReportFrameBaseH
