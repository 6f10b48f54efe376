/*	A report frame of a heading and a text below it, which breaks between the text's lines.  */
#ifndef ReportFrameTextBaseH
#define ReportFrameTextBaseH

#include <QRectF>

#include "Ornex_ReportFrameBase.h"

namespace Ornex {
class TextFrame;
}

class Report;

/*! A heading and a body text, laid out and drawn by the frame itself: the top spacing, the heading, the heading
	spacing, the body. A frame taller than a page is split between the lines of the body, the heading staying with
	the first of them.
*/
class ReportFrameTextBase : public Ornex::ReportFrameBase {
public:
	ReportFrameTextBase(Report* report, QTextDocument* document);
	~ReportFrameTextBase() override;

	void print(QPainter* painter, const QRectF& rect) override;
	/*! The heading with the first body line, then every further line of the body. */
	QVector<QRectF> subFrames() const override;

	const Ornex::TextFrame& heading() const { return *m_heading; }
	const Ornex::TextFrame& body() const { return *m_body; }

protected:
	/*! Lays out the heading text and the body HTML for the device and width with the report's spacings and sets
		the frame's rectangle. */
	void layoutTexts(QPaintDevice* device, double width, const QString& heading, const QString& bodyHtml);

private:
	Ornex::TextFrame*	m_heading;
	QRectF				m_headingRect;
	Ornex::TextFrame*	m_body;
	QRectF				m_bodyRect;
	double				m_headingSpacing = 0;
	double				m_topSpacing = 0;
};

#endif // ReportFrameTextBaseH
