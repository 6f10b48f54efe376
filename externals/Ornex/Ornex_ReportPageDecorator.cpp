/*
 * Measures and paints the header and footer of a page. The constructor derives both heights from
 * the fonts and the millimetre constants, so they can be set aside before any page is drawn;
 * draw() then steps through the same lines and gaps, and the two must be changed together.
 */
#include "Ornex_ReportPageDecorator.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace Ornex {

namespace {

// in millimetres
const double RULE_GAP = 1.5;	///< between texts and rule
const double RULE_WIDTH = 0.3;
const double CONTENT_GAP = 4;	///< between rule and the page's content
const double TEXT_GAP = 4;		///< between a left and a right text

} // namespace


ReportPageDecorator::ReportPageDecorator(const QStringList& headerTexts, const QFont& font, QPaintDevice* device,
										 double width, double height) :
	m_headerTexts(headerTexts),
	m_smallFont(font),
	m_boldFont(font),
	m_device(device),
	m_width(width),
	m_height(height),
	m_millimetre(device->logicalDpiY()/25.4)
{
	// draw() reads the indexes 0 to 3, so missing texts are filled up with empty ones.
	while (m_headerTexts.size() < 4)
		m_headerTexts.append(QString());
	m_smallFont.setPointSizeF(font.pointSizeF()*0.85);
	m_boldFont.setBold(true);
	const double small = QFontMetricsF(m_smallFont, m_device).height();
	const double bold = QFontMetricsF(m_boldFont, m_device).height();
	// Header and footer both need 5.8 mm besides their text lines, about 68.5 units at 300 dpi.
	const double rule = (RULE_GAP + RULE_WIDTH + CONTENT_GAP)*m_millimetre;
	m_headerHeight = small + bold + rule;
	m_footerHeight = small + rule;
}


double ReportPageDecorator::drawLine(QPainter* painter, const QFont& font, double y, const QString& left,
									 const QString& right) const
{
	const QFontMetricsF metrics(font, m_device);
	const double gap = TEXT_GAP*m_millimetre;
	// The right text is cut first, to half the width when there is a left one, which gets the
	// rest: with a width of 200, a gap of 10 and a right text 60 wide, 130 remain.
	const QString rightText = metrics.elidedText(right, Qt::ElideRight, left.isEmpty() ? m_width : m_width/2);
	const double rightWidth = rightText.isEmpty() ? 0 : metrics.horizontalAdvance(rightText) + gap;
	const QString leftText = metrics.elidedText(left, Qt::ElideRight, std::max(0.0, m_width - rightWidth));
	painter->setFont(font);
	const QRectF line(0, y, m_width, metrics.height());
	painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, leftText);
	painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, rightText);
	return metrics.height();
}


void ReportPageDecorator::draw(QPainter* painter, const QString& pageText) const {
	painter->save();
	painter->setPen(Qt::black);
	double y = drawLine(painter, m_smallFont, 0, m_headerTexts[0], m_headerTexts[1]);
	y += drawLine(painter, m_boldFont, y, m_headerTexts[2], m_headerTexts[3]);
	const QColor rule(Qt::darkGray);
	y += RULE_GAP*m_millimetre;
	painter->fillRect(QRectF(0, y, m_width, RULE_WIDTH*m_millimetre), rule);

	// The content gap is the top part of the footer's height, so the rule starts below it and the
	// text line ends exactly at the page height.
	const double footerTop = m_height - m_footerHeight + CONTENT_GAP*m_millimetre;
	painter->fillRect(QRectF(0, footerTop, m_width, RULE_WIDTH*m_millimetre), rule);
	drawLine(painter, m_smallFont, footerTop + (RULE_WIDTH + RULE_GAP)*m_millimetre, QString(), pageText);
	painter->restore();
}

} // namespace Ornex
