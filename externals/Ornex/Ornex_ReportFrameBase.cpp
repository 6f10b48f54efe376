/*
 * Stacks a frame's items from top to bottom, draws them at a given place and derives from their
 * rectangles the bands and table headers by which the frame is split across pages. update() must
 * run first: it gives the items their rectangles and the frame its size, which print(),
 * subFrames() and repeatedHeaders() read.
 */
#include "Ornex_ReportFrameBase.h"

#include <QPainter>

#include "Ornex_ReportFrameItemBase.h"

namespace Ornex {

ReportFrameBase::ReportFrameBase(Report* report, QTextDocument* document) :
	m_report(report),
	m_textDocument(document)
{
}


ReportFrameBase::~ReportFrameBase() {
	clearItems();
}


void ReportFrameBase::addItem(ReportFrameItemBase* item) {
	if (item != nullptr)
		m_items.push_back(item);
}


void ReportFrameBase::clearItems() {
	for (ReportFrameItemBase* item : m_items)
		delete item;
	// The list is emptied with the items, so that the next pass or the destructor does not delete
	// them again.
	m_items.clear();
}


void ReportFrameBase::update(QPaintDevice* /*device*/, double width) {
	double y = 0;
	for (ReportFrameItemBase* item : m_items) {
		// The spaces of neighbours add up: two items 10 and 20 high, with 2 before and 3 after,
		// start at 2 and 17 and give a frame height of 40.
		y += item->spaceBefore();
		const QSizeF size = item->layout();
		item->setRect(QRectF(QPointF(0, y), size));
		y += size.height() + item->spaceAfter();
	}
	m_wholeFrameRect = QRectF(0, 0, width, y);
}


void ReportFrameBase::print(QPainter* painter, const QRectF& rect) {
	// Moves the clip into frame coordinates, in which the item rectangles are kept; without
	// clipping it stays invalid and no item is skipped.
	const QRectF clip = painter->hasClipping() ? painter->clipBoundingRect().translated(-rect.topLeft()) : QRectF();
	for (ReportFrameItemBase* item : m_items) {
		// items outside the clip are left out; the item itself draws only what lies inside
		if (clip.isValid() && !clip.intersects(item->rect()))
			continue;
		item->draw(painter, rect.topLeft() + item->rect().topLeft());
	}
}


int ReportFrameBase::numberOfSubFrames() const {
	return subFrames().size();
}


QVector<QRectF> ReportFrameBase::subFrames() const {
	QVector<QRectF> bands;
	if (m_items.empty()) {
		if (m_wholeFrameRect.height() > 0)
			bands.append(QRectF(0, 0, m_wholeFrameRect.width(), m_wholeFrameRect.height()));
		return bands;
	}
	bool joinNext = false;
	for (const ReportFrameItemBase* item : m_items) {
		QVector<QRectF> itemBands;
		if (item->keepTogether() || item->subFrames().isEmpty())
			itemBands.append(QRectF(QPointF(0, 0), item->rect().size()));
		else
			itemBands = item->subFrames();
		for (int i = 0; i < itemBands.size(); ++i) {
			QRectF band(0, item->rect().top() + itemBands[i].top(), m_wholeFrameRect.width(), itemBands[i].height());
			// The first band after an item that keeps with the next extends the last band instead
			// of opening one: a heading from 0 to 10 and a row from 12 to 20 give one band from 0
			// to 20.
			if (i == 0 && joinNext && !bands.isEmpty())
				bands.last().setBottom(band.bottom());
			else if (band.height() > 0 || i == 0)
				bands.append(band);
		}
		joinNext = item->keepWithNext();
	}
	return bands;
}


QVector<ReportRepeatedHeader> ReportFrameBase::repeatedHeaders() const {
	QVector<ReportRepeatedHeader> headers;
	for (const ReportFrameItemBase* item : m_items) {
		if (item->keepTogether() || item->headerHeight() <= 0)
			continue;
		ReportRepeatedHeader header;
		header.m_top = item->rect().top();
		header.m_bottom = item->rect().top() + item->headerHeight();
		header.m_rowsBottom = item->rect().bottom();
		headers.append(header);
	}
	return headers;
}

} // namespace Ornex
