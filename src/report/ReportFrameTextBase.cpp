/*
 * Stacks a heading and a body text and offers the places where the frame may be split. A derived
 * class calls layoutTexts(), which stores the rectangles and spacings; print() and subFrames()
 * only read them, so the layout has to come first. All three use the same order of parts and must
 * be changed together.
 */
#include "ReportFrameTextBase.h"

#include <QColor>

#include "Ornex_TextFrame.h"

#include "Report.h"

ReportFrameTextBase::ReportFrameTextBase(Report* report, QTextDocument* document) :
	Ornex::ReportFrameBase(report, document),
	m_heading(new Ornex::TextFrame(document)),
	m_body(new Ornex::TextFrame(document))
{
}


ReportFrameTextBase::~ReportFrameTextBase() {
	delete m_heading;
	delete m_body;
}


void ReportFrameTextBase::layoutTexts(QPaintDevice* device, double width, const QString& heading,
									  const QString& bodyHtml)
{
	const Report* report = Report::of(this);
	m_topSpacing = report->m_afterHeadingSpace;
	m_heading->setText(QString("<h2>%1</h2>").arg(heading));
	m_heading->setBackgroundColor(Qt::white);
	m_headingRect = m_heading->frameRect(device, width);
	m_headingSpacing = report->m_headingSpace;
	m_body->setText(bodyHtml);
	m_body->setBackgroundColor(Qt::white);
	m_bodyRect = m_body->frameRect(device, width);
	m_wholeFrameRect = QRectF(0, 0, width, m_headingRect.height() + m_headingSpacing + m_bodyRect.height()
										   + m_topSpacing);
}


void ReportFrameTextBase::print(QPainter* painter, const QRectF& rect) {
	QPointF point = rect.topLeft() + QPointF(0, m_topSpacing);
	m_heading->drawFrame(painter, point, m_headingRect.width());
	point.ry() += m_headingRect.height() + m_headingSpacing;
	m_body->drawFrame(painter, point, m_bodyRect.width());
}


QVector<QRectF> ReportFrameTextBase::subFrames() const {
	const double width = m_wholeFrameRect.width();
	const double bodyTop = m_topSpacing + m_headingRect.height() + m_headingSpacing;
	const QVector<QRectF> lines = m_body->lineRects();
	QVector<QRectF> bands;
	// With a body top of 30 and lines at 0 ... 12 and 12 ... 24, the bands are 0 ... 42 and 42 ...
	// 54. A body without lines gives one band as high as the whole frame.
	bands.append(QRectF(0, 0, width, bodyTop + (lines.isEmpty() ? m_bodyRect.height() : lines.first().bottom())));
	for (int i = 1; i < lines.size(); ++i)
		bands.append(QRectF(0, bodyTop + lines[i].top(), width, lines[i].height()));
	return bands;
}
