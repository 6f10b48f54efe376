/*	Report frame item of a text frame.  */
#ifndef Ornex_ReportFrameItemTextFrameH
#define Ornex_ReportFrameItemTextFrameH

#include "Ornex_ReportFrameItemBase.h"

namespace Ornex {

class TextFrame;

/*! An item showing a text frame of its frame (which it refers to and does not own). It may be split across
	pages between its lines, and stays with the item after it when a page would end below it (a heading is
	never left alone at the foot of a page).
*/
class ReportFrameItemTextFrame : public ReportFrameItemBase {
public:
	ReportFrameItemTextFrame(TextFrame* textFrame, QPaintDevice* device, double width, double spaceBefore,
							 double spaceAfter, bool keepTogether);

	QSizeF layout() override;
	void draw(QPainter* painter, const QPointF& topLeft) override;
	QVector<QRectF> subFrames() const override;
	bool keepWithNext() const override { return true; }

	/*! The text frame shown. */
	TextFrame* textFrame() const { return m_textFrame; }

private:
	TextFrame*	m_textFrame;
};

} // namespace Ornex

#endif // Ornex_ReportFrameItemTextFrameH
